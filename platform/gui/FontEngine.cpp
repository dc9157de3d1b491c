#include "platform/gui/impl/FontEngine.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/gui/Font.h"

namespace qv {
namespace {

int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The fixed test metrics, in fractions of the em height E: ascent 0.9E,
// descent 0.3E (so the cell is 1.2E and the internal leading 0.2E), external
// leading 0.1E, and every character 0.5E wide.
constexpr double kFixedAscent = 0.9;
constexpr double kFixedDescent = 0.3;
constexpr double kFixedExternal = 0.1;
constexpr double kFixedAdvance = 0.5;

// Weights of the lower-case letters and the space in the average character
// width of a proportional font (the traditional definition of the average
// width, which keeps it equal to the Windows fonts' values).
constexpr int kAverageWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                     56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};

}  // namespace

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FamilyFor(std::string_view face, BYTE pitchAndFamily) {
  if (EqualsNoCase(face, "Arial") || EqualsNoCase(face, "Helvetica") || EqualsNoCase(face, "MS Sans Serif") ||
      EqualsNoCase(face, "MS Shell Dlg") || EqualsNoCase(face, "MS Shell Dlg 2") ||
      EqualsNoCase(face, "System") || EqualsNoCase(face, "Tahoma") ||
      EqualsNoCase(face, "Microsoft Sans Serif"))
    return QStringLiteral("Liberation Sans");
  if (EqualsNoCase(face, "Times New Roman") || EqualsNoCase(face, "Times") || EqualsNoCase(face, "MS Serif"))
    return QStringLiteral("Liberation Serif");
  if (EqualsNoCase(face, "Courier New") || EqualsNoCase(face, "Courier") || EqualsNoCase(face, "Fixedsys") ||
      EqualsNoCase(face, "Terminal"))
    return QStringLiteral("Liberation Mono");
  if (face.empty() || EqualsNoCase(face, kFixedMetricsFace)) {
    if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN)
      return QStringLiteral("Liberation Mono");
    if ((pitchAndFamily & 0xF0) == FF_ROMAN) return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");
  }
  return ToQString(face);
}

RealFont::RealFont(const LOGFONT& lf, int deviceHeight, int deviceWidth, int logPixelsY, bool fixedMetrics)
    : m_fixed(fixedMetrics || EqualsNoCase(lf.FaceName(), kFixedMetricsFace)) {
  // Without the windowing platform no font can be read: text is measured with
  // the fixed metrics and not drawn.
  const bool haveFonts = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  if (!haveFonts) m_fixed = true;
  m_face = std::string(lf.FaceName());
  m_underline = lf.lfUnderline != 0;
  m_strikeOut = lf.lfStrikeOut != 0;
  m_escapement = lf.lfEscapement / 10.0;

  QFont font(m_fixed ? QStringLiteral("Liberation Mono") : FamilyFor(lf.FaceName(), lf.lfPitchAndFamily));
  int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 1, 1000);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(lf.lfItalic != 0);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);

  // The em height: a negative height is the character height, a positive one
  // the cell height (ascent + descent), 0 the default of 12 points.
  double cellRatio = 1.0;
  if (m_fixed) {
    cellRatio = kFixedAscent + kFixedDescent;
  } else {
    font.setPixelSize(2048);
    QRawFont probe = QRawFont::fromFont(font);
    if (probe.isValid() && probe.ascent() + probe.descent() > 0)
      cellRatio = (probe.ascent() + probe.descent()) / 2048.0;
  }
  if (deviceHeight < 0) {
    m_em = -deviceHeight;
  } else if (deviceHeight > 0) {
    m_em = std::max(1, RoundHalfUp(deviceHeight / cellRatio));
  } else {
    m_em = std::max(1, RoundHalfUp(12.0 * logPixelsY / 72.0));
  }
  font.setPixelSize(std::max(1, m_em));
  if (haveFonts) m_raw = QRawFont::fromFont(font);

  if (m_fixed) {
    m_tm.tmAscent = RoundHalfUp(m_em * kFixedAscent);
    m_tm.tmDescent = RoundHalfUp(m_em * kFixedDescent);
    m_tm.tmExternalLeading = RoundHalfUp(m_em * kFixedExternal);
    m_tm.tmAveCharWidth = RoundHalfUp(m_em * kFixedAdvance);
    m_tm.tmMaxCharWidth = m_tm.tmAveCharWidth;
  } else if (m_raw.isValid()) {
    m_tm.tmAscent = RoundHalfUp(m_raw.ascent());
    m_tm.tmDescent = RoundHalfUp(m_raw.descent());
    m_tm.tmExternalLeading = RoundHalfUp(m_raw.leading());
    double sum = 0;
    const char* letters = "abcdefghijklmnopqrstuvwxyz ";
    for (int i = 0; i < 27; ++i) sum += kAverageWeights[i] * RawAdvance(static_cast<char32_t>(letters[i]));
    double average = sum / 1000.0;
    if ((lf.lfPitchAndFamily & 0x03) == FIXED_PITCH || QFontDatabase::isFixedPitch(m_raw.familyName()))
      average = RawAdvance(U'x');
    if (deviceWidth > 0 && average > 0) {
      m_stretch = deviceWidth / average;
      average = deviceWidth;
    }
    m_tm.tmAveCharWidth = RoundHalfUp(average);
    m_tm.tmMaxCharWidth = RoundHalfUp(m_raw.maxCharWidth() * m_stretch);
  }
  if (m_fixed && deviceWidth > 0) {
    m_stretch = static_cast<double>(deviceWidth) / m_tm.tmAveCharWidth;
    m_tm.tmAveCharWidth = m_tm.tmMaxCharWidth = deviceWidth;
  }
  m_tm.tmHeight = m_tm.tmAscent + m_tm.tmDescent;
  // The decoration lines where the font's tables put them, as the printer's
  // font draws them: the underline's top at the post table's position below
  // the baseline, the strike-out's top at the OS/2 table's position above it.
  // Without the tables, Arial's measures.
  double underlineTop = m_em * 0.106, strikeOutTop = m_em * 0.259;
  double underlineSize = m_em * 0.073, strikeOutSize = m_em * 0.05;
  if (!m_fixed && m_raw.isValid() && m_raw.unitsPerEm() > 0) {
    const double scale = m_em / m_raw.unitsPerEm();
    auto value = [](const QByteArray& table, int offset) {
      return static_cast<qint16>((static_cast<unsigned char>(table[offset]) << 8) |
                                 static_cast<unsigned char>(table[offset + 1]));
    };
    const QByteArray post = m_raw.fontTable("post");
    if (post.size() >= 12 && value(post, 10) > 0) {
      underlineTop = -value(post, 8) * scale;
      underlineSize = value(post, 10) * scale;
    }
    const QByteArray os2 = m_raw.fontTable("OS/2");
    if (os2.size() >= 30 && value(os2, 26) > 0) {
      strikeOutSize = value(os2, 26) * scale;
      strikeOutTop = value(os2, 28) * scale;
    }
  }
  m_underlinePosition = underlineTop + underlineSize / 2;
  m_strikeOutPosition = strikeOutTop - strikeOutSize / 2;
  m_lineThickness = underlineSize;
  m_strikeOutThickness = strikeOutSize;
  m_tm.tmInternalLeading = m_tm.tmHeight - m_em;
  m_tm.tmWeight = weight;
  m_tm.tmItalic = lf.lfItalic;
  m_tm.tmUnderlined = lf.lfUnderline;
  m_tm.tmStruckOut = lf.lfStrikeOut;
  m_tm.tmPitchAndFamily = lf.lfPitchAndFamily;
  m_tm.tmCharSet = lf.lfCharSet;
  m_tm.tmDigitizedAspectX = logPixelsY;
  m_tm.tmDigitizedAspectY = logPixelsY;
}

double RealFont::RawAdvance(char32_t c) {
  if (!m_raw.isValid()) return 0;
  QString s = QString::fromUcs4(&c, 1);
  QList<quint32> glyphs = m_raw.glyphIndexesForString(s);
  if (glyphs.isEmpty()) return 0;
  QList<QPointF> adv = m_raw.advancesForGlyphIndexes(glyphs);
  return adv.isEmpty() ? 0 : adv[0].x();
}

int RealFont::Advance(char32_t c) {
  auto it = m_advances.find(c);
  if (it != m_advances.end()) return it->second;
  int a = m_fixed && m_stretch == 1.0
              ? m_tm.tmAveCharWidth
              : RoundHalfUp((m_fixed ? m_em * kFixedAdvance : RawAdvance(c)) * m_stretch);
  if (m_fixed) a = m_tm.tmAveCharWidth;
  m_advances.emplace(c, a);
  return a;
}

int RealFont::Layout(const QString& text, std::vector<quint32>* glyphs, std::vector<int>* advances) {
  int total = 0;
  QList<uint> codes = text.toUcs4();
  QList<quint32> ids;
  if (glyphs && m_raw.isValid()) ids = m_raw.glyphIndexesForString(text);
  for (qsizetype i = 0; i < codes.size(); ++i) {
    int a = Advance(codes[i]);
    total += a;
    if (advances) advances->push_back(a);
  }
  if (glyphs) {
    // One glyph per character (surrogate pairs give one code point and one glyph).
    glyphs->assign(ids.begin(), ids.end());
    glyphs->resize(static_cast<size_t>(codes.size()), 0);
  }
  return total;
}

std::shared_ptr<RealFont> RealizeFont(const LOGFONT& lf, int deviceHeight, int deviceWidth, int logPixelsY,
                                      bool fixedMetrics) {
  struct Key {
    LOGFONT lf;
    int h, w, dpi;
    bool fixed;
    bool operator<(const Key& o) const {
      int c = std::memcmp(&lf, &o.lf, sizeof lf);
      if (c != 0) return c < 0;
      if (h != o.h) return h < o.h;
      if (w != o.w) return w < o.w;
      if (dpi != o.dpi) return dpi < o.dpi;
      return fixed < o.fixed;
    }
  };
  static std::map<Key, std::shared_ptr<RealFont>> cache;
  Key key{lf, deviceHeight, deviceWidth, logPixelsY, fixedMetrics};
  key.lf.lfHeight = 0;  // the device height stands for it
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  if (cache.size() > 256) cache.clear();
  auto font = std::make_shared<RealFont>(lf, deviceHeight, deviceWidth, logPixelsY, fixedMetrics);
  cache.emplace(key, font);
  return font;
}

}  // namespace qv

std::string MapFontFace(const std::string& faceName, BYTE pitchAndFamily) {
  return qv::FamilyFor(faceName, pitchAndFamily).toStdString();
}

#if defined(__SANITIZE_ADDRESS__)
// The font configuration library keeps caches for the life of the process;
// on an X desktop the toolkit's accessibility bus (D-Bus) keeps its
// connection's buffers likewise.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }
#endif

std::string WindowsFontFace(const std::string& family) {
  using qv::EqualsNoCase;
  if (EqualsNoCase(family, "Liberation Sans")) return "Arial";
  if (EqualsNoCase(family, "Liberation Serif")) return "Times New Roman";
  if (EqualsNoCase(family, "Liberation Mono")) return "Courier New";
  return family;
}
