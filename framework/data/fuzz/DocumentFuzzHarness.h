#pragma once
// The document fuzzers' harness: arbitrary bytes go to the reader of a
// document whose run record the fuzzer makes. The reader must refuse bad
// input with its own exceptions, never crash, hang, leak or allocate without
// bound. A document it accepts is written again, read again and written a
// third time: the two writings must be the same bytes. Questions are never
// answered Yes and no other program is started. The programs' tests read
// their seed documents through the same reader (ReadDocument).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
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

// What became of one input.
enum class Outcome {
  refused,         // the reader refused it
  read,            // read as a document, written, read back and written the same
  roundTripBroken  // read, but what was written of it is refused or written otherwise
};

// Reads the bytes as a program opens a document file (header, calculation
// flags, record tree, the finishing of the loaded tree) into a document
// made by newDocument (one with its run record attached). A document read
// is written again, read again and written a third time. Messages go to
// the installed message sink, the program's values come from the installed
// application context.
// A document made for a read, which goes, as the program's documents go,
// under the close mode (a refused one as its reader destroys it, a read one
// as it is closed).
class CReadDocument {
 public:
  explicit CReadDocument(std::unique_ptr<CZebDocument> document) : m_pDocument(std::move(document)) {}
  ~CReadDocument() {
    CSerializeModeScope closing(kSerializeClose);
    m_pDocument.reset();
  }
  CReadDocument(const CReadDocument&) = delete;
  CReadDocument& operator=(const CReadDocument&) = delete;
  CZebDocument* operator->() const { return m_pDocument.get(); }
  CZebDocument& operator*() const { return *m_pDocument; }
  CZebDocument* get() const { return m_pDocument.get(); }

 private:
  std::unique_ptr<CZebDocument> m_pDocument;
};

template <typename NewDocument>
Outcome ReadDocument(const std::uint8_t* data, std::size_t size, NewDocument newDocument) {
  CReadDocument document(newDocument());
  try {
    CSerializeModeScope mode(kSerializeOpen);
    CMemFile file(data, size);
    CArchive ar(&file, CArchive::load);
    SetArchiveDocument(ar, document.get());
    document->Serialize(ar);
    document->GetKjoringRecord()->OnDocumentLoaded("");
  } catch (const CException&) {
    return Outcome::refused;
  }

  document->SetCurrentFormatVersion();
  const std::vector<BYTE> first = WriteTree(*document);
  CReadDocument again(newDocument());
  try {
    ReadTree(*again, first);
  } catch (const CException&) {
    return Outcome::roundTripBroken;  // the reader refused what the writer wrote
  }
  return WriteTree(*again) == first ? Outcome::read : Outcome::roundTripBroken;
}

// How many inputs a fuzz target had and how many of them got through the
// reader, said when the target ends: a target whose inputs are all refused
// fuzzes nothing after the reader.
struct InputCount {
  std::size_t inputs = 0;
  std::size_t read = 0;
  InputCount() = default;
  InputCount(const InputCount&) = delete;
  InputCount& operator=(const InputCount&) = delete;
  ~InputCount() {
    if (inputs > 0)
      std::fprintf(stderr, "document reader: %zu of %zu inputs read as documents and written back\n", read,
                   inputs);
  }
};

// One fuzz input for documents of the module made by newDocument; always 0.
// A broken round trip stops the fuzzer.
template <typename NewDocument>
int FuzzDocument(const std::uint8_t* data, std::size_t size, int module, NewDocument newDocument) {
  static CQuietSink sink;
  static CFuzzContext context(module);
  static InputCount count;
  SetMessageSink(&sink);
  InstallAppContext(&context);

  ++count.inputs;
  switch (ReadDocument(data, size, newDocument)) {
    case Outcome::refused:
      break;
    case Outcome::read:
      ++count.read;
      break;
    case Outcome::roundTripBroken:
      std::abort();
  }
  return 0;
}

}  // namespace document_fuzz
