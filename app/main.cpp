// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby [FILE]: the desktop program.
#include <QApplication>
#include <csignal>

#include "app/command_line.h"
#include "app/creaseby_app.h"

int main(int argc, char** argv) {
    // A file-size limit makes a write fail (EFBIG), reported as a full disk is, instead of ending the
    // program with its records book unwritten.
    std::signal(SIGXFSZ, SIG_IGN);
    if (auto status = creaseby::RunInformationOption(argc, argv)) return *status;
    QApplication qt(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    if (auto status = creaseby::TakeFileArgument(arguments)) return *status;
    creaseby::CCreaseby4App app;
    return app.Run(arguments);
}
