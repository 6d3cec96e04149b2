// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the player data as the forms show them.
#pragma once

#include <QString>
#include <string>

namespace creaseby {

// Names are bytes: UTF-8 when they are valid UTF-8, otherwise Windows-1252, as the pages read them.
QString ShownText(const std::string& bytes);

}  // namespace creaseby
