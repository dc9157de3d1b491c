#include "programs/VNPELM/views/TreGeometriView.h"

#include <algorithm>
#include <memory>
#include <set>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Button.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/Dialog.h"
#include "programs/VNPELM/records/PelmGeomRec.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "programs/VNPELM/views/PelmoTegneinfoKraft.h"
#include "timber/library/ProLibOpenTables.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"
#include "timber/library/ProLibTableManager.h"
#include "timber/library/VnProLibProfilDoc.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"

IMPLEMENT_DYNCREATE(CTreGeometriView, CZebAlfaFormView)

BEGIN_MESSAGE_MAP(CTreGeometriView, CZebAlfaFormView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateTreeControl)
ON_MESSAGE(VNM_UNDONE, OnRefreshLengths)
ON_MESSAGE(VNM_TREECHANGED, OnRefreshLengths)
ON_COMMAND_RANGE(CTreGeometriView::kCheckY, CTreGeometriView::kCheckY, OnCheck)
ON_COMMAND_RANGE(CTreGeometriView::kCheckZ, CTreGeometriView::kCheckZ, OnCheck)
ON_COMMAND_RANGE(CTreGeometriView::kCheckLt, CTreGeometriView::kCheckLt, OnCheck)
ON_COMMAND(CTreGeometriView::kUseProfil, OnUseProfil)
ON_UPDATE_COMMAND_UI(CTreGeometriView::kUseProfil, OnUpdateUseProfil)
ON_COMMAND(CTreGeometriView::kEditProfil, OnEditProfil)
ON_UPDATE_COMMAND_UI(CTreGeometriView::kEditProfil, OnUpdateEditProfil)
ON_COMMAND(CTreGeometriView::kNewUserProfil, OnNewUserProfil)
ON_UPDATE_COMMAND_UI(CTreGeometriView::kNewUserProfil, OnUpdateNewUserProfil)
ON_COMMAND(CTreGeometriView::kNewInTable, OnNewInTable)
ON_UPDATE_COMMAND_UI(CTreGeometriView::kNewInTable, OnUpdateNewInTable)
ON_COMMAND(CTreGeometriView::kEditInTable, OnEditInTable)
ON_UPDATE_COMMAND_UI(CTreGeometriView::kEditInTable, OnUpdateEditInTable)
ON_COMMAND(CTreGeometriView::kDeleteFromTable, OnDeleteFromTable)
ON_UPDATE_COMMAND_UI(CTreGeometriView::kDeleteFromTable, OnUpdateDeleteFromTable)
ON_MESSAGE(VNM_BEGINUPDATE, OnTreeBeginUpdate)
ON_MESSAGE(VNM_ENDUPDATE, OnTreeEndUpdate)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnItemStateChanged)
END_MESSAGE_MAP()

namespace {

constexpr UINT kIdsWriteData = 27446;  // "Skrive data"
// Menu texts of the table commands, followed by the table's or the
// profile's name.
constexpr UINT kIdsNewInTable = 22450;       // "Nytt tverrsnit i "
constexpr UINT kIdsEditInTable = 22451;      // "Editer tverrsnitt "
constexpr UINT kIdsDeleteFromTable = 22452;  // "Fjern tverrsnitt "
// The kind texts of the tables by index, of the groups by index.
constexpr UINT kIdsTableText = 21621;
constexpr UINT kIdsGroupText = 21640;
// The texts of a table by its kind: standard, user, edited standard.
constexpr UINT kIdsTableKindText = 21670;

CPelmGeomRec* GeometryOf(CDocument* document) {
  auto* zeb = dynamic_cast<CZebDocument*>(document);
  CPelmoAnalVnRec* root = zeb ? AsPelmoAnalVnRec(zeb->GetRunRecord()) : nullptr;
  return root ? dynamic_cast<CPelmGeomRec*>(root->GetGeometry()) : nullptr;
}

// The groups, tables and profiles of the open tables. Pointers kept from
// before are looked up here by address before they are used: the data they
// pointed at may have gone with a closed table or an edit in its window.
std::set<const CVnDataSource*> OpenTableData() {
  std::set<const CVnDataSource*> data;
  CProLibOpenTables* open = GetProLibOpenTables();
  if (!open) return data;
  for (CProLibProfilKjoringRec* root : open->GetOpenTables()) {
    if (root) data.insert(root);
    CVnRecordList* groups = root ? root->GetGroups() : nullptr;
    for (int g = 0; groups && g < groups->GetRecordCount(); ++g) {
      auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetRecordAt(g));
      CVnRecordList* tables = group ? group->GetTables() : nullptr;
      if (group) data.insert(group);
      for (int t = 0; tables && t < tables->GetRecordCount(); ++t) {
        auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(tables->GetRecordAt(t));
        CProLibProfilTabell* list = holder ? holder->GetProfilList() : nullptr;
        if (!list) continue;
        data.insert(list);
        for (int p = 0; p < list->GetRecordCount(); ++p) data.insert(list->GetRecordAt(p));
      }
    }
  }
  return data;
}

// The text of a table for the menu: its kind by table index, or its
// group's for a table without a standard index.
std::string TableText(CProLibProfilTabell* table) {
  const int index = table->GetTableIndex();
  if (index >= 0) return LoadString(kIdsTableText + static_cast<UINT>(index));
  return LoadString(kIdsGroupText + static_cast<UINT>(std::max(0, table->GetGroupIndex())));
}

}  // namespace

CTreGeometriView::CTreGeometriView() : CZebAlfaFormView(kFormId) {
  SetHelpContext(1635);
  SetHelpSource(std::make_shared<CPelmoTegneinfoKraft>());
}

CTreGeometriView::~CTreGeometriView() = default;

LRESULT CTreGeometriView::OnCreateTreeControl(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kTree) return OnCreateControl(wParam, lParam);
  auto tree = std::make_unique<CTreGeomValgTreeCtrl>();
  if (!tree->SubclassDlgItem(kTree, this)) return 0;
  m_pTree = tree.get();
  return reinterpret_cast<LRESULT>(tree.release());
}

void CTreGeometriView::BindControls() {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  if (!root) return;
  m_info.Init(root);
  const std::pair<int, int> bindings[] = {{kName, 0},   {kLength, 3},  {kCheckY, 4},  {kLengthY, 5},
                                          {kCheckZ, 6}, {kLengthZ, 7}, {kCheckLt, 8}, {kLengthLt, 9}};
  for (const auto& [id, column] : bindings) m_formData.BindSpreadInfo(id, &m_info, column);
  // The group box only keeps the tool bar's place.
  if (CWnd* place = GetDlgItem(kToolBarPlace)) place->ShowWindow(SW_HIDE);
  FillTree();
  EnableLengths();
}

void CTreGeometriView::OnInitialUpdate() {
  CZebAlfaFormView::OnInitialUpdate();
  CWnd* place = GetDlgItem(kToolBarPlace);
  static constexpr UINT kButtons[] = {kEditProfil, kUseProfil, 26216};
  const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY;
  if (place && !m_toolBar.m_hWnd && m_toolBar.Create(this, style, kToolBarId) &&
      m_toolBar.LoadBitmap(kToolBarResource) && m_toolBar.SetButtons(kButtons, 3)) {
    // At the group box's left and bottom edge.
    CRect box;
    place->GetWindowRect(&box);
    ScreenToClient(&box);
    CSize size = m_toolBar.CalcFixedLayout(FALSE, TRUE);
    size.cy += 6;
    m_toolBar.SetWindowPos(nullptr, box.left, box.bottom - size.cy, size.cx, size.cy,
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  EnableLengths();
}

void CTreGeometriView::FillTree(CProLibProfilKjoringRec* closing) {
  if (!m_pTree || !m_pTree->m_hWnd) return;
  if (!m_images.IsCreated()) m_images.Create(kImagesId, 16, 4, kImagesMask);
  if (m_images.IsCreated() && !m_pTree->GetImageList(TVSIL_NORMAL))
    m_pTree->SetImageList(&m_images, TVSIL_NORMAL);
  m_pTree->DeleteAllItems();
  m_items.clear();
  CItem rootItem;
  rootItem.image = 2;
  HTREEITEM top = AddItem(LoadString(kRootText), TVI_ROOT, rootItem);
  CProLibOpenTables* open = GetProLibOpenTables();
  if (open) {
    for (CProLibProfilKjoringRec* table : open->GetOpenTables()) {
      if (!table || table == closing || !table->GetGroups()) continue;
      // Each table under an item named after its kind, as its own window
      // names it.
      const int kind = table->GetTableKind();
      CItem tableRoot;
      tableRoot.source = table;
      tableRoot.image = 2;
      HTREEITEM tableTop =
          AddItem(LoadString(kIdsTableKindText + static_cast<UINT>(kind >= 0 && kind <= 2 ? kind : 0)), top,
                  tableRoot);
      CVnRecordList* groups = table->GetGroups();
      for (int g = 0; g < groups->GetRecordCount(); ++g) {
        auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetRecordAt(g));
        if (!group || !group->GetTables()) continue;
        CItem groupData;
        groupData.source = group;
        groupData.image = group->GetGroupIndex() == -1 ? 41 : 9 * group->GetGroupIndex() + 5;
        HTREEITEM groupItem = AddItem(group->GetDescription(), tableTop, groupData);
        for (int t = 0; t < group->GetTables()->GetRecordCount(); ++t) {
          auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetRecordAt(t));
          CProLibProfilTabell* list = holder ? holder->GetProfilList() : nullptr;
          if (!list) continue;
          const int tableImage = C_Rekt_Tre_Profil::GetTableImage(list->GetTableIndex());
          CItem tableData;
          tableData.source = list;
          tableData.table = list;
          tableData.image = tableImage - 3;
          HTREEITEM tableItem = AddItem(holder->GetDescription(), groupItem, tableData);
          for (int p = 0; p < list->GetRecordCount(); ++p) {
            auto* profile = dynamic_cast<CProLibProfil*>(list->GetRecordAt(p));
            if (!profile) continue;
            CItem profileData;
            profileData.source = profile;
            profileData.table = list;
            profileData.profile = profile;
            profileData.image = tableImage;
            AddItem(profile->GetName(), tableItem, profileData);
          }
        }
      }
    }
  }
  m_pTree->Expand(top, TVE_EXPAND);
  m_pRemembered = nullptr;
  m_pRememberedTable = nullptr;
  UpdateImages();
  SelectGeometryProfil(TRUE);
}

HTREEITEM CTreGeometriView::AddItem(const std::string& text, HTREEITEM parent, const CItem& item) {
  const int image = std::max(0, item.image - 1);
  HTREEITEM handle = m_pTree->InsertItem(text.c_str(), image, item.image, parent);
  if (handle) m_items[handle] = item;
  return handle;
}

void CTreGeometriView::UpdateImages() {
  if (!m_pTree || !m_pTree->m_hWnd) return;
  const std::set<const CVnDataSource*> open = OpenTableData();
  for (const auto& [handle, item] : m_items) {
    const BOOL valid = item.source && open.count(item.source) && item.source->GetViewCalcFlags(nullptr) != 0;
    m_pTree->SetItemImage(handle, std::max(0, item.image - (valid ? 2 : 1)), item.image);
  }
}

HTREEITEM CTreGeometriView::FindProfilItem(CProLibProfil* profile) const {
  if (!profile) return nullptr;
  for (const auto& [handle, item] : m_items) {
    if (item.profile == profile) return handle;
  }
  return nullptr;
}

int CTreGeometriView::GeometryTypeOf(CProLibProfil* profile) {
  return profile ? profile->GetSectionKind() : 29;
}

CProLibProfil* CTreGeometriView::GetRememberedProfil() {
  if (m_pRemembered) {
    const std::set<const CVnDataSource*> open = OpenTableData();
    if (!open.count(m_pRemembered) || !open.count(m_pRememberedTable)) m_pRemembered = nullptr;
  }
  return m_pRemembered;
}

CProLibProfilTabell* CTreGeometriView::GetRememberedTable() {
  if (m_pRememberedTable && !OpenTableData().count(m_pRememberedTable)) {
    m_pRememberedTable = nullptr;
    m_pRemembered = nullptr;
  }
  return m_pRememberedTable;
}

BOOL CTreGeometriView::ChooseProfil(CProLibProfil* profile) {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  CTreGeomVnRec* geometry = root ? root->GetGeometry() : nullptr;
  if (!geometry || !profile) return FALSE;
  document->SendMessageToViews(VNM_BEGINCHANGE, 0, 0);
  CVnUndoList* undo = document->GetUndoList();
  const BOOL action = undo && undo->BeginAction(kIdsWriteData);
  const int type = GeometryTypeOf(profile);
  if (geometry->GetInt(CTGeomVnRec::kColKind) != type) {
    geometry->EditIntOrBool(type, VNCF_USER_EDIT, nullptr, CTGeomVnRec::kColKind);
    geometry = root->GetGeometry();  // the root may have replaced it
  }
  const BOOL chosen = geometry && geometry->SelectProfil(profile);
  if (action) undo->EndAction();
  document->SendMessageToViews(VNM_ENDCHANGE, 0, 0);
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  if (HTREEITEM item = FindProfilItem(profile)) {
    m_pTree->SelectItem(item);
    m_pTree->EnsureVisible(item);
  }
  return chosen;
}

void CTreGeometriView::EnableLengths() {
  const std::pair<int, int> pairs[] = {{kCheckY, kLengthY}, {kCheckZ, kLengthZ}, {kCheckLt, kLengthLt}};
  for (const auto& [check, length] : pairs) {
    auto* box = dynamic_cast<CButton*>(GetDlgItem(check));
    if (CWnd* edit = GetDlgItem(length)) edit->EnableWindow(box && box->GetCheck() == BST_CHECKED);
  }
}

void CTreGeometriView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  if (lHint == CProLibTableManager::kHintTableClosing || lHint == CProLibTableManager::kHintTableActivated) {
    auto* table = dynamic_cast<CZebDocument*>(pHint);
    CProLibProfilKjoringRec* root =
        table ? CProLibProfilKjoringRec::FromObject(table->GetRunRecord()) : nullptr;
    FillTree(lHint == CProLibTableManager::kHintTableClosing ? root : nullptr);
    return;
  }
  CZebAlfaFormView::OnUpdate(pSender, lHint, pHint);
  EnableLengths();
  // The section may have changed elsewhere (undo, paste).
  SelectGeometryProfil();
}

BOOL CTreGeometriView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && static_cast<int>(hdr->idFrom) == kTree && m_pTree) {
    HTREEITEM selected = m_pTree->GetSelectedItem();
    auto found = m_items.find(selected);
    const CItem* item = found != m_items.end() ? &found->second : nullptr;
    if (hdr->code == TVN_SELCHANGED) {
      // A profile remembers its table too; a table only itself.
      m_pRemembered = item ? item->profile : nullptr;
      m_pRememberedTable = item ? item->table : nullptr;
    } else if (hdr->code == NM_DBLCLK && item && item->profile) {
      m_pRemembered = item->profile;
      m_pRememberedTable = item->table;
      ChooseProfil(m_pRemembered);
      *pResult = 1;
      return TRUE;
    }
  }
  return CZebAlfaFormView::OnNotify(wParam, lParam, pResult);
}

LRESULT CTreGeometriView::OnRefreshLengths(WPARAM, LPARAM) {
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  EnableLengths();
  SelectGeometryProfil();
  return 0;
}

void CTreGeometriView::OnCheck(UINT) { EnableLengths(); }

void CTreGeometriView::OnUseProfil() {
  if (CProLibProfil* profile = GetRememberedProfil()) ChooseProfil(profile);
}

void CTreGeometriView::OnUpdateUseProfil(CCmdUI* pCmdUI) { pCmdUI->Enable(GetRememberedProfil() != nullptr); }

void CTreGeometriView::OnEditProfil() {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  auto* geometry = root ? dynamic_cast<CPelmGeomRec*>(root->GetGeometry()) : nullptr;
  if (!geometry) return;
  if (std::unique_ptr<CDialog> dialog = geometry->CreateProfileDialog()) dialog->DoModal();
}

void CTreGeometriView::OnUpdateEditProfil(CCmdUI* pCmdUI) {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  CTreGeomVnRec* geometry = root ? root->GetGeometry() : nullptr;
  pCmdUI->Enable(geometry && geometry->HasProfil() && GetPelmoViewClasses().createProfileDialog != nullptr);
}

// --- The tables ----------------------------------------------------------------------------------------

CVnProLibProfilDoc* CTreGeometriView::ModifiableTableDocument() {
  CProLibProfilTabell* table = GetRememberedTable();
  if (!table || !table->IsTableModifiable()) return nullptr;
  return dynamic_cast<CVnProLibProfilDoc*>(table->GetZebDocument());
}

void CTreGeometriView::TakeFromTable(CProLibProfil* profile) {
  CProLibTableManager* manager = GetProLibTableManager();
  FillTree();
  if (!profile || !FindProfilItem(profile)) return;
  m_pRemembered = profile;
  m_pRememberedTable = dynamic_cast<CProLibProfilTabell*>(profile->GetOwnerList());
  if (manager && manager->IsHidden()) {
    ChooseProfil(profile);
  } else {
    m_pTree->SelectItem(FindProfilItem(profile));
    m_pTree->EnsureVisible(FindProfilItem(profile));
  }
}

void CTreGeometriView::OnNewUserProfil() {
  CProLibTableManager* manager = GetProLibTableManager();
  if (!manager) return;
  TakeFromTable(manager->NewUserProfil());
}

void CTreGeometriView::OnUpdateNewUserProfil(CCmdUI* pCmdUI) {
  pCmdUI->Enable(GetProLibTableManager() != nullptr && GeometryOf(GetDocument()) != nullptr);
}

void CTreGeometriView::OnNewInTable() {
  CVnProLibProfilDoc* document = ModifiableTableDocument();
  if (!document) return;
  TakeFromTable(document->InsertNewProfil(m_pRememberedTable));
}

void CTreGeometriView::OnUpdateNewInTable(CCmdUI* pCmdUI) {
  CProLibProfilTabell* table = GetRememberedTable();
  if (table) pCmdUI->SetText(LoadString(kIdsNewInTable) + TableText(table));
  pCmdUI->Enable(ModifiableTableDocument() != nullptr);
}

void CTreGeometriView::OnEditInTable() {
  CVnProLibProfilDoc* document = ModifiableTableDocument();
  CProLibProfil* profile = GetRememberedProfil();
  if (!document || !profile) return;
  if (document->EditProfil(profile)) TakeFromTable(profile);
}

void CTreGeometriView::OnUpdateEditInTable(CCmdUI* pCmdUI) {
  CProLibProfil* profile = GetRememberedProfil();
  if (profile) pCmdUI->SetText(LoadString(kIdsEditInTable) + profile->GetName());
  pCmdUI->Enable(profile && ModifiableTableDocument());
}

void CTreGeometriView::OnDeleteFromTable() {
  CVnProLibProfilDoc* document = ModifiableTableDocument();
  CProLibProfil* profile = GetRememberedProfil();
  if (!document || !profile) return;
  // The document's own section is a copy of its used profiles: it stays.
  if (document->DeleteProfil(m_pRememberedTable, profile)) FillTree();
}

void CTreGeometriView::OnUpdateDeleteFromTable(CCmdUI* pCmdUI) {
  CProLibProfil* profile = GetRememberedProfil();
  if (profile) pCmdUI->SetText(LoadString(kIdsDeleteFromTable) + profile->GetName());
  pCmdUI->Enable(profile && ModifiableTableDocument());
}

// --- Following the document -------------------------------------------------------------------------------

LRESULT CTreGeometriView::OnTreeBeginUpdate(WPARAM wParam, LPARAM lParam) {
  m_bUpdating = TRUE;
  return OnBeginUpdate(wParam, lParam);
}

LRESULT CTreGeometriView::OnTreeEndUpdate(WPARAM wParam, LPARAM lParam) {
  m_bUpdating = FALSE;
  return OnEndUpdate(wParam, lParam);
}

LRESULT CTreGeometriView::OnItemStateChanged(WPARAM, LPARAM) {
  // The items stand for table data, not for this document's links: every
  // image is refreshed.
  if (!m_bUpdating) UpdateImages();
  return 0;
}

void CTreGeometriView::SelectGeometryProfil(BOOL always) {
  CPelmGeomRec* geometry = GeometryOf(GetDocument());
  CProLibProfil* profile = geometry ? geometry->GetProfil() : nullptr;
  // Only a section that changed moves the selection: the user's own
  // selection in the tree stays through other edits.
  if (!always && profile == m_pFollowed) return;
  m_pFollowed = profile;
  if (!profile || !m_pTree || !m_pTree->m_hWnd) return;
  HTREEITEM item = FindProfilItem(geometry->FindTableProfil());
  if (item && m_pTree->GetSelectedItem() != item) {
    m_pTree->SelectItem(item);
    m_pTree->EnsureVisible(item);
  }
}
