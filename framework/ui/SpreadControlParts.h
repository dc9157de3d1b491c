#pragma once
// What the parts of the grid control (SpreadControl*.cpp) share: the cell
// kinds that take typed text.

#include "platform/base/Types.h"
#include "platform/gui/SpreadDispatch.h"

namespace SpreadControlParts {

inline bool TakesText(long type) { return type == SSC_EDIT || type == SSC_INTEGER || type == SSC_FLOAT; }

}  // namespace SpreadControlParts
