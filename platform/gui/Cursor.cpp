/*
 * Packs cursors into plain numbers and turns those numbers into Qt cursors when one has to be
 * shown. Loading builds no picture: LoadStandardCursor and LoadAppCursor just encode a handle, and
 * CursorOf decodes it later and keeps the pictures it has built. SetCursor stores the handle in
 * g_cursor and applies it to one widget. RegisterAppCursor has to run before LoadAppCursor for the
 * same id, because the substitute shape is fixed in the handle that is returned.
 */
#include "platform/gui/Cursor.h"

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "platform/base/Resources.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/WndImpl.h"

namespace {

// The handle last given to SetCursor, stored even when there was no widget to show it on. Null is
// both the starting value and a request for a blank cursor.
HCURSOR g_cursor = nullptr;

// A cursor handle is a standard shape + 1, or, for the program's own
// cursors drawn in resources/cursors, this base + the resource id.
constexpr std::uintptr_t kOwnCursorBase = 0x10000;

Qt::CursorShape ShapeOf(UINT idc) {
  switch (idc) {
    case IDC_IBEAM:
      return Qt::IBeamCursor;
    case IDC_WAIT:
      return Qt::WaitCursor;
    case IDC_CROSS:
      return Qt::CrossCursor;
    case IDC_UPARROW:
      return Qt::UpArrowCursor;
    case IDC_SIZENWSE:
      return Qt::SizeFDiagCursor;
    case IDC_SIZENESW:
      return Qt::SizeBDiagCursor;
    case IDC_SIZEWE:
      return Qt::SizeHorCursor;
    case IDC_SIZENS:
      return Qt::SizeVerCursor;
    case IDC_SIZEALL:
      return Qt::SizeAllCursor;
    case IDC_NO:
      return Qt::ForbiddenCursor;
    case IDC_HAND:
      return Qt::PointingHandCursor;
    case IDC_APPSTARTING:
      return Qt::BusyCursor;
    case IDC_HELP:
      return Qt::WhatsThisCursor;
    default:
      return Qt::ArrowCursor;
  }
}

// Created on first call and never deleted, so registrations made while other static objects are
// being built or destroyed still find a live map.
std::map<UINT, UINT>& AppCursors() {
  static auto* cursors = new std::map<UINT, UINT>;
  return *cursors;
}

// The XPM image of cursor resource `id` ("<table>.<id>.xpm").
bool FindCursorResource(UINT id, std::string_view& data) {
  // The leading dot makes the id match as a whole: ".12.xpm" does not match a file ending in
  // ".112.xpm". The search below starts at the first dot, so a table name that contains a dot
  // would not match.
  const std::string suffix = "." + std::to_string(id) + ".xpm";
  for (const CResourceFile& file : GetResourceFiles("cursors")) {
    const std::string_view name = file.name;
    const size_t dot = name.find('.');
    if (dot != std::string_view::npos && name.substr(dot) == suffix) {
      data = file.data;
      return true;
    }
  }
  return false;
}

// The hot spot of an XPM image: the fifth and sixth number of its values
// line ("width height colours characters x y"); (0, 0) when it has none.
QPoint HotSpotOf(std::string_view xpm) {
  const size_t open = xpm.find("{");
  const size_t quote = open == std::string_view::npos ? open : xpm.find('"', open);
  if (quote == std::string_view::npos) return QPoint(0, 0);
  const size_t close = xpm.find('"', quote + 1);
  if (close == std::string_view::npos) return QPoint(0, 0);
  const std::string values(xpm.substr(quote + 1, close - quote - 1));
  int w = 0, h = 0, colours = 0, chars = 0, x = 0, y = 0;
  // A values line with just the four mandatory numbers yields a count of 4, not 6, and so has no
  // hot spot.
  if (std::sscanf(values.c_str(), "%d %d %d %d %d %d", &w, &h, &colours, &chars, &x, &y) != 6)
    return QPoint(0, 0);
  // The hot spot has to lie inside the picture: x = 32 in an image 32 wide falls back to (0, 0).
  if (x < 0 || y < 0 || x >= w || y >= h) return QPoint(0, 0);
  return QPoint(x, y);
}

// The Qt cursor of a handle; the program's own cursors are made on first
// use (a pixmap needs the application).
QCursor CursorOf(HCURSOR hCursor) {
  // Qt numbers its arrow 0, so the + 1 in a handle keeps the arrow apart from null.
  // Qt::IBeamCursor is 4, so its handle is 5 and decodes to 4 again; resource 7 is 0x10007.
  const auto v = reinterpret_cast<std::uintptr_t>(hCursor);
  if (v == 0) return QCursor(Qt::BlankCursor);
  if (v < kOwnCursorBase) return QCursor(static_cast<Qt::CursorShape>(v - 1));
  static auto* made = new std::map<UINT, QCursor>;
  const UINT id = static_cast<UINT>(v - kOwnCursorBase);
  auto it = made->find(id);
  if (it != made->end()) return it->second;
  std::string_view data;
  QPixmap pixmap;
  // The fallback arrow is not stored in the map, so a picture that fails to load is tried again on
  // the next call.
  if (!FindCursorResource(id, data) || !pixmap.loadFromData(reinterpret_cast<const uchar*>(data.data()),
                                                            static_cast<uint>(data.size()), "XPM"))
    return QCursor(Qt::ArrowCursor);
  const QPoint hot = HotSpotOf(data);
  return made->emplace(id, QCursor(pixmap, hot.x(), hot.y())).first->second;
}

}  // namespace

HCURSOR LoadStandardCursor(UINT idc) {
  return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(ShapeOf(idc)) + 1);
}

HCURSOR LoadAppCursor(UINT resourceId) {
  std::string_view data;
  if (FindCursorResource(resourceId, data)) return reinterpret_cast<HCURSOR>(kOwnCursorBase + resourceId);
  auto it = AppCursors().find(resourceId);
  return LoadStandardCursor(it == AppCursors().end() ? IDC_ARROW : it->second);
}

void RegisterAppCursor(UINT resourceId, UINT idcShape) { AppCursors()[resourceId] = idcShape; }

BOOL GetCursorPos(POINT* lpPoint) {
  if (!lpPoint) return FALSE;
  const QPoint p = QCursor::pos();
  *lpPoint = POINT{p.x(), p.y()};
  return TRUE;
}

HCURSOR SetCursor(HCURSOR hCursor) {
  HCURSOR old = g_cursor;
  g_cursor = hCursor;
  // The window holding the mouse capture comes first, then the one being asked for its cursor, and
  // the widget under the mouse last.
  CWnd* target = qv::CaptureWindow() ? qv::CaptureWindow() : qv::CursorWindow();
  if (!target && QApplication::instance()) target = CWnd::FromWidget(QApplication::widgetAt(QCursor::pos()));
  if (target && target->GetWidget()) target->GetWidget()->setCursor(CursorOf(hCursor));
  return old;
}

HCURSOR GetCursor() { return g_cursor; }

BOOL GetCursorImage(HCURSOR hCursor, int& width, int& height, int& hotX, int& hotY) {
  // Each early return leaves the output arguments untouched, so callers must test the result
  // before reading them.
  if (!QApplication::instance()) return FALSE;
  const QCursor cursor = CursorOf(hCursor);
  if (cursor.shape() != Qt::BitmapCursor) return FALSE;
  const QPixmap pixmap = cursor.pixmap();
  width = pixmap.width();
  height = pixmap.height();
  hotX = cursor.hotSpot().x();
  hotY = cursor.hotSpot().y();
  return !pixmap.isNull();
}
