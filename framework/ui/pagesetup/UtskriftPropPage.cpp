/*
 * Carries page settings between the shared info, the page's members and its controls. On the way
 * in, RefreshPage loads the members before the framework shows them, and OnPageShown then sets the
 * enable states. On the way out, OnPageLeaving reads the controls and records the result in
 * m_bReadOk, which decides whether OnPageLeft stores and whether OnKillActive lets the page go.
 * Derived pages fill m_flagBoxes, m_dependents and m_textIds and override the hooks for their own
 * fields.
 */
#include "framework/ui/pagesetup/UtskriftPropPage.h"

#include <algorithm>

#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/controls/VnMinMaxData.h"
#include "framework/ui/pagesetup/VnSideOppsettInfo.h"
#include "platform/gui/Button.h"
#include "platform/gui/DataExchange.h"

IMPLEMENT_DYNAMIC(CUtskriftPropPage, CVnPropertyPage)

BEGIN_MESSAGE_MAP(CUtskriftPropPage, CVnPropertyPage)
END_MESSAGE_MAP()

namespace {

// Drops the CR of each CR LF pair, so "A\r\nB" becomes "A\nB". A CR with no LF after it is kept.
std::string ToEditLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// Puts a CR before each LF that lacks one: "A\nB" becomes "A\r\nB", while text that already has CR
// LF passes unchanged and is not doubled.
std::string ToRecordLines(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

CUtskriftPropPage::CUtskriftPropPage(UINT nIDTemplate) : CVnPropertyPage(nIDTemplate) {}

CUtskriftPropPage::~CUtskriftPropPage() = default;

CVnSideOppsettInfo* CUtskriftPropPage::GetSideOppsettInfo() const {
  return dynamic_cast<CVnSideOppsettInfo*>(GetInfo());
}

void CUtskriftPropPage::LoadFromInfo() {
  if (CVnSideOppsettInfo* info = GetSideOppsettInfo()) m_nFlags = info->m_nFlags;
}

void CUtskriftPropPage::StoreToInfo() {
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  // Only the bits of this page's own boxes are written. m_nFlags is a copy of the whole layout
  // taken at load time, and assigning it outright would undo bits that other pages have stored
  // since.
  for (const FlagBox& box : m_flagBoxes) info->SetFlag(box.bit, (m_nFlags & box.bit) != 0);
}

void CUtskriftPropPage::InitControls() {}

void CUtskriftPropPage::UpdateControls() { UpdateDependents(); }

BOOL CUtskriftPropPage::ReadControls() { return TRUE; }

void CUtskriftPropPage::RefreshPage() {
  // The settings first, so that the data exchange shows them.
  LoadFromInfo();
  CVnPropertyPage::RefreshPage();
}

void CUtskriftPropPage::InitPageData() { InitControls(); }

void CUtskriftPropPage::OnPageShown() { UpdateControls(); }

void CUtskriftPropPage::OnPageLeaving() {
  m_bReadOk = TRUE;
  if (!m_textIds.empty()) {
    // The edits are made storable first and the exchange follows, so that the members take the
    // texts as they stand after this step.
    for (int id : m_textIds) MakeEditTextsStorable(this, {id});
    UpdateData(TRUE);
  }
  m_bReadOk = ReadControls();
}

void CUtskriftPropPage::OnPageLeft() {
  // After a refused number the info keeps its earlier values, with no part of the page stored.
  if (m_bReadOk) StoreToInfo();
}

BOOL CUtskriftPropPage::OnKillActive() {
  // A focused field gives up its text; a field that refuses it keeps the
  // focus and has said why.
  if (m_hWnd && IsChild(GetFocus())) {
    // Moving the focus to the page itself makes the field lose it, which gives the field its
    // chance to check its text.
    SetFocus();
    if (IsChild(GetFocus())) return FALSE;
  }
  if (!CVnPropertyPage::OnKillActive()) return FALSE;
  // A page may pass the base's check and still hold a refused number; FALSE keeps it active.
  return m_bReadOk;
}

void CUtskriftPropPage::DoDataExchange(CDataExchange* pDX) {
  CVnPropertyPage::DoDataExchange(pDX);
  for (const FlagBox& box : m_flagBoxes) {
    int checked = (m_nFlags & box.bit) ? 1 : 0;
    DDX_Check(pDX, box.id, checked);
    // Only the box's own bit changes. With flags 0x18000, clearing the box for 0x8000 leaves
    // 0x10000.
    if (pDX->m_bSaveAndValidate) m_nFlags = checked ? (m_nFlags | box.bit) : (m_nFlags & ~box.bit);
  }
}

BOOL CUtskriftPropPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const BOOL handled = CVnPropertyPage::OnCommand(wParam, lParam);
  // BN_CLICKED is 0, the same high word a menu command carries, so the id is also looked up among
  // the boxes before anything is updated.
  if (HIWORD(wParam) == BN_CLICKED && m_hWnd) {
    const int id = LOWORD(wParam);
    if (std::any_of(m_dependents.begin(), m_dependents.end(),
                    [id](const Dependent& d) { return d.box == id; }))
      UpdateDependents();
  }
  return handled;
}

void CUtskriftPropPage::UpdateDependents() {
  // A control enabled by several boxes is enabled while any of them is
  // checked.
  std::vector<int> controls;
  // Each control is collected once and judged over all its boxes. Enabling it pair by pair would
  // let the last pair win, and an unchecked second box would disable what the first one enabled.
  for (const Dependent& d : m_dependents) {
    if (std::find(controls.begin(), controls.end(), d.control) == controls.end())
      controls.push_back(d.control);
  }
  for (int control : controls) {
    BOOL on = FALSE;
    for (const Dependent& d : m_dependents) {
      if (d.control == control && IsDlgButtonChecked(d.box)) on = TRUE;
    }
    if (CWnd* w = GetDlgItem(control)) w->EnableWindow(on);
  }
}

CVnEdit* CUtskriftPropPage::SetUpNumberEdit(int nID, const char* format, double low, double high,
                                            int maxChars) {
  auto* edit = dynamic_cast<CVnEdit*>(GetFormData().FindControl(nID));
  if (!edit) return nullptr;
  CVnEditData& data = edit->GetEditData();
  data.SetFormat(format);
  // The type is asked for after the format is set and decides how the limits are kept. For an int
  // field a fraction in a limit is cut off, so 9.5 would become 9.
  if (data.GetValueType() == CVnEditData::kInt) {
    data.SetIntMin(static_cast<int>(low));
    data.SetIntMax(static_cast<int>(high));
  } else {
    data.SetFloatMin(static_cast<float>(low));
    data.SetFloatMax(static_cast<float>(high));
  }
  if (CVnMinMaxData* limits = data.GetMinMaxData())
    limits->m_nFlags |= CVnMinMaxData::kMinChecked | CVnMinMaxData::kMaxChecked;
  edit->LimitText(maxChars);
  return edit;
}

BOOL CUtskriftPropPage::ReadInt(int nID, int& value) {
  auto* edit = dynamic_cast<CVnEdit*>(GetFormData().FindControl(nID));
  // A control that is missing or not a CVnEdit counts as read: value stays as it was and the page
  // is not blocked.
  if (!edit) return TRUE;
  if (edit->ValidateText(edit->GetWindowText(), FALSE) && edit->GetIntValue(value)) return TRUE;
  edit->SetFocus();
  // The whole text is selected, so that typing replaces the refused number.
  edit->SetSel(0, -1);
  return FALSE;
}

// Follows the same rules as ReadInt: a missing field succeeds without touching value, and a
// refused text gets the focus and is selected.
BOOL CUtskriftPropPage::ReadFloat(int nID, float& value) {
  auto* edit = dynamic_cast<CVnEdit*>(GetFormData().FindControl(nID));
  if (!edit) return TRUE;
  if (edit->ValidateText(edit->GetWindowText(), FALSE) && edit->GetFloatValue(value)) return TRUE;
  edit->SetFocus();
  edit->SetSel(0, -1);
  return FALSE;
}

void CUtskriftPropPage::ShowInt(int nID, int value) {
  if (auto* edit = dynamic_cast<CVnEdit*>(GetFormData().FindControl(nID))) edit->SetIntValue(value);
}

void CUtskriftPropPage::ShowFloat(int nID, float value) {
  if (auto* edit = dynamic_cast<CVnEdit*>(GetFormData().FindControl(nID))) edit->SetFloatValue(value);
}

void CUtskriftPropPage::DDX_Lines(CDataExchange* pDX, int nID, std::string& text) {
  if (pDX->m_bSaveAndValidate) {
    std::string shown;
    DDX_Text(pDX, nID, shown);
    text = ToRecordLines(shown);
  } else {
    // The conversion works on a local copy, so showing the text does not alter the member's CR LF
    // line ends.
    std::string shown = ToEditLines(text);
    DDX_Text(pDX, nID, shown);
  }
}

BOOL CUtskriftPropPage::ReadAndStore() {
  if (!UpdateData(TRUE)) return FALSE;
  // Called directly to get the same reading as when the page is left; its result comes back in
  // m_bReadOk, not as a return value.
  OnPageLeaving();
  if (!m_bReadOk) return FALSE;
  StoreToInfo();
  return TRUE;
}
