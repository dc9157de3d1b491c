#pragma once
// Drawing objects (pens, brushes, fonts, bitmaps, regions) behind handles, as
// device contexts select them. A CGdiObject owns its handle and deletes it
// with itself unless it was detached; FromHandle gives the object of a handle
// (a temporary one, freed at idle time, when no object holds the handle).
// Stock objects are never deleted.

#include "platform/base/GdiConstants.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/Object.h"

struct HGDIOBJ__;
using HGDIOBJ = HGDIOBJ__*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HRGN = HGDIOBJ;

// Object kinds (GetObjectType).
inline constexpr int OBJ_PEN = 1;
inline constexpr int OBJ_BRUSH = 2;
inline constexpr int OBJ_FONT = 6;
inline constexpr int OBJ_BITMAP = 7;
inline constexpr int OBJ_REGION = 8;

class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)

 public:
  CGdiObject() = default;
  ~CGdiObject() override;

  HGDIOBJ m_hObject = nullptr;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  operator HGDIOBJ() const { return m_hObject; }  // NOLINT(google-explicit-constructor)

  // Deletes the handle (stock objects stay); FALSE when there was none.
  BOOL DeleteObject();
  BOOL Attach(HGDIOBJ hObject);
  HGDIOBJ Detach();
  // Makes this object the stock object `index` (never deleted).
  BOOL CreateStockObject(int index);
  // OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION, or 0 for none.
  int GetObjectType() const;

  // The object that holds the handle, or a temporary one; null for null or
  // deleted handles.
  static CGdiObject* FromHandle(HGDIOBJ hObject);
  // Frees the temporary objects (the application does it at idle time).
  static void DeleteTempMap();

 protected:
  // Takes a new handle, replacing (and deleting) the current one.
  void TakeHandle(HGDIOBJ hObject);
};

// The handle of a stock object.
HGDIOBJ GetStockObject(int index);
// Deletes a handle that no object holds (or the object's handle).
BOOL DeleteObject(HGDIOBJ hObject);
// The kind of the object behind a handle, 0 when there is none.
int GetObjectType(HGDIOBJ hObject);
