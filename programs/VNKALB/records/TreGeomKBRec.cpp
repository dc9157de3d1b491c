/*
 * Keeps a timber section's stored values in step with its profile and rotation, and carries the
 * section through editing, printing, the tree and the clipboard. Edits pass through ValidateEdit,
 * which can refuse a value before it is stored and reacts once it is. TakeProfilName derives area,
 * second moments and moduli from the profile and writes them as edits of their own. WriteClip and
 * ReadClip share one column binding, so both sides of the stream keep the same layout.
 */
#include "programs/VNKALB/records/TreGeomKBRec.h"

#include "beam/statics/BeamRoot.h"
#include "beam/statics/model/TGeomKBRec.h"
#include "beam/statics/report/PrintLabelValue.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/ZebListItemNode.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "programs/VNKALB/grids/TreGeomKBInfo.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/KalbroProfilStream.h"
#include "timber/profiles/TreProfil.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

IMPLEMENT_SERIAL(CTreGeomKBRec, CTreGeomVnRec, VERSIONABLE_SCHEMA | 622)

namespace {

// The section's row of the clipboard stream: grid column 13 is the
// rotation.
void BindRow(CVnSpreadInfo& info, CTreGeomKBRec* section) {
  info.Init(section->GetRunRecord());
  info.SetSource(section);
  for (int column : {CTreGeomKBRec::kColName, CTreGeomKBRec::kColArea, CTreGeomKBRec::kColValue3,
                     CTreGeomKBRec::kColInertia, CTreGeomKBRec::kColValue5, CTreGeomKBRec::kColValue6,
                     CTreGeomKBRec::kColStandard})
    info.SetColumn(column, column, -1, nullptr);
  // The rotation is the one value whose grid column differs from its record column: record column
  // 10 goes to grid column 13.
  info.SetColumn(13, CTreGeomKBRec::kColRotation, -1, nullptr);
}

}  // namespace

CTreGeomKBRec::CTreGeomKBRec() : CTreGeomVnRec(kKind) {}
CTreGeomKBRec::CTreGeomKBRec(int classKind) : CTreGeomVnRec(classKind) {}
CTreGeomKBRec::~CTreGeomKBRec() = default;

BOOL CTreGeomKBRec::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  const BOOL before = (flags & VNCF_VALIDATE) != 0;
  const BOOL after = (flags & VNCF_REACT) != 0;
  // A section outside a list gets no root, so setting its standard mark leaves other sections
  // alone.
  CBeamRoot* root = GetOwnerList() ? GetBeamRoot(this) : nullptr;
  if (column == kColStandard) {
    if (after && root && value && *static_cast<BOOL*>(value)) root->ClearOtherStandardGeometries(this);
    return TRUE;
  }
  if (column == kColName && value) {
    // Refused before it is stored, whether typed or set by any user edit.
    if (CVnRecordList* list = before ? GetOwnerList() : nullptr)
      return list->IsNameUnique(this, kColName, *static_cast<std::string*>(value));
    // Reached in the pass after storing, or when there is no list to compare with. The base class
    // is not asked about names.
    return TRUE;
  }
  if (column == kColKind && after) UpdateTreeImage();
  return CTreGeomVnRec::ValidateEdit(value, flags, sender, column);
}

void CTreGeomKBRec::CopyFrom(CVnRecord* other) {
  CTreGeomVnRec::CopyFrom(other);
  // The section's values, standard mark, profile and rotation (as far as
  // the other section has them); the kind is the new class's.
  CopyValues(other, -1, FALSE);
}

BOOL CTreGeomKBRec::TakeProfilName(CProLibProfil* profile, DWORD flags, CObject* sender) {
  // A given profile goes to the base first, and a refusal there leaves the section values
  // untouched. A null profile skips this step and recalculates from the profile already chosen,
  // for example after a change of rotation.
  if (profile && !CTreGeomVnRec::TakeProfilName(profile, flags, sender)) return FALSE;
  auto* timber = dynamic_cast<CTreProfil*>(profile ? profile : GetProfil());
  // Without a timber profile there is nothing to derive; the old values stay and the edit still
  // succeeds.
  if (!timber) return TRUE;
  const int rotation = GetInt(kColRotation);
  // Only a quarter turn swaps the axes: 90 and 270 degrees (1 and 3) do, while 0 and 180 (0 and 2)
  // give the same values. At rotation 0 columns 3 and 5 take the Z axis and columns 4 and 6 the Y
  // axis; at 1 it is the other way round.
  const BOOL turned = rotation == 1 || rotation == 3;
  const int a = turned ? CTreProfil::kAxisY : CTreProfil::kAxisZ;
  const int b = turned ? CTreProfil::kAxisZ : CTreProfil::kAxisY;
  // The derived values are written without the validate flag; the caller's other flags go along
  // unchanged.
  const DWORD edit = flags & ~VNCF_VALIDATE;
  // From metres to millimetres in the second, third and fourth power. A rectangle of 0.1 x 0.2 m
  // has the area 0.02 m2, stored as 20000 mm2, and about its strong axis 6.67e-5 m4, stored as
  // 6.67e7 mm4.
  constexpr float k2 = 1.0e6f, k3 = 1.0e9f, k4 = 1.0e12f;
  EditFloat(timber->GetArea() * k2, edit, sender, kColArea);
  EditFloat(timber->GetMomentOfInertia(a) * k4, edit, sender, kColValue3);
  EditFloat(timber->GetMomentOfInertia(b) * k4, edit, sender, kColInertia);
  EditFloat(timber->GetSectionModulus(a) * k3, edit, sender, kColValue5);
  EditFloat(timber->GetSectionModulus(b) * k3, edit, sender, kColValue6);
  return TRUE;
}

// The cast gives null both for a missing profile and for one of another class, so both give the
// message.
UINT CTreGeomKBRec::CheckData() { return dynamic_cast<CTreProfil*>(GetProfil()) ? 0 : kNoProfileText; }

std::unique_ptr<CZebTreeNode> CTreGeomKBRec::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebListItemNode>();
}

void CTreGeomKBRec::Print(CZebPrintFile* file) {
  if (!file) return;
  PrintLabelValue(file, 3209, GetName(), -1);
  CProLibProfil* profile = GetProfil();
  if (profile && profile->GetName() != GetName()) PrintLabelValue(file, 21732, profile->GetName(), -1);
  CTreGeomKBInfo info;
  info.BindColumns(GetRunRecord(), this);
  CVnSpreadPrintBinding binding(&info);
  const int group = file->AddGroup(&binding, 0, 0, 0, 0, 0, 0, 1);
  file->SetGroupColumn(group, kColArea, 1764, 1766, 1767, 0, 0);
  file->SetGroupColumn(group, kColInertia, 1768, 1770, 1771, 0, 0);
  file->SetGroupColumn(group, CTreGeomKBInfo::kRotation, 3187, 3188, 3189, 3190, 0);
  file->PrintGroups();
  if (profile) profile->PrintConstants(file, FALSE);
}

// Kinds 29, 30 and 31 give 50, 53 and 56. Kind 28 would give 47 by the same formula, so it is
// handled apart.
int CTreGeomKBRec::ImageOfKind(int kind) { return kind == kKind ? 20 : 3 * kind - 37; }

void CTreGeomKBRec::UpdateTreeImage() {
  // Asks only for an existing link, so an update never creates one. A link made later gets its
  // picture in GetChangeView.
  if (CVnChangeView* link = GetChangeView(0, TRUE)) link->SetImage(ImageOfKind(GetInt(kColKind)));
}

CVnChangeView* CTreGeomKBRec::GetChangeView(int index, BOOL existingOnly) {
  // Looks for a finished link first, so that the form, drawing and clipboard format are filled in
  // only when link 0 is made. Other indexes, and calls for an existing link only, get the base's
  // answer.
  CVnChangeView* link = CTreGeomVnRec::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0)
    return link ? link : CTreGeomVnRec::GetChangeView(index, existingOnly);
  // The section's form with its drawing below (a view, not a frame).
  link = CTGeomKBRec::FillSectionLink(CTreGeomVnRec::GetChangeView(index, FALSE), "CTreGeometriKBView",
                                      "CTverrGeomKBGrafView", 0, GetKalbroClipFormat(kClipKalbroOneSection));
  if (!link) return nullptr;
  link->SetOwnsChain(FALSE);
  link->SetImage(ImageOfKind(GetInt(kColKind)));
  return link;
}

CVnClipDataPtr CTreGeomKBRec::CreateCopyData() {
  return CTGeomKBRec::CreateSectionCopyData(this, GetKalbroClipFormat(kClipKalbroOneSection));
}

void CTreGeomKBRec::PasteData(COleDataObject* data) {
  CTGeomKBRec::PasteSectionData(this, data, GetKalbroClipFormat(kClipKalbroOneSection));
}

BOOL CTreGeomKBRec::CanCopyForLink(CVnChangeView*) { return TRUE; }
BOOL CTreGeomKBRec::CanPasteForLink(CVnChangeView*) { return TRUE; }

void CTreGeomKBRec::WriteClip(CArchive& ar) {
  CVnSpreadInfo info;
  BindRow(info, this);
  info.WriteRecords(ar);
  // Only a rectangular timber profile is written; with any other, or none, null and the table
  // index -1 go out. The kind is not written here, as the reader needs it before it can create the
  // record.
  CProLibProfil* profile = dynamic_cast<C_Rekt_Tre_Profil*>(GetProfil());
  WriteClipProfil(ar, profile, profile ? GetProfilTableIndex() : -1);
}

void CTreGeomKBRec::ReadClip(CArchive& ar) {
  CVnSpreadInfo info;
  BindRow(info, this);
  // Must follow the order of WriteClip, the row first and then the profile, since the stream is
  // read straight through.
  info.ReadRecords(ar);
  ReadClipProfil(ar, this, kColProfil);
}
