/*
 * Shows one profile in edit fields, each tied to a column of a single description. BindControls
 * takes the first profile of the document's table and BindSource a given one; both then run
 * BindFields and UpdateReadOnly. The fields stay bound to the same description, so changing the
 * profile means pointing that description elsewhere and refreshing.
 */
#include "timber/ui/views/Profil_Rekt_Tre_View.h"

#include <memory>
#include <utility>

#include "platform/gui/Edit.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/TreProfil_Rekt_Tegneinfo.h"

IMPLEMENT_DYNCREATE(CProfil_Rekt_Tre_View, CProLibProfilView)

namespace {

// The fields and the profile columns they show.
constexpr std::pair<int, int> kFields[] = {
    {21732, CProLibProfil::kColName},      {21712, C_Rekt_Tre_Profil::kColSurface},
    {21708, C_Rekt_Tre_Profil::kColArea},  {21700, C_Rekt_Tre_Profil::kColHeight},
    {21704, C_Rekt_Tre_Profil::kColWidth}, {21716, C_Rekt_Tre_Profil::kColIy},
    {21720, C_Rekt_Tre_Profil::kColIz},    {21724, C_Rekt_Tre_Profil::kColWy},
    {21728, C_Rekt_Tre_Profil::kColWz},
};
// The fields of the dimensions (the others show computed constants).
constexpr int kDimensionFields[] = {21732, 21700, 21704};
// Together with kDimensionFields this covers each id in kFields exactly once; a field added there
// needs a place in one of the two lists, or UpdateReadOnly will not touch it.
constexpr int kConstantFields[] = {21712, 21708, 21716, 21720, 21724, 21728};

}  // namespace

CProfil_Rekt_Tre_View::CProfil_Rekt_Tre_View() : CProLibProfilView(IDD) {
  SetHelpContext(kHelpText);
  SetHelpSource(std::make_shared<CTreProfil_Rekt_Tegneinfo>());
}

CProfil_Rekt_Tre_View::~CProfil_Rekt_Tre_View() = default;

void CProfil_Rekt_Tre_View::BindControls() {
  m_info.BindFirstProfil(GetTableRoot());
  BindFields();
  UpdateReadOnly();
}

void CProfil_Rekt_Tre_View::BindFields() {
  // The fields are bound once, when the description has its columns.
  if (m_bFieldsBound || m_info.GetColumnCount() == 0) return;
  for (const auto& [id, column] : kFields) m_formData.BindSpreadInfo(id, &m_info, column);
  m_bFieldsBound = TRUE;
}

BOOL CProfil_Rekt_Tre_View::BindSource(CVnDataSource* source) {
  auto* profile = dynamic_cast<CProLibProfil*>(source);
  // A null source or one of another type is refused before the description changes.
  if (!profile) return FALSE;
  CProLibProfilKjoringRec* root = GetTableRoot();
  // The root record is the owner when there is one, otherwise the profile is passed as its own
  // owner.
  m_info.BindProfil(root ? static_cast<CVnDataSource*>(root) : profile, profile);
  BindFields();
  // For a second profile BindFields returns at once, so this refresh is what brings the new values
  // into the fields.
  m_formData.RefreshControls();
  UpdateReadOnly();
  return TRUE;
}

void CProfil_Rekt_Tre_View::UpdateReadOnly() {
  CProLibProfilKjoringRec* root = GetTableRoot();
  const BOOL modifiable = root && root->IsModifiable();
  // With no root both flags are FALSE, which makes the fields of both lists read-only.
  const BOOL editing = root && root->IsEditingAllowed();
  for (int id : kDimensionFields)
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) edit->SetReadOnly(!modifiable);
  for (int id : kConstantFields)
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) edit->SetReadOnly(!editing);
}
