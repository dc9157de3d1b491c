#pragma once
// The load cases as a grid (form 128): N, My, Mz, Vy, Vz, the load-duration class (a drop-down list), Leff/L
// and zg of each case; rows are inserted and deleted with the cases.

#include "programs/VNPELM/views/PelmoGridView.h"

class CTPelmoKapSnittView : public CPelmoGridView {
  DECLARE_DYNCREATE(CTPelmoKapSnittView)

 public:
  static constexpr UINT kFormId = 128;
  static constexpr int kGridId = 2002;

  CTPelmoKapSnittView();
  ~CTPelmoKapSnittView() override;

 protected:
  std::unique_ptr<CVnSpreadInfo> CreateInfo() override;
  std::vector<Column> GetColumns() const override;
  void FormatGrid(CSpreadControl* grid) override;
};
