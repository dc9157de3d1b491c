/*
 * Fills a group's tree item with its tables once the item is made, then sorts later change
 * notices. A notice about the record behind the node's own link goes to the item's handling, any
 * other to the list's handling.
 */
#include "timber/library/ProfilGruppeNode.h"

#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilTabellHolder.h"

IMPLEMENT_DYNCREATE(CProfilGruppeNode, CZebListNode)

CProfilGruppeNode::CProfilGruppeNode() = default;
CProfilGruppeNode::~CProfilGruppeNode() = default;

BOOL CProfilGruppeNode::OnChildItemMade(BOOL linkCreated) {
  auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(GetLink() ? GetLink()->GetSource() : nullptr);
  // A link source of another class, or a group without a table list, ends here with FALSE and no
  // children.
  if (!group || !group->GetTables()) return FALSE;
  CVnDataSource* owner = GetSpreadInfo() ? GetSpreadInfo()->GetOwner() : nullptr;
  CreateSpreadInfo(owner, group->GetTables());
  SetTextColumn(CProLibProfilTabellHolder::kColDescription, 0);
  BuildChildren(GetDefaultImage(), linkCreated, 0, -1);
  return linkCreated;
}

BOOL CProfilGruppeNode::OnSourceChanged(CVnUpdateData& change) {
  CVnDataSource* own = GetLink() ? GetLink()->GetSource() : nullptr;
  // The own record is recognised by address; without a link source every change takes the list
  // path.
  if (own && static_cast<CVnDataSource*>(change.m_cell.GetRecord()) == own)
    return CZebListItemNode::OnSourceChanged(change);
  return CZebListNode::OnSourceChanged(change);
}
