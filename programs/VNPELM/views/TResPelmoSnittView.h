#pragma once
// The utilisation summary as a grid (form 132): Utntm, Utntm2, Utncm and Utnv of each case.

#include "programs/VNPELM/views/PelmoGridView.h"

class CTResPelmoSnittView : public CPelmoGridView {
  DECLARE_DYNCREATE(CTResPelmoSnittView)

 public:
  static constexpr UINT kFormId = 132;
  static constexpr int kGridId = 2066;

  CTResPelmoSnittView();
  ~CTResPelmoSnittView() override;

 protected:
  std::unique_ptr<CVnSpreadInfo> CreateInfo() override;
  std::vector<Column> GetColumns() const override;
};
