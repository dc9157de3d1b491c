/*
 * Moves values between a dialog's variables and its controls, in the direction given by
 * m_bSaveAndValidate. Each DDX function first calls PrepareCtrl, which notes the control's id;
 * Fail and DDV_MaxChars rely on that id, so a DDV call must directly follow the DDX call of its
 * control. A missing control leaves the value as it was.
 */
#include "platform/gui/DataExchange.h"

#include <QRadioButton>
#include <charconv>

#include "platform/base/Exceptions.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Wnd.h"

namespace {

// "Skriv inn et heltall."
constexpr UINT kIdpParseInt = 61712;

std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

CWnd* CDataExchange::PrepareCtrl(int nIDC) {
  m_idLastControl = nIDC;
  return m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
}

// Focus and selection are set before the throw, since nothing after it runs; the user can then
// type over the whole refused text.
void CDataExchange::Fail() {
  if (m_pDlgWnd && m_bSaveAndValidate) {
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
      control->SetFocus();
      if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
    }
  }
  ThrowUserException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value) {
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (!control) return;
  if (pDX->m_bSaveAndValidate) {
    value = control->GetWindowText();
  } else {
    control->SetWindowText(value);
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (!control) return;
  if (pDX->m_bSaveAndValidate) {
    std::string text = Trim(control->GetWindowText());
    int parsed = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The number must use up the whole trimmed text: "12a" stops at the "a" and is refused, as are
    // an empty text and a number too large for int.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
      MessageBox(kIdpParseInt, MB_OK | MB_ICONEXCLAMATION);
      // Fail does not return, so a refused text never reaches value.
      pDX->Fail();
    }
    value = parsed;
  } else {
    control->SetWindowText(std::to_string(value));
  }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  auto* button = dynamic_cast<CButton*>(pDX->PrepareCtrl(nIDC));
  if (!button) return;
  if (pDX->m_bSaveAndValidate) {
    value = button->GetCheck();
  } else {
    button->SetCheck(value);
  }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  CWnd* first = pDX->PrepareCtrl(nIDC);
  if (!first) return;
  if (pDX->m_bSaveAndValidate) value = -1;
  int index = 0;
  // The group runs from the first button to the next window that starts a
  // group of its own.
  for (CWnd* w = first; w; w = w->GetWindow(GW_HWNDNEXT)) {
    if (w != first && (w->GetStyle() & WS_GROUP)) break;
    auto* button = dynamic_cast<CButton*>(w);
    // Other windows within the group are skipped without being counted, so the index numbers radio
    // buttons only.
    if (!button || !qobject_cast<QRadioButton*>(button->GetWidget())) continue;
    if (pDX->m_bSaveAndValidate) {
      if (button->GetCheck()) value = index;
    } else {
      button->SetCheck(index == value ? 1 : 0);
    }
    ++index;
  }
}

void DDV_MaxChars(CDataExchange* pDX, const std::string&, int nChars) {
  // The limit is set while the controls are being filled; nothing is checked on the way back.
  if (!pDX->m_bSaveAndValidate) {
    if (auto* edit = dynamic_cast<CEdit*>(pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl)))
      edit->LimitText(nChars);
  }
}
