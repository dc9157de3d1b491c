#pragma once
// Document templates: which document class is shown in which frame class with
// which view class, the document strings (a string resource of the template's
// id: window title, document name, name for File New, filter name, filter
// extension, file type id and file type name, separated by line breaks), and
// the template's menu (the menu resource of its id). A template owns the
// documents it made; a document leaves its template's list when it closes.

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/CmdTarget.h"

class CDocument;
class CFrameWnd;
class CMenu;
struct CRuntimeClass;

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)

 public:
  enum DocStringIndex {
    windowTitle = 0,
    docName = 1,
    fileNewName = 2,
    filterName = 3,
    filterExt = 4,
    regFileTypeId = 5,
    regFileTypeName = 6,
  };
  // How well a file suits the template.
  enum Confidence {
    noAttempt = 0,
    maybeAttemptForeign,
    maybeAttemptNative,
    yesAttemptForeign,
    yesAttemptNative,
    yesAlreadyOpen,
  };

  CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
               const CRuntimeClass* pViewClass);
  ~CDocTemplate() override;

  UINT GetResourceId() const { return m_nIDResource; }
  const CRuntimeClass* GetDocClass() const { return m_pDocClass; }
  const CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
  const CRuntimeClass* GetViewClass() const { return m_pViewClass; }

  // One document string; FALSE when the template has none at that index.
  virtual BOOL GetDocString(std::string& rString, DocStringIndex index) const;

  // The documents of the template, in the order they were made.
  std::vector<CDocument*> GetDocuments() const;
  int GetDocumentCount() const { return static_cast<int>(m_docList.size()); }
  // Takes over a document made elsewhere.
  virtual void AddDocument(std::unique_ptr<CDocument> pDoc);
  // Hands a document of the template back to the caller, no longer of the
  // template (null when it is not one of the template's).
  virtual std::unique_ptr<CDocument> DetachDocument(CDocument* pDoc);
  // A document whose close waits for its windows to go leaves the list of
  // documents; the template keeps it until its close ends (DetachDocument).
  void KeepWhileClosing(CDocument* pDoc);

  // A new empty document of the template's class, kept by the template; null
  // when the class makes none.
  virtual CDocument* CreateNewDocument();
  // A new frame with its views for the document; null when it cannot be made.
  virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
  // Sends the initial update to the frame's views and shows the frame.
  virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
  // Opens the file (or, with none, a new document) in a new frame.
  virtual CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) = 0;
  virtual void SetDefaultTitle(CDocument* pDocument) = 0;
  // yesAlreadyOpen (with the document) when the file is open, yesAttemptNative
  // when its name fits the filter extension, yesAttemptForeign otherwise.
  virtual Confidence MatchDocType(const char* lpszPathName, CDocument*& rpDocMatch);

  // Asks every modified document to save; FALSE when one was cancelled.
  virtual BOOL SaveAllModified();
  virtual void CloseAllDocuments(BOOL bEndSession);

  // The template's menu (menu resource of its id), or null when there is
  // none. The template keeps it.
  CMenu* GetSharedMenu();

 protected:
  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  std::vector<std::unique_ptr<CDocument>> m_docList;
  // Documents whose close waits for their windows to go.
  std::vector<std::unique_ptr<CDocument>> m_closingList;
  std::unique_ptr<CMenu> m_pSharedMenu;
  bool m_bMenuLoaded = false;
};

// TRUE when the file name fits the pattern ("*" any text, "?" one character;
// several patterns may be separated by ";").
BOOL MatchFilePattern(const std::string& fileName, const std::string& patterns);
