// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus, toolbar, status bar and caption, as a user finds them.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QToolBar>
#include <map>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
#include "view/view.h"

namespace creaseby {
namespace {

struct Item {
    const char* Text;  // "-" for a separator
    const char* Keys = "";
    const char* StatusTip = "";
    const char* ToolTip = "";
    bool Grey = false;
};

struct MenuCase {
    const char* Title;
    std::vector<Item> Items;
};

const std::vector<MenuCase> kMenus = {
    {"&File",
     {{"&Import Team Data\tCtrl+L", "Ctrl+L", "Import player data from text file", "Import Player Data Text"},
      {"Import from &Cricsheet...", "",
       "Make player data from Cricsheet's ball-by-ball match files and import it", "Import from Cricsheet"},
      {"&Open...\tCtrl+O", "Ctrl+O", "Open an existing document", "Open"},
      {"&Save\tCtrl+S", "Ctrl+S", "Save the active document", "Save"},
      {"&Export...", "", "Write the page shown as a CSV or HTML file", "Export"},
      {"Export &Match...", "", "Write the whole last match as one HTML file", "Export Match"},
      {"-"},
      {"View Player Data", "", "", "", true},
      {"E&dit Player Data...", "", "Make or mend the teams and players of a player data file",
       "Edit Player Data"},
      {"C&arry Careers Forward...", "",
       "Write the next season's player data: each career carried forward by the matches since the import, the "
       "state of play opened or the last championship began",
       "Carry Careers Forward"},
      {"-"},
      {"&Print...\tCtrl+P", "Ctrl+P", "Print the active document", "Print"},
      {"Print Pre&view", "", "Display full pages", "Print Preview"},
      {"P&rint Setup...", "", "Change the printer and printing options", "Print Setup"},
      {"-"},
      {"Recent File", "", "Open this document", "", true},
      {"-"},
      {"E&xit", "", "Quit the application; prompts to save documents", "Exit"}}},
    {"&Edit",
     {{"&Copy\tCtrl+C", "Ctrl+C, Ctrl+Ins", "Copy the selection and put it on the Clipboard", "Copy"}}},
    {"&Match",
     {{"Play Match", "", "Start match, championship or series", "Match"},
      {"Continue\tF5", "F5", "Next innings (F5)", "Continue"},
      {"Rematch", "", "Play next match in series", "Rematch"},
      {"Forecast", "", "Forecast the series or championship from many simulated runs", "Forecast"},
      {"-"},
      {"Commentary", "", "Display the last match ball by ball", "Commentary"},
      {"Worm Chart", "", "Display the runs of each innings over by over", "Worm"},
      {"Manhattan Chart", "", "Display the runs of each over as bars", "Manhattan"},
      {"-"},
      {"Watch Matches", "", "Show each match unfold ball by ball as it is played", "Watch"}}},
    {"Innings",
     {{"First Innings", "", "Display first innings", "First Innings"},
      {"Second Innings", "", "Display second innings", "Second Innings"},
      {"Third Innings", "", "Display third innings", "Third Innings"},
      {"Fourth Innings", "", "Display fourth innings", "Fourth Innings"}}},
    {"Averages",
     {{"Leading Averages", "", "Display leading averages", "Leading Averages"},
      {"Averages For Each Team", "", "Display averages for each team", "Team Averages"},
      {"Current Averages", "", "Display current averages", "Current Averages"},
      {"Reset Averages", "", "", "", true},
      {"Reset Averages and Results", "", "", "", true},
      {"-"},
      {"Next Page", "", "Display next page", "Next"},
      {"Previous Page", "", "Display previous page", "Previous"}}},
    {"Records",
     {{"Overall Records", "", "Display overall records", "Records"},
      {"Records For Each Team", "", "Display records for each team", "Team Records"},
      {"-"},
      {"Next Team", "", "", "", true},
      {"Previous Team", "", "", "", true},
      {"-"},
      {"Next Opposition", "", "Display records against next team", "Next Opponents"},
      {"Previous Opposition", "", "Display records against previous team", "Previous Opponents"}}},
    {"Results",
     {{"Show Results Table", "", "Display results table", "Results"},
      {"Reset Results Table", "", "", "", true},
      {"Reset Results and Averages", "", "", "", true}}},
    {"Options", {{"Preferences"}}},
    {"&View",
     {{"&Toolbar", "", "Show or hide the toolbar", "Toggle ToolBar"},
      {"&Status Bar", "", "Show or hide the status bar", "Toggle StatusBar"}}},
    {"&Help",
     {{"&Help Topics", "", "List Help topics", "Help Topics"},
      {"&About creaseby4...", "", "Display program information, version number and copyright", "About"}}},
};

// The text a menu draws for the action: its own text and, after a tab, its first key.
class ProbeMenu : public QMenu {
public:
    QString Shown(QAction* action) {
        addAction(action);
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        removeAction(action);
        return option.text;
    }
};

QString KeysText(const QAction& action) {
    QStringList keys;
    for (const QKeySequence& key : action.shortcuts()) keys << key.toString(QKeySequence::PortableText);
    return keys.join(", ");
}

class MainFrameMenus : public ::testing::Test {
protected:
    void SetUp() override { QSettings().clear(); }
};

TEST_F(MainFrameMenus, EveryItemStandsInOrderWithItsTextKeysAndStatusText) {
    ScriptedSession session;
    QList<QAction*> titles = session.Frame().menuBar()->actions();
    ASSERT_EQ(titles.size(), static_cast<int>(kMenus.size()));
    for (size_t m = 0; m < kMenus.size(); ++m) {
        SCOPED_TRACE(kMenus[m].Title);
        EXPECT_EQ(titles[m]->text(), kMenus[m].Title);
        QList<QAction*> items;
        for (QAction* a : titles[m]->menu()->actions()) {
            if (a->isVisible()) items << a;
        }
        ASSERT_EQ(items.size(), static_cast<int>(kMenus[m].Items.size()));
        for (size_t i = 0; i < kMenus[m].Items.size(); ++i) {
            const Item& want = kMenus[m].Items[i];
            SCOPED_TRACE(want.Text);
            if (std::string(want.Text) == "-") {
                EXPECT_TRUE(items[i]->isSeparator());
                continue;
            }
            EXPECT_EQ(ProbeMenu().Shown(items[i]), want.Text);
            EXPECT_EQ(KeysText(*items[i]), want.Keys);
            EXPECT_EQ(items[i]->statusTip(), want.StatusTip);
            if (*want.ToolTip) {
                EXPECT_EQ(items[i]->toolTip(), want.ToolTip);
            }
            EXPECT_EQ(items[i]->isEnabled(), !want.Grey);
        }
    }
}

TEST_F(MainFrameMenus, ToolbarHoldsItsButtonsInOrderWithSeparatorsAndDocksAnywhere) {
    ScriptedSession session;
    QToolBar* bar = session.Frame().ToolBar();
    QStringList tips;
    for (QAction* a : bar->actions()) tips << (a->isSeparator() ? "|" : a->toolTip());
    EXPECT_EQ(tips.join(","),
              "Import Player Data Text,Open,Save,Copy,|,Match,Continue,Rematch,Forecast,|,First "
              "Innings,Second Innings,"
              "Third Innings,Fourth Innings,|,Results,|,Leading Averages,Team Averages,Current Averages,|,"
              "Records,Team Records,|,Previous,Next,Previous Opponents,Next Opponents,|,Print");
    EXPECT_EQ(bar->iconSize(), QSize(24, 24));
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(bar->isMovable());
    EXPECT_EQ(session.Frame().toolBarArea(bar), Qt::TopToolBarArea);
    // Menu and toolbar share one action per command.
    EXPECT_EQ(bar->actions().first(), session.Frame().Action(kImportTeamDataId));
}

TEST_F(MainFrameMenus, StatusBarShowsTheIdleTextThenTheLockIndicators) {
    ScriptedSession session;
    QStringList panes;
    for (QLabel* label : session.Frame().statusBar()->findChildren<QLabel*>()) panes << label->text();
    // The competition's field, empty and hidden until a series or championship starts, before the indicators.
    EXPECT_EQ(panes, QStringList({"For Help, press F1", "", "CAP", "NUM", "SCRL"}));
    EXPECT_EQ(testing::ShownTitle(session.Frame()), "Untitled - creaseby4");
}

TEST_F(MainFrameMenus, KeysWithoutAMenuItemBelongToTheWindow) {
    ScriptedSession session;
    QStringList keys;
    for (QAction* a : session.Frame().actions()) keys << KeysText(*a);
    for (const char* key : {"Ctrl+N", "F1", "Shift+F1", "Ctrl+Z, Alt+Backspace", "Ctrl+X, Shift+Del",
                            "Ctrl+V, Shift+Ins", "F6", "Shift+F6", "Alt+F4"}) {
        EXPECT_TRUE(keys.contains(key)) << key;
    }
}

// The keys of every command are exactly the rules' (with Ctrl+L for Import and F5 for Continue), whatever
// the platform adds to or changes in the standard keys some of them are given by.
TEST_F(MainFrameMenus, EveryCommandHasExactlyItsKeys) {
    const std::map<int, QString> expected = {
        {kImportTeamDataId, "Ctrl+L"},
        {kOpenId, "Ctrl+O"},
        {kSaveId, "Ctrl+S"},
        {kPrintId, "Ctrl+P"},
        {kCopyId, "Ctrl+C, Ctrl+Ins"},
        {kContinueId, "F5"},
        {kNewId, "Ctrl+N"},
        {kHelpId, "F1"},
        {kContextHelpId, "Shift+F1"},
        {kUndoId, "Ctrl+Z, Alt+Backspace"},
        {kCutId, "Ctrl+X, Shift+Del"},
        {kPasteId, "Ctrl+V, Shift+Ins"},
        {kNextPaneId, "F6"},
        {kPreviousPaneId, "Shift+F6"},
        {kCloseId, "Alt+F4"},
    };
    ScriptedSession session;
    int withKeys = 0;
    for (const CommandRow& row : Commands()) {
        if (row.Id == 0) continue;
        QAction* action = session.Frame().Action(row.Id);
        ASSERT_NE(action, nullptr) << row.Text;
        auto want = expected.find(row.Id);
        EXPECT_EQ(KeysText(*action), want == expected.end() ? QString() : want->second) << row.Text;
        withKeys += want != expected.end();
    }
    EXPECT_EQ(withKeys, static_cast<int>(expected.size()));
}

TEST_F(MainFrameMenus, F5ShowsTheNextInnings) {
    QTemporaryDir scratch;
    ScriptedSession session;
    testing::Activate(session.Frame());
    session.Import(testing::ScratchCopy(scratch, "test.txt"));
    session.Play("play 0 1");
    ASSERT_EQ(session.Frame().View().m_nPage, TeamSheets);
    QTest::keyClick(&session.Frame(), Qt::Key_F5);
    EXPECT_EQ(session.Frame().View().m_nPage, Scorecard);
    EXPECT_EQ(session.Frame().View().m_nInningsShown, 1);
}

TEST_F(MainFrameMenus, GreyItemsStayGreyThroughAWholeMatch) {
    QTemporaryDir scratch;
    ScriptedSession session;
    session.Frame().show();
    auto greyNow = [&] {
        QStringList grey;
        for (int id : {kViewPlayerDataId, kResetResultsTableId, kResetResultsAndAveragesId, kResetAveragesId,
                       kResetAveragesAndResultsId, kNextTeamId, kPreviousTeamId}) {
            QAction* a = session.Frame().Action(id);
            a->trigger();  // a grey item does nothing even when asked
            if (!a->isEnabled()) grey << a->text();
        }
        return grey.size();
    };
    EXPECT_EQ(greyNow(), 7);
    session.Import(testing::ScratchCopy(scratch, "test.txt"));
    session.Play("play 0 1");
    EXPECT_EQ(greyNow(), 7);
    session.Reveal();
    for (int id : {kShowResultsTableId, kLeadingAveragesId, kOverallRecordsId, kTeamRecordsId, kNextPageId,
                   kNextOppositionId})
        session.Trigger(id);
    EXPECT_EQ(greyNow(), 7);
    // Every other command stays available throughout: it decides for itself whether to act.
    for (const QAction* a : session.Frame().findChildren<QAction*>()) {
        if (a->isSeparator() || a->text() == "Recent File") continue;
        int id = a->data().toInt();
        bool grey = id == kViewPlayerDataId ||
                    (id >= kResetResultsTableId && id <= kResetAveragesAndResultsId) || id == kNextTeamId ||
                    id == kPreviousTeamId;
        EXPECT_EQ(a->isEnabled(), !grey) << a->text().toStdString();
    }
}

}  // namespace
}  // namespace creaseby
