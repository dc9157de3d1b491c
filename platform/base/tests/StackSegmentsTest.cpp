#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "SmallStack.h"
#include "platform/base/StackSegments.h"

namespace {

// A recursion whose every level takes a kilobyte of stack and goes on a
// further segment every 64 levels, as the archive's nesting does.
struct Recursion {
  CStackSegments segments;
  int deepest = 0;
  int unwound = 0;
  int throwAt = -1;

  int Descend(int level, int depth) {
    struct Unwind {
      int& count;
      ~Unwind() { ++count; }
    } unwind{unwound};
    volatile char frame[1024];
    std::memset(const_cast<char*>(frame), level & 0x7F, sizeof frame);
    if (level == throwAt) throw std::runtime_error("level " + std::to_string(level));
    deepest = level;
    int below = 0;
    if (level + 1 < depth) {
      if ((level + 1) % 64 == 0) {
        auto next = [&] { below = Descend(level + 1, depth); };
        segments.Run(static_cast<size_t>((level + 1) / 64 - 1), next);
      } else {
        below = Descend(level + 1, depth);
      }
    }
    return below + frame[level % 1024];
  }
};

}  // namespace

TEST(StackSegments, ARecursionFarDeeperThanTheThreadsStackRunsOnSegments) {
  RunOnSmallStack([] {
    Recursion recursion;
    const int depth = 20000;
    // Each level adds its own level's byte, 0 to 127 in turn.
    long expected = 0;
    for (int level = 0; level < depth; ++level) expected += level & 0x7F;
    EXPECT_EQ(recursion.Descend(0, depth), expected);
    EXPECT_EQ(recursion.deepest, depth - 1);
    // Once more on the segments kept from the first time.
    EXPECT_EQ(recursion.Descend(0, depth), expected);
  });
}

TEST(StackSegments, AnExceptionDeepDownReachesTheCallerThroughEverySegment) {
  RunOnSmallStack([] {
    for (int throwAt : {5000, 64, 63, 0}) {
      SCOPED_TRACE(throwAt);
      Recursion recursion;
      recursion.throwAt = throwAt;
      try {
        recursion.Descend(0, 20000);
        ADD_FAILURE() << "nothing raised";
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "level " + std::to_string(throwAt));
      }
      // Every level below the fault and the fault's own ended properly.
      EXPECT_EQ(recursion.unwound, throwAt + 1);
    }
  });
}
