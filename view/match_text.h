// SPDX-License-Identifier: GPL-3.0-or-later
// The plain text of the whole match that Copy puts on the clipboard.
#pragma once

#include <string>

namespace creaseby {

class CCreaseby4Doc;
class CCreaseby4View;

std::string BuildMatchText(const CCreaseby4Doc& doc, const CCreaseby4View& view);

}  // namespace creaseby
