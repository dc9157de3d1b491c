// The views and frames that the statics records name for their links are
// classes of the beam user interface, registered by it: every name resolves
// to a registered view or frame class; a misspelt or lost name would leave
// its links without a view or a frame.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "beam/statics/BeamViewClasses.h"
#include "platform/base/Object.h"

namespace {

// Whether the class is the named class or derives from it.
bool IsOrDerivesFrom(const CRuntimeClass* cls, const std::string& base) {
  for (; cls; cls = cls->m_pBaseClass) {
    if (base == cls->m_lpszClassName) return true;
  }
  return false;
}

TEST(BeamViewClassesTest, EveryNamedViewAndFrameIsARegisteredClassOfItsKind) {
  struct Kind {
    const char* base;
    std::vector<const char*> names;
  };
  const Kind kinds[] = {{"CView", {std::begin(kBeamLinkViews), std::end(kBeamLinkViews)}},
                        {"CFrameWnd", {std::begin(kBeamLinkFrames), std::end(kBeamLinkFrames)}}};
  for (const Kind& kind : kinds) {
    for (const char* name : kind.names) {
      const CRuntimeClass* cls = CRuntimeClass::FromName(name);
      if (!cls) {
        ADD_FAILURE() << name << " is not registered";
        continue;
      }
      EXPECT_TRUE(IsOrDerivesFrom(cls, kind.base)) << name << " is no " << kind.base;
      EXPECT_EQ(FindBeamClass(name), cls) << name;
    }
  }
}

}  // namespace
