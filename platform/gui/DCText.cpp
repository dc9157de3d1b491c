// The text operations of CDC: output with alignment and angle, formatted
// text in a rectangle, extents and metrics.

#include <QGlyphRun>
#include <cmath>
#include <cstdio>

#include "platform/gui/DC.h"
#include "platform/gui/impl/DCImpl.h"

namespace {

// Escaping the quote and the backslash lets the closing quote be told from one inside the text. A
// newline and a tab are written as the two characters \n and \t.
std::string Quoted(std::string_view text) {
  std::string s = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') s += '\\';
    if (c == '\n') {
      s += "\\n";
      continue;
    }
    if (c == '\t') {
      s += "\\t";
      continue;
    }
    s += c;
  }
  return s + "\"";
}

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Turns a device length into a logical one. The magnitude of the scale is used, so a flipped axis
// does not make lengths negative, and a scale of 0 counts as 1 to avoid dividing by zero. At scale
// 2, 15 pixels give 7.5, which rounds to 8.
int ToLogicalX(const qv::DCImpl& impl, int device) {
  double s = std::abs(impl.ScaleX());
  return static_cast<int>(std::lround(device / (s ? s : 1.0)));
}

int ToLogicalY(const qv::DCImpl& impl, int device) {
  double s = std::abs(impl.ScaleY());
  return static_cast<int>(std::lround(device / (s ? s : 1.0)));
}

// Draws one run of text at a device reference point with the alignment; the
// advances may be given. Returns the run's width in device pixels.
int DrawRun(qv::DCImpl& impl, QPoint ref, UINT align, const QString& text, const std::vector<int>* given,
            bool opaque) {
  auto font = impl.Font();
  std::vector<quint32> glyphs;
  std::vector<int> advances;
  int width = font->Layout(text, &glyphs, &advances);
  // Given advances replace the measured ones glyph by glyph, and the width is summed anew. Glyphs
  // past the end of the given list keep their own advance: measured 7, 7, 7 with given 10, 10
  // makes a width of 27.
  if (given) {
    width = 0;
    for (size_t i = 0; i < advances.size(); ++i) {
      if (i < given->size()) advances[i] = (*given)[i];
      width += advances[i];
    }
  }
  const TEXTMETRIC& tm = font->Metrics();
  double x0 = 0;
  // x0 is the left edge of the run relative to the reference point. For a width of 41 it is -41
  // with TA_RIGHT and -20 with TA_CENTER, as the halving is done in integers.
  switch (align & TA_HORZMASK) {
    case TA_RIGHT:
      x0 = -width;
      break;
    case TA_CENTER:
      x0 = -(width / 2);
      break;
    default:
      break;
  }
  // The baseline is also relative to the reference point, with y growing downwards. With ascent 12
  // and descent 3 it lies at 12 for top alignment, at -3 for TA_BOTTOM and at 0 for TA_BASELINE.
  double baseline = tm.tmAscent;
  switch (align & TA_VERTMASK) {
    case TA_BOTTOM:
      baseline = -tm.tmDescent;
      break;
    case TA_BASELINE:
      baseline = 0;
      break;
    default:
      break;
  }
  QPainter* p = impl.BeginDraw(true);
  // The width is returned even when there is nothing to paint on, because the callers move the
  // current position by it.
  if (!p) return width;
  p->save();
  // Moving the origin to the reference point before rotating makes that point the pivot, so
  // everything below is laid out as if the text were horizontal. Escapement is in degrees and
  // counterclockwise, while QPainter turns clockwise for positive angles, hence the minus sign.
  p->translate(ref);
  if (font->Escapement() != 0) p->rotate(-font->Escapement());
  QRectF cell(x0, baseline - tm.tmAscent, width, tm.tmHeight);
  if (opaque) p->fillRect(cell, ToQColor(impl.state.bkColor));
  if (!glyphs.empty() && font->Raw().isValid()) {
    QGlyphRun run;
    run.setRawFont(font->Raw());
    QList<quint32> ids(glyphs.begin(), glyphs.end());
    QList<QPointF> positions;
    double x = x0;
    // Each glyph is placed at the sum of the advances before it, starting from x0, and all of them
    // share one baseline.
    for (int a : advances) {
      positions.append(QPointF(x, baseline));
      x += a;
    }
    run.setGlyphIndexes(ids);
    run.setPositions(positions);
    p->setPen(ToQColor(impl.state.textColor));
    p->drawGlyphRun(QPointF(0, 0), run);
  }
  // Underline and strike-out are drawn here along the run, in the run's own
  // coordinates, so that they lie where the text lies on every device (a
  // scaled preview page and a PDF file alike).
  if (width > 0 && (font->Underline() || font->StrikeOut())) {
    const QTransform& t = p->transform();
    // The length of the transformed vertical unit vector stays the same under rotation, so slanted
    // text gets the same line thickness as horizontal text.
    const double across = std::hypot(t.m21(), t.m22());  // target pixels per unit across the run
    auto decorate = [&](double middle, double thickness) {
      // A thickness of 1 at scale 1 covers 1 pixel and takes the hairline; at scale 2 it covers 2
      // pixels and is filled as a rectangle.
      if (across > 0 && thickness * across < 1.5) {
        // Thinner than a target pixel: one pixel wide.
        QPen hairline(ToQColor(impl.state.textColor));
        // Width 0 makes a cosmetic pen, which stays one pixel wide whatever the painter's scale.
        hairline.setWidth(0);
        hairline.setCapStyle(Qt::FlatCap);
        p->setPen(hairline);
        p->drawLine(QPointF(x0, middle), QPointF(x0 + width, middle));
      } else {
        p->fillRect(QRectF(x0, middle - thickness / 2, width, thickness), ToQColor(impl.state.textColor));
      }
    };
    // Both positions are distances from the baseline: the underline is added and so lies below it,
    // the strike-out is subtracted and so lies above it.
    if (font->Underline()) decorate(baseline + font->UnderlinePosition(), font->UnderlineThickness());
    if (font->StrikeOut()) decorate(baseline - font->StrikeOutPosition(), font->StrikeOutThickness());
  }
  // The bounds must be mapped before restore(), which drops the translation and rotation they
  // depend on.
  QRectF bounds = p->transform().mapRect(cell);
  p->restore();
  if (impl.surface) impl.surface->Touched(bounds.toAlignedRect().adjusted(-2, -2, 2, 2));
  return width;
}

}  // namespace

// With TA_UPDATECP the x and y arguments are ignored: the text starts at the current position,
// which is then moved along by the width. Without a surface the text is only measured, so that the
// position still moves.
BOOL CDC::TextOut(int x, int y, std::string_view text) {
  if (m_pImpl->recording)
    m_pImpl->Record("TextOut " + std::to_string(x) + " " + std::to_string(y) + " " + Quoted(text));
  auto& impl = *m_pImpl;
  UINT align = impl.state.textAlign;
  bool updateCp = (align & TA_UPDATECP) != 0;
  QPoint ref = updateCp ? impl.ToDevice(impl.state.cp) : impl.ToDevice(x, y);
  QString qs = qv::ToQString(text);
  int width = 0;
  if (impl.surface) {
    width = DrawRun(impl, ref, align, qs, nullptr, impl.state.bkMode == OPAQUE);
  } else {
    width = impl.Font()->Width(qs);
  }
  // Left-aligned text moves the position forward to its end, right-aligned text moves it back to
  // its start, and centred text leaves it in place.
  if (updateCp) {
    double dir = 0;
    switch (align & TA_HORZMASK) {
      case TA_CENTER:
        dir = 0;
        break;
      case TA_RIGHT:
        dir = -1;
        break;
      default:
        dir = 1;
        break;
    }
    double angle = impl.Font()->Escapement() * M_PI / 180.0;
    // The step follows the slant of the text. At 90 degrees and a width of 50, left-aligned text
    // gives dx 0 and dy -50, which is straight up in device coordinates.
    double dx = dir * width * std::cos(angle), dy = -dir * width * std::sin(angle);
    impl.state.cp = impl.ToLogical(ref.x() + dx, ref.y() + dy);
  }
  return TRUE;
}

// A negative nCount means that the text ends at its null character; otherwise exactly nCount bytes
// are taken.
BOOL CDC::TextOut(int x, int y, const char* text, int nCount) {
  if (!text) return FALSE;
  return TextOut(x, y,
                 nCount < 0 ? std::string_view(text) : std::string_view(text, static_cast<size_t>(nCount)));
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, const RECT* lpRect, std::string_view text,
                     const int* lpDx) {
  if (m_pImpl->recording)
    m_pImpl->Record("ExtTextOut " + std::to_string(x) + " " + std::to_string(y) + " " +
                    std::to_string(nOptions) +
                    (lpRect ? " " + std::to_string(lpRect->left) + " " + std::to_string(lpRect->top) + " " +
                                  std::to_string(lpRect->right) + " " + std::to_string(lpRect->bottom)
                            : std::string(" -")) +
                    " " + Quoted(text));
  auto& impl = *m_pImpl;
  // The call has been recorded as a whole above, so recording is off for the nested DC calls and
  // gets its former value back after RestoreDC.
  bool saved = impl.recording;
  impl.recording = false;
  // The clip set below holds for this call alone, since RestoreDC(level) ends it.
  int level = SaveDC();
  if (lpRect && (nOptions & ETO_OPAQUE)) {
    COLORREF bk = impl.state.bkColor;
    FillSolidRect(lpRect, bk);
  }
  if (lpRect && (nOptions & ETO_CLIPPED)) IntersectClipRect(lpRect);
  QString qs = qv::ToQString(text);
  std::vector<int> given;
  if (lpDx) {
    // One advance is read per Unicode code point, so lpDx must hold at least that many entries. A
    // surrogate pair takes two units in the QString but one entry here.
    QList<uint> codes = qs.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i) {
      double s = std::abs(impl.ScaleX());
      // The advances come in logical units and DrawRun needs device pixels: at scale 1.5 an
      // advance of 7 becomes 10.5 and rounds to 11.
      given.push_back(static_cast<int>(std::lround(lpDx[i] * s)));
    }
  }
  UINT align = impl.state.textAlign;
  bool updateCp = (align & TA_UPDATECP) != 0;
  QPoint ref = updateCp ? impl.ToDevice(impl.state.cp) : impl.ToDevice(x, y);
  int width = impl.surface
                  ? DrawRun(impl, ref, align, qs, lpDx ? &given : nullptr, impl.state.bkMode == OPAQUE)
                  : impl.Font()->Width(qs);
  RestoreDC(level);
  impl.recording = saved;
  // The position is set after RestoreDC, so that restoring the saved state cannot take it back.
  if (updateCp && (align & TA_HORZMASK) != TA_CENTER) {
    int dir = (align & TA_HORZMASK) == TA_RIGHT ? -1 : 1;
    impl.state.cp = impl.ToLogical(ref.x() + dir * width, ref.y());
  }
  return TRUE;
}

namespace {

struct TextLine {
  QString text;
  int width = 0;
};

// Removes the mnemonic markers: "&x" shows x, "&&" shows "&".
QString StripPrefix(const QString& s) {
  QString out;
  for (qsizetype i = 0; i < s.size(); ++i) {
    // The character after the marker is copied without being looked at, which is how "&&" yields
    // one "&". "A&&B &Close" becomes "A&B Close", and a marker at the very end is dropped.
    if (s[i] == u'&' && i + 1 < s.size()) {
      ++i;
    } else if (s[i] == u'&') {
      continue;
    }
    out += s[i];
  }
  return out;
}

// Replaces tabs by spaces up to the next tab stop, with stops every eight average character
// widths. The lower limits of 1 prevent a division by zero here and an endless loop below when a
// font reports no width.
QString ExpandTabs(const QString& s, qv::RealFont& font) {
  int tab = std::max(1, font.Metrics().tmAveCharWidth * 8);
  QString out;
  int x = 0;
  for (QChar c : s) {
    if (c == u'\t') {
      // With stops every 56 pixels, a tab at x 70 goes to (70 / 56 + 1) * 56 = 112. Whole spaces
      // are added, so the text may end slightly past the stop.
      int next = (x / tab + 1) * tab;
      while (x < next) {
        out += u' ';
        x += std::max(1, font.Advance(U' '));
      }
      continue;
    }
    out += c;
    x += font.Advance(c.unicode());
  }
  return out;
}

// Splits the text into measured lines, all in device pixels. There is at least one line even for
// an empty text, because split returns one empty paragraph.
std::vector<TextLine> BreakLines(const QString& text, UINT format, int maxWidth, qv::RealFont& font) {
  std::vector<TextLine> lines;
  QStringList paragraphs;
  if (format & DT_SINGLELINE) {
    QString one = text;
    one.replace(u'\r', u' ').replace(u'\n', u' ');
    paragraphs << one;
  } else {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    paragraphs = t.split(u'\n');
  }
  for (QString para : paragraphs) {
    if (format & DT_EXPANDTABS) para = ExpandTabs(para, font);
    // DT_SINGLELINE outranks DT_WORDBREAK: such a text stays on one line however wide it is.
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
      lines.push_back({para, font.Width(para)});
      continue;
    }
    // Words go on a line while they fit; a word wider than the line stands alone.
    QString line;
    int lineWidth = 0;
    qsizetype i = 0;
    while (i < para.size()) {
      // One step takes the word from i to j together with the spaces after it, from j to k.
      // Leading spaces count as an empty word, so they are kept.
      qsizetype j = i;
      while (j < para.size() && para[j] != u' ') ++j;
      qsizetype k = j;
      while (k < para.size() && para[k] == u' ') ++k;
      QString word = para.mid(i, j - i);
      QString spaces = para.mid(j, k - j);
      int ww = font.Width(word);
      // Only the word itself has to fit, not the spaces after it. With words of 30, a space of 5
      // and a limit of 60, the second word would reach 65 and starts a new line. The test for an
      // empty line keeps an overwide word from leaving a blank line before it.
      if (!line.isEmpty() && lineWidth + ww > maxWidth) {
        QString trimmed = line;
        while (trimmed.endsWith(u' ')) trimmed.chop(1);
        lines.push_back({trimmed, font.Width(trimmed)});
        line.clear();
        lineWidth = 0;
      }
      line += word + spaces;
      lineWidth += ww + font.Width(spaces);
      i = k;
    }
    QString trimmed = line;
    while (trimmed.endsWith(u' ')) trimmed.chop(1);
    // The last line is added even when empty, so a blank paragraph still takes up the height of a
    // line.
    lines.push_back({trimmed, font.Width(trimmed)});
  }
  return lines;
}

}  // namespace

int CDC::DrawText(std::string_view text, RECT* lpRect, UINT nFormat) {
  if (!lpRect) return 0;
  if (m_pImpl->recording)
    m_pImpl->Record("DrawText " + Quoted(text) + " " + std::to_string(lpRect->left) + " " +
                    std::to_string(lpRect->top) + " " + std::to_string(lpRect->right) + " " +
                    std::to_string(lpRect->bottom) + " " + std::to_string(nFormat));
  auto& impl = *m_pImpl;
  auto font = impl.Font();
  QString qs = qv::ToQString(text);
  if (!(nFormat & DT_NOPREFIX)) qs = StripPrefix(qs);
  QPoint a = impl.ToDevice(lpRect->left, lpRect->top), b = impl.ToDevice(lpRect->right, lpRect->bottom);
  // A mapping may flip an axis, so the corners are sorted into a box with its origin at top left.
  // Layout is done in this device box; only results are turned back into logical units.
  QRect box(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
  const TEXTMETRIC& tm = font->Metrics();
  int lineHeight = tm.tmHeight + ((nFormat & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
  std::vector<TextLine> lines = BreakLines(qs, nFormat, box.width(), *font);
  int total = lineHeight * static_cast<int>(lines.size());
  int maxWidth = 0;
  for (const TextLine& l : lines) maxWidth = std::max(maxWidth, l.width);

  // Only measures: right and bottom are moved to fit the text while left and top stay. The sign
  // follows the direction of each axis, so the rectangle keeps its orientation.
  if (nFormat & DT_CALCRECT) {
    POINT corner = impl.ToLogical(a.x() + (a.x() <= b.x() ? maxWidth : -maxWidth),
                                  a.y() + (a.y() <= b.y() ? total : -total));
    lpRect->right = corner.x;
    lpRect->bottom = corner.y;
    return ToLogicalY(impl, total);
  }

  int top = box.top();
  // Vertical placement applies to single lines only. A text of 16 in a box of 20 is centred 2
  // below the top.
  if (nFormat & DT_SINGLELINE) {
    if (nFormat & DT_VCENTER)
      top = box.top() + (box.height() - total) / 2;
    else if (nFormat & DT_BOTTOM)
      top = box.top() + box.height() - total;
  }
  if (impl.surface) {
    bool saved = impl.recording;
    impl.recording = false;
    int level = SaveDC();
    if (!(nFormat & DT_NOCLIP)) {
      bool any = false;
      QRegion clip = impl.EffectiveClip(&any);
      impl.state.clip = any && impl.state.hasClip ? (impl.state.clip & QRegion(box)) : QRegion(box);
      impl.state.hasClip = true;
    }
    int y = top;
    for (const TextLine& l : lines) {
      int x = box.left();
      if (nFormat & DT_CENTER)
        x = box.left() + (box.width() - l.width) / 2;
      else if (nFormat & DT_RIGHT)
        x = box.left() + box.width() - l.width;
      // The line's x is already worked out here, so left and top alignment is passed in and the
      // DC's own text alignment has no effect.
      DrawRun(impl, QPoint(x, y), TA_LEFT | TA_TOP, l.text, nullptr, impl.state.bkMode == OPAQUE);
      y += lineHeight;
    }
    RestoreDC(level);
    impl.recording = saved;
  }
  // For a centred or bottom line the result reaches from the top of the box to the bottom of the
  // text: 2 + 16 = 18 in the case of 16 in 20.
  int result =
      (nFormat & (DT_VCENTER | DT_BOTTOM)) && (nFormat & DT_SINGLELINE) ? top - box.top() + total : total;
  return ToLogicalY(impl, result);
}

int CDC::DrawText(const char* text, int nCount, RECT* lpRect, UINT nFormat) {
  if (!text) return 0;
  return DrawText(nCount < 0 ? std::string_view(text) : std::string_view(text, static_cast<size_t>(nCount)),
                  lpRect, nFormat);
}

// Measures the text as one run without breaking lines; the height is that of one character cell.
CSize CDC::GetTextExtent(std::string_view text) const {
  auto font = m_pImpl->Font();
  int w = font->Width(qv::ToQString(text));
  return CSize(ToLogicalX(*m_pImpl, w), ToLogicalY(*m_pImpl, font->Metrics().tmHeight));
}

CSize CDC::GetTextExtent(const char* text, int nCount) const {
  if (!text) return CSize();
  return GetTextExtent(nCount < 0 ? std::string_view(text)
                                  : std::string_view(text, static_cast<size_t>(nCount)));
}

BOOL CDC::GetTextExtentPoint32(const char* text, int nCount, SIZE* size) const {
  if (!size) return FALSE;
  *size = GetTextExtent(text, nCount);
  return TRUE;
}

// The font's metrics are in device pixels, and the fields below are converted. Each is rounded by
// itself, so sums may differ by one: at scale 2, ascent 11 and descent 3 become 6 and 2, while
// their height of 14 becomes 7.
BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
  if (!tm) return FALSE;
  auto& impl = *m_pImpl;
  *tm = impl.Font()->Metrics();
  tm->tmHeight = ToLogicalY(impl, tm->tmHeight);
  tm->tmAscent = ToLogicalY(impl, tm->tmAscent);
  tm->tmDescent = ToLogicalY(impl, tm->tmDescent);
  tm->tmInternalLeading = ToLogicalY(impl, tm->tmInternalLeading);
  tm->tmExternalLeading = ToLogicalY(impl, tm->tmExternalLeading);
  tm->tmAveCharWidth = ToLogicalX(impl, tm->tmAveCharWidth);
  tm->tmMaxCharWidth = ToLogicalX(impl, tm->tmMaxCharWidth);
  return TRUE;
}

std::string CDC::GetTextFace() const { return std::string(m_pImpl->state.font.FaceName()); }
