#include "framework/data/VnDocument.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/data/VnAppContext.h"
#include "framework/data/VnMessages.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "platform/base/Archive.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/MessageSink.h"
#include "platform/base/Places.h"
#include "platform/base/ProgramModules.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/View.h"

IMPLEMENT_SERIAL(CVnDocument, CDocument, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr UINT kNotAFamilyFile = 27368;   // "Dette er ikke en Q-VINT fil."
constexpr UINT kOtherModule = 27369;      // "Denne filen er generert av %s. ..."
constexpr UINT kOtherDesignCode = 27370;  // "Denne filen inneholder norm %s. ..."
constexpr UINT kNotStarted = 27371;       // "Programmet for denne filen kunne ikke startes."
constexpr UINT kNewerFile = 27372;        // "Filen er laget med en nyere programversjon ..."
constexpr UINT kModuleNameBase = 27020;   // + module number: its display name

// A format text of the string table with its "%s" replaced by the text, cut
// to at most 255 characters.
std::string FormatQuestion(UINT id, const std::string& argument) {
  return Utf8Left(FormatPlacesString(id, {argument}), 255);
}

}  // namespace

CVnDocument::~CVnDocument() = default;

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
  m_nModule = ReadFileInt(ar, shortForm);
  m_nDesignCode = ReadFileInt(ar, shortForm);
  m_nLanguageId = ReadFileInt(ar, shortForm);
  m_created = ar.ReadTime();
  m_strCreatedBy = ar.ReadString();
  m_saved = ar.ReadTime();
  m_strSavedBy = ar.ReadString();
  m_strContents = ar.ReadString();

  if (m_strMagic != kMagicLine) {
    MessageBox(FileRefusalText(LoadString(kNotAFamilyFile)), MB_OK | MB_ICONERROR, kNotAFamilyFile);
    ThrowUserException();
  }
  if (!m_bCheckHeader) return;
  // A header that names no program of the family, or no design code, is
  // damaged: no program could open the file, so there is nothing to ask.
  // It is refused as a file of a wrong form, as a damaged tree is.
  if (!NamesKnownProgram()) ThrowArchiveException(CArchiveException::badIndex);
  if (!CheckModule() || !CheckDesignCode()) ThrowUserException();
}

BOOL CVnDocument::ReadFileHeader(const std::string& path, BOOL checkHeader) {
  m_strFilePath = path;
  m_bCheckHeader = checkHeader;
  m_bHeaderOnly = TRUE;
  CFile file;
  CFileException error;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    if (error.m_strFileName.empty()) error.m_strFileName = path;
    m_bHeaderOnly = FALSE;
    m_bCheckHeader = TRUE;
    ReportSaveLoadException(path.c_str(), &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  try {
    CArchive ar(&file, CArchive::load, 512);
    SetArchiveDocument(ar, this);
    Serialize(ar);
    ar.Close();
    file.Close();
  } catch (const std::exception& e) {
    file.Abort();
    m_bHeaderOnly = FALSE;
    m_bCheckHeader = TRUE;
    ReportSaveLoadException(path.c_str(), &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  m_bCheckHeader = TRUE;
  m_bHeaderOnly = FALSE;
  return TRUE;
}

BOOL CVnDocument::NamesKnownProgram() const {
  const BOOL knownModule = GetAppContext().IsOwnModule(m_nModule) || !ProgramForModule(m_nModule).empty();
  return knownModule && !GetNormAbbreviation(m_nDesignCode).empty();
}

BOOL CVnDocument::CheckModule() {
  if (GetAppContext().IsOwnModule(m_nModule)) return TRUE;
  // Only the other program of the family is named and started.
  if (ProgramForModule(m_nModule).empty()) return FALSE;
  if (MessageBox(FileRefusalText(FormatQuestion(kOtherModule, GetModuleName())),
                 MB_YESNO | MB_ICONQUESTION) == IDYES)
    OpenWithShell();
  return FALSE;
}

BOOL CVnDocument::CheckDesignCode() {
  if (m_nDesignCode == GetAppContext().GetDesignCode()) return TRUE;
  if (MessageBox(FileRefusalText(FormatQuestion(kOtherDesignCode, GetNormAbbreviation(m_nDesignCode))),
                 MB_YESNO | MB_ICONQUESTION) == IDYES)
    OpenWithShell();
  return FALSE;
}

std::string CVnDocument::FileRefusalText(const std::string& cause) const {
  return FormatSaveLoadFailure(AFX_IDP_FAILED_TO_OPEN_DOC, ToNativePath(m_strFilePath), cause);
}

void CVnDocument::OpenWithShell() {
  // The program of this module would only refuse the file again (no
  // program of the family works to another norm); a start that fails says
  // so as well.
  CVnAppContext& app = GetAppContext();
  if (app.IsOwnModule(m_nModule) || !app.StartModule(m_nModule, m_strFilePath))
    MessageBox(kNotStarted, MB_OK | MB_ICONERROR);
}

void CVnDocument::SetFormatVersion(int version) {
  m_nFormatVersion = version;
  m_nFileKey = static_cast<std::int32_t>(kFileKeyBase + version);
}

void CVnDocument::SetCurrentFormatVersion() { SetFormatVersion(GetAppContext().GetFileFormatVersion()); }

std::string CVnDocument::GetModuleName() const {
  if (m_nModule < 0 || m_nModule > 0xFFFF) return {};
  return LoadString(kModuleNameBase + static_cast<UINT>(m_nModule));
}

std::string CVnDocument::GetDesignCodeName() const { return GetNormAbbreviation(m_nDesignCode); }

std::string CVnDocument::GetLanguageText() const { return std::to_string(m_nLanguageId); }

void CVnDocument::StampNewHeader() {
  const CVnAppContext& app = GetAppContext();
  SetFormatVersion(app.GetFileFormatVersion());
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

LRESULT CVnDocument::SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView) {
  // A view may go while the others are told: the list of the start, each
  // view only while it is still the document's.
  const std::vector<CView*> views = GetViews();
  LRESULT result = 0;
  for (CView* view : views) {
    if (static_cast<CObject*>(view) == exceptView) continue;
    const std::vector<CView*>& now = GetViews();
    if (std::find(now.begin(), now.end(), view) == now.end() || !view->m_hWnd) continue;
    result = view->SendMessage(message, wParam, lParam);
  }
  return result;
}

void CVnDocument::UpdateAllViews(CObject* sender, LPARAM hint, CObject* hintObject) {
  CDocument::UpdateAllViews(dynamic_cast<CView*>(sender), hint, hintObject);
}

void CVnDocument::NotifyTreeItemsChanged() {
  if (m_nTreeNoticeHolds > 0) {
    m_bTreeNoticeWaiting = TRUE;
    return;
  }
  SendMessageToViews(VNM_TREEITEMCHANGED, 1, 0);
}

BOOL CVnDocument::EndTreeItemNoticeHold() {
  if (m_nTreeNoticeHolds > 0) --m_nTreeNoticeHolds;
  if (m_nTreeNoticeHolds > 0) return FALSE;
  const BOOL waiting = m_bTreeNoticeWaiting;
  m_bTreeNoticeWaiting = FALSE;
  return waiting;
}

// --- Steps of the platform's document ----------------------------------------------------

BOOL CVnDocument::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  StampNewHeader();
  return TRUE;
}

BOOL CVnDocument::OnOpenDocument(const char* path) {
  m_strFilePath = path ? path : "";
  return CDocument::OnOpenDocument(path);
}

void CVnDocument::ReportSaveLoadException(const char* path, const std::exception* e, BOOL saving,
                                          UINT promptId) {
  // A record of a file newer than the program refused it (a bad schema):
  // the message says that the file was made by a newer version.
  const auto* archive = dynamic_cast<const CArchiveException*>(e);
  if (!saving && archive && archive->m_cause == CArchiveException::badSchema &&
      m_nFormatVersion > GetAppContext().GetFileFormatVersion()) {
    MessageBox(FormatSaveLoadFailure(promptId, path ? path : "", LoadString(kNewerFile)),
               MB_OK | MB_ICONEXCLAMATION, kNewerFile);
    return;
  }
  CDocument::ReportSaveLoadException(path, e, saving, promptId);
}

BOOL CVnDocument::OnSaveDocument(const char* path) {
  const CTime saved = m_saved;
  const std::string savedBy = m_strSavedBy;
  if (CDocument::OnSaveDocument(path)) return TRUE;
  // Nothing was written: the stamp of the last save stays.
  m_saved = saved;
  m_strSavedBy = savedBy;
  return FALSE;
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

CVnDocument* GetArchiveDocument(const CArchive& ar) { return dynamic_cast<CVnDocument*>(ar.m_pDocument); }

void SetArchiveDocument(CArchive& ar, CVnDocument* document) { ar.m_pDocument = document; }

int ReadFileInt(CArchive& ar, bool shortForm) {
  if (shortForm) {
    std::int16_t value;
    ar >> value;
    return value;
  }
  std::int32_t value;
  ar >> value;
  return value;
}
