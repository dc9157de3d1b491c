/*
 * Keeps a font as sixteen columns and converts it to and from a LOGFONT with a separate size and
 * colour. SetFont and GetFont mirror each other field by field, so a value copied in only one of
 * them would be lost on the way through the record.
 */
#include "framework/data/SkriftRecord.h"

#include "framework/data/VnRecordInfo.h"

IMPLEMENT_SERIAL(CSkriftRecord, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CSkriftRecord)

void CSkriftRecord::DefineColumns(CVnDataExchange& ex) {
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclareIntColumn(ex, &m_nHeight, kHeight, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_nWidth, kWidth, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_nEscapement, kEscapement, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_nOrientation, kOrientation, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_nWeight, kWeight, 0, 0, nullptr, 0, 0, 0, 0, 0);
  // From here to the pitch and family the members are single bytes, as in LOGFONT, and need the
  // byte form because the declaration takes the member's address.
  DeclareByteColumn(ex, &m_bItalic, kItalic, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareByteColumn(ex, &m_bUnderline, kUnderline, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareByteColumn(ex, &m_bStrikeOut, kStrikeOut, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareByteColumn(ex, &m_nCharSet, kCharSet, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareByteColumn(ex, &m_nOutPrecision, kOutPrecision, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareByteColumn(ex, &m_nClipPrecision, kClipPrecision, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareByteColumn(ex, &m_nQuality, kQuality, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareByteColumn(ex, &m_nPitchAndFamily, kPitchAndFamily, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareStringColumn(ex, &m_strFaceName, kFaceName, 0, 0, "");
  DeclareIntColumn(ex, &m_nSize, kSize, 0, 0, nullptr, 0, 0, 0, 0, 0);
  // COLORREF is unsigned and the column is a signed LONG of the same width; the casts in GetFont
  // and SetFont carry the value across unchanged.
  DeclareLongColumn(ex, &m_nColour, kColour, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

void CSkriftRecord::GetFont(LOGFONT& font, int& size, COLORREF& colour) const {
  font.lfHeight = m_nHeight;
  font.lfWidth = m_nWidth;
  font.lfEscapement = m_nEscapement;
  font.lfOrientation = m_nOrientation;
  font.lfWeight = m_nWeight;
  font.lfItalic = m_bItalic;
  font.lfUnderline = m_bUnderline;
  font.lfStrikeOut = m_bStrikeOut;
  font.lfCharSet = m_nCharSet;
  font.lfOutPrecision = m_nOutPrecision;
  font.lfClipPrecision = m_nClipPrecision;
  font.lfQuality = m_nQuality;
  font.lfPitchAndFamily = m_nPitchAndFamily;
  font.SetFaceName(m_strFaceName);
  // The size is stored on its own and not worked out from lfHeight: 12 points is 120 here,
  // whatever the height says.
  size = m_nSize;
  colour = static_cast<COLORREF>(m_nColour);
}

void CSkriftRecord::SetFont(const LOGFONT& font, int size, COLORREF colour) {
  m_nHeight = font.lfHeight;
  m_nWidth = font.lfWidth;
  m_nEscapement = font.lfEscapement;
  m_nOrientation = font.lfOrientation;
  m_nWeight = font.lfWeight;
  m_bItalic = font.lfItalic;
  m_bUnderline = font.lfUnderline;
  m_bStrikeOut = font.lfStrikeOut;
  m_nCharSet = font.lfCharSet;
  m_nOutPrecision = font.lfOutPrecision;
  m_nClipPrecision = font.lfClipPrecision;
  m_nQuality = font.lfQuality;
  m_nPitchAndFamily = font.lfPitchAndFamily;
  // The face name is a fixed array, so the length is bounded by LF_FACESIZE: "Arial" gives 5, and
  // an array filled without a closing zero is not read past its end.
  m_strFaceName.assign(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
  m_nSize = size;
  m_nColour = static_cast<LONG>(colour);
}
