/*
 * Keeps the beam's geometries and moves them to and from the clipboard as a count followed by kind
 * and row pairs. Pasted bytes end up in ReadStream, which either tries the records out in a trial
 * scope or appends them to the list. New geometries take another path: the kind is chosen first,
 * then held in m_nPendingKind while AddTail has the list create its record.
 */
#include "beam/statics/model/TverrGeomKBList.h"

#include <cstdint>

#include "beam/statics/BeamAppHooks.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/clipboard/ClipTrialScope.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/UserAction.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

IMPLEMENT_SERIAL(CTverrGeomKBList, CBeamClipList, VERSIONABLE_SCHEMA | 510)

namespace {

// The kind the choice of a new cross-section offers first ("Rektangulær
// bjelke").
constexpr int kPreselectedKind = 5;

}  // namespace

CTverrGeomKBList::CTverrGeomKBList() : CBeamClipList(kGeometryListView, CBeamRoot::kCheckGeometries) {}
CTverrGeomKBList::~CTverrGeomKBList() = default;

BOOL CTverrGeomKBList::CanEditRecord(CVnRecord* record) {
  // The base check comes first, so the user is not asked about dependent spans when the record may
  // not be edited anyway.
  if (!CVnRecordList::CanEditRecord(record)) return FALSE;
  auto* geometry = dynamic_cast<CTGeomVnRec*>(record);
  CLodviVnRec* root = GetLodviRunRecord(this);
  return geometry && root ? root->ReleaseGeometry(geometry) : TRUE;
}

void CTverrGeomKBList::AddClipFormats(CVnChangeView* link) {
  if (CLodviVnRec* root = GetLodviRunRecord(this)) root->AddGeometryClipFormats(link);
}

CVnClipDataPtr CTverrGeomKBList::CreateCopyData() {
  // The run record names the format of the beam's kind of geometries.
  CLodviVnRec* root = GetLodviRunRecord(this);
  const UINT format = root ? root->GetGeometryClipFormat() : GetBeamClipFormat(kClipAllGeometries);
  return CreateClipDataForId(format, [this](CArchive& ar) {
    // Two geometries give the sequence 2, kind, row, kind, row. The reader loops by this count, so
    // it must match the number of records written.
    ar << static_cast<std::int32_t>(GetRecordCount());
    POSITION position = GetHeadPosition();
    while (position) {
      auto* geometry = static_cast<CTGeomVnRec*>(GetNext(position));
      ar << static_cast<std::int32_t>(geometry->GetInt(CTGeomVnRec::kColKind));
      geometry->WriteClip(ar);
    }
  });
}

void CTverrGeomKBList::PasteData(COleDataObject* data) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  std::vector<BYTE> bytes;
  BOOL all = FALSE;
  // The run record picks the format and reports through all whether the bytes replace the list or
  // are appended.
  if (root && root->GetGeometryClipData(data, bytes, all)) PasteStream(bytes, all);
}

std::unique_ptr<CVnRecord> CTverrGeomKBList::CreateRecord(int type, int column) {
  // With 31 pending, a request for (-1, -1) becomes (31, 1). Requests that name a type, such as
  // those from ReadStream, are unaffected by the pending kind.
  if (type == -1 && column == -1 && m_nPendingKind != -1)
    return CVnRecordList::CreateRecord(m_nPendingKind, 1);
  return CVnRecordList::CreateRecord(type, column);
}

BOOL CTverrGeomKBList::PasteGeometry(const std::vector<BYTE>& bytes) { return PasteStream(bytes, FALSE); }

BOOL ChooseGeometryKind(CObject* root, CTverrGeomKBList* list, int& kind) {
  kind = 0;
  CLodviVnRec* beam = AsLodviVnRec(root);
  if (!beam || beam->GetBeamKind() == CLodviVnRec::kGeneralBeam) return TRUE;
  kind = kPreselectedKind;
  const GeometryKindChooser choose = GetBeamAppHooks().m_pChooseGeometryKind;
  // On FALSE, kind may still hold the preselected value, so callers must test the result before
  // using it.
  return choose && choose(kind, list);
}

CTGeomVnRec* CTverrGeomKBList::NewGeometry() {
  int kind = 0;
  // The choice is made before the undo action opens, so a cancel leaves neither an action nor a
  // pending kind behind.
  if (!ChooseGeometryKind(GetLodviRunRecord(this), this, kind)) return nullptr;
  m_nPendingKind = kind;
  CTGeomVnRec* geometry = nullptr;
  {
    CUserAction action(GetZebDocument(), CUserAction::kInsertName);
    if (POSITION position = AddTail(nullptr, 0, nullptr))
      geometry = dynamic_cast<CTGeomVnRec*>(GetAt(position));
  }
  // Must be reset once the record is added, or a later default request would silently create this
  // kind again.
  m_nPendingKind = -1;
  return geometry;
}

CTGeomVnRec* CTverrGeomKBList::FindByKind(int kind) {
  POSITION position = GetHeadPosition();
  while (position) {
    CVnRecord* record = GetNext(position);
    if (record->GetInt(CTGeomVnRec::kColKind) == kind) return dynamic_cast<CTGeomVnRec*>(record);
  }
  return nullptr;
}

void CTverrGeomKBList::PrintAll(CZebPrintFile* file) {
  if (!file) return;
  file->WriteHeadingId(BeamStrings::kGeometries, 1);
  file->WriteBlankLines(1);
  for (POSITION p = GetHeadPosition(); p;) {
    if (auto* geometry = dynamic_cast<CTGeomVnRec*>(GetNext(p))) geometry->Print(file);
  }
}

void CTverrGeomKBList::ReadStream(CArchive& ar, BOOL all, BOOL trial) {
  // Every geometry holds at least its kind and its row count.
  std::unique_ptr<CClipTrialScope> trialScope;
  // The 8 bytes are two 32-bit numbers, so a count of 3 implies at least 24 bytes of records.
  const std::int32_t count = BeginReadStream(ar, all, trial, 8, trialScope);
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t kind = 0;
    ar >> kind;
    std::unique_ptr<CVnRecord> record = CreateRecord(kind, 1);
    // Stops on a kind for which no geometry was created, null included. The static casts below
    // rely on this check.
    if (!dynamic_cast<CTGeomVnRec*>(record.get())) ThrowArchiveException(CArchiveException::badClass);
    if (trial) {
      // The trial record never joins this list, yet its row must still be read so that the archive
      // stands at the next kind.
      record = trialScope->Prepare(std::move(record));
      static_cast<CTGeomVnRec*>(record.get())->ReadClip(ar);
    } else {
      // The record is attached before its row is read, because ReadClip may need the run record,
      // as the generic section's does. Ownership has passed to the list, so the record is fetched
      // again by position.
      POSITION position = AddTail(std::move(record), 0, nullptr);
      if (!position) ThrowArchiveException(CArchiveException::genericException);
      static_cast<CTGeomVnRec*>(GetAt(position))->ReadClip(ar);
    }
  }
}
