/*
 * Fills the caller's table with the runtime classes of the program's views, one for each kind of
 * data and three for the results.
 */
#include "programs/VNPELM/views/PelmoViewRegistry.h"

#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "programs/VNPELM/views/PelmGeomGrafView.h"
#include "programs/VNPELM/views/PelmoMatView.h"
#include "programs/VNPELM/views/TDetPelmoSnittView.h"
#include "programs/VNPELM/views/TFasPelmoSnittView.h"
#include "programs/VNPELM/views/TPelmoKapSnittView.h"
#include "programs/VNPELM/views/TResPelmoSnittView.h"
#include "programs/VNPELM/views/TreGeometriView.h"

void RegisterPelmoViews(CPelmoViewClasses& views) {
  views.loadCaseView = RUNTIME_CLASS(CTPelmoKapSnittView);
  // The order matters: CPelmo3WaySplitter::GetShowSource gives index 0 for the utilisations, 1 for
  // the details and 2 for the strengths.
  views.resultViews[0] = RUNTIME_CLASS(CTResPelmoSnittView);
  views.resultViews[1] = RUNTIME_CLASS(CTDetPelmoSnittView);
  views.resultViews[2] = RUNTIME_CLASS(CTFasPelmoSnittView);
  views.sectionView = RUNTIME_CLASS(CPelmGeomGrafView);
  views.materialView = RUNTIME_CLASS(CPelmoMatView);
  views.geometryView = RUNTIME_CLASS(CTreGeometriView);
}
