#include "framework/ui/controls/VnEdit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnWndDestination.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/data/undo/UserEdit.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/VnViewAudit.h"
#include "framework/ui/controls/BoundControlUpdate.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DataExchange.h"

IMPLEMENT_DYNAMIC(CVnEdit, CEdit)

BEGIN_MESSAGE_MAP(CVnEdit, CEdit)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(CVnEdit::kEditLimitsCommand, OnEditLimits)
ON_MESSAGE(VNM_BINDCELL, OnBindCell)
ON_MESSAGE(VNM_UNBIND, OnUnbind)
ON_MESSAGE(VNM_REATTACH, OnReattach)
ON_MESSAGE(VNM_REFRESH, OnRefresh)
ON_MESSAGE(VNM_CALCFLAGS, OnRefresh)
ON_MESSAGE(VNM_RECORDUPDATED, OnRecordUpdated)
ON_MESSAGE(VNM_COMMIT, OnCommit)
ON_MESSAGE(VNM_VALIDATE, OnValidate)
ON_MESSAGE(VNM_CANUNDO, OnCanUndo)
ON_MESSAGE(VNM_CANCUT, OnCanCut)
ON_MESSAGE(VNM_CANCOPY, OnCanCopy)
ON_MESSAGE(VNM_CANPASTE, OnCanPaste)
ON_MESSAGE(VNM_CANEDITLIMITS, OnCanEditLimits)
ON_MESSAGE(VNM_UNDO, OnUndoMessage)
ON_MESSAGE(VNM_REDO, OnUndoMessage)
END_MESSAGE_MAP()

CVnEdit::CVnEdit() = default;

CVnEdit::~CVnEdit() = default;

int CVnEdit::GetStatusId() { return GetDlgCtrlID(); }

BOOL CVnEdit::Create(int nID, CWnd* pForm, int valueType, int charMask) {
  if (!pForm) return FALSE;
  const DWORD kinds = pForm->GetTargetKinds();
  m_nFlags = 0;
  if (kinds & CMessageTarget::kDialog) m_nFlags |= kFormDialog;
  if (kinds & CMessageTarget::kView) m_nFlags |= kFormView;
  if (kinds & CMessageTarget::kControlBar) m_nFlags |= kFormDialogBar;
  if (!SubclassDlgItem(static_cast<UINT>(nID), pForm)) return FALSE;
  m_editData.SetValueType(valueType);
  m_editData.SetCharMask(charMask);
  ClearChangedMark();
  return TRUE;
}

void CVnEdit::SetChangedMark() {
  if (!IsReadOnly()) m_nFlags |= kChanged;
}

void CVnEdit::ClearChangedMark() {
  if (!IsReadOnly()) m_nFlags &= static_cast<BYTE>(~kChanged);
  m_bRefused = FALSE;
}

// --- Binding -----------------------------------------------------------------------------

BOOL CVnEdit::Bind(CVnSpreadInfo* pInfo, int column, int row) {
  m_pControlSource = std::make_unique<CVnControlSource>(pInfo, column, row, this);
  const CVnDataCell cell = m_pControlSource->GetCell();
  if (cell.GetRecord()) m_editData.SetFromCell(cell);
  return TRUE;
}

void CVnEdit::Unbind() {
  m_editData.Reset();
  m_pControlSource.reset();
}

LRESULT CVnEdit::OnBindCell(WPARAM wParam, LPARAM lParam) {
  Bind(reinterpret_cast<CVnSpreadInfo*>(lParam), static_cast<int>(wParam), 0);
  return 1;
}

LRESULT CVnEdit::OnUnbind(WPARAM, LPARAM) {
  Unbind();
  return 1;
}

LRESULT CVnEdit::OnReattach(WPARAM, LPARAM) {
  if (!m_pControlSource) return 0;
  m_pControlSource->BuildCell();
  const CVnDataCell cell = m_pControlSource->GetCell();
  if (cell.GetRecord()) m_editData.SetFromCell(cell);
  return 1;
}

LRESULT CVnEdit::OnRefresh(WPARAM, LPARAM) {
  if (!m_pControlSource) return 0;
  std::string text;
  m_pControlSource->GetText(text);
  SetWindowText(text);
  return 1;
}

LRESULT CVnEdit::OnRecordUpdated(WPARAM, LPARAM lParam) {
  return AnswerRecordUpdate(
      GetForm(), m_pControlSource.get(), lParam,
      [this](const CVnDataCell& cell) {
        std::string text;
        cell.GetText(text, 0, 0);
        SetWindowText(text);
      },
      [this] {
        // The reference changed: the cell may lead to another record, or none.
        std::string text;
        m_pControlSource->GetText(text);
        SetWindowText(text);
      });
}

// --- Values ------------------------------------------------------------------------------

BOOL CVnEdit::GetIntValue(int& value) { return m_editData.ParseInt(GetWindowText(), value); }
BOOL CVnEdit::GetLongValue(LONG& value) { return m_editData.ParseLong(GetWindowText(), value); }
BOOL CVnEdit::GetFloatValue(float& value) { return m_editData.ParseFloat(GetWindowText(), value); }
BOOL CVnEdit::GetDoubleValue(double& value) { return m_editData.ParseDouble(GetWindowText(), value); }
void CVnEdit::SetIntValue(int value) { SetWindowText(m_editData.FormatInt(value)); }
void CVnEdit::SetLongValue(LONG value) { SetWindowText(m_editData.FormatLong(value)); }
void CVnEdit::SetFloatValue(float value) { SetWindowText(m_editData.FormatFloat(value)); }
void CVnEdit::SetDoubleValue(double value) { SetWindowText(m_editData.FormatDouble(value)); }

BOOL CVnEdit::SetFloatValueChecked(float value) {
  const CVnDataCell cell = m_pControlSource ? m_pControlSource->GetCell() : CVnDataCell();
  if (!m_editData.IsFloatValid(value) && m_editData.AskChangeLimits(value, cell) != 0) return FALSE;
  SetFloatValue(value);
  return TRUE;
}

int CVnEdit::GetTextAsInt() {
  std::string text = GetWindowText();
  if (text.size() > 39) text.resize(39);
  return std::atoi(text.c_str());
}

void CVnEdit::SetIntText(int value) { SetWindowText(std::to_string(value)); }

namespace {

bool IsStaticText(CWnd* window) {
  const std::string name = window->GetClassName();
  return std::equal(name.begin(), name.end(), "static", "static" + 6,
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The field sits in a minimised window (its document window or the main
// window): the focus cannot stay in it.
bool LiesInAMinimisedWindow(CWnd* window) {
  for (CWnd* w = window; w; w = w->GetParent()) {
    if (w->IsIconic()) return true;
  }
  return false;
}

}  // namespace

std::string CVnEdit::GetFieldLabel() {
  // The label written before the field in its form (before the combo box
  // that holds the edit): its text without the mnemonic and the colon.
  CWnd* field = this;
  if (CWnd* parent = GetParent(); parent && parent != GetForm()) field = parent;
  CWnd* label = field->GetWindow(GW_HWNDPREV);
  if (!label || !IsStaticText(label)) return {};
  std::string text;
  for (char c : label->GetWindowText()) {
    if (c != '&') text += c;
  }
  while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
  return text;
}

namespace {

bool ReadsAs(const std::string& text, float value) {
  float read = 0;
  return CVnCountrySettings::Instance().ParseFloat(text, read) == CVnCountrySettings::parseOk &&
         read == value;
}

bool ReadsAs(const std::string& text, double value) {
  double read = 0;
  return CVnCountrySettings::Instance().ParseDouble(text, read) == CVnCountrySettings::parseOk &&
         read == value;
}

}  // namespace

template <typename Value>
void CVnEdit::RewriteIfSame(const std::string& canonical, Value value) {
  // Rewritten in the field's form only where that form keeps the value: a
  // value typed with more decimals than the form shows stays as typed, to
  // be written as typed, not rounded.
  if (ReadsAs(canonical, value)) SetWindowText(canonical);
}

BOOL CVnEdit::ValidateText(const std::string& text, BOOL reformat) {
  // A refusal's message box (or the limits question) takes the focus from
  // the field while the text is looked at: that is no leaving of the field
  // to be validated again.
  struct Validating {
    BOOL& flag;
    const BOOL outer;
    explicit Validating(BOOL& f) : flag(f), outer(f) { flag = TRUE; }
    ~Validating() { flag = outer; }
  } validating(m_bValidating);
  const CVnDataCell cell = m_pControlSource ? m_pControlSource->GetCell() : CVnDataCell();
  const BOOL rewrite = reformat || !m_pControlSource;
  // A text that does not read as a number is told with its field.
  const std::string label = GetFieldLabel();
  const std::string field = label.empty() ? std::string() : FormatString(kFieldRefusedId, {label, text});
  BOOL ok = TRUE;
  switch (m_editData.GetValueType()) {
    case CVnEditData::kInt: {
      int v = 0;
      ok = m_editData.ParseInt(text, v, field) &&
           (m_editData.IsIntValid(v) || m_editData.AskChangeLimits(v, cell) == 0);
      if (ok && rewrite) SetWindowText(m_editData.FormatInt(v));
      break;
    }
    case CVnEditData::kLong: {
      LONG v = 0;
      ok = m_editData.ParseLong(text, v, field) &&
           (m_editData.IsLongValid(v) || m_editData.AskChangeLimitsLong(v, cell) == 0);
      if (ok && rewrite) SetWindowText(m_editData.FormatLong(v));
      break;
    }
    case CVnEditData::kFloat: {
      float v = 0;
      ok = m_editData.ParseFloat(text, v, field) &&
           (m_editData.IsFloatValid(v) || m_editData.AskChangeLimits(v, cell) == 0);
      if (ok && rewrite) RewriteIfSame(m_editData.FormatFloat(v), v);
      break;
    }
    case CVnEditData::kDouble: {
      double v = 0;
      ok = m_editData.ParseDouble(text, v, field) &&
           (m_editData.IsDoubleValid(v) || m_editData.AskChangeLimits(v, cell) == 0);
      if (ok && rewrite) RewriteIfSame(m_editData.FormatDouble(v), v);
      break;
    }
    default:
      break;
  }
  if (!ok && m_hWnd) {
    if (LiesInAMinimisedWindow(this)) {
      // A refusal while the window is minimised (the minimising took the
      // focus from the field): the user cannot go on typing there, so the
      // refused text gives way to the stored value, as with Escape, instead
      // of being taken back into a field no one sees and refused again.
      if (m_pControlSource) OnRefresh(0, 0);
      ClearChangedMark();
    } else {
      SetFocus();
    }
  }
  return ok;
}

// --- Writing -----------------------------------------------------------------------------

BOOL CVnEdit::Write() {
  if (!m_pControlSource) return FALSE;
  CVnViewAudit::Schedule();
  BOOL written = FALSE;
  CUserEdit::Write(m_pControlSource->GetDocument(), [&](CUserAction&) {
    CVnWndDestination destination(this, m_pControlSource->GetColumn());
    const std::string text = GetWindowText();
    CVnControlSource& source = *m_pControlSource;
    switch (m_editData.GetValueType()) {
      case CVnEditData::kText:
        written = source.SetString(text, kWriteFlags, &destination);
        break;
      case CVnEditData::kInt: {
        int v = 0;
        if (m_editData.ParseInt(text, v)) written = source.SetInt(v, kWriteFlags, &destination);
        break;
      }
      case CVnEditData::kLong: {
        LONG v = 0;
        if (m_editData.ParseLong(text, v)) written = source.SetLong(v, kWriteFlags, &destination);
        break;
      }
      case CVnEditData::kFloat: {
        float v = 0;
        if (m_editData.ParseFloat(text, v)) written = source.SetFloat(v, kWriteFlags, &destination);
        break;
      }
      case CVnEditData::kDouble: {
        double v = 0;
        if (m_editData.ParseDouble(text, v)) written = source.SetDouble(v, kWriteFlags, &destination);
        break;
      }
      default:
        break;
    }
  });
  if (m_pControlSource) m_pControlSource->AfterWrite();
  return written;
}

BOOL CVnEdit::ValidateAndWrite() {
  CWnd* form = GetForm();
  if (form && form->SendMessage(VNM_VALIDATE, 0, reinterpret_cast<LPARAM>(static_cast<CObject*>(this))))
    return FALSE;
  if (form && form->SendMessage(VNM_ISSTOREDEFERRED)) return TRUE;
  HWND self = m_hWnd;
  Write();
  if (CWnd::FromHandle(self) == this) ClearChangedMark();
  return TRUE;
}

void CVnEdit::LeaveFocus() {
  if (GetFocus() != this) return;
  if (CWnd* parent = GetParent()) parent->SetFocus();
}

LRESULT CVnEdit::OnCommit(WPARAM, LPARAM) {
  // Only a text the user changed is pending.
  if (!IsChanged()) return 0;
  // The text is checked and written as typed: rewritten in the field's form
  // first it would be rounded ("3000,4" to "3000"), and the value written
  // another than the user's.
  if (!ValidateText(GetWindowText(), FALSE)) {
    m_bRefused = TRUE;
    return 1;
  }
  HWND self = m_hWnd;
  Write();
  if (CWnd::FromHandle(self) != this) return 0;
  ClearChangedMark();
  // The field shows the value written, in its form.
  if (m_pControlSource) OnRefresh(0, 0);
  return 0;
}

LRESULT CVnEdit::OnValidate(WPARAM wParam, LPARAM) {
  const BOOL valid = ValidateText(GetWindowText(), wParam != 0);
  if (!valid) m_bRefused = TRUE;
  return valid ? 0 : 1;
}

// --- Focus and keys ------------------------------------------------------------------------

void CVnEdit::OnSetFocus(CWnd* pOldWnd) {
  CEdit::OnSetFocus(pOldWnd);
  CWnd* form = GetForm();
  if (form && form->SendMessage(VNM_ISVALIDATING)) return;
  // The mark is left as it is: it says the text was edited since it was
  // last shown or written, and coming back to the field does neither. A
  // value a deferred-store form still holds (or one left while the limits
  // dialog was open) stays pending until it is written.
  if (form) form->SendMessage(VNM_CONTROLFOCUS, static_cast<WPARAM>(GetStatusId()), 1);
}

void CVnEdit::OnKillFocus(CWnd* pNewWnd) {
  CEdit::OnKillFocus(pNewWnd);
  if (!m_bValidating && !CVnEditData::IsLimitsDialogOpen() && IsChanged()) ValidateAndWrite();
}

void CVnEdit::RejectInput() {
  CWnd* form = GetForm();
  if (!form || !form->SendMessage(VNM_INPUTREJECTED)) MessageBeep(static_cast<UINT>(-1));
}

void CVnEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar < 32) {
    // Backspace and Ctrl+X change the text.
    if (nChar == 0x08 || nChar == 0x18) SetChangedMark();
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    return;
  }
  if (IsReadOnly()) {
    RejectInput();
    return;
  }
  int start = 0, end = 0;
  GetSel(start, end);
  const CVnCountrySettings& country = CVnCountrySettings::Instance();
  if (!CVnEditData::FilterChar(m_editData.GetValueType(), m_editData.GetCharMask(), country.GetDecimalChar(),
                               GetWindowText(), start, end, static_cast<char32_t>(nChar),
                               country.GetThousandsChar())) {
    RejectInput();
    return;
  }
  CEdit::OnChar(nChar, nRepCnt, nFlags);
  SetChangedMark();
}

void CVnEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0,
             alt = GetKeyState(VK_MENU) < 0;
  if ((nChar == VK_INSERT && shift && !ctrl && !alt) || (nChar == 'V' && ctrl && !alt) || nChar == VK_DELETE)
    SetChangedMark();
  if (nChar == VK_F1 && ctrl && !shift && !alt) {
    EditLimits();
    return;
  }
  if (nChar == VK_ESCAPE && !ctrl && !shift && !alt && DropTyping()) return;
  CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CVnEdit::DropTyping() {
  if (!m_pControlSource || !IsChanged() || IsReadOnly()) return FALSE;
  if ((m_nFlags & kFormDialog) && !m_bRefused) return FALSE;
  OnRefresh(0, 0);
  ClearChangedMark();
  SetSel(0, -1);
  return TRUE;
}

// --- Commands and queries -----------------------------------------------------------------------

void CVnEdit::OnEditCut() {
  if (IsReadOnly()) return;
  Cut();
  SetChangedMark();
}

void CVnEdit::OnEditCopy() { Copy(); }

void CVnEdit::OnEditPaste() {
  if (IsReadOnly() || !IsClipboardFormatAvailable(CF_TEXT)) return;
  // The first piece of the text: up to a tab or a line end (not one at the start).
  const std::string clip = GetClipboardText();
  const size_t end = std::min(clip.find('\t', 1), clip.find("\r\n", 1));
  const std::string part = clip.substr(0, end);
  const std::string before = GetWindowText();
  int start = 0, stop = 0;
  GetSel(start, stop);
  ReplaceSel(part, TRUE);
  if (!ValidateText(GetWindowText(), FALSE)) {
    SetWindowText(before);
    SetSel(start, stop);
    RejectInput();
    return;
  }
  SetChangedMark();
}

BOOL CVnEdit::CanEditLimits() {
  if (!m_pControlSource) return FALSE;
  const int type = m_pControlSource->GetColumnType();
  return type >= CVnColInfo::kInt && type <= CVnColInfo::kDouble;
}

void CVnEdit::EditLimits() {
  if (!m_pControlSource) return;
  const CVnDataCell cell = m_pControlSource->GetCell();
  if (cell.GetRecord()) CVnEditData::EditLimits(cell);
}

void CVnEdit::OnEditLimits() { EditLimits(); }

LRESULT CVnEdit::OnCanUndo(WPARAM, LPARAM) { return CanUndo(); }
LRESULT CVnEdit::OnCanCut(WPARAM, LPARAM) { return !IsReadOnly(); }
LRESULT CVnEdit::OnCanCopy(WPARAM, LPARAM) {
  int start = 0, end = 0;
  GetSel(start, end);
  return start != end;
}
LRESULT CVnEdit::OnCanPaste(WPARAM, LPARAM) { return !IsReadOnly() && IsClipboardFormatAvailable(CF_TEXT); }
LRESULT CVnEdit::OnCanEditLimits(WPARAM, LPARAM) { return CanEditLimits(); }

LRESULT CVnEdit::OnUndoMessage(WPARAM, LPARAM) {
  BOOL undid = FALSE;
  if (CanUndo()) {
    Undo();
    SetChangedMark();
    undid = TRUE;
  }
  LeaveFocus();
  return undid;
}

HBRUSH CVnEdit::GetFieldBrush() {
  if (!IsReadOnly()) return nullptr;
  CVnMDIFrameWnd* frame = GetMainFrame();
  if (!frame) return nullptr;
  const BOOL over = m_pControlSource && m_pControlSource->IsOverLimit();
  return over ? frame->GetMarkedFieldBrush() : frame->GetReadOnlyFieldBrush();
}

void DDX_VnEditFloat(CDataExchange* pDX, int nIDC, float& value) {
  auto* edit = dynamic_cast<CVnEdit*>(pDX->m_pDlgWnd ? pDX->m_pDlgWnd->GetDlgItem(nIDC) : nullptr);
  if (!edit) return;
  pDX->PrepareCtrl(nIDC);
  if (!pDX->m_bSaveAndValidate) {
    edit->SetFloatValue(value);
    return;
  }
  float parsed = 0;
  if (!edit->GetFloatValue(parsed)) pDX->Fail();
  value = parsed;
}
