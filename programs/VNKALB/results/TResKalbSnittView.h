#pragma once
// The utilisation table of the timber design (form 508): per span the largest
// utilisations Utntm, Utntm2, Utncm and Utnv of one ultimate combination,
// or, from the design summary ("Utnyttelser"), the largest over every
// ultimate combination, captioned "Ekstremverdier fra alle
// bruddkombinasjoner".

#include "programs/VNKALB/grids/TResKalbSnittInfo.h"
#include "programs/VNKALB/results/TBasKalbSnittView.h"

class CTResKalbSnittView : public CTBasKalbSnittView {
  DECLARE_DYNCREATE(CTResKalbSnittView)

 public:
  static constexpr UINT kFormId = 508;
  static constexpr int kGrid = 2161;

  CTResKalbSnittView();
  ~CTResKalbSnittView() override;

  // A row opens nothing here: 26043 is always disabled.
  void OnUpdateNavigate(CCmdUI* pCmdUI) override;

 protected:
  // The run record (the design summary) shows the spans' maxima.
  BOOL ShowsMaxima() const override { return TRUE; }

  CTResKalbSnittInfo m_design;
};
