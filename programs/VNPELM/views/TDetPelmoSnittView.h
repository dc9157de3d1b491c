#pragma once
// The result details as a grid (form 502): the axial and moment utilisations about both axes, the
// slendernesses and the buckling and lateral-torsional factors of each case.

#include "programs/VNPELM/views/PelmoGridView.h"

class CTDetPelmoSnittView : public CPelmoGridView {
  DECLARE_DYNCREATE(CTDetPelmoSnittView)

 public:
  static constexpr UINT kFormId = 502;
  static constexpr int kGridId = 2068;

  CTDetPelmoSnittView();
  ~CTDetPelmoSnittView() override;

 protected:
  std::unique_ptr<CVnSpreadInfo> CreateInfo() override;
  std::vector<Column> GetColumns() const override;
};
