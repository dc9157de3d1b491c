#pragma once
// The material form (506): timber type, strength class and climate class as
// lists, GammaM (and the hidden Gamma2) and, for sawn and Nordic timber, kls
// as editable lists, and the class values with the mean density read only.
// A glulam material has the six glulam classes and neither kls nor mean
// density; when the material changes kind, the form follows it.

#include "programs/VNPELM/records/PelmoMatInfo.h"
#include "timber/ui/views/TreMaterView.h"

class CPelmoMatView : public CTreMaterView {
  DECLARE_DYNCREATE(CPelmoMatView)

 public:
  static constexpr UINT kFormId = 506;
  static constexpr int kType = 1004;
  static constexpr int kClass = 1012;
  static constexpr int kClimate = 1036;
  static constexpr int kGammaM = 1044;
  static constexpr int kGamma2 = 1048;
  static constexpr int kKls = 1052;
  static constexpr int kFirstValue = 1056;  // then every 4th id up to 1096
  static constexpr int kMeanDensity = 1100;
  static constexpr int kClassLabel = 2156;
  static constexpr int kSawnLabels[3] = {2081, 2082, 2083};

  CPelmoMatView();
  ~CPelmoMatView() override;

  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }

 protected:
  BOOL InitInfo() override;
  CTreMaterVnRec* GetMaterial() override;

  CPelmoMatInfo m_info;
};
