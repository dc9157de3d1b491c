/*
 * Manages the beam's columns as a list that can be copied, pasted and printed as a whole. The run
 * record decides which clipboard format applies and whether a column may be released, while each
 * CSoylOpplVnElem writes and reads its own row. CreateCopyData and ReadStream are two halves of
 * one layout, a count followed by the rows, and have to change together.
 */
#include "beam/statics/model/SoyleGeomKBList.h"

#include <cstdint>

#include "beam/statics/BeamStrings.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/clipboard/ClipTrialScope.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

IMPLEMENT_SERIAL(CSoyleGeomKBList, CBeamClipList, VERSIONABLE_SCHEMA | 510)

namespace {

// The input check of the columns.
constexpr int kColumnCheck = 23;

}  // namespace

CSoyleGeomKBList::CSoyleGeomKBList() : CBeamClipList(kColumnListView, kColumnCheck) {}
CSoyleGeomKBList::~CSoyleGeomKBList() = default;

// The general check comes first, so the run record is not asked to release a column that may not
// be edited anyway. Without a run record, or for a record that is no column, that check alone
// decides.
BOOL CSoyleGeomKBList::CanEditRecord(CVnRecord* record) {
  if (!CVnRecordList::CanEditRecord(record)) return FALSE;
  auto* column = dynamic_cast<CSoylOpplVnElem*>(record);
  CLodviVnRec* root = GetLodviRunRecord(this);
  return column && root ? root->ReleaseColumn(column) : TRUE;
}

void CSoyleGeomKBList::AddClipFormats(CVnChangeView* link) {
  if (CLodviVnRec* root = GetLodviRunRecord(this)) root->AddColumnClipFormats(link);
}

CVnClipDataPtr CSoyleGeomKBList::CreateCopyData() {
  // The run record names the format of the beam's kind of columns.
  CLodviVnRec* root = GetLodviRunRecord(this);
  const UINT format = root ? root->GetColumnClipFormat() : GetBeamClipFormat(kClipAllColumns);
  return CreateClipDataForId(format, [this](CArchive& ar) {
    // The count must equal the number of rows that follow, because ReadStream creates that many
    // columns.
    ar << static_cast<std::int32_t>(GetRecordCount());
    for (POSITION p = GetHeadPosition(); p;) static_cast<CSoylOpplVnElem*>(GetNext(p))->WriteClip(ar);
  });
}

// The run record picks the format and sets the flag that tells replacing from appending; without a
// run record nothing is pasted.
void CSoyleGeomKBList::PasteData(COleDataObject* data) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  std::vector<BYTE> bytes;
  BOOL all = FALSE;
  if (root && root->GetColumnClipData(data, bytes, all)) PasteStream(bytes, all);
}

BOOL CSoyleGeomKBList::PasteColumn(const std::vector<BYTE>& bytes) { return PasteStream(bytes, FALSE); }

void CSoyleGeomKBList::PrintAll(CZebPrintFile* file) {
  if (!file) return;
  file->WriteHeadingId(BeamStrings::kColumns, 1);
  file->WriteBlankLines(1);
  for (POSITION p = GetHeadPosition(); p;) {
    if (auto* column = dynamic_cast<CSoylOpplVnElem*>(GetNext(p))) column->Print(file);
  }
}

// Serves both a trial, which only reads the stream through, and the real paste. A record of the
// wrong class ends either with an exception, which also makes the static casts below valid.
void CSoyleGeomKBList::ReadStream(CArchive& ar, BOOL all, BOOL trial) {
  // Every column holds at least its row count.
  std::unique_ptr<CClipTrialScope> trialScope;
  const std::int32_t count = BeginReadStream(ar, all, trial, 4, trialScope);
  for (std::int32_t i = 0; i < count; ++i) {
    std::unique_ptr<CVnRecord> record = CreateRecord(-1, -1);
    if (!dynamic_cast<CSoylOpplVnElem*>(record.get())) ThrowArchiveException(CArchiveException::badClass);
    if (trial) {
      // A trial column is never added to the list here; it is destroyed at the end of its turn.
      record = trialScope->Prepare(std::move(record));
      static_cast<CSoylOpplVnElem*>(record.get())->ReadClip(ar);
    } else {
      // AddTail takes the record over, leaving the pointer empty, so the column has to be fetched
      // back by its position before it can be read.
      POSITION position = AddTail(std::move(record), 0, nullptr);
      if (!position) ThrowArchiveException(CArchiveException::genericException);
      static_cast<CSoylOpplVnElem*>(GetAt(position))->ReadClip(ar);
    }
  }
}
