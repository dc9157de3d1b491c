#include "platform/gui/impl/DesktopInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gui/impl/EventWait.h"
#include "platform/gui/impl/ServerInput.h"

namespace qv::desktop {
namespace {

ServerInput*& Installed() {
  static ServerInput* input = nullptr;
  return input;
}

// The input sent through the server; one that sends nothing when none is
// installed (the programs), so that the calls below need not ask.
ServerInput& Server() {
  class None : public ServerInput {
   public:
    std::string Unavailable() override { return "no input through the server"; }
    void MoveTo(int, int) override {}
    void Button(int, bool) override {}
    void Key(std::uint32_t, bool) override {}
    void Sync() override {}
  };
  static None none;
  return Installed() ? *Installed() : none;
}

bool Asked() {
  const char* wanted = std::getenv("QV_DESKTOP_INPUT");
  return wanted && std::strcmp(wanted, "1") == 0;
}

// The toolkit's platform: the running application's, else the one the
// environment names (empty: the toolkit chooses).
QString Platform() {
  if (QGuiApplication::instance()) return QGuiApplication::platformName();
  return qEnvironmentVariable("QT_QPA_PLATFORM");
}

// X key symbols of the keys the tests press.
constexpr std::uint32_t kShift = 0xffe1, kControl = 0xffe3, kAlt = 0xffe9;

struct KeyPair {
  int key;
  std::uint32_t sym;
};
constexpr KeyPair kKeys[] = {
    {Qt::Key_Return, 0xff0d},   {Qt::Key_Enter, 0xff8d},     {Qt::Key_Escape, 0xff1b},
    {Qt::Key_Tab, 0xff09},      {Qt::Key_Backtab, 0xff09},   {Qt::Key_Backspace, 0xff08},
    {Qt::Key_Delete, 0xffff},   {Qt::Key_Insert, 0xff63},    {Qt::Key_Home, 0xff50},
    {Qt::Key_End, 0xff57},      {Qt::Key_Left, 0xff51},      {Qt::Key_Up, 0xff52},
    {Qt::Key_Right, 0xff53},    {Qt::Key_Down, 0xff54},      {Qt::Key_PageUp, 0xff55},
    {Qt::Key_PageDown, 0xff56}, {Qt::Key_Space, 0x20},       {Qt::Key_Menu, 0xff67},
    {Qt::Key_Shift, kShift},    {Qt::Key_Control, kControl}, {Qt::Key_Alt, kAlt},
    {Qt::Key_CapsLock, 0xffe5}, {Qt::Key_NumLock, 0xff7f},   {Qt::Key_ScrollLock, 0xff14},
    {Qt::Key_Plus, 0x2b},       {Qt::Key_Minus, 0x2d},       {Qt::Key_Period, 0x2e},
    {Qt::Key_Comma, 0x2c},
};

// The symbol of a character: Latin-1 as it is, the rest as Unicode symbols.
std::uint32_t SymbolOf(char32_t c) {
  if (c == U'\r' || c == U'\n') return 0xff0d;
  if (c == U'\t') return 0xff09;
  if (c == 0x08) return 0xff08;
  if (c == 0x1b) return 0xff1b;
  if (c >= 0x20 && c <= 0xff) return static_cast<std::uint32_t>(c);
  return 0x01000000u | static_cast<std::uint32_t>(c);
}

// The symbol of a key: its text when it types one (without Ctrl or Alt),
// else the key's own.
std::uint32_t SymbolOf(int key, Qt::KeyboardModifiers mods, const QString& text) {
  if (!text.isEmpty() && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
    const char32_t c = text.toUcs4().value(0);
    if (c >= 0x20 && c != 0x7f) return SymbolOf(c);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0xffbe + static_cast<std::uint32_t>(key - Qt::Key_F1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'a' + static_cast<std::uint32_t>(key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::uint32_t>(key);
  for (const KeyPair& pair : kKeys)
    if (pair.key == key) return pair.sym;
  return 0;
}

void Modifiers(Qt::KeyboardModifiers mods, bool press) {
  const std::pair<Qt::KeyboardModifier, std::uint32_t> keys[] = {
      {Qt::ControlModifier, kControl}, {Qt::AltModifier, kAlt}, {Qt::ShiftModifier, kShift}};
  for (const auto& [mod, sym] : keys)
    if (mods & mod) Server().Key(sym, press);
}

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return 3;
    case Qt::MiddleButton:
      return 2;
    default:
      return 1;
  }
}

// Counts the releases of buttons and keys that arrive from the window
// system: the sign that input sent has reached the toolkit.
class ArrivalCounter : public QObject {
 public:
  static ArrivalCounter& Instance() {
    static ArrivalCounter* counter = [] {
      auto* c = new ArrivalCounter;
      QCoreApplication::instance()->installEventFilter(c);
      return c;
    }();
    return *counter;
  }
  long Releases() const { return m_releases; }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->spontaneous() && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyRelease))
      ++m_releases;
    return false;
  }

 private:
  long m_releases = 0;
};

// Waits until the toolkit has seen a release more than it had seen before
// the input was sent (at most a second: the input may have gone to another
// program's window, the window manager's frame), then settles.
void AwaitRelease(long before) {
  Server().Sync();
  QElapsedTimer waited;
  waited.start();
  while (ArrivalCounter::Instance().Releases() <= before && waited.elapsed() < 1000) {
    QGuiApplication::sync();
    AwaitEvents(5);
  }
}

}  // namespace

void InstallServerInput(ServerInput* input) { Installed() = input; }

std::string DesktopInputMissing() {
  if (!Asked()) return {};
  std::string why;
  if (!Installed()) {
    why = "this program sends no input through the X server (the tests' support library is not linked)";
  } else {
    why = Installed()->Unavailable();
    const QString platform = Platform();
    if (why.empty() && !platform.isEmpty() && platform != QLatin1String("xcb"))
      why =
          "the toolkit runs on \"" + platform.toStdString() + "\", not on the X server (QT_QPA_PLATFORM=xcb)";
  }
  if (why.empty()) return why;
  return "desktop input was asked for (QV_DESKTOP_INPUT=1) but cannot be given: " + why;
}

bool On() {
  // Decided once the toolkit runs, on its platform.
  static int on = -1;
  if (on < 0) {
    if (!QGuiApplication::instance()) return false;
    on = Asked() && DesktopInputMissing().empty();
  }
  return on == 1;
}

void Settle() {
  Server().Sync();
  // The toolkit's connection catches up with the server: every event the
  // input caused is read and delivered; what the handlers posted runs.
  for (int i = 0; i < 3; ++i) {
    QGuiApplication::sync();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

void ShowActive(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (!window->isActiveWindow() && waited.elapsed() < 5000) {
    QGuiApplication::sync();
    AwaitEvents(10);
  }
  Settle();
}

void Click(QPoint global, Qt::MouseButton button, int clicks, Qt::KeyboardModifiers mods) {
  Server().MoveTo(global.x(), global.y());
  Settle();
  const long before = ArrivalCounter::Instance().Releases();
  Modifiers(mods, true);
  for (int i = 0; i < clicks; ++i) {
    Server().Button(ButtonOf(button), true);
    Server().Button(ButtonOf(button), false);
  }
  Modifiers(mods, false);
  AwaitRelease(before);
  Settle();
}

void Click(QWidget* widget, QPoint local, Qt::MouseButton button, int clicks, Qt::KeyboardModifiers mods) {
  Click(widget->mapToGlobal(local), button, clicks, mods);
}

void MoveTo(QPoint global) {
  Server().MoveTo(global.x(), global.y());
  Settle();
}

void Drag(QPoint from, QPoint to) {
  Server().MoveTo(from.x(), from.y());
  Settle();
  Server().Button(1, true);
  Settle();
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {
    Server().MoveTo(from.x() + (to.x() - from.x()) * i / kSteps, from.y() + (to.y() - from.y()) * i / kSteps);
    Settle();
  }
  const long before = ArrivalCounter::Instance().Releases();
  Server().Button(1, false);
  AwaitRelease(before);
  Settle();
}

bool KeyDown(int key, Qt::KeyboardModifiers mods, const QString& text) {
  const std::uint32_t sym = SymbolOf(key, mods, text);
  if (!sym) return false;
  Modifiers(mods, true);
  Server().Key(sym, true);
  Settle();
  return true;
}

bool KeyUp(int key, Qt::KeyboardModifiers mods, const QString& text) {
  const std::uint32_t sym = SymbolOf(key, mods, text);
  if (!sym) return false;
  const long before = ArrivalCounter::Instance().Releases();
  Server().Key(sym, false);
  Modifiers(mods, false);
  AwaitRelease(before);
  Settle();
  return true;
}

bool Key(int key, Qt::KeyboardModifiers mods, const QString& text) {
  const std::uint32_t sym = SymbolOf(key, mods, text);
  if (!sym) return false;
  const long before = ArrivalCounter::Instance().Releases();
  Modifiers(mods, true);
  Server().Key(sym, true);
  Server().Key(sym, false);
  Modifiers(mods, false);
  AwaitRelease(before);
  Settle();
  return true;
}

bool KeyAhead(int key, Qt::KeyboardModifiers mods, const QString& text) {
  const std::uint32_t sym = SymbolOf(key, mods, text);
  if (!sym) return false;
  Modifiers(mods, true);
  Server().Key(sym, true);
  Server().Key(sym, false);
  Modifiers(mods, false);
  Server().Sync();
  return true;
}

void Type(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    const std::uint32_t sym = SymbolOf(c);
    const long before = ArrivalCounter::Instance().Releases();
    Server().Key(sym, true);
    Server().Key(sym, false);
    AwaitRelease(before);
  }
  Settle();
}

}  // namespace qv::desktop
