/*
 * Lists the given table names and keeps the index of the one taken. OnInitDialog fills the list in
 * the order of m_names, and OnOK uses the selected row as an index into them, so the list box must
 * keep that order. A double click takes the same path as OK.
 */
#include "timber/ui/VelgTabellDlg.h"

#include <utility>

#include "platform/gui/ListBox.h"

IMPLEMENT_DYNAMIC(CVelgTabellDlg, CVnDialog)

BEGIN_MESSAGE_MAP(CVelgTabellDlg, CVnDialog)
ON_CONTROL(LBN_DBLCLK, CVelgTabellDlg::kTableList, OnDoubleClick)
END_MESSAGE_MAP()

CVelgTabellDlg::CVelgTabellDlg(std::vector<std::string> names, CWnd* pParent)
    : CVnDialog(IDD, FALSE, pParent), m_names(std::move(names)) {}

CVelgTabellDlg::~CVelgTabellDlg() = default;

BOOL CVelgTabellDlg::OnInitDialog() {
  CVnDialog::OnInitDialog();
  if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kTableList))) {
    for (const std::string& name : m_names) list->AddString(name);
    // With no names there is no row to select, and OnOK then leaves the dialog open.
    list->SetCurSel(0);
  }
  return TRUE;
}

void CVelgTabellDlg::OnOK() {
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kTableList));
  const int chosen = list ? list->GetCurSel() : -1;
  // Without a chosen name OK does nothing: Cancel closes the dialog.
  if (chosen < 0 || chosen >= static_cast<int>(m_names.size())) return;
  m_nChoice = chosen;
  CVnDialog::OnOK();
}

void CVelgTabellDlg::OnDoubleClick() { OnOK(); }
