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
  std::unique_ptr<CVnSpreadInfo> m_pListSpreadInfo;
  int m_nDefaultImage = 3;
  int m_nChildLinkIndex = -1;
  DWORD m_dwChildLinkFlags = 3;
};
