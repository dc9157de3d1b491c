#pragma once
// The material form of the timber beam (504): timber type, strength class
// and climate class as lists, GammaM (and the hidden Gamma2) as an editable
// list, the characteristic values read only, and for sawn and Nordic timber
// kls (editable list) and the mean density. A change of the timber type
// replaces the material record by one of another class; the form follows it
// (0x8024): the class list, its label and the sawn-only fields.

#include "programs/VNKALB/grids/KalbrMaterInfo.h"
#include "timber/ui/views/TreMaterView.h"

class CKalbrMaterView : public CTreMaterView {
  DECLARE_DYNCREATE(CKalbrMaterView)

 public:
  static constexpr UINT kFormId = 504;
  static constexpr int kType = 3004;
  static constexpr int kClass = 3012;
  static constexpr int kClassLabel = 2168;
  static constexpr int kClimate = 3036;
  static constexpr int kGammaM = 3044;
  static constexpr int kGamma2 = 3048;
  static constexpr int kGamma2Label = 2167;
  static constexpr int kFirstValue = 3056;  // then every 4th id up to 3096
  static constexpr int kKls = 3052;
  static constexpr int kMeanDensity = 3100;
  static constexpr int kSawnLabels[3] = {2164, 2165, 2166};

  CKalbrMaterView();
  ~CKalbrMaterView() override;

  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  CKalbrMaterInfo& GetInfo() { return m_info; }

 protected:
  BOOL InitInfo() override;
  CTreMaterVnRec* GetMaterial() override;

  CKalbrMaterInfo m_info;
};
