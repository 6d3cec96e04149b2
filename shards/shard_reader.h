// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a forecast shard file back: the JSON read with simdjson, every field of the layout the writer
// gives, each once, with the type and range a real shard can hold; then the tallies checked against the
// forecast they belong to.
#pragma once

#include <optional>
#include <string>

#include "forecast/shard_file.h"

namespace creaseby {

// The shard in the text, or nothing. problem says what is wrong, naming the field ("teams[1].places[0] is
// ..."); it is empty when the text is not JSON, or JSON of some other kind, so not a shard at all.
std::optional<ForecastShard> ReadShard(const std::string& text, std::string& problem);

// The same without the reason.
std::optional<ForecastShard> ParseShard(const std::string& text);

}  // namespace creaseby
