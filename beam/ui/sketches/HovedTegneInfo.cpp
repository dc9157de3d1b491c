#include "beam/ui/sketches/HovedTegneInfo.h"

#include <string>

#include "framework/output/ClientDCDrawing.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Wnd.h"

IMPLEMENT_DYNCREATE(CHovedTegneInfo, CTegneInfo)

namespace {

// Text along the line at its middle, above it; the value is not shown.
constexpr int kLabelFlags = 35;

}  // namespace

CHovedTegneInfo::CHovedTegneInfo() = default;
CHovedTegneInfo::~CHovedTegneInfo() = default;

void CHovedTegneInfo::Draw(CWnd* pWnd) {
  if (!pWnd) return;
  pWnd->Invalidate(TRUE);
  pWnd->UpdateWindow();
  CClientDCDrawing drawing(pWnd);
  DrawOn(&drawing);
}

void CHovedTegneInfo::DrawOn(CVnDrawing* pDrawing) {
  if (!pDrawing) return;
  pDrawing->SetWorldWindow(500, 500, 10, 10, 100, 100, 1100, 1100, 52);
  DrawSketch(pDrawing, 0, 0);
}

void CHovedTegneInfo::DrawSketch(CVnDrawing*, float, float) {}

void CHovedTegneInfo::DrawLabels(CVnDrawing*, float, float) {}

void CHovedTegneInfo::Dimension(CVnDrawing* pDrawing, float x1, float y1, float x2, float y2, UINT textId) {
  const std::string text = LoadString(textId);
  pDrawing->DimensionLine(x1, y1, x2, y2, 0.0f, text.c_str(), kLabelFlags);
}
