#include "framework/ui/binding/ZebTreeNode.h"

#include "framework/ui/binding/VnChangeView.h"

IMPLEMENT_DYNCREATE(CZebTreeNode, CObject)

CZebTreeNode::~CZebTreeNode() {
  if (m_pLink) m_pLink->RemoveTreeNode(this);
}

// The tree control that shows the images is not part of the data model; a
// node without an item has nothing to update.
void CZebTreeNode::UpdateImages(BOOL) {}
