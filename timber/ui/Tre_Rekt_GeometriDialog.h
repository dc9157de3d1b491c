#pragma once
// The section constants of a chosen rectangular timber profile (dialog 427):
// h, b, Flate, Atot, Iy, Iz, Wy and Wz, titled "Tverrsnittskonstanter for"
// and the profile's name. Its help sketch is the rectangle's.

#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/ui/ProLibProfilDialog.h"

class CVnDocument;

class CTre_Rekt_GeometriDialog : public CProLibProfilDialog {
  DECLARE_DYNAMIC(CTre_Rekt_GeometriDialog)

 public:
  enum { IDD = 427 };
  static constexpr UINT kTitle = 21508;  // "Tverrsnittskonstanter for %s"
  static constexpr int kHelpText = 22453;

  // The dialog of the profile (none: the first profile of the document's
  // table) of the document.
  CTre_Rekt_GeometriDialog(CVnDocument* document, CProLibProfil* profile, CWnd* pParent = nullptr);
  ~CTre_Rekt_GeometriDialog() override;

  // The title with the profile's name, and the constants' fields bound to
  // the profile.
  void BindControls() override;

 private:
  CTreProfilInfo_REKT m_info;
};
