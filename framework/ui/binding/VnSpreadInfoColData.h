#pragma once
// One grid column of a grid description: the record column it shows, how it
// reaches it (plain, through a pointer column or another source, or as the
// position of a pointer's target) and the destination told of its changes.

#include <memory>

#include "framework/data/VnDataDestination.h"

class CVnDataSource;

class CVnSpreadInfoColData : public CObject {
  DECLARE_DYNAMIC(CVnSpreadInfoColData)

 public:
  // Sub columns.
  static constexpr int kPlain = -1;     // the row record's column
  static constexpr int kPosition = -2;  // a pointer shown as its target's 1-based position

  CVnSpreadInfoColData(int columnId, int subColumn, CVnDataSource* other)
      : m_nColumnId(columnId), m_nSubColumn(subColumn), m_pOtherSource(other) {}

  int m_nColumnId;
  int m_nSubColumn;
  CVnDataSource* m_pOtherSource;
  std::unique_ptr<CVnDataDestination> m_pDestination;
};
