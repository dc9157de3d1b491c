// The tests' waits in the event loop (ProcessEvents, ProcessEventsUntil):
// they sleep until the next event instead of asking for events again and
// again, so a wait costs next to no processor time, and an event that comes
// meanwhile is delivered at once and ends a wait for its condition.

#include <gtest/gtest.h>
#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "platform/gui/UserInput.h"
#include "platform/gui/impl/EventWait.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// The processor time this thread has used, in milliseconds.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

class EventWaitTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureGuiPlatform(); }
};

// Each wait of half a second, with nothing to deliver: a loop that asks for
// events spends the whole half second on the processor.
TEST_F(EventWaitTest, AWaitWithNothingToDeliverLeavesTheProcessorFree) {
  struct Case {
    const char* name;
    void (*wait)();
  };
  const Case cases[] = {
      {"ProcessEvents", [] { ProcessEvents(500); }},
      {"ProcessEventsUntil", [] { ProcessEventsUntil([] { return false; }, 500); }},
      {"AwaitEvents", [] { qv::AwaitEvents(500); }},
  };
  for (const Case& c : cases) {
    QCoreApplication::processEvents();
    QElapsedTimer wall;
    wall.start();
    const double before = ThreadCpuMs();
    c.wait();
    const double used = ThreadCpuMs() - before;
    if (c.wait != cases[2].wait) {
      EXPECT_GE(wall.elapsed(), 500) << c.name << " returned before its time";
    }
    EXPECT_LT(used, 100.0) << c.name << " used " << used << " ms of processor time in a wait of 500 ms";
  }
}

TEST_F(EventWaitTest, AnEventEndsTheWaitForItsConditionAtOnce) {
  bool fired = false;
  QTimer::singleShot(50, [&] { fired = true; });
  QElapsedTimer wall;
  wall.start();
  EXPECT_TRUE(ProcessEventsUntil([&] { return fired; }, 5000));
  // At once: well before the next look a polling loop would need.
  EXPECT_LT(wall.elapsed(), 1000);

  // A timer that is due runs within a wait that lasts longer.
  int runs = 0;
  QTimer::singleShot(20, [&] { ++runs; });
  QTimer::singleShot(60, [&] { ++runs; });
  ProcessEvents(200);
  EXPECT_EQ(runs, 2);
}

// A state that no event announces is still seen, looked at every few
// milliseconds.
TEST_F(EventWaitTest, AStateNoEventAnnouncesIsSeenWithinTheWait) {
  QElapsedTimer since;
  since.start();
  EXPECT_TRUE(ProcessEventsUntil([&] { return since.elapsed() >= 100; }, 2000));
  EXPECT_LT(since.elapsed(), 1000);
}

}  // namespace
