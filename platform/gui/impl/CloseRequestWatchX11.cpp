// The window manager asks an X client to close a window with the client
// message WM_PROTOCOLS / WM_DELETE_WINDOW, which the toolkit's connection
// reads; its native event filter sees the message before the toolkit does.
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "platform/gui/impl/CloseRequestWatch.h"

#if defined(QV_HAVE_XCB) && QT_CONFIG(xcb)
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>
#define QV_WATCH_X_CLOSE 1
#endif

namespace qv {

#if defined(QV_WATCH_X_CLOSE)

namespace {

// The 0 for only_if_exists makes the server create a missing atom. Waiting for the reply costs a
// round trip; a failed request gives a null reply, which becomes XCB_ATOM_NONE. The reply is the
// caller's to free.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

}  // namespace

struct CloseRequestWatch::Impl : QAbstractNativeEventFilter {
  xcb_window_t window = XCB_WINDOW_NONE;
  xcb_atom_t protocols = XCB_ATOM_NONE;
  xcb_atom_t deleteWindow = XCB_ATOM_NONE;
  std::function<void()> told;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    // The message may be read as an xcb event only under this type name; other platforms' filters
    // pass other structures.
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, as the window manager's request is: 161 &
    // 0x7f gives 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    // WM_PROTOCOLS also carries other requests, such as WM_TAKE_FOCUS, told apart by the first
    // data word; those must still reach the toolkit. Format 32 is what makes data32 the right view
    // of the data.
    if (request->window != window || request->format != 32 || request->type != protocols ||
        request->data.data32[0] != deleteWindow)
      return false;
    if (told) told();
    // True ends the handling here, so the toolkit makes no close event of its own from the
    // request.
    return true;
  }
};

CloseRequestWatch::CloseRequestWatch(QWidget* window, std::function<void()> told) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  // A window the window system has not made yet cannot be asked to close.
  if (!connection || !window || !window->internalWinId()) return;
  auto impl = std::make_unique<Impl>();
  impl->window = static_cast<xcb_window_t>(window->internalWinId());
  impl->protocols = InternAtom(connection, "WM_PROTOCOLS");
  impl->deleteWindow = InternAtom(connection, "WM_DELETE_WINDOW");
  // Leaving early keeps m_pImpl null: no filter is installed and the destructor has nothing to
  // remove.
  if (impl->protocols == XCB_ATOM_NONE || impl->deleteWindow == XCB_ATOM_NONE) return;
  impl->told = std::move(told);
  m_pImpl = std::move(impl);
  // Installed last, once the window, both atoms and the callback are set.
  app->installNativeEventFilter(m_pImpl.get());
}

// The filter is removed before m_pImpl frees it, unless the application has already gone.
CloseRequestWatch::~CloseRequestWatch() {
  if (m_pImpl && QCoreApplication::instance())
    QCoreApplication::instance()->removeNativeEventFilter(m_pImpl.get());
}

#else

struct CloseRequestWatch::Impl {};

CloseRequestWatch::CloseRequestWatch(QWidget*, std::function<void()>) {}

CloseRequestWatch::~CloseRequestWatch() = default;

#endif

}  // namespace qv
