#pragma once
// The application's document templates and the commands that work on all of
// them: File New, File Open (the open dialog with the templates' filters),
// opening a file by the template that suits it best, saving and closing all
// documents. The manager owns the templates.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Types.h"

class CDocTemplate;
class CDocument;

class CDocManager {
 public:
  CDocManager();
  virtual ~CDocManager();
  CDocManager(const CDocManager&) = delete;
  CDocManager& operator=(const CDocManager&) = delete;

  void AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate);
  std::vector<CDocTemplate*> GetTemplates() const;
  CDocTemplate* GetFirstDocTemplate() const;

  // A new document of the first template that names a File New document.
  virtual void OnFileNew();
  // Asks for a file and opens it through the application (OpenDocumentFile).
  virtual void OnFileOpen();
  // Opens the file with the best-suited template; a file that is open
  // already is activated instead. Null when nothing was opened.
  virtual CDocument* OpenDocumentFile(const char* lpszFileName);
  // The open or save dialog with the filters of one template (or of all
  // templates) and "Alle filer (*.*)". The save dialog opens in the folder
  // of the proposed path, or for a bare name (a document never saved) in
  // the user's documents folder. FALSE when the user cancels.
  virtual BOOL DoPromptFileName(std::string& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                CDocTemplate* pTemplate);
  virtual BOOL SaveAllModified();
  virtual void CloseAllDocuments(BOOL bEndSession);
  int GetOpenDocumentCount() const;

 private:
  std::vector<std::unique_ptr<CDocTemplate>> m_templateList;
};

// The absolute form of a path ("." and ".." resolved, no symbolic links
// followed); an empty path stays empty.
std::string FullPath(const std::string& path);
