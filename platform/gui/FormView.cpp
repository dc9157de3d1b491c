/*
 * Turns a dialog template into a scrolling view. Create loads the template first, makes the
 * window, builds the controls in it and takes the scroll range from the template's size, so a
 * template that cannot be loaded stops everything before a window exists. UpdateData then moves
 * values either way through DoDataExchange, which derived views fill in.
 */
#include "platform/gui/FormView.h"

#include <QFont>
#include <QWidget>

#include "platform/base/Exceptions.h"
#include "platform/base/SysColors.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Font.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() {
  m_controls.clear();
}

BOOL CFormView::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, void* pContext) {
  auto dialogTemplate = std::make_unique<CDialogTemplate>();
  if (!dialogTemplate->Load(m_nIDTemplate)) return FALSE;
  m_pTemplate = std::move(dialogTemplate);
  std::string windowClass =
      AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)));
  if (!CScrollView::Create(windowClass.c_str(), lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                           pContext))
    return FALSE;
  if (QWidget* widget = GetWidget()) {
    // The font is set before the controls are built, so that they can inherit it as children. Qt
    // wants a point size above zero, so 0 becomes 1.
    QFont font(QString::fromStdString(MapFontFace(m_pTemplate->m_strFaceName)));
    font.setPointSize(std::max(m_pTemplate->m_nPointSize, 1));
    widget->setFont(font);
  }
  m_controls = BuildDialogControls(this, *m_pTemplate);
  CSize size = GetTemplatePixelSize();
  SetScrollSizes(MM_TEXT, size);
  return TRUE;
}

CSize CFormView::GetTemplatePixelSize() const {
  if (!m_pTemplate) return CSize(0, 0);
  CRect r = DialogUnitsToPixels(*m_pTemplate, CRect(0, 0, m_pTemplate->m_rect.Width(), m_pTemplate->m_rect.Height()));
  return CSize(r.Width(), r.Height());
}

void CFormView::OnInitialUpdate() {
  UpdateData(FALSE);
  CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  // A CUserException thrown by DoDataExchange ends the exchange there; fields handled earlier keep
  // what they received.
  try {
    DoDataExchange(&dx);
  } catch (const CUserException&) {
    return FALSE;
  }
  return TRUE;
}

void CFormView::DoDataExchange(CDataExchange*) {}
