/*
 * Edits a list of blank-line counts, one per place, through a list box and a single number field.
 * LoadFromInfo copies the counts into m_counts, UpdateControls shows the first, and StoreToInfo
 * copies them back. A typed number reaches m_counts through OnCountKillFocus or ReadControls. Both
 * use m_nShown, the row whose number the field holds, and not the list's current selection.
 */
#include "framework/ui/pagesetup/BlankeLinjerPage.h"

#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/pagesetup/VnSideOppsettInfo.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"

IMPLEMENT_DYNAMIC(CBlankeLinjerPage, CUtskriftPropPage)

BEGIN_MESSAGE_MAP(CBlankeLinjerPage, CUtskriftPropPage)
ON_CONTROL(LBN_SELCHANGE, CBlankeLinjerPage::kPlaceList, OnSelChange)
ON_CONTROL(LBN_DBLCLK, CBlankeLinjerPage::kPlaceList, OnDoubleClick)
ON_CONTROL(EN_KILLFOCUS, CBlankeLinjerPage::kCount, OnCountKillFocus)
END_MESSAGE_MAP()

CBlankeLinjerPage::CBlankeLinjerPage() : CUtskriftPropPage(IDD) {}

CBlankeLinjerPage::~CBlankeLinjerPage() = default;

void CBlankeLinjerPage::LoadFromInfo() {
  CUtskriftPropPage::LoadFromInfo();
  if (CVnSideOppsettInfo* info = GetSideOppsettInfo()) m_counts = info->m_blankLines;
}

void CBlankeLinjerPage::StoreToInfo() {
  CUtskriftPropPage::StoreToInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  // Stops at the shorter of the two vectors, so neither is overrun and the settings keep their
  // size.
  for (size_t i = 0; i < m_counts.size() && i < info->m_blankLines.size(); ++i)
    info->m_blankLines[i] = m_counts[i];
}

void CBlankeLinjerPage::InitControls() {
  SetUpNumberEdit(kCount, "%i", 0, CVnSideOppsettInfo::kMaxBlankLines, 2);
}

void CBlankeLinjerPage::UpdateControls() {
  CUtskriftPropPage::UpdateControls();
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kPlaceList));
  if (!list) return;
  // The names are added once; a further call would append them again, and the rows would no longer
  // match the indexes of m_counts.
  if (!m_bFilled) {
    m_bFilled = TRUE;
    for (size_t i = 0; i < m_counts.size(); ++i)
      list->AddString(LoadString(kFirstPlaceName + static_cast<UINT>(i)));
  }
  list->SetCurSel(m_counts.empty() ? -1 : 0);
  ShowSelectedCount();
}

// A missing list, no selection (-1) and a row beyond the counts all give -1, so a result of 0 or
// more is a valid index into m_counts.
int CBlankeLinjerPage::GetSelection() const {
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kPlaceList));
  const int selected = list ? list->GetCurSel() : -1;
  return selected >= 0 && selected < static_cast<int>(m_counts.size()) ? selected : -1;
}

void CBlankeLinjerPage::ShowSelectedCount() {
  m_nShown = GetSelection();
  if (m_nShown >= 0) {
    ShowInt(kCount, m_counts[static_cast<size_t>(m_nShown)]);
  } else {
    SetDlgItemText(kCount, "");
  }
  // Clears the mark after the text is set, so a number put there by the page does not count as
  // typed.
  if (auto* edit = dynamic_cast<CVnEdit*>(GetDlgItem(kCount))) edit->ClearChangedMark();
}

// With no row shown there is nothing to read and the page passes. A number that ReadInt refuses
// leaves m_counts untouched.
BOOL CBlankeLinjerPage::ReadControls() {
  if (m_nShown < 0) return TRUE;
  int count = m_counts[static_cast<size_t>(m_nShown)];
  if (!ReadInt(kCount, count)) return FALSE;
  m_counts[static_cast<size_t>(m_nShown)] = static_cast<short>(count);
  return TRUE;
}

void CBlankeLinjerPage::OnSelChange() { ShowSelectedCount(); }

void CBlankeLinjerPage::OnDoubleClick() {
  if (CWnd* field = GetDlgItem(kCount)) field->SetFocus();
}

// If row 2 is shown, 5 is typed and row 4 is clicked, the field loses the focus while m_nShown is
// still 2, so the 5 goes to row 2; OnSelChange then shows row 4.
void CBlankeLinjerPage::OnCountKillFocus() {
  auto* edit = dynamic_cast<CVnEdit*>(GetDlgItem(kCount));
  // Only a changed count is taken; one the field refused stays with it.
  if (!edit || !edit->IsChanged() || m_nShown < 0) return;
  int count = 0;
  if (edit->GetIntValue(count) && edit->GetEditData().IsIntValid(count)) {
    m_counts[static_cast<size_t>(m_nShown)] = static_cast<short>(count);
    edit->ClearChangedMark();
  }
}
