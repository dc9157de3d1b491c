#include "timber/ui/TreViewClasses.h"

#include "timber/library/ProLibViewClasses.h"
#include "timber/ui/EmptyView.h"

const CProLibViewClasses* GetTreViewClasses() {
  static const CProLibViewClasses classes = [] {
    CProLibViewClasses c;
    c.emptyView = RUNTIME_CLASS(CEmptyView);
    return c;
  }();
  return &classes;
}
