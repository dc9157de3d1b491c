/*
 * Once a combination's tree item exists, the node takes the record behind its own link and hangs
 * that record's design pages under the item, in the order of the table in the loop.
 */
#include "programs/VNKALB/app/DimTreKombItemNode.h"

#include "framework/data/binding/VnChangeView.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/KalbroStrings.h"
#include "programs/VNKALB/records/KombKalbrRec.h"

IMPLEMENT_DYNCREATE(CDimTreKombItemNode, CZebFeltNode)

CDimTreKombItemNode::CDimTreKombItemNode() = default;
CDimTreKombItemNode::~CDimTreKombItemNode() = default;

BOOL CDimTreKombItemNode::OnChildItemMade(BOOL) {
  CTreeItemRef item = GetItem();
  auto* combination = m_pLink ? dynamic_cast<CKombKalbrRec*>(m_pLink->GetSource()) : nullptr;
  if (item.IsNull() || !combination || !combination->IsUltimate()) return TRUE;
  for (const auto& [text, index] : {std::pair{KalbroStrings::kDetails, CKombKalbrRec::kDetailsPage},
                                    std::pair{KalbroStrings::kStrengths, CKombKalbrRec::kStrengthsPage}}) {
    CVnChangeView* link = combination->GetChangeView(index, FALSE);
    if (!link) continue;
    // A link that already has a parent keeps its place in the chain when the item is made again;
    // the tree item below is inserted either way.
    if (!link->GetParent()) CVnChangeView::InsertLink(m_pLink, link, nullptr);
    CTreeItemRef::InsertItem(m_pTree, LoadString(text), kImage, kSelectedImage, link, item.GetHandle(),
                             TVI_LAST);
  }
  return TRUE;
}
