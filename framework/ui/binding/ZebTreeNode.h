#pragma once
// Base of the nodes of the navigation tree: each item of the tree carries one
// as its item data and stands through it for the data of a view link. The
// data sources make the nodes (CVnDataSource::CreateTreeNode); the tree owns
// a node once it has it.

#include "platform/base/Object.h"

class CVnChangeView;

class CZebTreeNode : public CObject {
  DECLARE_DYNCREATE(CZebTreeNode)

 public:
  CZebTreeNode() = default;
  // Leaves the node list of its link.
  ~CZebTreeNode() override;

  CVnChangeView* GetLink() const { return m_pLink; }
  void SetLink(CVnChangeView* link) { m_pLink = link; }
  // The item and the tree view the node lives in.
  void* GetItem() const { return m_hItem; }
  CObject* GetView() const { return m_pView; }
  void SetItem(void* item, CObject* view) {
    m_hItem = item;
    m_pView = view;
  }

  // The item's images follow the link's (with the parents when asked).
  virtual void UpdateImages(BOOL recursive);

 private:
  CVnChangeView* m_pLink = nullptr;
  void* m_hItem = nullptr;
  CObject* m_pView = nullptr;
};
