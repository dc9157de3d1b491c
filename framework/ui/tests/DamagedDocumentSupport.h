#pragma once
// What the programs' tests of damaged documents share: the files they make
// (a document header followed by zeros, the other program's document under
// this program's module), and the check that each file is refused as a
// user opens it: the file message, and nothing opens (no document, no
// window, no lock file).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/ui/tests/ProgramRunSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"

namespace damaged_document {

// The header of a document of the module (with its calculation flags)
// followed by zeros up to the size; a large file is sparse.
inline void WriteHeaderAndZeros(const std::string& path, int module, std::uintmax_t size) {
  WriteDocumentHeader(path, module);
  std::filesystem::resize_file(path, size);
}

// The document another program wrote, with the module of its header (the
// byte at 32) changed from the other program's to this one's.
inline void WriteUnderModule(const std::string& from, int fromModule, const std::string& path, int module) {
  std::ifstream in(from, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  ASSERT_GT(bytes.size(), 200u) << from;
  ASSERT_EQ(bytes[32], fromModule);
  bytes[32] = static_cast<char>(module);
  std::ofstream(path, std::ios::binary) << bytes;
}

// The windows of documents the user sees (the hidden table windows aside).
inline int VisibleDocumentWindows(CMDIFrameWnd* frame) {
  int shown = 0;
  for (CMDIChildWnd* child : frame->GetChildFrames()) {
    if (child->IsWindowVisible()) ++shown;
  }
  return shown;
}

inline bool AnyLockIn(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(".~lock.", 0) == 0) return true;
  }
  return false;
}

struct RefusedFile {
  const char* file;  // in the folder
  bool ourCheck;     // refused by the check of the tree (not by the reader of the bytes)
};

// Each file opened as the user opens a document: refused with the file
// message (the damaged-document text after it where the check of the tree
// refuses it), and nothing opens.
template <class TProgram>
void ExpectRefused(TProgram& app, CMDIFrameWnd* frame, const std::string& folder,
                   const std::vector<RefusedFile>& files) {
  CDocTemplate* documents = app.GetMainDocTemplate();
  ASSERT_NE(documents, nullptr);
  const std::string cannotOpen = LoadString(61697) + "\n";
  for (const RefusedFile& f : files) {
    SCOPED_TRACE(f.file);
    const std::string path = folder + "/" + f.file;
    app.messages.clear();
    EXPECT_EQ(app.OpenDocumentFile(path.c_str()), nullptr);
    ProcessPendingEvents();
    EXPECT_TRUE(documents->GetDocuments().empty());
    EXPECT_EQ(VisibleDocumentWindows(frame), 0);
    EXPECT_FALSE(AnyLockIn(folder));
    ASSERT_EQ(app.messages.size(), 1u) << ::testing::PrintToString(app.messages);
    EXPECT_EQ(app.messages[0].rfind(cannotOpen + path + "\n", 0), 0u) << app.messages[0];
    if (f.ourCheck) {
      EXPECT_EQ(app.messages[0], cannotOpen + path + "\n" + LoadString(27365));
    }
  }
}

}  // namespace damaged_document
