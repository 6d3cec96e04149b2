// Placeholder bodies until the automatic selections are written.
#include "stats/selection.h"

namespace creaseby {

bool ComputerSelection(const PlayerData&, int, int, RandomSource&, int32_t (&)[kElevenSize], int32_t&) {
    return false;
}
bool FirstElevenSelection(const PlayerData&, int, int32_t (&)[kElevenSize]) { return false; }
std::string CannotFieldElevenMessage(const PlayerData&, int, int) { return {}; }

}  // namespace creaseby
