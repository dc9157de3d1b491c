/*
 * Lets the user choose the contents of the printout in a tree of check boxes. A bound item stands
 * for one cell of m_contents or m_combinations and belongs to one of three groups, which the size
 * buttons set as a whole. An item without a source only gathers the checks below it, and
 * m_gathering holds the state it last showed. FollowChecks compares that state with the tree to
 * find what the user toggled, passes it down and gathers again, so code that changes checks must
 * end by calling it.
 */
#include "beam/ui/dialogs/LodvUtsDial.h"

#include <memory>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/combinations/CombinationKind.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CLodvUtsDial, CBjelkeDialog)

BEGIN_MESSAGE_MAP(CLodvUtsDial, CBjelkeDialog)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateTreeControl)
ON_BN_CLICKED(CLodvUtsDial::kHuge, OnHuge)
ON_BN_CLICKED(CLodvUtsDial::kFull, OnFull)
ON_BN_CLICKED(CLodvUtsDial::kSmall, OnSmall)
ON_BN_CLICKED(CLodvUtsDial::kNone, OnNone)
ON_NOTIFY(NM_CLICK, CLodvUtsDial::kTree, OnTreeClick)
ON_NOTIFY(TVN_KEYDOWN, CLodvUtsDial::kTree, OnTreeKeyDown)
ON_MESSAGE(CLodvUtsDial::kFollowChecksMessage, OnFollowChecks)
END_MESSAGE_MAP()

namespace {

// Texts used in more than one branch: the ultimate and serviceability results and the single
// combinations share them.
constexpr UINT kIdsSpanForces = 2210;
constexpr UINT kIdsSpan = 2211;
constexpr UINT kIdsSupports = 2212;
constexpr UINT kIdsDeflections = 2213;
constexpr UINT kIdsForceCurves = 2214;
constexpr UINT kIdsDeflectionCurves = 2215;

// A text with its "%i" or "%s" filled.
std::string WithValue(UINT id, const std::string& value) { return FormatPlacesString(id, {value}); }

}  // namespace

CLodvUtsDial::CLodvUtsDial(CWnd* pParentWnd) : CBjelkeDialog(kDialogId, FALSE, pParentWnd) {}

CLodvUtsDial::~CLodvUtsDial() = default;

LRESULT CLodvUtsDial::OnCreateTreeControl(WPARAM wParam, LPARAM lParam) {
  // Only the tree is made here. Other controls go to the base class.
  if (static_cast<int>(wParam) != kTree) return OnCreateControl(wParam, lParam);
  auto tree = std::make_unique<CTreeCtrlEx>();
  if (!tree->SubclassDlgItem(kTree, this)) return 0;
  // The tree shows its own check boxes.
  tree->ModifyStyle(0, TVS_CHECKBOXES);
  // The dialog keeps a plain pointer. Ownership goes out with the released pointer below.
  m_pTree = tree.get();
  return reinterpret_cast<LRESULT>(tree.release());
}

BOOL CLodvUtsDial::OnInitDialog() {
  CBjelkeDialog::OnInitDialog();
  // The bound items show their columns now.
  FollowChecks();
  return TRUE;
}

// Adds one item as the last child of its parent, or at the top level for a null parent. With a
// source it is bound to a cell, without one it is entered as a gathering item.
CTreeItemRef CLodvUtsDial::AddItem(const CTreeItemRef& parent, const std::string& text, int image, int group,
                                   CVnSpreadInfo* info, int column, int row) {
  // Group -1 means no group. A group whose view was not made, for want of a printout record, also
  // gives a null link.
  CVnChangeView* link = group >= 0 ? m_groups[group].get() : nullptr;
  // The second image lies two places after the first, so image 12 is paired with 14.
  CTreeItemRef item = CTreeItemRef::InsertItem(m_pTree, text, image, image + 2, link,
                                               parent.IsNull() ? nullptr : parent.GetHandle(), TVI_LAST);
  // Unchecked is state image 1, the same number that is entered in m_gathering below. A gathering
  // item therefore does not look toggled at the first FollowChecks.
  item.SetCheck(FALSE);
  if (info) {
    if (CZebTreeNode* node = item.GetNode()) node->BindSource(info, column, row);
  } else {
    m_gathering[item.GetHandle()] = 1;
  }
  return item;
}

void CLodvUtsDial::InitDialogData() {
  CKjoringRecord* run = GetRootRecord();
  CBeamModel* model = run ? AsBeamModel(run) : nullptr;
  // Tested before the undo step is opened, so that this return leaves no step behind.
  if (!model || !m_pTree || !m_pTree->m_hWnd) return;
  OpenUndoStep();
  m_contents.Init(run);
  m_combinations.Init(run);
  CVnRecordList* printouts = model->GetModelList(BeamListIds::kPrintout);
  CVnRecord* printout = printouts ? printouts->GetRecordAt(0) : nullptr;
  // The three views must exist before the first AddItem, which takes its link from m_groups.
  for (int g = 0; g < 3 && printout; ++g) {
    m_groups[g] = std::make_unique<CVnChangeView>();
    printout->SetChangeView(m_groups[g].get(), g);
  }
  const int spans = model->GetModelList(BeamListIds::kSpans)->GetRecordCount();
  CVnSpreadInfo* p = &m_contents;
  const CTreeItemRef none;
  CTreeItemRef top = AddItem(none, LoadString(BeamStrings::kContinuousBeam), 0, -1, nullptr, 0, 0);
  // Items with a source have a check of their own even when they have children: the geometry table
  // and the beam figure below it are chosen separately.
  AddItem(top, LoadString(2200), 9, kGroupSmall, p, CLodvUtsRec::kColMaterial, 0);
  CTreeItemRef geometry =
      AddItem(top, LoadString(2201), 12, kGroupFull, p, CLodvUtsRec::kColGeometryTable, 0);
  AddItem(geometry, LoadString(2202), 12, kGroupSmall, p, CLodvUtsRec::kColBeamFigure, 0);
  CTreeItemRef loads = AddItem(top, LoadString(2203), 27, kGroupFull, p, CLodvUtsRec::kColLoadCases, 0);
  AddItem(loads, LoadString(2204), 27, kGroupSmall, p, CLodvUtsRec::kColLoadFigures, 0);
  CTreeItemRef combinations =
      AddItem(top, LoadString(2205), 33, kGroupSmall, p, CLodvUtsRec::kColCombinations, 0);
  AddItem(combinations, LoadString(2206), 33, kGroupHuge, p, CLodvUtsRec::kColCombinationFigures, 0);
  CTreeItemRef results = AddItem(top, LoadString(1300), 3, -1, nullptr, 0, 0);
  // The branch is offered only when the model has such a combination. Its items are bound to the
  // contents record, not to a single combination.
  if (model->HasUlsCombination()) {
    CTreeItemRef uls = AddItem(results, LoadString(2208), 3, -1, nullptr, 0, 0);
    CTreeItemRef forces =
        AddItem(uls, LoadString(kIdsSpanForces), 39, kGroupSmall, p, CLodvUtsRec::kColUlsSpanForces, 0);
    // Span numbers start at 1 and their columns at kFirstSpanColumn, so span 3 uses
    // kFirstSpanColumn + 2.
    for (int k = 1; k <= spans; ++k)
      AddItem(forces, WithValue(kIdsSpan, std::to_string(k)), 39, kGroupFull, p,
              CLodvUtsInfo::kFirstSpanColumn + k - 1, 0);
    AddItem(uls, LoadString(kIdsSupports), 45, kGroupSmall, p, CLodvUtsRec::kColUlsSupportForces, 0);
    AddItem(uls, LoadString(kIdsForceCurves), 42, kGroupSmall, p, CLodvUtsRec::kColUlsForceCurves, 0);
  }
  if (model->HasSlsCombination()) {
    CTreeItemRef sls = AddItem(results, LoadString(2216), 3, -1, nullptr, 0, 0);
    AddItem(sls, LoadString(kIdsSpanForces), 39, kGroupFull, p, CLodvUtsRec::kColSlsSpanForces, 0);
    AddItem(sls, LoadString(kIdsSupports), 45, kGroupSmall, p, CLodvUtsRec::kColSlsSupportForces, 0);
    AddItem(sls, LoadString(kIdsForceCurves), 42, kGroupFull, p, CLodvUtsRec::kColSlsForceCurves, 0);
    AddItem(sls, LoadString(kIdsDeflections), 42, kGroupSmall, p, CLodvUtsRec::kColSlsDisplacements, 0);
    AddItem(sls, LoadString(kIdsDeflectionCurves), 42, kGroupSmall, p, CLodvUtsRec::kColSlsDisplacementCurve,
            0);
  }
  CTreeItemRef single = AddItem(results, LoadString(2209), 3, -1, nullptr, 0, 0);
  CVnSpreadInfo* c = &m_combinations;
  // Without a combination list the count is 0 and the branch for single combinations stays empty.
  CVnDataSource* rows = c->GetSource();
  const int count = rows ? rows->GetRecordCount() : 0;
  for (int row = 0; row < count; ++row) {
    int type = 0;
    std::string name;
    // Column 1 of the combination list is the kind and column 0 the name. Both start with defaults
    // in case the cell gives nothing.
    c->GetCellInt(type, 1, row);
    c->GetCellString(name, 0, row);
    const CombinationKind kind = KindOf(type);
    // A combination that is not calculated gets no branch. The row number still counts it, so the
    // items after it stay bound to their own rows.
    if (!IsCalculated(kind)) continue;
    CTreeItemRef combination = AddItem(single, WithValue(2217, name), 39, -1, nullptr, 0, 0);
    CTreeItemRef forces = AddItem(combination, LoadString(kIdsSpanForces), 39, kGroupHuge, c, 2, row);
    for (int k = 1; k <= spans; ++k)
      AddItem(forces, WithValue(kIdsSpan, std::to_string(k)), 39, kGroupHuge, c,
              CLodvKombUtsInfo::kFirstSpanColumn + k - 1, row);
    AddItem(combination, LoadString(kIdsSupports), 45, kGroupHuge, c, 4, row);
    AddItem(combination, LoadString(kIdsForceCurves), 42, kGroupHuge, c, 3, row);
    // Deflection items appear only for the kinds of combination that give deflections.
    if (GivesDeflections(kind)) {
      AddItem(combination, LoadString(kIdsDeflections), 42, kGroupHuge, c, 5, row);
      AddItem(combination, LoadString(kIdsDeflectionCurves), 42, kGroupHuge, c, 6, row);
    }
  }
  m_pTree->Expand(top.GetHandle(), TVE_EXPAND);
  m_pTree->Expand(results.GetHandle(), TVE_EXPAND);
}

// Works out the state of a gathering item from its direct children and shows it: 1 for none, 2 for
// all, 3 for some. Gathering children are worked out first by recursion.
int CLodvUtsDial::GatherChecks(HTREEITEM item) {
  bool any = false;
  bool all = true;
  bool children = false;
  for (HTREEITEM child = m_pTree->GetChildItem(item); child; child = m_pTree->GetNextSiblingItem(child)) {
    children = true;
    int state = 0;
    if (m_gathering.count(child)) {
      state = GatherChecks(child);
    } else {
      // A bound child counts by its own check alone. Items below it are not looked at.
      state = m_pTree->GetCheck(child) ? 2 : 1;
    }
    // A child in state 3 counts as some but not all, so one mixed child makes its parent mixed
    // too.
    any = any || state != 1;
    all = all && state == 2;
  }
  // Children in states 2 and 1 give some but not all, hence 3. An item without children gets 1,
  // although all is still true for it.
  const int state = !children || !any ? 1 : all ? 2 : 3;
  // Set as a state image because a plain check knows only two states and there are three here.
  m_pTree->SetItemState(item, INDEXTOSTATEIMAGEMASK(state), TVIS_STATEIMAGEMASK);
  // Remembered as last shown, so the next FollowChecks does not take this change for the user's.
  m_gathering[item] = state;
  return state;
}

void CLodvUtsDial::FollowChecks() {
  // Nothing to follow before the tree has a window or when it could not be made.
  if (!m_pTree || !m_pTree->m_hWnd) return;
  // A gathering item whose check differs from what it last showed was
  // checked or cleared by the user: everything below it follows.
  for (const auto& [item, shown] : m_gathering) {
    // The state image number sits in bits 12 to 15 of the item state: 0x2000 gives 2, which is
    // checked.
    const int now = static_cast<int>((m_pTree->GetItemState(item, TVIS_STATEIMAGEMASK) & 0xF000) >> 12);
    if (now == shown) continue;
    const BOOL check = now == 2;
    std::vector<HTREEITEM> below;
    for (HTREEITEM child = m_pTree->GetChildItem(item); child; child = m_pTree->GetNextSiblingItem(child))
      below.push_back(child);
    // Takes the whole subtree with a stack, bound items and their children included. A gathering
    // item inside it may come up again in the outer loop, and then passes on the same check. The
    // map itself is not changed in this loop; GatherChecks updates it afterwards.
    while (!below.empty()) {
      HTREEITEM at = below.back();
      below.pop_back();
      m_pTree->SetCheck(at, check);
      for (HTREEITEM child = m_pTree->GetChildItem(at); child; child = m_pTree->GetNextSiblingItem(child))
        below.push_back(child);
    }
  }
  // Then each top gathering item shows the checks below it (a gathering
  // item below another is reached through its parent).
  for (HTREEITEM item = m_pTree->GetRootItem(); item; item = m_pTree->GetNextSiblingItem(item)) {
    if (m_gathering.count(item)) {
      GatherChecks(item);
    } else {
      for (HTREEITEM child = m_pTree->GetChildItem(item); child; child = m_pTree->GetNextSiblingItem(child))
        if (m_gathering.count(child)) GatherChecks(child);
    }
  }
}

void CLodvUtsDial::OnTreeClick(NMHDR*, LRESULT* result) {
  FollowChecks();
  *result = 0;
}

void CLodvUtsDial::OnTreeKeyDown(NMHDR* header, LRESULT* result) {
  // The space bar toggles the selected item after this notice: follow it then.
  if (reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey == VK_SPACE) PostMessage(kFollowChecksMessage, 0, 0);
  *result = 0;
}

LRESULT CLodvUtsDial::OnFollowChecks(WPARAM, LPARAM) {
  FollowChecks();
  return 0;
}

// Sets the check of every item linked to the group's view, in the general branches and under the
// single combinations alike. A group outside 0 to 2, or one without a view, is passed over.
void CLodvUtsDial::SetGroup(int group, BOOL check) {
  CVnChangeView* link = group >= 0 && group < 3 ? m_groups[group].get() : nullptr;
  if (!link) return;
  for (POSITION position = link->GetFirstNodePosition(); position;) {
    CZebTreeNode* node = link->GetNextNode(position);
    // A node without an item in the tree is skipped.
    CTreeItemRef item = node ? node->GetItem() : CTreeItemRef();
    if (!item.IsNull()) item.SetCheck(check);
  }
}

void CLodvUtsDial::OnHuge() {
  for (int g = 0; g < 3; ++g) SetGroup(g, TRUE);
  // SetGroup changes only linked items, and gathering items have no link. This call brings their
  // marks up to date.
  FollowChecks();
}

void CLodvUtsDial::OnFull() {
  SetGroup(kGroupSmall, TRUE);
  SetGroup(kGroupFull, TRUE);
  // Each size includes the smaller ones. The larger groups are cleared outright, so that going
  // from the largest size to this one also takes checks away.
  SetGroup(kGroupHuge, FALSE);
  FollowChecks();
}

void CLodvUtsDial::OnSmall() {
  SetGroup(kGroupSmall, TRUE);
  SetGroup(kGroupFull, FALSE);
  SetGroup(kGroupHuge, FALSE);
  FollowChecks();
}

void CLodvUtsDial::OnNone() {
  // Clears the items of all three groups, which leaves the gathering items to be cleared by the
  // call below.
  for (int g = 0; g < 3; ++g) SetGroup(g, FALSE);
  FollowChecks();
}

void CLodvUtsDial::OnOK() {
  // A refused value keeps the dialog open; the step holds what was taken.
  // The tree answers its commit as every bound control does: 0 when every item was stored.
  if (!m_pTree || m_pTree->SendMessage(VNM_COMMIT, 0, 0) != 0) return;
  // Reached only when the tree has stored its items, so the step closed here holds the whole
  // choice.
  CloseUndoStep(TRUE);
  CBjelkeDialog::OnOK();
}
