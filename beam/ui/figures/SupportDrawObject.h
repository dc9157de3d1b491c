#pragma once
// The symbol of one support of the beam figure: an anchor at the support's
// position (the underside of the span band), a size scaled by the figure's
// symbol scale, and a colour index of the beam drawings' colour table. It is
// selectable and may be dragged sideways; every support symbol answers this
// class as its selection kind, so supports of different types are selected
// together. The derived symbols draw the shape of their support type.

#include "framework/output/VnDrawObject.h"

class CSupportFigObj;

class CSupportDrawObject : public CVnDrawObject {
  DECLARE_DYNAMIC(CSupportDrawObject)

 public:
  static constexpr int kSupportFlags = 0x1300;
  // The colour of the free end and of every other support.
  static constexpr int kFreeEndColor = 8;
  static constexpr int kSupportColor = 10;
  // The depth of the span band (the beam depth of the symbols).
  static constexpr float kBeamDepth = 150.0f;

  CSupportDrawObject(const CVnPoint& anchor, const CVnSize& size, int colorIndex);

  // A solid brush of the colour, the shape (its output is the hit area).
  void Draw(CVnDrawing* pDrawing) override;
  void OffsetWorld(const CVnSize& offset) override;
  // The select tool's drag: the support moves by the world offset.
  void DragBy(const CVnSize& offset) override;
  // The node row of the support.
  CVnRecord* GetRecord() override;
  const CRuntimeClass* GetObjectClass() const override;

  const CVnPoint& GetAnchor() const { return m_anchor; }
  const CVnSize& GetSymbolSize() const { return m_size; }
  int GetColorIndex() const { return m_nColorIndex; }
  CSupportFigObj* GetSupport() const;

 protected:
  CVnPoint m_anchor;
  CVnSize m_size;
  int m_nColorIndex;
};
