/*
 * Keeps the installed contexts as a chain linked through m_pPrevious, with the latest on top, and
 * lets a static default context answer when the chain is empty. The chain holds plain pointers
 * that the installers own, and a context's destructor unlinks it. The base methods take document
 * strings from the string table, and most window requests do nothing, so document code can run
 * without a main window.
 */
#include "framework/data/VnAppContext.h"

#include <cstdlib>

#include "platform/base/ProgramModules.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"

namespace {

constexpr UINT kIdsLanguage = 27012;  // "1043\nNorsk"
constexpr UINT kIdsStandard = 27013;  // "...\n<the full name of the design standards>"
constexpr UINT kIdsDocName = 27017;   // "vndok"
constexpr UINT kIdsDocType = 27018;   // "Dokument"

CVnAppContext* g_pContext = nullptr;

CVnAppContext& HeadlessContext() {
  // Built on first use and not part of the chain, so GetInstalledAppContext still returns null
  // while this one answers.
  static CVnAppContext context;
  return context;
}

// Line n (0-based) of a text, or empty.
std::string LineOf(const std::string& text, int n) {
  size_t start = 0;
  for (int i = 0; i < n; ++i) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) return {};
    start = end + 1;
  }
  const size_t end = text.find('\n', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A string of the table, or the fallback when the table has none.
std::string StringOr(UINT id, const char* fallback) {
  std::string text;
  // An entry that loads but is empty counts as missing too.
  return LoadString(id, text) && !text.empty() ? text : std::string(fallback);
}

}  // namespace

CVnAppContext& GetAppContext() { return g_pContext ? *g_pContext : HeadlessContext(); }

CVnAppContext* GetInstalledAppContext() { return g_pContext; }

void InstallAppContext(CVnAppContext* context) {
  if (!context) return;
  // A context that is already installed is unlinked first; otherwise it could become its own
  // predecessor and the walks along the chain would not end.
  ReleaseAppContext(context);
  context->m_pPrevious = g_pContext;
  g_pContext = context;
}

void ReleaseAppContext(CVnAppContext* context) {
  if (!context) return;
  if (g_pContext == context) {
    g_pContext = context->m_pPrevious;
  } else {
    // With A, B and C installed in that order, releasing B links C to A and leaves C on top. A
    // context that is not in the chain changes no other link.
    for (CVnAppContext* above = g_pContext; above; above = above->m_pPrevious) {
      if (above->m_pPrevious == context) {
        above->m_pPrevious = context->m_pPrevious;
        break;
      }
    }
  }
  context->m_pPrevious = nullptr;
}

CVnAppContext::~CVnAppContext() { ReleaseAppContext(this); }

int CVnAppContext::GetLanguageId() const {
  const std::string text = LineOf(LoadString(kIdsLanguage), 0);
  // Only an empty line gives 1043; text that does not start with a number gives 0 from atoi.
  return text.empty() ? 1043 : std::atoi(text.c_str());
}

std::string CVnAppContext::GetLanguageName() const { return LineOf(LoadString(kIdsLanguage), 1); }

std::string CVnAppContext::GetStandardName() const { return LineOf(LoadString(kIdsStandard), 1); }

void CVnAppContext::GetDocTypeName(std::string& text) const { text = StringOr(kIdsDocType, "Dokument"); }

void CVnAppContext::GetDocName(std::string& text) const { text = StringOr(kIdsDocName, "vndok"); }

void CVnAppContext::GetFilterName(std::string& text, BOOL ownModule) const {
  std::string name, extension;
  GetDocTypeName(name);
  GetFilterExt(extension, ownModule);
  text = name + " (*" + extension + ")";
}

void CVnAppContext::GetFilterExt(std::string& text, BOOL ownModule) const {
  text = ownModule ? BuildDocExtension(GetModuleNumber()) : std::string(".vn?");
}

void CVnAppContext::GetRegFileTypeId(std::string& text) const {
  text = "QvintModul" + std::to_string(GetModuleNumber());
}

void CVnAppContext::GetRegFileTypeName(std::string& text) const {
  std::string name;
  GetDocTypeName(name);
  text = LoadString(AFX_IDS_APP_TITLE) + " " + name;
}

LRESULT CVnAppContext::SetMessageText(UINT, LPARAM, BOOL) { return 0; }

void CVnAppContext::OnDocumentStateChanged(CZebDocument*) {}

// Callers must be ready for null here, as with the run hold below.
std::unique_ptr<CVnCalcProgress> CVnAppContext::CreateCalcProgress(BOOL) { return nullptr; }

std::unique_ptr<CVnRunHold> CVnAppContext::HoldRequestsDuringRun() { return nullptr; }

void CVnAppContext::UpdateMainTitle(int) {}

void CVnAppContext::ShowFatalMessage(BOOL) {}

void CVnAppContext::ShowDocumentInfo(CVnDocument*) {}

void CVnAppContext::ShowPageSetup(CVnDocument*) {}

void CVnAppContext::PrintDocument(CVnDocument*, BOOL) {}

void CVnAppContext::PrintPreviewDocument(CVnDocument*) {}

BOOL CVnAppContext::StartModule(int module, const std::string& path) {
  const std::string program = ProgramForModule(module);
  // An empty program name means there is nothing to start, and the file is then not passed on.
  return !program.empty() && StartProgramWithFile(program, path) ? TRUE : FALSE;
}

// --- Free functions ------------------------------------------------------------------------

std::string BuildDocExtension(int module) {
  std::string extension = ".vn";
  // Module 9 gives '9', 10 gives 'a' and 35 gives 'z'; outside 0 to 35 no character is added.
  if (module >= 0 && module <= 9)
    extension += static_cast<char>('0' + module);
  else if (module >= 10 && module <= 35)
    extension += static_cast<char>('a' + module - 10);
  return extension;
}

std::string GetNormAbbreviation(int designCode) {
  static const char* const names[] = {"NS", "EU", "DIN", "BSI", "DS", "SBN"};
  // Codes count from 1 and the array from 0, so 3 reads entry 2, "DIN". The range test comes
  // first, so 0 or 7 does not index the array.
  return designCode >= 1 && designCode <= 6 ? names[designCode - 1] : "";
}
