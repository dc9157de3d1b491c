/*
 * Clears the upper vector halves where the processor has them.
 */
#include "platform/base/VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace {

// The target attribute permits the AVX instruction in this function alone.
__attribute__((target("avx"))) void ZeroUpperHalves() { _mm256_zeroupper(); }

}  // namespace

void ClearUpperVectorState() {
  static const bool wide = __builtin_cpu_supports("avx");
  if (wide) ZeroUpperHalves();
}
#else
void ClearUpperVectorState() {}
#endif
