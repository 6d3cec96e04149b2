// SPDX-License-Identifier: GPL-3.0-or-later
// File > Carry Careers Forward...: the players' figures before and after shown in a table, the new file
// written where the user names, then opened in the player data editor for transfers and debuts.
#pragma once

#include <QCoreApplication>

namespace creaseby {

class CMainFrame;

inline constexpr int kCarryCareersId = 32851;

class CareersCommand {
    Q_DECLARE_TR_FUNCTIONS(CareersCommand)
public:
    static void Run(CMainFrame& frame);
};

}  // namespace creaseby
