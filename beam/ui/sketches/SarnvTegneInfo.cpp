/*
 * Provides the frame and the drawing helpers for sketches that come in a wide and an upright form.
 * Draw repaints the pane and hands its size to DrawForSize, which chooses the world window and the
 * offset passed to DrawSketch. The helpers push their own pen and pop it again, so the caller's
 * pen is unchanged afterwards.
 */
#include "beam/ui/sketches/SarnvTegneInfo.h"

#include <string>

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/ClientDCDrawing.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Wnd.h"

IMPLEMENT_DYNCREATE(CSarnvTegneInfo, CTegneInfo)

CSarnvTegneInfo::CSarnvTegneInfo() = default;
CSarnvTegneInfo::~CSarnvTegneInfo() = default;

void CSarnvTegneInfo::Draw(CWnd* pWnd) {
  if (!pWnd) return;
  pWnd->Invalidate(TRUE);
  pWnd->UpdateWindow();
  CClientDCDrawing drawing(pWnd);
  CRect rect;
  pWnd->GetWindowRect(&rect);
  DrawForSize(&drawing, rect.Width(), rect.Height());
}

void CSarnvTegneInfo::DrawForSize(CVnDrawing* pDrawing, int width, int height) {
  if (!pDrawing) return;
  // A pane of 600 by 200 gets the wide world and a shift of -400 in x, one of 200 by 600 the
  // upright world and 400 in y. A square pane counts as wide.
  if (width >= height) {
    pDrawing->SetWorldWindow(1000, 500, 40, 40, 480, 80, 800, 400, 52);
    DrawSketch(pDrawing, -400, 0);
  } else {
    pDrawing->SetWorldWindow(500, 1000, 40, 40, 80, 80, 400, 800, 52);
    DrawSketch(pDrawing, 0, 400);
  }
}

void CSarnvTegneInfo::DrawSketch(CVnDrawing*, float, float) {}

void CSarnvTegneInfo::DrawLabels(CVnDrawing*, float, float) {}

void CSarnvTegneInfo::DashedLine(CVnDrawing* d, float x1, float y1, float x2, float y2) {
  d->PushPen(PS_DASH, -1, SketchColors::Get(SketchColors::kOutline), TRUE);
  d->MoveTo(x1, y1);
  d->LineTo(x2, y2);
  d->PopPen();
}

void CSarnvTegneInfo::VerticalAxis(CVnDrawing* d, float x, float y1, float y2) {
  d->PushPen(PS_SOLID, -1, SketchColors::Get(SketchColors::kAxisLine), TRUE);
  d->MoveTo(x, y1);
  d->LineTo(x, y2);
  // Both end arrows point to the right, 40 units long; those of the horizontal axis point down.
  d->Arrow(x, y1, x + 40, y1, 0);
  d->Arrow(x, y2, x + 40, y2, 0);
  d->PopPen();
}

void CSarnvTegneInfo::HorizontalAxis(CVnDrawing* d, float y, float x1, float x2) {
  d->PushPen(PS_SOLID, -1, SketchColors::Get(SketchColors::kAxisLine), TRUE);
  d->MoveTo(x1, y);
  d->LineTo(x2, y);
  d->Arrow(x1, y, x1, y - 40, 0);
  d->Arrow(x2, y, x2, y - 40, 0);
  d->PopPen();
}

void CSarnvTegneInfo::Dimension(CVnDrawing* d, float x1, float y1, float x2, float y2, UINT textId) {
  // The string must live until the call below returns, as only its character pointer is passed on.
  const std::string text = LoadString(textId);
  d->DimensionLine(x1, y1, x2, y2, 0.0f, text.c_str(), 35);
}
