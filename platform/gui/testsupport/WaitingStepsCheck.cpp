// Steps that a test left waiting for a modal window or a popup
// (OnNextModalWindow, OnNextPopup: a check that failed before their window
// came, a window that never came) end with that test: run in a later test
// of the same program, they would act on that test's windows and write into
// the finished test's variables.

#include <gtest/gtest.h>

#include "platform/gui/UserInput.h"

namespace {

class WaitingStepsCheck : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo&) override { CancelModalWindowSteps(); }
};

// Appended as the test program starts, before its tests run.
const bool kInstalled = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new WaitingStepsCheck);
  return true;
}();

}  // namespace
