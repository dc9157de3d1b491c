#pragma once
// One selectable graphic element of a figure (a support symbol, a load
// arrow, the bar of a span). It belongs to a figure object, draws itself on
// any drawing, remembers the device rectangle of what it drew, and carries
// the mechanics of direct manipulation: eight resize handles and the centre
// handle on that rectangle, their cursors, the selection tracker, hit tests,
// the inverted tracking rectangle of a drag, and moving and resizing, which
// turn the device movement into figure-world offsets (snapped to the grid
// where the object asks for it) for the hooks through which a derived object
// changes its record.
//
// Handles, for the device rectangle (l, t, r, b) and the handle size h, as
// the top-left corner of an h x h square:
//   0 (l - h, t - h)  1 ((l + r - h) / 2, t - h)  2 (r, t - h)
//   7 (l - h, (t + b - h) / 2)                    3 (r, (t + b - h) / 2)
//   6 (l - h, b)      5 ((l + r - h) / 2, b)      4 (r, b)
// and 8, the whole rectangle (moving the object). Handle i (0 to 7) is
// enabled by flag bit i, handle 8 by any of the move flags.

#include <memory>

#include "framework/output/VnPoint.h"
#include "framework/output/VnSize.h"
#include "platform/base/Object.h"
#include "platform/base/Rect.h"
#include "platform/gui/Cursor.h"

class CDC;
class CVnDrawView;
class CVnDrawing;
class CVnFigure;
class CVnFigureObject;
class CVnRecord;

class CVnDrawObject : public CObject {
  DECLARE_DYNAMIC(CVnDrawObject)

 public:
  // Flags: handles 0 to 7 are bits 0 to 7.
  static constexpr int kMoveLeft = 0x100;
  static constexpr int kMoveRight = 0x200;
  static constexpr int kMoveUp = 0x400;  // -y on the device
  static constexpr int kMoveDown = 0x800;
  static constexpr int kMovable = kMoveLeft | kMoveRight | kMoveUp | kMoveDown;
  static constexpr int kSelectable = 0x1000;
  // Moves its data during a drag instead of showing a tracking rectangle.
  static constexpr int kLive = 0x2000;
  // Snap flags.
  static constexpr int kSnapMoveX = 1;
  static constexpr int kSnapResizeX = 4;
  static constexpr int kSnapResizeY = 8;
  // The handle that stands for the whole object.
  static constexpr int kHandleWhole = 8;
  // The program's cursor of moving an object.
  static constexpr UINT kMoveCursor = 999;
  // Tracker colours of the current object and of the others.
  static constexpr COLORREF kCurrentTrackerColor = 0x800000;
  static constexpr COLORREF kOtherTrackerColor = 0xC0C0C0;

  CVnDrawObject(int flags, int snapFlags);
  // Leaves its figure's selection.
  ~CVnDrawObject() override;

  virtual CPoint GetHandlePoint(int handle) const;
  virtual HCURSOR GetHandleCursor(int handle) const;
  // Writes a float into the cell of the column at this object's row.
  virtual BOOL EditCellFloat(float value, int column, int flag);
  // Draws the shape; on a device drawing with a view the device rectangle
  // becomes what the shape drew.
  virtual void Draw(CVnDrawing* pDrawing);
  // The shape of a derived object; nothing in the base.
  virtual void DrawShape(CVnDrawing* pDrawing);
  virtual void DrawTracker(CDC* pDC);
  // The tracking rectangle, inverted on the device context.
  virtual void DrawFocusRect(CDC* pDC);
  // The tracking rectangle becomes the rectangle and is inverted on the
  // view; the same rectangle again removes it.
  virtual void SetTrackRect(const CRect& rect);
  // Moves the object so that its top-left corner is at the device point.
  virtual void MoveTo(CPoint point);
  // Resizes the object to the device rectangle.
  virtual void SetRect(const CRect& rect);
  virtual void OffsetWorld(const CVnSize& offset);
  // Moves the device rectangle (repainting the old and the new place).
  virtual void OffsetBy(CSize offset);
  // Derived objects move or resize their record's values (figure-world
  // offsets); nothing in the base.
  virtual void DragBy(const CVnSize& offset);
  virtual void ResizeBy(const CVnSize& topLeft, const CVnSize& bottomRight);
  // The handle at the point (with handles) or 8 inside (without); -1 none.
  virtual int HitTest(CPoint point, BOOL bHandles);
  // Whether the device rectangle meets the rectangle (a rectangle of zero
  // width or height counts one pixel wide or high).
  virtual BOOL IntersectsRect(const CRect& rect);
  virtual BOOL PtInObject(CPoint point);
  // Moves the handle to the device point.
  virtual void DragHandle(int handle, CPoint point);
  virtual BOOL CanShowProperties();
  // "Kan ikke vise egenskapene til dette objektet."
  virtual void ShowProperties();
  // Asks the other panes of a three-pane frame to show this object's record.
  virtual LRESULT EditInForm();
  virtual CVnRecord* GetRecord();
  // A copy (Clone) added to the figure object (or the own one), with this
  // device rectangle.
  virtual CVnDrawObject* CloneInto(CVnFigureObject* pOwner);
  virtual std::unique_ptr<CVnDrawObject> Clone();
  // The selection class: only objects of one class are selected together.
  virtual const CRuntimeClass* GetObjectClass() const;

  int GetIndex() const;
  CVnFigure* GetFigure() const;
  CVnDrawView* GetView() const;
  CVnFigureObject* GetFigureObject() const { return m_pOwner; }
  void SetFigureObject(CVnFigureObject* pOwner) { m_pOwner = pOwner; }
  BOOL IsHandleEnabled(int handle) const;
  CRect GetHandleRect(int handle) const;
  // Shows the handle's cursor; FALSE for -1.
  BOOL SetHandleCursor(int handle) const;
  BOOL SetCursorForPoint(CPoint point);
  void ExtendWorldBox(float xmin, float xmax, float ymin, float ymax, BOOL bFlipY);

  int GetFlags() const { return m_nFlags; }
  void SetFlags(int flags) { m_nFlags = flags; }
  int GetSnapFlags() const { return m_nSnapFlags; }
  void SetSnapFlags(int flags) { m_nSnapFlags = flags; }
  const CRect& GetDeviceRect() const { return m_rect; }
  void SetDeviceRect(const CRect& rect) { m_rect = rect; }
  const CRect& GetTrackRect() const { return m_trackRect; }
  void SetTrackRectOnly(const CRect& rect) { m_trackRect = rect; }
  BOOL IsSelectable() const { return (m_nFlags & kSelectable) != 0; }
  BOOL IsMovable() const { return (m_nFlags & kMovable) != 0; }
  BOOL IsLive() const { return (m_nFlags & kLive) != 0; }
  BOOL GetReentry() const { return m_bReentry; }
  void SetReentry(BOOL bReentry) { m_bReentry = bReentry; }

  // The handle size in pixels, read once from the Windows profile
  // ([windows] oleinplaceborderwidth, default 5) and kept within 2 ... 32.
  static int GetHandleSize();
  // Makes the next object read the profile again (tests).
  static void ResetHandleSize();

 protected:
  // The object's area invalidated in its view.
  void Invalidate();

  int m_nFlags;
  int m_nSnapFlags;
  CRect m_rect;
  CRect m_trackRect;
  CVnFigureObject* m_pOwner = nullptr;
  BOOL m_bReentry = FALSE;
};
