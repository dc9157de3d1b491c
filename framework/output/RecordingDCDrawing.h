#pragma once
// A figure drawing that draws on its device as CFigureDCDrawing does and
// notes, as one line per call, what it drew where on the device: lines,
// rectangles, ellipses, polygons and texts at their device pixels. Two
// records of one view are equal when the view would show the same picture
// (colours, pens and fonts apart), so a record taken at a paint tells
// whether the picture on the screen still is what the figures draw now.

#include <string>
#include <string_view>
#include <vector>

#include "framework/output/FigureDCDrawing.h"

class CRecordingDCDrawing : public CFigureDCDrawing {
  DECLARE_DYNAMIC(CRecordingDCDrawing)

 public:
  CRecordingDCDrawing() = default;

  const std::vector<std::string>& GetRecord() const { return m_record; }
  std::vector<std::string> TakeRecord() { return std::move(m_record); }

  void TextOut(float x, float y, std::string_view text) override;
  void DrawText(std::string_view text, float x1, float y1, float x2, float y2, UINT format) override;
  void MoveTo(float x, float y) override;
  void LineTo(float x, float y) override;
  void Rectangle(float x1, float y1, float x2, float y2) override;
  void Ellipse(float x1, float y1, float x2, float y2) override;
  void EllipseAtPoint(float x, float y, int width, int height) override;
  void Polyline(const CVnPoint* points, int count) override;
  void Polygon(const CVnPoint* points, int count) override;

 private:
  // "x,y" of the world point on the device.
  std::string At(float x, float y);
  void Note(std::string line) { m_record.push_back(std::move(line)); }

  std::vector<std::string> m_record;
};
