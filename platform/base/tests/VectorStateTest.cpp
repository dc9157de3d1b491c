// The upper halves of the vector registers, left in use by a wide routine,
// are cleared (the event pump clears them after every round of the loop, so
// that a calculation that pumps it goes on at its full speed).

#include <gtest/gtest.h>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

#include "platform/base/VectorState.h"

namespace {

#if defined(__x86_64__)
// Whether the processor has the wide registers and tells which register
// states are in use (XGETBV with ECX = 1).
bool CanSeeVectorState() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__builtin_cpu_supports("avx") || !__get_cpuid_count(0xD, 1, &a, &b, &c, &d)) return false;
  return (a & (1u << 2)) != 0;
}

__attribute__((target("xsave"))) bool UpperHalvesInUse() { return (_xgetbv(1) & 4u) != 0; }

// Leaves the upper half of a register in use, as a library's wide routine
// that does not clear it on its return. The value is not zero: a processor
// may count upper halves that are all zero as not in use. Compiled for the
// plain instruction set, so that the compiler adds no clearing of its own
// on the return (it does in a function built for the wide instructions).
void DirtyUpperHalves() {
  static const float one = 1.0f;
  asm volatile("vbroadcastss %0, %%ymm0" ::"m"(one) : "xmm0");
}
#endif

}  // namespace

TEST(VectorStateTest, TheUpperHalvesLeftInUseAreCleared) {
#if defined(__x86_64__)
  if (!CanSeeVectorState()) GTEST_SKIP() << "the processor does not tell which register states are in use";
  DirtyUpperHalves();
  ASSERT_TRUE(UpperHalvesInUse());
  ClearUpperVectorState();
  EXPECT_FALSE(UpperHalvesInUse());
#else
  GTEST_SKIP() << "no wide vector registers";
#endif
}
