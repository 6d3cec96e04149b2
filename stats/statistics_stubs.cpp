// Placeholder bodies until the averages, records book and records file are written.
#include "document/document.h"

namespace creaseby {

void CCreaseby4Doc::UpdateAveragesAfterInnings() {}
void CCreaseby4Doc::CountMatchPlayed() {}
void CCreaseby4Doc::ResetOverallAverages() {}
void CCreaseby4Doc::ResetSeriesAverages() {}
void CCreaseby4Doc::SortTeamAverages(int, bool) {}
void CCreaseby4Doc::SortLeadingAverages() {}
void CCreaseby4Doc::UpdateRecordsAfterInnings() {}
void CCreaseby4Doc::ResetRecordsBook() {}
bool CCreaseby4Doc::ReadRecordsFile(const char*) { return false; }
bool CCreaseby4Doc::WriteRecordsFile(const char*) { return false; }

}  // namespace creaseby
