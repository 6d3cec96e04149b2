// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's tests run the real widgets, under the offscreen platform unless told otherwise,
// with the program's settings, recovery file and kept records in a scratch folder of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/creaseby_app.h"
#include "app/page_fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    // The recovery file and any records kept for read-only data sit in the scratch folder too.
    qputenv("XDG_STATE_HOME", settings.filePath("state").toUtf8());
    qputenv("XDG_DATA_HOME", settings.filePath("data").toUtf8());
    creaseby::SetApplicationIdentity();
    creaseby::InstallFontSubstitutes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
