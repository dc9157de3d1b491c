/*
 * Supplies the document, form and grid that the grid tests run against. CGridDocument holds a root
 * with one list of CGridItem records, and GridRig::Build puts a spread control on a form and binds
 * it to that list through a CGridInfo, over either a fake sheet or the real control. Changes go
 * from the document to the grids in m_controls, while the grid's own questions go to CGridForm,
 * which answers from fields a test can set. The document, form, list and counting grid log what
 * passes through them. Records added before Build show at once, since Build ends with a reload.
 */
#include "framework/ui/tests/GridTestSupport.h"

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordInfo.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/tests/TestPlatform.h"

IMPLEMENT_SERIAL(CGridItem, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CGridItem)
IMPLEMENT_SERIAL(CGridList, CVnRecordList, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_SERIAL(CGridRoot, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CGridRoot)

void EnsureGridPlatform() { EnsureTestPlatform("qv_framework_ui_tests"); }

void CGridItem::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  // The ids given here are what Build's column list refers to.
  DeclareStringColumn(ex, &m_name, kGridName, 0, 0, "");
  // A value from 0 to 100, limits the user may change.
  DeclareIntColumn(ex, &m_value, kGridValue, CVnColInfo::kFixedMin | CVnColInfo::kFixedMax, 0, "%i", 0, 0,
                   100, 0, 0);
  DeclareFloatColumn(ex, &m_length, kGridLength, 0, 0, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  // A utilisation: above 1 it is over the limit.
  DeclareFloatColumn(ex, &m_use, kGridUse, CVnColInfo::kUtilisation, 0, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareIntColumn(ex, &m_kind, kGridKind, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

POSITION CGridList::InsertRecord(int index, BOOL before, DWORD flags, CObject* sender) {
  // Noted before the base class acts, so an insert that fails leaves its flags here too.
  m_insertFlags.push_back(flags);
  return CVnRecordList::InsertRecord(index, before, flags, sender);
}

POSITION CGridList::AddRecord(BOOL atTail, DWORD flags, CObject* sender) {
  m_insertFlags.push_back(flags);
  return CVnRecordList::AddRecord(atTail, flags, sender);
}

void CGridRoot::DefineColumns(CVnDataExchange& ex) {
  DeclareIntColumn(ex, &m_count, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

void CGridRoot::InitNew() {
  CVnRecord::InitNew();
  m_pItems = new CGridList;
  m_pItems->SetOwned(TRUE);
  AddChildList(m_pItems);
}

// Whatever list asks, the record is a CGridItem; CGridDocument::Add relies on this for its
// static_cast.
std::unique_ptr<CVnRecord> CGridRoot::CreateListRecord(CVnRecordList*, int, int) {
  return std::make_unique<CGridItem>();
}

CGridDocument::CGridDocument() {
  auto* root = new CGridRoot;
  SetRunRecord(root);
  root->AttachToList(nullptr);
}

// Logs every message but forwards only the begin and end of a change. The sender is ignored, so a
// grid hears of its own changes too. The answer is the last control's, or 0 when none was asked.
LRESULT CGridDocument::SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject*) {
  m_messages.push_back({message, lParam});
  LRESULT last = 0;
  if (message == VNM_BEGINCHANGE || message == VNM_ENDCHANGE) {
    for (CWnd* control : m_controls) last = control->SendMessage(message, wParam, lParam);
  }
  return last;
}

void CGridDocument::UpdateAllViews(CObject*, LPARAM hint, CObject*) { m_hints.push_back(hint); }

// The fields are written straight into the record after it joins the list, which records no undo
// step for them; a grid already built needs a Reload to show them.
CGridItem* CGridDocument::Add(const std::string& name, int value, float length, float use) {
  POSITION position = Items()->AddTail(nullptr, 0, nullptr);
  auto* item = static_cast<CGridItem*>(Items()->GetAt(position));
  item->m_name = name;
  item->m_value = value;
  item->m_length = length;
  item->m_use = use;
  return item;
}

int CGridDocument::Count(UINT message) const {
  int n = 0;
  for (const Message& m : m_messages) n += m.message == message ? 1 : 0;
  return n;
}

void CGridInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  // Needs the ids from kGridName to kGridKind to be consecutive.
  for (int c = kGridName; c <= kGridKind; ++c) SetColumn(c, c, -1, nullptr);
}

BOOL CGridInfo::IsCellLocked(int gridColumn, int row) {
  // A row without a CGridItem gives null here and counts as unlocked.
  auto* item = dynamic_cast<CGridItem*>(GetRowSource(0, row));
  return gridColumn == kGridValue && item && item->m_name == "låst";
}

LRESULT CGridForm::SendToPanes(UINT message, WPARAM, LPARAM, CWnd*) {
  m_received.push_back(message);
  return 0;
}

BOOL CGridForm::ShowSource(CVnDataSource* source, int viewIndex) {
  m_shown.push_back(source);
  m_shownIndexes.push_back(viewIndex);
  return TRUE;
}

LRESULT CGridForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case VNM_VALIDATE: {
      m_received.push_back(message);
      // The pointer travels as a CObject, so it must be turned back into one before the cast to
      // CWnd; anything but a window is answered with 0.
      auto* control = dynamic_cast<CWnd*>(reinterpret_cast<CObject*>(lParam));
      return control ? control->SendMessage(VNM_VALIDATE, m_bDeferred, 0) : 0;
    }
    case VNM_ISSTOREDEFERRED:
      return m_bDeferred;
    case VNM_ISQUIETCOMMIT:
      return 0;
    case VNM_INPUTREJECTED:
      ++m_nRejected;
      return m_rejectAnswer;
    case VNM_CONTROLFOCUS:
    case VNM_ADDCALCFLAGS:
    case VNM_ROWENTER:
    case VNM_ROWLEAVE:
    case VNM_LISTSELECTION:
      m_received.push_back(message);
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

LRESULT CCountingGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == VNM_RECORDUPDATED) ++m_nUpdates;
  if (message == VNM_SELECTRANGE) ++m_nSelections;
  return CSpreadControl::WindowProc(message, wParam, lParam);
}

// A failed ASSERT_TRUE leaves only this function, so the caller runs on with a half-built rig.
// With real set, sheet stays null. types needs an entry for each of columns.
void GridRig::Build(CGridForm& owner, CGridDocument& document, const std::vector<int>& columns,
                    const std::vector<long>& types, std::unique_ptr<CSpreadControl> control, bool real,
                    UINT id) {
  form = &owner;
  grid = control ? std::move(control) : std::make_unique<CSpreadControl>();
  CRect rect(4, 4, 404, 244);
  if (real) {
    ASSERT_TRUE(grid->CreateControl(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, rect, &owner, id));
  } else {
    ASSERT_TRUE(grid->Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, &owner, id));
    sheet = std::make_unique<CFakeSpreadSheet>();
    sheet->SetWindow(grid.get());
    grid->AttachSheet(sheet.get());
  }
  grid->SetMaxCols(static_cast<long>(columns.size()));
  grid->Init(TRUE);
  for (size_t i = 0; i < columns.size(); ++i) {
    // Grid columns count from 1, column 0 being the row header: {kGridName, kGridLength} puts the
    // length in column 2.
    int col = static_cast<int>(i) + 1;
    grid->SetColumnBinding(col, -1, columns[i]);
    grid->SetColumnCellType(types[i], col, FALSE);
  }
  info = std::make_unique<CGridInfo>();
  info->Init(document.Root());
  info->SetSource(document.Items());
  grid->Attach(info.get());
  // A plain pointer, so the document must send no change once this grid is gone.
  document.m_controls.push_back(grid.get());
  grid->Reload();
}

std::string GridRig::Text(int col, int row) { return grid->GetCellText(col, row); }
