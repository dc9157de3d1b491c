/*
 * Drives a document's tree: a selection change sets up the other panes, and edits reach the data
 * through the items' view links. For an arrow key OnTreeKeyDown records the direction,
 * OnSelChanging refuses a grouping item and asks WalkFrom for another, and a posted
 * VNM_SELECTTREENODE selects that one; OnSelChanged then has the panes filled. Update brackets are
 * counted, and the images are brought up to date when the last one closes. Paste and drop share
 * the search by clipboard format and PasteInto. The nodes belong to their items and are freed in
 * OnDeleteItem.
 */
#include "framework/ui/TreeViewEx.h"

#include <functional>
#include <memory>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnDataSource.h"
#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "framework/data/undo/UserEdit.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnOutputView.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/HelpContexts.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Menu.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"

IMPLEMENT_DYNCREATE(CTreeViewEx, CTreeView)

BEGIN_MESSAGE_MAP(CTreeViewEx, CTreeView)
ON_MESSAGE(VNM_BEGINUPDATE, OnBeginUpdate)
ON_MESSAGE(VNM_BEGINCHANGE, OnBeginUpdate)
ON_MESSAGE(VNM_ENDUPDATE, OnEndUpdate)
ON_MESSAGE(VNM_ENDCHANGE, OnEndUpdate)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnItemsChanged)
ON_MESSAGE(VNM_SELECTTREENODE, OnSelectNode)
ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
ON_NOTIFY_REFLECT(TVN_SELCHANGING, OnSelChanging)
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
ON_NOTIFY_REFLECT(TVN_KEYDOWN, OnTreeKeyDown)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
ON_NOTIFY_REFLECT(TVN_SINGLEEXPAND, OnSingleExpand)
ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
END_MESSAGE_MAP()

CDocument* CTreeViewEx::s_pDragSourceDocument = nullptr;

namespace {

constexpr UINT kHintTreeChanged = 32818;
// The repeat data of a key the tree sends itself again.
constexpr LPARAM kKeyRepeatData = 0x1000001;

// A bracket for the tree views: for all views or with the tree views' bit.
bool ForTrees(LPARAM kind) { return kind == CUserAction::kAllViews || (kind & CUserAction::kTreeViews) != 0; }

bool IsModifierKey(UINT key) { return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU; }

// A document that is not a CVnDocument gets no message, and the result is then 0.
LRESULT SendToViews(CDocument* document, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* vn = dynamic_cast<CVnDocument*>(document);
  return vn ? vn->SendMessageToViews(message, wParam, lParam) : 0;
}

}  // namespace

CTreeViewEx::CTreeViewEx() = default;

CTreeViewEx::~CTreeViewEx() = default;

int CTreeViewEx::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CTreeView::OnCreate(lpCreateStruct) == -1) return -1;
  // Registered only after the base has created the window, since a drop target is tied to a window
  // handle.
  m_dropTarget.Register(this);
  return 0;
}

void CTreeViewEx::OnDestroy() {
  // Revoked before the base handles the destruction, while the window handle is still valid.
  m_dropTarget.Revoke();
  CTreeView::OnDestroy();
}

BOOL CTreeViewEx::LoadContextMenu(CMenu&) { return FALSE; }

void CTreeViewEx::ModifyTreeStyle(DWORD dwStyle, BOOL bOn) {
  // The first argument holds the bits to remove and the second the bits to add, so each call
  // either clears or sets.
  ModifyStyle(bOn ? 0 : dwStyle, bOn ? dwStyle : 0);
  ApplyTreeStyle();
  RedrawWindow();
}

void CTreeViewEx::UpdateAllImages() {
  // The root reference is just the first top-level item, so its siblings are walked as well.
  for (CTreeItemRef item = GetRootItemRef(); !item.IsNull(); item = item.GetNextSibling())
    item.UpdateImagesRecursive();
}

BOOL CTreeViewEx::InsertItem(CTreeItemRef& item, const std::string& text, int image, int selectedImage,
                             CVnChangeView* link, CTreeItemRef parent, HTREEITEM after) {
  // A null parent puts the item at the top level. The caller's reference is overwritten in either
  // case and is null when the insertion failed.
  item = CTreeItemRef::InsertItem(this, text, image, selectedImage, link,
                                  parent.IsNull() ? TVI_ROOT : parent.GetHandle(), after);
  return !item.IsNull();
}

BOOL CTreeViewEx::SelectRecord(CVnDataSource* source, int viewIndex) {
  CVnChangeView* link = source ? source->GetChangeView(viewIndex, TRUE) : nullptr;
  CTreeItemRef item = FindItemByObject(link);
  return !item.IsNull() && item.Select();
}

BOOL CTreeViewEx::GetSelectedItemText(std::string& text) {
  CZebTreeNode* node = GetSelectedItemRef().GetNode();
  if (!node) return FALSE;
  node->GetItemText(text);
  return TRUE;
}

CTreeItemRef CTreeViewEx::HitTestItem(CPoint point) { return CTreeItemRef(HitTest(point), this); }

CTreeItemRef CTreeViewEx::FindItemByFormat(COleDataObject* pDataObject) {
  if (!pDataObject) return CTreeItemRef();
  // Held in a std::function because the lambda calls itself for the children.
  std::function<CTreeItemRef(CTreeItemRef)> search = [&](CTreeItemRef start) -> CTreeItemRef {
    for (CTreeItemRef item = start; !item.IsNull(); item = item.GetNextSibling()) {
      CVnChangeView* link = item.GetObject();
      const int formats = link ? link->GetClipboardFormatCount() : 0;
      if (formats > 0 && pDataObject->IsDataAvailable(link->GetClipboardFormatAt(0))) return item;
      // The children come between the item's first format and its further ones. If A takes F1 and
      // F2 and its child B takes F2 first, data offering only F2 goes to B; without such a child
      // it goes to A.
      CTreeItemRef inChildren = search(item.GetChild());
      if (!inChildren.IsNull()) return inChildren;
      for (int i = 1; i < formats; ++i) {
        if (pDataObject->IsDataAvailable(link->GetClipboardFormatAt(i))) return item;
      }
    }
    return CTreeItemRef();
  };
  return search(GetRootItemRef());
}

// ---------------------------------------------------------------------------
// Brackets and refreshes

LRESULT CTreeViewEx::OnBeginUpdate(WPARAM, LPARAM lParam) {
  if (ForTrees(lParam)) ++m_nUpdateNesting;
  return 0;
}

LRESULT CTreeViewEx::OnEndUpdate(WPARAM, LPARAM lParam) {
  // An end without an open bracket is ignored, so the count does not go below 0. Two nested
  // brackets run 1, 2, 1, 0, and only the step to 0 updates the images.
  if (!ForTrees(lParam) || m_nUpdateNesting <= 0) return 0;
  if (--m_nUpdateNesting == 0) UpdateAllImages();
  return 0;
}

LRESULT CTreeViewEx::OnItemsChanged(WPARAM wParam, LPARAM lParam) {
  // Single changes are dropped while a bracket is open, because the closing OnEndUpdate goes over
  // all images anyway.
  if (wParam == 0 || m_nUpdateNesting > 0) return 0;
  if (lParam) {
    // The item of the same link in this tree (the reference may be another
    // tree's).
    const auto* ref = reinterpret_cast<const CTreeItemRef*>(lParam);
    CTreeItemRef item = FindItemByObject(ref->GetObject());
    if (!item.IsNull()) item.UpdateImages(FALSE);
  } else {
    UpdateAllImages();
  }
  return 0;
}

LRESULT CTreeViewEx::OnHelpHitTest(WPARAM, LPARAM) { return HelpContexts::kDocumentWindow; }

LRESULT CTreeViewEx::OnSelectNode(WPARAM wParam, LPARAM) {
  // The message was posted, so the node may be gone by now; the pointer is looked up among the
  // tree's items and not dereferenced here.
  CTreeItemRef item = FindItemByNode(reinterpret_cast<CZebTreeNode*>(wParam));
  if (item.IsNull()) return 0;
  // The flag is set just while Select runs, so that OnSingleExpand, which is called from within
  // it, can tell this selection from others.
  m_bSelectingByMessage = TRUE;
  item.Select();
  m_bSelectingByMessage = FALSE;
  return 0;
}

// ---------------------------------------------------------------------------
// Keys

void CTreeViewEx::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // Modifier keys leave the count alone. The first press of Down gives 1, its first repeat 2, and
  // from 2 on OnSelChanging refuses to move the selection.
  if (!IsModifierKey(nChar)) {
    // A key held down comes again with its repeat bit (or the same key
    // without a release between).
    if (nChar == m_nLastKey) {
      ++m_nKeyRepeat;
    } else {
      m_nLastKey = nChar;
      m_nKeyRepeat = 1;
    }
  }
  // The base call comes last because it can move the selection, and OnSelChanging reads the count
  // during that move.
  CTreeView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CTreeViewEx::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!IsModifierKey(nChar)) {
    // The release of any key but a modifier clears the count, even if another key is still held
    // down.
    m_nLastKey = 0;
    m_nKeyRepeat = 0;
  }
  CTreeView::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CTreeViewEx::OnKillFocus(CWnd* pNewWnd) {
  // The release of a held key goes to the window that has the focus then, so without this reset
  // the key would still count as pressed when the focus comes back.
  m_nLastKey = 0;
  m_nKeyRepeat = 0;
  CTreeView::OnKillFocus(pNewWnd);
}

void CTreeViewEx::OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult) {
  const UINT key = reinterpret_cast<NMTVKEYDOWN*>(pNMHDR)->wVKey;
  // Backspace goes to the parent in a tree control and is therefore walked as left. The range test
  // relies on left, up, right and down having consecutive key codes, 0x25 to 0x28. Any other key
  // leaves 0, which WalkFrom treats as no direction.
  if (key == VK_BACK)
    m_nPendingKey = VK_LEFT;
  else if (key >= VK_LEFT && key <= VK_DOWN)
    m_nPendingKey = key;
  else
    m_nPendingKey = 0;
  *pResult = 0;
}

// ---------------------------------------------------------------------------
// Selection

CTreeItemRef CTreeViewEx::Candidate(const CTreeItemRef& item) {
  CTreeItemRef child = item.GetChild();
  // A leaf has no candidate; WalkFrom takes the null reference as the sign to walk on from it.
  if (child.IsNull()) return CTreeItemRef();
  CVnChangeView* link = item.GetObject();
  if (link && link->GetViewClass()) {
    CTreeItemRef same = item.FindByViewClass(link->GetViewClass());
    if (!same.IsNull()) return same;
  }
  return child;
}

// Walks the tree depth-first from the root until it meets one of the two; the one met first comes
// before the other. A null item, or the same item twice, gives FALSE. The cost grows with the size
// of the tree, and WalkFrom may call this at each step upwards.
BOOL CTreeViewEx::ComesBefore(const CTreeItemRef& a, const CTreeItemRef& b) {
  if (a.IsNull() || b.IsNull() || a == b) return FALSE;
  for (CTreeItemRef item = GetRootItemRef(); !item.IsNull();) {
    if (item == a) return TRUE;
    if (item == b) return FALSE;
    // The next item in depth-first order.
    CTreeItemRef next = item.GetChild();
    // Without a child the walk climbs until some ancestor has a next sibling. If A has the single
    // child A1 and is followed by B, the climb goes from A1 to A and finds B. After the last item
    // of the tree the climb ends with a null item, which stops both loops.
    while (next.IsNull() && !item.IsNull()) {
      next = item.GetNextSibling();
      if (next.IsNull()) item = item.GetParent();
    }
    item = next;
  }
  return FALSE;
}

CTreeItemRef CTreeViewEx::WalkFrom(CTreeItemRef item, CTreeItemRef oldItem, UINT key) {
  CTreeItemRef root = GetRootItemRef();
  CTreeItemRef current = item;
  CTreeItemRef candidate = Candidate(current);
  // The root is not walked away from: its candidate is the answer, even a null one.
  if (current == root) return candidate;
  // Without a direction the candidate is taken if there is one, and a leaf is left as if by the
  // down key. A click on an empty grouping item followed by a sibling that can be edited thus
  // selects that sibling.
  if (!key && candidate.IsNull()) key = VK_DOWN;
  if (!key) return candidate;
  // Every step reaches another item; the walk cannot take more steps than
  // twice the items (down the tree once, up it once).
  for (UINT steps = 0; steps <= 2 * GetCount() + 2; ++steps) {
    CTreeItemRef next;
    switch (key) {
      case VK_UP:
        // The candidate must not be the item just left or lie after it, or the up key would move
        // down or stand still. Take groups G1 (child E1) and G2 (child E2) below the root, with Up
        // pressed on E2: G2 is refused and its candidate is E2 itself, so the walk steps to G1,
        // whose candidate E1 comes before E2 and is returned.
        if (!candidate.IsNull() && !(candidate == oldItem) && !ComesBefore(oldItem, candidate))
          return candidate;
        next = current.GetPrevSibling();
        if (next.IsNull()) next = current.GetParent();
        break;
      case VK_LEFT:
        // Left takes a single step of its own, to the previous sibling or else the parent, and
        // then goes on as up, with the candidate test above.
        if (!current.HasNoEditTarget()) return current;
        next = current.GetPrevSibling();
        if (next.IsNull()) next = current.GetParent();
        key = VK_UP;
        break;
      default:  // right and down
        if (!candidate.IsNull()) return candidate;
        next = current.GetChild();
        if (next.IsNull()) next = current.GetNextSibling();
        if (next.IsNull()) {
          // At the bottom of a branch the walk turns and goes on as up.
          key = VK_UP;
          next = current.GetPrevSibling();
          if (next.IsNull()) next = current.GetParent();
        }
        break;
    }
    // With nowhere left to go, the current item's candidate is the answer, null or not.
    if (next.IsNull()) return candidate;
    current = next;
    // An item that can be edited ends the walk; the root too.
    if (!current.HasNoEditTarget() || current == root) return current;
    candidate = Candidate(current);
  }
  // When the steps run out the result is null, on which OnSelChanging posts nothing and the old
  // selection stays.
  return CTreeItemRef();
}

void CTreeViewEx::OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
  *pResult = 0;
  // A key held down moves nothing until it is released.
  if (m_nKeyRepeat >= 2) {
    *pResult = TRUE;
    return;
  }
  CTreeItemRef newItem(nm->itemNew.hItem, this);
  // An item with an edit target may be selected as it is; a null item, meaning that the selection
  // is being taken away, passes too. Everything below deals with grouping items.
  if (newItem.IsNull() || !newItem.HasNoEditTarget()) return;
  // An item whose data went away (it is being deleted) is never selected.
  CVnChangeView* link = newItem.GetObject();
  if (!link || !link->GetSource()) {
    *pResult = TRUE;
    return;
  }
  // A grouping item is passed over: the walk chooses the item to select
  // instead, once this notice has returned.
  *pResult = TRUE;
  CTreeItemRef target = WalkFrom(newItem, CTreeItemRef(nm->itemOld.hItem, this), m_nPendingKey);
  // Selecting the refused item again would only bring the same refusal, so a walk that ends where
  // it began posts nothing.
  if (!target.IsNull() && !(target == newItem)) {
    if (CZebTreeNode* node = target.GetNode())
      PostMessage(VNM_SELECTTREENODE, reinterpret_cast<WPARAM>(node), 0);
  }
}

void CTreeViewEx::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
  *pResult = 0;
  CTreeItemRef newItem(nm->itemNew.hItem, this);
  CTreeItemRef oldItem(nm->itemOld.hItem, this);
  // A grouping item that was selected with a key pending is not shown in the panes; the tree gets
  // the key again to move on. Down is sent as right, which opens a closed item or goes to its
  // first child, where down could pass the branch by. The root is exempt and is shown like an item
  // that can be edited.
  if (m_nPendingKey && !newItem.IsNull() && newItem.HasNoEditTarget() && !(newItem == GetRootItemRef())) {
    // The walk goes on by the key.
    const UINT key = m_nPendingKey == VK_DOWN ? VK_RIGHT : m_nPendingKey;
    PostMessage(WM_KEYDOWN, key, kKeyRepeatData);
    return;
  }
  // The walk has ended. If the key stayed, a later click on a grouping item would be walked in the
  // old direction.
  m_nPendingKey = 0;
  OnSelectionChanged(oldItem, newItem);
}

BOOL CTreeViewEx::OnSelectionChanged(CTreeItemRef oldItem, CTreeItemRef newItem) {
  auto* frame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame());
  CVnChangeView* link = newItem.GetObject();
  // The tree is there while its selection changes; a tree asked to go
  // meanwhile (its window closing) opens nothing more.
  if (link && frame) {
    // Both panes are set up before any data is handed over, because GetTopView and GetBottomView
    // below have to find the views that belong to the new link.
    if (link->GetViewClass()) frame->ReplaceTopView(link->GetViewClass(), m_bFirstSelection);
    if (IsDestroyPending()) return TRUE;
    if (link->GetFrameClass()) frame->SetupBottomPane(link->GetFrameClass(), link->GetFrameFlags(), FALSE);
    if (IsDestroyPending()) return TRUE;
    // ReplaceTopView is told that this is the first selection until one has got past both panes.
    m_bFirstSelection = FALSE;
    // For a link without this flag the panes are set up, but no record is handed to them here.
    if (link->GetLinkFlags() & CVnChangeView::kAttachView) {
      // The upper view shows the link's data.
      if (CView* upper = frame->GetTopView()) {
        upper->SendMessage(VNM_REFRESH, 0, 0);
        upper->SendMessage(VNM_SHOWRECORD, 1, reinterpret_cast<LPARAM>(link->GetSource()));
        upper->SendMessage(VNM_FOCUSNAME, 0, 0);
      }
      if (auto* drawing = dynamic_cast<CVnDrawView*>(frame->GetBottomView())) {
        // Painted once, when the drawing stands, with the window's next
        // painting: a program's own handling of the selection may make the
        // pane invalid again right after.
        drawing->BeginUpdate();
        drawing->OnUpdateObject(link);
        drawing->EndUpdate(FALSE);
      } else if (auto* output = dynamic_cast<CVnOutputView*>(frame->GetBottomView())) {
        // An output view is redrawn at once, unlike the drawing above, which waits for the next
        // painting.
        output->OnUpdateObject(link);
        output->RedrawWindow();
      }
    }
    frame->OnUpdateFrameTitle(TRUE);
  }
  // The views are told of the item that was left, so that its images can follow. The message
  // carries the address of a parameter, which is valid only until this method returns, so a
  // receiver must not keep it.
  if (!oldItem.IsNull())
    SendToViews(GetDocument(), VNM_TREEITEMCHANGED, 1, reinterpret_cast<LPARAM>(&oldItem));
  return TRUE;
}

void CTreeViewEx::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
  *pResult = 0;
  CTreeItemRef item(nm->itemNew.hItem, this);
  if (nm->action != TVE_COLLAPSE || !item.HasNoEditTarget()) return;
  // Collapsing a grouping item that holds the selection selects it: the
  // walk then goes on to the left.
  CTreeItemRef selected = GetSelectedItemRef();
  // The collapse itself goes ahead, as the result stays 0; only the direction is prepared for the
  // selection change that follows. With the selection outside the branch nothing is selected anew,
  // and the key is left as it was.
  if (selected == item || selected.IsDescendantOf(item)) m_nPendingKey = VK_LEFT;
}

void CTreeViewEx::OnSingleExpand(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
  CTreeItemRef oldItem(nm->itemOld.hItem, this);
  CTreeItemRef newItem(nm->itemNew.hItem, this);
  *pResult = TVNRET_DEFAULT;
  if (oldItem.IsNull() || newItem.IsNull()) return;
  if (oldItem.GetParent() == newItem.GetParent()) return;  // the old branch collapses
  // TVNRET_SKIPOLD keeps the old branch open, while the default lets it collapse. Going from A1
  // under A to B1 under B, with A and B under the same parent, the grandparents match: a selection
  // made by OnSelectNode then closes A, any other leaves it open. At differing depths the old
  // branch stays open in both cases.
  const bool sameGrandparent =
      !oldItem.GetParent().IsNull() && oldItem.GetParent().GetParent() == newItem.GetParent().GetParent();
  if (sameGrandparent && m_bSelectingByMessage) return;
  *pResult = TVNRET_SKIPOLD;
}

void CTreeViewEx::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
  delete reinterpret_cast<CZebTreeNode*>(nm->itemOld.lParam);
  // The item may still be reached by its handle during the deletion, so its data must not point to
  // the freed node.
  SetItemData(nm->itemOld.hItem, 0);
  *pResult = 0;
}

// ---------------------------------------------------------------------------
// Renaming

void CTreeViewEx::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
  // For this notice TRUE cancels the edit, so an item without a link, or with one that is not
  // renamable, never opens its edit box.
  CVnChangeView* link = CTreeItemRef(info->item.hItem, this).GetObject();
  *pResult = link && (link->GetLinkFlags() & CVnChangeView::kRenamable) ? FALSE : TRUE;
}

void CTreeViewEx::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
  // The label follows the stored name through its change notice.
  *pResult = FALSE;
  // The text is null when the user cancelled the edit; an empty name is dropped in the same way.
  if (!info->item.pszText || !*info->item.pszText) return;
  const std::string text = info->item.pszText;
  CTreeItemRef item(info->item.hItem, this);
  CZebTreeNode* node = item.GetNode();
  CVnChangeView* link = item.GetObject();
  // All grounds for refusal are tested before CUserEdit::Write, so a rejected name starts no edit
  // at all.
  if (!node || !link || !link->GetSource() || !link->GetSource()->IsRecord() || !node->CanRenameTo(text))
    return;
  CUserEdit::Write(GetDocument(), [&](CUserAction&) { node->Rename(text); });
  // The views that name the list's records (a grid's choice of names) learn
  // the new name, as they learn of a record made or deleted.
  if (auto* document = dynamic_cast<CVnDocument*>(GetDocument())) document->NotifyTreeItemsChanged();
}

// ---------------------------------------------------------------------------
// Clipboard

void CTreeViewEx::OnEditCopy() {
  // While a label is being edited the command belongs to the text in its edit box and not to the
  // selected record. Cut and paste make the same choice.
  if (CEdit* edit = GetEditControl()) {
    edit->Copy();
    return;
  }
  CVnChangeView* link = GetSelectedItemRef().GetObject();
  CVnClipDataPtr data = link && link->CanCopy() ? link->CreateClipboardData() : nullptr;
  if (data) data->SetClipboard();
}

void CTreeViewEx::OnEditCut() {
  if (CEdit* edit = GetEditControl()) {
    edit->Cut();
    return;
  }
  CVnChangeView* link = GetSelectedItemRef().GetObject();
  if (!link || !link->CanCut()) return;
  // The data goes only once it is on the clipboard.
  CVnClipDataPtr data = link->CreateClipboardData();
  if (!data) return;
  data->SetClipboard();
  CVnChangeView* parent = link->GetParent();
  // Removal goes through the parent link. An item without one stays in place, and the cut has then
  // worked as a copy.
  if (!parent) return;
  CDocument* document = GetDocument();
  CUserEdit::Cut(document, [&](CUserAction&) {
    if (parent->CanRemoveChild(link)) parent->RemoveChild(link);
  });
  // The null sender means that no view is left out, so this tree is updated too; it is passed
  // along as the hint object.
  if (document) document->UpdateAllViews(nullptr, kHintTreeChanged, this);
}

void CTreeViewEx::OnEditPaste() {
  if (CEdit* edit = GetEditControl()) {
    edit->Paste();
    return;
  }
  COleDataObject data;
  data.AttachClipboard();
  // The data's format decides where it goes, not the selection: the tree is searched for an item
  // that takes it.
  CTreeItemRef target = FindItemByFormat(&data);
  CVnChangeView* link = target.GetObject();
  if (link && link->CanPaste()) PasteInto(target, data);
}

void CTreeViewEx::PasteInto(CTreeItemRef target, COleDataObject& data) {
  CDocument* document = GetDocument();
  CUserEdit::Paste(document, {CUserAction::kAllViews, nullptr}, [&](CUserAction& action) {
    if (CVnChangeView* link = target.GetObject()) {
      try {
        link->Paste(&data);
      } catch (...) {
        // A damaged data group changes nothing.
        action.RollBack();
      }
      // Reached after a rolled-back paste as well, because the handler above does not leave the
      // block.
      SendToViews(document, VNM_TREEITEMCHANGED, 1, reinterpret_cast<LPARAM>(&target));
    }
    if (document) document->UpdateAllViews(nullptr, kHintTreeChanged, this);
  });
}

void CTreeViewEx::OnUpdateEditCopy(CCmdUI* pCmdUI) {
  CVnChangeView* link = GetSelectedItemRef().GetObject();
  // Stays enabled during a label edit, since OnEditCopy then hands the command to the edit box.
  pCmdUI->Enable(GetEditControl() || (link && link->CanCopy()));
}

void CTreeViewEx::OnUpdateEditCut(CCmdUI* pCmdUI) {
  CVnChangeView* link = GetSelectedItemRef().GetObject();
  pCmdUI->Enable(GetEditControl() || (link && link->CanCut()));
}

void CTreeViewEx::OnUpdateEditPaste(CCmdUI* pCmdUI) {
  if (GetEditControl()) {
    pCmdUI->Enable(TRUE);
    return;
  }
  // Makes the same search and the same CanPaste test as OnEditPaste, so the command is enabled
  // just when a paste would find a taker.
  COleDataObject data;
  data.AttachClipboard();
  CVnChangeView* link = FindItemByFormat(&data).GetObject();
  pCmdUI->Enable(link && link->CanPaste());
}

// ---------------------------------------------------------------------------
// Drag and drop

void CTreeViewEx::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
  *pResult = 0;
  CTreeItemRef item(nm->itemNew.hItem, this);
  CVnChangeView* link = item.GetObject();
  CVnClipDataPtr data = link ? link->CreateClipboardData() : nullptr;
  // A link that makes no clipboard data cannot be dragged; leaving here keeps the source document
  // unset.
  if (!data) return;
  CRect start;
  item.GetRect(&start, FALSE);
  // Set for the length of DoDragDrop, which returns when the drag has ended. It is static because
  // the tree under the pointer may be another view, which compares it with its own document in
  // OnDragEnter.
  s_pDragSourceDocument = GetDocument();
  data->DoDragDrop(DROPEFFECT_COPY, &start);
  // The drag is over: a later drop from another program is not this one.
  s_pDragSourceDocument = nullptr;
}

DWORD CTreeViewEx::OnDragEnter(COleDataObject* pDataObject, DWORD, CPoint) {
  m_dwDropEffect = DROPEFFECT_NONE;
  // A document takes no data dragged from its own tree. During a drag from another program the
  // source is null, so the test lets it through.
  if (s_pDragSourceDocument && s_pDragSourceDocument == GetDocument()) return m_dwDropEffect;
  CVnChangeView* link = FindItemByFormat(pDataObject).GetObject();
  if (link && link->CanPaste()) m_dwDropEffect = DROPEFFECT_COPY;
  return m_dwDropEffect;
}

// The answer of OnDragEnter holds for the whole drag: the target follows from the data's format
// and not from the pointer, so moving the pointer cannot change it.
DWORD CTreeViewEx::OnDragOver(COleDataObject*, DWORD, CPoint) { return m_dwDropEffect; }

BOOL CTreeViewEx::OnDrop(COleDataObject* pDataObject, DWORD dropEffect, CPoint) {
  // OnDragEnter gives the copy effect only when the item found can paste, so this test carries its
  // answer over to the drop. The search below finds the item by format again.
  if (dropEffect != DROPEFFECT_COPY || !pDataObject) return FALSE;
  PasteInto(FindItemByFormat(pDataObject), *pDataObject);
  return TRUE;
}

// ---------------------------------------------------------------------------
// Context menu

void CTreeViewEx::OnRButtonDown(UINT nFlags, CPoint point) {
  // The tree's own menu opens only when the tree already has the focus; otherwise the click is
  // left to the base.
  if (GetFocus() != this) {
    CTreeView::OnRButtonDown(nFlags, point);
    return;
  }
  CMenu menu;
  if (!LoadContextMenu(menu)) return;
  CMenu* popup = menu.GetSubMenu(0);
  POINT screen;
  GetCursorPos(&screen);
  // The frame is the owner of the menu, so the chosen command goes to the frame.
  if (popup) popup->TrackPopupMenu(0, screen.x, screen.y, GetParentFrame());
}

void CTreeViewEx::OnContextMenu(CWnd* pWnd, CPoint pos) {
  // The context-menu key: the menu of the selected item, as a right click.
  if (pos.x != -1 || pos.y != -1) {
    CTreeView::OnContextMenu(pWnd, pos);
    return;
  }
  CMenu menu;
  if (!LoadContextMenu(menu)) return;
  CMenu* popup = menu.GetSubMenu(0);
  CRect r(0, 0, 0, 0);
  GetSelectedItemRef().GetRect(&r, TRUE);
  // The menu opens at the lower left corner of the item's text. The rectangle is in client
  // coordinates and the menu needs screen ones: left 40 and bottom 66, in a client area that
  // begins at (100, 200) on the screen, give (140, 266).
  POINT at{r.left, r.bottom};
  ClientToScreen(&at);
  if (popup) popup->TrackPopupMenu(0, at.x, at.y, GetParentFrame());
}
