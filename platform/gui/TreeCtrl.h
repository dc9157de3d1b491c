#pragma once
// The tree control window ("SysTreeView32"): a child window whose items,
// keys, mouse handling and notifications are those of CTreeCtrlBase. Dialog
// templates build it for the class name "SysTreeView32".

#include "platform/gui/TreeCtrlBase.h"
#include "platform/gui/Wnd.h"

class CTreeCtrl : public CWnd, public CTreeCtrlBase {
  DECLARE_DYNAMIC(CTreeCtrl)
  DECLARE_MESSAGE_MAP()

 public:
  CTreeCtrl();
  // The items go with the window (their parent hears of each).
  ~CTreeCtrl() override;

  // Creates the control as a child of the parent (styles WS_... | TVS_...).
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
              CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;

  CWnd* GetTreeWnd() const override { return const_cast<CTreeCtrl*>(this); }
};

// Lets dialog templates build "SysTreeView32" controls (the style words
// HASBUTTONS, HASLINES, LINESATROOT, EDITLABELS, SHOWSELALWAYS, CHECKBOXES,
// DISABLEDRAGDROP and SINGLEEXPAND besides the common ones); the platform's
// start calls it.
void RegisterTreeControl();
