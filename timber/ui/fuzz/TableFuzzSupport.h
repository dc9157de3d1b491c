#pragma once
// What both table fuzzers need: a timber program's context that opens the
// table module's documents, and a message sink that answers every question
// No.

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"
#include "timber/ui/VnProLibProfilDoc.h"

class CTableFuzzSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string&, UINT type, UINT) override {
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : (type & MB_TYPEMASK) == MB_OKCANCEL ? IDCANCEL : IDNO;
  }
};

class CTableFuzzContext : public CVnAppContext {
 public:
  CTableFuzzContext() { SetModuleNumber(15); }
  BOOL IsOwnModule(int module) const override {
    return module == 15 || module == CVnProLibProfilDoc::kModule;
  }
  BOOL StartModule(int, const std::string&) override { std::abort(); }
};

inline void InstallTableFuzzEnvironment() {
  static CTableFuzzSink sink;
  static CTableFuzzContext context;
  SetMessageSink(&sink);
  InstallAppContext(&context);
}

// The document written in its current mode (binary or ASCII).
inline std::vector<BYTE> WriteTableDocument(CVnProLibProfilDoc& document) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  SetArchiveDocument(ar, &document);
  document.Serialize(ar);
  ar.Close();
  return file.Detach();
}
