#pragma once
// Data exchange between a dialog's members and its controls: into the
// controls (bSaveAndValidate FALSE) or back, with validation. A refused value
// shows a message, puts the focus on the control and stops the exchange
// (Fail throws the user exception that UpdateData catches).

#include <string>

#include "platform/base/Types.h"

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  int m_idLastControl = 0;

  // The control of the id, remembered as the one to return to on failure.
  CWnd* PrepareCtrl(int nIDC);
  [[noreturn]] void Fail();
};

// Texts of edits and static texts.
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
// Whole numbers: a text that is no number is refused.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// Check boxes: 0 clear, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A group of radio buttons beginning at nIDC: the index of the checked one, -1 none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Limits the text the user may type into an edit.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars);
