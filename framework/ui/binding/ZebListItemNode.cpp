/*
 * Lets CZebListItemNode be created at run time from its class information.
 */
#include "framework/ui/binding/ZebListItemNode.h"

IMPLEMENT_DYNCREATE(CZebListItemNode, CZebTreeNode)
