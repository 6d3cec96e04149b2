// Placeholder bodies until the state-of-play file is written.
#include "document/document.h"

namespace creaseby {

bool CCreaseby4Doc::SaveState(const char*) { return false; }
bool CCreaseby4Doc::LoadState(const char*) { return false; }

}  // namespace creaseby
