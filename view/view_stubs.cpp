// Placeholder bodies until the pages and navigation are written.
#include "platform/repainter.h"
#include "view/view.h"

namespace creaseby {

// The menu commands here return at once and leave the view's state as it was; Repaint alone does
// work, by handing the view to the repainter in its ports.
void CCreaseby4View::OnImportTeamData() {}
void CCreaseby4View::OnFileOpen() {}
void CCreaseby4View::OnFileSave() {}
void CCreaseby4View::OnContinue() {}
void CCreaseby4View::OnInnings(int) {}
void CCreaseby4View::OnLeadingAverages() {}
void CCreaseby4View::OnTeamAverages() {}
void CCreaseby4View::OnCurrentAverages() {}
void CCreaseby4View::OnNextPage() {}
void CCreaseby4View::OnPreviousPage() {}
void CCreaseby4View::OnOverallRecords() {}
void CCreaseby4View::OnTeamRecords() {}
void CCreaseby4View::OnNextOpposition() {}
void CCreaseby4View::OnPreviousOpposition() {}
void CCreaseby4View::OnShowResultsTable() {}
void CCreaseby4View::OnEditCopy() {}
void CCreaseby4View::OnDraw(Canvas&) {}
void CCreaseby4View::Repaint() {
    // The port is null unless the shell sets it, so a view without a repainter skips the call.
    if (ports_.Repaint) ports_.Repaint->RepaintNow(*this);
}

}  // namespace creaseby
