/*
 * Turns mouse presses on two painted arrows, and Up and Down keys caught in a buddy window, into
 * UDN_DELTAPOS notifications to the parent. UpDownWidget is the Qt side: it paints, keeps the held
 * arrow in m_pressed and repeats by timer; CSpinButtonCtrl links it to a buddy and steps it from
 * code. Presses, repeats, keys and Step all meet in SendDelta. MakeUpDown builds the widget from
 * the template; FinishUpDown must follow once the window has its handle, because SendDelta finds
 * the window through it.
 */
#include "platform/gui/SpinButtonCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Edit.h"
#include "platform/gui/impl/ControlWidgets.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace qv {

namespace {

// The first press repeats after this delay, then at the interval.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 60;

}  // namespace

UpDownWidget::UpDownWidget(QWidget* parent, DWORD style) : QWidget(parent), m_style(style) {
  setFocusPolicy(Qt::NoFocus);
  m_repeat.setSingleShot(false);
  // The button may be released while SendDelta still runs in mousePressEvent, before the timer is
  // started there, so a tick first checks that an arrow is held. Sending stands last, because the
  // handler may destroy the widget.
  QObject::connect(&m_repeat, &QTimer::timeout, this, [this] {
    if (!m_pressed) {
      m_repeat.stop();
      return;
    }
    m_repeat.setInterval(kRepeatIntervalMs);
    SendDelta(m_pressed);
  });
}

// The notification lives on the stack, so the parent can use it only while SendMessage runs. The
// result is the parent's answer, or 0 when the window or its parent is not found.
LRESULT UpDownWidget::SendDelta(int delta) {
  CWnd* spin = CWnd::FromHandle(m_hwnd);
  CWnd* parent = spin ? spin->GetParent() : nullptr;
  if (!parent) return 0;
  NMUPDOWN nm;
  nm.hdr.hwndFrom = m_hwnd;
  nm.hdr.idFrom = static_cast<std::uintptr_t>(spin->GetDlgCtrlID());
  nm.hdr.code = UDN_DELTAPOS;
  nm.iPos = 0;
  nm.iDelta = delta;
  return parent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

void UpDownWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool horizontal = (m_style & UDS_HORZ) != 0;
  for (int i = 0; i < 2; ++i) {
    QStyleOptionButton button;
    button.initFrom(this);
    QRect r = horizontal ? QRect(i * width() / 2, 0, width() / 2, height())
                         : QRect(0, i * height() / 2, width(), height() - height() / 2);
    button.rect = r;
    const int delta = i == 0 ? -1 : 1;
    if (m_pressed == delta) button.state |= QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = r.adjusted(2, 2, -2, -2);
    QStyle::PrimitiveElement element = horizontal ? (i == 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight)
                                                   : (i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown);
    style()->drawPrimitive(element, &arrow, &painter, this);
  }
}

void UpDownWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !isEnabled()) return;
  const bool horizontal = (m_style & UDS_HORZ) != 0;
  const QPoint p = e->position().toPoint();
  // The half under the pointer gives the step: in a vertical control 20 high, y = 9 gives -1 and y
  // = 10 gives +1.
  m_pressed = (horizontal ? p.x() < width() / 2 : p.y() < height() / 2) ? -1 : 1;
  update();
  // The parent's handler may delete this widget; the QPointer then reads null, and starting the
  // timer would touch freed memory.
  QPointer<UpDownWidget> self(this);
  SendDelta(m_pressed);
  if (!self) return;
  m_repeat.start(kRepeatDelayMs);
}

void UpDownWidget::mouseReleaseEvent(QMouseEvent*) {
  m_pressed = 0;
  m_repeat.stop();
  update();
}

bool UpDownWidget::eventFilter(QObject* watched, QEvent* e) {
  // Up and Down in the buddy step, as the arrows do.
  if (e->type() == QEvent::KeyPress && (m_style & UDS_ARROWKEYS) && isEnabled()) {
    CWnd* buddy = CWnd::FromHandle(m_buddy);
    if (buddy && watched == buddy->GetWidget()) {
      auto* ke = static_cast<QKeyEvent*>(e);
      if ((ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down) &&
          !(ke->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        SendDelta(ke->key() == Qt::Key_Up ? -1 : 1);
        // The key ends here, so the buddy does not act on it as well. With Alt or Ctrl held it
        // passes through.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, e);
}

QWidget* MakeUpDown(QWidget* parent, const CDialogItemTemplate& item, DWORD& style) {
  struct Word {
    const char* word;
    DWORD bit;
  };
  for (const Word& w : {Word{"WRAP", UDS_WRAP}, Word{"SETBUDDYINT", UDS_SETBUDDYINT}, Word{"ALIGNRIGHT", UDS_ALIGNRIGHT},
                        Word{"ALIGNLEFT", UDS_ALIGNLEFT}, Word{"AUTOBUDDY", UDS_AUTOBUDDY},
                        Word{"ARROWKEYS", UDS_ARROWKEYS}, Word{"HORZ", UDS_HORZ}}) {
    if (item.HasStyle(w.word)) style |= w.bit;
  }
  return new UpDownWidget(parent, style);
}

void FinishUpDown(CWnd* wnd, CWnd* previous) {
  // The cast below relies on an UpDownWidget belonging to a CSpinButtonCtrl; with another widget
  // the function ends here.
  auto* widget = dynamic_cast<UpDownWidget*>(wnd->GetWidget());
  if (!widget) return;
  widget->m_hwnd = wnd->m_hWnd;
  if ((widget->m_style & UDS_AUTOBUDDY) && previous)
    static_cast<CSpinButtonCtrl*>(wnd)->SetBuddy(previous);
}

}  // namespace qv

CSpinButtonCtrl::CSpinButtonCtrl() = default;

CSpinButtonCtrl::~CSpinButtonCtrl() = default;

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
  auto* widget = dynamic_cast<qv::UpDownWidget*>(GetWidget());
  if (!widget) return nullptr;
  CWnd* old = CWnd::FromHandle(widget->m_buddy);
  if (old && old->GetWidget()) old->GetWidget()->removeEventFilter(widget);
  widget->m_buddy = pWndBuddy ? pWndBuddy->m_hWnd : nullptr;
  if (!pWndBuddy || !pWndBuddy->GetWidget()) return old;
  QWidget* buddy = pWndBuddy->GetWidget();
  buddy->installEventFilter(widget);
  // On the buddy's edge: the buddy gives up the room.
  if (widget->m_style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) {
    const int w = std::max(widget->width(), 1);
    // Both geometries are relative to the parent widget, so the buddy and the control must share
    // one parent.
    QRect b = buddy->geometry();
    if (widget->m_style & UDS_ALIGNRIGHT) {
      // With a buddy 100 wide and a control 16 wide, the buddy keeps 84 and the control takes the
      // 16 to the right of it. A buddy no wider than the control keeps 1 pixel.
      buddy->setGeometry(b.x(), b.y(), std::max(b.width() - w, 1), b.height());
      widget->setGeometry(b.x() + std::max(b.width() - w, 1), b.y(), w, b.height());
    } else {
      buddy->setGeometry(b.x() + w, b.y(), std::max(b.width() - w, 1), b.height());
      widget->setGeometry(b.x(), b.y(), w, b.height());
    }
  }
  return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  auto* widget = dynamic_cast<qv::UpDownWidget*>(GetWidget());
  return widget ? CWnd::FromHandle(widget->m_buddy) : nullptr;
}

LRESULT CSpinButtonCtrl::Step(int delta) {
  auto* widget = dynamic_cast<qv::UpDownWidget*>(GetWidget());
  return widget ? widget->SendDelta(delta) : 0;
}
