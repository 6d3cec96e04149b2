// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's printing, help, About and View commands.
#include <QAction>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

#include "app/about_dialog.h"
#include "app/command_table.h"
#include "app/help_window.h"
#include "app/main_frame.h"
#include "app/page_printing.h"
#include "app/page_view.h"
#include "app/qt_canvas.h"
#include "view/view.h"

namespace creaseby {

// Created on first use and then shared, so choices made in Print Setup carry over to printing and
// preview.
QPrinter& CMainFrame::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

// Passes the on-screen client rectangle, so the page is laid out on paper against the same area as
// in the window.
bool CMainFrame::PrintTo(QPrinter& printer) {
    return PrintCurrentPage(*view_, printer, page_->ScreenFrame().Client);
}

void CMainFrame::Print() {
    QPrintDialog dialog(&Printer(), this);
    // The dialog writes its choices into the shared printer, which is why printing needs nothing
    // else from it.
    if (dialog.exec() == QDialog::Accepted) PrintTo(Printer());
}

void CMainFrame::PrintPreview() {
    QPrintPreviewDialog dialog(&Printer(), this);
    // The preview emits this whenever it needs its pages, so the current page is drawn again each
    // time.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintTo(*printer); });
    dialog.exec();
}

void CMainFrame::PrintSetup() {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

void CMainFrame::ToggleToolBar() {
    // isHidden reports the bar's own state; isVisible would also be false while the main window is
    // not shown.
    toolBar_->setHidden(!toolBar_->isHidden());
    actions_[kToggleToolbarId]->setChecked(!toolBar_->isHidden());
}

void CMainFrame::ToggleStatusBar() {
    statusBar()->setHidden(!statusBar()->isHidden());
    actions_[kToggleStatusBarId]->setChecked(!statusBar()->isHidden());
}

void CMainFrame::ShowHelp() {
    if (!help_) help_ = new HelpWindow(this);
    help_->ShowBeside(*this);
}

void CMainFrame::ShowAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::EnterContextHelp() {
    QWhatsThis::enterWhatsThisMode();
}

}  // namespace creaseby
