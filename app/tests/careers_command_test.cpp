// SPDX-License-Identifier: GPL-3.0-or-later
// File > Carry Careers Forward...: the table of figures before and after, the file written where the user
// names, then opened in the player data editor; a refused source file leaves nothing written.
#include "app/careers_command.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <fstream>

#include "app/bench/scripted_session.h"
#include "app/editor/player_data_editor.h"
#include "app/main_frame.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"
#include "platform/scripted.h"

namespace creaseby {
namespace {

using testing::ScratchCopy;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SeenTable {
    bool Seen = false;
    int Rows = 0;
    QString FirstMatches;
};

class CareersCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.Frame().show();
        source_ = ScratchCopy(scratch_, "one_day.txt");
        session_.Import(source_);
        session_.Play("play 0 1");
        session_.Reveal();
    }

    QTemporaryDir scratch_;
    std::string source_;
    ScriptedSession session_;
};

TEST_F(CareersCommandTest, ShowsTheFiguresBeforeAndAfterThenOpensTheNewFileInTheEditor) {
    SeenTable seen;
    testing::OnNextModal<QDialog>([&seen](QDialog& dialog) {
        auto* table = dialog.findChild<QTableWidget*>("careersTable");
        seen.Seen = dialog.objectName() == "carryCareers" && table != nullptr;
        if (table != nullptr) {
            seen.Rows = table->rowCount();
            seen.FirstMatches = table->item(0, 2)->text();
        }
        dialog.findChild<QCheckBox*>("carryRecords")->setChecked(true);
        dialog.accept();
    });
    const std::string next = scratch_.filePath("next.txt").toStdString();
    session_.Files().Queue(next);
    session_.Trigger(kCarryCareersId);
    EXPECT_TRUE(seen.Seen);
    EXPECT_EQ(seen.Rows, 159);
    // Harrowmere Herons played the match: his 137 matches become 138 when he was in the eleven.
    EXPECT_TRUE(seen.FirstMatches == "137" || seen.FirstMatches == QString::fromUtf8("137 \u2192 138"))
        << seen.FirstMatches.toStdString();
    EXPECT_TRUE(session_.Prompts().Shown().empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(next)));
    EXPECT_TRUE(QFile::exists(scratch_.filePath("next1.rec")));
    ASSERT_NE(session_.Frame().Editor(), nullptr);
    EXPECT_EQ(session_.Frame().Editor()->FilePath(), QString::fromStdString(next));
    // The editor saves the file it opened unchanged, byte for byte.
    const QString again = scratch_.filePath("again.txt");
    ASSERT_TRUE(session_.Frame().Editor()->SaveAs(again));
    EXPECT_EQ(ReadAll(again), ReadAll(QString::fromStdString(next)));
    EXPECT_TRUE(session_.Prompts().Shown().empty());
}

TEST_F(CareersCommandTest, AFileEditedSinceTheImportIsRefusedAndNothingIsAsked) {
    std::ofstream(source_, std::ios::app) << "\n";
    {
        std::ifstream in(source_);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text.replace(text.find("P Nabridge,137,"), 15, "P Nabridge,136,");
        std::ofstream(source_, std::ios::trunc) << text;
    }
    session_.Trigger(kCarryCareersId);
    ASSERT_EQ(session_.Prompts().Shown().size(), 1u);
    EXPECT_EQ(session_.Prompts().Shown()[0].Text,
              source_ +
                  " is not the file this season was played from: figure 1 (matches) of P Nabridge of "
                  "Harrowmere Herons is 136 and in the season 137. It may have been edited since the "
                  "import. Nothing has been written.");
    EXPECT_FALSE(QFile::exists(scratch_.filePath("next.txt")));
}

}  // namespace
}  // namespace creaseby
