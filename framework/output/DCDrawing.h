#pragma once
// The drawing interface on a device context: a screen, printer or preview
// page. Pens, fonts and brushes the drawing makes are its own; every Push
// selects the new object and, with push set, keeps the replaced one on the
// stack of its kind so that Pop selects it again. Modes, colours and the
// viewport origin are kept on value stacks the same way. Shapes enter their
// device rectangle in the output bounds.
//
// The world-to-device mapping belongs to the derived drawings
// (CClientDCDrawing: a world window on a page area; CFigureDCDrawing: a
// figure in a graphic view); this class maps every point to 0. The composite
// shapes of the interface (dimension lines, arrows, scale lines, marker
// circles) are sized on paper through the device's size and resolution.
//
// When the drawing lets go of its device context (AttachDC with null, another
// context, or its destruction) every object it selected is replaced by the
// one the device context had before, and its own objects are deleted.

#include <memory>
#include <vector>

#include "framework/output/VnDrawing.h"
#include "framework/output/VnHandleStack.h"
#include "platform/base/Point.h"

class CDC;
class CFont;

class CDCDrawing : public CVnDrawing {
  DECLARE_DYNAMIC(CDCDrawing)

 public:
  CDCDrawing();
  ~CDCDrawing() override;

  CDC* GetDC() override { return m_pDC; }
  // Attaches the device context (null detaches); an owned context is deleted
  // when it is detached. Reads the device's sizes and selects the standard
  // 8-point font.
  void AttachDC(CDC* dc, BOOL owned) override;
  BOOL IsDeviceDrawing() override { return TRUE; }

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
  BOOL PushHatchBrush(int hatchStyle, COLORREF color, BOOL push) override;
  void PopBrush() override;

  void TextOut(float x, float y, std::string_view text) override;
  void DrawText(std::string_view text, float x1, float y1, float x2, float y2, UINT format) override;
  void MoveTo(float x, float y) override;
  void LineTo(float x, float y) override;
  void Rectangle(float x1, float y1, float x2, float y2) override;
  // The corner width and height are sizes in world units, converted as
  // sizes on the device.
  void RoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight) override;
  void Ellipse(float x1, float y1, float x2, float y2) override;
  void EllipseAtPoint(float x, float y, int width, int height) override;
  void Arc(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
           float endY) override;
  void Chord(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
             float endY) override;
  void Pie(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
           float endY) override;
  void Polyline(const CVnPoint* points, int count) override;
  void Polygon(const CVnPoint* points, int count) override;
  void PolyPolygon(const CVnPoint* points, const int* counts, int polygonCount) override;
  void BeginPath() override;
  void EndPath() override;
  void FlattenPath() override;
  void FillPath() override;
  void StrokePath() override;
  void StrokeAndFillPath() override;
  void SetArcDirection(int direction) override;
  void ArcTo(float x1, float y1, float x2, float y2, float startX, float startY, float endX,
             float endY) override;

  // Device sizes read when the context was attached: millimetres and pixels.
  int GetHorzSize() const { return m_nHorzSize; }
  int GetHorzRes() const { return m_nHorzRes; }
  int GetVertSize() const { return m_nVertSize; }
  int GetVertRes() const { return m_nVertRes; }
  // A paper length in tenths of a millimetre as device units across and
  // down.
  int PaperToDeviceX(int tenths) const;
  int PaperToDeviceY(int tenths) const;

 protected:
  // Copies the drawing state and the saved values of another drawing on the
  // same device context (not owned); no pen, font or brush of its own.
  CDCDrawing(const CDCDrawing& other);

  bool GetDeviceMetrics(DeviceMetrics& metrics) override;
  SIZE GetTextExtent(std::string_view text) override;

  CDC* m_pDC = nullptr;
  bool m_bOwnsDC = false;
  int m_nHorzSize = 0;
  int m_nHorzRes = 0;
  int m_nVertSize = 0;
  int m_nVertRes = 0;
  int m_nLogPixelsY = 0;

 private:
  // The drawing's pens, fonts or brushes on their device context.
  struct ObjectKind {
    CVnHandleStack stack;
    // The object of the drawing's own that is selected now, or null.
    std::unique_ptr<CGdiObject> current;
    // What the device context had selected before the drawing selected
    // anything of this kind.
    HGDIOBJ original = nullptr;
  };

  void Detach();
  // Selects a new object of the kind; FALSE (and the object discarded) when
  // the device context refuses it.
  BOOL SelectOwn(ObjectKind& kind, std::unique_ptr<CGdiObject> object, BOOL push);
  void PopOwn(ObjectKind& kind);
  // Selects the original object again and deletes the drawing's own.
  void Unwind(ObjectKind& kind);
  // Device rectangle of two world corners, right and bottom one further.
  RECT ShapeRect(float x1, float y1, float x2, float y2);
  std::vector<POINT> DevicePoints(const CVnPoint* points, int count);

  ObjectKind m_pens;
  ObjectKind m_fonts;
  ObjectKind m_brushes;
  std::unique_ptr<CFont> m_pDefaultFont;
  HGDIOBJ m_hFontBeforeDefault = nullptr;
  std::vector<int> m_mapModes;
  std::vector<CPoint> m_viewportOrgs;
  std::vector<UINT> m_textAligns;
  std::vector<COLORREF> m_textColors;
  std::vector<COLORREF> m_bkColors;
  std::vector<int> m_bkModes;
  std::vector<int> m_polyFillModes;
};
