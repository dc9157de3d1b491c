#pragma once
// The item machinery of a tree control ("SysTreeView32"), shared by the tree
// control window (CTreeCtrl) and the tree view (CTreeView), whose window is a
// tree control itself. Items are reached by handles (HTREEITEM); each has a
// text, an item value (lParam), a normal, a selected and a state image from
// the control's image lists, and an expanded state.
//
// The control behaves as the Windows one does and tells its parent through
// WM_NOTIFY (a parent reflects the notifications back to a control that
// handles them itself, ON_NOTIFY_REFLECT):
// - selection: TVN_SELCHANGING (a nonzero answer keeps the old selection),
//   then TVN_SELCHANGED; the action says whether the mouse, the keyboard or
//   the program chose; with TVS_SINGLEEXPAND a user's selection expands the
//   new item and collapses the old one, after TVN_SINGLEEXPAND (TVNRET_SKIPOLD
//   and TVNRET_SKIPNEW keep either as it is);
// - keys: TVN_KEYDOWN first, then Up and Down (previous and next visible
//   item), Left (collapses, else the parent), Right (expands, else the first
//   child), Home, End, Page Up and Down, Backspace (the parent), + and -
//   (expand and collapse), Space (toggles a check box) and, with
//   TVS_EDITLABELS, F2 (renames the selected item);
// - the mouse: a click selects on release (a drag beyond the drag distance
//   sends TVN_BEGINDRAG instead), a click on the button toggles the branch, a
//   click on a check box toggles it, a double click toggles the branch;
//   NM_CLICK, NM_DBLCLK and NM_RCLICK go to the parent;
// - expanding: TVN_ITEMEXPANDING (nonzero keeps the branch as it is), then
//   TVN_ITEMEXPANDED;
// - deleting: TVN_DELETEITEM for each item that goes, children first;
// - renaming: TVN_BEGINLABELEDIT (nonzero refuses), an edit box over the
//   item's text, Enter or leaving it ends the edit with its text, Esc with
//   none; TVN_ENDLABELEDIT (nonzero takes the text as the item's label).

#include <memory>
#include <string>

#include "platform/base/Rect.h"
#include "platform/gui/WinMessages.h"

class CEdit;
class CImageList;
class CWnd;

namespace qv {
class TreeWidget;
}

struct TREEITEM_;
using HTREEITEM = TREEITEM_*;

inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD));

// Styles.
inline constexpr DWORD TVS_HASBUTTONS = 0x0001;
inline constexpr DWORD TVS_HASLINES = 0x0002;
inline constexpr DWORD TVS_LINESATROOT = 0x0004;
inline constexpr DWORD TVS_EDITLABELS = 0x0008;
inline constexpr DWORD TVS_DISABLEDRAGDROP = 0x0010;
inline constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
inline constexpr DWORD TVS_CHECKBOXES = 0x0100;
inline constexpr DWORD TVS_SINGLEEXPAND = 0x0400;

// Item fields (TVITEM::mask).
inline constexpr UINT TVIF_TEXT = 0x0001;
inline constexpr UINT TVIF_IMAGE = 0x0002;
inline constexpr UINT TVIF_PARAM = 0x0004;
inline constexpr UINT TVIF_STATE = 0x0008;
inline constexpr UINT TVIF_HANDLE = 0x0010;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
inline constexpr UINT TVIF_CHILDREN = 0x0040;

// Item states; the state image index is in bits 12-15.
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_BOLD = 0x0010;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(int i) { return static_cast<UINT>(i) << 12; }

// GetNextItem relations.
inline constexpr UINT TVGN_ROOT = 0x0000;
inline constexpr UINT TVGN_NEXT = 0x0001;
inline constexpr UINT TVGN_PREVIOUS = 0x0002;
inline constexpr UINT TVGN_PARENT = 0x0003;
inline constexpr UINT TVGN_CHILD = 0x0004;
inline constexpr UINT TVGN_FIRSTVISIBLE = 0x0005;
inline constexpr UINT TVGN_NEXTVISIBLE = 0x0006;
inline constexpr UINT TVGN_PREVIOUSVISIBLE = 0x0007;
inline constexpr UINT TVGN_CARET = 0x0009;

// Expand actions.
inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT TVE_EXPAND = 0x0002;
inline constexpr UINT TVE_TOGGLE = 0x0003;

// Image lists.
inline constexpr int TVSIL_NORMAL = 0;
inline constexpr int TVSIL_STATE = 2;

// What chose a selection.
inline constexpr UINT TVC_UNKNOWN = 0x0000;
inline constexpr UINT TVC_BYMOUSE = 0x0001;
inline constexpr UINT TVC_BYKEYBOARD = 0x0002;

// Answers to TVN_SINGLEEXPAND.
inline constexpr LRESULT TVNRET_DEFAULT = 0;
inline constexpr LRESULT TVNRET_SKIPOLD = 1;
inline constexpr LRESULT TVNRET_SKIPNEW = 2;

// Hit-test places.
inline constexpr UINT TVHT_NOWHERE = 0x0001;
inline constexpr UINT TVHT_ONITEMICON = 0x0002;
inline constexpr UINT TVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT TVHT_ONITEM = 0x0046;
inline constexpr UINT TVHT_ONITEMINDENT = 0x0008;
inline constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
inline constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
inline constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;

// Notifications (the numbers of the Windows control).
inline constexpr UINT NM_CLICK = static_cast<UINT>(-2);
inline constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
inline constexpr UINT NM_RETURN = static_cast<UINT>(-4);
inline constexpr UINT NM_RCLICK = static_cast<UINT>(-5);
inline constexpr UINT TVN_SELCHANGING = static_cast<UINT>(-401);
inline constexpr UINT TVN_SELCHANGED = static_cast<UINT>(-402);
inline constexpr UINT TVN_ITEMEXPANDING = static_cast<UINT>(-405);
inline constexpr UINT TVN_ITEMEXPANDED = static_cast<UINT>(-406);
inline constexpr UINT TVN_BEGINDRAG = static_cast<UINT>(-407);
inline constexpr UINT TVN_DELETEITEM = static_cast<UINT>(-409);
inline constexpr UINT TVN_BEGINLABELEDIT = static_cast<UINT>(-410);
inline constexpr UINT TVN_ENDLABELEDIT = static_cast<UINT>(-411);
inline constexpr UINT TVN_KEYDOWN = static_cast<UINT>(-412);
inline constexpr UINT TVN_SINGLEEXPAND = static_cast<UINT>(-415);

struct TVITEM {
  UINT mask = 0;
  HTREEITEM hItem = nullptr;
  UINT state = 0;
  UINT stateMask = 0;
  // The text; null in TVN_ENDLABELEDIT when the edit was cancelled.
  const char* pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  int iSelectedImage = 0;
  int cChildren = 0;
  LPARAM lParam = 0;
};

struct TVINSERTSTRUCT {
  HTREEITEM hParent = nullptr;
  HTREEITEM hInsertAfter = nullptr;
  TVITEM item;
};

struct NMTREEVIEW {
  NMHDR hdr;
  UINT action = 0;
  TVITEM itemOld;
  TVITEM itemNew;
  POINT ptDrag{};
};

struct NMTVKEYDOWN {
  NMHDR hdr;
  WORD wVKey = 0;
  UINT flags = 0;
};

struct NMTVDISPINFO {
  NMHDR hdr;
  TVITEM item;
};

class CTreeCtrlBase {
 public:
  CTreeCtrlBase();
  virtual ~CTreeCtrlBase();
  CTreeCtrlBase(const CTreeCtrlBase&) = delete;
  CTreeCtrlBase& operator=(const CTreeCtrlBase&) = delete;

  // The window that is the tree control.
  virtual CWnd* GetTreeWnd() const = 0;

  // --- Items ---------------------------------------------------------------------------
  HTREEITEM InsertItem(const TVINSERTSTRUCT* pInsert);
  HTREEITEM InsertItem(UINT nMask, const char* lpszItem, int nImage, int nSelectedImage, UINT nState,
                       UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
  HTREEITEM InsertItem(const char* lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
  HTREEITEM InsertItem(const char* lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST);
  // Deletes the item and its children (TVN_DELETEITEM for each).
  BOOL DeleteItem(HTREEITEM hItem);
  BOOL DeleteAllItems();
  BOOL ItemExists(HTREEITEM hItem) const;
  UINT GetCount() const;

  BOOL GetItem(TVITEM* pItem) const;
  BOOL SetItem(const TVITEM* pItem);
  std::string GetItemText(HTREEITEM hItem) const;
  BOOL SetItemText(HTREEITEM hItem, const char* lpszItem);
  LPARAM GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, LPARAM dwData);
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
  // The check box (state image 2 checked, 1 unchecked, 3 partly: some of the
  // items below are checked; a click checks it).
  BOOL GetCheck(HTREEITEM hItem) const;
  BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);
  BOOL ItemHasChildren(HTREEITEM hItem) const;
  // Whether the item lies in the branch of the ancestor (below it).
  BOOL IsDescendantItem(HTREEITEM hItem, HTREEITEM hAncestor) const;

  // --- The walk ----------------------------------------------------------------------------
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
  HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
  HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }

  // --- Selection, branches, view ----------------------------------------------------------
  // Selects the item (null: none) as the program's choice (TVC_UNKNOWN);
  // FALSE when the parent refused.
  BOOL SelectItem(HTREEITEM hItem);
  BOOL Select(HTREEITEM hItem, UINT nCode);
  BOOL Expand(HTREEITEM hItem, UINT nCode);
  BOOL EnsureVisible(HTREEITEM hItem);
  // The item's rectangle in client coordinates (only its text with
  // bTextOnly); FALSE when the item is not shown.
  BOOL GetItemRect(HTREEITEM hItem, RECT* lpRect, BOOL bTextOnly) const;
  // The width the tree needs to show every item whole, the collapsed ones
  // too: each item's indentation, images and text, the frame and a vertical
  // scroll bar.
  int GetIdealWidth() const;
  // The item at a client point, and where on it (TVHT_...).
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;

  // --- Image lists (kept by the caller) --------------------------------------------------
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  CImageList* GetImageList(int nImageListType) const;

  // --- Renaming ---------------------------------------------------------------------------
  // Opens the edit box over the item (after TVN_BEGINLABELEDIT); null when
  // refused or impossible.
  CEdit* EditLabel(HTREEITEM hItem);
  // The edit box while a label is edited, else null.
  CEdit* GetEditControl() const;
  // Ends the edit: with bCancel as Esc does, else as Enter does.
  BOOL EndEditLabelNow(BOOL bCancel);

  // The style bits of the window took effect (buttons, lines at the root,
  // check boxes).
  void ApplyTreeStyle();

  // Platform code: the widget (it keeps the control's state), and the
  // control's own handling of its messages (keys, mouse, destruction); TRUE
  // when the message was the control's.
  qv::TreeWidget* GetTreeWidget() const;
  BOOL TreeDefWindowProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // Creates the control's window for `self` over a new tree widget.
  BOOL CreateTreeWindow(CWnd* self, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        void* pContext);
  // Sends a notification to the parent (or reflects it when there is none).
  LRESULT SendTreeNotify(NMHDR* pHdr, UINT code);
  // Ends an open label edit (its edit box is closing).
  void FinishLabelEdit(BOOL bCancel);

 private:
  // Selects as the user or the program chose (TVC_...), with the
  // notifications and the single expand.
  BOOL DoSelect(HTREEITEM hItem, UINT action);
  // Expands or collapses as the user asked, with the notifications.
  BOOL UserExpand(HTREEITEM hItem, UINT nCode);
  BOOL HandleKey(UINT vk);
  // Where the item's text begins inside its row.
  int ItemLabelOffset(HTREEITEM hItem) const;

 protected:
  // Called by the destructor of the class that is the window: a window
  // still standing when the object ends no longer reaches the tree's parts
  // of the object, which are gone before its window is.
  void LetGoOfTreeWidget();
};
