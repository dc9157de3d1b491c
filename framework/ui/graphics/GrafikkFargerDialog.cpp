/*
 * Edits a private copy of the application's colour table, in which a list row and its colour share
 * one index. A new selection or an edited colour rebuilds the brush and repaints the sample, which
 * fetches that brush through WM_CTLCOLORSTATIC. Only OnOK writes the copy back. Without colours or
 * a list the copy stays empty, and OnOK then leaves the table alone.
 */
#include "framework/ui/graphics/GrafikkFargerDialog.h"

#include "framework/ui/ZebWinApp.h"
#include "framework/ui/controls/VnListBox.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Brush.h"
#include "platform/gui/ColorDialog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WinMessages.h"

IMPLEMENT_DYNAMIC(CGrafikkFargerDialog, CVnDialog)

BEGIN_MESSAGE_MAP(CGrafikkFargerDialog, CVnDialog)
ON_CONTROL(LBN_SELCHANGE, CGrafikkFargerDialog::kColourList, OnSelChange)
ON_CONTROL(LBN_DBLCLK, CGrafikkFargerDialog::kColourList, OnDoubleClick)
ON_BN_CLICKED(CGrafikkFargerDialog::kEdit, OnEditButton)
ON_MESSAGE(WM_CTLCOLORSTATIC, OnCtlColorStaticMessage)
END_MESSAGE_MAP()

namespace {

// Null when the running application is of another class, so callers test the result.
CZebWinApp* ZebApp() { return dynamic_cast<CZebWinApp*>(AfxGetApp()); }

}  // namespace

CGrafikkFargerDialog::CGrafikkFargerDialog(CWnd* pParentWnd) : CVnDialog(kTemplateId, FALSE, pParentWnd) {}

CGrafikkFargerDialog::~CGrafikkFargerDialog() = default;

BOOL CGrafikkFargerDialog::OnInitDialog() {
  CVnDialog::OnInitDialog();
  CZebWinApp* app = ZebApp();
  const int n = app ? static_cast<int>(app->m_colors.size()) : 0;
  if (n <= 0) return TRUE;
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kColourList));
  if (!list) return TRUE;
  if (auto* names = dynamic_cast<CVnListBox*>(list)) {
    names->AddStrings(static_cast<UINT>(app->m_nFirstColorNameId), n);
  } else {
    // The name ids run on without gaps: with a first id of 500, the third colour (i = 2) takes
    // string 502.
    for (int i = 0; i < n; ++i) list->AddString(LoadString(static_cast<UINT>(app->m_nFirstColorNameId + i)));
  }
  list->SetCurSel(0);
  // Must come before RefreshSample, because GetSelection refuses rows beyond m_colours and the
  // sample would get no brush.
  m_colours = app->m_colors;
  RefreshSample();
  return TRUE;
}

int CGrafikkFargerDialog::GetSelection() const {
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kColourList));
  const int selected = list ? list->GetCurSel() : -1;
  // No selection (-1) and a row past the copy both give -1: with 16 colours, row 16 is refused.
  return selected >= 0 && selected < static_cast<int>(m_colours.size()) ? selected : -1;
}

void CGrafikkFargerDialog::RefreshSample() {
  const int selected = GetSelection();
  if (selected >= 0) {
    m_pSampleBrush = std::make_unique<CBrush>(m_colours[static_cast<size_t>(selected)]);
  } else {
    m_pSampleBrush.reset();
  }
  if (CWnd* sample = GetDlgItem(kSample)) {
    sample->Invalidate(TRUE);
    // Paints at once, so the sample asks for its brush now, after the new one is in place.
    sample->UpdateWindow();
  }
}

LRESULT CGrafikkFargerDialog::OnCtlColorStaticMessage(WPARAM wParam, LPARAM lParam) {
  CWnd* control = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
  // The brush stays owned by m_pSampleBrush, as Windows does not delete a brush returned from this
  // message.
  if (control && control->GetDlgCtrlID() == kSample)
    return reinterpret_cast<LRESULT>(m_pSampleBrush ? m_pSampleBrush->GetSafeHandle() : nullptr);
  return OnCtlColorStatic(wParam, lParam);
}

void CGrafikkFargerDialog::OnSelChange() { RefreshSample(); }

void CGrafikkFargerDialog::OnDoubleClick() { EditSelectedColour(); }

void CGrafikkFargerDialog::OnEditButton() { EditSelectedColour(); }

void CGrafikkFargerDialog::EditSelectedColour() {
  const int selected = GetSelection();
  if (selected < 0) return;
  CColorDialog dialog(m_colours[static_cast<size_t>(selected)], 0, this);
  if (dialog.DoModal() != IDOK) return;
  m_colours[static_cast<size_t>(selected)] = dialog.GetColor();
  RefreshSample();
}

void CGrafikkFargerDialog::OnOK() {
  // An empty copy means the list was never filled, and writing it back would wipe the
  // application's colours.
  if (CZebWinApp* app = ZebApp(); app && !m_colours.empty()) {
    app->m_colors = m_colours;
    app->SaveColors();
  }
  CVnDialog::OnOK();
}
