/*
 * Opens or creates profile tables and supplies the strings the file dialogs and window titles use.
 * The template's ASCII flag has two effects: it selects the filter strings in GetDocString and,
 * lent to the document for one open, the form in which the file is read. Untitled tables are
 * numbered from a counter that OpenDocumentFile raises and SetDefaultTitle reads.
 */
#include "timber/ui/VnProfilMDTemplate.h"

#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/WinApp.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/VnProLibProfilDoc.h"

IMPLEMENT_DYNAMIC(CVnProfilMDTemplate, CVnMultiDocTemplate)

CVnProfilMDTemplate::CVnProfilMDTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                                         const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : CVnMultiDocTemplate(resourceId, documentClass, frameClass, viewClass) {}

CVnProfilMDTemplate::~CVnProfilMDTemplate() = default;

CVnDocument* CVnProfilMDTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
  CDocument* made = CreateNewDocument();
  // The cast gives null both when nothing was created and when the runtime class made another kind
  // of document; only the second leaves something to detach.
  auto* document = dynamic_cast<CVnProLibProfilDoc*>(made);
  if (!document) {
    if (made) DetachDocument(made);
    MessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  // Must precede OnOpenDocument, which picks the ASCII or the binary reading by this flag.
  document->SetAsciiMode(m_bAscii);
  if (path) {
    CWaitCursor wait;
    if (!document->OnOpenDocument(path)) {
      DetachDocument(document);
      return nullptr;
    }
    // An ASCII file names the table after it with ".tpr", which is not yet a
    // file to remember.
    if (m_bAscii)
      document->SetPathName(CVnProLibProfilDoc::MakeTablePath(path), FALSE);
    else
      document->SetPathName(path, TRUE);
    document->SetCurrentFormatVersion();
  } else {
    // The title uses the counter plus one, so the counter rises only after success: at 2 the new
    // table is number 3, and if OnNewDocument fails the next attempt gets 3 again.
    SetDefaultTitle(document);
    if (makeVisible && !document->OnNewDocument()) {
      DetachDocument(document);
      return nullptr;
    }
    ++m_nUntitledCount;
  }
  // Cleared so that a later save of this document writes the binary form.
  document->SetAsciiMode(FALSE);
  return document;
}

BOOL CVnProfilMDTemplate::GetDocString(std::string& text, DocStringIndex index) const {
  text.clear();
  switch (index) {
    case docName:
      text = CProLibTableManager::GetTableDocName();
      return TRUE;
    case filterName:
      text =
          m_bAscii ? CProLibTableManager::GetSecondFilterName() : CProLibTableManager::GetTableFilterName();
      return TRUE;
    case filterExt:
      text = m_bAscii ? CProLibTableManager::GetSecondFilterExt() : CProLibTableManager::GetTableFilterExt();
      return TRUE;
    case regFileTypeId:
      text = CProLibTableManager::GetTableRegFileTypeId();
      return TRUE;
    case regFileTypeName:
      text = CProLibTableManager::GetTableRegFileTypeName();
      return TRUE;
    default:
      return CMultiDocTemplate::GetDocString(text, index);
  }
}

void CVnProfilMDTemplate::SetDefaultTitle(CDocument* document) {
  if (!document) return;
  std::string name;
  GetDocString(name, docName);
  document->SetTitle(name.empty() ? LoadString(AFX_IDS_UNTITLED)
                                  : name + std::to_string(m_nUntitledCount + 1));
}

void CVnProfilMDTemplate::CloseAllDocuments(BOOL endSession) {
  // Must run before the base call, after which no open tables would be left to remember.
  if (CProLibTableManager* manager = GetProLibTableManager()) manager->RememberOpenTables();
  CVnMultiDocTemplate::CloseAllDocuments(endSession);
}
