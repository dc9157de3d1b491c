#pragma once
// What the parts of the grid control (SpreadControl*.cpp) share: the undo
// action texts and the cell kinds that take typed text.

#include "platform/base/Types.h"
#include "platform/gui/SpreadDispatch.h"

namespace SpreadControlParts {

inline constexpr UINT kWriteAction = 27446;   // "Skrive data"
inline constexpr UINT kInsertAction = 27440;  // "Sett inn"
inline constexpr UINT kDeleteAction = 27441;  // "Slett"

inline bool TakesText(long type) { return type == SSC_EDIT || type == SSC_INTEGER || type == SSC_FLOAT; }

}  // namespace SpreadControlParts
