// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork and the help page reach the program through the resource file, at the sizes the window uses.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

// The test runner sets the program's identity as the program does, and with it loads the resources.
namespace creaseby {
namespace {

// Reads the toolbar images, the icon, the About picture and the help page back out of the
// program's resources and checks their sizes, links and text. The fixture is empty because the
// test program's main loads the resources before any test runs, so the tests share no state and
// need no order.
class Resources : public ::testing::Test {};

TEST_F(Resources, EveryToolbarImageIsThere24By24) {
    for (const char* name : {"import",
                             "open",
                             "save",
                             "copy",
                             "play_match",
                             "continue",
                             "rematch",
                             "first_innings",
                             "second_innings",
                             "third_innings",
                             "fourth_innings",
                             "results",
                             "leading_averages",
                             "team_averages",
                             "current_averages",
                             "overall_records",
                             "team_records",
                             "previous_page",
                             "next_page",
                             "previous_opposition",
                             "next_opposition",
                             "print",
                             "forecast"}) {
        // A missing resource gives a null image of size 0 by 0 and no error, so the size check
        // also proves that the image is there.
        QImage image(QString(":/toolbar/%1.png").arg(name));
        EXPECT_EQ(image.size(), QSize(24, 24)) << name;
        EXPECT_TRUE(image.hasAlphaChannel()) << name << " should let the toolbar show through";
    }
}

TEST_F(Resources, ApplicationIconAndAboutPictureHaveTheirSizes) {
    EXPECT_EQ(QImage(":/icons/creaseby.png").size(), QSize(256, 256));
    EXPECT_EQ(QImage(":/about.png").size(), QSize(128, 125));
}

TEST_F(Resources, HelpPageShowsInATextBrowserAndEveryLinkFindsItsPlace) {
    QFile file(":/help/index.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QSet<QString> anchors;
    // This pattern and the one for links match only the exact spelling used here, with a single
    // attribute in double quotes; a tag written otherwise is passed over.
    for (const auto& m : QRegularExpression("<a name=\"([^\"]+)\">").globalMatch(html))
        anchors.insert(m.captured(1));
    int links = 0;
    for (const auto& m : QRegularExpression("<a href=\"#([^\"]+)\">").globalMatch(html)) {
        EXPECT_TRUE(anchors.contains(m.captured(1))) << m.captured(1).toStdString();
        ++links;
    }
    // Without a lower limit the loop would also pass if the pattern matched nothing.
    EXPECT_GE(links, 7);

    QTextBrowser browser;
    browser.setSource(QUrl("qrc:/help/index.html"));
    // The text as the reader sees it, with the markup gone, so the phrases must survive being
    // shown and not just occur in the HTML.
    const QString text = browser.toPlainText();
    for (const char* part : {"Creaseby Help", "The player data format", "Selection weight", "The commands",
                             "Import Team Data", "The keys", "Ctrl+L"}) {
        EXPECT_TRUE(text.contains(part)) << part;
    }
}

}  // namespace
}  // namespace creaseby
