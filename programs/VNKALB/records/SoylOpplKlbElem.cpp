/*
 * Extends the beam's column support with a pointer to a timber profile and carries it through
 * editing, printing and the clipboard. A chosen table profile is first copied into the document's
 * used profiles, then column 10 points to that copy, and the reaction to the edit fetches inertia
 * and name from it. Clipboard data is the grid row followed by the profile, and writing and
 * reading must keep that same order.
 */
#include "programs/VNKALB/records/SoylOpplKlbElem.h"

#include <cstdint>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/UserAction.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/grids/SoylOpplKlbInfo.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/KalbroProfilStream.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/profiles/TreProfil.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

IMPLEMENT_SERIAL(CSoylOpplKlbElem, CSoylOpplVnElem, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_VN_RECORDINFO(CSoylOpplKlbElem)

namespace {

// The column's row of the clipboard stream: grid columns 0-5.
void BindRow(CVnSpreadInfo& info, CSoylOpplKlbElem* column) {
  info.Init(column->GetRunRecord());
  info.SetSource(column);
  // Grid column and record column have the same number here. WriteClip and ReadClip share this
  // binding, so a change to the range alters the stream for both.
  for (int c = 0; c <= CSoylOpplKlbElem::kColEModulus; ++c) info.SetColumn(c, c, -1, nullptr);
}

}  // namespace

CSoylOpplKlbElem::CSoylOpplKlbElem() = default;
CSoylOpplKlbElem::~CSoylOpplKlbElem() = default;

void CSoylOpplKlbElem::Print(CZebPrintFile* file) {
  if (!file) return;
  CSoylOpplKlbInfo info;
  info.BindColumns(GetRunRecord(), this);
  auto* profile = dynamic_cast<CProLibProfil*>(GetPointer(kColProfil));
  // Both conditions must hold: a column of type 8 without a profile prints under the general
  // heading with its id.
  const BOOL timber = GetInt(kColType) == kTimberProfil && profile;
  const std::string id = GetString(kColName);
  const std::string name = timber ? profile->GetName() : id;
  file->SelectFont(8);
  file->WriteText(LoadString(timber ? 3200 : 1692) + ": " + name);
  file->WriteBlankLines(1);
  CVnSpreadPrintBinding binding(&info);
  const int group = file->AddGroup(&binding, 0, 0, 0, 0, 0, 0, 1);
  // The id gets a row of its own only where the heading shows something else. After
  // TakeProfilValues the id equals the profile's name, so the row is left out until the user
  // renames the column.
  if (name != id) file->SetGroupColumn(group, kColName, 1694, 1696, 0, 0, 0);
  file->SetGroupColumn(group, kColType, 1698, 1700, 0, 3201, 0);
  file->SetGroupColumn(group, kColLength, 1706, 1708, 1709, 0, 0);
  file->SetGroupColumn(group, kColInertia, 1726, 1728, 1729, 0, 0);
  file->SetGroupColumn(group, kColRestraint, 1710, 1712, 0, 0, 0);
  file->SetGroupColumn(group, kColEModulus, 1714, 1716, 1717, 0, 0);
  file->PrintGroups();
}

void CSoylOpplKlbElem::DefineColumns(CVnDataExchange& ex) {
  // The base declares its columns first; the pointer and the timber settings of the modulus are
  // then added to them.
  CSoylOpplVnElem::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_profil, kColProfil, 0);
  DeclareFloatColumnById(ex, kColEModulus,
                         CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0,
                         "%.0f", 10000.0f, 100.0f, 0.0f, 100.0f, 100000.0f);
}

BOOL CSoylOpplKlbElem::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  if (column == kColProfil) {
    // Values are taken only in the reacting pass, and not while more columns of the same edit are
    // to follow. The untyped value must be cast to CVnRecord first, since dynamic_cast cannot
    // start from void. A cleared pointer becomes null and TakeProfilValues then leaves the column
    // as it is.
    if ((flags & VNCF_REACT) && !(flags & VNCF_MORE_COLUMNS))
      TakeProfilValues(dynamic_cast<CProLibProfil*>(static_cast<CVnRecord*>(value)), sender);
    return TRUE;
  }
  return CSoylOpplVnElem::ValidateEdit(value, flags, sender, column);
}

CVnRecord* CSoylOpplKlbElem::ResolvePointer(int column, int storedIndex) {
  if (column == kColProfil) return ResolveRootListIndex(this, kUsedProfilList, storedIndex);
  return CSoylOpplVnElem::ResolvePointer(column, storedIndex);
}

BOOL CSoylOpplKlbElem::ChooseProfil(CProLibProfil* tableProfil, CObject* sender) {
  CZebDocument* document = GetZebDocument();
  CVnRecord* root = GetRunRecord();
  if (!tableProfil || !document || !root) return FALSE;
  // Opened before the copy is made, so that the new entry in the used profiles and the edit of
  // column 10 belong to the same undo action, which lasts until the method returns.
  CUserAction action(document, CUserAction::kWriteDataName, {CUserAction::kAllViews, nullptr});
  CProLibProfil* used = AddUsedProfil(root, tableProfil);
  return used && EditPointer(used, VNCF_USER_EDIT, sender, kColProfil);
}

void CSoylOpplKlbElem::TakeProfilValues(CProLibProfil* profile, CObject* sender) {
  auto* timber = dynamic_cast<CTreProfil*>(profile);
  // A profile that is no CTreProfil, or a column of another type than 8, changes nothing, so
  // typed-in values of a general column stay.
  if (!timber || GetInt(kColType) != kTimberProfil) return;
  // The factor turns m4 into mm4. A section 0.1 m wide and 0.2 m high has 0.1 * 0.2^3 / 12 =
  // 6.67e-5 m4, which is stored as 6.67e7 mm4.
  EditFloat(timber->GetMomentOfInertia(CTreProfil::kAxisY) * 1.0e12f, VNCF_USER_EDIT, sender, kColInertia);
  EditString(timber->GetName(), VNCF_USER_EDIT, sender, kColName);
}

CVnChangeView* CSoylOpplKlbElem::GetChangeView(int index, BOOL existingOnly) {
  // Asks for an existing link first, so that the setup below runs only once, when link 0 is made.
  // Other links, and calls that accept existing links only, pass through without it.
  CVnChangeView* link = CVnElemData::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0)
    return link ? link : CVnElemData::GetChangeView(index, existingOnly);
  link = CVnElemData::GetChangeView(index, FALSE);
  if (!link) return nullptr;
  SetBeamLink(link, "CSoylOpplKlbView", kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
  if (UINT format = GetKalbroClipFormat(kClipKalbroOneColumn)) link->AddTemplate(format);
  link->SetOwnsChain(GetInt(kColType) != kTimberProfil);
  return link;
}

CVnClipDataPtr CSoylOpplKlbElem::CreateCopyData() {
  return CreateKalbroClipData(kClipKalbroOneColumn, [this](CArchive& ar) { WriteClip(ar); });
}

void CSoylOpplKlbElem::PasteData(COleDataObject* data) {
  auto* list = dynamic_cast<CSoyleGeomKBList*>(GetOwnerList());
  std::vector<BYTE> bytes;
  // The paste goes to the owning list and adds a column; this column is not overwritten. Without
  // such a list or without bytes of the format nothing happens.
  if (list && GetKalbroClipBytes(data, kClipKalbroOneColumn, bytes)) list->PasteColumn(bytes);
}

void CSoylOpplKlbElem::WriteClip(CArchive& ar) {
  CVnSpreadInfo info;
  BindRow(info, this);
  info.WriteRecords(ar);
  // Only a rectangular profile is written; with another kind or none the pointer is null and the
  // index stays -1. The index also stays -1 if no table holds the profile.
  auto* profile = dynamic_cast<C_Rekt_Tre_Profil*>(GetPointer(kColProfil));
  int tableIndex = -1;
  if (CProLibProfil* table = profile ? FindTableProfil(profile) : nullptr)
    tableIndex = table->GetTableIndex();
  WriteClipProfil(ar, profile, tableIndex);
}

void CSoylOpplKlbElem::ReadClip(CArchive& ar) {
  CVnSpreadInfo info;
  BindRow(info, this);
  // The row must be read before the profile, as WriteClip put it first in the stream.
  info.ReadRecords(ar);
  ReadClipProfil(ar, this, kColProfil);
}
