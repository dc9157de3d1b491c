/*
 * When the tree makes a combination's item, this node hangs the result items below it, each tied
 * to one of the combination's own links by a fixed index. The kind of combination decides first
 * whether there are results to show and then whether deflections belong. New items go in last, so
 * the order of the calls is the order in the tree. The section-force item alone is filled further,
 * with the spans as its children.
 */
#include "beam/ui/frame/StatKombItemNode.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CStatKombItemNode, CZebListNode)

CStatKombItemNode::CStatKombItemNode() = default;
CStatKombItemNode::~CStatKombItemNode() = default;

BOOL CStatKombItemNode::OnChildItemMade(BOOL) {
  CTreeItemRef item = GetItem();
  auto* combination = m_pLink ? dynamic_cast<CVnRecord*>(m_pLink->GetSource()) : nullptr;
  if (item.IsNull() || !combination) return TRUE;
  // The ultimate and serviceability kinds have pages of results.
  const CombinationKind kind = CKombVnRec::KindOfRecord(combination);
  if (!IsUltimate(kind) && !IsServiceability(kind)) return TRUE;
  auto add = [&](UINT textId, int image, int selected, int index) {
    CVnChangeView* link = combination->GetChangeView(index, FALSE);
    if (!link) return CTreeItemRef();
    // A link that already has a parent stays where it is; only a loose one is put under the node's
    // link.
    if (m_pLink && !link->GetParent()) CVnChangeView::InsertLink(m_pLink, link, nullptr);
    return CTreeItemRef::InsertItem(m_pTree, LoadString(textId), image, selected, link, item.GetHandle(),
                                    TVI_LAST);
  };
  CTreeItemRef forces = add(BeamStrings::kSectionForces, 40, 41, 3);
  if (auto* spans = dynamic_cast<CZebListNode*>(forces.GetNode())) {
    CBeamModel* model = GetBeamModel(combination);
    if (model) {
      spans->CreateSpreadInfo(model->GetModelRecord(), model->GetModelList(BeamListIds::kSpans));
      spans->SetTextColumn(4, 0);
      // The list and the text column must be set before the children are built from them.
      spans->BuildChildren(41, TRUE, -1, -1);
    }
  }
  if (GivesDeflections(kind)) add(BeamStrings::kDisplacements, 43, 44, 4);
  add(BeamStrings::kSupportForces, 46, 47, 5);
  return TRUE;
}
