// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard, plain text only.
#pragma once

#include <string>

namespace creaseby {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace creaseby
