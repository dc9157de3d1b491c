/*
 * Replaces chosen texts of Qt's own dialogs with strings from the program's string table. A
 * translator installed on the application is asked by Qt for each text, finds it in a fixed table
 * by context and source, and loads the string by its id.
 */
#include "platform/gui/impl/DialogTexts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>
#include <string>

#include "platform/base/StringTable.h"
#include "platform/base/Types.h"

namespace qv {
namespace {

// Both context and source must match exactly, ampersands included, or Qt's own text stays.
struct DialogText {
  const char* context;
  const char* source;
  UINT id;
};

// Qt's texts by the class that shows them, and the string that replaces each.
constexpr DialogText kTexts[] = {
    {"QPlatformTheme", "OK", 62208},
    {"QPlatformTheme", "Cancel", 62209},
    {"QColorDialog", "Select Color", 62291},
    {"QColorDialog", "&Basic colors", 62292},
    {"QColorDialog", "&Custom colors", 62293},
    {"QColorDialog", "&Add to Custom Colors", 62294},
    {"QColorDialog", "&Pick Screen Color", 62295},
    {"QColorDialog", "Hu&e:", 62296},
    {"QColorDialog", "&Sat:", 62297},
    {"QColorDialog", "&Val:", 62298},
    {"QColorDialog", "&Red:", 62299},
    {"QColorDialog", "&Green:", 62300},
    {"QColorDialog", "Bl&ue:", 62301},
    {"QColorDialog", "A&lpha channel:", 62302},
    {"QColorDialog", "&HTML:", 62303},
    {"QColorDialog", "Cursor at %1, %2\nPress ESC to cancel", 62304},
};

class DialogTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  // No catalogue is loaded, so the base class would report itself empty.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    if (!context || !sourceText) return {};
    for (const DialogText& t : kTexts) {
      if (std::strcmp(t.context, context) != 0 || std::strcmp(t.source, sourceText) != 0) continue;
      std::string text;
      // If the string cannot be loaded, the search runs on to the null result, which makes Qt fall
      // back to its other translators or the source text.
      if (LoadString(t.id, text)) return QString::fromStdString(text);
    }
    return {};
  }
};

}  // namespace

// A call before the application exists does nothing and can be repeated later; once installed,
// further calls return early.
void InstallDialogTexts() {
  QCoreApplication* app = QCoreApplication::instance();
  static DialogTranslator* installed = nullptr;
  if (!app || installed) return;
  installed = new DialogTranslator(app);
  QCoreApplication::installTranslator(installed);
}

}  // namespace qv
