#pragma once
// The material of the beam: the modulus of elasticity and the density of
// the first material record, with the help text 1875 and a plain sketch.
// The form is the derived view's.

#include "beam/statics/grids/GenMatKBInfo.h"
#include "framework/ui/forms/ZebAlfaFormView.h"

class CMatKBAlfaView : public CZebAlfaFormView {
  DECLARE_DYNAMIC(CMatKBAlfaView)

 public:
  static constexpr int kEModulus = 1008;
  static constexpr int kDensity = 1004;

  explicit CMatKBAlfaView(UINT nIDTemplate);
  ~CMatKBAlfaView() override;

  void BindControls() override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }

 protected:
  CGenMatKBInfo m_info;
};
