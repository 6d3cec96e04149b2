// SPDX-License-Identifier: GPL-3.0-or-later
// The player data editor as a person uses it: a team made from nothing, a fault found through the problem
// list and mended, undo and redo, the questions before unsaved edits or a records book are lost, CSV out
// and in, and Import through the main window.
#include "app/editor/player_data_editor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/editor/players_table_model.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"
#include "document/file_io.h"
#include "document/player_data_writer.h"
#include "platform/scripted.h"

namespace creaseby {
namespace {

using testing::AnswerNextBox;
using testing::ScratchCopy;
using testing::SeenBox;
using Model = PlayersTableModel;

constexpr int kFigure0 = Model::kFirstFigureColumn;

std::string Bytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

void WriteText(const QString& path, const std::string& text) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.data(), static_cast<qint64>(text.size()));
}

class PlayerDataEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        editor_.show();
        table_ = editor_.findChild<QTableView*>("playersTable");
        teams_ = editor_.findChild<QListWidget*>("teamList");
        problems_ = editor_.findChild<QListWidget*>("problemList");
        ASSERT_TRUE(table_ && teams_ && problems_);
    }
    void TearDown() override {
        editor_.UndoStack().setClean();  // no question as the window goes
    }
    void Trigger(const char* name) {
        QAction* action = editor_.findChild<QAction*>(name);
        ASSERT_TRUE(action) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    QAbstractItemModel& Table() { return *table_->model(); }
    void Set(int player, int column, const QString& text) {
        ASSERT_TRUE(Table().setData(Table().index(player, column), text, Qt::EditRole))
            << player << "," << column;
    }
    // Types into the cell editor that is open and commits it with Enter.
    void TypeIntoOpenEditor(const QString& text) {
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(line) << "no cell editor has the focus";
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view commits the editor's text from its event loop
    }
    QString Planted(const char* from, const char* to) {
        QString path = QString::fromStdString(ScratchCopy(scratch_, "one_day.txt"));
        std::string text = Bytes(path);
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos);
        text.replace(at, std::strlen(from), to);
        WriteText(path, text);
        return path;
    }

    QTemporaryDir scratch_;
    PlayerDataEditor editor_;
    QTableView* table_ = nullptr;
    QListWidget* teams_ = nullptr;
    QListWidget* problems_ = nullptr;
};

TEST_F(PlayerDataEditorTest, MakesATeamOfElevenFromNothingThatImportsAndPlays) {
    testing::Activate(editor_);
    const QString path = scratch_.filePath("eleven.txt");
    ASSERT_TRUE(editor_.NewFile(path));
    Trigger("addTeam");
    TypeIntoOpenEditor("Northern Lights");
    Trigger("addTeam");
    TypeIntoOpenEditor("Southern Cross");
    ASSERT_EQ(editor_.Draft().Teams.size(), 2u);
    EXPECT_EQ(editor_.Draft().Teams[0].Name, "Northern Lights");

    for (int t = 0; t < 2; ++t) {
        editor_.GoToCell(t, -1, 0);
        for (int p = 0; p < 11; ++p) {
            Trigger("addPlayer");
            TypeIntoOpenEditor(QString("Player %1%2").arg(QChar('A' + t)).arg(p + 1));
            Set(p, kFigure0 + Matches, "20");
            Set(p, kFigure0 + BattingPosition, QString::number(p + 1));
            Set(p, kFigure0 + BattingAverage, QString::number(45 - 3 * p));
            if (p >= 6) {  // five bowlers, the last two spinners
                Set(p, kFigure0 + Overs, "180");
                Set(p, kFigure0 + StrikeRate, "36.5");
                Set(p, kFigure0 + Economy, "4.8");
                Set(p, kFigure0 + BowlingOrder, QString::number(11 - p));
                if (p >= 9) Set(p, kFigure0 + BowlingType, "Spin");
            }
            Set(p, kFigure0 + SelectionWeight, "5");
        }
        ASSERT_TRUE(Table().setData(Table().index(5, Model::kKeeperColumn), Qt::Checked, Qt::CheckStateRole));
    }
    EXPECT_EQ(editor_.Check().Verdict, ImportVerdict::Accepted);
    for (const DataProblem& p : editor_.Check().Problems) ADD_FAILURE() << p.Message;
    EXPECT_EQ(Table().index(9, kFigure0 + BowlingType).data().toString(), "Spin");
    EXPECT_EQ(Table().index(5, Model::kKeeperColumn).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    ASSERT_TRUE(editor_.Save());
    EXPECT_FALSE(editor_.isWindowModified());
    const std::string saved = Bytes(path);
    EXPECT_NE(saved.find("$1,2,\nNorthern Lights,11,\nPlayer A1,20,1,45,0,0,0,0,0,0,5,\n"),
              std::string::npos);
    EXPECT_NE(saved.find("\nPlayer A6,20,6,30,0,0,0,0,-1,0,5,\nPlayer A7,20,7,27,0,180,36.5,4.8,5,0,5,\n"),
              std::string::npos);
    EXPECT_NE(saved.find("\nPlayer A11,20,11,15,0,180,36.5,4.8,1,3,5,\nSouthern Cross,11,\n"),
              std::string::npos);

    // The saved file is played by the command-line program.
    std::string out = testing::RunCli(QString("import %1\nplay 0 1\nreveal\nshow\n").arg(path), 11);
    EXPECT_NE(out.find("Northern Lights"), std::string::npos) << out;
    EXPECT_EQ(out.find("[Cannot open file]"), std::string::npos) << out;
    EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(PlayerDataEditorTest, AFaultFoundThroughTheProblemListIsMendedInItsCell) {
    testing::Activate(editor_);
    // GO Marrstead, fourth player of the first team: balls per wicket written as 0.0.
    ASSERT_TRUE(editor_.OpenFile(
        Planted("GO Marrstead,118,-3,34.64,3237,184,56.2,", "GO Marrstead,118,-3,34.64,3237,184,0.0,")));
    EXPECT_EQ(editor_.Check().Verdict, ImportVerdict::MayContainErrors);
    editor_.GoToCell(4, 0, 0);
    ASSERT_EQ(problems_->count(), 1);
    QListWidgetItem* item = problems_->item(0);
    EXPECT_TRUE(item->text().startsWith("Refused: Figure 6 (balls per wicket) of player 4 (GO Marrstead)"))
        << item->text().toStdString();

    emit problems_->itemActivated(item);
    EXPECT_EQ(teams_->currentRow(), 0);
    QModelIndex cell = table_->currentIndex();
    EXPECT_EQ(cell.row(), 3);
    EXPECT_EQ(cell.column(), kFigure0 + StrikeRate);
    EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains("a zero must be written exactly as 0"));
    EXPECT_TRUE(cell.data(Qt::BackgroundRole).isValid());

    table_->edit(cell);
    TypeIntoOpenEditor("56.2");
    EXPECT_EQ(editor_.Check().Verdict, ImportVerdict::Accepted);
    EXPECT_EQ(problems_->count(), 0);
    EXPECT_FALSE(table_->currentIndex().data(Qt::BackgroundRole).isValid());

    // Mended, the file is the sample again, byte for byte.
    ASSERT_TRUE(editor_.Save());
    EXPECT_EQ(Bytes(editor_.FilePath()), Bytes(QString(CREASEBY_SOURCE_DIR) + "/data/one_day.txt"));
}

TEST_F(PlayerDataEditorTest, EachKeyTypedIsCheckedAsTheImportWouldReadIt) {
    testing::Activate(editor_);
    ASSERT_TRUE(editor_.OpenFile(QString::fromStdString(ScratchCopy(scratch_, "test.txt"))));
    table_->setFocus();
    table_->edit(Table().index(0, kFigure0 + Matches));
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(line);
    line->selectAll();
    QTest::keyClicks(line, "0.0");
    EXPECT_TRUE(line->toolTip().contains("reads as 0: a zero must be written exactly as 0"))
        << line->toolTip().toStdString();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->toolTip(), "");
    QTest::keyClick(line, ',');
    EXPECT_EQ(line->text(), "0") << "a comma cannot be typed";
    QTest::keyClick(line, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor_.UndoStack().isClean());
}

TEST_F(PlayerDataEditorTest, EveryEditIsUndoneAndRedone) {
    testing::Activate(editor_);
    ASSERT_TRUE(editor_.OpenFile(QString::fromStdString(ScratchCopy(scratch_, "test.txt"))));
    std::vector<PlayerDataDraft> seen{editor_.Draft()};
    auto step = [&](auto&& doIt) {
        doIt();
        seen.push_back(editor_.Draft());
        ASSERT_NE(seen[seen.size() - 1], seen[seen.size() - 2]) << "step " << seen.size() - 1;
    };
    QComboBox* form = editor_.findChild<QComboBox*>("formBox");
    step([&] {
        form->setCurrentIndex(1);
        emit form->activated(1);
    });
    step([&] { Trigger("moveTeamDown"); });
    step([&] {
        Trigger("addTeam");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    step([&] {
        editor_.GoToCell(0, 2, kFigure0 + Overs);
        Trigger("duplicatePlayer");
    });
    step([&] {
        editor_.GoToCell(0, 5, 0);
        Trigger("movePlayerUp");
    });
    step([&] { Table().setData(Table().index(1, Model::kKeeperColumn), Qt::Checked, Qt::CheckStateRole); });
    step([&] { Set(1, kFigure0 + BowlingType, "Spin"); });
    step([&] { Trigger("removePlayer"); });
    step([&] { Trigger("removeTeam"); });
    QUndoStack& undo = editor_.UndoStack();
    ASSERT_EQ(undo.count(), static_cast<int>(seen.size()) - 1);
    for (int i = static_cast<int>(seen.size()) - 2; i >= 0; --i) {
        undo.undo();
        EXPECT_EQ(editor_.Draft(), seen[i]) << "undo to step " << i;
    }
    EXPECT_TRUE(undo.isClean());
    for (size_t i = 1; i < seen.size(); ++i) {
        undo.redo();
        EXPECT_EQ(editor_.Draft(), seen[i]) << "redo to step " << i;
    }
}

TEST_F(PlayerDataEditorTest, ClosingWithUnsavedEditsAsksFirst) {
    ASSERT_TRUE(editor_.OpenFile(QString::fromStdString(ScratchCopy(scratch_, "test.txt"))));
    const std::string before = Bytes(editor_.FilePath());
    Trigger("moveTeamDown");
    EXPECT_TRUE(editor_.isWindowModified());
    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::Cancel);
    EXPECT_FALSE(editor_.close());
    EXPECT_TRUE(seen.Seen);
    EXPECT_EQ(seen.Text, "Save the changes to test.txt before closing?");
    EXPECT_TRUE(editor_.isVisible());

    // Alt+D is Discard: every button of the question has its access key.
    QStringList texts;
    testing::OnNextModal<QMessageBox>([&texts](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons()) texts << b->text();
        testing::PressAccessKey(box, Qt::Key_D);
    });
    EXPECT_TRUE(editor_.close());
    texts.sort();
    EXPECT_EQ(texts, QStringList({"&Cancel", "&Discard", "&Save"}));
    EXPECT_EQ(Bytes(editor_.FilePath()), before);
}

TEST_F(PlayerDataEditorTest, RedoIsCtrlYAsWellAsThePlatformsKey) {
    testing::Activate(editor_);
    ASSERT_TRUE(editor_.OpenFile(QString::fromStdString(ScratchCopy(scratch_, "test.txt"))));
    QAction* redo = editor_.findChild<QAction*>("redo");
    ASSERT_NE(redo, nullptr);
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    const PlayerDataDraft before = editor_.Draft();
    Trigger("moveTeamDown");
    const PlayerDataDraft moved = editor_.Draft();
    editor_.UndoStack().undo();
    ASSERT_EQ(editor_.Draft(), before);
    QTest::keyClick(&editor_, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor_.Draft(), moved);
}

TEST_F(PlayerDataEditorTest, SavingTeamsInAnotherOrderWarnsThatTheRecordsBookWillNotFit) {
    const QString path = QString::fromStdString(ScratchCopy(scratch_, "test.txt"));
    // A test match between the first two teams leaves a records book beside the data file.
    testing::RunCli(QString("import %1\nplay 0 1\nreveal\n").arg(path), 3);
    const QString book = scratch_.filePath("test3.rec");
    ASSERT_TRUE(QFileInfo(book).isFile());
    const std::string kept = Bytes(book);
    ASSERT_TRUE(editor_.OpenFile(path));
    const std::string before = Bytes(path);

    Set(0, kFigure0 + Matches, "77");  // a change of figures keeps the book, and asks nothing
    ASSERT_TRUE(editor_.Save());
    const std::string figuresSaved = Bytes(path);
    EXPECT_NE(figuresSaved, before);

    Trigger("moveTeamDown");
    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::Cancel);
    EXPECT_FALSE(editor_.Save());
    ASSERT_TRUE(seen.Seen);
    EXPECT_TRUE(seen.Text.contains(book)) << seen.Text.toStdString();
    EXPECT_TRUE(seen.Text.contains("set aside as damaged (kept as test3.rec.bad)"))
        << seen.Text.toStdString();
    EXPECT_EQ(Bytes(path), figuresSaved);

    seen = {};
    AnswerNextBox(seen, QMessageBox::Save);
    EXPECT_TRUE(editor_.Save());
    EXPECT_TRUE(seen.Seen);
    EXPECT_NE(Bytes(path), figuresSaved);
    EXPECT_EQ(Bytes(book), kept) << "the editor leaves the book to the import";
}

TEST_F(PlayerDataEditorTest, PlayersGoOutAsCsvAndComeBackAndPaste) {
    ASSERT_TRUE(editor_.OpenFile(QString::fromStdString(ScratchCopy(scratch_, "test.txt"))));
    const PlayerDataDraft opened = editor_.Draft();
    const QString all = scratch_.filePath("all.csv"), team = scratch_.filePath("team.csv");
    ASSERT_TRUE(editor_.ExportCsv(all, -1));
    ASSERT_TRUE(editor_.ExportCsv(team, 1));
    EXPECT_EQ(Bytes(team).substr(0, 5), "Team,");

    // The second team's players read into the first, then everything read back from the whole file's CSV.
    ASSERT_TRUE(editor_.ImportCsv(team, 0));
    EXPECT_EQ(editor_.Draft().Teams[0].Players, opened.Teams[1].Players);
    ASSERT_TRUE(editor_.ImportCsv(all, -1));
    EXPECT_EQ(editor_.Draft(), opened);

    // Whole players pasted from a spreadsheet go after the current one; plain cells fill from the cell.
    editor_.GoToCell(0, 0, 0);
    ASSERT_TRUE(editor_.PasteText("New Man\t10\t4\t30\t0\t0\t0\t0\t12\t0\t5\n"));
    EXPECT_EQ(editor_.Draft().Teams[0].Players[1].Name, "New Man");
    editor_.GoToCell(0, 1, kFigure0 + Matches);
    ASSERT_TRUE(editor_.PasteText("11\t5\n"));
    EXPECT_EQ(editor_.Draft().Teams[0].Players[1].Figures[Matches], "11");
    EXPECT_EQ(editor_.Draft().Teams[0].Players[1].Figures[BattingPosition], "5");
    editor_.GoToCell(0, 1, 0);
    EXPECT_EQ(editor_.CopySelectedPlayers().toStdString(),
              opened.Teams[0].Name + ",New Man,11,5,30,0,0,0,0,12,0,5\r\n");

    const PlayerDataDraft before = editor_.Draft();
    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::Ok);
    WriteText(team, "Player,Matches\nX,1\n");
    EXPECT_FALSE(editor_.ImportCsv(team, 0));
    EXPECT_TRUE(seen.Text.contains("cannot be read as players. Nothing has been changed."));
    EXPECT_EQ(editor_.Draft(), before);
}

TEST(PlayerDataEditorInTheProgram, OpensOnTheLastImportAndImportsWhatItSaves) {
    QTemporaryDir scratch;
    ScriptedSession session;
    session.Frame().show();
    const std::string path = ScratchCopy(scratch, "test.txt");
    session.Import(path);
    ASSERT_EQ(session.Doc().DataLoaded, 1);

    session.Trigger(kEditPlayerDataId);
    PlayerDataEditor* editor = session.Frame().Editor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->FilePath().toStdString(), path);
    const std::string renamed = "Renamed Side";
    ASSERT_TRUE(editor->Edit(DraftEdit{edit::SetTeamName{0, renamed}}, "Rename Team"));

    // Import saves first, then asks the document's question as Import does (answered Yes).
    ASSERT_TRUE(editor->ImportIntoProgram());
    EXPECT_TRUE(editor->UndoStack().isClean());
    ASSERT_EQ(session.Doc().DataLoaded, 1);
    EXPECT_STREQ(session.Doc().TeamName[0], renamed.c_str());
    ASSERT_FALSE(session.Prompts().Shown().empty());
    EXPECT_EQ(session.Prompts().Shown().back().Text, "Replace current data and results?");

    // Written by another part of the program, the file the editor shows is read again when asked for.
    PlayerDataDraft changed = editor->Draft();
    changed.Teams[1].Name = "Written Elsewhere";
    const std::vector<uint8_t> bytes = WritePlayerDataText(changed);
    WriteText(QString::fromStdString(path), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(&session.Frame().EditPlayerDataFile(QString::fromStdString(path)), editor);
    EXPECT_EQ(editor->Draft().Teams[1].Name, "Written Elsewhere");

    // A named file that does not exist yet opens as a new file to be saved there.
    const QString fresh = scratch.filePath("fresh.txt");
    PlayerDataEditor& same = session.Frame().EditPlayerDataFile(fresh);
    EXPECT_EQ(&same, editor);
    EXPECT_EQ(same.FilePath(), fresh);
    EXPECT_TRUE(same.Draft().Teams.empty());
    ASSERT_TRUE(same.Save());
    EXPECT_TRUE(QFileInfo(fresh).isFile());
}

}  // namespace
}  // namespace creaseby
