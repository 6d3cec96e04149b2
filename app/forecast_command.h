// SPDX-License-Identifier: GPL-3.0-or-later
// The Forecast command of the desktop program: the runs go on off the window's thread behind a progress
// dialog that can cancel them, and the finished forecast is shown on its page.
#pragma once

#include <cstdint>

#include "view/command_result.h"

namespace creaseby {

class CMainFrame;

// Label of the progress dialog while the runs go on.
inline constexpr char kForecastProgressText[] = "Playing out the forecast...";

// Refused while a match is being revealed, as the other page commands are; a state that cannot be
// forecast gets its message. The document is read only on this thread: the runs work on a copy.
CommandResult RunForecastCommand(CMainFrame& frame, int64_t runs);

}  // namespace creaseby
