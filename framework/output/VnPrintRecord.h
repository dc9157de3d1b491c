#pragma once
// One record of a print stream in value form, as CVnPrintStreamReader
// decodes it: the opcode, its position in the stream and its arguments in
// stream order. Texts are UTF-8; a null string of the stream is an empty
// optional. Colours, alignments and formats are kept as their 32-bit values.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/output/VnPoint.h"
#include "platform/base/GdiTypes.h"

class CVnDrawing;

using CVnPrintText = std::optional<std::string>;
using CVnPrintArg =
    std::variant<std::int32_t, float, BYTE, double, CVnPrintText, std::vector<CVnPoint>, LOGFONT, LOGPEN>;

class CVnPrintRecord {
 public:
  int Int(size_t i) const { return std::get<std::int32_t>(m_args.at(i)); }
  COLORREF Color(size_t i) const { return static_cast<COLORREF>(Int(i)); }
  float Float(size_t i) const { return std::get<float>(m_args.at(i)); }
  BYTE Byte(size_t i) const { return std::get<BYTE>(m_args.at(i)); }
  double Double(size_t i) const { return std::get<double>(m_args.at(i)); }
  const CVnPrintText& String(size_t i) const { return std::get<CVnPrintText>(m_args.at(i)); }
  // The text, or null for a null string.
  const char* CString(size_t i) const {
    const CVnPrintText& text = String(i);
    return text ? text->c_str() : nullptr;
  }
  const std::vector<CVnPoint>& Points(size_t i) const {
    return std::get<std::vector<CVnPoint>>(m_args.at(i));
  }
  const LOGFONT& Font(size_t i) const { return std::get<LOGFONT>(m_args.at(i)); }
  const LOGPEN& Pen(size_t i) const { return std::get<LOGPEN>(m_args.at(i)); }

  // A drawing record (opcodes 55 to 100 and 104 to 111).
  bool IsDrawingRecord() const;
  // Calls the drawing operation of a drawing record with the record's
  // arguments; FALSE (nothing called) for any other record.
  bool PlayOn(CVnDrawing& drawing) const;

  friend bool operator==(const CVnPrintRecord& a, const CVnPrintRecord& b) {
    return a.m_nOpcode == b.m_nOpcode && a.m_args == b.m_args;
  }

  int m_nOpcode = 0;
  // Offset of the record's opcode in the stream.
  std::uint64_t m_nPosition = 0;
  std::vector<CVnPrintArg> m_args;
};
