#pragma once
// Platform-internal (Qt): fonts realized at a device pixel size, with the
// Windows text metrics and whole-pixel advances that text layout adds up.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/GdiConstants.h"
#include "platform/base/GdiTypes.h"

namespace qv {

class RealFont {
 public:
  // The font of lf at a device height (the LOGFONT height already converted to
  // device pixels, keeping its sign), with a device width (0 = natural) and
  // the device's vertical resolution for the default size.
  RealFont(const LOGFONT& lf, int deviceHeight, int deviceWidth, int logPixelsY, bool fixedMetrics);

  const TEXTMETRIC& Metrics() const { return m_tm; }
  bool IsFixedMetrics() const { return m_fixed; }
  int EmHeight() const { return m_em; }
  // Whole-pixel advance of one character.
  int Advance(char32_t c);
  // The glyphs of the text with their advances; returns the total width.
  int Layout(const QString& text, std::vector<quint32>* glyphs, std::vector<int>* advances);
  int Width(const QString& text) { return Layout(text, nullptr, nullptr); }
  const QRawFont& Raw() const { return m_raw; }
  bool Underline() const { return m_underline; }
  bool StrikeOut() const { return m_strikeOut; }
  // Where the text's decoration lines lie, in device pixels: the underline's
  // middle below the baseline and the strike-out's middle above it, with
  // their thicknesses (the font's own measures).
  double UnderlinePosition() const { return m_underlinePosition; }
  double UnderlineThickness() const { return m_lineThickness; }
  double StrikeOutPosition() const { return m_strikeOutPosition; }
  double StrikeOutThickness() const { return m_strikeOutThickness; }
  // Counter-clockwise text angle in degrees.
  double Escapement() const { return m_escapement; }
  std::string FaceName() const { return m_face; }

 private:
  double RawAdvance(char32_t c);

  bool m_fixed;
  int m_em = 0;
  TEXTMETRIC m_tm;
  QRawFont m_raw;
  double m_stretch = 1.0;
  bool m_underline = false;
  bool m_strikeOut = false;
  double m_underlinePosition = 0;
  double m_strikeOutPosition = 0;
  double m_lineThickness = 1;
  double m_strikeOutThickness = 1;
  double m_escapement = 0;
  std::string m_face;
  std::unordered_map<char32_t, int> m_advances;
};

// A shared realized font (cached).
std::shared_ptr<RealFont> RealizeFont(const LOGFONT& lf, int deviceHeight, int deviceWidth, int logPixelsY,
                                      bool fixedMetrics);

// The Qt family for a LOGFONT face and pitch and family byte.
QString FamilyFor(std::string_view face, BYTE pitchAndFamily);

// UTF-8 to a Qt string.
QString ToQString(std::string_view text);

}  // namespace qv
