#include "platform/gui/MultiDocTemplate.h"

#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Document.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                     const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
  CDocument* pDocument = CreateNewDocument();
  if (!pDocument) {
    MessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  // The frame's views join the document while it is made; the document must
  // not close itself if the frame fails half-way.
  BOOL autoDelete = pDocument->m_bAutoDelete;
  pDocument->m_bAutoDelete = FALSE;
  CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
  pDocument->m_bAutoDelete = autoDelete;
  if (!pFrame) {
    MessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK | MB_ICONEXCLAMATION);
    DetachDocument(pDocument);
    return nullptr;
  }
  HWND frameHandle = pFrame->m_hWnd;
  // On failure the frame goes, and the document with it (or by hand when it
  // has no view to take it along).
  auto fail = [&]() -> CDocument* {
    pDocument->m_bAutoDelete = FALSE;
    if (CWnd::FromHandle(frameHandle) == pFrame) pFrame->DestroyWindow();
    DetachDocument(pDocument);
    return nullptr;
  };
  if (!lpszPathName) {
    SetDefaultTitle(pDocument);
    if (!pDocument->OnNewDocument()) return fail();
    ++m_nUntitledCount;
  } else {
    CWaitCursor wait;
    if (!pDocument->OnOpenDocument(lpszPathName)) return fail();
    pDocument->SetPathName(lpszPathName);
  }
  InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
  return pDocument;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
  std::string title;
  if (GetDocString(title, docName) && !title.empty()) {
    title += std::to_string(m_nUntitledCount + 1);
  } else {
    title = LoadString(AFX_IDS_UNTITLED);
  }
  pDocument->SetTitle(title);
}
