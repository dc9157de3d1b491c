// The check of a data tree's items against the cells their nodes show.

#include <functional>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnTreeNodeSource.h"
#include "framework/data/binding/ZebListItemNode.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "framework/ui/TreeViewEx.h"

namespace {

// The text the node's cell gives its item now; FALSE when the item's text
// comes from no cell.
BOOL LabelOfCell(CZebTreeNode& node, std::string& text) {
  // A node with a control source is judged by that source alone; its spread info is not tried,
  // even when the column holds no string.
  if (CVnTreeNodeSource* source = node.GetControlSource())
    return source->GetColumnType() == CVnColInfo::kString && source->GetString(text);
  CVnSpreadInfo* info = node.GetSpreadInfo();
  if (!info || !dynamic_cast<CZebListItemNode*>(&node)) return FALSE;
  const CVnDataCell cell = info->GetCell(node.GetColumn(), 0);
  // A cell without a record or of another type leaves text untouched, and the caller then skips
  // the comparison.
  if (!cell.GetRecord() || cell.GetType() != CVnColInfo::kString) return FALSE;
  text = cell.GetString();
  return TRUE;
}

}  // namespace

void CTreeViewEx::FindStaleItems(std::vector<CVnAuditFinding>& findings) {
  // Nothing is checked without a window, during a nested update or while a label is being edited.
  if (!m_hWnd || m_nUpdateNesting > 0 || GetEditControl()) return;
  std::function<void(CTreeItemRef, const std::string&)> walk = [&](CTreeItemRef item,
                                                                   const std::string& path) {
    for (; !item.IsNull(); item = item.GetNextSibling()) {
      const std::string shown = item.GetText();
      const std::string place = "item " + path + "«" + shown + "»";
      CZebTreeNode* node = item.GetNode();
      // A detached node is reported without being asked for its cell, but its children are still
      // walked.
      if (node && node->IsDetached()) {
        findings.push_back({place, shown, "(no item: its data went away)"});
      } else if (node) {
        std::string expected;
        if (LabelOfCell(*node, expected) && expected != shown) findings.push_back({place, shown, expected});
        CVnTreeNodeSource* source = node->GetControlSource();
        BOOL check = FALSE;
        // Both sides are reduced to true or false first, so a check state of 2 agrees with a
        // stored 1.
        if (source && source->GetColumnType() == CVnColInfo::kBool && source->GetBool(check) &&
            (item.GetCheck() != FALSE) != (check != FALSE))
          findings.push_back({place + " check", item.GetCheck() ? "1" : "0", check ? "1" : "0"});
      }
      // The path grows by one level per call: B under A is reported as "item «A» / «B»".
      walk(item.GetChild(), path + "«" + shown + "» / ");
    }
  };
  walk(GetRootItemRef(), "");
}
