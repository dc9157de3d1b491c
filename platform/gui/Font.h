#pragma once
// A font from its LOGFONT description. The Windows faces the programs name
// are drawn with metric-compatible faces: "Arial" with Liberation Sans,
// "Times New Roman" with Liberation Serif, "Courier New" with Liberation Mono.
// The face kFixedMetricsFace has fixed, computed metrics (see FontMetrics.h)
// so that layout can be tested without depending on installed fonts.

#include <string>

#include "platform/gui/GdiObject.h"

class CDC;

inline constexpr const char* kFixedMetricsFace = "QV Fixed Metrics";

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)

 public:
  CFont() = default;

  BOOL CreateFontIndirect(const LOGFONT* pLogFont);
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                  BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                  BYTE nQuality, BYTE nPitchAndFamily, const char* lpszFacename);
  // A font of a size in tenths of a point on the device (the screen when
  // pDC is null).
  BOOL CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC = nullptr);
  BOOL GetLogFont(LOGFONT* pLogFont) const;

  static CFont* FromHandle(HFONT hFont);
};

// The installed family that draws a Windows face name ("Arial" -> "Liberation
// Sans"); other names are returned as they are.
std::string MapFontFace(const std::string& faceName, BYTE pitchAndFamily = 0);
// The Windows face an installed family stands for ("Liberation Sans" ->
// "Arial"), so that descriptions keep the names documents carry; other
// families are returned as they are.
std::string WindowsFontFace(const std::string& family);
