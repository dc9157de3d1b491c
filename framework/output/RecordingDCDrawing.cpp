/*
 * Each drawing call here adds a line of text to m_record and then passes its unchanged arguments
 * to CFigureDCDrawing, so noting does not alter the picture. Coordinates go through the mapping in
 * force at the call, so a new mapping changes the lines even for equal world values. The lines
 * pile up in call order until TakeRecord moves them out.
 */
#include "framework/output/RecordingDCDrawing.h"

IMPLEMENT_DYNAMIC(CRecordingDCDrawing, CFigureDCDrawing)

std::string CRecordingDCDrawing::At(float x, float y) {
  // With the default mapping the world point (10.2, 20) gives "10,-20"; points that round to the
  // same pixel give equal text.
  return std::to_string(WorldToDeviceX(x)) + "," + std::to_string(WorldToDeviceY(y));
}

void CRecordingDCDrawing::TextOut(float x, float y, std::string_view text) {
  Note("text " + At(x, y) + " " + std::string(text));
  CFigureDCDrawing::TextOut(x, y, text);
}

void CRecordingDCDrawing::DrawText(std::string_view text, float x1, float y1, float x2, float y2,
                                   UINT format) {
  Note("text " + At(x1, y1) + " " + At(x2, y2) + " " + std::string(text));
  CFigureDCDrawing::DrawText(text, x1, y1, x2, y2, format);
}

void CRecordingDCDrawing::MoveTo(float x, float y) {
  Note("move " + At(x, y));
  CFigureDCDrawing::MoveTo(x, y);
}

void CRecordingDCDrawing::LineTo(float x, float y) {
  Note("line " + At(x, y));
  CFigureDCDrawing::LineTo(x, y);
}

void CRecordingDCDrawing::Rectangle(float x1, float y1, float x2, float y2) {
  Note("rectangle " + At(x1, y1) + " " + At(x2, y2));
  CFigureDCDrawing::Rectangle(x1, y1, x2, y2);
}

void CRecordingDCDrawing::Ellipse(float x1, float y1, float x2, float y2) {
  Note("ellipse " + At(x1, y1) + " " + At(x2, y2));
  CFigureDCDrawing::Ellipse(x1, y1, x2, y2);
}

void CRecordingDCDrawing::EllipseAtPoint(float x, float y, int width, int height) {
  Note("ellipse " + At(x, y) + " " + std::to_string(width) + "x" + std::to_string(height));
  CFigureDCDrawing::EllipseAtPoint(x, y, width, height);
}

void CRecordingDCDrawing::Polyline(const CVnPoint* points, int count) {
  std::string line = "polyline";
  // A null array or a count of 0 or less notes the bare word and still reaches the base call.
  for (int i = 0; points && i < count; ++i) line += " " + At(points[i].x, points[i].y);
  Note(std::move(line));
  CFigureDCDrawing::Polyline(points, count);
}

void CRecordingDCDrawing::Polygon(const CVnPoint* points, int count) {
  std::string line = "polygon";
  for (int i = 0; points && i < count; ++i) line += " " + At(points[i].x, points[i].y);
  Note(std::move(line));
  CFigureDCDrawing::Polygon(points, count);
}
