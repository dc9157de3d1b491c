#pragma once
// The beam figures under test without a view: a drawing that records every
// call with all its points, a Norwegian country profile (decimal comma), and
// a fixture with the beam's statics document, its figures made as the
// printout makes them, and snapshots of the model for undo checks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/LoadFigure.h"
#include "framework/output/VnDrawing.h"
#include "platform/base/WinProfile.h"

// A drawing that records each call as one line: the name and its numbers
// (points of polygons and polylines in order), texts in quotes. Arrows and
// dimension lines are recorded as themselves. The device is 2540 pixels for
// 254 mm, world = device.
class CPointDrawing : public CVnDrawing {
 public:
  std::vector<std::string> calls;

  // The recorded calls whose name starts with the prefix.
  std::vector<std::string> Calls(const std::string& prefix) const;
  static std::string Num(double value);
  void Add(const std::string& name, const std::vector<double>& values, const std::string& text = {},
           bool withText = false);
  void AddPoints(const std::string& name, const CVnPoint* points, int count);

  int WorldToDeviceX(float x) override;
  int WorldToDeviceY(float y) override;
  float DeviceToWorldX(int x) override;
  float DeviceToWorldY(int y) override;
  void PushMapMode(int mode, BOOL push) override;
  void PopMapMode() override;
  void PushViewportOrg(int x, int y, BOOL push) override;
  void PopViewportOrg() override;
  void PushTextAlign(UINT align, BOOL push) override;
  void PopTextAlign() override;
  void PushTextColor(COLORREF color, BOOL push) override;
  void PopTextColor() override;
  void PushBkColor(COLORREF color, BOOL push) override;
  void PopBkColor() override;
  void PushBkMode(int mode, BOOL push) override;
  void PopBkMode() override;
  void PushPolyFillMode(int mode, BOOL push) override;
  void PopPolyFillMode() override;
  BOOL PushPenIndirect(const LOGPEN* pen, BOOL push) override;
  void PopPen() override;
  BOOL PushFontIndirect(const LOGFONT* font, BOOL push) override;
  void PopFont() override;
  BOOL PushSolidBrush(COLORREF color, BOOL push) override;
  BOOL PushHatchBrush(int style, COLORREF color, BOOL push) override;
  void PopBrush() override;
  void TextOut(float x, float y, std::string_view text) override;
  void DrawText(std::string_view text, float x1, float y1, float x2, float y2, UINT format) override;
  void MoveTo(float x, float y) override;
  void LineTo(float x, float y) override;
  void Rectangle(float x1, float y1, float x2, float y2) override;
  void RoundRect(float x1, float y1, float x2, float y2, float w, float h) override;
  void Ellipse(float x1, float y1, float x2, float y2) override;
  void EllipseAtPoint(float x, float y, int w, int h) override;
  void Arc(float a, float b, float c, float d, float e, float f, float g, float h) override;
  void Chord(float a, float b, float c, float d, float e, float f, float g, float h) override;
  void Pie(float a, float b, float c, float d, float e, float f, float g, float h) override;
  void Polyline(const CVnPoint* points, int count) override;
  void Polygon(const CVnPoint* points, int count) override;
  void PolyPolygon(const CVnPoint* points, const int* counts, int n) override;
  void BeginPath() override;
  void EndPath() override;
  void FlattenPath() override;
  void FillPath() override;
  void StrokePath() override;
  void StrokeAndFillPath() override;
  void ArcTo(float a, float b, float c, float d, float e, float f, float g, float h) override;
  void Arrow(float x1, float y1, float x2, float y2, int flags) override;
  void DimensionLine(float x1, float y1, float x2, float y2, float value, const char* format,
                     int flags) override;
};

// The [Intl] section of a Norwegian Windows: decimal comma.
class CCommaProfile final : public CWindowsProfileSource {
 public:
  bool Read(std::string_view section, std::string_view key, std::string& value) override;
};

// The state of the main geometry: support positions and types, span
// lengths.
struct BeamState {
  std::vector<float> x;
  std::vector<int> types;
  std::vector<float> lengths;
  bool operator==(const BeamState& other) const {
    return x == other.x && types == other.types && lengths == other.lengths;
  }
};
std::ostream& operator<<(std::ostream& out, const BeamState& state);

class FigureFixture : public StaticsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The beam figure of the input view's size without a view, built.
  std::unique_ptr<CBeamFigure> MakeBeamFigure(int scaleFromBeam = 0);
  // A load figure without a view, bound to the case.
  std::unique_ptr<CLoadFigure> MakeLoadFigure(CVnRecord* loadCase);
  // The model's geometry, and what the figure shows of it.
  BeamState ModelState();
  static BeamState FigureState(const CBeamFigure& figure);
  // A load of any type (no undo).
  CEnkLastVnRec* AddLoad(CLastKBRec* loadCase, int type, int span, double a, double extent, double q1,
                         double q2 = 0.0);

  CCommaProfile m_profile;
};
