#pragma once
// The spans of the beam (data id 111 of the run record) in beam order: span
// i runs from support i to support i + 1. A span's kind equals the kind of
// its cross-section; giving it a geometry of another kind replaces the span
// by one of that kind.

#include "framework/data/VnRecordList.h"

class CStavVnElem;
class CTGeomVnRec;
class CZebPrintFile;

class CStavKBList : public CVnRecordList {
  DECLARE_SERIAL(CStavKBList)

 public:
  CStavKBList();
  ~CStavKBList() override;

  // Asked before a span is deleted: the loads on it go with it when the user
  // agrees (FALSE on Cancel).
  BOOL CanEditRecord(CVnRecord* record) override;
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  // A span about to be removed takes its printout selection rows along (not
  // while undoing, nor when the list itself goes).
  void OnRecordEdited(CVnRecord* record, BOOL inserted, DWORD flags, CObject* sender) override;
  // Spans removed in one pass move the supports behind them once, at the
  // pass's end.
  void OnRemovalsStarting() override;
  void OnRemovalsEnded(DWORD flags) override;

  // The printed result tables; the first-table flag is cleared after the
  // first table (the later ones leave out the column explanations).
  // The displacements of every span for the combination, or over all
  // serviceability combinations (none).
  virtual void PrintDisplacements(CZebPrintFile* file, BOOL& firstTable, CVnRecord* combination);
  // The section-force summary of every span for the combination (index -1)
  // or the extremes at the index.
  virtual void PrintSpanForces(CZebPrintFile* file, CVnRecord* combination, int extremesIndex,
                               BOOL& firstTable);
  // The section tables of the spans selected in the span rows (list 1213 of
  // a printout selection), under one heading.
  virtual void PrintSectionResults(CZebPrintFile* file, CVnRecord* combination, int extremesIndex,
                                   CVnRecordList* spanRows, BOOL& firstTable);
  virtual void PrintHook4();
  virtual void PrintHook5();
  // Asked before a geometry is deleted: when spans use it, the user is asked
  // (once) whether they are to be deleted too. FALSE on Cancel.
  virtual BOOL ReleaseGeometry(CTGeomVnRec* geometry);

  // Gives the span the geometry, replacing the span by one of the geometry's
  // kind when it differs; the span that stands in the list afterwards.
  CStavVnElem* SetSpanGeometry(CStavVnElem* span, CTGeomVnRec* geometry);
  CStavVnElem* SetSpanGeometryAt(int index, CTGeomVnRec* geometry);
  // The span that holds the position x (mm from the beam start; a position
  // on a support belongs to the span on its left) and the distance from its
  // start; -1 before the beam, past its end (local = x - total length) or
  // without spans.
  int FindSpanAt(double x, double& local);
};
