// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's boxes for records that cannot be kept in their place, and message boxes with
// details: what they say, their buttons and what each answer gives back.
#include "app/qt_file_trouble.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>

#include "app/bench/scripted_session.h"
#include "app/main_frame.h"
#include "app/qt_prompter.h"
#include "app/tests/box_answers.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"

namespace creaseby {
namespace {

using testing::BoxAnswers;

// Raises the boxes directly and checks their wording, buttons and icons and the value each answer
// gives back. The calls block while a box is open, so a BoxAnswers object or an OnNextModal
// handler is set up first; it acts on the box, and BoxAnswers also records what was shown. What
// the user has already been told is kept in QSettings, so it outlasts the object that showed the
// box. The last tests cover who installs the handler on the document, and that the prompter's two
// ways of asking agree.
TEST(QtFileTrouble, ARecordsFileNotWrittenNamesTheFileAndTheReasonAndOffersRetrySaveAsAndDiscard) {
    struct Case {
        BoxAnswers::Action Answer;
        RecordsWriteChoice Expected;
    };
    const Case cases[] = {
        {BoxAnswers::Press("Retry"), RecordsWriteChoice::Retry},
        {BoxAnswers::Press("Save Records As..."), RecordsWriteChoice::SaveAs},
        {BoxAnswers::Press("Discard"), RecordsWriteChoice::Discard},
        {BoxAnswers::Key(Qt::Key_Return), RecordsWriteChoice::Retry},
    };
    QtFileTrouble trouble;
    for (const Case& c : cases) {
        // Made anew for each case, so the list of boxes seen holds this call's box alone.
        BoxAnswers answers({c.Answer});
        EXPECT_EQ(trouble.RecordsNotWritten("/data/league/teams3.rec", "No space left on device"),
                  c.Expected);
        // Must stop the test on failure, since the next line takes the first entry of the list.
        ASSERT_EQ(answers.Seen().size(), 1u);
        const testing::BoxSeen& box = answers.Seen()[0];
        EXPECT_EQ(box.Caption, "creaseby4");
        EXPECT_EQ(box.Text,
                  "The records file /data/league/teams3.rec could not be written: No space left on device.");
        EXPECT_EQ(box.Informative, "The records of this session are lost unless they are written.");
        EXPECT_EQ(box.Buttons, QStringList({"Discard", "Retry", "Save Records As..."}));
        // This is why the Return key in the last case gives Retry: the key presses the default
        // button.
        EXPECT_EQ(box.Default, "Retry");
        EXPECT_EQ(box.BoxIcon, QMessageBox::Warning);
    }
}

TEST(QtFileTrouble, EscapeAndTheCloseButtonDoNotDiscardTheRecords) {
    QtFileTrouble trouble;
    // Starts false, so the final check also fails if the action below is never run.
    bool stillOpen = false;
    // Tries both ways of dismissing the box, notes whether it is still visible, then presses a
    // real button. Without that last press the call would go on waiting.
    BoxAnswers answers({[&](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        box.close();
        stillOpen = box.isVisible();
        BoxAnswers::Press("Save Records As...")(box);
    }});
    EXPECT_EQ(trouble.RecordsNotWritten("/r.rec", "Permission denied"), RecordsWriteChoice::SaveAs);
    EXPECT_TRUE(stillOpen);
}

TEST(QtFileTrouble, ChooseRecordsPathIsASaveDialogForRecordsFiles) {
    QTemporaryDir scratch;
    QtFileTrouble trouble;
    const QString suggested = scratch.filePath("teams3.rec");
    QStringList seen;
    testing::OnNextModal<QFileDialog>([&](QFileDialog& dialog) {
        seen << dialog.windowTitle() << dialog.nameFilters() << dialog.defaultSuffix()
             << (dialog.acceptMode() == QFileDialog::AcceptSave ? "save" : "open");
        dialog.selectFile(scratch.filePath("elsewhere.rec"));
        // QFileDialog declares accept() protected, while it is public in QDialog. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(trouble.ChooseRecordsPath(suggested.toStdString()),
              scratch.filePath("elsewhere.rec").toStdString());
    EXPECT_EQ(seen, QStringList({"Save Records As", "Records Files (*.rec)", "rec", "save"}));

    // Dismissing the dialog gives no path at all, which the caller can tell apart from an empty
    // one.
    testing::OnNextModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(trouble.ChooseRecordsPath(suggested.toStdString()), std::nullopt);
}

TEST(QtFileTrouble, RecordsKeptElsewhereAreToldOncePerDataFileAndRemembered) {
    // Without this, a data file remembered from an earlier run would keep the first box from
    // appearing.
    QSettings().clear();
    QtFileTrouble trouble;
    {
        BoxAnswers answers{"OK"};
        trouble.RecordsKeptElsewhere("/usr/share/creaseby/data/test.txt",
                                     "/home/u/.local/share/creaseby/records/x/test3.rec");
        ASSERT_EQ(answers.Seen().size(), 1u);
        EXPECT_EQ(
            answers.Seen()[0].Text,
            "The folder of /usr/share/creaseby/data/test.txt cannot be written, so its records are kept in "
            "/home/u/.local/share/creaseby/records/x/test3.rec.");
        EXPECT_EQ(answers.Seen()[0].BoxIcon, QMessageBox::Information);
    }
    {
        // Told already, in this session or an earlier one; another data file is told in its turn.
        QtFileTrouble later;
        BoxAnswers answers{"OK"};
        // The same data file with a different records path stays silent: what is remembered is the
        // data file, not where its records went.
        later.RecordsKeptElsewhere("/usr/share/creaseby/data/test.txt", "/elsewhere/test3.rec");
        EXPECT_TRUE(answers.Seen().empty());
        later.RecordsKeptElsewhere("/usr/share/creaseby/data/one_day.txt", "/elsewhere/one_day1.rec");
        // Still one after two calls, so this box belongs to the second data file.
        EXPECT_EQ(answers.Seen().size(), 1u);
    }
    // Both data files are listed in the order they were told, the second added by a different
    // object from the first.
    EXPECT_EQ(QSettings().value(kRecordsKeptElsewhereKey).toStringList(),
              QStringList({"/usr/share/creaseby/data/test.txt", "/usr/share/creaseby/data/one_day.txt"}));
}

TEST(QtFileTrouble, AnotherSessionsLockIsToldAtOnceAndItsBookReplacedOnlyOnYes) {
    QtFileTrouble trouble;
    {
        BoxAnswers answers{"OK"};
        trouble.RecordsLockedByOther("/data/teams3.rec");
        ASSERT_EQ(answers.Seen().size(), 1u);
        EXPECT_EQ(
            answers.Seen()[0].Text,
            "Another Creaseby session is using the records file /data/teams3.rec. Its records will not be "
            "replaced without asking when this session ends.");
        EXPECT_EQ(answers.Seen()[0].Buttons, QStringList({"OK"}));
    }
    struct Case {
        BoxAnswers::Action Answer;
        bool Expected;
    };
    // Replacing needs a deliberate Yes. Return presses the default button, No, and Escape counts
    // as No too, so a stray key leaves the other session's records alone.
    for (const Case& c :
         {Case{BoxAnswers::Press("Yes"), true}, Case{BoxAnswers::Press("No"), false},
          Case{BoxAnswers::Key(Qt::Key_Return), false}, Case{BoxAnswers::Key(Qt::Key_Escape), false}}) {
        BoxAnswers answers({c.Answer});
        EXPECT_EQ(trouble.ReplaceOtherSessionsRecords("/data/teams3.rec"), c.Expected);
        ASSERT_EQ(answers.Seen().size(), 1u);
        EXPECT_EQ(
            answers.Seen()[0].Text,
            "Another Creaseby session is using the records file /data/teams3.rec. Replace its records with "
            "this session's?");
        EXPECT_EQ(answers.Seen()[0].Default, "No");
    }
}

TEST(QtFileTrouble, TheMainWindowInstallsItsOwnOnTheDocumentAndTakesItBackAsItGoes) {
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 3);
    {
        // The inner block destroys the frame while the document lives on, so the document can be
        // asked afterwards what it still points to.
        CMainFrame frame(*doc);
        EXPECT_NE(dynamic_cast<QtFileTrouble*>(doc->GetFileTrouble()), nullptr);
    }
    // The frame clears the pointer as it goes; otherwise the document would be left pointing to a
    // destroyed object.
    EXPECT_EQ(doc->GetFileTrouble(), nullptr);
    ScriptedSession session;
    // A scripted session also has a main window, yet its own handler is the one in force, so
    // scripted runs do not stop at real boxes.
    EXPECT_EQ(session.Doc().GetFileTrouble(), &session.Trouble());
}

TEST(QtPrompter, AskWithDetailsShowsTheBoxAskGivesWithTheDetailsBehindShowDetails) {
    struct Case {
        Buttons Set;
        Icon Kind;
        BoxAnswers::Action Press;
        creaseby::Answer Expected;
    };
    // The keys cover the less obvious answers: Escape gives Ok where that is the sole button and
    // No for a yes or no question, while Return gives Yes there.
    const Case cases[] = {
        {Buttons::Ok, Icon::None, BoxAnswers::Press("OK"), Answer::Ok},
        {Buttons::Ok, Icon::Error, BoxAnswers::Key(Qt::Key_Escape), Answer::Ok},
        {Buttons::YesNo, Icon::Question, BoxAnswers::Key(Qt::Key_Escape), Answer::No},
        {Buttons::YesNo, Icon::Question, BoxAnswers::Key(Qt::Key_Return), Answer::Yes},
        {Buttons::YesNoCancel, Icon::Warning, BoxAnswers::Press("Cancel"), Answer::Cancel},
    };
    QtPrompter prompter(nullptr);
    const std::string text = "Selected file is not recognised";
    const std::string details = "Line 14, field 3 (batting average): \"abc\" is not a number.";
    for (const Case& c : cases) {
        // The same press is given to the plain box and to the detailed one, so a difference in the
        // result can come only from the way of asking.
        BoxAnswers plain({c.Press});
        const creaseby::Answer asked = prompter.Ask(text, "Import Player Data", c.Set, c.Kind);
        BoxAnswers detailed({c.Press});
        const creaseby::Answer withDetails =
            prompter.AskWithDetails(text, "Import Player Data", c.Set, c.Kind, details);
        ASSERT_EQ(plain.Seen().size(), 1u);
        ASSERT_EQ(detailed.Seen().size(), 1u);
        const testing::BoxSeen& a = plain.Seen()[0];
        const testing::BoxSeen& d = detailed.Seen()[0];
        EXPECT_EQ(d.Caption, a.Caption);
        EXPECT_EQ(d.Text, a.Text);
        EXPECT_EQ(d.Buttons, a.Buttons);
        EXPECT_EQ(d.Default, a.Default);
        EXPECT_EQ(d.BoxIcon, a.BoxIcon);
        // The details are the one thing that may differ: empty in the plain box and the full text
        // in the other.
        EXPECT_EQ(a.Detailed, "");
        EXPECT_EQ(d.Detailed.toStdString(), details);
        EXPECT_EQ(withDetails, asked);
        // Agreement alone would also hold if both ways were wrong, so the answer is compared with
        // the table as well.
        EXPECT_EQ(withDetails, c.Expected);
    }
}

}  // namespace
}  // namespace creaseby
