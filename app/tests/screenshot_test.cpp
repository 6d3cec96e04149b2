// The real program's window under Xvfb after a match: the scorecard page in its colours.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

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
