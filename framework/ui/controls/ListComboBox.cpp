/*
 * Holds the binding itself and turns a list selection into a cell value and back. User changes, by
 * selection or paste, meet in WriteOrDefer, which writes at once or leaves a pending mark for
 * OnCommit. Refresh and record updates meet in ShowCell. Selecting an item from code sends no
 * CBN_SELCHANGE, so showing a cell doesn't write it back.
 */
#include "framework/ui/controls/ListComboBox.h"

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/ui/controls/BoundControlUpdate.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/controls/VnEditData.h"
#include "framework/ui/controls/VnSelectionValue.h"
#include "framework/ui/controls/VnStringMap.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CommandIds.h"

IMPLEMENT_DYNAMIC(CListComboBox, CVnComboBox)

BEGIN_MESSAGE_MAP(CListComboBox, CVnComboBox)
ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelChange)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(CVnEdit::kEditLimitsCommand, OnEditLimits)
ON_MESSAGE(VNM_REFRESH, OnRefresh)
ON_MESSAGE(VNM_RECORDUPDATED, OnRecordUpdated)
ON_MESSAGE(VNM_COMMIT, OnCommit)
ON_MESSAGE(VNM_CANCOPY, OnAnswerOne)
ON_MESSAGE(VNM_CANPASTE, OnCanPaste)
ON_MESSAGE(VNM_CANEDITLIMITS, OnAnswerZero)
END_MESSAGE_MAP()

CListComboBox::CListComboBox() = default;

CListComboBox::~CListComboBox() = default;

BOOL CListComboBox::Bind(CVnSpreadInfo* pInfo, int column, int row) {
  // The new source is built before the one it replaces is destroyed.
  m_pControlSource = std::make_unique<CVnControlSource>(pInfo, column, row, this);
  return TRUE;
}

void CListComboBox::Unbind() {
  m_pControlSource.reset();
  DropMap();
}

CVnSpreadInfo* CListComboBox::GetSpreadInfo() {
  return m_pControlSource ? m_pControlSource->GetSpreadInfo() : nullptr;
}

void CListComboBox::WriteSelection() {
  m_bPending = FALSE;
  const int index = GetCurSel();
  // With nothing selected the index is CB_ERR and the text is left empty, as there is no item for
  // GetLBText to read.
  CVnSelectionValue::Write(m_pControlSource.get(), this, IsValueMode(), ListMap(), index,
                           index == CB_ERR ? std::string() : GetLBText(index), kWriteFlags);
}

void CListComboBox::WriteOrDefer() {
  CWnd* form = GetOwner();
  // The form is asked at each change, so it may switch between deferring and storing at once.
  if (form && form->SendMessage(VNM_ISSTOREDEFERRED)) {
    m_bPending = TRUE;
    return;
  }
  WriteSelection();
}

void CListComboBox::ShowCell(const CVnDataCell& cell) {
  if (!cell.GetRecord()) return;
  // Must come before the lookups below: an index found in an outdated list could select the wrong
  // item.
  RefillIfChanged();
  if (IsValueMode()) {
    SetCurSel(CVnSelectionValue::IndexOfNumber(CVnSelectionValue::NumberOf(cell), ListMap()));
    return;
  }
  const std::string text = CVnSelectionValue::TextOf(cell);
  // Starting at -1 searches the whole list. The match is of the full text but ignores case, so a
  // cell with "ja" selects an item "Ja".
  int index = FindStringExact(-1, text);
  // A text the list lacks is added, so that the cell's value can still be shown; it then stays as
  // an item to choose.
  if (index == CB_ERR) index = AddString(text);
  SetCurSel(index);
}

BOOL CListComboBox::OnSelChange() {
  WriteOrDefer();
  return FALSE;
}

void CListComboBox::OnSetFocus(CWnd* pOldWnd) {
  CVnComboBox::OnSetFocus(pOldWnd);
  if (CWnd* form = GetOwner()) form->SendMessage(VNM_CONTROLFOCUS, static_cast<WPARAM>(GetDlgCtrlID()), 1);
}

void CListComboBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0,
             alt = GetKeyState(VK_MENU) < 0;
  // Only Ctrl+F1 alone counts; with Shift or Alt as well, the key goes to the base class. A
  // negative GetKeyState means the key is down.
  if (nChar == VK_F1 && ctrl && !shift && !alt) {
    OnEditLimits();
    return;
  }
  CVnComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CListComboBox::OnEditLimits() {
  MessageBox(LoadString(CVnEditData::kCannotChangeLimitsId), MB_OK | MB_ICONERROR);
}

void CListComboBox::OnEditCopy() {
  const int index = GetCurSel();
  const std::string text = index == CB_ERR ? std::string() : GetLBText(index);
  // An empty text leaves the clipboard as it is.
  if (!text.empty()) SetClipboardText(text);
}

void CListComboBox::OnEditPaste() {
  if (!IsClipboardFormatAvailable(CF_TEXT)) return;
  const std::string clip = GetClipboardText();
  // Takes the first field of the first line: "Oslo\tBergen\r\n" gives "Oslo". A separator that
  // isn't found yields npos, the largest value, so min picks the other one, or the whole text if
  // both are missing. The search starts at 1, so a separator at the very start doesn't end the
  // field.
  const std::string part = clip.substr(0, std::min(clip.find('\t', 1), clip.find("\r\n", 1)));
  const int index = FindStringExact(-1, part);
  // Unlike ShowCell, a paste adds no item: unknown text changes nothing.
  if (index == CB_ERR) return;
  SetCurSel(index);
  // SetCurSel doesn't notify, so the write has to be started here.
  WriteOrDefer();
}

LRESULT CListComboBox::OnRefresh(WPARAM, LPARAM) {
  if (!m_pControlSource) return 0;
  ShowCell(m_pControlSource->GetCell());
  return 1;
}

LRESULT CListComboBox::OnRecordUpdated(WPARAM, LPARAM lParam) {
  return AnswerRecordUpdate(
      GetOwner(), m_pControlSource.get(), lParam, [this](const CVnDataCell& cell) { ShowCell(cell); },
      [this] { ShowCell(m_pControlSource->GetCell()); });
}

LRESULT CListComboBox::OnCommit(WPARAM, LPARAM) {
  if (m_bPending) WriteSelection();
  return 0;
}

LRESULT CListComboBox::OnAnswerOne(WPARAM, LPARAM) { return 1; }
// Looks only at the format; the text may still match no item when pasted.
LRESULT CListComboBox::OnCanPaste(WPARAM, LPARAM) { return IsClipboardFormatAvailable(CF_TEXT); }
LRESULT CListComboBox::OnAnswerZero(WPARAM, LPARAM) { return 0; }
