#pragma once
// What the statics report prints of one combination (a row of list 1214 of
// the printout record): column 0 the combination; 1 its span section-force
// summary, 2 its moment and shear curves, 3 its support forces, 4 its
// displacement table, 5 its displacement curve. Its list 1213 holds one
// span row per span, in span order, choosing the span's section-result
// table. A change keeps the results valid.
//
// Files of format 610 and older hold no span rows: they are made anew,
// unselected, when such a file is read.

#include "framework/data/VnRecord.h"

class CKombValgRec : public CVnRecord {
  DECLARE_SERIAL(CKombValgRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColCombination = 0;
  static constexpr int kColSpanForces = 1;
  static constexpr int kColForceCurves = 2;
  static constexpr int kColSupportForces = 3;
  static constexpr int kColDisplacements = 4;
  static constexpr int kColDisplacementCurve = 5;

  static constexpr int kSpanRows = 1213;
  // The last format version without span rows.
  static constexpr int kLastVersionWithoutRows = 610;
  // The load flag that marks such a file.
  static constexpr DWORD kLoadWithoutRows = 8;

  CKombValgRec();
  ~CKombValgRec() override;

  // New, or read from a file without span rows: one span row per span.
  void OnAttached(BOOL loadingOrUndoing) override;
  BOOL GetLoadFlags(DWORD& flags) override;
  void DefineColumns(CVnDataExchange& exchange) override;
  void InitNew() override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  BOOL IsListInFile(CVnRecordList* list) override;
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // An unselected span row at the end.
  BOOL AddSpanRow();
  // A selected span row before the index.
  BOOL InsertSpanRow(int index);
  BOOL RemoveSpanRow(int index);

  CVnRecordList* GetSpanRows() const { return m_pSpanRows; }
  CVnRecord* GetCombination() { return GetPointer(kColCombination); }

 protected:
  CVnRecordPtr m_combination;
  BOOL m_choices[6] = {};
  CVnRecordList* m_pSpanRows = nullptr;
};
