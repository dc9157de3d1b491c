#pragma once
// The choice of a document window among all that are open ("Velg vindu",
// from "Flere vinduer..." of the Window menu when more are open than its
// list holds): every window's title in a list, the active one chosen; OK or
// a double click on a title takes the chosen window, Avbryt none.

#include <string>
#include <vector>

#include "platform/gui/Dialog.h"

class CSelectWindowDialog : public CDialog {
  DECLARE_DYNAMIC(CSelectWindowDialog)
  DECLARE_MESSAGE_MAP()

 public:
  enum { IDD = 28682 };
  static constexpr int kWindowList = 28683;

  // The titles in the order the list shows them, and the one chosen first
  // (-1: none).
  CSelectWindowDialog(std::vector<std::string> titles, int nActive, CWnd* pParent = nullptr);
  ~CSelectWindowDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  // The index of the title chosen after OK; -1 before and after Avbryt.
  int GetChoice() const { return m_nChoice; }

 private:
  void OnDoubleClick();

  std::vector<std::string> m_titles;
  int m_nActive;
  int m_nChoice = -1;
};
