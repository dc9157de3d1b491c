/*
 * Keeps a profile table as a record tree and moves it between that tree and either the framework's
 * binary form or a text form. The ASCII flag picks the form in Serialize and OnOpenDocument. Text
 * always passes through ReadCheckedLines, which checks the whole file, before ParseLine hands
 * single lines to the root record. ReadAsciiFile merges into the open tree and WriteAsciiFile
 * raises the flag for one store.
 */
#include "timber/library/VnProLibProfilDoc.h"

#include <algorithm>
#include <cctype>

#include "framework/data/KjoringRecord.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "timber/library/ProLibAsciiLine.h"
#include "timber/profiles/TreProfilKjoringRec.h"

IMPLEMENT_DYNCREATE(CVnProLibProfilDoc, CZebDocument)

namespace {

constexpr UINT kFailedToOpen = 61697;  // "Kan ikke åpne dokumentet."
constexpr UINT kFailedToSave = 61698;  // "Kan ikke lagre dokumentet."
constexpr UINT kUnreadableLine = 22419;

}  // namespace

CVnProLibProfilDoc::CVnProLibProfilDoc() {
  auto* root = new CTreProfilKjoringRec;
  SetRunRecord(root);
  // The run record is the top of the tree, so it is attached without an owner list.
  root->AttachToList(nullptr);
  // Cleared last, so that setting up the root does not leave a new document marked as modified.
  SetModifiedFlag(FALSE);
}

CVnProLibProfilDoc::~CVnProLibProfilDoc() = default;

CProLibProfilKjoringRec* CVnProLibProfilDoc::GetTableRoot() const {
  return CProLibProfilKjoringRec::FromObject(GetRunRecord());
}

// --- The document ---------------------------------------------------------------------------

void CVnProLibProfilDoc::Serialize(CArchive& ar) {
  if (!m_bAscii) {
    CZebDocument::Serialize(ar);
    return;
  }
  CProLibProfilKjoringRec* root = GetTableRoot();
  if (ar.IsStoring()) {
    // The heading goes out even when there is no root record; the profile lines need one.
    CProLibAsciiLine::WriteText(ar, LoadString(21504) + "\n");
    if (root) root->WriteAscii(ar);
    return;
  }
  // The range is evaluated once, so every line has been checked before the first one is parsed.
  for (const std::string& line : ReadCheckedLines(ar)) ParseLine(line);
}

std::vector<std::string> CVnProLibProfilDoc::ReadCheckedLines(CArchive& ar) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const UINT count = ar.Read(buffer, sizeof buffer);
    if (count == 0) break;
    bytes.append(buffer, count);
    // Tested after each block, so the text held in memory exceeds the limit by at most one
    // 4096-byte buffer before the read is given up.
    if (bytes.size() > CProLibAsciiLine::kMaxFileSize) ThrowArchiveException(CArchiveException::badIndex);
  }
  std::vector<std::string> lines = CProLibAsciiLine::SplitLines(bytes);
  // Line numbers start at 1, which leaves 0 free to mean that no bad line was found.
  if (const int bad = FindUnreadableLine(lines)) {
    MessageBox(CProLibAsciiLine::Printf(LoadString(kUnreadableLine), {bad}), MB_OK | MB_ICONERROR);
    // The user has already been told which line is bad; the exception only unwinds to the caller,
    // which reports failure.
    ThrowUserException();
  }
  return lines;
}

int CVnProLibProfilDoc::FindUnreadableLine(const std::vector<std::string>& lines) {
  CProLibAsciiLine fields;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // The length test comes before the comment test, so an overlong comment line refuses the file
    // as well.
    if (line.size() > CProLibAsciiLine::kMaxLineLength) return static_cast<int>(i + 1);
    if (CProLibAsciiLine::IsComment(line) || CProLibAsciiLine::IsBlank(line)) continue;
    fields.Split(line);
    if (!fields.CheckNumbers()) return static_cast<int>(i + 1);
  }
  return 0;
}

BOOL CVnProLibProfilDoc::ParseLine(const std::string& line) {
  if (CProLibAsciiLine::IsComment(line) || CProLibAsciiLine::IsBlank(line)) return FALSE;
  CProLibProfilKjoringRec* root = GetTableRoot();
  // FALSE therefore stands for a skipped line, a missing root or a line the root did not take; the
  // callers here ignore it.
  return root ? root->ParseAsciiLine(line) : FALSE;
}

BOOL CVnProLibProfilDoc::OnNewDocument() {
  // The header of a table names the table module whatever program makes it.
  if (!CZebDocument::OnNewDocument()) return FALSE;
  SetModule(kModule);
  return TRUE;
}

BOOL CVnProLibProfilDoc::OnOpenDocument(const char* path) {
  if (!m_bAscii) return CZebDocument::OnOpenDocument(path);
  // A null path becomes an empty name, since a string cannot be built from null.
  const std::string file = path ? path : "";
  {
    // The header of a new file; the table's kind stays unknown until a
    // prefixed line fixes it.
    if (!CVnDocument::OnNewDocument()) return FALSE;
    SetModule(kModule);
  }
  if (CKjoringRecord* root = GetKjoringRecord()) root->LoadDefaultPageSettings();
  CFile input;
  CFileException error;
  if (!input.Open(file, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    ReportSaveLoadException(path, &error, FALSE, kFailedToOpen);
    return FALSE;
  }
  try {
    // The open mode holds for this block only and ends with it, on success and on an exception
    // alike.
    CSerializeModeScope mode(kSerializeOpen);
    CArchive ar(&input, CArchive::load);
    SetArchiveDocument(ar, this);
    Serialize(ar);
    ar.Close();
    input.Close();
    // Runs after the archive and file are closed, when all lines are in the tree, and still inside
    // the try so that its exceptions are reported too.
    if (CKjoringRecord* root = GetKjoringRecord()) root->OnDocumentLoaded(file);
  } catch (const CException& e) {
    input.Abort();
    ReportSaveLoadException(path, &e, FALSE, kFailedToOpen);
    return FALSE;
  }
  // The document takes the binary form's name: a later Save of "roof.txt" goes to "roof.tpr" and
  // leaves the text file alone.
  SetPathName(MakeTablePath(file), FALSE);
  SetModifiedFlag(FALSE);
  // A document made without a template has no frame to create and counts as opened.
  return GetDocTemplate() ? CreateFirstFrame() : TRUE;
}

BOOL CVnProLibProfilDoc::IsOwnModule() { return GetModule() == kModule; }

// --- ASCII form ------------------------------------------------------------------------------

BOOL CVnProLibProfilDoc::ReadAsciiFile(const std::string& path) {
  CFile input;
  CFileException error;
  if (!input.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    ReportSaveLoadException(path.c_str(), &error, FALSE, kFailedToOpen);
    return FALSE;
  }
  try {
    CArchive ar(&input, CArchive::load);
    SetArchiveDocument(ar, this);
    // Called directly and not through Serialize, so this import works whatever the ASCII flag
    // says. A refused file throws here, before the tree is touched.
    const std::vector<std::string> lines = ReadCheckedLines(ar);
    ar.Close();
    input.Close();
    for (const std::string& line : lines) ParseLine(line);
  } catch (const CException& e) {
    input.Abort();
    ReportSaveLoadException(path.c_str(), &e, FALSE, kFailedToOpen);
    return FALSE;
  }
  // Unlike OnOpenDocument, this leaves the document modified, because the merged lines are not yet
  // in its own file.
  SetModifiedFlag(TRUE);
  return TRUE;
}

BOOL CVnProLibProfilDoc::WriteAsciiFile(const std::string& path) {
  // The former flag is put back after success and after a reported failure, so a later Save keeps
  // its form.
  const BOOL wasAscii = m_bAscii;
  m_bAscii = TRUE;
  CFile output;
  CFileException error;
  BOOL ok = output.Open(path, CFile::modeCreate | CFile::modeWrite, &error);
  if (!ok) {
    ReportSaveLoadException(path.c_str(), &error, TRUE, kFailedToSave);
  } else {
    try {
      CArchive ar(&output, CArchive::store);
      SetArchiveDocument(ar, this);
      Serialize(ar);
      // Closing belongs inside the try: buffered text may be written only now, and a failure here
      // must also make the result FALSE.
      ar.Close();
      output.Close();
    } catch (const CException& e) {
      output.Abort();
      ReportSaveLoadException(path.c_str(), &e, TRUE, kFailedToSave);
      ok = FALSE;
    }
  }
  m_bAscii = wasAscii;
  return ok;
}

// A dot counts as the start of an extension only after the last slash: "a/b.txt" gives "a/b.tpr",
// while "lib.v2/table" has no extension and gives "lib.v2/table.tpr".
std::string CVnProLibProfilDoc::MakeTablePath(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  const std::string stem =
      dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
  return stem + ".tpr";
}
