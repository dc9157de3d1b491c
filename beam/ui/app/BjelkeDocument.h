#pragma once
// The document of the continuous-beam programs (schema 510): a new
// document's statics model, the input and results branches of the data
// tree, the calculation (dialog 220, the run of the calculation record, the
// report of its result, the input check) and the print-contents command
// (26001, dialog 221).
//
// The data tree's view links form a chain under the model item's link (the
// root record's view 0), which the document owns as its tree object. The
// results branch hangs under it from the root record's view-2 link, kept
// while a tree shows it.

#include <string>

#include "framework/data/ZebDocument.h"

class CLodviVnRec;
class CTreeViewEx;
class CVnChangeView;

class CBjelkeDocument : public CZebDocument {
  DECLARE_SERIAL(CBjelkeDocument)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kPrintContentsCommand = 26001;

  // A document with a new statics run record.
  CBjelkeDocument();
  ~CBjelkeDocument() override;

  CLodviVnRec* GetBeamRoot() const;
  const std::string& GetModelTitle() const { return m_strModelTitle; }
  // The link that carries the results branch, or none.
  CVnChangeView* GetResultLink() const { return m_pResultLink; }
  // The model item's link (the document's tree object), or none.
  CVnChangeView* GetTreeRootLink() const;

  // --- Operations of the beam documents ---------------------------------------------
  // The run record's design-model query.
  virtual BOOL IsDesignModel();
  // Builds the results branch in the tree view (when the calculation flags
  // and the combinations allow one); the calculation flags when it built
  // it, else 0.
  virtual DWORD FillResultTree(CObject* treeView);
  // Takes the results branch out of the tree view; the link goes when no
  // tree shows it any more.
  virtual void RemoveResultTree(CObject* treeView);

  // --- The framework's document ----------------------------------------------------------
  // The framework's, then the application's model follows the beam kind.
  void Serialize(CArchive& ar) override;
  // The framework's new document, the new model of the application's model
  // type with its title, then the first frame.
  BOOL OnNewDocument() override;
  // The framework's open; then the derived inputs are brought in line
  // (CZebDocument::AlignDerivedInputs): a computed self-weight case that
  // does not match the sections (a file of before, or saved while it was
  // suspended) follows them at once; its results were computed with the
  // old weight, so they are marked not computed, and the document counts
  // as changed.
  BOOL OnOpenDocument(const char* path) override;
  // Dialog 220 with undo suspended and locked; TRUE on OK.
  BOOL ShowCalculationDialog() override;
  // The input check, the undo history emptied, the calculation record's run;
  // its flags replace the document's statics and deflection flags.
  DWORD RunCalculation() override;
  // 0 shows "Kunne ikke utføre beregning."; else the section-force summary.
  void OnCalculated(DWORD result) override;
  // The input branch of the data tree.
  void FillDataTree(CObject* treeView) override;
  // FALSE when a list the calculation needs is empty.
  BOOL CheckInput() override;
  // The statics check's text of the first list the calculation needs that
  // is empty (supports or spans, cross-sections, load cases, combinations).
  std::string GetMissingInputText() override;

 protected:
  // A document with the run record of a program's own (taken over).
  explicit CBjelkeDocument(CLodviVnRec* root);

  // 26001: the printout-contents dialog.
  void OnPrintContents();
  void OnUpdatePrintContents(CCmdUI* pCmdUI);

  std::string m_strModelTitle;
  CVnChangeView* m_pResultLink = nullptr;
};
