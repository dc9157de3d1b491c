/*
 * Shows the section constants of one timber profile by binding each field to a column of it. The
 * constructor hands document, profile and help sketch to the base; BindControls picks the profile,
 * sets the title and makes the bindings. They are given the address of m_info, which is a member
 * so that it lives as long as the dialog.
 */
#include "timber/ui/Tre_Rekt_GeometriDialog.h"

#include <utility>

#include "platform/base/StringTable.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/TreProfil_Rekt_Tegneinfo.h"

IMPLEMENT_DYNAMIC(CTre_Rekt_GeometriDialog, CProLibProfilDialog)

CTre_Rekt_GeometriDialog::CTre_Rekt_GeometriDialog(CVnDocument* document, CProLibProfil* profile,
                                                   CWnd* pParent)
    : CProLibProfilDialog(IDD, pParent) {
  SetVnDocument(document);
  SetProfil(profile);
  SetHelpContext(kHelpText);
  SetHelpSource(std::make_shared<CTreProfil_Rekt_Tegneinfo>());
}

CTre_Rekt_GeometriDialog::~CTre_Rekt_GeometriDialog() = default;

void CTre_Rekt_GeometriDialog::BindControls() {
  auto* root = CProLibProfilKjoringRec::FromObject(GetRootRecord());
  // A profile given to the constructor wins over the root's first one; with neither, nothing is
  // bound.
  CProLibProfil* profile = m_pProfil ? m_pProfil : root ? root->GetFirstProfil(0) : nullptr;
  if (!profile) return;
  // The cast gives both branches a common pointer type; without a root the profile is its own data
  // source.
  m_info.BindProfil(root ? static_cast<CVnDataSource*>(root) : profile, profile);
  SetWindowText(FormatPlacesString(kTitle, {profile->GetName()}));
  const std::pair<int, int> fields[] = {
      {21712, C_Rekt_Tre_Profil::kColSurface}, {21708, C_Rekt_Tre_Profil::kColArea},
      {21700, C_Rekt_Tre_Profil::kColHeight},  {21704, C_Rekt_Tre_Profil::kColWidth},
      {21716, C_Rekt_Tre_Profil::kColIy},      {21720, C_Rekt_Tre_Profil::kColIz},
      {21724, C_Rekt_Tre_Profil::kColWy},      {21728, C_Rekt_Tre_Profil::kColWz},
  };
  for (const auto& [id, column] : fields) GetFormData().BindSpreadInfo(id, &m_info, column);
}
