// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt ports as the core meets them: message boxes, file dialogs and the clipboard; and the window's
// own boxes and windows: About, help, print setup, preview and print.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>

#include "app/about_dialog.h"
#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/help_window.h"
#include "app/main_frame.h"
#include "app/page_view.h"
#include "app/qt_canvas.h"
#include "app/qt_clipboard.h"
#include "app/qt_file_chooser.h"
#include "app/qt_prompter.h"
#include "app/tests/frame_test_support.h"
#include "app/unsaved_work.h"
#include "document/document.h"
#include "platform/scripted.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::AnswerNextBox;
using testing::SeenBox;

TEST(QtPrompter, ShowsTheCaptionButtonsAndIconAskedForAndGivesThePressedButton) {
    struct Case {
        Buttons Set;
        Icon Kind;
        QMessageBox::StandardButton Press;
        int Key;
        QMessageBox::StandardButtons Shown;
        QMessageBox::Icon ShownIcon;
        Answer Expected;
    };
    const Case cases[] = {
        {Buttons::Ok, Icon::Error, QMessageBox::Ok, 0, QMessageBox::Ok, QMessageBox::Critical, Answer::Ok},
        {Buttons::YesNo, Icon::Question, QMessageBox::Yes, 0, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Question, Answer::Yes},
        {Buttons::YesNo, Icon::None, QMessageBox::No, Qt::Key_Escape, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::NoIcon, Answer::No},
        {Buttons::YesNoCancel, Icon::Question, QMessageBox::No, 0,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question, Answer::No},
        {Buttons::YesNoCancel, Icon::Question, QMessageBox::Cancel, Qt::Key_Escape,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question, Answer::Cancel},
        {Buttons::OkCancel, Icon::Warning, QMessageBox::Cancel, 0, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Warning, Answer::Cancel},
    };
    QtPrompter prompter(nullptr);
    for (const Case& c : cases) {
        SeenBox seen;
        AnswerNextBox(seen, c.Press, c.Key);
        Answer given = prompter.Ask("Replace current data and results?", "creaseby4", c.Set, c.Kind);
        EXPECT_TRUE(seen.Seen);
        EXPECT_EQ(seen.Caption, "creaseby4");
        EXPECT_EQ(seen.Text, "Replace current data and results?");
        EXPECT_EQ(seen.Buttons, c.Shown);
        EXPECT_EQ(seen.BoxIcon, c.ShownIcon);
        EXPECT_EQ(given, c.Expected);
    }
}

TEST(QtPrompter, ABoxWithDetailsKeepsItsMessageAndShowsTheDetailsOnRequest) {
    QtPrompter prompter(nullptr);
    QString details, text;
    testing::OnNextModal<QMessageBox>([&](QMessageBox& box) {
        details = box.detailedText();
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    const Answer given =
        prompter.AskWithDetails("This file may contain errors, please check data.", "Cannot open file",
                                Buttons::Ok, Icon::None, "Line 3, column 9: figure 3 is empty\n");
    EXPECT_EQ(given, Answer::Ok);
    EXPECT_EQ(text, "This file may contain errors, please check data.");
    EXPECT_EQ(details, "Line 3, column 9: figure 3 is empty\n");
}

TEST(QtFileChooser, OffersTheGivenFilterAndExtensionAndHandsBackTheChosenPath) {
    QTemporaryDir scratch;
    QtFileChooser chooser(nullptr);
    QString chosen = scratch.filePath("season");
    QStringList seen;
    testing::OnNextModal<QFileDialog>([&](QFileDialog& dialog) {
        seen << dialog.windowTitle() << dialog.nameFilters() << dialog.defaultSuffix()
             << (dialog.acceptMode() == QFileDialog::AcceptSave ? "save" : "open")
             << (dialog.testOption(QFileDialog::DontConfirmOverwrite) ? "no confirm" : "confirm");
        dialog.selectFile(chosen);
        static_cast<QDialog&>(dialog).accept();  // the dialog's own OK, reached through QDialog
    });
    auto path = chooser.Save("Save state of play", {"Cricket Files (*.ckt)", "*.ckt"}, "ckt");
    EXPECT_EQ(seen, QStringList({"Save state of play", "Cricket Files (*.ckt)", "ckt", "save", "confirm"}));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, (chosen + ".ckt").toStdString());

    testing::OnNextModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(chooser.Open("Import Player Data", {"Text Files (*.txt)", "*.txt"}, "txt").has_value());
}

// Unsaved play, Open, and Save it first aimed at the player data file: the refusal comes inside the save
// dialog's round, before any question of replacing the file, and the dialog stays for another name; once the
// play is saved there, the Open that asked goes on to its own dialog.
TEST(QtFileChooser, ASaveTheDocumentWouldRefuseIsRefusedInsideTheDialogAndTheCommandGoesOn) {
    QTemporaryDir scratch;
    const std::string data = testing::ScratchCopy(scratch, "test.txt");
    const QByteArray dataBytes = [&] {
        QFile file(QString::fromStdString(data));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    CCreaseby4Doc doc(nullptr, 5u);
    ScriptedPrompter prompts;
    ScriptedUnsavedWorkAsker unsaved;
    unsaved.Queue(UnsavedChoice::Save);
    PortOverrides ports;
    ports.Prompts = &prompts;
    ports.Unsaved = &unsaved;
    CMainFrame frame(doc, ports);
    frame.show();
    frame.View().ImportFile(data);
    ASSERT_EQ(doc.DataLoaded, 1);

    QStringList seen;
    testing::SeenBox refusal;
    const QString season = scratch.filePath("season.ckt");
    testing::OnNextModal<QFileDialog>([&](QFileDialog& save) {
        seen << save.windowTitle();
        testing::AnswerNextBox(refusal, QMessageBox::Ok);
        save.selectFile(QString::fromStdString(data));
        static_cast<QDialog&>(save).accept();
        seen << (save.isVisible() ? "still open" : "closed");
        save.selectFile(season);
        testing::OnNextModal<QFileDialog>([&](QFileDialog& open) {
            seen << open.windowTitle();
            open.reject();
        });
        static_cast<QDialog&>(save).accept();
    });
    frame.OpenState();
    EXPECT_EQ(seen, QStringList({"Save state of play", "still open", "Open Creaseby File"}));
    EXPECT_TRUE(refusal.Seen);
    EXPECT_EQ(refusal.Text.toStdString(), doc.SaveRefusal(data));
    EXPECT_TRUE(refusal.Text.contains("is not a state of play file"));
    EXPECT_TRUE(QFile::exists(season));
    QFile file(QString::fromStdString(data));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), dataBytes);
    EXPECT_TRUE(prompts.Shown().empty());
}

TEST(QtClipboard, HoldsTheWholeTextAsPlainText) {
    QtClipboard clipboard;
    clipboard.SetText("Vellmark versus Carradonia\n\nVellmark\n Extras\t\t\t\t0");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Vellmark versus Carradonia\n\nVellmark\n Extras\t\t\t\t0");
}

TEST(MainFrameWindows, AboutHelpAndThePrintDialogsOpenFromTheirCommands) {
    ScriptedSession session;
    session.Frame().show();
    QStringList seen;
    testing::OnNextModal<CAboutDlg>([&](CAboutDlg& about) {
        seen << about.windowTitle();
        for (QLabel* label : about.findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) seen << label->text().section('\n', 0, 0);
        }
        EXPECT_EQ(about.findChild<QLabel*>("picture")->size(), QSize(128, 125));
        about.accept();
    });
    session.Trigger(kAboutId);
    EXPECT_EQ(seen, QStringList(
                        {"About Creaseby 4", "Creaseby version 4.2", "Written by the Creaseby developers."}));

    session.Trigger(kHelpTopicsId);  // Help Topics
    auto* help = session.Frame().findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->Browser()->toPlainText().isEmpty());

    int shown = 0;
    testing::OnNextModal<QPageSetupDialog>([&](QPageSetupDialog& d) { ++shown, d.reject(); });
    session.Trigger(kPrintSetupId);  // Print Setup
    testing::OnNextModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& d) { ++shown, d.reject(); });
    session.Trigger(kPrintPreviewId);  // Print Preview
    testing::OnNextModal<QPrintDialog>([&](QPrintDialog& d) { ++shown, d.reject(); });
    session.Trigger(kPrintId);  // Print
    EXPECT_EQ(shown, 3);
}

TEST(MainFrameWindows, TheViewMenuShowsAndHidesTheToolbarAndStatusBar) {
    ScriptedSession session;
    session.Frame().show();
    QAction* toolbar = session.Frame().Action(kToggleToolbarId);
    QAction* status = session.Frame().Action(kToggleStatusBarId);
    EXPECT_TRUE(toolbar->isChecked());
    EXPECT_TRUE(status->isChecked());
    toolbar->trigger();
    status->trigger();
    EXPECT_TRUE(session.Frame().ToolBar()->isHidden());
    EXPECT_TRUE(session.Frame().statusBar()->isHidden());
    EXPECT_FALSE(toolbar->isChecked());
    EXPECT_FALSE(status->isChecked());
    toolbar->trigger();
    EXPECT_FALSE(session.Frame().ToolBar()->isHidden());
    EXPECT_TRUE(toolbar->isChecked());
    session.Frame().ToolBar()->hide();  // closed from the window's context menu
    EXPECT_FALSE(toolbar->isChecked());
}

TEST(MainFrameWindows, TheViewScrollsAPageOf700By900Pixels) {
    ScriptedSession session;
    auto* view = qobject_cast<QScrollArea*>(session.Frame().centralWidget());
    ASSERT_NE(view, nullptr);
    session.Frame().resize(500, 400);
    session.Frame().show();
    EXPECT_EQ(view->widget()->size(), QSize(700, 900));
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    // A window larger than the page shows all of it, and the page is laid out on the whole client area.
    session.Frame().resize(1300, 1100);
    QApplication::processEvents();
    EXPECT_EQ(view->widget()->size(), view->viewport()->size());
    EXPECT_EQ(session.Frame().Page().ScreenFrame().Client.Right, view->viewport()->width());
}

}  // namespace
}  // namespace creaseby
