// SPDX-License-Identifier: GPL-3.0-or-later
// The little JSON the forecast writes: texts escaped in one place. Shard files are read back by the shards
// library, above the core.
#pragma once

#include <string>

namespace creaseby {

// A JSON string literal for UTF-8 text, quotes included.
std::string JsonText(const std::string& text);

}  // namespace creaseby
