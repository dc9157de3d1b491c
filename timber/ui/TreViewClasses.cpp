/*
 * Fills one set of view classes on the first call and hands out its address; later calls return
 * the same pointer, which the function keeps, so callers must not delete it.
 */
#include "timber/ui/TreViewClasses.h"

#include "timber/library/ProLibViewClasses.h"
#include "timber/ui/EmptyView.h"
#include "timber/ui/views/ProLibBibGrafView.h"
#include "timber/ui/views/Profil_Rekt_Tre_ListView.h"
#include "timber/ui/views/Profil_Rekt_Tre_View.h"

const CProLibViewClasses* GetTreViewClasses() {
  static const CProLibViewClasses classes = [] {
    CProLibViewClasses c;
    c.profileView = RUNTIME_CLASS(CProfil_Rekt_Tre_View);
    c.profileGraphic = RUNTIME_CLASS(CProLibBibGrafView);
    c.tableView = RUNTIME_CLASS(CProfil_Rekt_Tre_ListView);
    c.emptyView = RUNTIME_CLASS(CEmptyView);
    return c;
  }();
  return &classes;
}
