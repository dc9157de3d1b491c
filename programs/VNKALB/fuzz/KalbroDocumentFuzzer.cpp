// Feeds arbitrary bytes to the reader of a timber beam document, whose run
// record makes the timber records by their class tags (sections of kinds
// 28-31, timber materials, bars with their capacity and result lists,
// section points with design forces, maxima and the timber combination and
// displacement records): it must refuse bad input with its own exceptions,
// never crash, hang, leak or allocate without bound. A document it accepts
// is written again, read again and written a third time: the two writings
// must be the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnArchiveSession.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"
#include "programs/VNKALB/records/KalbroVnRec.h"

namespace {

std::unique_ptr<CZebDocument> NewDocument() {
  auto document = std::make_unique<CZebDocument>();
  auto* root = new CKalbroVnRec;
  document->SetRunRecord(root);
  root->AttachToList(nullptr);
  return document;
}

// Never a question answered Yes, never another program started.
class CQuietSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string&, UINT type, UINT) override {
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : (type & MB_TYPEMASK) == MB_OKCANCEL ? IDCANCEL : IDNO;
  }
};

class CFuzzContext : public CVnAppContext {
 public:
  CFuzzContext() { SetModuleNumber(15); }
  BOOL StartModule(int, const std::string&) override { std::abort(); }
};

std::vector<BYTE> WriteTree(CZebDocument& document) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  SetArchiveDocument(ar, &document);
  {
    CSerializeModeScope mode(kSerializeSave);
    CVnArchiveSession session(ar, document.GetRunRecord());
    document.GetRunRecord()->Serialize(ar);
  }
  ar.Close();
  return file.Detach();
}

void ReadTree(CZebDocument& document, const std::vector<BYTE>& bytes) {
  CSerializeModeScope mode(kSerializeOpen);
  CMemFile file(bytes.data(), bytes.size());
  CArchive ar(&file, CArchive::load);
  SetArchiveDocument(ar, &document);
  CVnArchiveSession session(ar, document.GetRunRecord());
  document.GetRunRecord()->Serialize(ar);
  session.Finish();
  document.GetKjoringRecord()->OnDocumentLoaded("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CQuietSink sink;
  static CFuzzContext context;
  SetMessageSink(&sink);
  SetAppContext(&context);

  auto document = NewDocument();
  bool loaded = false;
  try {
    CSerializeModeScope mode(kSerializeOpen);
    CMemFile file(data, size);
    CArchive ar(&file, CArchive::load);
    SetArchiveDocument(ar, document.get());
    document->Serialize(ar);
    document->GetKjoringRecord()->OnDocumentLoaded("");
    loaded = true;
  } catch (const CException&) {
  }
  if (!loaded) return 0;

  document->SetCurrentFormatVersion();
  const std::vector<BYTE> first = WriteTree(*document);
  auto again = NewDocument();
  try {
    ReadTree(*again, first);
  } catch (const CException&) {
    std::abort();  // the reader refused what the writer wrote
  }
  if (WriteTree(*again) != first) std::abort();
  return 0;
}
