#pragma once
// The system colours (window background, window text, ...). Code without a
// window asks here; the user-interface layer installs a source that answers
// the desktop's colours. Without a source the classic Windows colours answer.

#include "platform/base/GdiTypes.h"

inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;

class CSysColorSource {
 public:
  virtual ~CSysColorSource() = default;
  virtual COLORREF GetSysColor(int index) = 0;
};

// The colour of a system colour index (black for an unknown index).
COLORREF GetSysColor(int index);
// Makes the source answer; null restores the classic colours. The caller
// keeps ownership.
void SetSysColorSource(CSysColorSource* source);
