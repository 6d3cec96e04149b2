// Placeholder bodies until the import and figure adjustment are written.
#include "document/document.h"

namespace creaseby {

void CCreaseby4Doc::ImportPlayerData(const char*) {}
void CCreaseby4Doc::AdjustCareerFigures() {}
double CCreaseby4Doc::GroupMean(int) const { return 0.0; }
void CCreaseby4Doc::TrimName(char*) {}
void CCreaseby4Doc::PadName(char*) {}

}  // namespace creaseby
