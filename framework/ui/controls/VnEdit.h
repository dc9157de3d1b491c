#pragma once
// The framework's typed edit: the form data (CVnFormData) puts one in place
// of every "Edit" child of a form. It knows the type of its value (text, int,
// long, float, double; CVnEditData), refuses keystrokes that cannot belong
// to such a value, checks the value against its limits when the focus
// leaves, offers to change the limits of a column, and writes the value into
// its bound cell (CVnControlSource) as one undoable action "Skrive data".
// Bound to a cell (message 0x8000), it shows the cell's value and follows the
// record's changes (0x8004).
//
// The edit talks to its form: its owner when one is set (the edit of a combo
// box), else its parent. It carries a changed mark: set by accepted typing,
// paste and the editing keys, cleared after a write and on creation (not by
// the focus coming back: a value still pending stays pending); only a set
// mark makes the loss of the focus validate and write, or a commit write.

#include <memory>
#include <string>

#include "framework/data/VnChangeFlags.h"
#include "framework/ui/controls/VnEditData.h"
#include "platform/gui/Edit.h"

class CDataExchange;
class CVnControlSource;
class CVnSpreadInfo;

class CVnEdit : public CEdit {
  DECLARE_DYNAMIC(CVnEdit)
  DECLARE_MESSAGE_MAP()

 public:
  // Flag bits: the kind of the form (where the control lives), the changed mark.
  static constexpr BYTE kFormDialog = 0x01;
  static constexpr BYTE kFormView = 0x02;
  static constexpr BYTE kFormDialogBar = 0x04;
  static constexpr BYTE kChanged = 0x08;
  // Change flags of a write from an edit: validate before and after storing,
  // typed by the user into a display, the edit-control kind.
  static constexpr DWORD kWriteFlags = VNCF_EDIT_BOX_EDIT;
  // The command that changes the limits of the bound column (Ctrl+F1).
  static constexpr UINT kEditLimitsCommand = 26018;
  // The first line of a refused number's message: "Feltet «%1» tar ikke imot «%2»."
  static constexpr UINT kFieldRefusedId = 27471;

  CVnEdit();
  ~CVnEdit() override;

  // The id the focus report (0x8013) carries.
  virtual int GetStatusId();
  // Takes over the form's child with the id, with the value type and the
  // character mask; FALSE when there is no such child.
  virtual BOOL Create(int nID, CWnd* pForm, int valueType, int charMask);
  // Stores the text into the bound cell (nothing when unbound).
  virtual BOOL Write();
  // The form validates (0x800C) and, unless it defers storing (0x800E), the
  // edit writes; the changed mark is cleared after the write.
  virtual BOOL ValidateAndWrite();
  // Gives the focus away (to the parent) when the edit has it.
  virtual void LeaveFocus();

  // 0x8000: binds to the cell (row 0 for a form); the value settings come
  // from a cell that has a record.
  BOOL Bind(CVnSpreadInfo* pInfo, int column, int row);
  // 0x8001: back to a text edit with every character allowed, no binding.
  void Unbind();
  CVnControlSource* GetControlSource() const { return m_pControlSource.get(); }
  CVnEditData& GetEditData() { return m_editData; }

  // The text as a value of the type; a text that does not parse shows the
  // conversion message.
  BOOL GetIntValue(int& value);
  BOOL GetLongValue(LONG& value);
  BOOL GetFloatValue(float& value);
  BOOL GetDoubleValue(double& value);
  // Shows the value formatted by the settings.
  void SetIntValue(int value);
  void SetLongValue(LONG value);
  void SetFloatValue(float value);
  void SetDoubleValue(double value);
  // Shows a value outside the limits only after the user changed the limits
  // to accept it; TRUE when shown.
  BOOL SetFloatValueChecked(float value);
  // The text's leading integer (plain decimal).
  int GetTextAsInt();
  void SetIntText(int value);
  // Parses and checks the text by the value type (asking to change the
  // limits of a value outside them); with reformat, or when unbound, the
  // text is rewritten in its canonical form, a real only where that form
  // reads as the same value (more decimals than the form shows stay as
  // typed). A text that fails takes the focus back; FALSE.
  BOOL ValidateText(const std::string& text, BOOL reformat);
  // The label of the field in its form (the static text before it, without
  // "&" and ":"); empty when it has none.
  std::string GetFieldLabel();

  BOOL IsChanged() const { return (m_nFlags & kChanged) != 0; }
  void SetChangedMark();
  void ClearChangedMark();
  // The brush of a read-only edit: the marked-field brush when the bound
  // value is over its limit, else the read-only-field brush; null when the
  // edit can be typed in or there is no main window.
  HBRUSH GetFieldBrush();
  // The form the edit reports to (its owner, else its parent).
  CWnd* GetForm() const { return GetOwner(); }
  BYTE GetFlags() const { return m_nFlags; }

 protected:
  void OnSetFocus(CWnd* pOldWnd) override;
  void OnKillFocus(CWnd* pNewWnd) override;
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

  void OnEditCut();
  void OnEditCopy();
  void OnEditPaste();
  void OnEditLimits();

  LRESULT OnBindCell(WPARAM wParam, LPARAM lParam);
  LRESULT OnUnbind(WPARAM wParam, LPARAM lParam);
  LRESULT OnReattach(WPARAM wParam, LPARAM lParam);
  LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
  LRESULT OnRecordUpdated(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommit(WPARAM wParam, LPARAM lParam);
  LRESULT OnValidate(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanUndo(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanCut(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanCopy(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanEditLimits(WPARAM wParam, LPARAM lParam);
  LRESULT OnUndoMessage(WPARAM wParam, LPARAM lParam);

  // Whether the cell has a record of type int, long, float or double.
  BOOL CanEditLimits();
  // Runs the change-limits dialog of the bound cell (bound, with a record).
  void EditLimits();
  // The text becomes the canonical one where that reads as the value.
  template <typename Value>
  void RewriteIfSame(const std::string& canonical, Value value);
  // A refused keystroke or paste: the form beeps (the edit itself when the
  // form does not).
  void RejectInput();
  // Escape drops what was typed: a bound edit whose text the user changed
  // shows the stored value again (TRUE). In a dialog, where Escape cancels,
  // only a text the check refused is dropped so.
  BOOL DropTyping();

  BYTE m_nFlags = 0;
  // The text was checked and refused (the focus came back for a
  // correction); cleared with the changed mark.
  BOOL m_bRefused = FALSE;
  // The text is being validated (its refusal may be on the screen).
  BOOL m_bValidating = FALSE;
  std::unique_ptr<CVnControlSource> m_pControlSource;
  CVnEditData m_editData;
};

// Data exchange of a float through a framework edit: loading shows the value,
// saving parses the text and fails the exchange when it does not parse; a
// child that is not a framework edit is left alone.
void DDX_VnEditFloat(CDataExchange* pDX, int nIDC, float& value);
