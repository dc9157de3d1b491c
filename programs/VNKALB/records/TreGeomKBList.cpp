/*
 * Picks the kind of a new cross-section from the kind of the beam model that owns the list, and
 * reads pasted sections one at a time. The base list's pending kind carries the choice made in
 * NewGeometry while the insertion runs; at any other time it is -1 here, which lets CreateRecord
 * apply the default itself. Pasted records name their kind explicitly and so pass by that default.
 */
#include "programs/VNKALB/records/TreGeomKBList.h"

#include <cstdint>
#include <memory>

#include "beam/statics/BeamModel.h"
#include "beam/statics/clipboard/ClipTrialScope.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoItem.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"

IMPLEMENT_SERIAL(CTreGeomKBList, CTverrGeomKBList, VERSIONABLE_SCHEMA | 622)

CTreGeomKBList::CTreGeomKBList() = default;
CTreGeomKBList::~CTreGeomKBList() = default;

namespace {

// The kind of a new section of the list's document.
int NewSectionKind(CTverrGeomKBList* list) {
  CBeamModel* model = GetBeamModel(list);
  return model && model->GetBeamKind() == CBeamModel::kTimberBeam ? CTreGeomKBRec::kKind : 0;
}

}  // namespace

std::unique_ptr<CVnRecord> CTreGeomKBList::CreateRecord(int type, int column) {
  // All three values at -1 mean that nobody has chosen a kind. The call then goes straight to
  // CVnRecordList, past CTverrGeomKBList, with kind 28 for a timber beam and 0 for another model
  // or none.
  if (type == -1 && column == -1 && GetPendingKind() == -1)
    return CVnRecordList::CreateRecord(NewSectionKind(this), 1);
  return CTverrGeomKBList::CreateRecord(type, column);
}

CTGeomVnRec* CTreGeomKBList::NewGeometry() {
  SetPendingKind(NewSectionKind(this));
  CTGeomVnRec* geometry = nullptr;
  {
    CUserAction action(GetZebDocument(), CUserAction::kInsertName);
    if (POSITION position = AddTail(nullptr, 0, nullptr))
      geometry = dynamic_cast<CTGeomVnRec*>(GetAt(position));
  }
  // Back to -1 once the undo action has closed; a kind left pending would switch off the default
  // in CreateRecord for later sections.
  SetPendingKind(-1);
  return geometry;
}

void CTreGeomKBList::OnUndo(CVnUndoItem* item, int kind) {
  CTverrGeomKBList::OnUndo(item, kind);
  if (kind != CVnUndoItem::kReplaceRecord) return;
  // The record put back is not named by the item once it is replayed; the
  // others already show their kind's picture, which setting again leaves.
  for (int i = 0; i < GetRecordCount(); ++i)
    if (auto* section = dynamic_cast<CTreGeomKBRec*>(GetRecordAt(i))) section->UpdateTreeImage();
}

void CTreGeomKBList::ReadStream(CArchive& ar, BOOL all, BOOL trial) {
  CBeamModel* model = GetBeamModel(this);
  if (!model || model->GetBeamKind() == CBeamModel::kGeneralBeam) {
    CTverrGeomKBList::ReadStream(ar, all, trial);
    return;
  }
  // Every section holds at least its kind, its row count and its profile
  // index.
  std::unique_ptr<CClipTrialScope> trialScope;
  // The 12 bytes are three int32 values of 4 bytes each, the least a section can take.
  const std::int32_t count = BeginReadStream(ar, all, trial, 12, trialScope);
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t kind = 0;
    ar >> kind;
    // Kinds 28 to 31 pass. The class is tested again after creation, since the static casts below
    // rely on it.
    if (kind < CTreGeomKBRec::kKind || kind > CTreGeomKBRec::kKind + 3)
      ThrowArchiveException(CArchiveException::badClass);
    std::unique_ptr<CVnRecord> record = CreateRecord(kind, 1);
    if (!dynamic_cast<CTreGeomKBRec*>(record.get())) ThrowArchiveException(CArchiveException::badClass);
    if (trial) {
      record = trialScope->Prepare(std::move(record));
      static_cast<CTreGeomKBRec*>(record.get())->ReadClip(ar);
      record.reset();
      continue;
    }
    // The section joins the list before its content is read, because ReadClip registers the
    // profile only for a section that has a list. AddTail takes over the pointer, so the record is
    // fetched again by its position.
    POSITION position = AddTail(std::move(record), 0, nullptr);
    if (!position) ThrowArchiveException(CArchiveException::genericException);
    static_cast<CTreGeomKBRec*>(GetAt(position))->ReadClip(ar);
  }
}
