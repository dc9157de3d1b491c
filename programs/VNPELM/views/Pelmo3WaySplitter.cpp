/*
 * Turns the six show commands into a data source and a view index for the splitter frame.
 * GetShowSource holds the whole mapping, and OnShow and OnUpdateShow both go through it, so what a
 * command opens and what its state is judged by stay the same. The lists come from the root
 * record, which is looked up at each call.
 */
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"

#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "platform/gui/CmdUI.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/ui/EmptyView.h"

IMPLEMENT_DYNCREATE(CPelmo3WaySplitter, C3WaySplitterFrame)

#define PELMO_SHOW(id)             \
  ON_COMMAND_RANGE(id, id, OnShow) \
  ON_UPDATE_COMMAND_UI(id, OnUpdateShow)

BEGIN_MESSAGE_MAP(CPelmo3WaySplitter, C3WaySplitterFrame)
PELMO_SHOW(CPelmo3WaySplitter::kShowMaterial)
PELMO_SHOW(CPelmo3WaySplitter::kShowGeometry)
PELMO_SHOW(CPelmo3WaySplitter::kShowLoadCases)
PELMO_SHOW(CPelmo3WaySplitter::kShowUtilisations)
PELMO_SHOW(CPelmo3WaySplitter::kShowDetails)
PELMO_SHOW(CPelmo3WaySplitter::kShowStrengths)
END_MESSAGE_MAP()

CPelmo3WaySplitter::CPelmo3WaySplitter() = default;
CPelmo3WaySplitter::~CPelmo3WaySplitter() = default;

CPelmoAnalVnRec* CPelmo3WaySplitter::GetPelmoRoot() const {
  auto* document = dynamic_cast<CZebDocument*>(GetTreeDocument());
  return document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
}

const CRuntimeClass* CPelmo3WaySplitter::GetUpperViewClass() { return RUNTIME_CLASS(CEmptyView); }
const CRuntimeClass* CPelmo3WaySplitter::GetLowerViewClass() { return RUNTIME_CLASS(CEmptyView); }

// TRUE means only that the id is one of the six: without a root the source is still null, so a
// caller has to test both.
BOOL CPelmo3WaySplitter::GetShowSource(UINT nID, CVnDataSource*& source, int& index) const {
  CPelmoAnalVnRec* root = GetPelmoRoot();
  source = nullptr;
  index = 0;
  switch (nID) {
    case kShowMaterial:
      source = root ? root->GetMaterialList() : nullptr;
      return TRUE;
    case kShowGeometry:
      source = root ? root->GetGeometryList() : nullptr;
      return TRUE;
    case kShowLoadCases:
      source = root ? root->GetLoadCaseList() : nullptr;
      return TRUE;
    case kShowUtilisations:
    case kShowDetails:
    case kShowStrengths:
      source = root ? root->GetResultList() : nullptr;
      // The three result commands share one list and differ by index alone; kShowStrengths, for
      // example, falls through both tests to 2.
      index = nID == kShowUtilisations ? 0 : nID == kShowDetails ? 1 : 2;
      return TRUE;
    default:
      return FALSE;
  }
}

void CPelmo3WaySplitter::OnShow(UINT nID) {
  CVnDataSource* source = nullptr;
  int index = 0;
  if (GetShowSource(nID, source, index) && source) ShowSource(source, index);
}

void CPelmo3WaySplitter::OnUpdateShow(CCmdUI* pCmdUI) {
  CVnDataSource* source = nullptr;
  int index = 0;
  // The result can be ignored, as both outputs are set to null and 0 before the switch, even for
  // an unknown id.
  GetShowSource(pCmdUI->m_nID, source, index);
  UpdateSourceCommand(pCmdUI, source, index);
}
