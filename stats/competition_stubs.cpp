// Placeholder bodies until the series, championship and points rules are written.
#include "document/document.h"

namespace creaseby {

void CCreaseby4Doc::ResetResults() {}
void CCreaseby4Doc::ResetSeries() {}
void CCreaseby4Doc::CountMatchStart(int, int) {}
void CCreaseby4Doc::AddInningsRunRate() {}
void CCreaseby4Doc::RecordMatchResult(MatchOutcome) {}
void CCreaseby4Doc::AdvanceCompetition(const CompetitionChoices&, int32_t&) {}
void CCreaseby4Doc::AdvanceFixture() {}
void CCreaseby4Doc::SortResultsTable() {}
void CCreaseby4Doc::ComputeNetRunRate(int) {}

}  // namespace creaseby
