#pragma once
// What the parts of the grid control (SpreadControl*.cpp) share: the texts
// of the row commands in its menu and the cell kinds that take typed text.

#include "platform/base/Types.h"
#include "platform/gui/SpreadDispatch.h"

namespace SpreadControlParts {

inline constexpr UINT kInsertText = 27440;  // "Sett inn"
inline constexpr UINT kDeleteText = 27441;  // "Slett"

inline bool TakesText(long type) { return type == SSC_EDIT || type == SSC_INTEGER || type == SSC_FLOAT; }

}  // namespace SpreadControlParts
