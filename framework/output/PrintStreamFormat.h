#pragma once
// The print stream's bytes: a 20-byte header, then records of an int32
// opcode and its arguments until the end record. Integers are 32-bit
// little-endian, floats IEEE single precision, texts Windows-1252.
//
// Argument encodings: int and float 4 bytes; byte 1 byte; string an int32
// length that counts the terminating zero, then the bytes with the zero (a
// null string is length 0 and no bytes); points an int32 count, then 12 bytes
// per point (a type tag, x, y); LOGFONT 60 bytes; LOGPEN 16 bytes. A text run
// (opcode 1) has no length: its bytes follow the opcode and end with one zero
// byte, written when the next record of another opcode begins.

#include <cstdint>

namespace printstream {

inline constexpr std::int32_t kMagic = 19940930;  // 0x01304642
inline constexpr std::int32_t kVersion = 500;
inline constexpr int kHeaderSize = 20;
// Header offsets.
inline constexpr int kMagicOffset = 0;
inline constexpr int kVersionOffset = 4;
inline constexpr int kContentsAppendedOffset = 8;
inline constexpr int kCreationTimeOffset = 12;
inline constexpr int kDecimalCharOffset = 16;

inline constexpr int kLogFontSize = 60;
inline constexpr int kLogPenSize = 16;
inline constexpr int kPointRecordSize = 12;
// Type tag written before each point; readers skip it.
inline constexpr std::int32_t kPointTag = 0;

// The comment every stream starts with.
inline constexpr const char* kStreamComment = "Dette er en Q-VINT printer fil.";

// Highest opcode that has a meaning.
inline constexpr int kLastOpcode = 111;

enum Opcode : std::int32_t {
  opEnd = 0,
  opText = 1,
  opDefineColumn = 2,
  opDefineColumnFromText = 3,
  opDeleteColumn = 4,
  opDefineTab = 5,
  opDefineDecimalTab = 6,
  opDeleteTab = 7,
  opSkipTwoInts = 8,
  opDefineFont = 9,
  opBeginContents = 10,
  opHeadingNumbering = 11,
  opSkipInt12 = 12,
  opPageMargin = 13,
  opFirstPageNumber = 14,
  opPageNumberPrefix = 15,
  opSelectColumn = 16,
  opColumnIndent = 17,
  opWrapMode = 18,
  opAlignment = 19,
  opSelectFont = 20,
  opTypedValue21 = 21,
  opTypedValue22 = 22,
  opTableHeaderMark = 23,
  opTableHeaderEnd = 24,
  opTableHeaderClear = 25,
  opHeaderBegin = 26,
  opHeaderEnd = 27,
  opFooterBegin = 28,
  opFooterEnd = 29,
  opKeepTogetherBegin = 30,
  opKeepTogetherEnd = 31,
  opFigureArea = 32,
  opFigureAreaEnd = 33,
  opOutputOn = 34,
  opOutputOff = 35,
  opSkipInt36 = 36,
  opBlankLines = 37,
  opSkipInt38 = 38,
  opNewPage = 39,
  opSkipInt40 = 40,
  opSkipInt41 = 41,
  opComment = 42,
  opPageNumber = 43,
  opIgnored44 = 44,
  opIgnored45 = 45,
  opIgnored46 = 46,
  opSkipIntStringInt = 47,
  opSkipInt48 = 48,
  opNumberedHeading = 49,
  opRunningHeading = 50,
  opTextAtTab = 51,
  opResetWidth = 52,
  opMeasureText = 53,
  opMeasureTabSpan = 54,
  opPushMapMode = 55,
  opPopMapMode = 56,
  opPushViewportOrg = 57,
  opPopViewportOrg = 58,
  opPushTextAlign = 59,
  opPopTextAlign = 60,
  opPushTextColor = 61,
  opPopTextColor = 62,
  opPushBkColor = 63,
  opPopBkColor = 64,
  opPushBkMode = 65,
  opPopBkMode = 66,
  opPushPolyFillMode = 67,
  opPopPolyFillMode = 68,
  opSetDimensionArrowSize = 69,
  opSetArrowSize = 70,
  opPushPen = 71,
  opPushPenIndirect = 72,
  opPopPen = 73,
  opPushFont = 74,
  opPushFontIndirect = 75,
  opPopFont = 76,
  opPushSolidBrush = 77,
  opPushHatchBrush = 78,
  opPopBrush = 79,
  opTextOut = 80,
  opDrawText = 81,
  opMoveTo = 82,
  opLineTo = 83,
  opRectangle = 84,
  opRoundRect = 85,
  opEllipse = 86,
  opEllipseAtPoint = 87,
  opArc = 88,
  opChord = 89,
  opPie = 90,
  opPolyline = 91,
  opPolygon = 92,
  opPolyPolygon = 93,
  opColoredLine = 94,
  opDimensionLine = 95,
  opArrow = 96,
  opArrowWithText = 97,
  opScaleLine = 98,
  opZigzagSymbol = 99,
  opFilledCircle = 100,
  opFrameRule = 101,
  opSkipFourInts = 102,
  opFrameInset = 103,
  opBeginPath = 104,
  opEndPath = 105,
  opArcTo = 106,
  opFlattenPath = 107,
  opFillPath = 108,
  opStrokePath = 109,
  opStrokeAndFillPath = 110,
  opSetArcDirection = 111,
};

// Column and tab references of the layout records.
inline constexpr int kRefLeftMargin = -12;        // column base: the left margin
inline constexpr int kWidthToRightMargin = -13;   // column width: up to the right margin
inline constexpr int kWidthToPaperEdge = -17;     // column width: up to the paper's right edge
inline constexpr int kRefColumnLeft = -7;         // tab base: left edge of the current column
inline constexpr int kRefColumnRight = -8;        // tab base: its right edge
inline constexpr int kRefColumnLeftIndent = -5;   // tab base: left edge plus the left indent
inline constexpr int kRefColumnRightIndent = -6;  // tab base: right edge minus the right indent
inline constexpr int kPosWidest0 = -19;           // tab position: widest text of accumulator 0
inline constexpr int kPosWidest1 = -20;           // ... of accumulator 1
inline constexpr int kPosWidest2 = -21;           // ... of accumulator 2
inline constexpr int kRuleFrameLeft = -14;        // rule start: left margin minus the frame inset
inline constexpr int kRuleFrameRight = -15;       // rule end: right margin plus the frame inset

// Figure-area flags of opcode 32.
inline constexpr int kFigureFrame = 0x1;
inline constexpr int kFigureCentre = 0x2;
inline constexpr int kFigureLeft = 0x4;
inline constexpr int kFigureDeferred = 0x10;
inline constexpr int kFigureTextBelow = 0x20;
inline constexpr int kFigureKeepSize = 0x40;

// Flags of the measuring records 53 and 54.
inline constexpr int kMeasureClear = 1;
inline constexpr int kMeasureTenthsMm = 2;
inline constexpr int kMeasureAverageChars = 4;
inline constexpr int kMeasureTabId = 8;

}  // namespace printstream
