// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's texts go through the translation catalogues; the page texts, the rules' messages and what
// Copy gives do not.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <utility>

#include "app/bench/scripted_session.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
#include "app/translations.h"
#include "platform/scripted.h"
#include "view/view.h"

namespace creaseby {
namespace {

using testing::ScratchCopy;

// A language in which every text of the shell reads in capitals between guillemets.
class Shouting : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString("<<%1>>").arg(QString(source).toUpper());
    }
};

struct Seen {
    QString FirstMenu, IdleText, StatusTip, ToolTip, Refusal;
    std::string PageText, Copied;
    std::vector<std::string> Boxes;
};

Seen ASession(const QTemporaryDir& scratch) {
    ScriptedSession session(7);
    Seen seen;
    seen.FirstMenu = session.Frame().menuBar()->actions().first()->text();
    seen.IdleText = session.Frame().statusBar()->findChildren<QLabel*>().first()->text();
    seen.StatusTip = session.Frame().Action(kPlayMatchId)->statusTip();
    seen.ToolTip = session.Frame().Action(kPlayMatchId)->toolTip();
    session.Trigger(kPlayMatchId);  // Play Match without data: the rules' message
    session.Import(ScratchCopy(scratch, "one_day.txt"));
    session.Play("play 0 1");
    session.Reveal();
    session.Trigger(kContinueId);  // Continue after the last innings
    seen.Refusal = session.Frame().statusBar()->currentMessage();
    session.Trigger(kShowResultsTableId);  // Results
    seen.PageText = session.Frame().View().m_strPageText;
    session.Trigger(kCopyId);  // Copy
    seen.Copied = session.Clip().Text();
    for (const auto& box : session.Prompts().Shown()) seen.Boxes.push_back(box.Text + " | " + box.Caption);
    return seen;
}

TEST(Translation, TheEnglishCatalogueIsBuiltInAndReadsAsTheTextsAreWritten) {
    QTranslator english;
    ASSERT_TRUE(english.load(QLocale(QLocale::English, QLocale::UnitedKingdom), "creaseby", "_", ":/i18n"));
    EXPECT_EQ(english.translate("creaseby::CommandTable", "&File"), "&File");
    EXPECT_EQ(english.translate("creaseby::CommandRefusals",
                                "The match is over: play another match or look at the averages."),
              "The match is over: play another match or look at the averages.");
    EXPECT_TRUE(InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
    // A language the program has no catalogue for keeps the texts as written, and counts in English.
    EXPECT_FALSE(InstallTranslations(QLocale(QLocale::Welsh, QLocale::UnitedKingdom)));
    for (const auto& [n, said] : {std::pair{1, "The import takes this file, with 1 warning."},
                                  std::pair{2, "The import takes this file, with 2 warnings."}}) {
        EXPECT_EQ(QCoreApplication::translate("creaseby::PlayerDataEditor",
                                              "The import takes this file, with %n warning(s).", nullptr, n),
                  said);
    }
}

TEST(Translation, AnotherLanguageChangesTheShellButNeitherThePagesNorTheRulesMessages) {
    QTemporaryDir scratch;
    const Seen plain = ASession(scratch);
    Shouting shouting;
    QCoreApplication::installTranslator(&shouting);
    const Seen shouted = ASession(scratch);
    QCoreApplication::removeTranslator(&shouting);

    EXPECT_EQ(plain.FirstMenu, "&File");
    EXPECT_EQ(shouted.FirstMenu, "<<&FILE>>");
    EXPECT_EQ(shouted.IdleText, "<<FOR HELP, PRESS F1>>");
    // The status text and the tool tip are translated each on its own.
    EXPECT_EQ(shouted.StatusTip, "<<START MATCH, CHAMPIONSHIP OR SERIES>>");
    EXPECT_EQ(shouted.ToolTip, "<<MATCH>>");
    EXPECT_EQ(shouted.Refusal, "<<THE MATCH IS OVER: PLAY ANOTHER MATCH OR LOOK AT THE AVERAGES.>>");
    EXPECT_FALSE(plain.PageText.empty());
    EXPECT_EQ(shouted.PageText, plain.PageText);
    EXPECT_EQ(shouted.Copied, plain.Copied);
    ASSERT_FALSE(plain.Boxes.empty());
    EXPECT_EQ(shouted.Boxes, plain.Boxes);
}

}  // namespace
}  // namespace creaseby
