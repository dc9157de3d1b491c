#pragma once
// The calculation flags of a timber beam design document besides the beam's
// (BeamCalcFlags.h).

#include "beam/statics/BeamCalcFlags.h"

namespace KalbroCalcFlags {

inline constexpr DWORD kDesignDone = 0x08;  // the timber design's utilisations and details
inline constexpr DWORD kAllDone = BeamCalcFlags::kStaticsDone | BeamCalcFlags::kDeflectionsDone | kDesignDone;

}  // namespace KalbroCalcFlags
