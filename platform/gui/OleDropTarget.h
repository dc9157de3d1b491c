#pragma once
// A window that takes dropped data: registered for the window, it hears of a
// drag entering, moving over and leaving the window and of the drop, with the
// dragged data as a data object and the point in the window's client
// coordinates. Each answer is the effect the window would take (or took).
// The base passes everything to the window when it is a view (CView's drag
// and drop operations) and refuses otherwise.

#include <memory>

#include "platform/base/Point.h"
#include "platform/gui/CmdTarget.h"

class COleDataObject;
class COleDataSource;
class CWnd;

class COleDropTarget : public CCmdTarget {
  DECLARE_DYNAMIC(COleDropTarget)

 public:
  COleDropTarget();
  ~COleDropTarget() override;
  COleDropTarget(const COleDropTarget&) = delete;
  COleDropTarget& operator=(const COleDropTarget&) = delete;

  // Makes the window accept drops through this target (one window).
  BOOL Register(CWnd* pWnd);
  void Revoke();
  CWnd* GetWindow() const;

  // dwKeyState: MK_ flags of the buttons and keys held.
  virtual DWORD OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DWORD OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DWORD dropEffect, CPoint point);
  virtual void OnDragLeave(CWnd* pWnd);

  // The target registered for a window, or null.
  static COleDropTarget* FromWindow(CWnd* pWnd);
  // Platform code (tests): the data carried onto the window as a drag
  // would; the effect of the drop, DROPEFFECT_NONE when refused.
  DWORD SimulateDrop(CWnd* pWnd, COleDataSource& data, CPoint point, DWORD allowedEffects);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
