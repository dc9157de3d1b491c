#pragma once
// Base of the nodes of the navigation tree: each item of the tree carries one
// as its item data and stands through it for the data of a view link. A node
// may own a grid description over its data and a control source that binds
// the item's check state or text to one cell of it; the node keeps the
// item's text and check state in step with that cell, and the tree control
// shows them. The data sources make the nodes (CVnDataSource::CreateTreeNode);
// the tree owns a node once it has it.

#include <memory>
#include <string>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/binding/TreeItemRef.h"
#include "platform/base/Object.h"

class CMessageTarget;
class CTreeCtrlBase;
class CVnChangeView;
class CVnDataSource;
class CVnRecordRange;
class CVnRecordRow;
class CVnSpreadInfo;
class CVnTreeNodeSource;
class CVnUpdateData;

class CZebTreeNode : public CObject {
  DECLARE_DYNCREATE(CZebTreeNode)

 public:
  // Change flags of the item's edits stored in the data (a user edit from a
  // display).
  static constexpr DWORD kStoreFlags = VNCF_CHECK_BOX_EDIT;

  CZebTreeNode();
  // Deletes the control source and the description, and leaves the node
  // list of its link.
  ~CZebTreeNode() override;
  CZebTreeNode(const CZebTreeNode&) = delete;
  CZebTreeNode& operator=(const CZebTreeNode&) = delete;

  // --- Operations the node classes override ----------------------------------------------
  // The text the item stands for (the base: the item's text).
  virtual void GetItemText(std::string& text);
  // A value the node is registered for changed: the bound cell's new value
  // becomes the item's check state (bool) or text (text). TRUE when it was
  // the bound cell; FALSE for another cell or without a control source.
  virtual BOOL OnSourceChanged(CVnUpdateData& change);
  // The bound cell's value into the item: TRUE when loaded and without a
  // control source; FALSE for a cell of another type.
  virtual BOOL LoadFromSource();
  // The item's check state or text into the bound cell (an undoable user
  // edit): TRUE when stored and without a control source; FALSE for a cell of
  // another type.
  virtual BOOL StoreToSource();
  // The user renamed the item (the base keeps no name).
  virtual void SetItemText(const std::string& text);
  // A record was inserted into the list the node shows (the base: FALSE).
  virtual BOOL OnRecordsInserted(CVnRecordRow& row);
  // Called on a child node after its item was made; TRUE when the child's
  // link was created for it. The program's nodes override it.
  virtual BOOL OnChildItemMade(BOOL linkCreated);
  // Rows were removed from the list the node shows (the base: FALSE).
  virtual BOOL OnRecordsRemoved(CVnRecordRange& range);
  // Called on each child before a removal is handled. The program's nodes
  // override it.
  virtual BOOL OnBeforeRemoval();
  // Whether the item may be renamed to the text (the base: never).
  virtual BOOL CanRenameTo(const std::string& text);
  // The user's rename of the item: SetItemText, then (for a node other than
  // a list item's, which stores the name itself) the text into the node's
  // bound cell, once (a refused name is told once).
  void Rename(const std::string& text);

  // --- The node's data ---------------------------------------------------------------------
  // A new description owned by the node, initialised for the owner and bound
  // to the source (a record or a list).
  CVnSpreadInfo* CreateSpreadInfo(CVnDataSource* owner, CVnDataSource* source);
  CVnSpreadInfo* GetSpreadInfo() const { return m_pSpreadInfo.get(); }
  // The description's grid column shows the record column as a plain column;
  // the grid column becomes the node's column.
  void SetTextColumn(int recordColumn, int gridColumn);
  // Binds the item to a cell of a description (a bool cell as check state, a
  // text cell as text); the row and column are remembered.
  void BindSource(CVnSpreadInfo* info, int column, int row);
  CVnTreeNodeSource* GetControlSource() const { return m_pControlSource.get(); }

  // The link, none while detached.
  CVnChangeView* GetDataSource() const { return m_bDetached ? nullptr : m_pLink; }
  // The node's data went away: it answers no data from now on.
  void Detach() { m_bDetached = TRUE; }
  BOOL IsDetached() const { return m_bDetached; }
  CVnChangeView* GetLink() const { return m_pLink; }
  void SetLink(CVnChangeView* link) { m_pLink = link; }

  int GetRow() const { return m_nRow; }
  void SetRow(int row) { m_nRow = row; }
  int GetColumn() const { return m_nColumn; }

  // Where the node's item lives: the item handle and the tree control, whose
  // window is the node's view (the window of the node's control source).
  HTREEITEM GetItemHandle() const { return m_hItem; }
  CTreeCtrlBase* GetTree() const { return m_pTree; }
  CMessageTarget* GetView() const { return m_pView; }
  void SetItem(HTREEITEM item, CTreeCtrlBase* tree);
  // Only the view, for a node that lives without a tree control.
  void SetView(CMessageTarget* view) { m_pView = view; }
  // The node's item, found by a depth-first search of its tree for the item
  // whose data is this node (empty when it has none).
  CTreeItemRef GetItem() const;

  // The item's text and check state: those of the item when it is in a
  // tree, else as the node last set them. Setting them sets the item's.
  std::string GetItemLabel() const;
  void SetItemLabel(const std::string& text);
  BOOL GetItemCheck() const;
  void SetItemCheck(BOOL check);

  // Unless detached, the item's images follow the link's (with the parents
  // when asked).
  virtual void UpdateImages(BOOL recursive);

 protected:
  CVnChangeView* m_pLink = nullptr;
  std::unique_ptr<CVnSpreadInfo> m_pSpreadInfo;
  int m_nRow = 0;
  int m_nColumn = 0;
  HTREEITEM m_hItem = nullptr;
  CTreeCtrlBase* m_pTree = nullptr;
  CMessageTarget* m_pView = nullptr;
  BOOL m_bDetached = FALSE;
  std::unique_ptr<CVnTreeNodeSource> m_pControlSource;
  std::string m_strItemText;
  BOOL m_bItemCheck = FALSE;
};
