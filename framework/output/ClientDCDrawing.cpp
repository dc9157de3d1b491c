/*
 * Converts points between world coordinates and device units, and keeps the page, margins and
 * world window this rests on. Each change of page size or margin goes through UpdateDrawable,
 * which derives the area the conversions scale by. The fitting methods then adjust that area
 * together with the margins or the page, so they must run after the setters. Lengths in tenths of
 * a millimetre need a device context attached first, as they are converted with its resolution.
 */
#include "framework/output/ClientDCDrawing.h"

#include <algorithm>

#include "framework/output/DeviceUnits.h"
#include "platform/gui/ClientDC.h"
#include "platform/gui/Wnd.h"

IMPLEMENT_DYNAMIC(CClientDCDrawing, CDCDrawing)

CClientDCDrawing::CClientDCDrawing() = default;

// Without a window the page is 0 by 0, yet the world becomes 1 by 1 and the drawable area 10 by
// 10, so the conversions have no zero divisor.
CClientDCDrawing::CClientDCDrawing(CWnd* view) {
  RECT client{};
  if (view) view->GetClientRect(&client);
  int width = client.right - client.left;
  int height = client.bottom - client.top;
  if (view) AttachDC(new CClientDC(view), TRUE);
  SetPageSize(width, height, FALSE);
  SetWorld(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

CClientDCDrawing::CClientDCDrawing(const CClientDCDrawing& other)
    : CDCDrawing(other),
      m_nPageWidth(other.m_nPageWidth),
      m_nPageHeight(other.m_nPageHeight),
      m_nDrawableWidth(other.m_nDrawableWidth),
      m_nDrawableHeight(other.m_nDrawableHeight),
      m_nPageOriginX(other.m_nPageOriginX),
      m_nPageOriginY(other.m_nPageOriginY),
      m_nMarginX(other.m_nMarginX),
      m_nMarginY(other.m_nMarginY),
      m_worldSize(other.m_worldSize),
      m_worldOrigin(other.m_worldOrigin) {}

int CClientDCDrawing::WorldToDeviceX(float x) {
  double scaled = (static_cast<double>(x) + m_worldOrigin.x) * m_nDrawableWidth / m_worldSize.cx;
  return ClampDevice(RoundDevice(scaled) + m_nMarginX + m_nPageOriginX);
}

// Subtracting from the bottom edge turns the y axis over, and the extra 1 stays inside the area.
// With height 200, world height 200 and no margin or origins, y = 0 gives row 199 and y = 199
// gives row 0.
int CClientDCDrawing::WorldToDeviceY(float y) {
  double scaled = (static_cast<double>(y) + m_worldOrigin.y) * m_nDrawableHeight / m_worldSize.cy;
  return ClampDevice(static_cast<long long>(m_nMarginY) + m_nPageOriginY + m_nDrawableHeight -
                     RoundDevice(scaled) - 1);
}

float CClientDCDrawing::DeviceToWorldX(int x) {
  double d = static_cast<double>(x) - m_nMarginX - m_nPageOriginX;
  return static_cast<float>(d * m_worldSize.cx / m_nDrawableWidth - m_worldOrigin.x);
}

// Undoes WorldToDeviceY step by step, including the 1, but without rounding.
float CClientDCDrawing::DeviceToWorldY(int y) {
  double d = static_cast<double>(m_nMarginY) + m_nPageOriginY + m_nDrawableHeight - y - 1;
  return static_cast<float>(d * m_worldSize.cy / m_nDrawableHeight - m_worldOrigin.y);
}

void CClientDCDrawing::SetWorldWindow(int, int, int marginX, int marginY, float originX, float originY,
                                      float worldWidth, float worldHeight, int) {
  // SetMargins derives the drawable area from the page again, which drops an earlier margin fit.
  // The new fit comes last because it compares that area with the new world size.
  SetMargins(marginX, marginY, TRUE);
  SetWorld(originX, originY, worldWidth, worldHeight);
  FitAspectByMargins();
}

BOOL CClientDCDrawing::GetOrigin(CVnPoint& origin) {
  origin = m_worldOrigin;
  return TRUE;
}

// A page of 100 with margins of 48 leaves 4, raised to 10, so DeviceToWorldX and DeviceToWorldY do
// not divide by 0. The 64-bit arithmetic keeps the doubled margin from overflowing.
void CClientDCDrawing::UpdateDrawable() {
  m_nDrawableWidth =
      ClampDevice(std::max<long long>(static_cast<long long>(m_nPageWidth) - 2LL * m_nMarginX, kMinDrawable));
  m_nDrawableHeight = ClampDevice(
      std::max<long long>(static_cast<long long>(m_nPageHeight) - 2LL * m_nMarginY, kMinDrawable));
}

void CClientDCDrawing::SetPageSize(int width, int height, BOOL tenthsOfMm) {
  m_nPageWidth = ClampDevice(tenthsOfMm ? PaperToDeviceX(width) : width);
  m_nPageHeight = ClampDevice(tenthsOfMm ? PaperToDeviceY(height) : height);
  UpdateDrawable();
}

void CClientDCDrawing::SetPageOrigin(int x, int y, BOOL tenthsOfMm) {
  m_nPageOriginX = ClampDevice(tenthsOfMm ? PaperToDeviceX(x) : x);
  m_nPageOriginY = ClampDevice(tenthsOfMm ? PaperToDeviceY(y) : y);
}

void CClientDCDrawing::SetMarginX(int margin, BOOL tenthsOfMm) {
  m_nMarginX = ClampDevice(tenthsOfMm ? PaperToDeviceX(margin) : margin);
  UpdateDrawable();
}

void CClientDCDrawing::SetMarginY(int margin, BOOL tenthsOfMm) {
  m_nMarginY = ClampDevice(tenthsOfMm ? PaperToDeviceY(margin) : margin);
  UpdateDrawable();
}

void CClientDCDrawing::SetMargins(int marginX, int marginY, BOOL tenthsOfMm) {
  SetMarginX(marginX, tenthsOfMm);
  SetMarginY(marginY, tenthsOfMm);
}

void CClientDCDrawing::SetWorld(float originX, float originY, float worldWidth, float worldHeight) {
  m_worldOrigin = CVnPoint(originX, originY);
  m_worldSize = CVnSize(worldWidth == 0.0f ? 1.0f : worldWidth, worldHeight == 0.0f ? 1.0f : worldHeight);
}

// Success also means that the device's millimetre sizes are not 0, so the fitting methods can
// divide by them and by the height.
bool CClientDCDrawing::DrawableOnPaper(double& width, double& height) const {
  if (GetHorzRes() <= 0 || GetVertRes() <= 0) return false;
  width = static_cast<double>(m_nDrawableWidth) * GetHorzSize() * 10.0 / GetHorzRes();
  height = static_cast<double>(m_nDrawableHeight) * GetVertSize() * 10.0 / GetVertRes();
  return width > 0.0 && height > 0.0;
}

void CClientDCDrawing::FitAspectByMargins() {
  double w, h;
  if (!DrawableOnPaper(w, h)) return;
  double aspect = static_cast<double>(m_worldSize.cx) / m_worldSize.cy;
  // The world is wider in proportion than the area, so the width stays and the height gives way.
  // At one unit per tenth of a millimetre, a 2000 by 2000 page without margins and a 200 by 100
  // world give d = 1000 and vertical margins of 500.
  if (aspect > w / h) {
    long long d = RoundDevice(GetVertRes() * (m_worldSize.cy * w / m_worldSize.cx) / (GetVertSize() * 10.0));
    m_nMarginY = ClampDevice((m_nPageHeight - d) / 2);
    // Taken from the halved margin rather than from d, so that margins and area still add up to
    // the page when the difference is odd.
    m_nDrawableHeight = ClampDevice(static_cast<long long>(m_nPageHeight) - 2LL * m_nMarginY);
  } else if (aspect < w / h) {
    long long d = RoundDevice(GetHorzRes() * (m_worldSize.cx * h / m_worldSize.cy) / (GetHorzSize() * 10.0));
    m_nMarginX = ClampDevice((m_nPageWidth - d) / 2);
    m_nDrawableWidth = ClampDevice(static_cast<long long>(m_nPageWidth) - 2LL * m_nMarginX);
  }
}

// Computes the same d as FitAspectByMargins but keeps the margins: d = 1000 with margins of 100
// makes the page 1200 high. The page origin stays, so the page shrinks towards its top left
// corner.
void CClientDCDrawing::FitAspectByPageSize() {
  double w, h;
  if (!DrawableOnPaper(w, h)) return;
  double aspect = static_cast<double>(m_worldSize.cx) / m_worldSize.cy;
  if (aspect > w / h) {
    long long d = RoundDevice(GetVertRes() * (m_worldSize.cy * w / m_worldSize.cx) / (GetVertSize() * 10.0));
    m_nDrawableHeight = ClampDevice(d);
    m_nPageHeight = ClampDevice(d + 2LL * m_nMarginY);
  } else if (aspect < w / h) {
    long long d = RoundDevice(GetHorzRes() * (m_worldSize.cx * h / m_worldSize.cy) / (GetHorzSize() * 10.0));
    m_nDrawableWidth = ClampDevice(d);
    m_nPageWidth = ClampDevice(d + 2LL * m_nMarginX);
  }
}
