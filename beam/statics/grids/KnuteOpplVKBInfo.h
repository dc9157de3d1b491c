#pragma once
// The grid description of the supports table of the main geometry: one row
// per support node. Grid columns: 0 the x position, 1 the support type, 2
// and 3 the columns below and above as 1-based positions in the column list
// (shown and typed as the columns' names), 4 the support width, 5 the
// deviation from the support centre, 6 the span to the right, 7 and 8 the
// columns below and above as plain references.
//
// A row inserted before the last support becomes a new support before the
// current one: the new node goes in after the current node and the two
// exchange their support data (not the position), so that the current row
// shows the new support and the next row what the current row had.

#include <string>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/binding/VnSpreadInfo.h"

class CKnuteOpplVKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKnuteOpplVKBInfo)

 public:
  // The change flags of the exchange of support data.
  static constexpr DWORD kExchangeFlags = VNCF_USER_EDIT;
  // The grid columns.
  static constexpr int kGridX = 0;
  static constexpr int kGridType = 1;
  static constexpr int kGridColumnBelowName = 2;
  static constexpr int kGridColumnAboveName = 3;
  static constexpr int kGridWidth = 4;
  static constexpr int kGridDeviation = 5;
  static constexpr int kGridRightSpan = 6;
  static constexpr int kGridColumnBelow = 7;
  static constexpr int kGridColumnAbove = 8;

  CKnuteOpplVKBInfo();
  ~CKnuteOpplVKBInfo() override;

  // Binds the support list of the root record with grid columns 0 to 8.
  void Init(CVnDataSource* owner) override;
  BOOL IsCellLocked(int gridColumn, int row) override;
  BOOL InsertRecord(int gridColumn, int row, DWORD flags, CObject* sender) override;
  // Columns 2 and 3: the name of the referenced column (empty for none).
  BOOL GetCellString(std::string& value, int gridColumn, int row) override;
  // Columns 2 and 3: the column of that name becomes the support's column
  // below or above; a name not in the column list leaves the support as it
  // is (FALSE).
  BOOL SetCellString(const std::string& value, DWORD flags, CObject* sender, int gridColumn,
                     int row) override;

 private:
  // The support node of the row, or none.
  CVnRecord* NodeAt(int row) const;
};
