// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up: the terms dialog comes first, and only Accept lets the program go on.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>

#include "app/about_dialog.h"
#include "app/creaseby_app.h"
#include "app/main_frame.h"
#include "app/terms_dialog.h"
#include "app/tests/frame_test_support.h"
#include "document/document.h"
#include "view/view.h"

namespace creaseby {
namespace {

// The ways out of the terms dialog. Accept alone lets the start-up go on; the tests expect the
// other three to end it alike.
enum class Leave { Accept, Cancel, Escape, Close };

// Arranges how the next terms dialog will be left, so it has to be called before InitInstance
// brings the dialog up. The handler keeps the seen pointer, so the list must still exist when the
// dialog appears; null skips the recording.
void LeaveTerms(Leave how, QStringList* seen = nullptr) {
    testing::OnNextModal<CTermsDlg>([how, seen](CTermsDlg& terms) {
        // Recorded before the switch, while the dialog is still open. The order of title, labels,
        // buttons and terms is the order the expected list is written in.
        if (seen) {
            *seen << terms.windowTitle();
            // The ampersand marks a shortcut letter; without it the expected texts do not depend
            // on which letter is chosen.
            for (QLabel* label : terms.findChildren<QLabel*>()) *seen << QString(label->text()).remove('&');
            // The default button is marked in its text, so an Accept button that Enter would press
            // is recorded as "Accept (default)".
            for (QPushButton* button : terms.findChildren<QPushButton*>()) {
                *seen << QString(button->text()).remove('&') + (button->isDefault() ? " (default)" : "");
            }
            *seen << (terms.findChild<QPlainTextEdit*>("terms")->toPlainText().isEmpty() ? "no terms"
                                                                                         : "terms");
        }
        switch (how) {
            case Leave::Accept:
                terms.findChild<QPushButton*>("accept")->click();
                break;
            case Leave::Cancel:
                terms.findChild<QPushButton*>("cancel")->click();
                break;
            case Leave::Escape:
                // The key goes to the dialog itself, as QDialog treats Escape as a rejection.
                QTest::keyClick(&terms, Qt::Key_Escape);
                break;
            case Leave::Close:
                // Goes through the close event, as the window's own close button does, with no
                // button of the dialog clicked.
                terms.close();
                break;
        }
    });
}

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings left by an earlier test would make the later check that no settings file exists
        // fail. When there is no file, the failed removal is harmless.
        QFile::remove(QSettings().fileName());
        data_ = testing::ScratchCopy(scratch_, "test.txt");
    }
    // Plain files by name, without subdirectories.
    QStringList ScratchFiles() const { return QDir(scratch_.path()).entryList(QDir::Files); }

    QTemporaryDir scratch_;
    std::string data_;
};

TEST_F(StartUp, WithoutAcceptTheProgramEndsBeforeAnyCommandAndWritesNoFile) {
    for (Leave how : {Leave::Cancel, Leave::Escape, Leave::Close}) {
        {
            // The inner scope ends the program before the files are checked, so anything written
            // on the way out is caught too.
            CCreaseby4App app;
            LeaveTerms(how);
            EXPECT_FALSE(app.InitInstance({QString::fromStdString(data_)}));
            // The file named on the command line was not touched.
            EXPECT_EQ(app.Document()->DataLoaded, 0);
        }
        // The whole list is compared, so any extra file fails the test, whatever its name.
        EXPECT_EQ(ScratchFiles(), QStringList({"test.txt"}));
        EXPECT_FALSE(QFile::exists(QSettings().fileName()));
    }
}

TEST_F(StartUp, AcceptShowsTheWindowAndThenOpensTheFileNamedOnTheCommandLine) {
    // Declared outside the program's scope because it is compared after the program has ended.
    QStringList seen;
    {
        CCreaseby4App app;
        LeaveTerms(Leave::Accept, &seen);
        ASSERT_TRUE(app.InitInstance({QString::fromStdString(data_)}));
        EXPECT_TRUE(app.MainFrame()->isVisible());
        EXPECT_TRUE(app.MainFrame()->acceptDrops());
        EXPECT_EQ(app.Document()->DataLoaded, 1);
        EXPECT_EQ(app.MainFrame()->View().m_nPage, ImportSummary);
        EXPECT_EQ(app.MainFrame()->Recent().Entries(), QStringList({QString::fromStdString(data_)}));
    }
    EXPECT_EQ(seen, QStringList({"Welcome to Creaseby 4.2", "Creaseby 4.2 Terms and Conditions",
                                 "Click on the accept button to agree to the terms and conditions and launch "
                                 "Creaseby 4.",
                                 "Accept (default)", "Cancel", "terms"}));
    // Ending the program writes the records file of the loaded data set.
    EXPECT_TRUE(ScratchFiles().contains("test3.rec"));
}

// The notice is the program's licence: free software under the GNU GPL, version 3 or later, with no
// warranty, and without any condition that it be passed on unchanged.
TEST(TermsNotice, SaysTheProgramIsFreeSoftwareUnderTheGplWithNoWarranty) {
    // The dialogs are built but not shown: their texts can be read from the child widgets without
    // a modal loop.
    CTermsDlg terms;
    const QString text = terms.findChild<QPlainTextEdit*>("terms")->toPlainText();
    for (const char* phrase :
         {"Creaseby 4.2 is free software", "GNU General Public License",
          "either version 3 of the License, or (at your option) any later version", "WITHOUT ANY WARRANTY",
          "https://www.gnu.org/licenses/", "The teams and players of the sample data are fictional."}) {
        EXPECT_TRUE(text.contains(phrase)) << phrase;
    }
    // These words would suggest terms narrower than the GPL's.
    EXPECT_FALSE(text.contains("unchanged"));
    EXPECT_FALSE(text.contains("freeware"));

    CAboutDlg about;
    const QString lines = about.findChild<QLabel*>("lines")->text();
    EXPECT_TRUE(lines.contains("free software under the GNU GPL, version 3 or later")) << lines.toStdString();
    EXPECT_FALSE(lines.contains("freeware"));
}

}  // namespace
}  // namespace creaseby
