#pragma once
// Platform-internal (Qt): the state and drawing of a device context.

#include <QPainterPath>
#include <QPen>
#include <QRegion>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/DC.h"
#include "platform/gui/impl/FontEngine.h"
#include "platform/gui/impl/GdiData.h"

namespace qv {

// The settings SaveDC keeps.
struct DCState {
  int mapMode = MM_TEXT;
  POINT windowOrg{};
  POINT viewportOrg{};
  SIZE windowExt{1, 1};
  SIZE viewportExt{1, 1};
  POINT cp{};
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  int arcDirection = AD_COUNTERCLOCKWISE;
  UINT textAlign = TA_LEFT | TA_TOP;
  HGDIOBJ hPen = nullptr;
  HGDIOBJ hBrush = nullptr;
  HGDIOBJ hFont = nullptr;
  LOGPEN pen{};
  LOGBRUSH brush{};
  LOGFONT font{};
  bool hasClip = false;
  QRegion clip;  // device units
};

struct PathPoint {
  double x, y;  // device units
  BYTE type;
};

class DCImpl {
 public:
  DCImpl();

  DCState state;
  std::vector<DCState> saved;
  CDeviceCaps caps;
  std::shared_ptr<Surface> surface;
  std::optional<QRegion> systemClip;  // the update region of a paint
  HGDIOBJ hBitmap = nullptr;          // memory device contexts
  bool printing = false;
  bool fixedMetrics = false;
  bool recording = false;
  std::vector<std::string> lines;
  bool inPath = false;
  bool pathDone = false;
  std::vector<PathPoint> path;
  int docState = 0;  // 0 none, 1 document started, 2 page started
  // The pen MakePen made last, and what it was made of.
  struct PenKey {
    LOGPEN pen{};
    int rop2 = 0;
    int width = 0;
  };
  mutable PenKey penCacheKey;
  mutable std::optional<QPen> penCache;

  // Mapping.
  QPointF ToDeviceF(double x, double y) const;
  QPoint ToDevice(int x, int y) const;
  QPoint ToDevice(const POINT& p) const { return ToDevice(p.x, p.y); }
  POINT ToLogical(double dx, double dy) const;
  double ScaleX() const;  // device units per logical unit (signed)
  double ScaleY() const;
  void SetFixedExtents();
  void AdjustIsotropic();

  // Recording.
  void Record(const std::string& line);

  // Objects.
  void SelectDefaults();
  std::shared_ptr<RealFont> Font() const;
  int DeviceFontHeight() const;

  // Drawing in device units (a whole coordinate is that pixel).
  QPainter* BeginDraw(bool forText = false);
  void EndDraw(const QRectF& deviceBounds);
  QPen MakePen() const;
  QPen BuildPen() const;
  QBrush MakeBrush() const;
  bool HasPen() const { return (state.pen.lopnStyle & PS_STYLE_MASK) != PS_NULL; }
  bool HasBrush() const { return state.brush.lbStyle != BS_NULL; }
  int PenDeviceWidth() const;
  // Fills and strokes a shape given in device coordinates.
  void DrawShape(const QPainterPath& shape, bool fill, bool stroke);
  QRegion EffectiveClip(bool* any) const;

  // Paths.
  void PathMoveTo(QPointF p);
  void PathLineTo(QPointF p);
  void PathAdd(const QPainterPath& devicePath, bool startWithLine);
  QPainterPath PathToQt() const;

  // Arcs: the ellipse rectangle and start and end angles (degrees,
  // counter-clockwise) of an arc given by its bounding box and radial points;
  // the sweep follows the arc direction.
  void ArcGeometry(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, QRectF* box, double* start,
                   double* sweep) const;
};

}  // namespace qv
