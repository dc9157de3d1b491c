#include "platform/gui/impl/QtTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <string>
#include <unordered_map>

#include "platform/base/Resources.h"

namespace qv {
namespace {

// The catalogue's lines: class, English text and Norwegian text separated by
// tabs, with "\n", "\t" and "\\" for a line break, a tab and a backslash.
class Catalogue {
 public:
  Catalogue() {
    for (const CResourceFile& file : GetResourceFiles("translations")) Read(file.data);
  }

  const std::string* Find(std::string_view context, std::string_view source) const {
    if (auto it = m_byClass.find(Key(context, source)); it != m_byClass.end()) return &it->second;
    // Key names are read back by the toolkit: they keep their English form.
    if (context == "QShortcut") return nullptr;
    if (auto it = m_byText.find(std::string(source)); it != m_byText.end()) return &it->second;
    return nullptr;
  }

 private:
  static std::string Key(std::string_view context, std::string_view source) {
    std::string key(context);
    key += '\x1f';
    key += source;
    return key;
  }

  static std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\\' || i + 1 == text.size()) {
        out += text[i];
        continue;
      }
      const char next = text[++i];
      out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
  }

  void Read(std::string_view data) {
    while (!data.empty()) {
      const size_t end = data.find('\n');
      std::string_view line = data.substr(0, end);
      data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty() || line.front() == '#') continue;
      const size_t first = line.find('\t');
      const size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
      if (second == std::string_view::npos) continue;
      const std::string source = Unescape(line.substr(first + 1, second - first - 1));
      const std::string text = Unescape(line.substr(second + 1));
      m_byClass.emplace(Key(line.substr(0, first), source), text);
      m_byText.emplace(source, text);
    }
  }

  std::unordered_map<std::string, std::string> m_byClass;
  std::unordered_map<std::string, std::string> m_byText;
};

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue;
  return catalogue;
}

class CatalogueTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    if (!context || !sourceText) return {};
    const std::string* text = TheCatalogue().Find(context, sourceText);
    return text ? QString::fromStdString(*text) : QString();
  }
};

}  // namespace

void InstallQtTexts() {
  QCoreApplication* app = QCoreApplication::instance();
  static CatalogueTranslator* installed = nullptr;
  if (!app || installed) return;
  installed = new CatalogueTranslator(app);
  QCoreApplication::installTranslator(installed);
  // What the toolkit writes in the user's language (names of file types,
  // dates and sizes in the file dialogs) is Norwegian as well; numbers the
  // programs show follow the country settings, not this.
  QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
}

}  // namespace qv
