/*
 * Runs a document of timber profile tables, stored in binary form or as ASCII text, with the
 * commands to save, close, edit and extend it. Serialize chooses the form by m_bAscii, which
 * saving and path handling share, so code that raises the flag for one operation must put it back.
 * Text is checked as a whole by ReadCheckedLines before ParseLine hands it to the root record line
 * by line. The root's IsModifiable and IsEditingAllowed decide which commands work.
 */
#include "timber/ui/VnProLibProfilDoc.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "framework/data/KjoringRecord.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/MessageSink.h"
#include "platform/base/Places.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/WinApp.h"
#include "timber/library/ProLibAsciiLine.h"
#include "timber/library/ProLibFolders.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TreProfilKjoringRec.h"
#include "timber/ui/ProLibTableHost.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/VnProfilMDTemplate.h"

IMPLEMENT_DYNCREATE(CVnProLibProfilDoc, CZebDocument)

BEGIN_MESSAGE_MAP(CVnProLibProfilDoc, CZebDocument)
ON_COMMAND(26202, OnCloseTable)
ON_UPDATE_COMMAND_UI(26202, OnUpdateAlwaysEnabled)
ON_COMMAND(26204, OnSaveTable)
ON_UPDATE_COMMAND_UI(26204, OnUpdateSaveTable)
ON_COMMAND(26205, OnSaveTableAs)
ON_UPDATE_COMMAND_UI(26205, OnUpdateModifiable)
ON_COMMAND(26206, OnSaveAscii)
ON_UPDATE_COMMAND_UI(26206, OnUpdateEditingAllowed)
ON_COMMAND(26207, OnReadAscii)
ON_UPDATE_COMMAND_UI(26207, OnUpdateEditingAllowed)
ON_COMMAND(26210, OnAllowEditing)
ON_UPDATE_COMMAND_UI(26210, OnUpdateAllowEditing)
ON_COMMAND(26215, OnNewTableList)
ON_UPDATE_COMMAND_UI(26215, OnUpdateModifiable)
ON_COMMAND(26216, OnNewProfil)
ON_UPDATE_COMMAND_UI(26216, OnUpdateModifiable)
// A table has no printout.
ON_COMMAND(ID_FILE_PRINT, OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateDisabled)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnNoCommand)
ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateDisabled)
ON_COMMAND(26001, OnNoCommand)
ON_UPDATE_COMMAND_UI(26001, OnUpdateDisabled)
END_MESSAGE_MAP()

namespace {

constexpr UINT kUnreadableLine = 22419;
// A table of the program system refuses new profiles with this text.
constexpr const char* kSystemTableText = "Systemversjonen gjør ikke dette direkte";

}  // namespace

// The root record is set as the run record before it is attached. The flag is cleared last, so
// that a fresh document does not count as modified, whatever the setup did.
CVnProLibProfilDoc::CVnProLibProfilDoc() {
  auto* root = new CTreProfilKjoringRec;
  SetRunRecord(root);
  root->AttachToList(nullptr);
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
    CProLibAsciiLine::WriteText(ar, LoadString(21504) + "\n");
    if (root) root->WriteAscii(ar);
    return;
  }
  // ReadCheckedLines returns only when all lines have passed, so a file with one unreadable line
  // throws before the first ParseLine.
  for (const std::string& line : ReadCheckedLines(ar)) ParseLine(line);
}

// Reads the archive in blocks of 4096 bytes and splits the whole into lines. The size limit is
// tested after each block, so at most one block beyond it is held. Too large a file or an
// unreadable line ends in an exception, never in a partial result.
std::vector<std::string> CVnProLibProfilDoc::ReadCheckedLines(CArchive& ar) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const UINT count = ar.Read(buffer, sizeof buffer);
    if (count == 0) break;
    bytes.append(buffer, count);
    if (bytes.size() > CProLibAsciiLine::kMaxFileSize) ThrowArchiveException(CArchiveException::badIndex);
  }
  std::vector<std::string> lines = CProLibAsciiLine::SplitLines(bytes);
  if (const int bad = FindUnreadableLine(lines)) {
    MessageBox(CProLibAsciiLine::Printf(LoadString(kUnreadableLine), {bad}), MB_OK | MB_ICONERROR);
    ThrowUserException();
  }
  return lines;
}

// Returns the number of the first unreadable line, counted from 1 so that 0 can mean none: a fault
// in lines[4] gives 5. The length limit is tested before the comment check and so holds for
// comments too.
int CVnProLibProfilDoc::FindUnreadableLine(const std::vector<std::string>& lines) {
  CProLibAsciiLine fields;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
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
  return root ? root->ParseAsciiLine(line) : FALSE;
}

BOOL CVnProLibProfilDoc::OnNewDocument() {
  // The header of a table names the table module whatever program makes it.
  if (!CZebDocument::OnNewDocument()) return FALSE;
  SetModule(kModule);
  return GetDocTemplate() ? CreateFirstFrame() : TRUE;
}

// The text form does not use the base's way of opening: a new header is made, the file is read
// through Serialize in open mode, and the root is told before that mode ends. A file that cannot
// be opened or read is reported and gives FALSE.
BOOL CVnProLibProfilDoc::OnOpenDocument(const char* path) {
  if (!m_bAscii) return CZebDocument::OnOpenDocument(path);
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
    ReportSaveLoadException(path, &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  try {
    CSerializeModeScope mode(kSerializeOpen);
    CArchive ar(&input, CArchive::load);
    SetArchiveDocument(ar, this);
    Serialize(ar);
    ar.Close();
    input.Close();
    if (CKjoringRecord* root = GetKjoringRecord()) root->OnDocumentLoaded(file);
  } catch (const CException& e) {
    input.Abort();
    ReportSaveLoadException(path, &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  // The document takes a table path in place of the text file's, list.txt becoming list.tpr, so
  // that a later save does not write a table over the text.
  SetPathName(MakeTablePath(file), FALSE);
  SetModifiedFlag(FALSE);
  return GetDocTemplate() ? CreateFirstFrame() : TRUE;
}

BOOL CVnProLibProfilDoc::IsOwnModule() { return GetModule() == kModule; }

// --- ASCII form ------------------------------------------------------------------------------

BOOL CVnProLibProfilDoc::ReadAsciiFile(const std::string& path) {
  CFile input;
  CFileException error;
  if (!input.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    ReportSaveLoadException(path.c_str(), &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  try {
    CArchive ar(&input, CArchive::load);
    SetArchiveDocument(ar, this);
    const std::vector<std::string> lines = ReadCheckedLines(ar);
    ar.Close();
    input.Close();
    for (const std::string& line : lines) ParseLine(line);
  } catch (const CException& e) {
    input.Abort();
    ReportSaveLoadException(path.c_str(), &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  SetModifiedFlag(TRUE);
  return TRUE;
}

// Writes the text form by raising m_bAscii around Serialize. The old value is put back after
// success and reported failure alike, because a flag left on would make the next ordinary save
// write text.
BOOL CVnProLibProfilDoc::WriteAsciiFile(const std::string& path) {
  const BOOL wasAscii = m_bAscii;
  m_bAscii = TRUE;
  CFile output;
  CFileException error;
  BOOL ok = output.Open(path, CFile::modeCreate | CFile::modeWrite, &error);
  if (!ok) {
    ReportSaveLoadException(path.c_str(), &error, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
  } else {
    try {
      CArchive ar(&output, CArchive::store);
      SetArchiveDocument(ar, this);
      Serialize(ar);
      ar.Close();
      output.Close();
    } catch (const CException& e) {
      output.Abort();
      ReportSaveLoadException(path.c_str(), &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
      ok = FALSE;
    }
  }
  m_bAscii = wasAscii;
  return ok;
}

// Puts .tpr in place of the extension. A dot counts only after the last slash: a/list.txt gives
// a/list.tpr, while a.b/list has its dot in the folder and becomes a.b/list.tpr.
std::string CVnProLibProfilDoc::MakeTablePath(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  const std::string stem =
      dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
  return stem + ".tpr";
}

// --- The document's life -------------------------------------------------------------------------

BOOL CVnProLibProfilDoc::CheckInput() { return FALSE; }

// The two saving answers save first and then go on as the plain close or hide. Hiding returns
// FALSE, so the frame stays while the manager hides the tables; an answer not named here keeps it
// open too.
BOOL CVnProLibProfilDoc::CanCloseFrame(CFrameWnd* frame) {
  CProLibProfilKjoringRec* root = GetTableRoot();
  const int answer = AskHowToClose(root && root->IsModifiable());
  if (answer == kSaveAndCloseTable || answer == kHideAndSaveTable) OnSaveTable();
  if (answer == kCloseTable || answer == kSaveAndCloseTable) return CZebDocument::CanCloseFrame(frame);
  if (answer == kHideTable || answer == kHideAndSaveTable) {
    if (CProLibTableManager* manager = GetProLibTableManager()) manager->HideProfilTables(TRUE);
  }
  return FALSE;
}

void CVnProLibProfilDoc::OnCloseDocument() {
  // The hint carries this document, so it must go out while the document exists; nothing may use a
  // member after the base call.
  if (CProLibTableManager* manager = GetProLibTableManager()) manager->BroadcastTableHint(this);
  CZebDocument::OnCloseDocument();  // may destroy the document
}

void CVnProLibProfilDoc::SetPathName(const std::string& path, BOOL addToRecent) {
  // Saving the ASCII form keeps the table's own path.
  if (m_bAscii && CurrentSerializeMode == kSerializeSaveCommand) return;
  // The base is always given FALSE, since table paths go to the manager's own recent list.
  // GetPathName is read after this call, once the new path is set.
  CZebDocument::SetPathName(path, FALSE);
  if (!addToRecent) return;
  CProLibProfilKjoringRec* root = GetTableRoot();
  if (CProLibTableManager* manager = GetProLibTableManager())
    manager->AddToRecentTables(GetPathName(), root && root->IsUserTable());
}

// --- Profiles --------------------------------------------------------------------------------------

CProLibProfil* CVnProLibProfilDoc::NewProfil() {
  CProLibProfilKjoringRec* root = GetTableRoot();
  // The message does not end the method: NewTableList tests the same condition and returns null,
  // so a table that cannot be modified yields no profile.
  if (!root || !root->IsModifiable()) MessageBox(kSystemTableText, MB_OK);
  CProLibProfilTabell* list = NewTableList(TRUE);
  return list ? InsertNewProfil(list) : nullptr;
}

// Appends a record, lets EditProfil work on it, and removes it again when that returns FALSE. The
// insertion's action ends before the editing begins, and the removal is an action of its own.
CProLibProfil* CVnProLibProfilDoc::InsertNewProfil(CProLibProfilTabell* list) {
  if (!list) return nullptr;
  CProLibProfil* profile = nullptr;
  {
    CUserAction action(this, CUserAction::kInsertName);
    CVnRecord* record = list->GetAt(list->AddTail(nullptr, 0, nullptr));
    if (record && record->IsKindOf(RUNTIME_CLASS(CProLibProfil)))
      profile = static_cast<CProLibProfil*>(record);
  }
  if (!profile) return nullptr;
  if (EditProfil(profile)) return profile;
  DeleteProfil(list, profile);
  return nullptr;
}

BOOL CVnProLibProfilDoc::EditProfil(CProLibProfil*) { return TRUE; }

// Removes a profile only from the list that owns it; a null argument, another owner or a profile
// not found gives FALSE before an action is opened.
BOOL CVnProLibProfilDoc::DeleteProfil(CProLibProfilTabell* list, CProLibProfil* profile) {
  if (!list || !profile || profile->GetOwnerList() != list) return FALSE;
  const int index = list->IndexOf(profile);
  if (index < 0) return FALSE;
  CUserAction action(this, CUserAction::kDeleteName);
  list->RemoveRecordAt(index, 0, nullptr);
  return TRUE;
}

CProLibProfilTabell* CVnProLibProfilDoc::NewTableList(BOOL numbered) {
  CProLibProfilKjoringRec* root = GetTableRoot();
  if (!root || !root->IsModifiable()) return nullptr;
  int tableIndex = CTreProfilKjoringRec::kUserSawnTable;
  // Asked before the action is opened, so that a refused choice leaves no user action behind.
  if (!AskTableKind(tableIndex)) return nullptr;
  CUserAction action(this, CUserAction::kInsertName);
  return root->CreateTable(0, tableIndex, numbered);
}

BOOL CVnProLibProfilDoc::AskTableKind(int& tableIndex) {
  tableIndex = CTreProfilKjoringRec::kUserSawnTable;
  return TRUE;
}

// The fixed answer is a plain close, which sends CanCloseFrame on to the base's own check.
int CVnProLibProfilDoc::AskHowToClose(BOOL) { return kCloseTable; }

// --- Commands ---------------------------------------------------------------------------------------

CVnProfilMDTemplate* CVnProLibProfilDoc::GetProfilTemplate() const {
  // Null when the document has no template or one of another class; callers then skip switching
  // its ASCII mode.
  return dynamic_cast<CVnProfilMDTemplate*>(GetDocTemplate());
}

void CVnProLibProfilDoc::OnAllowEditing() {
  CProLibProfilKjoringRec* root = GetTableRoot();
  if (!root) return;
  {
    // The switch is kept out of the undo list, which is emptied afterwards, so that no undo step
    // reaches back across a change of the editing permission.
    CVnUndoSuspend suspend(GetUndoList());
    root->SetEditingAllowed(!root->IsEditingAllowed());
  }
  GetUndoList()->Clear();
  UpdateAllViews(nullptr, kHintEditingSwitched, nullptr);
}

// Saves a text copy through the ordinary save while the document is in ASCII mode. Path, title and
// modified flag are noted beforehand and restored at the end, since the save works on the document
// itself.
void CVnProLibProfilDoc::OnSaveAscii() {
  CProLibProfilKjoringRec* root = GetTableRoot();
  if (!root || !root->IsEditingAllowed()) return;
  const std::string path = GetPathName();
  const std::string title = GetTitle();
  // The save dialog proposes the table's name without its extension.
  const size_t dot = path.rfind('.');
  const size_t slash = path.find_last_of('/');
  const std::string stem =
      dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
  if (!stem.empty()) CZebDocument::SetPathName(stem, FALSE);
  CVnProfilMDTemplate* profilTemplate = GetProfilTemplate();
  if (profilTemplate) profilTemplate->SetAsciiMode(TRUE);
  // Together with the save-command mode below, this flag makes SetPathName return early, so the
  // copy's name does not become the table's.
  m_bAscii = TRUE;
  // Writing the ASCII form is no save of the table: it stays modified when
  // it was.
  const BOOL modified = IsModified();
  {
    CSerializeModeScope mode(kSerializeSaveCommand);
    DoSave(nullptr, TRUE);
  }
  m_bAscii = FALSE;
  if (profilTemplate) profilTemplate->SetAsciiMode(FALSE);
  SetModifiedFlag(modified);
  // The table keeps its own path and name.
  if (!path.empty()) CZebDocument::SetPathName(path, FALSE);
  // The title is put back last, because setting a path may change it.
  SetTitle(title);
}

void CVnProLibProfilDoc::OnReadAscii() {
  CProLibProfilKjoringRec* root = GetTableRoot();
  CProLibTableManager* manager = GetProLibTableManager();
  if (!root || !root->IsEditingAllowed() || !manager) return;
  CVnProfilMDTemplate* profilTemplate = GetProfilTemplate();
  // The template is in ASCII mode only while the file is chosen, and it is reset before the answer
  // is looked at, so that cancelling does not leave it on.
  if (profilTemplate) profilTemplate->SetAsciiMode(TRUE);
  std::string path;
  const BOOL chosen = manager->GetHost().PromptForTableFile(path);
  if (profilTemplate) profilTemplate->SetAsciiMode(FALSE);
  if (!chosen) return;
  CWaitCursor wait;
  {
    CSerializeModeScope mode(kSerializeOpen);
    ReadAsciiFile(path);
  }
  // The lists of the open tables' profiles learn the rows read once.
  manager->OnProfilesChanged(root);
}

std::string CVnProLibProfilDoc::GetProposedFileName() {
  const std::string name = CZebDocument::GetProposedFileName();
  const std::string folder = GetUserDataDirectory();
  std::error_code error;
  // A folder that already exists is no error; when it cannot be made, the bare name is proposed
  // instead.
  std::filesystem::create_directories(folder, error);
  return error ? name : JoinTablePath(folder, name);
}

// CanCloseFrame calls this as well as the menu, so the check cannot be left to the command's
// enabled state.
void CVnProLibProfilDoc::OnSaveTable() {
  CProLibProfilKjoringRec* root = GetTableRoot();
  if (root && root->IsModifiable()) OnFileSave();
}

void CVnProLibProfilDoc::OnSaveTableAs() {
  CProLibProfilKjoringRec* root = GetTableRoot();
  if (root && root->IsModifiable()) OnFileSaveAs();
}

void CVnProLibProfilDoc::OnCloseTable() { OnFileClose(); }

void CVnProLibProfilDoc::OnNewTableList() { NewTableList(FALSE); }

void CVnProLibProfilDoc::OnNewProfil() {
  CProLibProfilKjoringRec* root = GetTableRoot();
  // Checked here so that the command does nothing where NewProfil would show its refusal.
  if (root && root->IsModifiable()) NewProfil();
}

void CVnProLibProfilDoc::OnUpdateSaveTable(CCmdUI* pCmdUI) {
  CProLibProfilKjoringRec* root = GetTableRoot();
  pCmdUI->Enable(root && root->IsModifiable() && IsModified());
}

void CVnProLibProfilDoc::OnUpdateModifiable(CCmdUI* pCmdUI) {
  CProLibProfilKjoringRec* root = GetTableRoot();
  pCmdUI->Enable(root && root->IsModifiable());
}

void CVnProLibProfilDoc::OnUpdateEditingAllowed(CCmdUI* pCmdUI) {
  CProLibProfilKjoringRec* root = GetTableRoot();
  pCmdUI->Enable(root && root->IsEditingAllowed());
}

void CVnProLibProfilDoc::OnUpdateAllowEditing(CCmdUI* pCmdUI) {
  CProLibProfilKjoringRec* root = GetTableRoot();
  // Enabled even while editing is off, since this command is what switches it on; the check mark
  // shows the current state.
  pCmdUI->Enable(TRUE);
  pCmdUI->SetCheck(root && root->IsEditingAllowed() ? 1 : 0);
}

void CVnProLibProfilDoc::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CVnProLibProfilDoc::OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

// Takes the commands a table does not offer, so that they do not travel on to another handler.
void CVnProLibProfilDoc::OnNoCommand() {}

// Tells from the first bytes whether a file is a table of this module, without loading it. A
// missing file, too few bytes or another magic line gives FALSE.
BOOL CVnProLibProfilDoc::IsTableFile(const std::string& path) {
  // Only a regular file is looked into: opening a pipe or a device could
  // wait for ever.
  std::error_code error;
  if (!std::filesystem::is_regular_file(ToNativePath(path), error)) return FALSE;
  std::ifstream in(ToNativePath(path), std::ios::binary);
  if (!in) return FALSE;
  // Key (int32), magic line (an archive text), module: int32, or int16 in
  // the files of format version 0.
  unsigned char head[64] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  const auto got = static_cast<size_t>(in.gcount());
  const std::string magic = CVnDocument::kMagicLine;
  // Four key bytes and one length byte precede the magic line: with a line of 20 characters the
  // module would start at byte 25, and 29 bytes must have been read, for the short form too.
  const size_t moduleAt = 4 + 1 + magic.size();
  if (got < moduleAt + 4 || head[4] != magic.size()) return FALSE;
  if (std::string(reinterpret_cast<const char*>(head + 5), magic.size()) != magic) return FALSE;
  // The bytes are joined lowest first, whatever the machine's own order. The top one is widened to
  // unsigned before the shift, which could otherwise reach the sign bit of an int.
  const std::uint32_t key =
      head[0] | (head[1] << 8) | (head[2] << 16) | (static_cast<std::uint32_t>(head[3]) << 24);
  const BOOL shortForm = key == static_cast<std::uint32_t>(CVnDocument::kFileKeyBase);
  // A key equal to the base means a two-byte module: the bytes 48 00 (hex) give 72, as 48 00 00 00
  // do in the long form.
  const std::uint32_t module = shortForm
                                   ? static_cast<std::uint32_t>(head[moduleAt] | (head[moduleAt + 1] << 8))
                                   : head[moduleAt] | (head[moduleAt + 1] << 8) | (head[moduleAt + 2] << 16) |
                                         (static_cast<std::uint32_t>(head[moduleAt + 3]) << 24);
  return module == static_cast<std::uint32_t>(kModule);
}
