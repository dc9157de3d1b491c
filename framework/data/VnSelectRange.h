#pragma once
// Rows of a record list selected in one display, passed on to the other
// displays of the list; built on the stack, never stored.

#include "framework/data/VnRecordRange.h"

class CVnSelectRange : public CVnRecordRange {
 public:
  // Option bits.
  static constexpr WORD kAdding = 0x01;  // added to the present selection
  static constexpr WORD kFirstOfBatch = 0x02;
  static constexpr WORD kLastOfBatch = 0x04;

  CVnSelectRange(CVnRecordList* list, int first, int count, BOOL adding, BOOL firstOfBatch, BOOL lastOfBatch)
      : CVnRecordRange(list, first, count),
        m_wOptions(static_cast<WORD>((adding ? kAdding : 0) | (firstOfBatch ? kFirstOfBatch : 0) |
                                     (lastOfBatch ? kLastOfBatch : 0))) {}

  WORD m_wOptions;
};
