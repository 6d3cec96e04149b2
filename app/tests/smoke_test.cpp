/*
 * Checks that a QApplication already exists when a test body runs.
 */
#include <gtest/gtest.h>

#include <QApplication>

TEST(DesktopSmoke, RunsUnderTheTestPlatform) {
    EXPECT_NE(QApplication::instance(), nullptr);
}
