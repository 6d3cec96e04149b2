// SPDX-License-Identifier: GPL-3.0-or-later
// File > Carry Careers Forward...: the players' figures before and after shown in a table, the new file
// written where the user names, then opened in the player data editor for transfers and debuts.
#pragma once

#include <QCoreApplication>

#include "view/command_table.h"  // kCarryCareersId

namespace creaseby {

class CMainFrame;

class CareersCommand {
    Q_DECLARE_TR_FUNCTIONS(CareersCommand)
public:
    static void Run(CMainFrame& frame);
};

}  // namespace creaseby
