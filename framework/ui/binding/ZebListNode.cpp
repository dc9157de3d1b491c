#include "framework/ui/binding/ZebListNode.h"

IMPLEMENT_DYNCREATE(CZebListItemNode, CZebTreeNode)
IMPLEMENT_DYNCREATE(CZebListNode, CZebListItemNode)
