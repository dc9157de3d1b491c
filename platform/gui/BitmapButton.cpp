/*
 * Loads up to four pictures into the button's widget and paints the one that fits its state. The
 * pictures live in the widget, not in CBitmapButton, so loading, sizing and queries do nothing or
 * report none until a BitmapButtonWidget is attached. AutoLoad does the whole sequence: attach,
 * load by name, size.
 */
#include "platform/gui/BitmapButton.h"

#include <QPainter>

#include "platform/gui/impl/BitmapResource.h"
#include "platform/gui/impl/ControlWidgets.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

namespace qv {

// Disabled goes before pressed, and pressed before focused. A pressed button with focus but no
// down bitmap therefore shows 0, not the focused 2.
int BitmapButtonWidget::ShownBitmap() const {
  if (m_bitmaps[0].isNull()) return -1;
  if (!isEnabled()) return m_bitmaps[3].isNull() ? 0 : 3;
  if (isDown()) return m_bitmaps[1].isNull() ? 0 : 1;
  if (hasFocus()) return m_bitmaps[2].isNull() ? 0 : 2;
  return 0;
}

void BitmapButtonWidget::paintEvent(QPaintEvent* e) {
  int shown = ShownBitmap();
  if (shown < 0) {
    QPushButton::paintEvent(e);
    return;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_bitmaps[static_cast<size_t>(shown)]);
}

}  // namespace qv

namespace {

qv::BitmapButtonWidget* WidgetOf(const CWnd* w) { return dynamic_cast<qv::BitmapButtonWidget*>(w->GetWidget()); }

// Fills all four slots anew: one that fails to load is emptied, so no picture of an earlier load
// remains. Only the up bitmap decides the result.
template <typename Load>
BOOL LoadFour(CWnd* button, Load load) {
  auto* widget = WidgetOf(button);
  if (!widget) return FALSE;
  for (int i = 0; i < 4; ++i) {
    QImage image;
    widget->m_bitmaps[static_cast<size_t>(i)] = load(i, image) ? QPixmap::fromImage(image) : QPixmap();
  }
  widget->update();
  return !widget->m_bitmaps[0].isNull();
}

}  // namespace

CBitmapButton::CBitmapButton() = default;

CBitmapButton::~CBitmapButton() = default;

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
  const UINT ids[4] = {up, down, focus, disabled};
  return LoadFour(this, [&ids](int i, QImage& image) {
    return ids[i] != 0 && qv::LoadBitmapResource(ids[i], image);
  });
}

BOOL CBitmapButton::LoadBitmaps(const char* up, const char* down, const char* focus, const char* disabled) {
  const char* names[4] = {up, down, focus, disabled};
  return LoadFour(this, [&names](int i, QImage& image) {
    return names[i] && *names[i] && qv::LoadNamedBitmapResource(names[i], image);
  });
}

// The text can be read only once the button is attached. A button with the text "OK" looks for
// "OKU", "OKD", "OKF" and "OKX". When the up bitmap is missing the button stays attached and keeps
// its size.
BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* pParent) {
  if (!SubclassDlgItem(nID, pParent)) return FALSE;
  std::string name = GetWindowText();
  std::string up = name + "U", down = name + "D", focus = name + "F", disabled = name + "X";
  if (!LoadBitmaps(up.c_str(), down.c_str(), focus.c_str(), disabled.c_str())) return FALSE;
  SizeToContent();
  return TRUE;
}

void CBitmapButton::SizeToContent() {
  auto* widget = WidgetOf(this);
  if (widget && !widget->m_bitmaps[0].isNull()) widget->resize(widget->m_bitmaps[0].size());
}

BOOL CBitmapButton::HasBitmap(int nIndex) const {
  auto* widget = WidgetOf(this);
  return widget && nIndex >= 0 && nIndex < 4 && !widget->m_bitmaps[static_cast<size_t>(nIndex)].isNull();
}

int CBitmapButton::GetShownBitmap() const {
  auto* widget = WidgetOf(this);
  return widget ? widget->ShownBitmap() : -1;
}
