/*
 * Lets the user pick a text type in a list, see its font on a painted sample and change it in the
 * font dialog. LoadFromInfo copies the info's font rows into m_rows, every edit and every drawing
 * works on that copy, and StoreToInfo copies it back. The list index doubles as the index into
 * m_rows, so the two must stay in the same order. The sample window holds no font of its own; it
 * calls back into DrawSample whenever it paints.
 */
#include "framework/ui/pagesetup/SkriftPage.h"

#include "platform/base/GdiConstants.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/FontDialog.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/PrinterDC.h"

IMPLEMENT_DYNAMIC(CSkriftPage, CUtskriftPropPage)

BEGIN_MESSAGE_MAP(CSkriftPage, CUtskriftPropPage)
ON_CONTROL(LBN_SELCHANGE, CSkriftPage::kTypeList, OnSelChange)
ON_CONTROL(LBN_DBLCLK, CSkriftPage::kTypeList, OnDoubleClick)
ON_BN_CLICKED(CSkriftPage::kEdit, OnEditFont)
END_MESSAGE_MAP()

namespace {

// The sample field: it paints what its page draws.
class CFontSampleWnd : public CWnd {
 public:
  // The pointer is not owned; the page owns this window through m_pSample.
  explicit CFontSampleWnd(CSkriftPage* page) : m_pPage(page) {}

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    m_pPage->DrawSample(&dc, client);
  }

 private:
  CSkriftPage* m_pPage;
};

}  // namespace

CSkriftPage::CSkriftPage() : CUtskriftPropPage(IDD) {}

CSkriftPage::~CSkriftPage() = default;

void CSkriftPage::LoadFromInfo() {
  CUtskriftPropPage::LoadFromInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  m_rows.clear();
  // Rows are copied by value, so a font changed on the page does not reach the info until
  // StoreToInfo.
  for (const auto& row : info->m_fonts) m_rows.push_back(*row);
}

void CSkriftPage::StoreToInfo() {
  CUtskriftPropPage::StoreToInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  // Both sizes bound the loop because the info's rows can be fewer than the page's:
  // StoreToRunRecord empties them, and a store after that writes nothing here.
  for (size_t i = 0; i < m_rows.size() && i < info->m_fonts.size(); ++i) *info->m_fonts[i] = m_rows[i];
}

void CSkriftPage::InitControls() {
  auto sample = std::make_unique<CFontSampleWnd>(this);
  // The window is kept only when it could attach to the control. Otherwise m_pSample stays null
  // and RedrawSample does nothing.
  if (sample->SubclassDlgItem(kSample, this)) m_pSample = std::move(sample);
}

void CSkriftPage::UpdateControls() {
  CUtskriftPropPage::UpdateControls();
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kTypeList));
  if (!list) return;
  // UpdateControls runs each time the page is shown; the flag keeps the names from being added
  // twice and the printer context from being made again.
  if (!m_bFilled) {
    m_bFilled = TRUE;
    // Row i gets string kFirstTypeName + i, so row 2 is named by string 27314.
    for (size_t i = 0; i < m_rows.size(); ++i)
      list->AddString(LoadString(kFirstTypeName + static_cast<UINT>(i)));
    CreatePrinterDC();
  }
  list->SetCurSel(m_rows.empty() ? -1 : 0);
  RedrawSample();
}

BOOL CSkriftPage::CreatePrinterDC() {
  CPrintDialog printer(FALSE, this);
  if (!printer.GetDefaults()) return FALSE;
  m_pPrinterDC = printer.CreatePrinterDC();
  return m_pPrinterDC != nullptr;
}

int CSkriftPage::GetSelection() const {
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kTypeList));
  const int selected = list ? list->GetCurSel() : -1;
  // A missing list, no selection or an index beyond the rows all come out as -1, which callers
  // treat as nothing selected.
  return selected >= 0 && selected < static_cast<int>(m_rows.size()) ? selected : -1;
}

void CSkriftPage::DrawSample(CDC* pDC, const RECT& rect) {
  if (!pDC) return;
  CRect r(rect);
  CBrush white(RGB(255, 255, 255));
  pDC->FillRect(&r, &white);
  const int selected = GetSelection();
  // The background is already filled at this point, so without a selection the sample is a blank
  // white field.
  if (selected < 0) return;
  const CVnFontRow& row = m_rows[static_cast<size_t>(selected)];
  CFont font;
  // If the font cannot be created, old stays null: the text is drawn in the font the context
  // already has, and there is nothing to put back.
  CFont* old = font.CreateFontIndirect(&row.font) ? pDC->SelectObject(&font) : nullptr;
  const COLORREF oldColour = pDC->SetTextColor(row.colour);
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(kSampleText, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldColour);
  // The old font must go back before font leaves scope, since a GDI font should not be deleted
  // while it is selected into a context.
  if (old) pDC->SelectObject(old);
}

void CSkriftPage::RedrawSample() {
  if (m_pSample && m_pSample->m_hWnd) {
    m_pSample->Invalidate(TRUE);
    m_pSample->UpdateWindow();
  }
}

void CSkriftPage::OnSelChange() { RedrawSample(); }

void CSkriftPage::OnDoubleClick() { OnEditFont(); }

void CSkriftPage::OnEditFont() {
  const int selected = GetSelection();
  if (selected < 0) return;
  CVnFontRow& row = m_rows[static_cast<size_t>(selected)];
  // Printer fonts can be listed only with a printer context; without one the dialog is limited to
  // screen fonts.
  const DWORD flags = CF_EFFECTS | (m_pPrinterDC ? CF_BOTH : CF_SCREENFONTS);
  CFontDialog dialog(&row.font, flags, m_pPrinterDC.get(), this);
  dialog.m_cf.rgbColors = row.colour;
  dialog.m_cf.iPointSize = row.size;
  if (dialog.DoModal() != IDOK) return;
  dialog.GetCurrentFont(&row.font);
  // Size is in tenths of a point, so 120 means 12 points. It is kept beside the LOGFONT, and both
  // must be updated together.
  row.size = dialog.GetSize();
  row.colour = dialog.GetColor();
  RedrawSample();
}
