#pragma once
// A registration that a data source keeps for a grid description in its list
// of destinations of one column: the description and the key (the grid column)
// under which it shows the column. The data source owns its registrations.

#include "platform/base/Object.h"

class CVnDataCell;
class CVnDataDestination;
class CVnSpreadInfo;

class CVnSpreadInfoCol : public CObject {
  DECLARE_DYNAMIC(CVnSpreadInfoCol)

 public:
  CVnSpreadInfoCol(CVnSpreadInfo* info, int key) : m_pSpreadInfo(info), m_nKey(key) {}

  CVnSpreadInfo* m_pSpreadInfo;
  int m_nKey;
};
