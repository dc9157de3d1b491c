#pragma once
// The font of one text type of the printed report (company name, address,
// headings, header, footer, chapter headings, table headings, fixed texts,
// data, explanations: the row's place in the run record's font list says
// which). Columns 0-12 are the fields of a font description in their order,
// 13 the face name, 14 the size in tenths of a point, 15 the colour.
// Changes leave the document's calculation results valid.

#include <string>

#include "framework/data/VnRecord.h"
#include "platform/base/GdiTypes.h"

class CSkriftRecord : public CVnRecord {
  DECLARE_SERIAL(CSkriftRecord)
  DECLARE_VN_RECORDINFO()

 public:
  enum Column : int {
    kHeight = 0,
    kWidth = 1,
    kEscapement = 2,
    kOrientation = 3,
    kWeight = 4,
    kItalic = 5,
    kUnderline = 6,
    kStrikeOut = 7,
    kCharSet = 8,
    kOutPrecision = 9,
    kClipPrecision = 10,
    kQuality = 11,
    kPitchAndFamily = 12,
    kFaceName = 13,
    kSize = 14,
    kColour = 15,
  };

  void DefineColumns(CVnDataExchange& exchange) override;

  // The font description (the face cut to 31 characters), the size in
  // tenths of a point and the colour.
  void GetFont(LOGFONT& font, int& size, COLORREF& colour) const;
  // Sets all sixteen values directly: no undo item, no notification.
  void SetFont(const LOGFONT& font, int size, COLORREF colour);

  int m_nHeight = 0;
  int m_nWidth = 0;
  int m_nEscapement = 0;
  int m_nOrientation = 0;
  int m_nWeight = 0;
  BYTE m_bItalic = 0;
  BYTE m_bUnderline = 0;
  BYTE m_bStrikeOut = 0;
  BYTE m_nCharSet = 0;
  BYTE m_nOutPrecision = 0;
  BYTE m_nClipPrecision = 0;
  BYTE m_nQuality = 0;
  BYTE m_nPitchAndFamily = 0;
  std::string m_strFaceName;
  int m_nSize = 0;
  LONG m_nColour = 0;
};
