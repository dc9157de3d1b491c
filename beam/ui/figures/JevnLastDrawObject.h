#pragma once
// A uniform load: drawn as a trapezoid over its whole span on the uniform
// row with one value in the middle. Dragged, it jumps to the span under the
// mouse; widened by a handle, it copies itself once into each span that the
// edge passes.

#include "beam/ui/figures/TrapesLastDrawObject.h"

class CJevnLastDrawObject : public CTrapesLastDrawObject {
  DECLARE_DYNAMIC(CJevnLastDrawObject)

 public:
  static constexpr int kColor = 13;

  CJevnLastDrawObject();

  void DragBy(const CVnSize& offset) override;
  void ResizeBy(const CVnSize& topLeft, const CVnSize& bottomRight) override;
  void EndDrag() override;
  // The length of its span (1000 without one).
  float GetDrawnLength() override;
  // Remembers the span it stands in.
  void OnHandleDragStart() override;
  float GetRowLevel() override;

  int GetSpanIndex() const { return m_nSpanIndex; }
  int GetLastCopySpan() const { return m_nLastCopy; }

 protected:
  float GetDrawnStart() override;
  float GetEndIntensity() override { return m_fIntensity1; }
  void DrawLabels(CVnDrawing* pDrawing, float x1, float length, float base, float b, float h) override;

 private:
  int m_nSpanIndex = -1;
  // The span that got the last copy (-1 none).
  int m_nLastCopy = -1;
};
