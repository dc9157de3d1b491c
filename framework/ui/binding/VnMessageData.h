#pragma once
// The private window messages that grid descriptions, control sources and
// data destinations send, and the payloads they pass by pointer in lParam.
// A payload lives on the sender's stack for the duration of the call; the
// receiver neither keeps nor frees it. The row payloads of 0x8007, 0x8008
// and 0x8009 are the data model's CVnRecordRow, CVnRecordRange and
// CVnSelectRange.

#include "framework/data/VnDataCell.h"
#include "platform/base/Types.h"

class CVnDataDestination;
class CVnDataSource;
class CVnRecord;
class CVnSpreadInfo;

// Re-read the bound value and show it (also used as the update hint 32771).
inline constexpr UINT VNM_REFRESH = 0x8003;
// lParam CVnUpdateData*: a value of a bound cell changed.
inline constexpr UINT VNM_RECORDUPDATED = 0x8004;
// lParam CVnRecordRow*: a record was inserted into the bound list.
inline constexpr UINT VNM_RECORDCHANGED = 0x8007;
// lParam CVnRecordRange*: rows were removed from the bound list.
inline constexpr UINT VNM_ROWSCHANGED = 0x8008;
// lParam CVnSelectRange*: rows were selected in another display of the list.
inline constexpr UINT VNM_SELECTRANGE = 0x8009;
// wParam 1 (set) or 0 (clear), lParam the control: the form is modified.
inline constexpr UINT VNM_SETMODIFIED = 0x8011;
// wParam the calculation flags of a bound cell.
inline constexpr UINT VNM_ADDCALCFLAGS = 0x8017;
// lParam CVnReplaceMainSourceData*: nonzero when the window rebinds itself.
inline constexpr UINT VNM_REPLACESOURCE = 0x8024;
// lParam CVnDisconnectSourceData*: the source of a grid description goes.
inline constexpr UINT VNM_DISCONNECTSOURCE = 0x8025;
// lParam the notification argument: load everything shown again.
inline constexpr UINT VNM_RELOAD = 0x8026;
// A control wrote its value (also used as the update hint 32807).
inline constexpr UINT VNM_CONTROLSTORED = 0x8027;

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
