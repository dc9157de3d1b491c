#pragma once
// The payload of the posted VNM_DEFERREDLBUTTONDOWN (0x802F): the key flags
// and device point of a mouse-down whose handling waits for the messages
// before it. The sender makes it on the heap and posts it; the receiver owns
// it (take it with TakeMouseData).

#include <memory>

#include "platform/base/Object.h"
#include "platform/base/Point.h"
#include "platform/base/Types.h"

class CVnMouseData : public CObject {
  DECLARE_DYNAMIC(CVnMouseData)

 public:
  CVnMouseData(UINT keyFlags, CPoint point) : m_nFlags(keyFlags), m_point(point) {}

  UINT m_nFlags;
  CPoint m_point;
};

// The posted payload as the receiver's own object.
inline std::unique_ptr<CVnMouseData> TakeMouseData(LPARAM lParam) {
  return std::unique_ptr<CVnMouseData>(reinterpret_cast<CVnMouseData*>(lParam));
}
