// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/state_baseline.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "document/document.h"
#include "document/state_file_layout.h"

namespace creaseby {

std::vector<uint8_t> StateOfPlayBytes(const CCreaseby4Doc& doc) {
    auto image = std::make_unique<StateImage>();
    CaptureState(doc, *image);
    std::vector<uint8_t> bytes;
    WriteStateImage(*image, bytes);
    return bytes;
}

void StateBaseline::Take(const CCreaseby4Doc& doc) {
    bytes_ = StateOfPlayBytes(doc);
}

bool StateBaseline::TakeIfFileHoldsState(const CCreaseby4Doc& doc, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> now = StateOfPlayBytes(doc);
    if (file != now) return false;
    bytes_ = std::move(now);
    return true;
}

bool StateBaseline::Changed(const CCreaseby4Doc& doc) const {
    return StateOfPlayBytes(doc) != bytes_;
}

}  // namespace creaseby
