#pragma once
// The design strengths as a grid (form 501): fmdy, fmdz, ft0d, fc0d, fvd and E0d of each case.

#include "programs/VNPELM/views/PelmoGridView.h"

class CTFasPelmoSnittView : public CPelmoGridView {
  DECLARE_DYNCREATE(CTFasPelmoSnittView)

 public:
  static constexpr UINT kFormId = 501;
  static constexpr int kGridId = 2067;

  CTFasPelmoSnittView();
  ~CTFasPelmoSnittView() override;

 protected:
  std::unique_ptr<CVnSpreadInfo> CreateInfo() override;
  std::vector<Column> GetColumns() const override;
};
