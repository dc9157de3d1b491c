/*
 * Shows the printout switches as a check box tree and stores them when the user presses OK. The
 * tree control is made during control creation and filled by InitDialogData, which opens an undo
 * step and binds each switch item to its record column. The three buttons only set checks in the
 * tree; OnOK commits the tree to the record and closes the step. Buttons find their items by text,
 * so the item labels must stay distinct.
 */
#include "programs/VNPELM/dialogs/PelmoUtsDial.h"

#include <memory>

#include "framework/data/VnMessages.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "platform/base/StringTable.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoUtsRec.h"

IMPLEMENT_DYNAMIC(CPelmoUtsDial, CPelmoDialog)

BEGIN_MESSAGE_MAP(CPelmoUtsDial, CPelmoDialog)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateTreeControl)
ON_BN_CLICKED(CPelmoUtsDial::kFull, OnFull)
ON_BN_CLICKED(CPelmoUtsDial::kSmall, OnSmall)
ON_BN_CLICKED(CPelmoUtsDial::kNone, OnNone)
END_MESSAGE_MAP()

namespace {

// The texts of the seven items, in the order of the record's columns.
constexpr UINT kItemTexts[CPelmoUtsRec::kColumnCount] = {1000, 1192, 1193, 1232, 1300, 1301, 1302};

}  // namespace

CTreeItemRef FindItemByText(const CTreeItemRef& item, const std::string& text) {
  for (CTreeItemRef at = item; !at.IsNull(); at = at.GetNextSibling()) {
    if (at.GetText() == text) return at;
    // Searches the children before moving to the next sibling; an empty child ends the recursion
    // at once.
    CTreeItemRef found = FindItemByText(at.GetChild(), text);
    if (!found.IsNull()) return found;
  }
  return CTreeItemRef();
}

CPelmoUtsDial::CPelmoUtsDial(CWnd* pParentWnd) : CPelmoDialog(kDialogId, pParentWnd) {}

CPelmoUtsDial::~CPelmoUtsDial() = default;

LRESULT CPelmoUtsDial::OnCreateTreeControl(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kTree) return OnCreateControl(wParam, lParam);
  auto tree = std::make_unique<CTreeCtrlEx>();
  // If subclassing fails the control is freed here and m_pTree stays null, so InitDialogData fills
  // nothing and OnOK returns early.
  if (!tree->SubclassDlgItem(kTree, this)) return 0;
  tree->ModifyStyle(0, TVS_CHECKBOXES);
  m_pTree = tree.get();
  // Ownership leaves with the returned pointer; m_pTree is only a reference to the same control.
  return reinterpret_cast<LRESULT>(tree.release());
}

CTreeItemRef CPelmoUtsDial::AddItem(const CTreeItemRef& parent, UINT textId, int image, int column) {
  CTreeItemRef item = CTreeItemRef::InsertItem(m_pTree, LoadString(textId), image, image + 2, nullptr,
                                               parent.IsNull() ? nullptr : parent.GetHandle(), TVI_LAST);
  item.SetCheck(FALSE);
  // Column -1 leaves an item unbound, as for the top item, which is a heading without a switch.
  if (column >= 0) {
    if (CZebTreeNode* node = item.GetNode()) node->BindSource(&m_info, column, 0);
  }
  return item;
}

void CPelmoUtsDial::InitDialogData() {
  CPelmoAnalVnRec* root = GetPelmoRoot();
  if (!root || !m_pTree || !m_pTree->m_hWnd) return;
  // The tree's own check boxes stand for the state images.
  if (m_images.Create(122, 16, 4, 0x808000)) m_pTree->SetImageList(&m_images, TVSIL_NORMAL);
  OpenUndoStep();
  m_info.Init(root);
  const CTreeItemRef none;
  CTreeItemRef top = AddItem(none, 1190, 0, -1);
  AddItem(top, 1000, 9, CPelmoUtsRec::kColMaterial);
  CTreeItemRef geometry = AddItem(top, 1192, 12, CPelmoUtsRec::kColGeometry);
  AddItem(geometry, 1193, 12, CPelmoUtsRec::kColConstants);
  AddItem(top, 1232, 24, CPelmoUtsRec::kColLoadCases);
  CTreeItemRef results = AddItem(top, 1300, 27, CPelmoUtsRec::kColSummary);
  AddItem(results, 1301, 27, CPelmoUtsRec::kColDetails);
  AddItem(results, 1302, 27, CPelmoUtsRec::kColStrengths);
  m_pTree->Expand(top.GetHandle(), TVE_EXPAND);
  m_pTree->Expand(geometry.GetHandle(), TVE_EXPAND);
  m_pTree->Expand(results.GetHandle(), TVE_EXPAND);
}

CTreeItemRef CPelmoUtsDial::FindTreeItemById(UINT stringId) const {
  if (!m_pTree) return CTreeItemRef();
  return FindItemByText(CTreeItemRef::Root(m_pTree), LoadString(stringId));
}

void CPelmoUtsDial::SetChecks(const BOOL (&checks)[7]) {
  // Entry i of the checks goes with entry i of kItemTexts, so both must keep the same order: in
  // OnSmall the FALSE at index 2 clears text 1193.
  for (int i = 0; i < CPelmoUtsRec::kColumnCount; ++i) FindTreeItemById(kItemTexts[i]).SetCheck(checks[i]);
}

void CPelmoUtsDial::OnFull() {
  const BOOL checks[7] = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};
  SetChecks(checks);
}

void CPelmoUtsDial::OnSmall() {
  const BOOL checks[7] = {TRUE, TRUE, FALSE, TRUE, TRUE, FALSE, FALSE};
  SetChecks(checks);
}

void CPelmoUtsDial::OnNone() {
  const BOOL checks[7] = {};
  SetChecks(checks);
}

void CPelmoUtsDial::OnOK() {
  // The tree answers its commit as every bound control does: 0 when every
  // item was stored.
  if (!m_pTree || m_pTree->SendMessage(VNM_COMMIT, 0, 0) != 0) return;
  // The commit has to come first so that the stored checks belong to the step being closed. A
  // failed commit returned above, leaving both the dialog and the step open.
  CloseUndoStep(TRUE);
  CPelmoDialog::OnOK();
}
