// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/shown_text.h"

#include "document/characters.h"

namespace creaseby {

// Converts the stored bytes to UTF-8 first, then to a QString.
QString ShownText(const std::string& bytes) {
    return QString::fromStdString(ToUtf8(bytes));
}

}  // namespace creaseby
