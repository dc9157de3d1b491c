#pragma once
// What the parts of the grid control (SpreadControl*.cpp) share: the cell
// kinds that take typed text, and whether a text is anything to paste.

#include <string>

#include "platform/base/Types.h"
#include "platform/gui/SpreadDispatch.h"

namespace SpreadControlParts {

inline bool TakesText(long type) { return type == SSC_EDIT || type == SSC_INTEGER || type == SSC_FLOAT; }

// A text of nothing but tabs and line ends (a copied empty row) is nothing
// to paste: it would only put empty texts into cells.
inline bool IsSomethingToPaste(const std::string& text) {
  return text.find_first_not_of("\t\r\n") != std::string::npos;
}

}  // namespace SpreadControlParts
