// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import from Cricsheet...: the conversion of match files runs off the window's thread behind a
// progress dialog that can cancel it; its report is shown, and the player data written is imported as
// Import Team Data would import it (with the usual question when data is loaded).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

namespace creaseby {

class CMainFrame;

inline constexpr int kCricsheetImportCommandId = 32846;

class CricsheetImport {
    Q_DECLARE_TR_FUNCTIONS(CricsheetImport)
public:
    // The menu command: the form, then the conversion and the import.
    static void Run(CMainFrame& frame);
    // The conversion of the words (as the form or the command line gives them), its report, and the
    // import of the file written. True when a file was written.
    static bool ConvertAndImport(CMainFrame& frame, const std::vector<std::string>& words);
};

// Opens the player data editor on the file just made and imported, for the user to check and mend.
void OpenEditorOnConvertedData(CMainFrame& frame, const QString& path);

}  // namespace creaseby
