#pragma once
// The calculation settings of a cross-section document (the one record of
// list 1011): whether the calculation may move the section to a larger one
// of its table (column 0, "Øke tverrsnittet ved behov"). A change keeps the
// results valid. Its run checks the member for every load case.

#include "framework/data/VnRecord.h"

class CPelmoBerRec : public CVnRecord {
  DECLARE_SERIAL(CPelmoBerRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColAutoSizing = 0;

  CPelmoBerRec();
  ~CPelmoBerRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // The member's capacity check, with automatic sizing when column 0 is on;
  // TRUE when the check could be made.
  virtual BOOL Run();

  BOOL IsAutoSizing() const { return m_bAutoSizing; }

 protected:
  BOOL m_bAutoSizing = FALSE;
};
