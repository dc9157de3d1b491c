#pragma once
// The grid description of the span table: one row per span; grid column 0
// the span length, 1 the kind of its cross-section (read-only), 2 the
// cross-section's name (typing a name assigns that geometry), 3 the statics
// object's distance, 4 and 5 the cross-section's I and A (read-only).

#include <string>

#include "framework/data/binding/VnSpreadInfo.h"

class CTGeomVnRec;

class CStavKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CStavKBInfo)

 public:
  // The grid columns.
  static constexpr int kGridLength = 0;
  static constexpr int kGridKind = 1;
  static constexpr int kGridName = 2;
  static constexpr int kGridDistance = 3;
  static constexpr int kGridInertia = 4;
  static constexpr int kGridArea = 5;

  CStavKBInfo();
  ~CStavKBInfo() override;

  // Binds the span list of the root record with grid columns 0 to 5.
  void Init(CVnDataSource* owner) override;
  // The span's cross-section for grid columns 1, 2, 4, 5; its statics object
  // for column 3.
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;
  std::unique_ptr<CVnRecord> CreateRecord(int gridColumn) override;
  BOOL IsCellLocked(int gridColumn, int row) override;
  BOOL InsertRecord(int gridColumn, int row, DWORD flags, CObject* sender) override;

  // A new span behind the beam's end, as long as the last one (the first
  // span has no length yet), with its end support, as the user action
  // "Sett inn"; FALSE when none was made.
  BOOL AppendSpan(CObject* sender);

  // Binds the span list of the root record (the same as Init).
  void BindColumns(CVnDataSource* root) { Init(root); }
  // Gives the span of the row the geometry of that name (none: nothing).
  virtual BOOL SetGeometryFromText(const std::string& text, int row);
  // Gives the span of the row that geometry (of two of one name, the one
  // given); FALSE without span or geometry.
  BOOL SetGeometry(CTGeomVnRec* geometry, int row);
  // The span's cross-section, or none.
  CTGeomVnRec* GetGeometry(int row);
  // The name of the span's cross-section, or empty.
  void GetGeometryName(int row, std::string& text);
};
