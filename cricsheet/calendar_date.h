// SPDX-License-Identifier: GPL-3.0-or-later
// A date as Cricsheet and the converter's options write it: YYYY-MM-DD, a day the calendar has.
#pragma once

#include <string_view>

namespace creaseby::cricsheet {

bool IsCalendarDate(std::string_view text);

}  // namespace creaseby::cricsheet
