// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export... and File > Export Match...: pages written for other programs.
#include "platform/file_chooser.h"
#include "view/export.h"
#include "view/view.h"

namespace creaseby {

void CCreaseby4View::OnFileExport() {
    std::optional<std::string> path;
    if (Ports().Files) {
        path =
            Ports().Files->Save("Export page", {"CSV or HTML files (*.csv *.html)", "*.csv *.html"}, "html");
    }
    if (path) ExportShownPage(*this, *path);
}

void CCreaseby4View::OnFileExportMatch() {
    if (!StoryAvailable()) return;
    std::optional<std::string> path;
    if (Ports().Files) path = Ports().Files->Save("Export match", {"HTML files (*.html)", "*.html"}, "html");
    if (path) ExportMatch(*this, *path);
}

}  // namespace creaseby
