#pragma once
// The lateral-torsional details of one ultimate combination (form 512): per
// span the moment utilisations UtnMy and UtnMz, the slenderness LambdaLT
// and the factor kLT.

#include "programs/VNKALB/grids/TDetKalbSnittInfo.h"
#include "programs/VNKALB/results/TBasKalbSnittView.h"

class CTDetKalbSnittView : public CTBasKalbSnittView {
  DECLARE_DYNCREATE(CTDetKalbSnittView)

 public:
  static constexpr UINT kFormId = 512;
  static constexpr int kGrid = 2167;

  CTDetKalbSnittView();
  ~CTDetKalbSnittView() override;

 protected:
  CTDetKalbSnittInfo m_design;
};
