#pragma once
// The navigation tree of a document: the left pane of the document window
// (C3WaySplitterFrame). Each item stands for a record or list through its
// tree node and view link; selecting an item shows the link's views in the
// right-hand panes. Grouping items (links without an edit target) are passed
// over: the keyboard's walk goes on in the key's direction to an item that
// can be edited. The tree renames in place, cuts, copies and pastes data
// groups through the clipboard, takes data groups dragged from another
// document, offers a context menu and keeps the item images in step with
// the calculation state.

#include <string>
#include <vector>

#include "framework/data/binding/TreeItemRef.h"
#include "framework/ui/VnAuditFinding.h"
#include "platform/gui/OleDropTarget.h"
#include "platform/gui/TreeView.h"

class CCmdUI;
class CDocument;
class CMenu;
class COleDataObject;
class CVnChangeView;
class CVnDataSource;
class CZebTreeNode;

class CTreeViewEx : public CTreeView {
  DECLARE_DYNCREATE(CTreeViewEx)
  DECLARE_MESSAGE_MAP()

 public:
  DWORD GetTargetKinds() const override { return CMessageTarget::kView | CMessageTarget::kTreeView; }
  CTreeViewEx();
  // The items (and their nodes) go with the window.
  ~CTreeViewEx() override;

  // --- Operations the program trees override ------------------------------------------
  // The selection moved to a new item (Algorithms of the selection change):
  // the link's views replace the right-hand panes. TRUE.
  virtual BOOL OnSelectionChanged(CTreeItemRef oldItem, CTreeItemRef newItem);
  // The context menu (its first sub-menu is shown); FALSE: none (the base).
  virtual BOOL LoadContextMenu(CMenu& menu);

  // --- Items -----------------------------------------------------------------------------
  // Sets (bOn) or clears style bits; the control follows and is redrawn.
  void ModifyTreeStyle(DWORD dwStyle, BOOL bOn);
  CTreeItemRef GetSelectedItemRef() { return CTreeItemRef::Selected(this); }
  CTreeItemRef GetRootItemRef() { return CTreeItemRef::Root(this); }
  CTreeItemRef FindItemByObject(const CVnChangeView* link) { return GetRootItemRef().FindByObject(link); }
  CTreeItemRef FindItemByNode(const CZebTreeNode* node) { return GetRootItemRef().FindByNode(node); }
  // The item whose link takes the data (depth-first from the root): the
  // first item whose link's first clipboard format is offered; an item's
  // children are searched before its further formats, those before its
  // following siblings.
  CTreeItemRef FindItemByFormat(COleDataObject* pDataObject);
  void UpdateAllImages();
  // A new item (its node made by the link) under the parent after the item
  // `after`; the new item in item.
  BOOL InsertItem(CTreeItemRef& item, const std::string& text, int image, int selectedImage,
                  CVnChangeView* link, CTreeItemRef parent, HTREEITEM after = TVI_LAST);
  // Selects the item of the source's view link at the view index; FALSE
  // when the link is not shown in the tree.
  BOOL SelectRecord(CVnDataSource* source, int viewIndex);
  // The selected node's text (CZebTreeNode::GetItemText); FALSE without a
  // node.
  BOOL GetSelectedItemText(std::string& text);
  CTreeItemRef HitTestItem(CPoint point);

  // The check of the views: every item whose text is not the text its node
  // gives now, and every item whose data went away, one finding each;
  // nothing while the tree holds its updates back or a label is edited.
  // The program trees add what they keep besides.
  virtual void FindStaleItems(std::vector<CVnAuditFinding>& findings);

  // The nesting of open update brackets (0x8022/0x802C).
  int GetUpdateNesting() const { return m_nUpdateNesting; }
  // The document whose tree a drag started from (none while no drag runs).
  static CDocument* GetDragSourceDocument() { return s_pDragSourceDocument; }

  // Drop target of the view.
  DWORD OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DWORD OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  BOOL OnDrop(COleDataObject* pDataObject, DWORD dropEffect, CPoint point) override;

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnDestroy() override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnKillFocus(CWnd* pNewWnd) override;
  void OnRButtonDown(UINT nFlags, CPoint point) override;
  void OnContextMenu(CWnd* pWnd, CPoint pos) override;

  LRESULT OnBeginUpdate(WPARAM wParam, LPARAM lParam);
  LRESULT OnEndUpdate(WPARAM wParam, LPARAM lParam);
  LRESULT OnItemsChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnSelectNode(WPARAM wParam, LPARAM lParam);
  // The context help of the tree: the help topic on the document window.
  LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);

  void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
  void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSingleExpand(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);

  void OnEditCut();
  void OnEditCopy();
  void OnEditPaste();
  void OnUpdateEditCut(CCmdUI* pCmdUI);
  void OnUpdateEditCopy(CCmdUI* pCmdUI);
  void OnUpdateEditPaste(CCmdUI* pCmdUI);

  // The candidate of an item: its first descendant whose link has the item
  // link's view class, else its first child.
  CTreeItemRef Candidate(const CTreeItemRef& item);
  // Whether a comes before b in the tree (depth-first order).
  BOOL ComesBefore(const CTreeItemRef& a, const CTreeItemRef& b);
  // Where a refused selection of a grouping item goes: the walk in the
  // direction of the pending key (or a click's: the candidate).
  CTreeItemRef WalkFrom(CTreeItemRef item, CTreeItemRef oldItem, UINT key);
  // The data goes into the target item's link, bracketed for the views as
  // one undo step "Lim inn" (paste and drop).
  void PasteInto(CTreeItemRef target, COleDataObject& data);

  COleDropTarget m_dropTarget;
  int m_nUpdateNesting = 0;
  DWORD m_dwDropEffect = 0;
  UINT m_nPendingKey = 0;
  UINT m_nLastKey = 0;
  int m_nKeyRepeat = 0;
  BOOL m_bFirstSelection = TRUE;
  BOOL m_bSelectingByMessage = FALSE;

  static CDocument* s_pDragSourceDocument;
};
