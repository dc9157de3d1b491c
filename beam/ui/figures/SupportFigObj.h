#pragma once
// One support of the beam figure: its type (0-6), its position in the
// figure's world (the underside of the span band) and its neighbouring spans.
// It owns the symbol of its type (none for a spring, type 2). Its node record
// is the model's node at its place (CBeamFigure::GetNodeRecord): it keeps
// none of its own, which undo, redo or a deletion could take away.

#include "framework/output/VnFigureObject.h"
#include "framework/output/VnPoint.h"

class CBeamFigObj;
class CBeamFigure;
class CVnRecord;

class CSupportFigObj : public CVnFigureObject {
  DECLARE_DYNAMIC(CSupportFigObj)

 public:
  CSupportFigObj(CBeamFigure* figure, const CVnPoint& position, int type);

  // A new type: the symbol of that type replaces the old one.
  void SetType(int type);
  // The position and every symbol move by the world offset.
  void OffsetWorld(const CVnSize& offset) override;
  // Map mode 1 and viewport origin (0, 0) around the symbols.
  void Draw(CVnDrawing* pDrawing) override;

  int GetType() const { return m_nType; }
  const CVnPoint& GetPosition() const { return m_position; }
  CBeamFigObj* GetLeftSpan() const { return m_pLeftSpan; }
  CBeamFigObj* GetRightSpan() const { return m_pRightSpan; }
  void SetLeftSpan(CBeamFigObj* span) { m_pLeftSpan = span; }
  void SetRightSpan(CBeamFigObj* span) { m_pRightSpan = span; }

 private:
  void MakeSymbol();

  int m_nType;
  CVnPoint m_position;
  CBeamFigObj* m_pLeftSpan = nullptr;
  CBeamFigObj* m_pRightSpan = nullptr;
};
