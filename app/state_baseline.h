// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the state of play has changed since it was last saved or opened: the state as it would be
// written to a state-of-play file, compared with the one last written or read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace creaseby {

class CCreaseby4Doc;

// The document's state of play as it would be written to a state-of-play file.
std::vector<uint8_t> StateOfPlayBytes(const CCreaseby4Doc& doc);

class StateBaseline {
public:
    // The document's state now becomes the one nothing has changed from (at start and after New).
    void Take(const CCreaseby4Doc& doc);
    // After a Save or an Open of path: when the file holds exactly the document's state, it is the new
    // baseline and true is returned; a refused or failed file leaves the baseline as it was.
    bool TakeIfFileHoldsState(const CCreaseby4Doc& doc, const std::string& path);
    bool Changed(const CCreaseby4Doc& doc) const;

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace creaseby
