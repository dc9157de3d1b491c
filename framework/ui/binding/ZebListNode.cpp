/*
 * Lets CZebListNode be created at run time, with CZebListItemNode as base.
 */
#include "framework/ui/binding/ZebListNode.h"

IMPLEMENT_DYNCREATE(CZebListNode, CZebListItemNode)
