#include "document/random.h"

#include <cstdlib>
#include <ctime>

namespace creaseby {

void RandomSource::Seed() {
    engine_.seed(fixedSeed_ ? *fixedSeed_ : static_cast<uint32_t>(std::time(nullptr)));
}

std::optional<uint32_t> SeedFromEnvironment() {
    const char* text = std::getenv("CREASEBY_SEED");
    if (text == nullptr || *text == '\0') return std::nullopt;
    char* end = nullptr;
    unsigned long value = std::strtoul(text, &end, 10);
    if (*end != '\0') return std::nullopt;
    return static_cast<uint32_t>(value);
}

}  // namespace creaseby
