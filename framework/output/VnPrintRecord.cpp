/*
 * Turns a decoded record back into the CVnDrawing call it stands for. PlayOn chooses the call by
 * opcode and fetches each argument by its index and type, so the indexes here must agree with the
 * layout by which CVnPrintStreamReader filled m_args. A wrong index throws std::out_of_range and a
 * wrong type std::bad_variant_access. Push and pop records are played one by one with no check
 * that they pair up; their balance rests on the order of the records.
 */
#include "framework/output/VnPrintRecord.h"

#include "framework/output/PrintStreamFormat.h"
#include "framework/output/VnDrawing.h"

using namespace printstream;

// Relies on the opcodes being numbered without gaps in two runs. Opcodes 101 to 103 lie between
// the runs and are refused, so 102 gives false. An opcode added to either run also needs a case in
// PlayOn, or the two methods disagree.
bool CVnPrintRecord::IsDrawingRecord() const {
  return (m_nOpcode >= opPushMapMode && m_nOpcode <= opFilledCircle) ||
         (m_nOpcode >= opBeginPath && m_nOpcode <= opSetArcDirection);
}

bool CVnPrintRecord::PlayOn(CVnDrawing& d) const {
  // An empty point list is passed as a null pointer. Otherwise the pointer leads into the record's
  // own vector, so it holds only while the record lives and m_args is unchanged.
  auto points = [this](size_t i) {
    const std::vector<CVnPoint>& p = Points(i);
    return p.empty() ? nullptr : p.data();
  };
  auto count = [this](size_t i) { return static_cast<int>(Points(i).size()); };
  switch (m_nOpcode) {
    case opPushMapMode:
      d.PushMapMode(Int(0), Int(1));
      break;
    case opPopMapMode:
      d.PopMapMode();
      break;
    case opPushViewportOrg:
      d.PushViewportOrg(Int(0), Int(1), Int(2));
      break;
    case opPopViewportOrg:
      d.PopViewportOrg();
      break;
    case opPushTextAlign:
      d.PushTextAlign(static_cast<UINT>(Int(0)), Int(1));
      break;
    case opPopTextAlign:
      d.PopTextAlign();
      break;
    case opPushTextColor:
      d.PushTextColor(Color(0), Int(1));
      break;
    case opPopTextColor:
      d.PopTextColor();
      break;
    case opPushBkColor:
      d.PushBkColor(Color(0), Int(1));
      break;
    case opPopBkColor:
      d.PopBkColor();
      break;
    case opPushBkMode:
      d.PushBkMode(Int(0), Int(1));
      break;
    case opPopBkMode:
      d.PopBkMode();
      break;
    case opPushPolyFillMode:
      d.PushPolyFillMode(Int(0), Int(1));
      break;
    case opPopPolyFillMode:
      d.PopPolyFillMode();
      break;
    case opSetDimensionArrowSize:
      d.SetDimensionArrowSize(Int(0));
      break;
    case opSetArrowSize:
      d.SetArrowSize(Int(0));
      break;
    case opPushPen:
      d.PushPen(Int(0), Int(1), Color(2), Int(3));
      break;
    case opPushPenIndirect:
      // Passes the address of the LOGPEN inside m_args, not of a copy; the same goes for the
      // LOGFONT of opPushFontIndirect.
      d.PushPenIndirect(&Pen(0), Int(1));
      break;
    case opPopPen:
      d.PopPen();
      break;
    case opPushFont:
      // Fifteen arguments: five ints, eight bytes, the face name and a closing int. A null face
      // name is passed on as a null pointer.
      d.PushFont(Int(0), Int(1), Int(2), Int(3), Int(4), Byte(5), Byte(6), Byte(7), Byte(8), Byte(9),
                 Byte(10), Byte(11), Byte(12), CString(13), Int(14));
      break;
    case opPushFontIndirect:
      d.PushFontIndirect(&Font(0), Int(1));
      break;
    case opPopFont:
      d.PopFont();
      break;
    case opPushSolidBrush:
      d.PushSolidBrush(Color(0), Int(1));
      break;
    case opPushHatchBrush:
      d.PushHatchBrush(Int(0), Color(1), Int(2));
      break;
    case opPopBrush:
      d.PopBrush();
      break;
    case opTextOut:
      // A null string is drawn as empty text here and in DrawText, whereas the calls that use
      // CString keep null and empty apart.
      d.TextOut(Float(0), Float(1), String(2).value_or(std::string()));
      break;
    case opDrawText:
      d.DrawText(String(0).value_or(std::string()), Float(1), Float(2), Float(3), Float(4),
                 static_cast<UINT>(Int(5)));
      break;
    case opMoveTo:
      d.MoveTo(Float(0), Float(1));
      break;
    case opLineTo:
      d.LineTo(Float(0), Float(1));
      break;
    case opRectangle:
      d.Rectangle(Float(0), Float(1), Float(2), Float(3));
      break;
    case opRoundRect:
      d.RoundRect(Float(0), Float(1), Float(2), Float(3), Float(4), Float(5));
      break;
    case opEllipse:
      d.Ellipse(Float(0), Float(1), Float(2), Float(3));
      break;
    case opEllipseAtPoint:
      d.EllipseAtPoint(Float(0), Float(1), Int(2), Int(3));
      break;
    case opArc:
      d.Arc(Float(0), Float(1), Float(2), Float(3), Float(4), Float(5), Float(6), Float(7));
      break;
    case opChord:
      d.Chord(Float(0), Float(1), Float(2), Float(3), Float(4), Float(5), Float(6), Float(7));
      break;
    case opPie:
      d.Pie(Float(0), Float(1), Float(2), Float(3), Float(4), Float(5), Float(6), Float(7));
      break;
    case opPolyline:
      d.Polyline(points(0), count(0));
      break;
    case opPolygon:
      d.Polygon(points(0), count(0));
      break;
    case opPolyPolygon: {
      // The arguments are the polygon count, one point count per polygon, then all points in one
      // list. Two polygons of 3 and 4 points give {2, 3, 4, 7 points}: the counts sit at indexes 1
      // and 2 and the points at index 3, the last.
      int polygons = Int(0);
      std::vector<int> counts;
      for (int i = 0; i < polygons; ++i) counts.push_back(Int(1 + static_cast<size_t>(i)));
      size_t last = m_args.size() - 1;
      // A negative polygon count reads no counts and is passed on as 0 with a null count array.
      d.PolyPolygon(points(last), counts.empty() ? nullptr : counts.data(), polygons > 0 ? polygons : 0);
      break;
    }
    case opColoredLine:
      d.ColoredLine(Float(0), Float(1), Float(2), Float(3), Color(4), Int(5));
      break;
    case opDimensionLine:
      d.DimensionLine(Float(0), Float(1), Float(2), Float(3), Float(4), CString(5), Int(6));
      break;
    case opArrow:
      d.Arrow(Float(0), Float(1), Float(2), Float(3), Int(4));
      break;
    case opArrowWithText:
      d.ArrowWithText(Float(0), Float(1), Float(2), Float(3), CString(4), Int(5));
      break;
    case opScaleLine:
      d.ScaleLine(Float(0), Float(1), Float(2), Float(3), Float(4), Float(5), CString(6), Int(7));
      break;
    case opZigzagSymbol:
      d.DrawZigzagSymbol(Float(0), Float(1), Float(2), Float(3));
      break;
    case opFilledCircle:
      d.FilledCircle(Float(0), Float(1), Color(2), Color(3), Int(4), Int(5), Int(6));
      break;
    case opBeginPath:
      d.BeginPath();
      break;
    case opEndPath:
      d.EndPath();
      break;
    case opArcTo:
      d.ArcTo(Float(0), Float(1), Float(2), Float(3), Float(4), Float(5), Float(6), Float(7));
      break;
    case opFlattenPath:
      d.FlattenPath();
      break;
    case opFillPath:
      d.FillPath();
      break;
    case opStrokePath:
      d.StrokePath();
      break;
    case opStrokeAndFillPath:
      d.StrokeAndFillPath();
      break;
    case opSetArcDirection:
      d.SetArcDirection(Int(0));
      break;
    default:
      // Reached by layout and text records such as 0 to 54 and 101 to 103; the caller has to
      // handle those itself.
      return false;
  }
  return true;
}
