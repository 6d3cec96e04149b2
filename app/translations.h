// SPDX-License-Identifier: GPL-3.0-or-later
// The shell in the user's language: the program's own catalogue and Qt's, for the standard dialogs.
#pragma once

#include <QLocale>

namespace creaseby {

// Installs the catalogues for the locale on the application; false when the program has none for it (its
// texts then stay as written, in English, with the English forms of counted texts).
bool InstallTranslations(const QLocale& locale = QLocale());

}  // namespace creaseby
