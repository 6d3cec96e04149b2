// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the state of play kept for the shell (its recovery file): the bytes Save would write, written
// the way Save writes them, with nothing said and nothing of the document changed.
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/file_io.h"
#include "document/state_file_layout.h"

namespace creaseby {

bool CCreaseby4Doc::WriteStateCopy(const char* path, std::string* reason) const {
    auto image = std::make_unique<StateImage>();
    CaptureState(*this, *image);
    std::vector<uint8_t> bytes;
    WriteStateImage(*image, bytes);
    return ReplaceFile(path, bytes, reason);
}

}  // namespace creaseby
