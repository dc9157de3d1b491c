#pragma once
// The payload of VNM_DISCONNECTSOURCE (0x8025): the grid description concerned
// and an integer passed through from the caller. Lives on the sender's stack.

class CVnSpreadInfo;

class CVnDisconnectSourceData {
 public:
  CVnDisconnectSourceData(CVnSpreadInfo* spreadInfo, int value)
      : m_pSpreadInfo(spreadInfo), m_nValue(value) {}

  CVnSpreadInfo* m_pSpreadInfo;
  int m_nValue;
};
