/*
 * Keeps pens, brushes, fonts, bitmaps and regions as entries in one process-wide table, keyed by
 * handle. A wrapper object and its entry point at each other, the wrapper through m_hObject and
 * the entry through holder, so deleting, attaching and detaching have to keep both ends in step.
 * Stock objects are entries too, made on first request and kept from then on. A wrapper that
 * FromHandle makes for a handle without a holder lasts until the next DeleteTempMap.
 */
#include "platform/gui/GdiObject.h"

#include <unordered_map>
#include <vector>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Rgn.h"
#include "platform/gui/impl/GdiData.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace qv {
namespace {

struct Entry {
  GdiData data;
  CGdiObject* holder = nullptr;  // the object that holds the handle, if any
};

// Handles are numbers that are never reused, so a stale handle finds nothing.
struct Registry {
  std::unordered_map<std::uintptr_t, Entry> entries;
  std::uintptr_t next = 0x10000;
  std::vector<CGdiObject*> temporaries;
};

// Allocated once and not freed, so a static drawing object destroyed at program exit can still
// look up its handle.
Registry& Reg() {
  static auto* reg = new Registry;  // lives to the end of the process
  return *reg;
}

Entry* Find(HGDIOBJ h) {
  if (!h) return nullptr;
  auto it = Reg().entries.find(reinterpret_cast<std::uintptr_t>(h));
  return it == Reg().entries.end() ? nullptr : &it->second;
}

}  // namespace

// The pointer stays good while other handles are added, because unordered_map does not move its
// elements; it ends when this handle is deleted.
GdiData* LookupGdi(HGDIOBJ h) {
  Entry* e = Find(h);
  return e ? &e->data : nullptr;
}

// The entry starts without a holder. The first handle is 0x10000, the next 0x10001.
HGDIOBJ NewGdiHandle(GdiData data) {
  std::uintptr_t id = Reg().next++;
  Reg().entries[id].data = std::move(data);
  return reinterpret_cast<HGDIOBJ>(id);
}

}  // namespace qv

namespace {

LOGFONT StockFont(int height, int weight, const char* face, BYTE pitch) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfPitchAndFamily = pitch;
  lf.SetFaceName(face);
  return lf;
}

// Each lambda sets the kind together with its data, so kind 0 in the result means that the index
// names no stock object.
qv::GdiData StockData(int index) {
  qv::GdiData d;
  d.stock = true;
  auto brush = [&](UINT style, COLORREF c) {
    d.kind = OBJ_BRUSH;
    d.brush = LOGBRUSH{style, c, 0};
  };
  auto pen = [&](UINT style, COLORREF c) {
    d.kind = OBJ_PEN;
    d.pen = LOGPEN{style, {0, 0}, c};
  };
  auto font = [&](const LOGFONT& lf) {
    d.kind = OBJ_FONT;
    d.font = lf;
  };
  switch (index) {
    case WHITE_BRUSH:
      brush(BS_SOLID, RGB(255, 255, 255));
      break;
    case LTGRAY_BRUSH:
      brush(BS_SOLID, RGB(192, 192, 192));
      break;
    case GRAY_BRUSH:
      brush(BS_SOLID, RGB(128, 128, 128));
      break;
    case DKGRAY_BRUSH:
      brush(BS_SOLID, RGB(64, 64, 64));
      break;
    case BLACK_BRUSH:
      brush(BS_SOLID, RGB(0, 0, 0));
      break;
    case NULL_BRUSH:
      brush(BS_NULL, 0);
      break;
    case WHITE_PEN:
      pen(PS_SOLID, RGB(255, 255, 255));
      break;
    case BLACK_PEN:
      pen(PS_SOLID, RGB(0, 0, 0));
      break;
    case NULL_PEN:
      pen(PS_NULL, 0);
      break;
    case SYSTEM_FONT:
      font(StockFont(16, FW_BOLD, "System", VARIABLE_PITCH | FF_SWISS));
      break;
    case DEFAULT_GUI_FONT:
      font(StockFont(-11, FW_NORMAL, "MS Shell Dlg", VARIABLE_PITCH | FF_SWISS));
      break;
    case ANSI_VAR_FONT:
      font(StockFont(-11, FW_NORMAL, "MS Sans Serif", VARIABLE_PITCH | FF_SWISS));
      break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
    case DEVICE_DEFAULT_FONT:
      font(StockFont(-13, FW_NORMAL, "Courier New", FIXED_PITCH | FF_MODERN));
      break;
    default:
      d.kind = 0;
      break;
  }
  return d;
}

CGdiObject* NewWrapper(int kind) {
  switch (kind) {
    case OBJ_PEN:
      return new CPen;
    case OBJ_BRUSH:
      return new CBrush;
    case OBJ_FONT:
      return new CFont;
    case OBJ_BITMAP:
      return new CBitmap;
    case OBJ_REGION:
      return new CRgn;
    default:
      return new CGdiObject;
  }
}

}  // namespace

// Each index gets its own handle, cached after the first call: SYSTEM_FIXED_FONT and
// ANSI_FIXED_FONT have equal data but different handles. An index in range without a stock object
// gives null and is not cached.
HGDIOBJ GetStockObject(int index) {
  static HGDIOBJ handles[DEFAULT_GUI_FONT + 1] = {};
  if (index < 0 || index > DEFAULT_GUI_FONT) return nullptr;
  if (!handles[index]) {
    qv::GdiData d = StockData(index);
    if (d.kind == 0) return nullptr;
    handles[index] = qv::NewGdiHandle(std::move(d));
  }
  return handles[index];
}

int GetObjectType(HGDIOBJ h) {
  qv::GdiData* d = qv::LookupGdi(h);
  return d ? d->kind : 0;
}

BOOL DeleteObject(HGDIOBJ h) {
  qv::Entry* e = qv::Find(h);
  // Refusing stock entries keeps the handles cached by GetStockObject valid.
  if (!e || e->data.stock) return FALSE;
  // The holder lives on without a handle, so it must not keep the number of an erased entry.
  if (e->holder) e->holder->m_hObject = nullptr;
  qv::Reg().entries.erase(reinterpret_cast<std::uintptr_t>(h));
  return TRUE;
}

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  HGDIOBJ h = m_hObject;
  qv::Entry* e = qv::Find(h);
  // Cleared before the lookup result is checked, so the object ends up empty even when its handle
  // was already deleted elsewhere.
  m_hObject = nullptr;
  if (!e) return FALSE;
  // An object attached to a handle that another one holds must leave that holder in place; this
  // matters for stock entries, which stay in the table.
  if (e->holder == this) e->holder = nullptr;
  if (e->data.stock) return TRUE;
  qv::Reg().entries.erase(reinterpret_cast<std::uintptr_t>(h));
  return TRUE;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  if (!hObject) return FALSE;
  DeleteObject();
  m_hObject = hObject;
  if (qv::Entry* e = qv::Find(hObject); e && !e->holder) e->holder = this;
  return TRUE;
}

// The entry stays in the table without a holder, so the caller has to delete the handle or attach
// it again.
HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (qv::Entry* e = qv::Find(h); e && e->holder == this) e->holder = nullptr;
  m_hObject = nullptr;
  return h;
}

void CGdiObject::TakeHandle(HGDIOBJ hObject) {
  DeleteObject();
  m_hObject = hObject;
  if (qv::Entry* e = qv::Find(hObject)) e->holder = this;
}

BOOL CGdiObject::CreateStockObject(int index) {
  HGDIOBJ h = GetStockObject(index);
  if (!h) return FALSE;
  return Attach(h);
}

int CGdiObject::GetObjectType() const { return ::GetObjectType(m_hObject); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
  qv::Entry* e = qv::Find(hObject);
  if (!e) return nullptr;
  if (e->holder) return e->holder;
  // A temporary object for a handle nobody holds; it does not own the handle.
  CGdiObject* temp = NewWrapper(e->data.kind);
  temp->m_hObject = hObject;
  // Recorded as holder, so further calls for this handle return the same temporary object instead
  // of making another.
  e->holder = temp;
  qv::Reg().temporaries.push_back(temp);
  return temp;
}

void CGdiObject::DeleteTempMap() {
  std::vector<CGdiObject*> temps;
  temps.swap(qv::Reg().temporaries);
  for (CGdiObject* t : temps) {
    // Detached first, because the destructor would otherwise delete the handle, which the
    // temporary object does not own.
    t->Detach();
    delete t;
  }
}
