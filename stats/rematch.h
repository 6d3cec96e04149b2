// SPDX-License-Identifier: GPL-3.0-or-later
// Rematch: the elevens of the last match's sides, picked again by their last selection modes.
#pragma once

#include <cstdint>
#include <string>

#include "stats/eleven_rules.h"
#include "tables/capacities.h"

namespace creaseby {

class CCreaseby4Doc;

// The elevens of the last match's sides by their last selection modes (false, with the reason in refusal,
// when a side cannot field one). The computer's choice draws from the document's chance.
bool SelectRematchElevens(CCreaseby4Doc& doc, int home, int away, int32_t (&homeEleven)[kElevenSize],
                          int32_t (&awayEleven)[kElevenSize], std::string& refusal,
                          const ElevenRules& rules = {});

}  // namespace creaseby
