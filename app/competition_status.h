// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar's lasting field: the series or championship in progress, or nothing.
#pragma once

#include <QString>

namespace creaseby {

class CCreaseby4Doc;
class CCreaseby4View;

// "Series: Carradonia v Vellmark, match 3 of 5 (1-1)" or "Championship: fixture 16 of 45"; empty when no
// competition is going on. The match being shown does not count in the series score until its last innings
// has been seen.
QString CompetitionStatus(const CCreaseby4View& view, const CCreaseby4Doc& doc);

}  // namespace creaseby
