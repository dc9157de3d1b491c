/*
 * Builds a branch three levels deep in the dialog's tree: one top item, an item for each
 * combination of type 0, and three items below that. AddItem does the work for each level,
 * inserting the item and binding its node to one cell of a grid description. The top item uses the
 * contents description, the rest use the combination's own row in the other one.
 */
#include "programs/VNKALB/results/KalbrUtsDialItems.h"

#include <string>

#include "beam/statics/LodviVnRec.h"
#include "framework/data/binding/TreeItemRef.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "platform/base/StringTable.h"
#include "platform/gui/TreeCtrlBase.h"
#include "programs/VNKALB/results/KalbrKombUtsInfo.h"
#include "programs/VNKALB/results/KalbrUtsInfo.h"

namespace KalbrUtsDialItems {

namespace {

constexpr UINT kIdsUtilisations = 3214;
constexpr UINT kIdsCombination = 2217;
constexpr UINT kIdsCurves = 3215;
constexpr UINT kIdsDetails = 3301;
constexpr UINT kIdsStrengths = 3302;
constexpr int kImage = 3;

CTreeItemRef AddItem(CTreeCtrlBase* tree, const CTreeItemRef& parent, const std::string& text,
                     CVnChangeView* group, CVnSpreadInfo* info, int column, int row) {
  // A null parent puts the item at root level, and TVI_LAST keeps the items in the order of the
  // calls.
  CTreeItemRef item = CTreeItemRef::InsertItem(tree, text, kImage, kImage + 2, group,
                                               parent.IsNull() ? nullptr : parent.GetHandle(), TVI_LAST);
  item.SetCheck(FALSE);
  if (CZebTreeNode* node = item.GetNode()) node->BindSource(info, column, row);
  return item;
}

}  // namespace

void Append(CTreeCtrlBase* tree, CVnRecord* run, CKalbrUtsInfo& contents, CKalbrKombUtsInfo& combinations) {
  CLodviVnRec* root = AsLodviVnRec(run);
  CVnRecord* printout = root ? root->GetPrintoutRecord() : nullptr;
  if (!tree || !printout || root->GetBeamKind() == CLodviVnRec::kGeneralBeam) return;
  CVnChangeView* groups[3];
  for (int g = 0; g < 3; ++g) groups[g] = printout->GetChangeView(g, TRUE);
  const CTreeItemRef none;
  CTreeItemRef top = AddItem(tree, none, LoadString(kIdsUtilisations), groups[0], &contents, 0, 0);
  CVnDataSource* rows = combinations.GetSource();
  const int count = rows ? rows->GetRecordCount() : 0;
  for (int row = 0; row < count; ++row) {
    // Starts at -1 so that a read which leaves it untouched is skipped and not taken for type 0.
    int type = -1;
    std::string name;
    combinations.GetCellInt(type, 1, row);
    combinations.GetCellString(name, 0, row);
    if (type != 0) continue;
    std::string text = LoadString(kIdsCombination);
    // The name is put in as plain text, so a percent sign in it does no harm. A text without the
    // placeholder is used unchanged.
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    // The binding uses the grid row, not a count of the items added: with types 0, 1, 0 the two
    // combination items are bound to rows 0 and 2.
    CTreeItemRef combination = AddItem(tree, top, text, groups[1], &combinations, 2, row);
    AddItem(tree, combination, LoadString(kIdsCurves), groups[2], &combinations, 3, row);
    AddItem(tree, combination, LoadString(kIdsDetails), groups[2], &combinations, 4, row);
    AddItem(tree, combination, LoadString(kIdsStrengths), groups[2], &combinations, 5, row);
  }
}

}  // namespace KalbrUtsDialItems
