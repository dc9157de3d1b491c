/*
 * Holds the run-time classes of the table views in one list, which also serves as the set of views
 * that the tree's items are expected to open.
 */
#include "beam/ui/views/BeamViewClassList.h"

#include "beam/ui/views/FeltKreftKBAlfaView.h"
#include "beam/ui/views/ForskyFeltKBAlfaView.h"
#include "beam/ui/views/GenGeomListView.h"
#include "beam/ui/views/GenGeomView.h"
#include "beam/ui/views/GenMatKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KombKBAlfaView.h"
#include "beam/ui/views/KombResultKBListView.h"
#include "beam/ui/views/KombinasjonerKBListView.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/LasterKBListView.h"
#include "beam/ui/views/OpplKKreftKBAlfaView.h"
#include "beam/ui/views/SoylGeomListView.h"
#include "beam/ui/views/SoylOpplVnView.h"
#include "beam/ui/views/TKombKBSnittAlfaView.h"

namespace BeamViews {

const std::vector<const CRuntimeClass*>& ViewClasses() {
  // Each RUNTIME_CLASS refers to a symbol in that view's own source, so the linker cannot leave
  // the view out of the program. A new table view needs an entry here as well as its include. The
  // list is built at the first call and the same one is returned afterwards.
  static const std::vector<const CRuntimeClass*> classes = {
      RUNTIME_CLASS(CKnuteOpplKBAlfaView),     RUNTIME_CLASS(CGenMatKBAlfaView),
      RUNTIME_CLASS(CGenGeomListView),         RUNTIME_CLASS(CGenGeomView),
      RUNTIME_CLASS(CSoylGeomListView),        RUNTIME_CLASS(CSoylOpplVnView),
      RUNTIME_CLASS(CLasterKBListView),        RUNTIME_CLASS(CLastKBAlfaView),
      RUNTIME_CLASS(CKombinasjonerKBListView), RUNTIME_CLASS(CKombKBAlfaView),
      RUNTIME_CLASS(CKombResultKBListView),    RUNTIME_CLASS(CFeltKreftKBAlfaView),
      RUNTIME_CLASS(CForskyFeltKBAlfaView),    RUNTIME_CLASS(CTKombKBSnittAlfaView),
      RUNTIME_CLASS(COpplKKreftKBAlfaView)};
  return classes;
}

}  // namespace BeamViews
