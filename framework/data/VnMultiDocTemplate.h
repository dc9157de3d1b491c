#pragma once
// The document template of both programs: it makes and opens documents of
// its document class without making frames (a document makes its first
// frame itself, through CreateNewFrame and InitialUpdateFrame), and the
// program's main template hands out the document strings of the program.
//
// It stands in for the platform's multi-document template until that exists;
// the frames are then the platform's. A template without a frame class makes
// documents without windows.

#include <string>
#include <vector>

#include "platform/base/Object.h"

class CVnDocument;

class CVnMultiDocTemplate : public CObject {
  DECLARE_DYNAMIC(CVnMultiDocTemplate)

 public:
  // Indexes of the document strings.
  enum DocStringIndex {
    windowTitle = 0,
    docName = 1,
    fileNewName = 2,
    filterName = 3,
    filterExt = 4,
    regFileTypeId = 5,
    regFileTypeName = 6,
  };

  CVnMultiDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass);
  // The documents still open forget their template.
  ~CVnMultiDocTemplate() override;

  UINT GetResourceId() const { return m_nIDResource; }
  const CRuntimeClass* GetDocumentClass() const { return m_pDocClass; }
  const CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
  const CRuntimeClass* GetViewClass() const { return m_pViewClass; }
  int GetUntitledCount() const { return m_nUntitledCount; }

  // A new document of the template's class, added to the template; none when
  // it could not be made.
  virtual CVnDocument* CreateNewDocument();
  // Opens the file in a new document (path), or makes a new untitled one
  // (none); no frame is made. None (the document deleted) when that failed.
  virtual CVnDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE);
  // The program's document strings for its main template; the fields of the
  // template's resource string otherwise. FALSE when there is none.
  virtual BOOL GetDocString(std::string& text, int index) const;

  // Frames: a new frame for the document (none when it could not be made)
  // and its initial update. Without a frame class there is none to make.
  virtual CObject* CreateNewFrame(CVnDocument* document, CObject* other);
  virtual void InitialUpdateFrame(CObject* frame, CVnDocument* document, BOOL makeVisible = TRUE);

  void AddDocument(CVnDocument* document);
  void RemoveDocument(CVnDocument* document);
  const std::vector<CVnDocument*>& GetDocuments() const { return m_documents; }

 private:
  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  int m_nUntitledCount = 0;
  std::vector<CVnDocument*> m_documents;  // not owned: a document deletes itself when it closes
};
