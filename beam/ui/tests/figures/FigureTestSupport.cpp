/*
 * Records drawing calls as text and supplies the figures, loads and snapshots that the figure
 * tests compare. The drawing's output methods pass their name and numbers to one formatter, which
 * appends a line to a shared list; tests read that list in call order or filter it by prefix. The
 * fixture installs its country profile before a test makes a figure and removes it afterwards. Two
 * snapshot functions fill the same structure, one from the model's records and one from the
 * figure's objects, so a plain comparison shows whether the figure follows the model.
 */
#include "beam/ui/tests/figures/FigureTestSupport.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "framework/data/settings/VnCountrySettings.h"

// --- CPointDrawing ----------------------------------------------------------------------------

std::string CPointDrawing::Num(double value) {
  char buffer[32];
  // Ten significant digits print 112.5 as it is and keep a colour value, at most 16777215, whole.
  // Values closer to zero than 1e-9 become 0, which also keeps a negative zero from being written
  // as "-0". A float that is not exact in binary shows its error: 0.1f gives 0.1000000015.
  std::snprintf(buffer, sizeof buffer, "%.10g", std::fabs(value) < 1e-9 ? 0.0 : value);
  return buffer;
}

// Builds one line such as TextOut(1500,0,"(1)") from the name, the values 1500 and 0 and the text.
// Expected strings in the tests depend on this exact form, without spaces after the commas.
void CPointDrawing::Add(const std::string& name, const std::vector<double>& values, const std::string& text,
                        bool withText) {
  std::string call = name + "(";
  for (size_t i = 0; i < values.size(); ++i) call += (i ? "," : "") + Num(values[i]);
  // The flag decides whether a text is written, not the text itself, so an empty text still
  // appears as "". Quotes inside a text are not escaped.
  if (withText) call += std::string(values.empty() ? "" : ",") + "\"" + text + "\"";
  calls.push_back(call + ")");
}

// Flattens the points to x,y pairs in the order given. No closing point is added, so a triangle is
// recorded with six numbers.
void CPointDrawing::AddPoints(const std::string& name, const CVnPoint* points, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(points[i].x);
    values.push_back(points[i].y);
  }
  Add(name, values);
}

// Matches the start of the whole line, so a prefix may include arguments, as in
// PushSolidBrush(255). A short name also finds longer ones: "Arc" returns the ArcTo calls as well.
// The lines are copies in call order.
std::vector<std::string> CPointDrawing::Calls(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& call : calls)
    if (call.rfind(prefix, 0) == 0) out.push_back(call);
  return out;
}

// The four conversions record nothing. Rounding to whole pixels goes away from zero at one half,
// so 37.5 becomes 38 and does not come back as 37.5.
int CPointDrawing::WorldToDeviceX(float x) { return static_cast<int>(std::lround(x)); }
// Device y runs downwards while world y runs upwards: 150 becomes -150, and the inverse below
// changes the sign back.
int CPointDrawing::WorldToDeviceY(float y) { return static_cast<int>(std::lround(-y)); }
float CPointDrawing::DeviceToWorldX(int x) { return static_cast<float>(x); }
float CPointDrawing::DeviceToWorldY(int y) { return -static_cast<float>(y); }
// The BOOL argument is left out here and in the other push methods, so two calls that differ in it
// alone give the same line.
void CPointDrawing::PushMapMode(int mode, BOOL) { Add("PushMapMode", {double(mode)}); }
void CPointDrawing::PopMapMode() { Add("PopMapMode", {}); }
void CPointDrawing::PushViewportOrg(int x, int y, BOOL) { Add("PushViewportOrg", {double(x), double(y)}); }
void CPointDrawing::PopViewportOrg() { Add("PopViewportOrg", {}); }
void CPointDrawing::PushTextAlign(UINT align, BOOL) { Add("PushTextAlign", {double(align)}); }
void CPointDrawing::PopTextAlign() { Add("PopTextAlign", {}); }
void CPointDrawing::PushTextColor(COLORREF color, BOOL) { Add("PushTextColor", {double(color)}); }
void CPointDrawing::PopTextColor() { Add("PopTextColor", {}); }
void CPointDrawing::PushBkColor(COLORREF color, BOOL) { Add("PushBkColor", {double(color)}); }
void CPointDrawing::PopBkColor() { Add("PopBkColor", {}); }
void CPointDrawing::PushBkMode(int mode, BOOL) { Add("PushBkMode", {double(mode)}); }
void CPointDrawing::PopBkMode() { Add("PopBkMode", {}); }
void CPointDrawing::PushPolyFillMode(int mode, BOOL) { Add("PushPolyFillMode", {double(mode)}); }
void CPointDrawing::PopPolyFillMode() { Add("PopPolyFillMode", {}); }
// Records style, width and colour. The width is taken from x because GDI ignores the y of a pen's
// width. TRUE tells the caller that the pen was selected.
BOOL CPointDrawing::PushPenIndirect(const LOGPEN* pen, BOOL) {
  Add("PushPen", {double(pen->lopnStyle), double(pen->lopnWidth.x), double(pen->lopnColor)});
  return TRUE;
}
void CPointDrawing::PopPen() { Add("PopPen", {}); }
// The height is the recorded part of a font; a change of typeface or weight does not show in the
// list.
BOOL CPointDrawing::PushFontIndirect(const LOGFONT* font, BOOL) {
  Add("PushFont", {double(font->lfHeight)});
  return TRUE;
}
void CPointDrawing::PopFont() { Add("PopFont", {}); }
// The colour is written as the decimal COLORREF, in which red is the lowest byte: RGB(255,0,0)
// becomes 255.
BOOL CPointDrawing::PushSolidBrush(COLORREF color, BOOL) {
  Add("PushSolidBrush", {double(color)});
  return TRUE;
}
BOOL CPointDrawing::PushHatchBrush(int style, COLORREF color, BOOL) {
  Add("PushHatchBrush", {double(style), double(color)});
  return TRUE;
}
void CPointDrawing::PopBrush() { Add("PopBrush", {}); }
void CPointDrawing::TextOut(float x, float y, std::string_view text) {
  Add("TextOut", {x, y}, std::string(text), true);
}
// The format follows the four corner numbers, and the text comes last.
void CPointDrawing::DrawText(std::string_view text, float x1, float y1, float x2, float y2, UINT format) {
  Add("DrawText", {x1, y1, x2, y2, double(format)}, std::string(text), true);
}
void CPointDrawing::MoveTo(float x, float y) { Add("MoveTo", {x, y}); }
void CPointDrawing::LineTo(float x, float y) { Add("LineTo", {x, y}); }
void CPointDrawing::Rectangle(float x1, float y1, float x2, float y2) { Add("Rectangle", {x1, y1, x2, y2}); }
void CPointDrawing::RoundRect(float x1, float y1, float x2, float y2, float w, float h) {
  Add("RoundRect", {x1, y1, x2, y2, w, h});
}
void CPointDrawing::Ellipse(float x1, float y1, float x2, float y2) { Add("Ellipse", {x1, y1, x2, y2}); }
void CPointDrawing::EllipseAtPoint(float x, float y, int w, int h) {
  Add("EllipseAtPoint", {x, y, double(w), double(h)});
}
void CPointDrawing::Arc(float a, float b, float c, float d, float e, float f, float g, float h) {
  Add("Arc", {a, b, c, d, e, f, g, h});
}
void CPointDrawing::Chord(float a, float b, float c, float d, float e, float f, float g, float h) {
  Add("Chord", {a, b, c, d, e, f, g, h});
}
void CPointDrawing::Pie(float a, float b, float c, float d, float e, float f, float g, float h) {
  Add("Pie", {a, b, c, d, e, f, g, h});
}
void CPointDrawing::Polyline(const CVnPoint* points, int count) { AddPoints("Polyline", points, count); }
void CPointDrawing::Polygon(const CVnPoint* points, int count) { AddPoints("Polygon", points, count); }
// Records the number of polygons but none of their points, so a test cannot check the shape
// through this line.
void CPointDrawing::PolyPolygon(const CVnPoint*, const int*, int n) { Add("PolyPolygon", {double(n)}); }
void CPointDrawing::BeginPath() { Add("BeginPath", {}); }
void CPointDrawing::EndPath() { Add("EndPath", {}); }
void CPointDrawing::FlattenPath() { Add("FlattenPath", {}); }
void CPointDrawing::FillPath() { Add("FillPath", {}); }
void CPointDrawing::StrokePath() { Add("StrokePath", {}); }
void CPointDrawing::StrokeAndFillPath() { Add("StrokeAndFillPath", {}); }
void CPointDrawing::ArcTo(float a, float b, float c, float d, float e, float f, float g, float h) {
  Add("ArcTo", {a, b, c, d, e, f, g, h});
}
void CPointDrawing::Arrow(float x1, float y1, float x2, float y2, int flags) {
  Add("Arrow", {x1, y1, x2, y2, double(flags)});
}
// The line holds the end points, the value, the flags and then the format, as in
// DimensionLine(0,-1050,3000,-1050,3000,35,""). A null format is written as "", so it looks the
// same as an empty one.
void CPointDrawing::DimensionLine(float x1, float y1, float x2, float y2, float value, const char* format,
                                  int flags) {
  Add("DimensionLine", {x1, y1, x2, y2, value, double(flags)}, format ? format : "", true);
}

// --- Profile ------------------------------------------------------------------------------------

bool CCommaProfile::Read(std::string_view section, std::string_view key, std::string& value) {
  if (section != "Intl") return false;
  if (key == "sDecimal") {
    value = ",";
    return true;
  }
  if (key == "sThousand") {
    value = " ";
    return true;
  }
  return false;
}

// GoogleTest prints a state through this operator when a comparison fails, for example "x 0 3000
// types 1 1 lengths 3000". With the stream's default six digits 2999.995 prints as 3000, so two
// states that differ slightly can look alike.
std::ostream& operator<<(std::ostream& out, const BeamState& state) {
  out << "x";
  for (float x : state.x) out << " " << x;
  out << " types";
  for (int t : state.types) out << " " << t;
  out << " lengths";
  for (float l : state.lengths) out << " " << l;
  return out;
}

// --- Fixture ------------------------------------------------------------------------------------

void FigureFixture::SetUp() {
  // The source must be in place before the settings are loaded on the next line, or they would be
  // read without the decimal comma.
  SetWindowsProfileSource(&m_profile);
  CVnCountrySettings::Instance().LoadIntlSettings();
}

void FigureFixture::TearDown() {
  // The source points to a member of this fixture, so it has to be withdrawn before the fixture is
  // destroyed.
  SetWindowsProfileSource(nullptr);
  // The settings object outlives the test. Loading it again after the profile is gone keeps this
  // fixture's separators from staying in it for the next test.
  CVnCountrySettings::Instance().LoadIntlSettings();
  StaticsFixture::TearDown();
}

// Returns a figure that is ready to use: the document is set first, then the infos are created,
// and the objects are built last. The figure refers to the fixture's document, so a test must let
// go of it before the fixture ends.
std::unique_ptr<CBeamFigure> FigureFixture::MakeBeamFigure(int scaleFromBeam) {
  auto figure = std::make_unique<CBeamFigure>(5000.0f, 50000.0f, 500.0f, scaleFromBeam);
  figure->SetPrintOwner(&m_document);
  figure->CreateInfos();
  figure->RebuildObjects();
  return figure;
}

std::unique_ptr<CLoadFigure> FigureFixture::MakeLoadFigure(CVnRecord* loadCase) {
  auto figure = std::make_unique<CLoadFigure>(5000.0f, 50000.0f, 500.0f);
  figure->SetPrintOwner(&m_document);
  figure->BindLoadInfo();
  // Without a load case the figure is still returned, with no case set here.
  if (loadCase) figure->SetLoadCase(loadCase);
  return figure;
}

// Positions and lengths are read from separate lists, not derived from each other, so a support
// that did not follow a changed length shows up. With one support and no bars the lengths stay
// empty.
BeamState FigureFixture::ModelState() {
  BeamState state;
  CVnRecordList* nodes = Root()->GetNodes();
  for (int i = 0; i < nodes->GetRecordCount(); ++i) {
    state.x.push_back(nodes->GetRecordAt(i)->GetFloat(CKnuteVnElem::kColX));
    state.types.push_back(nodes->GetRecordAt(i)->GetInt(CKnuteOpplKBElem::kColType));
  }
  CVnRecordList* bars = Root()->GetBars();
  for (int i = 0; i < bars->GetRecordCount(); ++i)
    state.lengths.push_back(bars->GetRecordAt(i)->GetFloat(CStavVnElem::kColLength));
  return state;
}

// Fills the lists in the same order as the model snapshot. The comparison of the two is exact,
// without tolerance, so the figure must hold the same floats as the records.
BeamState FigureFixture::FigureState(const CBeamFigure& figure) {
  BeamState state;
  for (int i = 0; i < figure.GetSupportCount(); ++i) {
    state.x.push_back(figure.GetSupport(i)->GetPosition().x);
    state.types.push_back(figure.GetSupport(i)->GetType());
  }
  for (int i = 0; i < figure.GetSpanCount(); ++i) state.lengths.push_back(figure.GetSpan(i)->GetLength());
  return state;
}

CEnkLastVnRec* FigureFixture::AddLoad(CLastKBRec* loadCase, int type, int span, double a, double extent,
                                      double q1, double q2) {
  CVnRecordList* loads = loadCase->GetLoads();
  // The record is created for the given type, appended to the case's list and fetched back from
  // there by its position. The cast is unchecked and relies on the load list creating records of
  // this class.
  auto* load = static_cast<CEnkLastVnRec*>(
      loads->GetAt(loads->AddTail(loads->CreateRecord(type, CEnkLastVnRec::kColType), 0, nullptr)));
  // The load refers to its span by pointer to the record, not by index.
  load->SetPointer(Span(span), CEnkLastVnRec::kColSpan);
  // The double parameters spare the tests the f suffix; the records store floats, so each value is
  // narrowed here.
  load->SetFloat(static_cast<float>(a), CEnkLastVnRec::kColDistance);
  load->SetFloat(static_cast<float>(extent), CEnkLastVnRec::kColExtent);
  load->SetFloat(static_cast<float>(q1), CEnkLastVnRec::kColIntensity1);
  load->SetFloat(static_cast<float>(q2), CEnkLastVnRec::kColIntensity2);
  return load;
}
