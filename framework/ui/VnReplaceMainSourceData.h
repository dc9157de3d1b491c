#pragma once
// The payload of VNM_REPLACESOURCE (0x8024): the grid description concerned,
// the new main record, and an integer passed through from the caller. Lives on
// the sender's stack.

class CVnRecord;
class CVnSpreadInfo;

class CVnReplaceMainSourceData {
 public:
  CVnReplaceMainSourceData(CVnSpreadInfo* spreadInfo, CVnRecord* newRecord, int value)
      : m_pSpreadInfo(spreadInfo), m_pNewRecord(newRecord), m_nValue(value) {}

  CVnSpreadInfo* m_pSpreadInfo;
  CVnRecord* m_pNewRecord;
  int m_nValue;
};
