// Placeholder bodies until Play Match, Rematch and Preferences are written.
#include "view/view.h"

namespace creaseby {

void CCreaseby4View::OnPlayMatch() {}
void CCreaseby4View::OnRematch() {}
void CCreaseby4View::OnPreferences() {}

}  // namespace creaseby
