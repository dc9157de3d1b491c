#pragma once
// Rows of a record list that were removed: built on the stack by the list and
// handed to its bound grid descriptions; never stored.

#include "platform/base/Types.h"

class CVnRecordList;

class CVnRecordRange {
 public:
  CVnRecordRange(CVnRecordList* list, int first, int count)
      : m_pList(list), m_nFirst(first), m_nCount(count) {}

  CVnRecordList* m_pList;
  int m_nFirst;
  int m_nCount;
};
