#pragma once
// A registration of a grid description for one cell (a row added to the
// column registration). The data source tells each registration of a changed
// column through OnChanged.

#include "framework/data/binding/VnSpreadInfoCol.h"

class CVnSpreadInfoCell : public CVnSpreadInfoCol {
  DECLARE_DYNAMIC(CVnSpreadInfoCell)

 public:
  CVnSpreadInfoCell(CVnSpreadInfo* info, int key, int row = -1) : CVnSpreadInfoCol(info, key), m_nRow(row) {}

  // A value of the registered column changed: the description updates the
  // cell of the key, leaving out the sender destination. A description bound
  // to one record ignores the changes of other records.
  virtual void OnChanged(CVnDataCell& cell, CVnDataDestination* senderDestination);

  int m_nRow;
};
