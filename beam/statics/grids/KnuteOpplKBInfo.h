#pragma once
// The grid description of the main geometry: one row per support, showing
// the support, the span to its right and that span's cross-section. Grid
// columns: 0 the span length, 1 the support type, 2 and 3 the columns below
// and above (by name), 4 the width, 5 the deviation, 6 and 7 the
// cross-section's kind and name, 8 the statics object's distance, 9 and 10
// the cross-section's I and A, 11 to 13 the support's span, column below and
// column above as plain references.

#include "framework/data/binding/VnSpreadInfo.h"

class CKnuteOpplKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKnuteOpplKBInfo)

 public:
  CKnuteOpplKBInfo();
  ~CKnuteOpplKBInfo() override;

  // Binds the support list of the root record with its grid columns.
  void Init(CVnDataSource* owner) override;
  // Binds the support list of the root record (the same as Init).
  void BindColumns(CVnDataSource* root) { Init(root); }
  // The cross-section of the support's span for grid columns 6, 7, 9, 10;
  // its statics object for column 8.
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;
  std::unique_ptr<CVnRecord> CreateRecord(int gridColumn) override;
  // Nothing is inserted before the first support, and the last one is never
  // deleted.
  BOOL CanInsertRow(int row) override;
  BOOL CanDeleteRow(int row) override;
  // A support list that became empty gets a new support at once.
  void OnListChanged(CVnRecordList* list, BOOL inserted) override;
  BOOL IsCellLocked(int gridColumn, int row) override;
  BOOL InsertRecord(int gridColumn, int row, DWORD flags, CObject* sender) override;
};
