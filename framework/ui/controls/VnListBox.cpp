/*
 * Ties a list box to one data cell through m_pControlSource, in both directions. A changed
 * selection or a paste goes through WriteOrDefer, which calls WriteSelection at once or sets
 * m_bPending until VNM_COMMIT arrives. Refresh and record messages go the other way and select an
 * item through ShowCell. The bits in m_nOptions decide whether the cell is handled as text or as a
 * number, and whether m_pMap translates that number.
 */
#include "framework/ui/controls/VnListBox.h"

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/ui/controls/BoundControlUpdate.h"
#include "framework/ui/controls/VnSelectionValue.h"
#include "framework/ui/controls/VnStringMap.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CommandIds.h"

IMPLEMENT_DYNAMIC(CVnListBox, CListBox)

BEGIN_MESSAGE_MAP(CVnListBox, CListBox)
ON_CONTROL_REFLECT_EX(LBN_SELCHANGE, OnSelChange)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_MESSAGE(VNM_BINDCELL, OnBindCell)
ON_MESSAGE(VNM_UNBIND, OnUnbindCell)
ON_MESSAGE(VNM_REATTACH, OnReattach)
ON_MESSAGE(VNM_REFRESH, OnRefresh)
ON_MESSAGE(VNM_RECORDUPDATED, OnRecordUpdated)
ON_MESSAGE(VNM_COMMIT, OnCommit)
ON_MESSAGE(VNM_CANCOPY, OnAnswerOne)
ON_MESSAGE(VNM_CANPASTE, OnCanPaste)
END_MESSAGE_MAP()

CVnListBox::CVnListBox() = default;

CVnListBox::~CVnListBox() = default;

BOOL CVnListBox::Create(int nID, CWnd* pForm) {
  if (!pForm) return FALSE;
  const DWORD kinds = pForm->GetTargetKinds();
  if (kinds & CMessageTarget::kDialog) m_nOptions |= kFormDialog;
  if (kinds & CMessageTarget::kView) m_nOptions |= kFormView;
  return SubclassDlgItem(static_cast<UINT>(nID), pForm);
}

BOOL CVnListBox::Bind(CVnSpreadInfo* pInfo, int column, int row) {
  // Binding again replaces the earlier control source, which the unique_ptr destroys.
  m_pControlSource = std::make_unique<CVnControlSource>(pInfo, column, row, this);
  return TRUE;
}

void CVnListBox::Unbind() {
  m_pControlSource.reset();
  m_pMap.reset();
  // The map is gone, so its bit goes too; the items already in the list stay.
  m_nOptions &= static_cast<BYTE>(~kOwnMap);
}

void CVnListBox::AddStrings(UINT nFirstId, int nCount) {
  for (int i = 0; i < nCount; ++i) AddString(LoadString(nFirstId + static_cast<UINT>(i)));
}

void CVnListBox::SetValueMap(std::unique_ptr<CVnStringMap> map) {
  m_pMap = std::move(map);
  ResetContent();
  // A null map leaves the list empty, and value mode then works with plain item indexes.
  if (!m_pMap) {
    m_nOptions &= static_cast<BYTE>(~kOwnMap);
    return;
  }
  m_nOptions |= kOwnMap;
  // Item positions must equal map positions, because writing and showing both translate by
  // position. A list that sorted its items would break this.
  for (int value : m_pMap->GetOrder()) AddString(m_pMap->GetText(value));
  m_pMap->ClearChanged();
}

void CVnListBox::SetValueMode(BOOL bOn) {
  if (bOn)
    m_nOptions |= kValueMode;
  else
    m_nOptions &= static_cast<BYTE>(~kValueMode);
}

const CVnStringMap* CVnListBox::ListMap() const { return (m_nOptions & kOwnMap) ? m_pMap.get() : nullptr; }

void CVnListBox::WriteSelection() {
  // Cleared before the write, so a later commit does not write the same selection again.
  m_bPending = FALSE;
  const int index = GetCurSel();
  CVnSelectionValue::Write(m_pControlSource.get(), this, IsValueMode(), ListMap(), index,
                           index == LB_ERR ? std::string() : GetText(index), kWriteFlags);
}

void CVnListBox::WriteOrDefer() {
  CWnd* form = GetOwner();
  // The form is asked at each change; without an owner the value is written at once.
  if (form && form->SendMessage(VNM_ISSTOREDEFERRED)) {
    m_bPending = TRUE;
    return;
  }
  WriteSelection();
}

void CVnListBox::ShowCell(const CVnDataCell& cell) {
  // A cell without a record leaves the current selection as it is.
  if (!cell.GetRecord()) return;
  if (IsValueMode()) {
    SetCurSel(CVnSelectionValue::IndexOfNumber(CVnSelectionValue::NumberOf(cell), ListMap()));
    return;
  }
  const std::string text = CVnSelectionValue::TextOf(cell);
  int index = FindStringExact(-1, text);
  // A text the list lacks is added, so that the cell's value can still be shown as the selection.
  if (index == LB_ERR) index = AddString(text);
  SetCurSel(index);
}

BOOL CVnListBox::OnSelChange() {
  WriteOrDefer();
  // FALSE lets the parent window handle the reflected notification as well.
  return FALSE;
}

void CVnListBox::OnSetFocus(CWnd* pOldWnd) {
  CListBox::OnSetFocus(pOldWnd);
  if (CWnd* form = GetOwner()) form->SendMessage(VNM_CONTROLFOCUS, static_cast<WPARAM>(GetDlgCtrlID()), 1);
}

void CVnListBox::OnEditCopy() {
  const int index = GetCurSel();
  const std::string text = index == LB_ERR ? std::string() : GetText(index);
  if (!text.empty()) SetClipboardText(text);
}

void CVnListBox::OnEditPaste() {
  if (!IsClipboardFormatAvailable(CF_TEXT)) return;
  const std::string clip = GetClipboardText();
  // Takes the first cell of a copied block: "Oslo\tBergen" gives "Oslo". A separator that is not
  // found yields npos, the largest value, so the other one decides, or the whole text is taken.
  const std::string part = clip.substr(0, std::min(clip.find('\t', 1), clip.find("\r\n", 1)));
  const int index = FindStringExact(-1, part);
  if (index == LB_ERR) return;
  SetCurSel(index);
  // Selecting an item from code sends no LBN_SELCHANGE, so the paste has to start the write
  // itself.
  WriteOrDefer();
}

LRESULT CVnListBox::OnBindCell(WPARAM wParam, LPARAM lParam) {
  Bind(reinterpret_cast<CVnSpreadInfo*>(lParam), static_cast<int>(wParam), 0);
  return 1;
}

LRESULT CVnListBox::OnUnbindCell(WPARAM, LPARAM) {
  Unbind();
  return 1;
}

LRESULT CVnListBox::OnReattach(WPARAM, LPARAM) {
  // Answers 0 while unbound, so the sender can tell that no cell was built.
  if (!m_pControlSource) return 0;
  m_pControlSource->BuildCell();
  return 1;
}

LRESULT CVnListBox::OnRefresh(WPARAM, LPARAM) {
  if (!m_pControlSource) return 0;
  ShowCell(m_pControlSource->GetCell());
  return 1;
}

LRESULT CVnListBox::OnRecordUpdated(WPARAM, LPARAM lParam) {
  return AnswerRecordUpdate(
      GetOwner(), m_pControlSource.get(), lParam, [this](const CVnDataCell& cell) { ShowCell(cell); },
      [this] { ShowCell(m_pControlSource->GetCell()); });
}

LRESULT CVnListBox::OnCommit(WPARAM, LPARAM) {
  // Without a deferred change nothing is written, so a commit adds no needless undo action.
  if (m_bPending) WriteSelection();
  return 0;
}

LRESULT CVnListBox::OnAnswerOne(WPARAM, LPARAM) { return 1; }
LRESULT CVnListBox::OnCanPaste(WPARAM, LPARAM) { return IsClipboardFormatAvailable(CF_TEXT); }
