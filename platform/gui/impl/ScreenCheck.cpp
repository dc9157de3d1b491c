#include "platform/gui/impl/ScreenCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/base/StringTable.h"

#if defined(QV_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace qv {
namespace {

// String ids of the messages (shared.shell.txt).
constexpr UINT kIdsNoDisplay = 27109;         // "%1 trenger en grafisk skjerm, ..."
constexpr UINT kIdsDisplayNotOpened = 27120;  // "%1 får ikke kontakt med den grafiske skjermen «%2» ..."
constexpr UINT kIdsNoSuchScreen = 27121;     // "%1: den grafiske skjermen «%2» ... ingen skjerm nummer %3."
constexpr UINT kIdsNoWaylandPlugin = 27122;  // "%1 kan ikke vise vinduer på Wayland-skjermen «%2» ..."
constexpr UINT kIdsWaylandNotChosen = 27123;    // "%1 ... QT_QPA_PLATFORM=wayland ..."
constexpr UINT kIdsWaylandPluginNamed = 27124;  // "%1 kan ikke vise vinduer på Wayland: ..."
constexpr UINT kIdsUnknownPlatform = 27125;     // "%1 kan ikke vise vinduer: Qt har ingen ... «%2» ..."

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The platforms the toolkit tries, in its order: those QT_QPA_PLATFORM
// names ("name:options;name..."), or else its own choice: Wayland first in
// a Wayland session (except GNOME's, where it keeps to X), then the X
// server's.
std::vector<std::string> PlatformsTried() {
  std::vector<std::string> names;
  const std::string named = EnvironmentValue("QT_QPA_PLATFORM");
  if (!named.empty()) {
    size_t from = 0;
    for (;;) {
      const size_t end = named.find(';', from);
      const std::string entry = named.substr(from, end == std::string::npos ? std::string::npos : end - from);
      names.push_back(entry.substr(0, entry.find(':')));
      if (end == std::string::npos) break;
      from = end + 1;
    }
    return names;
  }
  const std::string session = EnvironmentValue("XDG_SESSION_TYPE");
  if (session == "wayland") {
    const std::string desktops = LowerAscii(EnvironmentValue("XDG_CURRENT_DESKTOP")) + ";" +
                                 LowerAscii(EnvironmentValue("XDG_SESSION_DESKTOP"));
    if (desktops.find("gnome") == std::string::npos) names.push_back("wayland");
  }
  names.push_back("xcb");
  return names;
}

// The folders where the toolkit looks for its platform plugins.
QStringList PlatformPluginFolders() {
  QStringList folders;
  const std::string pluginPath = EnvironmentValue("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!pluginPath.empty()) folders << QString::fromStdString(pluginPath);
  for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
  return folders;
}

// Whether a platform plugin of the toolkit answers to the name (the names
// each plugin gives in its description, in any case).
bool HasPlatformPlugin(const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  for (const QString& folder : PlatformPluginFolders()) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
      const QJsonArray keys =
          meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
      for (const QJsonValue& key : keys)
        if (key.toString().compare(wanted, Qt::CaseInsensitive) == 0) return true;
    }
  }
  return false;
}

// Whether the toolkit can start the platform: the X server's and Wayland's
// this check judges itself (offscreen needs nothing), any other only by
// the plugin that would run it.
bool IsKnownPlatform(const std::string& name) {
  return name == "xcb" || name == "offscreen" || name.rfind("wayland", 0) == 0 || HasPlatformPlugin(name);
}

enum class XAnswer { opened, notOpened, noSuchScreen };

// Opens the X display the name gives, as the toolkit will, and sees that it
// has the screen the name asks for.
XAnswer OpenX(const std::string& display, int& screen) {
  screen = 0;
#if defined(QV_HAVE_XCB)
  xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
  XAnswer answer = XAnswer::notOpened;
  switch (connection ? xcb_connection_has_error(connection) : XCB_CONN_ERROR) {
    case 0: {
      const xcb_setup_t* setup = xcb_get_setup(connection);
      answer = setup && screen >= 0 && screen < xcb_setup_roots_length(setup) ? XAnswer::opened
                                                                              : XAnswer::noSuchScreen;
      break;
    }
    case XCB_CONN_CLOSED_INVALID_SCREEN:
      // The server answered, but has no screen of that number.
      answer = XAnswer::noSuchScreen;
      break;
    default:
      break;
  }
  if (connection) xcb_disconnect(connection);
  return answer;
#else
  // Without the X library here the toolkit judges.
  (void)display;
  return XAnswer::opened;
#endif
}

}  // namespace

// Whether a Wayland platform plugin lies where the toolkit looks for its
// platform plugins.
bool HasWaylandPlugin() {
  for (const QString& folder : PlatformPluginFolders()) {
    if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty()) return true;
  }
  return false;
}

std::string WhyNoScreen(const std::string& programName) {
  const std::vector<std::string> platforms = PlatformsTried();
  for (const std::string& platform : platforms) {
    // The offscreen platform needs no display, and is never refused.
    if (platform == "offscreen") return {};
  }
  // The toolkit passes over a platform it has no plugin for, and stops the
  // program when none of those named is left (a typing slip in
  // QT_QPA_PLATFORM), whatever display there is.
  if (std::none_of(platforms.begin(), platforms.end(), IsKnownPlatform))
    return FormatString(kIdsUnknownPlatform, {programName, EnvironmentValue("QT_QPA_PLATFORM")});
  const std::string x = EnvironmentValue("DISPLAY");
  const std::string wayland = EnvironmentValue("WAYLAND_DISPLAY");
  if (x.empty() && wayland.empty()) return FormatString(kIdsNoDisplay, {programName});
  // What each platform tried finds; the first that can start is taken.
  std::string xProblem;
  bool waylandTried = false;
  for (const std::string& platform : platforms) {
    if (platform == "xcb") {
      if (x.empty()) continue;
      int screen = 0;
      switch (OpenX(x, screen)) {
        case XAnswer::opened:
          return {};
        case XAnswer::notOpened:
          if (xProblem.empty()) xProblem = FormatString(kIdsDisplayNotOpened, {programName, x});
          break;
        case XAnswer::noSuchScreen:
          if (xProblem.empty())
            xProblem = FormatString(kIdsNoSuchScreen, {programName, x, std::to_string(screen)});
          break;
      }
    } else if (platform.rfind("wayland", 0) == 0) {
      // Whether the Wayland display answers is the plugin's to find.
      if (HasWaylandPlugin()) return {};
      waylandTried = true;
    } else if (IsKnownPlatform(platform)) {
      // Another platform of the toolkit's: it judges the display itself.
      return {};
    }
  }
  // The X display named is the one the user meant, and is told first.
  if (!xProblem.empty()) return xProblem;
  const bool plugin = HasWaylandPlugin();
  if (!plugin && !wayland.empty() && x.empty())
    return FormatString(kIdsNoWaylandPlugin, {programName, wayland});
  if (!plugin && waylandTried) return FormatString(kIdsWaylandPluginNamed, {programName});
  if (plugin && !wayland.empty() && x.empty())
    return FormatString(kIdsWaylandNotChosen, {programName, wayland});
  // Nothing known against it: the platform decides.
  return {};
}

}  // namespace qv
