#pragma once
// One single load of the load figure: its type, colour index, distance from
// its span's start, extent and two intensities, taken from the load's row.
// It is selectable and moves sideways with the mouse, writing its row as it
// goes; every load answers this class as its selection kind, so loads of all
// types are selected together.

#include "framework/output/VnDrawObject.h"

class CLoadFigure;
class CVnRecord;

class CLoadDrawObject : public CVnDrawObject {
  DECLARE_DYNAMIC(CLoadDrawObject)

 public:
  static constexpr int kLoadFlags = 0x3300;

  CLoadDrawObject(int type, int colorIndex, int flags);

  // The pen of the type's colour around the shape.
  void Draw(CVnDrawing* pDrawing) override;
  // The select tool's drag: the load moves along the beam (span crossing,
  // snapping).
  void DragBy(const CVnSize& offset) override;
  const CRuntimeClass* GetObjectClass() const override;
  // A drag begins: the position it starts from.
  virtual void BeginDrag();
  // The drag (or handle drag) ended.
  virtual void EndDrag() { m_bDragging = FALSE; }

  // The values of the load record; of the row (the draw object's index in
  // its figure object).
  virtual void ReadRecord(CVnRecord* load);
  void ReadRow();
  int GetRow() const { return GetIndex(); }
  CLoadFigure* GetLoadFigure() const;

  int GetType() const { return m_nType; }
  int GetColorIndex() const { return m_nColorIndex; }
  float GetDistance() const { return m_fDistance; }
  float GetExtent() const { return m_fExtent; }
  float GetIntensity1() const { return m_fIntensity1; }
  float GetIntensity2() const { return m_fIntensity2; }
  void SetDistance(float value) { m_fDistance = value; }
  void SetExtent(float value) { m_fExtent = value; }
  void SetIntensity1(float value) { m_fIntensity1 = value; }
  void SetIntensity2(float value) { m_fIntensity2 = value; }
  // The x along the beam where the load stands (span start + distance).
  float GetBeamX() const;

 protected:
  // The label of a value at a world point: one decimal, centred above.
  void DrawLabel(CVnDrawing* pDrawing, float x, float y, float value);
  // Where a drag step of the offset takes the load along the beam,
  // snapped. The view draws the object again after each step, so that the
  // next step's offset is measured from where the load really is.
  float DragTarget(float offset);

  int m_nType;
  int m_nColorIndex;
  float m_fDistance = 0.0f;
  float m_fExtent = 0.0f;
  float m_fIntensity1 = 0.0f;
  float m_fIntensity2 = 0.0f;
  BOOL m_bDragging = FALSE;
};
