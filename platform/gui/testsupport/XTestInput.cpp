// The tests' input sent through the X server with its test extension (XTest),
// installed when a test program starts. The programs do not link it. The
// file knows nothing of the toolkit (the X headers' macros clash with it).

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/gui/impl/ServerInput.h"

#if defined(QV_HAVE_XTEST)

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <map>

namespace qv::desktop {
namespace {

class XTestInput : public ServerInput {
 public:
  std::string Unavailable() override {
    Server();
    return m_why;
  }

  void MoveTo(int x, int y) override {
    if (Display* d = Server()) XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
  }

  void Button(int button, bool press) override {
    if (Display* d = Server())
      XTestFakeButtonEvent(d, static_cast<unsigned>(button), press ? True : False, CurrentTime);
  }

  void Key(std::uint32_t keysym, bool press) override {
    Display* d = Server();
    if (!d) return;
    const KeySym sym = keysym;
    KeyCode code = 0;
    if (auto spare = m_spareKeys.find(sym); spare != m_spareKeys.end()) code = spare->second;
    if (!code) code = XKeysymToKeycode(d, sym);
    if (!code) code = MapOnSpareKey(d, sym);
    if (!code) return;
    // The shifted level: Shift held around the key.
    const bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != sym && XkbKeycodeToKeysym(d, code, 0, 1) == sym;
    const KeyCode shift = shifted ? XKeysymToKeycode(d, XK_Shift_L) : 0;
    if (press && shift) Press(d, shift, true);
    Press(d, code, press);
    if (!press && shift) Press(d, shift, false);
  }

  void Sync() override {
    if (Display* d = Server()) XSync(d, False);
  }

 private:
  // A connection of its own (opened once): the input it sends reaches the
  // toolkit's connection from the server, as a user's does.
  Display* Server() {
    if (m_opened) return m_display;
    m_opened = true;
    const char* name = std::getenv("DISPLAY");
    Display* d = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!d) {
      m_why = name && *name ? std::string("the X display ") + name + " cannot be opened"
                            : std::string("there is no X display (DISPLAY)");
    } else if (!XTestQueryExtension(d, &event, &error, &major, &minor)) {
      m_why = std::string("the X server of ") + DisplayString(d) + " has no XTEST extension";
      XCloseDisplay(d);
      d = nullptr;
    }
    m_display = d;
    return d;
  }

  // A key without any symbol, given the symbol; 0 when the map has none free.
  KeyCode MapOnSpareKey(Display* d, KeySym sym) {
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(d, &first, &last);
    KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(first), last - first + 1, &perCode);
    if (!map) return 0;
    KeyCode spare = 0;
    for (int code = last; code >= first && !spare; --code) {
      bool empty = true;
      for (int i = 0; i < perCode; ++i) empty = empty && map[(code - first) * perCode + i] == NoSymbol;
      bool taken = false;
      for (const auto& [s, c] : m_spareKeys) taken = taken || c == code;
      if (empty && !taken) spare = static_cast<KeyCode>(code);
    }
    XFree(map);
    if (!spare) return 0;
    KeySym both[2] = {sym, sym};
    XChangeKeyboardMapping(d, spare, 2, both, 1);
    XSync(d, False);
    m_spareKeys[sym] = spare;
    return spare;
  }

  static void Press(Display* d, KeyCode code, bool press) {
    XTestFakeKeyEvent(d, code, press ? True : False, CurrentTime);
  }

  bool m_opened = false;
  Display* m_display = nullptr;
  std::string m_why;
  // The keys that spare keysyms were put on, so that each is mapped once.
  std::map<KeySym, KeyCode> m_spareKeys;
};

}  // namespace
}  // namespace qv::desktop

#else

namespace qv::desktop {
namespace {

// A build without the X test extension's library sends nothing and says so.
class XTestInput : public ServerInput {
 public:
  std::string Unavailable() override {
    return "this build has no X test extension (libXtst; scripts/install-deps, then configure again)";
  }
  void MoveTo(int, int) override {}
  void Button(int, bool) override {}
  void Key(std::uint32_t, bool) override {}
  void Sync() override {}
};

}  // namespace
}  // namespace qv::desktop

#endif

namespace qv::desktop {
namespace {

// Installed as the test program starts, before its tests run.
const bool kInstalled = [] {
  static XTestInput input;
  InstallServerInput(&input);
  return true;
}();

}  // namespace
}  // namespace qv::desktop
