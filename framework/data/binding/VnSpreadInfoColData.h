#pragma once
// One grid column of a grid description: the record column it shows, how it
// reaches it (plain, through a pointer column or another source, or as the
// position of a pointer's target) and the destinations told of its changes.

#include <memory>
#include <vector>

#include "framework/data/VnDataDestination.h"

class CVnDataSource;

class CVnSpreadInfoColData : public CObject {
  DECLARE_DYNAMIC(CVnSpreadInfoColData)

 public:
  // Sub columns below 0 (0 or more: the record column of a second record
  // reached from the row, see CVnSpreadInfo::GetRecord).
  static constexpr int kPlain = -1;     // the row record's column
  static constexpr int kPosition = -2;  // a pointer shown and edited as its target's 1-based position

  CVnSpreadInfoColData(int columnId, int subColumn, CVnDataSource* other)
      : m_nColumnId(columnId), m_nSubColumn(subColumn), m_pOtherSource(other) {}

  BOOL IsPlain() const { return m_nSubColumn == kPlain; }
  BOOL IsPosition() const { return m_nSubColumn == kPosition; }
  BOOL IsSubColumn() const { return m_nSubColumn >= 0; }
  // The column of the record behind a cell: the sub column, or the column id.
  int GetRecordColumn() const { return m_nSubColumn >= 0 ? m_nSubColumn : m_nColumnId; }

  // Record column of the row record that the grid column shows or follows;
  // -1 for none.
  int m_nColumnId;
  int m_nSubColumn;
  // For a sub column a fixed record to show (or none); for a position column
  // the list of candidate targets.
  CVnDataSource* m_pOtherSource;
  // The destinations registered for the column's changes (owned; one for
  // each control or grid that binds the column).
  std::vector<std::unique_ptr<CVnDataDestination>> m_destinations;
  // Whether the column is registered with its sources.
  BOOL m_bRegistered = FALSE;
};
