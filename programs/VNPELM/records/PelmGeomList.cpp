/*
 * Keeps the view and tree icon of the single geometry record up to date, and moves the geometry
 * through the clipboard. Copying writes type, grid values, table index and, if possible, the
 * profile into one stream. Pasting reads that stream several times: first into scratch records to
 * prove it readable, then for the profile, and last into the document inside one undo action. The
 * writer and the read helpers share the stream layout by order alone, so a change to one needs the
 * same change in the others.
 */
#include "programs/VNPELM/records/PelmGeomList.h"

#include <memory>

#include "beam/statics/clipboard/ClipTrialScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/UserAction.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "programs/VNPELM/records/PelmGeomRec.h"
#include "programs/VNPELM/records/PelmGeom_REKT_Rec.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoClipboard.h"
#include "programs/VNPELM/records/TreGeomVnInfo.h"
#include "timber/library/ProLibProfilInfo.h"
#include "timber/profiles/ProLibGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/ProLibTableManager.h"

IMPLEMENT_SERIAL(CPelmGeomList, CVnRecordList, 0)

CPelmGeomList::CPelmGeomList() = default;
CPelmGeomList::~CPelmGeomList() = default;

CPelmGeomRec* CPelmGeomList::GetGeometry() { return dynamic_cast<CPelmGeomRec*>(GetRecordAt(0)); }

BOOL CPelmGeomList::CheckValid() {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  return root && root->CheckInput(CPelmoAnalVnRec::kCheckGeometry);
}

CVnChangeView* CPelmGeomList::GetChangeView(int index, BOOL existingOnly) {
  // Asks for an existing view first, so that the setup below runs only for a view made by this
  // call.
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly) return link;
  link = CVnRecordList::GetChangeView(index, FALSE);
  if (index == 0) {
    if (CPelmGeomRec* geometry = GetGeometry()) geometry->SetupChangeView(link, FALSE);
  }
  return link;
}

void CPelmGeomList::OnRecordChanged(CVnRecord* record, POSITION position, int kind, DWORD flags,
                                    CObject* sender) {
  CVnRecordList::OnRecordChanged(record, position, kind, flags, sender);
  // Runs after the base has handled the change, and for any kind of change, because the image is
  // worked out from the geometry's current type.
  if (CPelmGeomRec* geometry = GetGeometry()) geometry->RefreshListIcon();
}

BOOL CPelmGeomList::CanCopyForLink(CVnChangeView*) { return GetGeometry() != nullptr; }
BOOL CPelmGeomList::CanPasteForLink(CVnChangeView*) { return GetGeometry() != nullptr; }

CVnClipDataPtr CPelmGeomList::CreateCopyData() {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  CPelmGeomRec* geometry = GetGeometry();
  if (!root || !geometry) return nullptr;
  return CreatePelmoClipData(kPelmoClipGeometry, [root, geometry](CArchive& ar) {
    ar << static_cast<std::int32_t>(geometry->GetInt(CTGeomVnRec::kColKind));
    CTreGeomVnInfo info;
    info.Init(root);
    info.WriteRecords(ar);
    CProLibProfil* profile = geometry->GetProfil();
    // The index is written even without a profile, as -1, because the reader expects it after the
    // grid values.
    ar << static_cast<std::int32_t>(profile ? geometry->GetProfilTableIndex() : -1);
    if (!profile) return;
    std::unique_ptr<CProLibProfilInfo> profileInfo = profile->CreateSpreadInfo();
    if (!profileInfo) return;
    profileInfo->BindProfil(profile, profile);
    profileInfo->WriteRecords(ar);
  });
}

namespace {

// Reads the geometry part of the stream into the geometry and member given
// (scratch ones for the trial); the type and the table index are read
// around it.
void ReadGeometryPart(CArchive& ar, CVnDataSource* owner, CVnRecord* geometry, CVnRecord* member,
                      std::int32_t& type) {
  ar >> type;
  // Types outside 28 to 31 stop the read before any grid value is taken; 27 or 32 throws, for
  // instance.
  if (type < 28 || type > 31) throw CArchiveException(CArchiveException::genericException);
  CTreGeomVnInfo info;
  // The base Init is called by name and the source and columns are then set by hand, so that the
  // values land in the records passed in and not in the document's own.
  info.CVnSpreadInfo::Init(owner);
  info.SetSource(geometry);
  info.SetColumn(0, CTGeomVnRec::kColName, -1, nullptr);
  // Each pair maps a grid column to a member column: the span in 3, then a check and its length
  // for Y, Z and Lt. Grid column 5 thus fills kColLengthY.
  const std::pair<int, int> memberColumns[] = {
      {3, CStavVnElem::kColLength},     {4, CTreStavVnElem::kColCheckY},  {5, CTreStavVnElem::kColLengthY},
      {6, CTreStavVnElem::kColCheckZ},  {7, CTreStavVnElem::kColLengthZ}, {8, CTreStavVnElem::kColCheckLt},
      {9, CTreStavVnElem::kColLengthLt}};
  for (const auto& [column, memberColumn] : memberColumns)
    info.SetForeignColumn(column, memberColumn, member);
  info.ReadRecords(ar);
  std::int32_t tableIndex = 0;
  // Read only to move the stream past it; the value is dropped, since the paste takes the profile
  // from its own data.
  ar >> tableIndex;
}

// Reads the profile part after the geometry part into the profile.
void ReadProfilPart(CArchive& ar, CVnDataSource* owner, CProLibProfil* profile) {
  CClipTrialScope trial(owner);
  std::unique_ptr<CVnRecord> geometry = trial.Prepare(std::make_unique<CPelmGeom_REKT_Rec>());
  std::unique_ptr<CVnRecord> member = trial.Prepare(std::make_unique<CPelmStavElem>());
  std::int32_t type = 0;
  // The geometry part is read again into throwaway records, just to bring the stream to where the
  // profile begins.
  ReadGeometryPart(ar, owner, geometry.get(), member.get(), type);
  std::unique_ptr<CProLibProfilInfo> profileInfo = profile->CreateSpreadInfo();
  if (!profileInfo) throw CArchiveException(CArchiveException::genericException);
  profileInfo->BindProfil(profile, profile);
  profileInfo->ReadRecords(ar);
}

}  // namespace

void CPelmGeomList::PasteData(COleDataObject* data) {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  CPelmGeomRec* target = GetGeometry();
  std::vector<BYTE> bytes;
  if (!root || !target || !GetPelmoClipBytes(data, kPelmoClipGeometry, bytes)) return;
  std::int32_t type = 0;
  BOOL profileFollows = FALSE;
  // The trial: the whole stream into scratch records.
  std::unique_ptr<CProLibProfil> profile;
  BOOL read = ReadPelmoClipBytes(bytes, [this, root, &type, &profileFollows](CArchive& ar) {
    CClipTrialScope trial(this);
    std::unique_ptr<CVnRecord> geometry = trial.Prepare(std::make_unique<CPelmGeom_REKT_Rec>());
    std::unique_ptr<CVnRecord> member = trial.Prepare(std::make_unique<CPelmStavElem>());
    ReadGeometryPart(ar, root, geometry.get(), member.get(), type);
    // A profile's stream follows when the stream goes on.
    BYTE probe = 0;
    // The table index can't decide this, as copying also stops after a valid index when the
    // profile has no grid description. The byte used up here does no harm, because the next read
    // starts again from the first byte.
    profileFollows = ar.Read(&probe, 1) == 1;
  });
  if (read && profileFollows) {
    read = ReadPelmoClipBytes(bytes, [this, &profile](CArchive& ar) {
      CClipTrialScope trial(this);
      std::unique_ptr<CVnRecord> made = trial.Prepare(std::make_unique<C_Rekt_Tre_Profil>());
      // Ownership moves to the outer pointer, since the profile is needed after this scope, when
      // the paste selects it.
      profile.reset(static_cast<CProLibProfil*>(made.release()));
      ReadProfilPart(ar, this, profile.get());
    });
  }
  // Up to this point only scratch records were filled, so a failed read leaves the document as it
  // was.
  if (!read) return;
  // The paste itself, as one undo step.
  CZebDocument* document = GetZebDocument();
  {
    CUserAction action(document, CUserAction::kPasteName);
    target->EditIntOrBool(type, VNCF_REACT, nullptr, CTGeomVnRec::kColKind);
    // The stream gives the buckling lengths before the span, and a new span
    // makes the lengths follow it by their old ratios: read twice, the second
    // time the lengths find the span they were copied with and keep their
    // values.
    for (int pass = 0; pass < 2; ++pass) {
      // Skips the type, which was already set above, and stops before the table index. The result
      // is not tested because the same bytes passed the trial.
      ReadPelmoClipBytes(bytes, [root](CArchive& ar) {
        std::int32_t skipped = 0;
        ar >> skipped;
        CTreGeomVnInfo info;
        info.Init(root);
        info.ReadRecords(ar);
      });
    }
    if (profile) {
      // Asks the root for the geometry afresh, as target was fetched before the type edit and the
      // reads.
      auto* geometry = root->GetGeometry();
      if (geometry) geometry->SelectProfil(profile.get());
    }
  }
  // Comes after the undo action has ended, and also runs when no profile was pasted.
  if (CProLibTableManager* tables = GetProLibTableManager()) tables->CheckUsedProfiles(document);
}
