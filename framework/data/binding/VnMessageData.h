#pragma once
// The private window messages that grid descriptions, control sources and
// data destinations send, and the payloads they pass by pointer in lParam.
// A payload lives on the sender's stack for the duration of the call; the
// receiver neither keeps nor frees it. The row payloads of 0x8007, 0x8008
// and 0x8009 are the data model's CVnRecordRow, CVnRecordRange and
// CVnSelectRange.

#include "framework/data/VnDataCell.h"
#include "framework/data/VnMessages.h"
#include "platform/base/Types.h"

class CVnDataDestination;
class CVnDataSource;
class CVnRecord;
class CVnSpreadInfo;


// 0x8004: the changed cell and the destination that forwards the change.
class CVnUpdateData {
 public:
  CVnUpdateData(const CVnDataCell& cell, CVnDataDestination* destination)
      : m_cell(cell), m_pDestination(destination) {}

  CVnDataCell m_cell;
  CVnDataDestination* m_pDestination;
};

// 0x8024: the grid description whose main record is replaced by a record of
// another class, the new record, and the caller's argument.
class CVnReplaceMainSourceData {
 public:
  CVnReplaceMainSourceData(CVnSpreadInfo* info, CVnRecord* record, int argument)
      : m_pSpreadInfo(info), m_pRecord(record), m_nArgument(argument) {}

  CVnSpreadInfo* m_pSpreadInfo;
  CVnRecord* m_pRecord;
  int m_nArgument;
};

// 0x8025: the grid description and the data source that goes away.
class CVnDisconnectSourceData {
 public:
  CVnDisconnectSourceData(CVnSpreadInfo* info, CVnDataSource* source)
      : m_pSpreadInfo(info), m_pSource(source) {}

  CVnSpreadInfo* m_pSpreadInfo;
  CVnDataSource* m_pSource;
};
