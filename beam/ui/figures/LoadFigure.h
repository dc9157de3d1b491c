#pragma once
// The loads of one load case above the beam: one draw object per single
// load, stacked in rows by type (uniform loads at the bottom, trapezoids
// above them, point and moment loads on top) so that different kinds never
// overlap. A load intensity q is drawn q times the load scale high; the
// largest intensity of the case (or, printed, of all cases) is 1000 high.
// The figure reads and writes the loads through the single-load grid
// description of the case, so that every graphic edit is a cell change with
// validation, undo and notification; the span geometry comes from the run
// record's spans and supports.
//
// World x is millimetres along the beam; y is drawing units above the base
// line of the load rows.

#include "beam/statics/grids/EnkLastKBInfo.h"
#include "framework/output/VnFigure.h"

class CLoadDrawObject;
class CJevnLastDrawObject;
class CBeamModel;
class CTrapesLastDrawObject;
class CVnRecord;
class CVnRecordList;

class CLoadFigure : public CVnFigure {
  DECLARE_DYNAMIC(CLoadFigure)

 public:
  // "Har ikke noe lasttilfelle å legge lasten i."
  static constexpr UINT kIdsNoLoadCase = 5172;

  // Layout constants (world units).
  static float GetLoadRowGap() { return 400.0f; }
  static float GetLoadRefHeight() { return 1000.0f; }
  static float GetMinSymbolHeight() { return 150.0f; }
  static float GetLoadRowsHeight() { return 4200.0f; }
  static float GetLoadFigureGap() { return 100.0f; }
  static float GetLoadFigureHeight() { return 4300.0f; }
  static float GetLoadViewHeight(float worldHeight) { return worldHeight * 0.1f; }

  CLoadFigure(float viewWidth, float worldWidth, float worldOffsetX);
  ~CLoadFigure() override;

  // --- Framework operations -----------------------------------------------------
  int IsEditable() override;
  CVnDrawObject* FindDrawObject(CObject* pKey) override;
  // Only a description bound to a load case; the figure then hears of the
  // whole description and of its columns 0-5.
  void SetDataSource(CVnSpreadInfo* pInfo) override;
  void RebuildObjects() override;
  void NotifyObjects(CVnDataCell& cell, CVnDataDestination* pDestination) override;
  void Draw(CVnDrawing* pDrawing) override;
  void DeleteObject(CVnDrawObject* pObject) override;
  void OnRecordsInserted(CVnRecordRow& row) override;
  void OnRecordsRemoved(CVnRecordRange& range) override;
  void OnViewChanged(const CVnRect& previousVisible) override;
  BOOL HasCurrentObject() override { return TRUE; }
  // The load under the mouse (else the first selected) in the load dialog;
  // with several selected, the intensities (and a trapezoid's extent) set
  // there are copied to the others in the same undo step.
  void EditCurrentObject() override;
  // A load's row is its draw object's place among the loads.
  int GetSelectionRow(CVnDrawObject* pObject) const override;
  void BeginMoveSelection(CVnDrawObject* pObject, BOOL bAdding) override;
  void EndMoveSelection(CVnDrawObject* pObject, CSize offset) override;
  void BeginHandleDrag(CVnDrawObject* pObject) override;
  void EndHandleDrag(CVnDrawObject* pObject, int handle, CPoint point) override;

  // --- Binding and layout ---------------------------------------------------------
  // The description bound to the document's run record, as data source.
  virtual void BindLoadInfo();
  virtual int IsShowingLoads();
  // Binds the loads of the case and makes the objects anew.
  void SetLoadCase(CVnRecord* loadCase);
  // The case whose loads are shown: the owner of the load list the
  // description is bound to, while it is in the model. The description is
  // told when that list goes, so the figure keeps no pointer of its own to a
  // case that undo, redo or a deletion takes away; a case taken out of the
  // model (the undo history keeps it) is not shown until it comes back.
  CVnRecord* GetLoadCase() const;
  // The largest absolute intensities over all load cases of the run record
  // (uniform, point, moment, trapezoid; a trapezoid counts |q1 - q2| too).
  void GetMaxIntensities(float& overall, float& point, float& moment, float& uniform, float& trapezoid);
  // The same of one load case.
  static void GetCaseMaxima(CVnRecord* loadCase, float& overall, float& point, float& moment, float& uniform,
                            float& trapezoid);
  // The scale and rows from the bound case's maxima.
  void UpdateScale();
  // The scale from the overall maximum; with recompute the rows are fitted
  // to the bound case's own maxima, else to those given.
  void SetLoadScale(float overall, float point, float moment, float uniform, float trapezoid, BOOL recompute);
  // The world height h - 4200 + the drawn height, the view height a tenth.
  void SetTopPosition(float h);

  // --- Edits ----------------------------------------------------------------------
  // A new load of the case; 5172 without a case.
  BOOL AddLoad(int span, int type, float distance, float extent, float q1, float q2);
  // A load of the type at x (to x2 for a trapezoid; -1 for a click), with
  // the intensities of the loads before it.
  BOOL AddLoadAt(int type, float x, float x2);
  void ChangeLoadType(CLoadDrawObject* pObject, int type);
  // A point, moment or trapezoidal load moves by dx along the beam, into the
  // neighbouring span when it passes a span end.
  void MoveLoad(CLoadDrawObject* pObject, float dx);
  // A uniform load goes to the span under x.
  void MoveUniformLoad(CJevnLastDrawObject* pObject, float x);
  // The start edge of a trapezoid to x (the end stays), its end edge to x.
  void MoveLoadStart(CTrapesLastDrawObject* pObject, float x);
  void MoveLoadEnd(CTrapesLastDrawObject* pObject, float x);
  // A uniform load's edge at x (the end edge with end): a copy in each span
  // the edge passed the middle of; the span copied to last.
  int WidenUniformLoad(CJevnLastDrawObject* pObject, float x, BOOL end, int ownSpan, int lastCopy);
  // x snapped to the view's grid when the view snaps x.
  float SnapX(float x) const;

  // --- Rows -------------------------------------------------------------------------
  CVnRecord* GetLoadRecord(int row) const;
  CVnRecord* GetSpanRecord(int row) const;
  float GetRowSpanStart(int row) const;
  float GetRowSpanEnd(int row) const;
  float GetRowSpanLength(int row) const;
  int GetRowSpanIndex(int row) const;
  int GetSpanCount() const;
  // Start, length and record of the span of an index.
  float GetSpanStart(int index) const;
  float GetSpanLength(int index) const;
  CVnRecord* GetSpan(int index) const;
  BOOL WriteSpan(int row, CVnRecord* span);
  BOOL WriteType(int row, int type);
  BOOL WriteDistance(int row, float value);
  BOOL WriteExtent(int row, float value);
  BOOL WriteIntensity1(int row, float value);
  BOOL WriteIntensity2(int row, float value);

  // --- Layout values ----------------------------------------------------------------
  float GetLoadScale() const { return m_fLoadScale; }
  float GetPointLevel() const { return m_fPointLevel; }
  float GetMomentLevel() const { return m_fMomentLevel; }
  float GetUniformLevel() const { return m_fUniformLevel; }
  float GetTrapezoidLevel() const { return m_fTrapezoidLevel; }
  float GetTotalHeight() const { return m_fTotalHeight; }
  CEnkLastKBInfo* GetLoadInfo() { return &m_info; }
  CLoadDrawObject* GetLoadObject(int row) const;
  int GetLoadObjectCount() const;
  // A new draw object of the row's type with the row's values.
  std::unique_ptr<CLoadDrawObject> MakeDrawObject(int row);

 private:
  CBeamModel* GetModel() const;
  CVnRecordList* GetLoads() const;
  BOOL IsBound() const { return GetLoadCase() != nullptr; }
  void BeginUpdateLevel();
  void EndUpdateLevel();
  // The load of a row changed through the figure: its object reads it again.
  void Refresh(int row);
  // The span crossing of a load moved to distance a in span index.
  void PlaceLoad(int row, int index, float a);

  CEnkLastKBInfo m_info;
  BOOL m_bObserving = FALSE;
  BOOL m_bUpdatingFromData = FALSE;
  float m_fPointLevel = 0.0f;
  float m_fMomentLevel = 0.0f;
  float m_fUniformLevel = 0.0f;
  float m_fTrapezoidLevel = 0.0f;
  float m_fTotalHeight = 0.0f;
  float m_fLoadScale = 1.0f;
};
