#include "programs/VNKALB/records/SoylOpplKlbElem.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamViewClasses.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/views/SoylOpplKlbInfo.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/library/ProLibProfil.h"
#include "timber/profiles/TreProfil.h"

IMPLEMENT_SERIAL(CSoylOpplKlbElem, CSoylOpplVnElem, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_VN_RECORDINFO(CSoylOpplKlbElem)

CSoylOpplKlbElem::CSoylOpplKlbElem() = default;
CSoylOpplKlbElem::~CSoylOpplKlbElem() = default;

CVnChangeView* CSoylOpplKlbElem::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* existing = CSoylOpplVnElem::GetChangeView(index, TRUE);
  CVnChangeView* link = existing ? existing : CSoylOpplVnElem::GetChangeView(index, existingOnly);
  if (!existing && link && index == 0) {
    link->SetView(FindBeamClass("CSoylOpplKlbView"));
    if (UINT format = GetKalbroClipFormat(kClipKalbroOneColumn)) link->AddTemplate(format);
  }
  return link;
}

void CSoylOpplKlbElem::Print(CZebPrintFile* file) {
  if (!file) return;
  CSoylOpplKlbInfo info;
  info.BindColumns(GetRunRecord(), this);
  auto* profile = dynamic_cast<CProLibProfil*>(GetPointer(kColProfil));
  const BOOL timber = GetInt(kColType) == kTimberProfil && profile;
  const std::string id = GetString(kColName);
  const std::string name = timber ? profile->GetName() : id;
  file->SelectFont(8);
  file->WriteText(LoadString(timber ? 3200 : 1692) + ": " + name);
  file->WriteBlankLines(1);
  CVnSpreadPrintBinding binding(&info);
  const int group = file->AddGroup(&binding, 0, 0, 0, 0, 0, 0, 1);
  if (name != id) file->SetGroupColumn(group, kColName, 1694, 1696, 0, 0, 0);
  file->SetGroupColumn(group, kColType, 1698, 1700, 0, 3201, 0);
  file->SetGroupColumn(group, kColLength, 1706, 1708, 1709, 0, 0);
  file->SetGroupColumn(group, kColInertia, 1726, 1728, 1729, 0, 0);
  file->SetGroupColumn(group, kColRestraint, 1710, 1712, 0, 0, 0);
  file->SetGroupColumn(group, kColEModulus, 1714, 1716, 1717, 0, 0);
  file->PrintGroups();
}

void CSoylOpplKlbElem::DefineColumns(CVnDataExchange& ex) {
  CSoylOpplVnElem::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_profil, kColProfil, 0);
  DeclareFloatColumnById(ex, kColEModulus, 0x1B, 0, "%.0f", 10000.0f, 100.0f, 0.0f, 100.0f, 100000.0f);
}

BOOL CSoylOpplKlbElem::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  if (column == kColProfil) {
    if ((flags & VNCF_REACT) && !(flags & VNCF_MORE_REMOVALS))
      TakeProfilValues(dynamic_cast<CProLibProfil*>(static_cast<CVnRecord*>(value)), sender);
    return TRUE;
  }
  return CSoylOpplVnElem::ValidateEdit(value, flags, sender, column);
}

CVnRecord* CSoylOpplKlbElem::ResolvePointer(int column, int storedIndex) {
  if (column == kColProfil) return ResolveRootListIndex(this, kUsedProfilList, storedIndex);
  return CSoylOpplVnElem::ResolvePointer(column, storedIndex);
}

void CSoylOpplKlbElem::TakeProfilValues(CProLibProfil* profile, CObject* sender) {
  auto* timber = dynamic_cast<CTreProfil*>(profile);
  if (!timber || GetInt(kColType) != kTimberProfil) return;
  EditFloat(timber->GetMomentOfInertia(CTreProfil::kAxisY) * 1.0e12f, VNCF_USER_EDIT, sender, kColInertia);
  EditString(timber->GetName(), VNCF_USER_EDIT, sender, kColName);
}
