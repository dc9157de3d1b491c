// Feeds arbitrary bytes to the reader of the clipboard record stream, as a
// paste from the clipboard would: it must refuse a damaged stream with the
// archive's exception and leave the list exactly as it was, never crash, hang
// or allocate without bound. The first byte chooses between replacing the
// list and overwriting its rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/data/VnDeletedRecords.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/tests/TestRecords.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"

namespace {

class CSilentSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string&, UINT type, UINT) override { return DefaultAnswer(type); }
};

std::vector<BYTE> Write(CVnSpreadInfo& info) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  info.WriteRecords(ar);
  ar.Close();
  return file.Detach();
}

std::vector<CVnRecord*> Records(CVnDataSource* source) {
  std::vector<CVnRecord*> records;
  for (int i = 0; i < source->GetRecordCount(); ++i) records.push_back(source->GetRecordAt(i));
  return records;
}

void Run(const std::uint8_t* data, std::size_t size) {
  CTestDocument document;
  CVnRecordList& others = document.Root()->m_others;
  for (int i = 0; i < 3; ++i) others.AddTail(nullptr, 0, nullptr);
  CVnRecordList* items = document.Items();
  for (int i = 0; i < 2; ++i) items->AddTail(nullptr, 0, nullptr);
  static_cast<CVnRecord*>(items->GetRecordAt(0))->SetPointer(others.GetRecordAt(1), kColPointer);
  {
    // Every column type, a position column, and a sub column through the
    // pointer (which new rows do not reach).
    CVnSpreadInfo info;
    info.Init(document.Root());
    info.SetSource(items);
    const int columns[] = {kColByte, kColBool, kColInt, kColLong, kColFloat, kColDouble, kColText, kColTime};
    for (int i = 0; i < 8; ++i) info.SetColumn(i, columns[i], CVnSpreadInfoColData::kPlain, nullptr);
    info.SetColumn(8, kColPointer, CVnSpreadInfoColData::kPosition, &others);
    info.SetColumn(9, kColPointer, kColText, nullptr);

    const bool replace = size > 0 && (data[0] & 1) != 0;
    const std::vector<BYTE> before = Write(info);
    const std::vector<CVnRecord*> records = Records(items);
    const int undoCount = document.GetUndoList()->GetUndoCount();
    CMemFile file(size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
    CArchive ar(&file, CArchive::load);
    try {
      if (replace)
        info.ReadRecordsReplace(ar);
      else
        info.ReadRecords(ar);
    } catch (const CArchiveException&) {
      // A refused stream changes nothing.
      if (Records(items) != records || Write(info) != before ||
          document.GetUndoList()->GetUndoCount() != undoCount)
        std::abort();
    }
  }
  TestLog().clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CSilentSink sink;
  SetMessageSink(&sink);
  Run(data, size);
  PurgeDeletedRecords();
  return 0;
}
