/*
 * Shows a bitmap in a frameless label in the middle of the screen and closes it by a timer or
 * through CloseAll. Create wraps the label as this window and starts the timer; the constructor
 * and destructor keep a list of the live objects, shown or not, which CloseAll walks.
 */
#include "platform/gui/SplashWnd.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "platform/gui/impl/BitmapResource.h"
#include "platform/gui/impl/WndImpl.h"

IMPLEMENT_DYNAMIC(CSplashWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
END_MESSAGE_MAP()

namespace {
constexpr UINT kCloseTimer = 1;

std::vector<CSplashWnd*>& LiveSplashes() {
  static std::vector<CSplashWnd*> live;
  return live;
}

}  // namespace

CSplashWnd::CSplashWnd() { LiveSplashes().push_back(this); }

CSplashWnd::~CSplashWnd() {
  auto& live = LiveSplashes();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void CSplashWnd::CloseAll() {
  // Works on a copy, since a splash whose object ends with its window erases itself from the live
  // list during the loop.
  const std::vector<CSplashWnd*> live = LiveSplashes();
  for (CSplashWnd* splash : live) {
    if (!splash->m_hWnd) continue;
    splash->KillTimer(kCloseTimer);
    splash->DestroyWindow();
  }
}

BOOL CSplashWnd::Create(UINT nIDBitmap, UINT nDuration, CWnd*) {
  if (m_hWnd || !QApplication::instance()) return FALSE;
  QImage image;
  if (!qv::LoadBitmapResource(nIDBitmap, image)) return FALSE;
  auto* label = new QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  label->setPixmap(QPixmap::fromImage(image));
  label->setFixedSize(image.size());
  label->setAttribute(Qt::WA_ShowWithoutActivating);
  if (!SubclassWidget(label, nullptr, 0)) {
    delete label;
    return FALSE;
  }
  Impl()->m_style = WS_POPUP;
  if (QScreen* screen = label->screen()) {
    QRect area = screen->availableGeometry();
    label->move(area.center() - QPoint(image.width() / 2, image.height() / 2));
  }
  label->show();
  // Paints without waiting for the event loop, which may not run while the program starts.
  label->repaint();
  SetTimer(kCloseTimer, nDuration);
  return TRUE;
}

void CSplashWnd::OnTimer(UINT nIDEvent) {
  if (nIDEvent != kCloseTimer) {
    CWnd::OnTimer(nIDEvent);
    return;
  }
  KillTimer(kCloseTimer);
  DestroyWindow();
}
