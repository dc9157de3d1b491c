/*
 * Keeps a section geometry's timber type stable, shows it in the tree and prints it. The type
 * drives both the attach and edit rules and the tree image, which RefreshListIcon pushes to the
 * list's view. Printing joins the profile's drawing with a table of values read through the root
 * record, including the member's buckling lengths.
 */
#include "programs/VNPELM/records/PelmGeomRec.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/gui/Dialog.h"
#include "programs/VNPELM/PelmoStrings.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "programs/VNPELM/records/TreGeomVnInfo.h"
#include "timber/profiles/TreProfil.h"

IMPLEMENT_SERIAL(CPelmGeomRec, CTreGeomVnRec, VERSIONABLE_SCHEMA | 510)

CPelmGeomRec::CPelmGeomRec() = default;
CPelmGeomRec::CPelmGeomRec(int classKind) : CTreGeomVnRec(classKind) {}
CPelmGeomRec::~CPelmGeomRec() = default;

void CPelmGeomRec::CopyFrom(CVnRecord* other) {
  RefreshListIcon();
  CTreGeomVnRec::CopyFrom(other);
}

void CPelmGeomRec::OnAttached(BOOL loadingOrUndoing) {
  // The type is noted before the base call and written back afterwards if it was a timber type and
  // came out different.
  const int type = GetInt(kColKind);
  CTreGeomVnRec::OnAttached(loadingOrUndoing);
  if (IsTimberType(type) && GetInt(kColKind) != type) SetInt(type, kColKind);
}

BOOL CPelmGeomRec::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  // The test looks at the type held by the record, not at the value argument. A timber type skips
  // the base validation, and the icon follows only when the edit asks for reactions.
  if (column == kColKind && IsTimberType(GetInt(kColKind))) {
    OnEdited(0);
    if (flags & VNCF_REACT) RefreshListIcon();
    return TRUE;
  }
  return CTreGeomVnRec::ValidateEdit(value, flags, sender, column);
}

UINT CPelmGeomRec::CheckGeometry() { return GetTreProfil() ? 0 : PelmoStrings::kNoProfile; }

// Each type is three images after the one before: 28 gives 84 - 70 = 14, and 31 gives 93 - 70 =
// 23.
int CPelmGeomRec::GetListImage() { return GetInt(kColKind) * 3 - 70; }

void CPelmGeomRec::RefreshListIcon() {
  CVnRecordList* list = GetOwnerList();
  // Only the list's first record owns the icon; scratch geometries without a list stop here as
  // well.
  if (!list || list->GetRecordAt(0) != this) return;
  // Asks for an existing view only, so a refresh never creates one.
  if (CVnChangeView* link = list->GetChangeView(0, TRUE)) {
    link->SetImage(GetListImage());
    link->RefreshTreeNodes(TRUE);
  }
}

BOOL CPelmGeomRec::SetupChangeView(CVnChangeView* link, BOOL flag) {
  if (!link) return FALSE;
  if (!flag) {
    const CPelmoViewClasses& views = GetPelmoViewClasses();
    link->SetView(views.geometryView);
    link->SetFrame(views.sectionView);
    link->AddClipboardFormat(GetPelmoClipFormat(kPelmoClipGeometry));
  }
  link->SetImage(GetListImage());
  return TRUE;
}

std::unique_ptr<CDialog> CPelmGeomRec::CreateProfileDialog() {
  CProLibProfil* profile = GetProfil();
  const CPelmoViewClasses& views = GetPelmoViewClasses();
  return profile && views.createProfileDialog ? views.createProfileDialog(profile) : nullptr;
}

void CPelmGeomRec::PrintGeometry(CZebPrintFile* file, BOOL withConstants) {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  if (!file || !root) return;
  CProLibProfil* profile = GetProfil();
  std::string name = GetString(kColName);
  if (profile) {
    profile->DrawSection(file, 0);
    name = profile->GetName();
  }
  CTreGeomVnInfo info;
  info.Init(root);
  // The binding and its info are locals that the group refers to, so PrintGroups has to run before
  // they go out of scope.
  CVnSpreadPrintBinding binding(&info);
  const int group = file->AddGroup(&binding, 1192, 0, 0, 0, 0, 0, 0);
  file->SetGroupColumn(group, 0, 21732, 0, 0, 0, 0);
  file->SetGroupColumn(group, 3, 1200, 1202, 1203, 0, 0);
  CPelmStavElem* member = root->GetMember();
  // Buckling lengths are printed only for checked directions: with Y and Lt checked, columns 5 and
  // 9 appear and 7 is left out.
  if (member && member->IsCheckedY()) file->SetGroupColumn(group, 5, 1208, 1210, 1211, 0, 0);
  if (member && member->IsCheckedZ()) file->SetGroupColumn(group, 7, 1216, 1218, 1219, 0, 0);
  if (member && member->IsCheckedLt()) file->SetGroupColumn(group, 9, 1224, 1226, 1227, 0, 0);
  file->PrintGroups();
  // Without a profile the table is still printed, but no constants or named drawing follow.
  if (!profile) return;
  // The second argument is TRUE when the profile's name differs from the name stored in the
  // geometry.
  if (withConstants) profile->PrintConstants(file, profile->GetName() != GetString(kColName));
  profile->DrawSectionNamed(file, name.c_str());
  file->EndFigureArea();
}
