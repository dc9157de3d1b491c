/*
 * Builds one fixed list of the runtime classes of the beam's input views.
 */
#include "programs/VNKALB/views/KalbroViewClassList.h"

#include "programs/VNKALB/views/KalbrMaterView.h"
#include "programs/VNKALB/views/KnuteOpplKalbAlfaView.h"
#include "programs/VNKALB/views/KombKalbrAlfaView.h"
#include "programs/VNKALB/views/KombKalbrListView.h"
#include "programs/VNKALB/views/LastKalbAlfaView.h"
#include "programs/VNKALB/views/SoylOpplKlbView.h"
#include "programs/VNKALB/views/TreGeometriKBView.h"
#include "programs/VNKALB/views/TverrGeomKBGrafView.h"

namespace KalbroViews {

// The list is built at the first call and lives until the program ends, so the reference stays
// valid. RUNTIME_CLASS refers to each class's static data, which is what links the view in; a new
// view has to be entered here too.
const std::vector<const CRuntimeClass*>& ViewClasses() {
  static const std::vector<const CRuntimeClass*> classes = {
      RUNTIME_CLASS(CKnuteOpplKalbAlfaView), RUNTIME_CLASS(CKalbrMaterView),   RUNTIME_CLASS(CTreGeometriKBView),
      RUNTIME_CLASS(CTverrGeomKBGrafView),   RUNTIME_CLASS(CSoylOpplKlbView),  RUNTIME_CLASS(CLastKalbAlfaView),
      RUNTIME_CLASS(CKombKalbrAlfaView),     RUNTIME_CLASS(CKombKalbrListView)};
  return classes;
}

}  // namespace KalbroViews
