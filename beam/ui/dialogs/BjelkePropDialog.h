#pragma once
// The base of the property dialogs of the graphic input (span, support and
// single load): the record of the clicked object shown in bound controls
// that write only when OK commits them, and one undo step "Egenskaper..."
// per OK.
//
// OK opens the step with the undo list locked, runs the dialog's check
// (BeforeCommit), checks every changed field, commits the fields and runs
// the dialog's own steps (AfterCommit). A field that cannot be read keeps
// the dialog open with the framework's message; the step is then rolled
// back and closed, so nothing is stored and the list is unlocked. A single
// edit closes the step itself. In a multi-edit the step stays open until
// the figure that opened the dialog has copied the values to the other
// selected objects and calls EndMultiEdit; a dialog destroyed with its step
// still open rolls it back.
//
// Multi-edit: a field whose value differs among the selected records is
// shown blank; left blank, it stays as it is in every record
// (IsLeftAlone), so that the figure copies only what the user set.

#include <functional>
#include <set>
#include <vector>

#include "beam/ui/dialogs/BjelkeDialog.h"

class CVnRecord;

class CBjelkePropDialog : public CBjelkeDialog {
  DECLARE_DYNAMIC(CBjelkePropDialog)
  DECLARE_MESSAGE_MAP()

 public:
  // Option bit of the property dialogs.
  static constexpr DWORD kPropertyOption = 0x20;

  CBjelkePropDialog(UINT nIDTemplate, CVnRecord* pRecord, BOOL bMultiEdit, CWnd* pParentWnd);
  ~CBjelkePropDialog() override;

  CVnRecord* GetRecord() const { return m_pRecord; }
  BOOL IsMultiEdit() const { return m_bMultiEdit; }
  // The other selected records of a multi-edit (for the blank fields).
  void SetOtherRecords(std::vector<CVnRecord*> records) { m_others = std::move(records); }
  const std::vector<CVnRecord*>& GetOtherRecords() const { return m_others; }
  // Ends the step that OK left open in a multi-edit (kept).
  void EndMultiEdit() { CloseUndoStep(TRUE); }
  BOOL IsStepOpen() const { return m_bStepOpen; }
  // Whether the field of the control was shown blank and left so at OK.
  BOOL IsLeftAlone(int nID) const { return m_leftAlone.count(nID) != 0; }
  BOOL IsShownBlank(int nID) const { return m_blank.count(nID) != 0; }

  BOOL OnInitDialog() override;

 protected:
  void OnOK() override;
  // Before anything is written; FALSE keeps the dialog open (nothing
  // stored).
  virtual BOOL BeforeCommit();
  // Writes the changed fields to the record; FALSE when one refused.
  virtual BOOL CommitFields();
  // After the fields were committed, inside the step.
  virtual void AfterCommit();
  // The enable rules of the dialog's controls.
  virtual void UpdateControls();
  // The multi-edit fields that are shown blank where they differ.
  virtual void BlankDifferingFields();

  // Shows the edit blank when the value differs among the records.
  void BlankEditIfDiffering(int nID, const std::function<float(CVnRecord*)>& value);
  // Shows the list with no choice when the value differs among the records.
  void BlankComboIfDiffering(int nID, const std::function<float(CVnRecord*)>& value);
  void EnableControl(int nID, BOOL bEnable);
  // The text of an edit that OK is to write.
  void SetFieldText(int nID, const std::string& text);
  // Every changed field can be read; FALSE (with the framework's message)
  // when one cannot.
  BOOL ValidateChangedFields();
  // Commits the fields of the controls in template order, those of the
  // ids given last (in their order); FALSE when one refused.
  BOOL CommitFieldsInOrder(const std::vector<int>& last);

  CVnRecord* m_pRecord;
  BOOL m_bMultiEdit;
  std::vector<CVnRecord*> m_others;
  std::set<int> m_blank;
  std::set<int> m_leftAlone;
};
