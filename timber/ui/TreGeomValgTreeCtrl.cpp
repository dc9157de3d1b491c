/*
 * Adds item pictures, selection by typing and a context menu to the tree control. Typed characters
 * go to the type-ahead first and reach the base class only when it does not take them.
 */
#include "timber/ui/TreGeomValgTreeCtrl.h"

#include "platform/gui/Cursor.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"

IMPLEMENT_DYNAMIC(CTreGeomValgTreeCtrl, CTreeCtrlEx)

CTreGeomValgTreeCtrl::CTreGeomValgTreeCtrl() = default;
CTreGeomValgTreeCtrl::~CTreGeomValgTreeCtrl() = default;

BOOL CTreGeomValgTreeCtrl::LoadImages() {
  if (GetImageList(TVSIL_NORMAL)) return TRUE;
  // A list created by an earlier call is attached again instead of being created twice.
  if (!m_images.IsCreated() && !m_images.Create(kImagesId, 16, 4, kImagesMask)) return FALSE;
  SetImageList(&m_images, TVSIL_NORMAL);
  return TRUE;
}

void CTreGeomValgTreeCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!m_typeAhead.OnChar(*this, nChar)) CTreeCtrlEx::OnChar(nChar, nRepCnt, nFlags);
}

void CTreGeomValgTreeCtrl::OnRButtonDown(UINT, CPoint) {
  if (GetFocus() != this) return;
  CMenu menu;
  if (!LoadMenuResource(menu, kMenuId)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  // The frame around the control gets the commands.
  CWnd* owner = GetParent();
  while (owner && !dynamic_cast<CFrameWnd*>(owner)) owner = owner->GetParent();
  // With no frame among the ancestors, the direct parent gets the commands.
  if (!owner) owner = GetParent();
  CPoint cursor;
  GetCursorPos(&cursor);
  popup->TrackPopupMenu(TPM_LEFTBUTTON, cursor.x, cursor.y, owner);
}
