/*
 * Builds the polygons of the lower and upper column from the anchor, the size and which sides of
 * the support have a span. The derived classes choose the shapes to draw, while the support type
 * passed to the constructor decides how a column closes an open beam end.
 */
#include "beam/ui/figures/ColumnSupportDrawObject.h"

#include <algorithm>

#include "beam/ui/figures/SupportFigObj.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CColumnSupportDrawObject, CSupportDrawObject)

namespace {

constexpr int kBothColumns = 5;

}  // namespace

CColumnSupportDrawObject::CColumnSupportDrawObject(const CVnPoint& anchor, float scale, int supportType)
    : CSupportDrawObject(anchor, CVnSize(150.0f * scale, 400.0f), kSupportColor),
      m_nSupportType(supportType) {}

BOOL CColumnSupportDrawObject::HasLeftSpan() const {
  CSupportFigObj* support = GetSupport();
  return support && support->GetLeftSpan();
}

BOOL CColumnSupportDrawObject::HasRightSpan() const {
  CSupportFigObj* support = GetSupport();
  return support && support->GetRightSpan();
}

// The polygon hangs from y down to y - h; a raises its right half and b its left half. With type 5
// and only a left span, the right half rises to y + kBeamDepth / 2, where the upper column's right
// half begins.
void CColumnSupportDrawObject::DrawLowerColumn(CVnDrawing* pDrawing) {
  const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
  const BOOL left = HasLeftSpan(), right = HasRightSpan();
  float a = 0.0f, b = 0.0f;
  if (m_nSupportType == kBothColumns) {
    // Below and above: the lower column reaches the middle of the beam depth
    // where the beam ends, so that the two columns meet.
    a = left ? kBeamDepth / 2 : 0.0f;
    b = !left && right ? kBeamDepth / 2 : 0.0f;
  }
  const CVnPoint shape[7] = {CVnPoint(x, y),
                             CVnPoint(x, y + a),
                             CVnPoint(x + w / 2, y + a),
                             CVnPoint(x + w / 2, y - h),
                             CVnPoint(x - w / 2, y - h),
                             CVnPoint(x - w / 2, y + b),
                             CVnPoint(x, y + b)};
  pDrawing->Polygon(shape, 7);
}

void CColumnSupportDrawObject::DrawUpperColumn(CVnDrawing* pDrawing) {
  const float x = m_anchor.x, y = m_anchor.y, w = m_size.cx, h = m_size.cy;
  const BOOL left = HasLeftSpan(), right = HasRightSpan();
  const BOOL both = m_nSupportType == kBothColumns;
  float c = left ? kBeamDepth : 0.0f;
  float e = right ? kBeamDepth : 0.0f;
  // c and e are the feet of the left and right halves. A side without a span takes its foot from
  // the other side: the full depth, or half of it with type 5. Without any span both stay 0.
  if (!left) c = both ? e / 2 : e;
  if (!right) e = both ? c / 2 : c;
  // Measured from the higher foot, so the top is level even when the halves start at different
  // heights.
  const float g = y + h + std::max(c, e);
  const CVnPoint shape[6] = {CVnPoint(x, y + e),     CVnPoint(x + w / 2, y + e), CVnPoint(x + w / 2, g),
                             CVnPoint(x - w / 2, g), CVnPoint(x - w / 2, y + c), CVnPoint(x, y + c)};
  pDrawing->Polygon(shape, 6);
}
