// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/creaseby_app.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QUrl>

#include "app/command_line.h"
#include "app/main_frame.h"
#include "app/page_fonts.h"
#include "app/qt_file_trouble.h"
#include "app/recovery_file.h"
#include "app/recovery_question.h"
#include "app/session_signals.h"
#include "app/terms_dialog.h"
#include "app/translations.h"
#include "document/document.h"
#include "document/random.h"
#include "season/season_files.h"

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
    signals_ = std::make_unique<SessionSignals>();
    QObject::connect(signals_.get(), &SessionSignals::EndRequested, signals_.get(), [this] { EndSession(); });

    // The document (construction, then New), the main window with its view, shown.
    doc_ = std::make_unique<CCreaseby4Doc>(nullptr, SeedFromEnvironment());
    OnNewDocument(*doc_);
    trouble_ = std::make_unique<QtFileTrouble>();
    PortOverrides ports;
    ports.Trouble = trouble_.get();
    frame_ = std::make_unique<CMainFrame>(*doc_, ports);
    trouble_->SetParent(frame_.get());
    frame_->RestoreLayout();
    frame_->show();
    frame_->setAcceptDrops(true);

    CTermsDlg terms(frame_.get());
    if (terms.exec() != QDialog::Accepted || endedFromOutside_) return false;

    OfferRecovery();
    if (endedFromOutside_) return true;
    frame_->KeepRecoveryIn(recovery_.get());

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

void CCreaseby4App::OfferRecovery() {
    recovery_ = std::make_unique<RecoveryFile>();
    // A second session at the same time neither offers the first one's file nor keeps one of its own.
    if (!recovery_->Claim() || !recovery_->Found()) return;
    switch (RecoveryQuestion::Ask(frame_.get())) {
        case RecoveryAnswer::Recover:
            if (frame_->RecoverFrom(recovery_->Path())) {
                recovery_->Matches(frame_->View());
            } else {
                recovery_->SetAside();  // the document has said why; the file is kept for whoever asks
            }
            break;
        case RecoveryAnswer::Discard:
            recovery_->Remove();
            break;
        case RecoveryAnswer::Unanswered:
            break;
    }
}

void CCreaseby4App::EndSession() {
    if (endedFromOutside_) return;
    endedFromOutside_ = true;
    if (frame_) frame_->EndSession();
    if (inMessageLoop_) {
        // Every event loop ends, a modal box or dialog that is open included, as its most cautious answer.
        QCoreApplication::exit(0);
    } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        // Before or after the message loop (the terms, the recovery question, the records at the end) only
        // the box that is open is closed: ending every loop there would close every later box at once.
        dialog->done(QDialog::Rejected);
    }
}

void CCreaseby4App::ExitInstance() {
    // The records book is written while the window can still ask about it (Retry, Save Records As...).
    if (doc_) doc_->CloseRecords();
    if (!endedFromOutside_ && recovery_) recovery_->Remove();
}

int CCreaseby4App::Run(const QStringList& arguments) {
    if (!InitInstance(arguments)) return 0;
    inMessageLoop_ = !endedFromOutside_;
    int status = inMessageLoop_ ? QApplication::exec() : 0;
    inMessageLoop_ = false;
    ExitInstance();
    return status;
}

}  // namespace creaseby
