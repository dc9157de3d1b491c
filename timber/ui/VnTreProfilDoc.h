#pragma once
// The document of a timber profile table as the timber programs show it: a
// table of timber profiles (CTreProfilKjoringRec) in a three-way window
// whose tree lists its groups, tables and profiles. It answers the
// questions the table asks of its window: how to close (dialog 351), the
// kind of a new user table (dialog 429) and the dimensions of a new profile
// (its input dialog while the tables are hidden, else its item view in the
// table's window).

#include <memory>

#include "timber/ui/VnProLibProfilDoc.h"

class CDialog;
class CTreeViewEx;

class CVnTreProfilDoc : public CVnProLibProfilDoc {
  DECLARE_DYNCREATE(CVnTreProfilDoc)

 public:
  CVnTreProfilDoc();
  // The links of the tree go with the document.
  ~CVnTreProfilDoc() override;

  // The closing question, dialog 351.
  int AskHowToClose(BOOL canSave) override;
  // The kind of a new user table, dialog 429 ("Konstruksjonsvirke"
  // preselected).
  BOOL AskTableKind(int& tableIndex) override;
  // While the tables are hidden: the profile's input dialog, TRUE on OK;
  // a profile without one shows the tables instead. With the tables shown:
  // the table's window comes forward and shows the profile; TRUE.
  BOOL EditProfil(CProLibProfil* profile) override;
  // The input dialog of a profile (none for a profile without one); the
  // dialog edits the profile of this document.
  virtual std::unique_ptr<CDialog> CreateInputDialog(CProLibProfil* profile);

  // One root item named after the table's kind (images 1 and 2): the tree's
  // root, or the last child of a root the tree has already; under it the
  // groups, their tables and the tables' profiles.
  void FillDataTree(CObject* treeView) override;

 private:
  BOOL m_bTreeLinkMade = FALSE;
};
