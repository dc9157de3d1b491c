/*
 * Directs the file commands to an ordered list of owned templates. OnFileOpen gets a name from
 * DoPromptFileName and passes it to the application, or straight to OpenDocumentFile when there is
 * none. OpenDocumentFile makes the path absolute, lets the templates rate it and has the best one
 * open it. The order in which templates were added settles ties and the fallback for File New.
 */
#include "platform/gui/DocManager.h"

#include <filesystem>

#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

namespace {

// "Name (*.ext)|*.ext|" of a template, or nothing when it has no filter.
std::string FilterOf(const CDocTemplate* pTemplate, std::string* defaultExt) {
  std::string name, ext;
  if (!pTemplate->GetDocString(name, CDocTemplate::filterName) || name.empty() ||
      !pTemplate->GetDocString(ext, CDocTemplate::filterExt) || ext.empty())
    return {};
  // Written only once both strings are there, so the caller's value survives a template without a
  // filter. ".txt" becomes "txt".
  if (defaultExt) *defaultExt = ext[0] == '.' ? ext.substr(1) : ext;
  std::string pattern;
  // Several extensions may be given, separated by ";".
  size_t start = 0;
  // ".txt;.log" becomes "*.txt;*.log". A trailing ";" leaves start equal to the size, which substr
  // still accepts; the empty piece is skipped.
  while (start <= ext.size()) {
    size_t end = ext.find(';', start);
    std::string one = ext.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!one.empty()) {
      if (!pattern.empty()) pattern += ';';
      pattern += "*" + one;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return name + "|" + pattern + "|";
}

}  // namespace

// Works on the text alone, so the file need not exist: "/a/b/../c.txt" gives "/a/c.txt".
// MatchDocType compares paths in this form to find open documents. On an error the path comes back
// unchanged.
std::string FullPath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(path), ec);
  if (ec) return path;
  return p.lexically_normal().string();
}

CDocManager::CDocManager() = default;

CDocManager::~CDocManager() = default;

// Null is dropped here, so the loops over the list can use its entries untested.
void CDocManager::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate) {
  if (pTemplate) m_templateList.push_back(std::move(pTemplate));
}

std::vector<CDocTemplate*> CDocManager::GetTemplates() const {
  std::vector<CDocTemplate*> list;
  for (const auto& t : m_templateList) list.push_back(t.get());
  return list;
}

CDocTemplate* CDocManager::GetFirstDocTemplate() const {
  return m_templateList.empty() ? nullptr : m_templateList.front().get();
}

void CDocManager::OnFileNew() {
  // The first template that names a document for File New; the first
  // template when none does.
  CDocTemplate* chosen = nullptr;
  for (const auto& t : m_templateList) {
    std::string name;
    if (t->GetDocString(name, CDocTemplate::fileNewName) && !name.empty()) {
      chosen = t.get();
      break;
    }
  }
  if (!chosen) chosen = GetFirstDocTemplate();
  // A null name asks the template for a new document.
  if (chosen) chosen->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen() {
  std::string fileName;
  if (!DoPromptFileName(fileName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
    return;
  if (CWinApp* app = AfxGetApp()) {
    app->OpenDocumentFile(fileName.c_str());
  } else {
    OpenDocumentFile(fileName.c_str());
  }
}

CDocument* CDocManager::OpenDocumentFile(const char* lpszFileName) {
  // Null opens nothing here, unlike in the template's function of the same name.
  if (!lpszFileName || !*lpszFileName) return nullptr;
  std::string path = FullPath(lpszFileName);
  CDocTemplate* best = nullptr;
  // Starting at noAttempt with a strict comparison, a template that answers noAttempt is not
  // chosen and a tie stays with the earlier one. Answers of 3, 3 and 4 pick the third template.
  CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
  CDocument* open = nullptr;
  for (const auto& t : m_templateList) {
    CDocument* match = nullptr;
    CDocTemplate::Confidence c = t->MatchDocType(path.c_str(), match);
    if (c > bestMatch) {
      bestMatch = c;
      best = t.get();
      open = match;
    }
    if (c == CDocTemplate::yesAlreadyOpen) break;
  }
  if (open) {
    // Already open: its first frame comes to the front.
    const std::vector<CView*>& views = open->GetViews();
    if (!views.empty()) {
      if (CFrameWnd* frame = views.front()->GetParentFrame()) frame->ActivateFrame();
    }
    return open;
  }
  // CDocTemplate::MatchDocType rates a path at least yesAttemptForeign, so this needs an empty
  // list or an override that answers noAttempt.
  if (!best) {
    MessageBox(AFX_IDP_FAILED_TO_OPEN_DOC, MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  return best->OpenDocumentFile(path.c_str());
}

// fileName carries the proposed name in and the chosen path out; it keeps its value when the user
// cancels.
BOOL CDocManager::DoPromptFileName(std::string& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate) {
  std::string filter, defaultExt;
  if (pTemplate) {
    filter = FilterOf(pTemplate, &defaultExt);
  } else {
    for (const auto& t : m_templateList) {
      std::string ext;
      // The default extension comes from the first template that has a filter; later ones no
      // longer report theirs.
      std::string one = FilterOf(t.get(), defaultExt.empty() ? &ext : nullptr);
      if (one.empty() || filter.find(one) != std::string::npos) continue;
      filter += one;
      if (defaultExt.empty()) defaultExt = ext;
    }
  }
  std::string all;
  if (!LoadString(AFX_IDS_ALLFILTER, all)) all = "*.*";
  filter += all + "|*.*||";
  CWinApp* app = AfxGetApp();
  CFileDialog dialog(bOpenFileDialog, defaultExt.empty() ? nullptr : defaultExt.c_str(), fileName.c_str(),
                     lFlags, filter.c_str(), app ? app->GetMainWnd() : nullptr);
  dialog.m_strTitle = LoadString(nIDSTitle);
  if (!bOpenFileDialog) {
    // A document is saved where it lies, a new one (a bare name) in the
    // user's documents folder: never in whatever folder a file dialog
    // visited last (a profile table's among the program's files).
    const size_t slash = fileName.find_last_of('/');
    // "/home/a.txt" gives "/home". For "/a.txt" the part before the slash is empty, so the root is
    // named outright.
    dialog.m_strInitialDir = slash == std::string::npos ? GetDocumentsDirectory()
                             : slash == 0               ? std::string("/")
                                                        : fileName.substr(0, slash);
  }
  if (dialog.DoModal() != IDOK) return FALSE;
  fileName = dialog.GetPathName();
  return TRUE;
}

// Stops at the first refusal; documents saved before it stay saved.
BOOL CDocManager::SaveAllModified() {
  for (const auto& t : m_templateList) {
    if (!t->SaveAllModified()) return FALSE;
  }
  return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession) {
  for (const auto& t : m_templateList) t->CloseAllDocuments(bEndSession);
}

// Documents whose close still waits for their windows are not counted, as GetDocumentCount looks
// at the open list only.
int CDocManager::GetOpenDocumentCount() const {
  int count = 0;
  for (const auto& t : m_templateList) count += t->GetDocumentCount();
  return count;
}
