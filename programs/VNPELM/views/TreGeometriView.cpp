#include "programs/VNPELM/views/TreGeometriView.h"

#include <algorithm>
#include <memory>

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
END_MESSAGE_MAP()

namespace {

constexpr UINT kIdsWriteData = 27446;  // "Skrive data"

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
  m_pTree->DeleteAllItems();
  m_profiles.clear();
  HTREEITEM top = m_pTree->InsertItem(LoadString(kRootText).c_str());
  CProLibOpenTables* open = GetProLibOpenTables();
  if (open) {
    for (CProLibProfilKjoringRec* table : open->GetOpenTables()) {
      if (!table || table == closing || !table->GetGroups()) continue;
      CVnRecordList* groups = table->GetGroups();
      for (int g = 0; g < groups->GetRecordCount(); ++g) {
        auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetRecordAt(g));
        if (!group || !group->GetTables()) continue;
        HTREEITEM groupItem = m_pTree->InsertItem(group->GetDescription().c_str(), top);
        for (int t = 0; t < group->GetTables()->GetRecordCount(); ++t) {
          auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetRecordAt(t));
          CProLibProfilTabell* list = holder ? holder->GetProfilList() : nullptr;
          if (!list) continue;
          HTREEITEM tableItem = m_pTree->InsertItem(holder->GetDescription().c_str(), groupItem);
          for (int p = 0; p < list->GetRecordCount(); ++p) {
            auto* profile = dynamic_cast<CProLibProfil*>(list->GetRecordAt(p));
            if (!profile) continue;
            m_profiles[m_pTree->InsertItem(profile->GetName().c_str(), tableItem)] = profile;
          }
        }
      }
    }
  }
  m_pTree->Expand(top, TVE_EXPAND);
  m_pRemembered = nullptr;
}

HTREEITEM CTreGeometriView::FindProfilItem(CProLibProfil* profile) const {
  for (const auto& [item, p] : m_profiles) {
    if (p == profile) return item;
  }
  return nullptr;
}

BOOL CTreGeometriView::ChooseProfil(CProLibProfil* profile) {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  CTreGeomVnRec* geometry = root ? root->GetGeometry() : nullptr;
  if (!geometry || !profile) return FALSE;
  document->SendMessageToViews(VNM_BEGINCHANGE, 0, 0);
  CVnUndoList* undo = document->GetUndoList();
  const BOOL action = undo && undo->BeginAction(kIdsWriteData);
  const BOOL chosen = geometry->SelectProfil(profile);
  if (action) undo->EndAction();
  document->SendMessageToViews(VNM_ENDCHANGE, 0, 0);
  m_formData.SendToControls(VNM_REFRESH, 0, 0);
  if (HTREEITEM item = FindProfilItem(profile)) m_pTree->SelectItem(item);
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
}

BOOL CTreGeometriView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && static_cast<int>(hdr->idFrom) == kTree && m_pTree) {
    HTREEITEM selected = m_pTree->GetSelectedItem();
    auto found = m_profiles.find(selected);
    if (hdr->code == TVN_SELCHANGED) {
      m_pRemembered = found != m_profiles.end() ? found->second : nullptr;
    } else if (hdr->code == NM_DBLCLK && found != m_profiles.end()) {
      m_pRemembered = found->second;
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
  return 0;
}

void CTreGeometriView::OnCheck(UINT) { EnableLengths(); }

void CTreGeometriView::OnUseProfil() {
  if (m_pRemembered) ChooseProfil(m_pRemembered);
}

void CTreGeometriView::OnUpdateUseProfil(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pRemembered != nullptr); }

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
