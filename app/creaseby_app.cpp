#include "app/creaseby_app.h"

#include <QApplication>
#include <QIcon>
#include <QUrl>

#include "app/command_line.h"
#include "app/main_frame.h"
#include "app/page_fonts.h"
#include "app/terms_dialog.h"
#include "app/translations.h"
#include "document/document.h"
#include "document/random.h"

// The artwork and the help page are compiled into the static library; naming them here keeps the linker
// from leaving them out of the programs that link it.
static void LoadResources() {
    Q_INIT_RESOURCE(creaseby);
}

namespace creaseby {

void SetApplicationIdentity() {
    LoadResources();
    QCoreApplication::setOrganizationName("Tellbridge");
    QCoreApplication::setApplicationName("creaseby4");
    QCoreApplication::setApplicationVersion("4.2.0.0");
    // Ties the windows to the desktop entry, for its icon and name in the desktop's window lists.
    QGuiApplication::setDesktopFileName(CREASEBY_APP_ID);
}

CCreaseby4App::CCreaseby4App() = default;

CCreaseby4App::~CCreaseby4App() = default;

bool CCreaseby4App::InitInstance(const QStringList& arguments) {
    // Dialog controls take the platform's own style, which is already three-dimensional. The settings key
    // is named before the recent-file list is read, so the list is read from where it is written.
    SetApplicationIdentity();
    InstallTranslations();
    InstallFontSubstitutes();
    QApplication::setWindowIcon(QIcon(":/icons/creaseby.png"));

    // The document (construction, then New), the main window with its view, shown.
    doc_ = std::make_unique<CCreaseby4Doc>(nullptr, SeedFromEnvironment());
    doc_->OnNewDocument();
    frame_ = std::make_unique<CMainFrame>(*doc_);
    frame_->RestoreLayout();
    frame_->show();
    frame_->setAcceptDrops(true);

    CTermsDlg terms(frame_.get());
    if (terms.exec() != QDialog::Accepted) return false;

    // A file named on the command line is opened once the terms are accepted: nothing is read or written
    // before that.
    if (arguments.size() == 2 && arguments.first() == kEditOption) {
        frame_->EditPlayerDataFile(arguments[1]);
    } else if (!arguments.isEmpty()) {
        // A desktop may hand the file over as a file: address.
        QUrl address(arguments.first());
        frame_->OpenPath(address.isLocalFile() ? address.toLocalFile() : arguments.first());
    }
    return true;
}

int CCreaseby4App::Run(const QStringList& arguments) {
    if (!InitInstance(arguments)) return 0;
    return QApplication::exec();
}

}  // namespace creaseby
