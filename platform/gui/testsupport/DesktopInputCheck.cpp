// A test program run that asked for desktop input (QV_DESKTOP_INPUT=1, as
// scripts/tests/with-desktop asks) fails each test of its desktop suites
// (those named "Desktop...", or "Prefix/Desktop..." when parameterised) when that input cannot be given, and
// says why: they would otherwise try nothing and pass. Each such test is failed before its body runs, so the
// run's summary counts and lists them.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/gui/impl/ServerInput.h"

namespace qv::desktop {
namespace {

bool IsDesktopSuite(const char* name) {
  const char* slash = std::strchr(name, '/');
  return std::strncmp(slash ? slash + 1 : name, "Desktop", 7) == 0;
}

class DesktopInputCheck : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override {
    if (!IsDesktopSuite(test.test_suite_name())) return;
    // Asked once, when the first desktop test starts.
    if (!m_missing) m_missing = DesktopInputMissing();
    // A fatal failure of the test: its fixture is made, its body not run.
    if (!m_missing->empty()) GTEST_FAIL() << *m_missing;
  }

 private:
  std::optional<std::string> m_missing;
};

const bool kChecked = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new DesktopInputCheck);
  return true;
}();

}  // namespace
}  // namespace qv::desktop
