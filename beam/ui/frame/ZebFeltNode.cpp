/*
 * Names span items by their position and, under a combination, links them to that combination's
 * forces instead of to the span itself. The list node handles the children; this class supplies
 * text and link and rewrites the texts after rows come or go.
 */
#include "beam/ui/frame/ZebFeltNode.h"

#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnChangeView.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CZebFeltNode, CZebListNode)

namespace {

// The span's text: the number in place of the string's "%i".
std::string SpanText(int row) {
  return FormatPlacesString(CZebFeltNode::kSpanTextId, {std::to_string(row + 1)});
}

}  // namespace

CZebFeltNode::CZebFeltNode() = default;
CZebFeltNode::~CZebFeltNode() = default;

BOOL CZebFeltNode::GetRecordText(std::string& text, int, int row) {
  text = SpanText(row);
  return TRUE;
}

CVnChangeView* CZebFeltNode::GetChangeView(CVnRecord* record, int index, BOOL existingOnly) {
  if (index != -1) return CZebListNode::GetChangeView(record, index, existingOnly);
  // Both casts must hold: the record is a span and the source of the node's own link a
  // combination. Otherwise, or without a force record, the result is null.
  auto* span = dynamic_cast<CStavVnElem*>(record);
  auto* combination = m_pLink ? dynamic_cast<CVnRecord*>(m_pLink->GetSource()) : nullptr;
  CVnRecord* forces = span && combination ? span->GetSpanForceRecord(combination, -1) : nullptr;
  return forces ? forces->GetChangeView(0, existingOnly) : nullptr;
}

BOOL CZebFeltNode::OnRecordsInserted(CVnRecordRow& row) {
  // The list node goes first, so that the renumbering meets the children as they are after the
  // insertion.
  const BOOL result = CZebListNode::OnRecordsInserted(row);
  RenumberChildren();
  return result;
}

BOOL CZebFeltNode::OnRecordsRemoved(CVnRecordRange& range) {
  const BOOL result = CZebListNode::OnRecordsRemoved(range);
  RenumberChildren();
  return result;
}

void CZebFeltNode::RenumberChildren() {
  CTreeItemRef item = GetItem();
  if (item.IsNull()) return;
  for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
    // The number comes from the child's node, so a child without one keeps its text. Row 2 is
    // shown as 3.
    if (CZebTreeNode* node = child.GetNode()) child.SetText(SpanText(node->GetRow()));
  }
}
