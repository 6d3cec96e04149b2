// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard of the desktop program: plain text through QClipboard.
#pragma once

#include "platform/clipboard.h"

namespace creaseby {

class QtClipboard : public Clipboard {
public:
    // Line feeds are kept as they are: the text is plain text on a platform whose line end is a line feed.
    void SetText(const std::string& text) override;
};

}  // namespace creaseby
