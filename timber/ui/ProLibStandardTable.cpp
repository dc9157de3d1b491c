#include "timber/ui/ProLibStandardTable.h"

#include <fstream>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnDocument.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"
#include "timber/library/ProLibPath.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

// The values the table's header is made from, whatever program builds it.
class CStandardTableContext : public CVnAppContext {
 public:
  CStandardTableContext() {
    SetModuleNumber(CVnProLibProfilDoc::kModule);
    SetDesignCode(kDesignCodeNS);
    SetFileFormatVersion(kFormatVersion);
    SetUserInitials(CProLibStandardTable::kStampInitials);
  }
};

// Every message of the build is an error of the table.
class CCollectingSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    if (!m_text.empty()) m_text += "\n";
    m_text += text;
    return DefaultAnswer(type);
  }
  std::string m_text;
};

// Installs the build's context and sink, and puts the previous ones back.
class CBuildScope {
 public:
  CBuildScope() : m_previousSink(GetMessageSink()) {
    InstallAppContext(&m_context);
    SetMessageSink(&m_sink);
  }
  ~CBuildScope() {
    SetMessageSink(m_previousSink);
    ReleaseAppContext(&m_context);
  }
  CBuildScope(const CBuildScope&) = delete;
  CBuildScope& operator=(const CBuildScope&) = delete;

  CCollectingSink m_sink;

 private:
  CStandardTableContext m_context;
  CMessageSink* m_previousSink;
};

// The offset just behind a text of the archive (its length prefix and
// bytes) at the offset; 0 when the bytes end first.
size_t SkipText(const std::vector<BYTE>& bytes, size_t at) {
  if (at >= bytes.size()) return 0;
  size_t length = bytes[at];
  size_t start = at + 1;
  if (length == 0xFF) {
    if (start + 2 > bytes.size()) return 0;
    length = bytes[start] | (static_cast<size_t>(bytes[start + 1]) << 8);
    start += 2;
    if (length == 0xFFFF) return 0;  // longer texts never occur in a header
  }
  return start + length <= bytes.size() ? start + length : 0;
}

void PutTime(std::vector<BYTE>& bytes, size_t at, std::int64_t time) {
  const auto value = static_cast<std::uint32_t>(time);
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
}

}  // namespace

BOOL CProLibStandardTable::Build(const std::string& asciiPath, std::vector<BYTE>& bytes, std::string& error) {
  bytes.clear();
  error.clear();
  CBuildScope scope;
  CVnProLibProfilDoc document;
  document.SetAsciiMode(TRUE);
  const BOOL read = document.OnOpenDocument(asciiPath.c_str());
  document.SetAsciiMode(FALSE);
  if (!read || !scope.m_sink.m_text.empty()) {
    error = scope.m_sink.m_text.empty() ? "the table cannot be read" : scope.m_sink.m_text;
    return FALSE;
  }
  CProLibProfilKjoringRec* root = document.GetTableRoot();
  if (!root || root->GetTableKind() != kTableKindStandard) {
    error = "the table is not a standard table (every path must begin with the standard prefix)";
    return FALSE;
  }
  CMemFile file;
  try {
    CSerializeModeScope mode(kSerializeSave);
    CArchive ar(&file, CArchive::store);
    SetArchiveDocument(ar, &document);
    document.Serialize(ar);
    ar.Close();
  } catch (const CException&) {
    error = "the table cannot be written";
    return FALSE;
  }
  bytes = file.Detach();
  if (!StampHeaderTimes(bytes, kStampTime) || !scope.m_sink.m_text.empty()) {
    error = scope.m_sink.m_text.empty() ? "the table's header cannot be stamped" : scope.m_sink.m_text;
    bytes.clear();
    return FALSE;
  }
  return TRUE;
}

BOOL CProLibStandardTable::WriteFile(const std::string& path, const std::vector<BYTE>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return out.good() ? TRUE : FALSE;
}

BOOL CProLibStandardTable::StampHeaderTimes(std::vector<BYTE>& bytes, std::int64_t time) {
  // Key (int32), magic line, module, design code and language (int32 each),
  // creation time, its initials, save time.
  const size_t magicEnd = SkipText(bytes, 4);
  if (magicEnd == 0) return FALSE;
  const size_t created = magicEnd + 12;
  const size_t initialsEnd = SkipText(bytes, created + 4);
  if (initialsEnd == 0 || initialsEnd + 4 > bytes.size()) return FALSE;
  PutTime(bytes, created, time);
  PutTime(bytes, initialsEnd, time);
  return TRUE;
}
