#pragma once
// The design strengths of one ultimate combination (form 510): per span
// fmdy, fmdz, ft0d, fc0d, fvd and E0d in MPa.

#include "programs/VNKALB/grids/TFasKalbSnittInfo.h"
#include "programs/VNKALB/results/TBasKalbSnittView.h"

class CTFasKalbSnittView : public CTBasKalbSnittView {
  DECLARE_DYNCREATE(CTFasKalbSnittView)

 public:
  static constexpr UINT kFormId = 510;
  static constexpr int kGrid = 2163;

  CTFasKalbSnittView();
  ~CTFasKalbSnittView() override;

 protected:
  CTFasKalbSnittInfo m_design;
};
