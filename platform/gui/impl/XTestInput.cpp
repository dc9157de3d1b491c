#include "platform/gui/impl/XTestInput.h"

#if defined(QV_HAVE_XTEST)

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <map>

namespace qv::xtest {
namespace {

// A connection of its own: the input it sends reaches the toolkit's
// connection from the server, as a user's does.
Display* Server() {
  static Display* display = [] {
    Display* d = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (d && !XTestQueryExtension(d, &event, &error, &major, &minor)) {
      XCloseDisplay(d);
      d = nullptr;
    }
    return d;
  }();
  return display;
}

// The keys that spare keysyms were put on, so that each is mapped once.
std::map<KeySym, KeyCode>& SpareKeys() {
  static std::map<KeySym, KeyCode> keys;
  return keys;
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
    for (const auto& [s, c] : SpareKeys()) taken = taken || c == code;
    if (empty && !taken) spare = static_cast<KeyCode>(code);
  }
  XFree(map);
  if (!spare) return 0;
  KeySym both[2] = {sym, sym};
  XChangeKeyboardMapping(d, spare, 2, both, 1);
  XSync(d, False);
  SpareKeys()[sym] = spare;
  return spare;
}

void Press(Display* d, KeyCode code, bool press) {
  XTestFakeKeyEvent(d, code, press ? True : False, CurrentTime);
}

}  // namespace

bool Available() { return Server() != nullptr; }

void MoveTo(int x, int y) {
  if (Display* d = Server()) XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
}

void Button(int button, bool press) {
  if (Display* d = Server())
    XTestFakeButtonEvent(d, static_cast<unsigned>(button), press ? True : False, CurrentTime);
}

void Key(std::uint32_t keysym, bool press) {
  Display* d = Server();
  if (!d) return;
  const KeySym sym = keysym;
  KeyCode code = 0;
  if (auto spare = SpareKeys().find(sym); spare != SpareKeys().end()) code = spare->second;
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

void Sync() {
  if (Display* d = Server()) XSync(d, False);
}

}  // namespace qv::xtest

#else

namespace qv::xtest {

bool Available() { return false; }
void MoveTo(int, int) {}
void Button(int, bool) {}
void Key(std::uint32_t, bool) {}
void Sync() {}

}  // namespace qv::xtest

#endif
