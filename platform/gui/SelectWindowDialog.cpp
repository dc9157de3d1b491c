#include "platform/gui/SelectWindowDialog.h"

#include <utility>

#include "platform/gui/ListBox.h"

IMPLEMENT_DYNAMIC(CSelectWindowDialog, CDialog)

BEGIN_MESSAGE_MAP(CSelectWindowDialog, CDialog)
ON_CONTROL(LBN_DBLCLK, CSelectWindowDialog::kWindowList, OnDoubleClick)
END_MESSAGE_MAP()

CSelectWindowDialog::CSelectWindowDialog(std::vector<std::string> titles, int nActive, CWnd* pParent)
    : CDialog(IDD, pParent), m_titles(std::move(titles)), m_nActive(nActive) {}

CSelectWindowDialog::~CSelectWindowDialog() = default;

BOOL CSelectWindowDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kWindowList));
  if (!list) return TRUE;
  for (const std::string& title : m_titles) list->AddString(title);
  list->SetCurSel(m_nActive >= 0 && m_nActive < static_cast<int>(m_titles.size()) ? m_nActive : 0);
  // The list, the first control that takes the focus, has it: the arrow
  // keys go through the windows at once.
  return TRUE;
}

void CSelectWindowDialog::OnOK() {
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kWindowList));
  const int chosen = list ? list->GetCurSel() : -1;
  // Without a chosen title OK does nothing: Avbryt closes the dialog.
  if (chosen < 0 || chosen >= static_cast<int>(m_titles.size())) return;
  m_nChoice = chosen;
  CDialog::OnOK();
}

void CSelectWindowDialog::OnDoubleClick() { OnOK(); }
