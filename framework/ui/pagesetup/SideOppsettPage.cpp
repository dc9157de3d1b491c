/*
 * Edits margins, frame line width, page numbering and layout options, and loads or saves the whole
 * layout. Values go from the settings to the members (LoadFromInfo) and on to the controls
 * (DoDataExchange); on the way back ReadControls takes the numbers and StoreToInfo writes the
 * members to the settings. The load buttons read a store into the settings and then refresh the
 * page, while the save buttons first bring the page's values into the settings and then write
 * those out. The standard layout is in the registry, a template in a file the user picks.
 */
#include "framework/ui/pagesetup/SideOppsettPage.h"

#include "framework/data/ZebProject.h"
#include "framework/data/settings/ProjectIniFile.h"
#include "framework/ui/pagesetup/VnSideOppsettInfo.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/FileDialog.h"

IMPLEMENT_DYNAMIC(CSideOppsettPage, CUtskriftPropPage)

BEGIN_MESSAGE_MAP(CSideOppsettPage, CUtskriftPropPage)
ON_BN_CLICKED(CSideOppsettPage::kLoadStandard, OnLoadStandard)
ON_BN_CLICKED(CSideOppsettPage::kSaveStandard, OnSaveStandard)
ON_BN_CLICKED(CSideOppsettPage::kLoadTemplate, OnLoadTemplate)
ON_BN_CLICKED(CSideOppsettPage::kSaveTemplate, OnSaveTemplate)
END_MESSAGE_MAP()

CSideOppsettPage::CSideOppsettPage() : CUtskriftPropPage(IDD) {
  m_flagBoxes = {{23010, 0x1}, {23011, 0x2},       {23012, 0x4},
                 {23013, 0x8}, {kPageFrame, 0x10}, {kFigureFrame, 0x20}};
  // Both frame boxes name the same field, so its state depends on two boxes; UpdateLineWidthState
  // settles it.
  m_dependents = {{kPageFrame, kLineWidth}, {kFigureFrame, kLineWidth}};
  m_textIds = {kPrefix};
}

CSideOppsettPage::~CSideOppsettPage() = default;

void CSideOppsettPage::LoadFromInfo() {
  CUtskriftPropPage::LoadFromInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  m_strPrefix = info->m_strPageNoPrefix;
  m_nFirstPage = info->m_nPageNoStart;
  m_fTopMargin = info->m_fTopMargin;
  m_fBottomMargin = info->m_fBottomMargin;
  m_fLeftMargin = info->m_fLeftMargin;
  m_fRightMargin = info->m_fRightMargin;
  m_fLineWidth = info->m_fPenWidth;
}

void CSideOppsettPage::StoreToInfo() {
  CUtskriftPropPage::StoreToInfo();
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  info->m_strPageNoPrefix = m_strPrefix;
  info->m_nPageNoStart = m_nFirstPage;
  info->m_fTopMargin = m_fTopMargin;
  info->m_fBottomMargin = m_fBottomMargin;
  info->m_fLeftMargin = m_fLeftMargin;
  info->m_fRightMargin = m_fRightMargin;
  info->m_fPenWidth = m_fLineWidth;
}

// Gives the number fields their formats and limits: margins with one decimal, the line width with
// two, and zero as the lowest value throughout.
void CSideOppsettPage::InitControls() {
  SetUpNumberEdit(kFirstPage, "%i", 0, CVnSideOppsettInfo::kMaxPageNoStart, 3);
  for (int id : {kTopMargin, kBottomMargin, kLeftMargin, kRightMargin})
    SetUpNumberEdit(id, "%.1f", 0.0, CVnSideOppsettInfo::kMaxMargin, 5);
  SetUpNumberEdit(kLineWidth, "%.2f", 0.0, CVnSideOppsettInfo::kMaxPenWidth, 4);
}

void CSideOppsettPage::UpdateControls() {
  CUtskriftPropPage::UpdateControls();
  // Runs after the base class, so the rule that either box is enough decides the field's final
  // state.
  UpdateLineWidthState();
}

void CSideOppsettPage::UpdateLineWidthState() {
  if (CWnd* width = GetDlgItem(kLineWidth))
    width->EnableWindow(IsDlgButtonChecked(kPageFrame) || IsDlgButtonChecked(kFigureFrame));
}

void CSideOppsettPage::DoDataExchange(CDataExchange* pDX) {
  CUtskriftPropPage::DoDataExchange(pDX);
  DDX_Text(pDX, kPrefix, m_strPrefix);
  // The flag is false when data goes from the members to the controls.
  if (!pDX->m_bSaveAndValidate) {
    // The numbers are read by ReadControls.
    ShowInt(kFirstPage, m_nFirstPage);
    ShowFloat(kTopMargin, m_fTopMargin);
    ShowFloat(kBottomMargin, m_fBottomMargin);
    ShowFloat(kLeftMargin, m_fLeftMargin);
    ShowFloat(kRightMargin, m_fRightMargin);
    ShowFloat(kLineWidth, m_fLineWidth);
  }
}

// Reads into locals first and copies them when all six are valid. If the first page number is good
// but the top margin is refused, m_nFirstPage keeps its old value too.
BOOL CSideOppsettPage::ReadControls() {
  int firstPage = m_nFirstPage;
  float top = m_fTopMargin, bottom = m_fBottomMargin, left = m_fLeftMargin, right = m_fRightMargin,
        width = m_fLineWidth;
  if (!ReadInt(kFirstPage, firstPage) || !ReadFloat(kTopMargin, top) || !ReadFloat(kBottomMargin, bottom) ||
      !ReadFloat(kLeftMargin, left) || !ReadFloat(kRightMargin, right) || !ReadFloat(kLineWidth, width))
    return FALSE;
  m_nFirstPage = firstPage;
  m_fTopMargin = top;
  m_fBottomMargin = bottom;
  m_fLeftMargin = left;
  m_fRightMargin = right;
  m_fLineWidth = width;
  return TRUE;
}

// The order matters: the members must hold the settings before UpdateData(FALSE) shows them, and
// the boxes must be set before UpdateControls derives the line width's state from them.
void CSideOppsettPage::ShowInfo() {
  LoadFromInfo();
  UpdateData(FALSE);
  UpdateControls();
}

// Shared by both load buttons. When a value is refused, the user is told its key and the page is
// not refreshed, so it goes on showing what it had.
void CSideOppsettPage::LoadFrom(const CProjectIniFile& store) {
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  if (!info) return;
  std::string badKey;
  if (!info->ReadAll(store, &badKey)) {
    MessageBox(FormatString(kIdsBadValue, {badKey}), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  ShowInfo();
}

void CSideOppsettPage::OnLoadStandard() {
  CProjectIniFile store;
  // Directs the store to the registry before anything is read from it.
  store.SetRegistry(TRUE);
  LoadFrom(store);
}

void CSideOppsettPage::OnSaveStandard() {
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  // If a field on the page is refused, nothing is written to the standard layout.
  if (!info || !ReadAndStore()) return;
  CProjectIniFile store;
  store.SetRegistry(TRUE);
  info->WriteAll(store);
  store.Flush();
}

void CSideOppsettPage::OnLoadTemplate() {
  const std::string extension = LoadString(kIdsExtension);
  // The file name starts as a pattern: an extension "abc" gives "*.abc".
  const std::string name = "*." + extension;
  const std::string filter = LoadString(kIdsFilter);
  CFileDialog dialog(TRUE, extension.c_str(), name.c_str(), OFN_HIDEREADONLY, filter.c_str(), this);
  if (dialog.DoModal() != IDOK) return;
  CZebProject project(dialog.GetPathName());
  // The store comes from the local project, so it is used up within this function while the
  // project still exists.
  if (CProjectIniFile* store = project.GetIniFile()) LoadFrom(*store);
}

void CSideOppsettPage::OnSaveTemplate() {
  CVnSideOppsettInfo* info = GetSideOppsettInfo();
  // The page is read before the dialog opens, so an invalid field stops the save before a file is
  // chosen; cancelling the dialog afterwards does not undo the reading.
  if (!info || !ReadAndStore()) return;
  const std::string extension = LoadString(kIdsExtension);
  const std::string name = "*." + extension;
  const std::string filter = LoadString(kIdsFilter);
  // OFN_OVERWRITEPROMPT has the dialog ask before an existing file is accepted.
  CFileDialog dialog(FALSE, extension.c_str(), name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     filter.c_str(), this);
  if (dialog.DoModal() != IDOK) return;
  CZebProject project(dialog.GetPathName());
  project.Save();
  if (CProjectIniFile* store = project.GetIniFile()) {
    info->WriteAll(*store);
    store->Flush();
  }
}
