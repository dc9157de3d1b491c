#pragma once
// The framework's ready-made draw object: a rectangle between two
// figure-world corners, selectable, with its right-middle handle enabled and
// not movable. It carries a tag of its maker's choosing.

#include "framework/output/VnDrawObject.h"
#include "framework/output/VnRect.h"

class CRectDrawObject : public CVnDrawObject {
  DECLARE_DYNAMIC(CRectDrawObject)

 public:
  static constexpr int kRectFlags = kSelectable | 0x08;

  CRectDrawObject(const CVnRect& rect, int tag);
  CRectDrawObject();

  // The drawing's rectangle of the two corners; on a device drawing with a
  // view the device rectangle becomes what was drawn.
  void Draw(CVnDrawing* pDrawing) override;
  // Nothing: the corners move only through the world operations.
  void MoveTo(CPoint point) override;
  void SetRect(const CRect& rect) override;
  // Both corners move by the figure-world offset.
  void OffsetWorld(const CVnSize& offset) override;
  // Both corners move by the device offset.
  void OffsetBy(CSize offset) override;
  void DragBy(const CVnSize& offset) override;
  virtual void MoveFirstCorner(const CVnSize& offset);
  virtual void MoveSecondCorner(const CVnSize& offset);

  void SetSecondCorner(const CVnPoint& point) { m_corners.p2 = point; }
  void SetCorners(const CVnRect& rect) { m_corners = rect; }
  const CVnRect& GetCorners() const { return m_corners; }
  int GetTag() const { return m_nTag; }

 protected:
  int m_nTag = 0;
  CVnRect m_corners;
};
