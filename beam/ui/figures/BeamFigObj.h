#pragma once
// One span of the beam figure: its band (a CBeamDrawObject), the section
// code of its cross-section and its start and end supports. It draws the
// band, the span number above it, a small sketch of the cross-section under
// it and the span length as a dimension line. Its bar record is the model's
// span at its place (CBeamFigure::GetBarRecord): it keeps none of its own.

#include "framework/output/VnFigureObject.h"

class CBeamDrawObject;
class CBeamFigure;
class CSupportFigObj;
class CVnRecord;

class CBeamFigObj : public CVnFigureObject {
  DECLARE_DYNAMIC(CBeamFigObj)

 public:
  CBeamFigObj(CBeamFigure* figure, float start, float length, int sectionCode);

  void Draw(CVnDrawing* pDrawing) override;
  // The whole span moves by the world offset.
  void OffsetWorld(const CVnSize& offset) override;
  // One end of the band moves by the offset.
  void MoveFirstCorner(const CVnSize& offset);
  void MoveSecondCorner(const CVnSize& offset);
  // The span and, by the mode, its end support (2) or its start support (1)
  // move by the offset.
  void MoveWithSupport(const CVnSize& offset, int mode);

  float GetStart() const;
  float GetEnd() const;
  float GetLength() const { return GetEnd() - GetStart(); }
  CBeamDrawObject* GetBand() const;
  int GetSectionCode() const { return m_nSectionCode; }
  void SetSectionCode(int code) { m_nSectionCode = code; }
  CSupportFigObj* GetStartSupport() const { return m_pStartSupport; }
  CSupportFigObj* GetEndSupport() const { return m_pEndSupport; }
  void SetStartSupport(CSupportFigObj* support) { m_pStartSupport = support; }
  void SetEndSupport(CSupportFigObj* support) { m_pEndSupport = support; }

 private:
  void DrawSection(CVnDrawing* pDrawing, CBeamFigure* figure, int index);

  int m_nSectionCode;
  CSupportFigObj* m_pStartSupport = nullptr;
  CSupportFigObj* m_pEndSupport = nullptr;
};
