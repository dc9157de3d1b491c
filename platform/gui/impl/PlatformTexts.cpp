/*
 * Puts strings from the string table in place of some of Qt's built-in texts. Once installed, the
 * translator is asked by Qt for its texts; it finds the class and English text in a fixed list and
 * loads the string by its id. For a text it cannot supply it returns a null string, which sends Qt
 * on to translators installed earlier and at last to the English source.
 */
#include "platform/gui/impl/PlatformTexts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>

#include "platform/base/StringTable.h"
#include "platform/base/Types.h"

namespace qv {
namespace {

struct PlatformText {
  const char* context;
  const char* source;
  UINT id;
};

// Qt's texts by the class that shows them, and the string that replaces each.
constexpr PlatformText kTexts[] = {
    {"QLineEdit", "&Undo", 62260},
    {"QLineEdit", "&Redo", 62261},
    {"QLineEdit", "Cu&t", 62262},
    {"QLineEdit", "&Copy", 62263},
    {"QLineEdit", "&Paste", 62264},
    {"QLineEdit", "Delete", 62265},
    {"QLineEdit", "Select All", 62266},
    {"QWidgetTextControl", "&Undo", 62260},
    {"QWidgetTextControl", "&Redo", 62261},
    {"QWidgetTextControl", "Cu&t", 62262},
    {"QWidgetTextControl", "&Copy", 62263},
    {"QWidgetTextControl", "&Paste", 62264},
    {"QWidgetTextControl", "Delete", 62265},
    {"QWidgetTextControl", "Select All", 62266},
    {"QMdiSubWindow", "&Restore", 62267},
    {"QMdiSubWindow", "&Move", 62268},
    {"QMdiSubWindow", "&Size", 62269},
    {"QMdiSubWindow", "Mi&nimize", 62270},
    {"QMdiSubWindow", "Ma&ximize", 62271},
    {"QMdiSubWindow", "Stay on &Top", 62272},
    {"QMdiSubWindow", "&Close", 62273},
    {"QMdiSubWindow", "Minimize", 62274},
    {"QMdiSubWindow", "Maximize", 62275},
    {"QMdiSubWindow", "Restore Down", 62276},
    {"QMdiSubWindow", "Restore", 62276},
    {"QMdiSubWindow", "Close", 62277},
    {"QMdiSubWindow", "Menu", 62278},
    {"QMdiSubWindow", "Help", 62279},
};

class PlatformTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  // A translator with no loaded file counts as empty by default, and Qt would announce no language
  // change on installing it.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    if (!context || !sourceText) return {};
    for (const PlatformText& t : kTexts) {
      // The match is exact, ampersands included: "Mi&nimize" gives 62270, but "Minimize" gives
      // 62274.
      if (std::strcmp(t.context, context) != 0 || std::strcmp(t.source, sourceText) != 0) continue;
      std::string text;
      if (LoadString(t.id, text)) return QString::fromStdString(text);
    }
    return {};
  }
};

}  // namespace

void InstallPlatformTexts() {
  QCoreApplication* app = QCoreApplication::instance();
  static PlatformTranslator* installed = nullptr;
  // A call before the application exists leaves the pointer null, so that a later call can still
  // install.
  if (!app || installed) return;
  installed = new PlatformTranslator(app);
  QCoreApplication::installTranslator(installed);
}

}  // namespace qv
