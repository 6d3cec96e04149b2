// Placeholder bodies until the match engine is written.
#include "document/document.h"

namespace creaseby {

// Gives the engine's methods bodies that do nothing, with both tests returning 0, which for
// DismissalTest means not out. C++ allows one definition of each in a program, so a stub cannot be
// linked beside a real body.
void CCreaseby4Doc::ResetMatchState() {}
void CCreaseby4Doc::Toss() {}
void CCreaseby4Doc::PlayOneDayMatch() {}
void CCreaseby4Doc::PlayOneDayInnings() {}
void CCreaseby4Doc::PlayMultiInningsMatch() {}
void CCreaseby4Doc::PlayMultiInningsInnings() {}
void CCreaseby4Doc::ChangeOver() {}
void CCreaseby4Doc::BowlOver() {}
int CCreaseby4Doc::DismissalTest() { return 0; }
int CCreaseby4Doc::ScoringTest() { return 0; }
void CCreaseby4Doc::ChooseAttack() {}
void CCreaseby4Doc::FindKeeper() {}
void CCreaseby4Doc::PrepareBowlers() {}
void CCreaseby4Doc::PlanOneDayBowling(int) {}
void CCreaseby4Doc::ChooseNextBowler() {}
void CCreaseby4Doc::DecideResult() {}

}  // namespace creaseby
