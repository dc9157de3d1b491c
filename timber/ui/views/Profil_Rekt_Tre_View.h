#pragma once
// The item view of a rectangular timber profile (form 426): its name, h, b
// and section constants. Name, h and b may be edited while the table may be
// changed; the constants only while editing is allowed. The help beside it
// is the rectangle's sketch.

#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/ui/views/ProLibProfilView.h"

class CProfil_Rekt_Tre_View : public CProLibProfilView {
  DECLARE_DYNCREATE(CProfil_Rekt_Tre_View)

 public:
  enum { IDD = 426 };
  static constexpr int kHelpText = 22453;

  CProfil_Rekt_Tre_View();
  ~CProfil_Rekt_Tre_View() override;

  CVnSpreadInfo* GetSpreadInfo() override { return &m_info; }
  // The description is set up for the document (its first profile), the
  // fields bound to its columns, then the read-only rules.
  void BindControls() override;
  // Binds the profile and shows its values.
  BOOL BindSource(CVnDataSource* source) override;
  void UpdateReadOnly() override;

 private:
  void BindFields();

  CTreProfilInfo_REKT m_info;
  BOOL m_bFieldsBound = FALSE;
};
