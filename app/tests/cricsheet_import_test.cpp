// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import from Cricsheet...: the conversion behind its progress dialog, the report, and the import of
// the file written, with the usual question when data is loaded; a cancelled conversion changes nothing.
#include "app/cricsheet_import.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <fstream>

#include "app/bench/scripted_session.h"
#include "app/cricsheet_import_dialog.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
#include "bench/cricsheet/match_file_maker.h"
#include "document/document.h"

namespace creaseby {
namespace {

std::string Fixture(const std::string& name) {
    return std::string(CREASEBY_SOURCE_DIR) + "/tests/data/cricsheet/" + name;
}

struct SeenReport {
    QString Heading;
    QString Text;
    bool Seen = false;
};

// Closes the report window when it opens, noting what it said.
void CloseNextReport(SeenReport& seen) {
    testing::OnNextModal<QDialog>([&seen](QDialog& dialog) {
        if (dialog.objectName() != "cricsheetReport") {
            CloseNextReport(seen);  // the progress dialog came first: wait on
            return;
        }
        seen.Seen = true;
        seen.Heading = dialog.findChild<QLabel*>()->text();
        seen.Text = dialog.findChild<QPlainTextEdit*>("reportText")->toPlainText();
        dialog.accept();
    });
}

class CricsheetImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().remove("Import from Cricsheet");
        session_.Frame().show();
    }
    std::string Scratch(const char* name) { return scratch_.filePath(name).toStdString(); }

    QTemporaryDir scratch_;
    ScriptedSession session_;
};

TEST_F(CricsheetImportTest, ConvertsShowsTheReportAndImportsWithoutAWord) {
    SeenReport report;
    CloseNextReport(report);
    const std::string out = Scratch("players.txt");
    ASSERT_TRUE(
        CricsheetImport::ConvertAndImport(session_.Frame(), {Fixture("odi_worked.json"), "out=" + out}));
    EXPECT_TRUE(report.Seen);
    EXPECT_EQ(report.Heading,
              QString::fromStdString("Player data written to " + out + ": 2 teams, 10 players."));
    EXPECT_TRUE(report.Text.contains("Wicket-keeper: Q Quill (1 stumping for Southport)"))
        << report.Text.toStdString();
    // The realism report closes it, as on the command line (five a side cannot field an eleven to play).
    EXPECT_TRUE(report.Text.contains("\nRealism: no matches played: fewer than two teams can field an eleven\n"))
        << report.Text.toStdString();
    EXPECT_TRUE(session_.Prompts().Shown().empty());
    const CCreaseby4Doc& doc = session_.Doc();
    EXPECT_EQ(doc.DataLoaded, 1);
    EXPECT_EQ(doc.TeamCount, 2);
    EXPECT_STREQ(doc.TeamName[0], "Northland");
    EXPECT_EQ(std::string(doc.DataFilePath), out);
    EXPECT_TRUE(session_.Frame().Recent().Entries().contains(QString::fromStdString(out)));

    // The command line makes the same file but for the first line, which names what made it.
    QProcess cli;
    cli.start(CREASEBY_CLI, {"cricsheet", QString::fromStdString(Fixture("odi_worked.json")),
                             QString::fromStdString("out=" + Scratch("by_cli.txt"))});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    auto lines = [](const std::string& path) {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split('\n');
    };
    QStringList mine = lines(out), theirs = lines(Scratch("by_cli.txt"));
    ASSERT_EQ(mine.size(), theirs.size());
    EXPECT_TRUE(
        mine[0].startsWith("Player data made from Cricsheet match files by Creaseby's Import from "
                           "Cricsheet: "))
        << mine[0].toStdString();
    EXPECT_TRUE(
        theirs[0].startsWith("Player data made from Cricsheet match files by creaseby-cli cricsheet: "));
    EXPECT_EQ(mine[0].section(": ", 1), theirs[0].section(": ", 1));
    EXPECT_EQ(mine.mid(1), theirs.mid(1));
}

TEST_F(CricsheetImportTest, WithDataLoadedTheUsualQuestionIsAskedFirst) {
    session_.Import(testing::ScratchCopy(scratch_, "test.txt"));
    session_.Prompts().ClearShown();
    session_.Prompts().Queue(Answer::No);
    SeenReport report;
    CloseNextReport(report);
    ASSERT_TRUE(CricsheetImport::ConvertAndImport(session_.Frame(),
                                                  {Fixture("odi_worked.json"), "out=" + Scratch("p.txt")}));
    ASSERT_EQ(session_.Prompts().Shown().size(), 1u);
    EXPECT_EQ(session_.Prompts().Shown()[0].Text, "Replace current data and results?");
    // Declined: the season stays, and the file is there for later.
    EXPECT_EQ(session_.Doc().MatchType, TestMatch);
    EXPECT_TRUE(QFile::exists(scratch_.filePath("p.txt")));
}

TEST_F(CricsheetImportTest, ACancelledConversionWritesAndImportsNothing) {
    QDir().mkpath(scratch_.filePath("matches"));
    for (int i = 0; i < 300; ++i) {
        bench::MadeMatchShape shape;
        std::ofstream(Scratch("matches") + "/" + std::to_string(i) + ".json")
            << bench::MakeMatchFile(i, shape);
    }
    testing::OnNextModal<QProgressDialog>([](QProgressDialog& d) { d.cancel(); });
    EXPECT_FALSE(
        CricsheetImport::ConvertAndImport(session_.Frame(), {Scratch("matches"), "out=" + Scratch("p.txt")}));
    EXPECT_FALSE(QFile::exists(scratch_.filePath("p.txt")));
    EXPECT_EQ(session_.Doc().DataLoaded, 0);
    EXPECT_TRUE(session_.Prompts().Shown().empty());
}

TEST_F(CricsheetImportTest, TheLoadedDataFileIsNeverWrittenOver) {
    const std::string data = testing::ScratchCopy(scratch_, "test.txt");
    session_.Import(data);
    session_.Prompts().ClearShown();
    QFile file(QString::fromStdString(data));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_FALSE(
        CricsheetImport::ConvertAndImport(session_.Frame(), {Fixture("odi_worked.json"), "out=" + data}));
    ASSERT_EQ(session_.Prompts().Shown().size(), 1u);
    EXPECT_EQ(session_.Prompts().Shown()[0].Text,
              data +
                  " is the loaded player data file or its records book. Nothing has been written; choose "
                  "another name.");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(session_.Doc().MatchType, TestMatch);
}

TEST_F(CricsheetImportTest, ABadChoiceGetsItsMessageAndNothingRuns) {
    EXPECT_FALSE(CricsheetImport::ConvertAndImport(
        session_.Frame(), {Fixture("odi_worked.json"), "out=" + Scratch("p.txt"), "form=odi"}));
    ASSERT_EQ(session_.Prompts().Shown().size(), 1u);
    EXPECT_EQ(session_.Prompts().Shown()[0].Caption, "Import from Cricsheet");
    EXPECT_EQ(session_.Prompts().Shown()[0].Text, "form= takes one-day, t20, first-class or test, not 'odi'");
    EXPECT_FALSE(QFile::exists(scratch_.filePath("p.txt")));
}

TEST_F(CricsheetImportTest, TheFormGivesTheWordsOfTheConversionAndRefusesAnIncompleteOne) {
    CricsheetImportDialog dialog(&session_.Frame());
    dialog.AddSource(QString::fromStdString(Fixture("odi_worked.json")));
    dialog.AddSource(QString::fromStdString(Fixture("odi_worked.json")));  // once is enough
    dialog.Form()->setCurrentIndex(dialog.Form()->findData("test"));
    dialog.From()->setText(" 2020-01-01 ");
    dialog.Teams()->setText("Northland,Southport");
    dialog.Gender()->setCurrentIndex(dialog.Gender()->findData("female"));
    EXPECT_EQ(dialog.Words(),
              (std::vector<std::string>{Fixture("odi_worked.json"), "form=test", "from=2020-01-01",
                                        "teams=Northland,Southport", "gender=female"}));
    testing::SeenBox box;
    testing::AnswerNextBox(box, QMessageBox::Ok);
    dialog.accept();
    EXPECT_TRUE(box.Seen);
    EXPECT_EQ(box.Text, "Choose where to write the player data file.");
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    dialog.Output()->setText(scratch_.filePath("p.txt"));
    EXPECT_EQ(dialog.Words()[1], "out=" + Scratch("p.txt"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // The next form opens as this one was left; a source that has gone since is left out.
    CricsheetImportDialog again(&session_.Frame());
    EXPECT_EQ(again.Words(), dialog.Words());
    QSettings().setValue("Import from Cricsheet/Sources",
                         QStringList{QString::fromStdString(Fixture("odi_worked.json")), "/gone/m.json"});
    CricsheetImportDialog third(&session_.Frame());
    ASSERT_EQ(third.Sources()->count(), 1);
    EXPECT_EQ(third.Sources()->item(0)->text().toStdString(), Fixture("odi_worked.json"));
}

TEST(CricsheetImportForm, SaysWhatIsWrongInItsOwnLabelsAndLeavesFileNamesAsTheyAre) {
    const struct {
        const char* Why;
        const char* Said;
    } cases[] = {
        {"no match files, folders or zip files to read",
         "Add the Cricsheet match files, folders or zips to read."},
        {"out=FILE.txt is needed: the player data file to write",
         "Choose where to write the player data file."},
        {"out= must name a .txt file, as player data files are: '/x/p.csv'",
         "Save player data as: /x/p.csv does not end in .txt, as player data files do."},
        {"from= takes a date written YYYY-MM-DD, not '2020-13-01'",
         "Played from: 2020-13-01 is not a date written YYYY-MM-DD. Leave it empty for no limit."},
        {"to= takes a date written YYYY-MM-DD, not 'May'",
         "Played to: May is not a date written YYYY-MM-DD. Leave it empty for no limit."},
        {"from= 2021-01-01 is after to= 2020-01-01",
         "Played from: 2021-01-01 is after Played to: 2020-01-01."},
        {"teams= has an empty name: 'A,,B'", "Teams: A,,B has an empty name between its commas."},
        {"teams= names 26 teams; the player data holds 25",
         "Teams: 26 teams are named; the player data holds 25."},
        {"cannot open /x/styles.csv", "Cannot open /x/styles.csv."},
    };
    for (const auto& c : cases) {
        const QString said = CricsheetImportDialog::FormWording(c.Why);
        EXPECT_EQ(said, c.Said) << c.Why;
        EXPECT_FALSE(said.contains(QRegularExpression("\\b(out|from|to|teams|form|gender)="))) << c.Why;
    }
}

TEST_F(CricsheetImportTest, TheFileMenuOffersIt) {
    QAction* action = session_.Frame().Action(kCricsheetImportCommandId);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "Import from &Cricsheet...");
    EXPECT_TRUE(action->isEnabled());
}

}  // namespace
}  // namespace creaseby
