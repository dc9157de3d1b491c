/*
 * Keeps the beam's columns as a record list and moves them through the clipboard as a stream of
 * rows. CreateCopyData writes the stream, and PasteData and PasteColumn both go through
 * PasteStream. That runs ReadStream twice: a trial into scratch records, then the real pass inside
 * an undo scope. The question before a delete, the clip formats and the input check are left to
 * the run record, and the methods that use it also handle its absence.
 */
#include "beam/statics/SoyleGeomKBList.h"

#include <cstdint>

#include "beam/statics/BeamClipboard.h"
#include "beam/statics/BeamUndoScope.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/ClipTrialScope.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/SoylOpplVnElem.h"
#include "framework/output/ZebPrintFile.h"
#include "framework/ui/binding/VnChangeView.h"
#include "framework/ui/binding/ZebListNode.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

IMPLEMENT_SERIAL(CSoyleGeomKBList, CVnRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr UINT kPasteAction = 27455;  // "Lim inn"
constexpr int kColumnCheck = 23;
constexpr UINT kColumnsHeading = 5188;  // "Søylegeometrier"

}  // namespace

CSoyleGeomKBList::CSoyleGeomKBList() = default;
CSoyleGeomKBList::~CSoyleGeomKBList() = default;

BOOL CSoyleGeomKBList::CanEditRecord(CVnRecord* record) {
  if (!CVnRecordList::CanEditRecord(record)) return FALSE;
  // ReleaseColumn is asked only once the base class has agreed, and its answer then decides. A
  // record that is not a column, or a list without a run record, gets TRUE.
  auto* column = dynamic_cast<CSoylOpplVnElem*>(record);
  CLodviVnRec* root = GetLodviRunRecord(this);
  return column && root ? root->ReleaseColumn(column) : TRUE;
}

CVnChangeView* CSoyleGeomKBList::GetChangeView(int index, BOOL existingOnly) {
  // Asks for an existing link first, so that the set-up below runs when link 0 is created and not
  // on every call.
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0)
    return link ? link : CVnRecordList::GetChangeView(index, existingOnly);
  link = CVnRecordList::GetChangeView(index, FALSE);
  SetBeamLink(link, "CSoylGeomListView", kGraphicInputFrame, 63);
  if (CLodviVnRec* root = GetLodviRunRecord(this)) root->AddColumnClipFormats(link);
  return link;
}

std::unique_ptr<CZebTreeNode> CSoyleGeomKBList::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebListNode>();
}

COleDataSource* CSoyleGeomKBList::CreateCopyData() {
  return CreateBeamClipData(kClipAllColumns, [this](CArchive& ar) {
    ar << static_cast<std::int32_t>(GetRecordCount());
    for (POSITION p = GetHeadPosition(); p;) static_cast<CSoylOpplVnElem*>(GetNext(p))->WriteClip(ar);
  });
}

void CSoyleGeomKBList::PasteData(COleDataObject* data) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  std::vector<BYTE> bytes;
  BOOL all = FALSE;
  if (root && root->GetColumnClipData(data, bytes, all)) PasteStream(bytes, all);
}

BOOL CSoyleGeomKBList::CanCopyForLink(CVnChangeView*) { return TRUE; }
BOOL CSoyleGeomKBList::CanPasteForLink(CVnChangeView*) { return TRUE; }

DWORD CSoyleGeomKBList::GetCalcFlags() {
  CLodviVnRec* root = GetLodviRunRecord(this);
  return root ? root->CheckInput(kColumnCheck, 0) : 0;
}

BOOL CSoyleGeomKBList::PasteColumn(const std::vector<BYTE>& bytes) { return PasteStream(bytes, FALSE); }

void CSoyleGeomKBList::PrintAll(CZebPrintFile* file) {
  if (!file) return;
  file->WriteHeadingId(kColumnsHeading, 1);
  file->WriteBlankLines(1);
  for (POSITION p = GetHeadPosition(); p;) {
    if (auto* column = dynamic_cast<CSoylOpplVnElem*>(GetNext(p))) column->Print(file);
  }
}

void CSoyleGeomKBList::ReadStream(CArchive& ar, BOOL all, BOOL trial) {
  std::int32_t count = 1;
  if (all) {
    ar >> count;
    if (count < 0) ThrowArchiveException(CArchiveException::badIndex);
    // The product is formed in 64 bits, so a large count cannot wrap; 3 columns ask for 12 bytes.
    // This stands before any record is made or removed.
    ar.RequireBytes(static_cast<std::uint64_t>(count) * 4);  // at least the row count of each
  }
  std::unique_ptr<CClipTrialScope> trialScope;
  if (trial) trialScope = std::make_unique<CClipTrialScope>(this);
  // Only the real pass empties the list, and only for the "all" format; a single column is added
  // to those already there.
  if (!trial && all && GetRecordCount() > 0) RemoveAll(0, nullptr);
  for (std::int32_t i = 0; i < count; ++i) {
    std::unique_ptr<CVnRecord> record = CreateRecord(-1, -1);
    if (!dynamic_cast<CSoylOpplVnElem*>(record.get())) ThrowArchiveException(CArchiveException::badClass);
    if (trial) {
      record = trialScope->Prepare(std::move(record));
      static_cast<CSoylOpplVnElem*>(record.get())->ReadClip(ar);
    } else {
      // The record joins the list before its data is read, so ReadClip fills it in its final
      // place, found again through the position.
      POSITION position = AddTail(std::move(record), 0, nullptr);
      if (!position) ThrowArchiveException(CArchiveException::genericException);
      static_cast<CSoylOpplVnElem*>(GetAt(position))->ReadClip(ar);
    }
  }
}

BOOL CSoyleGeomKBList::PasteStream(const std::vector<BYTE>& bytes, BOOL all) {
  // Bytes that fail the trial return here, before the undo scope opens and before the list is
  // touched.
  if (!ReadBeamClipBytes(bytes, [&](CArchive& ar) { ReadStream(ar, all, TRUE); })) return FALSE;
  CBeamUndoScope action(this, kPasteAction);
  if (ReadBeamClipBytes(bytes, [&](CArchive& ar) { ReadStream(ar, all, FALSE); })) return TRUE;
  action.Abort();
  return FALSE;
}
