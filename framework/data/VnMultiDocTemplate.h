#pragma once
// The document template of both programs (the platform's multi-document
// template): it makes and opens documents of its document class without
// making frames (a document makes its first frame itself, through the
// template's CreateNewFrame and InitialUpdateFrame), raises an opened file to
// the program's format version, and the program's main template hands out
// the document strings of the program. A template without a frame class makes
// documents without windows.

#include <string>

#include "framework/data/VnDocument.h"
#include "platform/gui/MultiDocTemplate.h"

class CVnMultiDocTemplate : public CMultiDocTemplate {
  DECLARE_DYNAMIC(CVnMultiDocTemplate)

 public:
  CVnMultiDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass);
  ~CVnMultiDocTemplate() override;

  // Opens the file in a new document (path), or makes a new untitled one
  // (none); no frame is made here. None (the document destroyed) when that
  // failed; a document that cannot be made is told (61700).
  CVnDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) override;
  // The program's document strings for its main template (the filter of
  // every module while the File Open dialog runs); a template that is not
  // the program's main one has none. The other strings come from the
  // template's resource string.
  BOOL GetDocString(std::string& text, DocStringIndex index) const override;
  int GetUntitledCount() const { return static_cast<int>(m_nUntitledCount); }
};
