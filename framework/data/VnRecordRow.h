#pragma once
// A record inserted into a list: built on the stack by the list and handed to
// its bound grid descriptions; never stored.

#include "platform/base/Types.h"

class CVnRecord;

class CVnRecordRow {
 public:
  // Where the record went.
  enum Kind : int { kHead = 0, kTail = 1, kBefore = 2, kAfter = 3 };

  CVnRecordRow(CVnRecord* record, POSITION position, int index, int kind)
      : m_pRecord(record), m_position(position), m_nIndex(index), m_nKind(kind) {}

  CVnRecord* m_pRecord;
  POSITION m_position;
  int m_nIndex;
  int m_nKind;
};
