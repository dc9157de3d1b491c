#pragma once
// The editable drawing of the beam: one symbol per support, one band per
// span with its number, a cross-section sketch and the span length as a
// dimension line. It reads the model through three grid descriptions (the
// supports, the spans and the cross-section list of the run record) and
// writes every edit back through them as an ordinary cell change, with its
// validation, undo and change notification; the model's notifications in
// turn move or rebuild its objects. The same figure prints itself into the
// report.
//
// The figure objects lie in the order support 0, span 0, support 1, ...,
// support n. World x is millimetres along the beam from the first support;
// y = 0 is the top of the span band.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "beam/statics/BeamStrings.h"
#include "framework/output/VnFigure.h"

class CBeamFigObj;
class CLoadFigure;
class CBeamModel;
class CStavKBInfo;
class CSupportFigObj;
class CTGeomVnRec;
class CVnRecord;
class CVnSpreadInfo;

class CBeamFigure : public CVnFigure {
  DECLARE_DYNAMIC(CBeamFigure)

 public:
  // "Ugyldig feltlengde."
  static constexpr UINT kIdsBadSpanLength = 5168;
  // The y of the supports (the underside of the band).
  static constexpr float kSupportY = -150.0f;
  // The shortest span.
  static constexpr float kMinSpanLength = 0.01f;

  // The view width (logical units), world width and world x offset as the
  // creator gives them; with scaleFromBeam the symbols are scaled by
  // 0.0001 times the beam length (the printout), else 1.
  CBeamFigure(float viewWidth, float worldWidth, float worldOffsetX, int scaleFromBeam);
  ~CBeamFigure() override;

  // --- Framework operations -----------------------------------------------------
  // The view's geometry flag; 1 without a view.
  int IsEditable() override;
  CVnDrawObject* FindDrawObject(CObject* pKey) override;
  void RebuildObjects() override;
  void NotifyObjects(CVnDataCell& cell, CVnDataDestination* pDestination) override;
  void Draw(CVnDrawing* pDrawing) override;
  void DeleteObject(CVnDrawObject* pObject) override;
  // Supports and spans inserted or removed: the objects are made anew, once
  // when the view's held updates end (a paste or an undo inserts and
  // removes them one by one).
  void OnRecordsInserted(CVnRecordRow& row) override;
  void OnRecordsRemoved(CVnRecordRange& range) override;
  void OnUpdatesReleased() override;
  BOOL CanEdit(int key) override;
  void OnViewChanged(const CVnRect& previousVisible) override;
  BOOL HasCurrentObject() override;
  // The support or span under the mouse (else the first selected) in its
  // property dialog; with several selected, the values set there are copied
  // to the others in the same undo step.
  void EditCurrentObject() override;
  // The supports' row of a support, and of the support a span starts at
  // (a row of the supports' table shows the support and its span).
  int GetSelectionRow(CVnDrawObject* pObject) const override;
  // The deletion of the selection; the objects are made anew afterwards.
  // Each selected object deletes the record it stood for when the deletion
  // began, wherever the deletions before it have moved that record.
  void DeleteSelection() override;
  // A support dragged by the select tool writes its spans on release.
  void EndMoveSelection(CVnDrawObject* pObject, CSize offset) override;

  // --- Grid descriptions ------------------------------------------------------------
  // Makes the three descriptions, binds them to the document's run record,
  // observes them and computes the symbol scale.
  virtual void CreateInfos();
  virtual void ObserveNode(CVnSpreadInfo* pInfo);
  virtual void ObserveBar(CVnSpreadInfo* pInfo);
  virtual void ObserveRecord(CVnSpreadInfo* pInfo);

  // --- Edits --------------------------------------------------------------------------
  // The device point on the beam: the snapped world x, and the distance
  // from the start of the span that holds it (1), or from the beam end
  // behind the beam, or x itself before it (0).
  int LocateOnBeam(CPoint point, float& beamX, float& localX);
  // Whether a support of the type may be added at x (5170 otherwise).
  BOOL CanAppendSpan(float x, int type);
  // A support of the type at x: behind the beam a new span up to x, inside
  // a span a split of it. TRUE when the model changed.
  BOOL AddSupportAt(float x, int type);
  // A cantilever end or a fixed end only at the beam's ends (5171).
  BOOL SetSupportType(CSupportFigObj* support, int type, BOOL writeBack);
  // Moves a support (not the first) strictly between the ends of its
  // neighbouring spans; the span lengths are written by FlushPendingEdits.
  BOOL MoveSupport(CSupportFigObj* support, float x);
  // The span ends at x (not left of its start); everything behind it moves.
  BOOL SetSpanEnd(CBeamFigObj* span, float x, BOOL writeBack);
  void FlushPendingEdits();
  void ApplyStandardGeometry(int spanIndex);

  // --- Objects ------------------------------------------------------------------------
  int GetSpanCount() const;
  int GetSupportCount() const;
  int IndexOfSpan(const CBeamFigObj* span) const;
  int IndexOfSupport(const CSupportFigObj* support) const;
  CBeamFigObj* GetSpan(int index) const;
  CSupportFigObj* GetSupport(int index) const;
  BOOL IsFirstObject(const CVnFigureObject* object) const;
  BOOL IsLastObject(const CVnFigureObject* object) const;
  CSupportFigObj* GetPendingSupport() const { return m_pPendingSupport; }

  // --- What the figure objects ask ----------------------------------------------------
  float GetSymbolScale() const { return m_fSymbolScale; }
  int GetSectionKind(int spanIndex);
  std::string GetGeometryName(int spanIndex);
  void DrawSpanGeometry(int spanIndex, CVnDrawing* pDrawing, float x, float y, float size, float width);
  CVnRecord* GetNodeRecord(int index) const;
  CVnRecord* GetBarRecord(int index) const;

  CBeamModel* GetModel() const;
  CVnSpreadInfo* GetNodeInfo() const { return m_pNodeInfo.get(); }
  CStavKBInfo* GetSpanInfo() const { return m_pSpanInfo.get(); }
  CVnSpreadInfo* GetSectionListInfo() const { return m_pSectionInfo.get(); }
  CLoadFigure* GetLoadFigure() const { return m_pLoadFigure; }
  void SetLoadFigure(CLoadFigure* figure) { m_pLoadFigure = figure; }
  // The section code of a bar: the kind of its first segment's geometry.
  static int SectionCodeOf(CVnRecord* bar);

 private:
  // One level of deferred updating of the view (none without a view).
  void BeginUpdateLevel();
  void EndUpdateLevel();
  // The new span and its end support behind the beam up to x.
  BOOL AppendSpan(float start, float x, int type);
  BOOL SplitSpan(int index, float local, int type);
  // The span at the index gets the geometry unless it has it already.
  void ApplyGeometry(int spanIndex, CTGeomVnRec* geometry);
  // The object whose properties are edited, and the others selected with
  // it (of the same kind).
  CVnDrawObject* GetObjectToEditNow() const;
  void EditSupports(CSupportFigObj* support, const std::vector<CSupportFigObj*>& others);
  void EditSpans(CBeamFigObj* span, const std::vector<CBeamFigObj*>& others);
  // The span length into the span description's row.
  BOOL WriteSpanLength(int index, float length);
  // The objects and loads made anew now, or when the view's held updates
  // end (or the objects are asked for, whichever comes first).
  void RebuildWhenDue();
  void RebuildNow();
  // The spans and the supports among the objects, in their order: made
  // anew after objects were added or deleted, so that a long beam's edits
  // find them at once.
  const std::vector<CBeamFigObj*>& Spans() const;
  const std::vector<CSupportFigObj*>& Supports() const;
  void IndexObjects() const;
  void RebuildLoads();
  void TellViewsDataEdited();
  void Invalidate();

  float m_fSymbolScale = 1.0f;
  int m_nScaleFromBeam;
  BOOL m_bUpdatingFromData = FALSE;
  BOOL m_bDeleting = FALSE;
  // The objects are to be made anew when the view's held updates end.
  BOOL m_bRebuildDue = FALSE;
  // While the selection is deleted: the node or bar record of each selected
  // object.
  std::map<const CVnFigureObject*, CVnRecord*> m_deletedRecords;
  CSupportFigObj* m_pPendingSupport = nullptr;
  mutable std::vector<CBeamFigObj*> m_spans;
  mutable std::vector<CSupportFigObj*> m_supports;
  mutable unsigned m_nIndexedGeneration = static_cast<unsigned>(-1);
  CLoadFigure* m_pLoadFigure = nullptr;
  std::unique_ptr<CVnSpreadInfo> m_pNodeInfo;
  std::unique_ptr<CStavKBInfo> m_pSpanInfo;
  std::unique_ptr<CVnSpreadInfo> m_pSectionInfo;
};
