#pragma once
// Node of the navigation tree for a record list: it shows one child item per
// record, made through the view link each record answers for the child link
// index. It owns a description over the list, through which the children's
// texts are read and the list's inserted and removed records reach it.
// Made without a description, with image 3 for children that have none and
// no child link index yet.

#include "framework/data/binding/ZebListItemNode.h"

class CVnRecord;
class CVnRecordList;

class CZebListNode : public CZebListItemNode {
  DECLARE_DYNCREATE(CZebListNode)

 public:
  CZebListNode();
  ~CZebListNode() override;

  BOOL OnSourceChanged(CVnUpdateData& change) override;

  // Makes one child item per record of the list (the node must have its
  // item and its list description): the list's inserted and removed
  // records reach this node from now on; each record's link of the child
  // link index (created, with the child link flags, when createLinks is
  // set; -1 flags keep the present ones) gives the child's node and image
  // (the default image when the link has none), and with createLinks the
  // link joins the link chain under this node's link. A record without a
  // link gets no item.
  void BuildChildren(int defaultImage, BOOL createLinks, int childLinkIndex, int childLinkFlags);
  // A record was inserted: its item goes where the record went among the
  // children (first, last, or at the record's row for an insert before or
  // after), and the rows of the children after it move down by one.
  BOOL OnRecordsInserted(CVnRecordRow& row) override;
  // Rows were removed: their items go (a selected one hands the selection
  // to this node's item first) and the rows after them move up.
  BOOL OnRecordsRemoved(CVnRecordRange& range) override;
  // The node's item when the node lives in the tree, else an empty one.
  CTreeItemRef GetItemInView(CTreeCtrlBase* tree) const;

  // The link flags the children's links get.
  virtual DWORD GetChildLinkFlags();
  // The text of a cell of the list's description; FALSE without one.
  virtual BOOL GetRecordText(std::string& text, int column, int row);
  // The record's view link at the index (only an existing one when asked).
  virtual CVnChangeView* GetChangeView(CVnRecord* record, int index, BOOL existingOnly);

  // The description over the list, owned by the node.
  CVnSpreadInfo* CreateSpreadInfo(CVnDataSource* owner, CVnRecordList* list);
  CVnSpreadInfo* GetListSpreadInfo() const { return m_pListSpreadInfo.get(); }
  // The list description's grid column shows the record column; the grid
  // column becomes the node's column.
  void SetTextColumn(int recordColumn, int gridColumn);

  int GetDefaultImage() const { return m_nDefaultImage; }
  void SetDefaultImage(int image) { m_nDefaultImage = image; }
  int GetChildLinkIndex() const { return m_nChildLinkIndex; }
  void SetChildLinkIndex(int index) { m_nChildLinkIndex = index; }
  // -1 keeps the present flags.
  void SetChildLinkFlags(int flags) {
    if (flags != -1) m_dwChildLinkFlags = static_cast<DWORD>(flags);
  }

 private:
  // Makes the child item of the record at the row after the item `after`
  // (TVI_FIRST, TVI_LAST or a child); the link it was made from or none.
  CZebTreeNode* MakeChild(CVnRecord* record, int row, HTREEITEM after, BOOL createLinks, BOOL* linkCreated);

  std::unique_ptr<CVnSpreadInfo> m_pListSpreadInfo;
  int m_nDefaultImage = 3;
  int m_nChildLinkIndex = -1;
  DWORD m_dwChildLinkFlags = 3;
};
