// SPDX-License-Identifier: GPL-3.0-or-later
// The bare loop the engine is measured against: a generator's draws taken modulo numbers like the engine's.
#pragma once

#include <cstdint>

#include "document/random.h"

namespace creaseby {

struct BareDraws {
    double Seconds = 0;
    uint64_t Sum = 0;  // of every value drawn, so that two generators' loops can be compared
};

// Times `draws` draws of the generator seeded with the benchmark's seed.
BareDraws TimeBareDraws(RandomSource::Generator generator, uint64_t draws);

// How each generator is named in the benchmark's lines.
const char* GeneratorLabel(RandomSource::Generator generator);

}  // namespace creaseby
