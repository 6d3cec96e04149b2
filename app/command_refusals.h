// SPDX-License-Identifier: GPL-3.0-or-later
// Why a command of the main window would do nothing at this moment. Every command stays available; one that
// cannot act says why in the status bar instead of doing nothing without a word.
#pragma once

#include <QString>

namespace creaseby {

class CCreaseby4Doc;
class CCreaseby4View;

// The reason the command would not act now, or an empty text when it can act (or speaks for itself with a
// message box).
QString WhyCommandCannotAct(int commandId, const CCreaseby4View& view, const CCreaseby4Doc& doc);

// How long the reason stays in the status bar.
inline constexpr int kRefusalShownMs = 6000;

}  // namespace creaseby
