#include "framework/data/VnDocument.h"

#include <cerrno>
#include <cstdint>

#include "framework/data/VnAppContext.h"
#include "framework/data/VnCountrySettings.h"
#include "framework/data/VnDocumentBuffer.h"
#include "framework/data/VnMultiDocTemplate.h"
#include "platform/base/Archive.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

IMPLEMENT_SERIAL(CVnDocument, CObject, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr UINT kNotAFamilyFile = 27368;   // "Dette er ikke en Q-VINT fil."
constexpr UINT kOtherModule = 27369;      // "Denne filen er generert av %s. ..."
constexpr UINT kOtherDesignCode = 27370;  // "Denne filen inneholder norm %s. ..."
constexpr UINT kModuleNameBase = 27020;   // + module number: its display name
constexpr UINT kFailedToOpen = 61697;     // "Failed to open document."
constexpr UINT kFailedToSave = 61698;     // "Failed to save document."

// A format text of the string table with its "%s" replaced by the text, cut
// to at most 255 characters.
std::string FormatQuestion(UINT id, const std::string& argument) {
  std::string text = LoadString(id);
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, argument);
  // Count characters, not bytes, and never cut one in half.
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters > 255) {
      text.resize(i);
      break;
    }
  }
  return text;
}

// Reads a 32-bit value, or a 16-bit one widened with its sign.
int ReadHeaderInt(CArchive& ar, bool shortForm) {
  if (shortForm) {
    std::int16_t value;
    ar >> value;
    return value;
  }
  std::int32_t value;
  ar >> value;
  return value;
}

}  // namespace

CVnDocument::~CVnDocument() {
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

// --- Header ----------------------------------------------------------------------------

void CVnDocument::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    m_saved = CTime::GetCurrentTime();
    m_strSavedBy = GetAppContext().GetUserInitials();
    ar << m_nFileKey;
    ar.WriteString(m_strMagic);
    ar << static_cast<std::int32_t>(m_nModule) << static_cast<std::int32_t>(m_nDesignCode)
       << static_cast<std::int32_t>(m_nLanguageId);
    ar.WriteTime(m_created);
    ar.WriteString(m_strCreatedBy);
    ar.WriteTime(m_saved);
    ar.WriteString(m_strSavedBy);
    ar.WriteString(m_strContents);
    return;
  }

  std::int32_t key;
  ar >> key;
  m_nFileKey = key;
  m_nFormatVersion = static_cast<int>(static_cast<std::int64_t>(key) - kFileKeyBase);
  m_strMagic = ar.ReadString();
  DWORD flags = 0;
  if (!GetArchiveFlags(flags)) ThrowArchiveException(CArchiveException::badSchema);
  const bool shortForm = (flags & 0x01) != 0;
  m_nModule = ReadHeaderInt(ar, shortForm);
  m_nDesignCode = ReadHeaderInt(ar, shortForm);
  m_nLanguageId = ReadHeaderInt(ar, shortForm);
  m_created = ar.ReadTime();
  m_strCreatedBy = ar.ReadString();
  m_saved = ar.ReadTime();
  m_strSavedBy = ar.ReadString();
  m_strContents = ar.ReadString();

  if (m_strMagic != kMagicLine) {
    MessageBox(kNotAFamilyFile, MB_OK | MB_ICONERROR);
    ThrowUserException();
  }
  if (!m_bCheckHeader) return;
  if (!CheckModule() || !CheckDesignCode()) ThrowUserException();
}

BOOL CVnDocument::ReadFileHeader(const std::string& path, BOOL checkHeader) {
  m_strFilePath = path;
  m_bCheckHeader = checkHeader;
  m_bHeaderOnly = TRUE;
  CFile file;
  CFileException error;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    m_bHeaderOnly = FALSE;
    m_bCheckHeader = TRUE;
    ReportSaveLoadException(path.c_str(), &error, FALSE, kFailedToOpen);
    return FALSE;
  }
  try {
    CArchive ar(&file, CArchive::load, 512);
    SetArchiveDocument(ar, this);
    Serialize(ar);
    ar.Close();
    file.Close();
  } catch (const CException& e) {
    file.Abort();
    m_bHeaderOnly = FALSE;
    m_bCheckHeader = TRUE;
    ReportSaveLoadException(path.c_str(), &e, FALSE, kFailedToOpen);
    return FALSE;
  }
  m_bCheckHeader = TRUE;
  m_bHeaderOnly = FALSE;
  return TRUE;
}

BOOL CVnDocument::CheckModule() {
  if (GetAppContext().IsOwnModule(m_nModule)) return TRUE;
  if (MessageBox(FormatQuestion(kOtherModule, GetModuleName()), MB_YESNO | MB_ICONQUESTION) == IDYES)
    OpenWithShell();
  return FALSE;
}

BOOL CVnDocument::CheckDesignCode() {
  if (m_nDesignCode == GetAppContext().GetDesignCode()) return TRUE;
  if (MessageBox(FormatQuestion(kOtherDesignCode, GetNormAbbreviation(m_nDesignCode)),
                 MB_YESNO | MB_ICONQUESTION) == IDYES)
    OpenWithShell();
  return FALSE;
}

void CVnDocument::OpenWithShell() {
  // The program of this module would only refuse the file again.
  if (GetAppContext().IsOwnModule(m_nModule)) return;
  GetAppContext().StartModule(m_nModule, m_strFilePath);
}

void CVnDocument::SetFormatVersion(int version) {
  m_nFormatVersion = version;
  m_nFileKey = static_cast<std::int32_t>(kFileKeyBase + version);
}

void CVnDocument::SetCurrentFormatVersion() { SetFormatVersion(GetAppContext().GetFormatVersion()); }

std::string CVnDocument::GetModuleName() const {
  if (m_nModule < 0 || m_nModule > 0xFFFF) return {};
  return LoadString(kModuleNameBase + static_cast<UINT>(m_nModule));
}

std::string CVnDocument::GetDesignCodeName() const { return GetNormAbbreviation(m_nDesignCode); }

std::string CVnDocument::GetLanguageText() const { return std::to_string(m_nLanguageId); }

void CVnDocument::StampNewHeader() {
  const CVnAppContext& app = GetAppContext();
  SetFormatVersion(app.GetFormatVersion());
  m_strMagic = kMagicLine;
  m_nModule = app.GetModuleNumber();
  m_nDesignCode = app.GetDesignCode();
  m_nLanguageId = app.GetLanguageId();
  m_created = CTime::GetCurrentTime();
  m_strCreatedBy = app.GetUserInitials();
  m_saved = m_created;
  m_strSavedBy = m_strCreatedBy;
}

// --- Operations of the documents ----------------------------------------------------------

BOOL CVnDocument::ShowCalculationDialog() { return TRUE; }
DWORD CVnDocument::RunCalculation() { return 0; }
void CVnDocument::OnCalculated(DWORD) {}

BOOL CVnDocument::GetArchiveFlags(DWORD& flags) {
  flags = m_nFormatVersion == 0 ? 0x01 : 0;
  return TRUE;
}

BOOL CVnDocument::IsOwnModule() { return GetAppContext().IsOwnModule(m_nModule); }

LRESULT CVnDocument::SendMessageToViews(UINT, WPARAM, LPARAM, CObject*) { return 0; }

void CVnDocument::UpdateAllViews(CObject*, LPARAM, CObject*) {}

// --- The platform document's part ----------------------------------------------------------

BOOL CVnDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.clear();
  SetModifiedFlag(FALSE);
  StampNewHeader();
  return TRUE;
}

BOOL CVnDocument::OnOpenDocument(const char* path) {
  m_strFilePath = path ? path : "";
  CFile file;
  CFileException error;
  if (!file.Open(m_strFilePath, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    ReportSaveLoadException(path, &error, FALSE, kFailedToOpen);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag(TRUE);  // dirty while it is being read
  try {
    CArchive ar(&file, CArchive::load);
    SetArchiveDocument(ar, this);
    Serialize(ar);
    ar.Close();
    file.Close();
  } catch (const CException& e) {
    file.Abort();
    DeleteContents();
    ReportSaveLoadException(path, &e, FALSE, kFailedToOpen);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CVnDocument::OnSaveDocument(const char* path) {
  const std::string target = path ? path : "";
  const CTime saved = m_saved;
  const std::string savedBy = m_strSavedBy;
  CVnDocumentBuffer file;
  try {
    CArchive ar(&file, CArchive::store);
    SetArchiveDocument(ar, this);
    Serialize(ar);
    ar.Close();
  } catch (const CException& e) {
    m_saved = saved;
    m_strSavedBy = savedBy;
    ReportSaveLoadException(path, &e, TRUE, kFailedToSave);
    return FALSE;
  }
  const std::vector<BYTE>& bytes = file.Data();
  if (!WriteFileAtomically(path,
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    const int code = errno;
    m_saved = saved;
    m_strSavedBy = savedBy;
    CFileException error(CFileException::CauseFromErrno(code), code, target);
    ReportSaveLoadException(path, &error, TRUE, kFailedToSave);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CVnDocument::OnCloseDocument() {
  const BOOL autoDelete = m_bAutoDelete;
  DeleteContents();
  if (autoDelete) delete this;
}

void CVnDocument::DeleteContents() {}

BOOL CVnDocument::SaveModified() { return TRUE; }

void CVnDocument::SetPathName(const std::string& path, BOOL addToRecentFiles) {
  m_strPathName = path;
  const size_t slash = path.find_last_of("/\\");
  SetTitle(slash == std::string::npos ? path : path.substr(slash + 1));
  static_cast<void>(addToRecentFiles);  // the platform keeps no list of its own here
}

void CVnDocument::SetTitle(const std::string& title) { m_strTitle = title; }

BOOL CVnDocument::DoSave(const char* path, BOOL replace) {
  std::string target = path ? path : "";
  if (target.empty()) {
    if (!GetAppContext().PromptSaveFileName(this, target) || target.empty()) return FALSE;
  }
  if (!OnSaveDocument(target.c_str())) return FALSE;
  if (replace) SetPathName(target);
  return TRUE;
}

BOOL CVnDocument::DoFileSave() {
  return DoSave(m_strPathName.empty() ? nullptr : m_strPathName.c_str(), TRUE);
}

void CVnDocument::ReportSaveLoadException(const char*, const std::exception* error, BOOL saving,
                                          UINT defaultPromptId) {
  if (dynamic_cast<const CUserException*>(error)) return;
  std::string text = LoadString(defaultPromptId ? defaultPromptId : (saving ? kFailedToSave : kFailedToOpen));
  std::string detail;
  if (const auto* platform = dynamic_cast<const CException*>(error);
      platform && platform->GetErrorMessage(detail) && !detail.empty())
    text += "\n" + detail;
  MessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// --- Free functions ------------------------------------------------------------------------

void FormatTimeStamp(CTime time, const std::string& initials, std::string& text) {
  const CVnCountrySettings& settings = CVnCountrySettings::Instance();
  std::string date, clock;
  settings.FormatDate(time, date, settings.GetShortDateElements());
  settings.FormatTime(time, clock);
  text = date + " " + clock;
  if (!initials.empty()) text += " " + initials;
}

// The archive keeps the platform document's pointer; until the document
// base is the platform's document, the pointer carries ours unchanged.
CVnDocument* GetArchiveDocument(const CArchive& ar) { return reinterpret_cast<CVnDocument*>(ar.m_pDocument); }

void SetArchiveDocument(CArchive& ar, CVnDocument* document) {
  ar.m_pDocument = reinterpret_cast<CDocument*>(document);
}
