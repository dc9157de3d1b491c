/*
 * Makes documents and their frames, and rates how well a file suits them. Open documents sit in
 * m_docList; one whose close must wait for its windows moves to m_closingList through
 * KeepWhileClosing, and DetachDocument takes a document out of either list. Frames are not kept
 * here: CreateNewFrame passes them to an owning frame window. The document strings are read from
 * the string resource at each GetDocString call, while the menu is loaded once and shared.
 */
#include "platform/gui/DocTemplate.h"

#include <algorithm>

#include "platform/base/StringTable.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/Document.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

namespace {

// Compares by recursion and minds case. For "a.txt" against "*.txt", the star first tries to cover
// nothing, then "a", after which ".txt" fits the rest.
bool MatchOne(const char* name, const char* pattern) {
  // "*" any text, "?" one character.
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*') {
    for (const char* n = name;; ++n) {
      // Tried before the end of the name is tested, so that a star may also stand for nothing at
      // the end: "a" fits "a*".
      if (MatchOne(n, pattern + 1)) return true;
      if (*n == '\0') return false;
    }
  }
  if (*name == '\0') return false;
  if (*pattern == '?' || *pattern == *name) return MatchOne(name + 1, pattern + 1);
  return false;
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// One fitting pattern is enough; empty pieces are skipped, so an empty list fits no name. A star
// also runs across "/", which is why MatchDocType passes the name without its folder.
BOOL MatchFilePattern(const std::string& fileName, const std::string& patterns) {
  size_t start = 0;
  while (start <= patterns.size()) {
    size_t end = patterns.find(';', start);
    std::string one = patterns.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!one.empty() && MatchOne(fileName.c_str(), one.c_str())) return TRUE;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return FALSE;
}

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() {
  // Documents go before the template; their frames are long gone by now.
  for (auto* list : {&m_docList, &m_closingList}) {
    while (!list->empty()) {
      // Taken out of the list first, so the list no longer holds the document while it is
      // destroyed. Its link to the template is cut before that, at a time when the template is
      // itself going away.
      std::unique_ptr<CDocument> doc = std::move(list->back());
      list->pop_back();
      if (doc) doc->m_pDocTemplate = nullptr;
    }
  }
}

// For "A\nB\n" index 1 gives "B", index 2 an empty string with TRUE, and index 3 FALSE. Callers
// therefore test both the result and the text.
BOOL CDocTemplate::GetDocString(std::string& rString, DocStringIndex index) const {
  rString.clear();
  std::string all;
  if (!LoadString(m_nIDResource, all)) return FALSE;
  int i = 0;
  size_t start = 0;
  while (true) {
    size_t end = all.find('\n', start);
    if (i == static_cast<int>(index)) {
      rString = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
      return TRUE;
    }
    if (end == std::string::npos) return FALSE;
    start = end + 1;
    ++i;
  }
}

// A copy of the list with borrowed pointers: closing a document changes m_docList, so the loops
// below walk this copy instead.
std::vector<CDocument*> CDocTemplate::GetDocuments() const {
  std::vector<CDocument*> docs;
  for (const auto& d : m_docList) docs.push_back(d.get());
  return docs;
}

void CDocTemplate::AddDocument(std::unique_ptr<CDocument> pDoc) {
  if (!pDoc) return;
  // The closing document reaches KeepWhileClosing and DetachDocument through this link.
  pDoc->m_pDocTemplate = this;
  m_docList.push_back(std::move(pDoc));
}

// Both lists are searched because a close can end at once or after waiting. The caller becomes the
// owner: CDocument::EndClose destroys the document by letting the result go.
std::unique_ptr<CDocument> CDocTemplate::DetachDocument(CDocument* pDoc) {
  for (auto* list : {&m_docList, &m_closingList}) {
    auto it = std::find_if(list->begin(), list->end(), [pDoc](const auto& d) { return d.get() == pDoc; });
    if (it == list->end()) continue;
    std::unique_ptr<CDocument> doc = std::move(*it);
    list->erase(it);
    doc->m_pDocTemplate = nullptr;
    return doc;
  }
  return nullptr;
}

// The link to the template stays set, unlike in DetachDocument, since EndClose still needs it.
// From here on MatchDocType no longer reports the document's file as open.
void CDocTemplate::KeepWhileClosing(CDocument* pDoc) {
  auto it =
      std::find_if(m_docList.begin(), m_docList.end(), [pDoc](const auto& d) { return d.get() == pDoc; });
  if (it == m_docList.end()) return;
  m_closingList.push_back(std::move(*it));
  m_docList.erase(it);
}

CDocument* CDocTemplate::CreateNewDocument() {
  if (!m_pDocClass) return nullptr;
  std::unique_ptr<CDocument> made = m_pDocClass->CreateAs<CDocument>();
  if (!made) return nullptr;
  // Taken before the move below leaves made empty.
  CDocument* doc = made.get();
  AddDocument(std::move(made));
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
  if (!m_pFrameClass) return nullptr;
  CCreateContext context;
  context.m_pCurrentFrame = pOther;
  context.m_pCurrentDoc = pDoc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  // Until AdoptWindow takes it over, owned destroys the frame on every early return.
  std::unique_ptr<CFrameWnd> owned = m_pFrameClass->CreateAs<CFrameWnd>();
  if (!owned) return nullptr;
  CFrameWnd* frame = owned.get();
  CWinApp* app = AfxGetApp();
  CWnd* parent = app ? app->GetMainWnd() : nullptr;
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, parent, &context))
    return nullptr;
  // The frame it lives in owns it; a frame of its own lives as long as its window.
  auto* child = dynamic_cast<CMDIChildWnd*>(frame);
  CFrameWnd* owner = child ? child->GetMDIFrame() : nullptr;
  // A child frame belongs to its MDI frame; without one, or for another kind of frame, the main
  // window takes it. If that is no frame window either, nothing could keep the new frame and it is
  // given up.
  if (!owner) owner = dynamic_cast<CFrameWnd*>(parent);
  if (!owner) return nullptr;
  if (child) child->m_pSharedMenu = GetSharedMenu();
  owner->AdoptWindow(std::move(owned));
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
  if (pFrame) pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(const char* lpszPathName, CDocument*& rpDocMatch) {
  rpDocMatch = nullptr;
  if (!lpszPathName) return noAttempt;
  std::string path = FullPath(lpszPathName);
  for (const auto& d : m_docList) {
    // The texts must be equal, which works because SetPathName stores the FullPath form too. A
    // document never saved has no path and is passed over.
    if (!d->GetPathName().empty() && d->GetPathName() == path) {
      rpDocMatch = d.get();
      return yesAlreadyOpen;
    }
  }
  std::string ext;
  if (GetDocString(ext, filterExt) && !ext.empty()) {
    std::string patterns;
    size_t start = 0;
    while (start <= ext.size()) {
      size_t end = ext.find(';', start);
      std::string one = ext.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!one.empty()) patterns += (patterns.empty() ? "*" : ";*") + one;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    if (MatchFilePattern(FileNameOf(path), patterns)) return yesAttemptNative;
  }
  // Also the answer when the template has no filter extension, so a file of unknown type can still
  // be opened.
  return yesAttemptForeign;
}

BOOL CDocTemplate::SaveAllModified() {
  for (CDocument* doc : GetDocuments()) {
    if (!doc->SaveModified()) return FALSE;
  }
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  // Nothing is asked here; a caller that wants unsaved changes offered for saving runs
  // SaveAllModified first.
  for (CDocument* doc : GetDocuments()) doc->OnCloseDocument();
}

CMenu* CDocTemplate::GetSharedMenu() {
  if (!m_bMenuLoaded) {
    // Set before the attempt, so a menu that fails to load is not tried again and later calls
    // return null.
    m_bMenuLoaded = true;
    auto menu = std::make_unique<CMenu>();
    if (LoadMenuResource(*menu, m_nIDResource)) m_pSharedMenu = std::move(menu);
  }
  return m_pSharedMenu.get();
}
