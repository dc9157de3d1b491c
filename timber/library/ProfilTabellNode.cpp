/*
 * Fills a table's tree item with its profiles and splits later change notices between the node's
 * two roles. As a list item it handles changes of the record it stands for; as a list it handles
 * the rest, among them notices that arrive while it has no link source.
 */
#include "timber/library/ProfilTabellNode.h"

#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"

IMPLEMENT_DYNCREATE(CProfilTabellNode, CZebListNode)

CProfilTabellNode::CProfilTabellNode() = default;
CProfilTabellNode::~CProfilTabellNode() = default;

BOOL CProfilTabellNode::OnChildItemMade(BOOL linkCreated) {
  auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(GetLink() ? GetLink()->GetSource() : nullptr);
  // The cast gives null for a missing link or another record class, so the list is asked for only
  // on a real holder.
  if (!holder || !holder->GetProfilList()) return FALSE;
  CVnDataSource* owner = GetSpreadInfo() ? GetSpreadInfo()->GetOwner() : nullptr;
  CreateSpreadInfo(owner, holder->GetProfilList());
  SetTextColumn(CProLibProfil::kColName, 0);
  BuildChildren(GetDefaultImage(), linkCreated, 0, -1);
  return linkCreated;
}

BOOL CProfilTabellNode::OnSourceChanged(CVnUpdateData& change) {
  CVnDataSource* own = GetLink() ? GetLink()->GetSource() : nullptr;
  // Both sides are compared as data sources, by identity and not by content.
  if (own && static_cast<CVnDataSource*>(change.m_cell.GetRecord()) == own)
    return CZebListItemNode::OnSourceChanged(change);
  return CZebListNode::OnSourceChanged(change);
}
