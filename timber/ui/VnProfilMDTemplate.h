#pragma once
// The document template of the profile tables (resource 173 in the beam
// program, 123 in the cross-section program). Its ASCII flag, set by the
// commands around one open, read or save, makes its file dialogs offer the
// ASCII form (".sd") and is copied into the document it opens, which then
// reads the ASCII form and takes the path with ".tpr" (not remembered among
// the recent tables). New tables are titled "Egendef1", "Egendef2", ...
// When the program ends, the open tables are remembered before they close.

#include <string>

#include "framework/data/VnMultiDocTemplate.h"

class CVnProfilMDTemplate : public CVnMultiDocTemplate {
  DECLARE_DYNAMIC(CVnProfilMDTemplate)

 public:
  CVnProfilMDTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass);
  ~CVnProfilMDTemplate() override;

  // Opens the file as a table (the ASCII form while the flag is set), or
  // makes a new untitled table; none (nothing left open) when that failed.
  CVnDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) override;
  // The table documents' strings: the document name, and the filter name and
  // extension of the binary or, with the ASCII flag, the ASCII form, the file
  // type id and name; the others from the template's resource string.
  BOOL GetDocString(std::string& text, DocStringIndex index) const override;
  void SetDefaultTitle(CDocument* document) override;
  // The open tables are remembered (recent tables), then closed.
  void CloseAllDocuments(BOOL endSession) override;

  void SetAsciiMode(BOOL ascii) { m_bAscii = ascii; }
  BOOL IsAsciiMode() const { return m_bAscii; }

 private:
  BOOL m_bAscii = FALSE;
};
