#pragma once
// Hand-written print stream bytes for the tests: little-endian ints and
// floats, strings with their length and zero, points with a zero tag.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/output/VnPoint.h"
#include "framework/output/VnPrintRecord.h"
#include "platform/base/Cp1252.h"
#include "platform/base/GdiTypes.h"

class CStreamBytes {
 public:
  std::vector<BYTE> bytes;

  CStreamBytes& i(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<BYTE>(u >> (8 * k)));
    return *this;
  }
  CStreamBytes& f(float v) {
    std::int32_t bits;
    std::memcpy(&bits, &v, 4);
    return i(bits);
  }
  CStreamBytes& b(BYTE v) {
    bytes.push_back(v);
    return *this;
  }
  // Raw Windows-1252 bytes.
  CStreamBytes& raw(const std::string& cp1252) {
    bytes.insert(bytes.end(), cp1252.begin(), cp1252.end());
    return *this;
  }
  // A string field of a UTF-8 text; null writes the null string.
  CStreamBytes& s(const char* utf8) {
    if (utf8 == nullptr) return i(0);
    std::string cp = Utf8ToCp1252(utf8);
    i(static_cast<std::int32_t>(cp.size() + 1));
    raw(cp);
    return b(0);
  }
  CStreamBytes& pts(const std::vector<CVnPoint>& points) {
    i(static_cast<std::int32_t>(points.size()));
    for (const CVnPoint& p : points) i(0).f(p.x).f(p.y);
    return *this;
  }
  CStreamBytes& font(const LOGFONT& lf) {
    i(lf.lfHeight).i(lf.lfWidth).i(lf.lfEscapement).i(lf.lfOrientation).i(lf.lfWeight);
    b(lf.lfItalic).b(lf.lfUnderline).b(lf.lfStrikeOut).b(lf.lfCharSet);
    b(lf.lfOutPrecision).b(lf.lfClipPrecision).b(lf.lfQuality).b(lf.lfPitchAndFamily);
    for (int k = 0; k < LF_FACESIZE; ++k) b(static_cast<BYTE>(lf.lfFaceName[k]));
    return *this;
  }
  CStreamBytes& pen(const LOGPEN& p) {
    return i(static_cast<std::int32_t>(p.lopnStyle))
        .i(p.lopnWidth.x)
        .i(0)
        .i(static_cast<std::int32_t>(p.lopnColor));
  }
  CStreamBytes& zeros(int n) {
    bytes.insert(bytes.end(), static_cast<size_t>(n), 0);
    return *this;
  }
  // The fields of a record's arguments in their stream encodings (a text
  // run as its bytes and the zero that ends it).
  CStreamBytes& args(int opcode, const std::vector<CVnPrintArg>& values) {
    for (const CVnPrintArg& v : values) {
      if (auto p = std::get_if<std::int32_t>(&v)) i(*p);
      if (auto p = std::get_if<float>(&v)) f(*p);
      if (auto p = std::get_if<BYTE>(&v)) b(*p);
      if (auto p = std::get_if<CVnPrintText>(&v)) {
        if (opcode == 1) {
          raw(Utf8ToCp1252(**p)).b(0);
        } else {
          s(*p ? (*p)->c_str() : nullptr);
        }
      }
      if (auto p = std::get_if<std::vector<CVnPoint>>(&v)) pts(*p);
      if (auto p = std::get_if<LOGFONT>(&v)) font(*p);
      if (auto p = std::get_if<LOGPEN>(&v)) pen(*p);
    }
    return *this;
  }
};
