#pragma once
// The template of documents that open side by side, each in frames of their
// own in the main window (MDI). New documents are titled with the document
// name and a running number ("vndok1"), or "Uten navn" when the template has
// no document name.

#include "platform/gui/DocTemplate.h"

class CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)

 public:
  CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                    const CRuntimeClass* pViewClass);

  // Makes the document and its frame, then reads the file (or makes a new
  // document). A failure reports 61700 when nothing could be made; a failed
  // read was reported by the document; in both cases nothing stays open.
  CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) override;
  void SetDefaultTitle(CDocument* pDocument) override;

  UINT m_nUntitledCount = 0;
};
