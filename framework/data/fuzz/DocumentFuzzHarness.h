#pragma once
// The document fuzzers' harness: arbitrary bytes go to the reader of a
// document whose run record the fuzzer makes. The reader must refuse bad
// input with its own exceptions, never crash, hang, leak or allocate without
// bound. A document it accepts is written again, read again and written a
// third time: the two writings must be the same bytes. Questions are never
// answered Yes and no other program is started.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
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

namespace document_fuzz {

class CQuietSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string&, UINT type, UINT) override {
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : (type & MB_TYPEMASK) == MB_OKCANCEL ? IDCANCEL : IDNO;
  }
};

class CFuzzContext : public CVnAppContext {
 public:
  explicit CFuzzContext(int module) { SetModuleNumber(module); }
  BOOL StartModule(int, const std::string&) override { std::abort(); }
};

// The run record's tree as a document writes it.
inline std::vector<BYTE> WriteTree(CZebDocument& document) {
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

// Reads a tree a document wrote (a refusal raises).
inline void ReadTree(CZebDocument& document, const std::vector<BYTE>& bytes) {
  CSerializeModeScope mode(kSerializeOpen);
  CMemFile file(bytes.data(), bytes.size());
  CArchive ar(&file, CArchive::load);
  SetArchiveDocument(ar, &document);
  CVnArchiveSession session(ar, document.GetRunRecord());
  document.GetRunRecord()->Serialize(ar);
  session.Finish();
  document.GetKjoringRecord()->OnDocumentLoaded("");
}

// One fuzz input for documents of the module made by newDocument (a
// document with its run record attached); always 0.
template <typename NewDocument>
int FuzzDocument(const std::uint8_t* data, std::size_t size, int module, NewDocument newDocument) {
  static CQuietSink sink;
  static CFuzzContext context(module);
  SetMessageSink(&sink);
  SetAppContext(&context);

  std::unique_ptr<CZebDocument> document = newDocument();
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
  std::unique_ptr<CZebDocument> again = newDocument();
  try {
    ReadTree(*again, first);
  } catch (const CException&) {
    std::abort();  // the reader refused what the writer wrote
  }
  if (WriteTree(*again) != first) std::abort();
  return 0;
}

}  // namespace document_fuzz
