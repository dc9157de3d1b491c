/*
 * Makes documents for the template and answers its string queries from the application context.
 * OpenDocumentFile creates the document first, then either reads the given path into it or sets it
 * up as an untitled one. A document that fails on the way is detached again, so the caller gets a
 * usable document or null. The untitled counter moves only once a new document has succeeded.
 */
#include "framework/data/VnMultiDocTemplate.h"

#include "framework/data/VnAppContext.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CVnMultiDocTemplate, CMultiDocTemplate)

CVnMultiDocTemplate::CVnMultiDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                                         const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : CMultiDocTemplate(resourceId, documentClass, frameClass, viewClass) {}

CVnMultiDocTemplate::~CVnMultiDocTemplate() = default;

CVnDocument* CVnMultiDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
  CDocument* made = CreateNewDocument();
  auto* document = dynamic_cast<CVnDocument*>(made);
  if (!document) {
    // The object may exist and still be of another class; the cast then gives null, and the object
    // must leave the template before the failure is told.
    if (made) DetachDocument(made);
    MessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  if (path) {
    CWaitCursor wait;
    // A document that could not be read leaves nothing: the template
    // destroys it (it reported the failure, or was refused silently).
    if (!document->OnOpenDocument(path)) {
      DetachDocument(document);
      return nullptr;
    }
    // Set only after the read succeeded, so a refused file never gives the document its path.
    document->SetPathName(path, TRUE);
    document->SetCurrentFormatVersion();
    return document;
  }
  SetDefaultTitle(document);
  // With makeVisible FALSE, OnNewDocument is not called here.
  if (makeVisible && !document->OnNewDocument()) {
    DetachDocument(document);
    return nullptr;
  }
  ++m_nUntitledCount;
  return document;
}

BOOL CVnMultiDocTemplate::GetDocString(std::string& text, DocStringIndex index) const {
  text.clear();
  const CVnAppContext& app = GetAppContext();
  // Only the program's main template has document strings.
  if (app.GetFirstDocTemplate() != this) return FALSE;
  const BOOL ownModule = !app.IsFileOpenDialogActive();
  switch (index) {
    case docName:
      app.GetDocName(text);
      return TRUE;
    case filterName:
      app.GetFilterName(text, ownModule);
      return TRUE;
    case filterExt:
      app.GetFilterExt(text, ownModule);
      return TRUE;
    case regFileTypeId:
      app.GetRegFileTypeId(text);
      return TRUE;
    case regFileTypeName:
      app.GetRegFileTypeName(text);
      return TRUE;
    default:
      return CMultiDocTemplate::GetDocString(text, index);
  }
}
