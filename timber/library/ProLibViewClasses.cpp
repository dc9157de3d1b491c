#include "timber/library/ProLibViewClasses.h"

namespace {

const CProLibViewClasses* g_pClasses = nullptr;

}  // namespace

void SetProLibViewClasses(const CProLibViewClasses* classes) { g_pClasses = classes; }

const CProLibViewClasses& GetProLibViewClasses() {
  static const CProLibViewClasses kNone;
  return g_pClasses ? *g_pClasses : kNone;
}
