#pragma once
// The calculation flags of a beam document (CZebDocument::GetCalcFlags):
// which results of the beam are valid. The timber beam program adds its own
// (KalbroCalcFlags.h).

#include "platform/base/Types.h"

namespace BeamCalcFlags {

inline constexpr DWORD kStaticsDone = 0x02;      // section and support forces, displacements
inline constexpr DWORD kDeflectionsDone = 0x04;  // the deflections with creep
inline constexpr DWORD kStaticsAndDeflections = kStaticsDone | kDeflectionsDone;

}  // namespace BeamCalcFlags
