#pragma once
// The choice of one of the open profile tables (dialog 352 "Lukk
// tverrsnittstabell"): their names in a list, the first one chosen; OK or a
// double click on a name takes the chosen one, Cancel none.

#include <string>
#include <vector>

#include "framework/ui/forms/VnDialog.h"

class CVelgTabellDlg : public CVnDialog {
  DECLARE_DYNAMIC(CVelgTabellDlg)
  DECLARE_MESSAGE_MAP()

 public:
  enum { IDD = 352 };
  static constexpr int kTableList = 21537;

  explicit CVelgTabellDlg(std::vector<std::string> names, CWnd* pParent = nullptr);
  ~CVelgTabellDlg() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  // The index of the name chosen after OK; -1 before.
  int GetChoice() const { return m_nChoice; }

 private:
  void OnDoubleClick();

  std::vector<std::string> m_names;
  int m_nChoice = -1;
};
