/*
 * Answers the base document's questions with dialogs and builds the table's tree. A new profile
 * inserted by the base class passes through EditProfil, whose result decides whether it stays.
 * FillDataTree hangs the tree on a link held by the table root, and the destructor deletes that
 * link, so both depend on the root being alive.
 */
#include "timber/ui/VnTreProfilDoc.h"

#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/TreeViewEx.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"
#include "timber/TimberStrings.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/CloseProLibProfileDlg.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/TreTabellDlg.h"
#include "timber/ui/Tre_Rekt_InputDialog.h"

IMPLEMENT_DYNCREATE(CVnTreProfilDoc, CVnProLibProfilDoc)

CVnTreProfilDoc::CVnTreProfilDoc() = default;
CVnTreProfilDoc::~CVnTreProfilDoc() {
  // The root's link owns the chain of links the tree made: it goes with the
  // document.
  if (CProLibProfilKjoringRec* root = GetTableRoot()) delete root->GetChangeView(0, TRUE);
}

int CVnTreProfilDoc::AskHowToClose(BOOL canSave) {
  CCloseProLibProfileDlg dialog(canSave);
  return dialog.DoModal();
}

// On cancel tableIndex is left as the caller set it.
BOOL CVnTreProfilDoc::AskTableKind(int& tableIndex) {
  CTreTabellDlg dialog;
  if (dialog.DoModal() != IDOK) return FALSE;
  tableIndex = dialog.GetTableIndex();
  return TRUE;
}

// The profile's runtime type picks the dialog; null tells EditProfil to fall back to the table's
// window.
std::unique_ptr<CDialog> CVnTreProfilDoc::CreateInputDialog(CProLibProfil* profile) {
  if (dynamic_cast<C_Rekt_Tre_Profil*>(profile))
    return std::make_unique<CTre_Rekt_InputDialog>(this, profile);
  return nullptr;
}

BOOL CVnTreProfilDoc::EditProfil(CProLibProfil* profile) {
  if (!profile) return FALSE;
  CProLibTableManager* manager = GetProLibTableManager();
  // With the tables hidden, the dialog's Cancel returns FALSE and the caller removes the new
  // profile. Without a dialog the tables are shown first, so the window search below has something
  // to bring forward.
  if (manager && manager->IsHidden()) {
    if (std::unique_ptr<CDialog> dialog = CreateInputDialog(profile)) return dialog->DoModal() == IDOK;
    manager->HideProfilTables(FALSE);
  }
  // The table's window shows the new profile.
  for (CView* view : GetViews()) {
    // Climbs from the view to its nearest three-way frame; a view outside one is passed over, and
    // the first frame found ends the search.
    CWnd* parent = view->GetParent();
    while (parent && !dynamic_cast<C3WaySplitterFrame*>(parent)) parent = parent->GetParent();
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(parent);
    if (!frame) continue;
    if (auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd())) main->MDIActivate(frame);
    frame->ShowSource(profile, 0);
    break;
  }
  // TRUE even when no frame was found: on this path the profile can't be cancelled.
  return TRUE;
}

void CVnTreProfilDoc::FillDataTree(CObject* treeView) {
  auto* tree = dynamic_cast<CTreeViewEx*>(treeView);
  CProLibProfilKjoringRec* root = GetTableRoot();
  if (!tree || !root) return;
  // The link is made (and set up) the first time only.
  CVnChangeView* link = root->GetChangeView(0, m_bTreeLinkMade);
  if (!link) link = root->GetChangeView(0, FALSE);
  m_bTreeLinkMade = TRUE;
  if (!link) return;
  // Lets the destructor's single delete release the whole chain.
  link->SetOwnsChain(TRUE);
  // Kinds 0 to 2 select the text by offset, so kind 2 loads kTableKindTexts + 2; a value outside
  // that range, such as 5, loads the text of kind 0.
  const int kind = root->GetTableKind();
  const std::string text =
      LoadString(TimberStrings::kTableKindTexts + static_cast<UINT>(kind >= 0 && kind <= 2 ? kind : 0));
  CTreeItemRef parent = tree->GetRootItemRef();
  CTreeItemRef item;
  if (!tree->InsertItem(item, text, 1, 2, link, parent)) return;
  auto* node = dynamic_cast<CZebListNode*>(item.GetNode());
  // Without groups the root item stays in the tree, with no children.
  if (!node || !root->GetGroups()) return;
  node->CreateSpreadInfo(root, root->GetGroups());
  node->SetTextColumn(CProLibProfilGruppeHolder::kColDescription, 0);
  node->BuildChildren(3, TRUE, 0, -1);
}
