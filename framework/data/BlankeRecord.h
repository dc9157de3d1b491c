#pragma once
// The number of blank lines at one place of the printed report (the row's
// place in the run record's blank-line list says which). Changes leave the
// document's calculation results valid.

#include "framework/data/VnRecord.h"

class CBlankeRecord : public CVnRecord {
  DECLARE_SERIAL(CBlankeRecord)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kCount = 0;

  void DefineColumns(CVnDataExchange& exchange) override;

  int GetCount() const { return m_nCount; }
  // Sets the count directly: no undo item, no notification.
  void SetCount(int count) { m_nCount = count; }

  int m_nCount = 0;
};
