// Placeholder body until the match text is written.
#include "view/match_text.h"

namespace creaseby {

std::string BuildMatchText(const CCreaseby4Doc&, const CCreaseby4View&) { return {}; }

}  // namespace creaseby
