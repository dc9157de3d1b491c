/*
 * Runs the menu commands that create, edit and remove sections in the open profile tables, and
 * enables their menu items. The table commands take the current profile or table from the choice
 * tree, get its document through ModifiableDocument and let that document make the change. A new
 * or edited profile then goes through Take, which refills the tree and either hands the profile to
 * the form or selects it in the tree.
 */
#include "timber/ui/ProfilTableCommands.h"

#include <utility>

#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/ProfilChoice.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"

BEGIN_MESSAGE_MAP(CProfilTableCommands, CCmdTarget)
ON_COMMAND(CProfilTableCommands::kNewUserProfil, OnNewUserProfil)
ON_UPDATE_COMMAND_UI(CProfilTableCommands::kNewUserProfil, OnUpdateNewUserProfil)
ON_COMMAND(CProfilTableCommands::kNewInTable, OnNewInTable)
ON_UPDATE_COMMAND_UI(CProfilTableCommands::kNewInTable, OnUpdateNewInTable)
ON_COMMAND(CProfilTableCommands::kEditInTable, OnEditInTable)
ON_UPDATE_COMMAND_UI(CProfilTableCommands::kEditInTable, OnUpdateEditInTable)
ON_COMMAND(CProfilTableCommands::kRemoveFromTable, OnRemoveFromTable)
ON_UPDATE_COMMAND_UI(CProfilTableCommands::kRemoveFromTable, OnUpdateRemoveFromTable)
END_MESSAGE_MAP()

CProfilTableCommands::CProfilTableCommands(CProfilChoice& choice, CHost host)
    : m_choice(choice), m_host(std::move(host)) {}

CProfilTableCommands::~CProfilTableCommands() = default;

// Gives null for a missing table as well as for a locked one, so callers can pass on the current
// table without a check of their own.
CVnProLibProfilDoc* CProfilTableCommands::ModifiableDocument(CProLibProfilTabell* table) {
  if (!table || !table->IsTableModifiable()) return nullptr;
  return CProfilChoice::DocumentOf(table);
}

void CProfilTableCommands::Take(CProLibProfil* profile) {
  if (!profile) return;
  // The refill comes first, because a new profile has to get its tree item before FindProfilItem
  // can find it. A profile that still has no item does not become current.
  if (m_host.fillTree) m_host.fillTree();
  HTREEITEM item = m_choice.FindProfilItem(profile);
  if (!item) return;
  m_choice.SetCurrentProfil(profile);
  CProLibTableManager* tables = GetProLibTableManager();
  // The form takes the profile only with the table windows hidden and a useProfil callback set; in
  // every other case the item is selected and scrolled into view.
  if (tables && tables->IsHidden() && m_host.useProfil) {
    m_host.useProfil(profile);
  } else if (CTreGeomValgTreeCtrl* tree = m_choice.GetTree()) {
    tree->SelectItem(item);
    tree->EnsureVisible(item);
  }
}

void CProfilTableCommands::OnNewUserProfil() {
  CProLibTableManager* tables = GetProLibTableManager();
  if (!tables || !m_host.hasSection || !m_host.hasSection()) return;
  Take(tables->NewUserProfil());
}

void CProfilTableCommands::OnUpdateNewUserProfil(CCmdUI* pCmdUI) {
  pCmdUI->Enable(GetProLibTableManager() != nullptr && m_host.hasSection && m_host.hasSection());
}

void CProfilTableCommands::OnNewInTable() {
  CProLibProfilTabell* table = m_choice.GetCurrentTable();
  if (CVnProLibProfilDoc* document = ModifiableDocument(table)) Take(document->InsertNewProfil(table));
}

void CProfilTableCommands::OnUpdateNewInTable(CCmdUI* pCmdUI) {
  CProLibProfilTabell* table = m_choice.GetCurrentTable();
  // The text is set for a locked table too, so the disabled item still names it.
  if (table) pCmdUI->SetText(LoadString(kNewInTableText) + CProfilChoice::KindText(table));
  pCmdUI->Enable(ModifiableDocument(table) != nullptr);
}

void CProfilTableCommands::OnEditInTable() {
  CProLibProfil* profile = m_choice.GetCurrentProfil();
  CVnProLibProfilDoc* document = ModifiableDocument(profile ? profile->GetTable() : nullptr);
  // When EditProfil returns false, the tree, the current profile and the form stay as they are.
  if (document && document->EditProfil(profile)) Take(profile);
}

void CProfilTableCommands::OnUpdateEditInTable(CCmdUI* pCmdUI) {
  CProLibProfil* profile = m_choice.GetCurrentProfil();
  if (profile) pCmdUI->SetText(LoadString(kEditInTableText) + profile->GetName());
  pCmdUI->Enable(profile && ModifiableDocument(profile->GetTable()));
}

void CProfilTableCommands::OnRemoveFromTable() {
  CProLibProfil* profile = m_choice.GetCurrentProfil();
  CProLibProfilTabell* table = profile ? profile->GetTable() : nullptr;
  CVnProLibProfilDoc* document = ModifiableDocument(table);
  if (!document) return;
  // The design document's section is its own copy of the profile: it stays.
  m_choice.SetCurrentProfil(nullptr);
  // The profile was dropped as current before this call, so the choice holds no pointer to it
  // while it is deleted. If the deletion fails, the tree is not refilled and the profile is no
  // longer current.
  if (document->DeleteProfil(table, profile) && m_host.fillTree) m_host.fillTree();
}

void CProfilTableCommands::OnUpdateRemoveFromTable(CCmdUI* pCmdUI) {
  CProLibProfil* profile = m_choice.GetCurrentProfil();
  if (profile) pCmdUI->SetText(LoadString(kRemoveFromTableText) + profile->GetName());
  pCmdUI->Enable(profile && ModifiableDocument(profile->GetTable()));
}
