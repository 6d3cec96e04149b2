#include "app/state_baseline.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "document/document.h"
#include "document/state_file_layout.h"

namespace creaseby {
namespace {

std::vector<uint8_t> StateBytes(const CCreaseby4Doc& doc) {
    auto image = std::make_unique<StateImage>();
    CaptureState(doc, *image);
    std::vector<uint8_t> bytes;
    WriteStateImage(*image, bytes);
    return bytes;
}

}  // namespace

void StateBaseline::Take(const CCreaseby4Doc& doc) {
    bytes_ = StateBytes(doc);
}

bool StateBaseline::TakeIfFileHoldsState(const CCreaseby4Doc& doc, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> now = StateBytes(doc);
    if (file != now) return false;
    bytes_ = std::move(now);
    return true;
}

bool StateBaseline::Changed(const CCreaseby4Doc& doc) const {
    return StateBytes(doc) != bytes_;
}

}  // namespace creaseby
