#pragma once
// The lateral-buckling data of one combination per span: one row per bar
// of the beam; grid column 0 the effective-length ratio Leff/L and grid
// column 1 the load position zg (mm) of the bar's capacity record of the
// combination.

#include "framework/data/binding/VnSpreadInfo.h"

class CKalbroVipFaktInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKalbroVipFaktInfo)

 public:
  CKalbroVipFaktInfo();
  ~CKalbroVipFaktInfo() override;

  // Binds the bars of the owner's run record, for no combination yet.
  void Init(CVnDataSource* owner) override;
  // The combination whose capacity records the rows show.
  void SetCombination(CVnRecord* combination);
  CVnRecord* GetCombination() const { return m_pCombination; }
  // The bar's capacity record of the combination.
  CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord) override;
  std::unique_ptr<CVnRecord> CreateRecord(int gridColumn) override;

 private:
  CVnRecord* m_pCombination = nullptr;
};
