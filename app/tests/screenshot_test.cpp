// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's window under Xvfb after a match: the scorecard page in its colours.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

namespace creaseby {
namespace {

bool HasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) return true;
        }
    }
    return false;
}

// The main window after a match under Xvfb, at the given screen scale; a null image when it cannot be made.
QImage ScorecardAtScale(const QTemporaryDir& scratch, const QString& scale) {
    QString png = scratch.filePath("scorecard-" + scale + ".png");
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_SCALE_FACTOR", scale);
    env.insert("LSAN_OPTIONS", "suppressions=" CREASEBY_SOURCE_DIR "/app/tests/lsan.supp");
    run.setProcessEnvironment(env);
    run.start("xvfb-run",
              {"-a", "-s", "-screen 0 1920x1200x24", CREASEBY_DESKTOP_BENCH, "--screenshot", png});
    EXPECT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// The first and last rows of each run of rows that hold dark ink between columns left and right and rows
// top and bottom: the text lines, as high as their font.
std::vector<std::pair<int, int>> InkLines(const QImage& image, int left, int right, int top, int bottom) {
    std::vector<std::pair<int, int>> lines;
    bool inside = false;
    for (int y = top; y < bottom; ++y) {
        bool ink = false;
        for (int x = left; x < right && !ink; ++x) ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !inside) lines.push_back({y, y});
        if (ink) lines.back().second = y;
        inside = ink;
    }
    return lines;
}

TEST(Screenshot, AtScaleTwoTheScorecardIsLaidOutAsAtScaleOneTwiceAsLarge) {
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    QTemporaryDir scratch;
    const QImage one = ScorecardAtScale(scratch, "1");
    const QImage two = ScorecardAtScale(scratch, "2");
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(two.isNull());
    EXPECT_EQ(two.size(), one.size() * 2);
    // The page's lines, from the match heading to the bowling figures, below the toolbar.
    const auto lines = InkLines(one, 12, 700, 75, 480);
    const auto doubled = InkLines(two, 24, 1400, 150, 960);
    ASSERT_GE(lines.size(), 15u);
    ASSERT_EQ(doubled.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(doubled[i].first, 2 * lines[i].first, 4) << "line " << i;
        EXPECT_NEAR(doubled[i].second, 2 * lines[i].second + 1, 4) << "line " << i;
    }
}

TEST(Screenshot, TheMainWindowUnderXvfbShowsTheScorecardInItsColours) {
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    QTemporaryDir scratch;
    QString png = scratch.filePath("scorecard.png");
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("LSAN_OPTIONS", "suppressions=" CREASEBY_SOURCE_DIR "/app/tests/lsan.supp");
    run.setProcessEnvironment(env);
    run.start("xvfb-run",
              {"-a", "-s", "-screen 0 1920x1080x24", CREASEBY_DESKTOP_BENCH, "--screenshot", png});
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    QImage shot(png);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(shot.width(), 700);
    shot = shot.convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(HasColour(shot, qRgb(0, 0, 255)));  // the innings title and headings
    EXPECT_TRUE(HasColour(shot, qRgb(255, 0, 0)));  // figures that set a record
    EXPECT_TRUE(HasColour(shot, qRgb(0, 0, 0)));
    EXPECT_TRUE(HasColour(shot, qRgb(255, 255, 255)));
}

}  // namespace
}  // namespace creaseby
