// A test program run that asked for desktop input (QV_DESKTOP_INPUT=1, as
// scripts/tests/with-desktop asks) and runs a desktop suite (one named
// "Desktop...") fails before its tests when that input cannot be given, and
// says why: its desktop suites would otherwise try nothing and pass.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gui/impl/ServerInput.h"

namespace qv::desktop {
namespace {

bool RunsDesktopSuite() {
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite* suite = unit.GetTestSuite(i);
    if (suite->should_run() && std::strncmp(suite->name(), "Desktop", 7) == 0) return true;
  }
  return false;
}

class DesktopInputCheck : public testing::Environment {
 public:
  void SetUp() override {
    if (!RunsDesktopSuite()) return;
    const std::string missing = DesktopInputMissing();
    // A fatal failure here runs none of the tests.
    if (!missing.empty()) GTEST_FAIL() << missing;
  }
};

testing::Environment* const kCheck = testing::AddGlobalTestEnvironment(new DesktopInputCheck);

}  // namespace
}  // namespace qv::desktop
