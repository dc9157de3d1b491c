#include "beam/statics/LodviVnRec.h"

#include "beam/statics/AppAdministrator.h"
#include "beam/statics/BeamClipboard.h"
#include "beam/statics/GenMatKBRec.h"
#include "beam/statics/StaticsFormat.h"
#include "beam/statics/TGeomKBRec.h"
#include "beam/statics/TverrGeomKBList.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/binding/VnChangeView.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

// The class record names the base class itself (see LodviVnRecBase.h).
IMPLEMENT_SERIAL(CLodviVnRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLodviVnRec)

namespace {

// Column 15 is stored from this format version on.
constexpr int kReliabilityVersion = 617;
// Files of this version and older ask per column.
constexpr int kAskColumnsUpTo = 616;

constexpr UINT kGeneralKindText = 1900;  // "Generell"
constexpr UINT kDefaultNameText = 1871;  // "Navn på tverrsnittsgeometri"
constexpr UINT kZeroPivotText = 1860;
constexpr UINT kSingularText = 1861;

}  // namespace

CLodviVnRec* AsLodviVnRec(CObject* object) {
  return object && object->IsKindOf(RUNTIME_CLASS(CLodviVnRec)) ? static_cast<CLodviVnRec*>(object) : nullptr;
}

CLodviVnRec* GetLodviRunRecord(CVnDataSource* source) {
  return source ? AsLodviVnRec(source->GetRunRecord()) : nullptr;
}

CVnRecord* ResolveRootListIndex(CVnDataSource* source, int dataId, int storedIndex) {
  CVnRecord* root = source ? source->GetRunRecord() : nullptr;
  if (!root || storedIndex < 0) return nullptr;
  CVnRecordList* list = root->GetChildList(dataId);
  return list ? list->GetRecordAt(storedIndex) : nullptr;
}

CLodviVnRec::CLodviVnRec() = default;
CLodviVnRec::~CLodviVnRec() = default;

// --- Overrides of records ------------------------------------------------------------------

void CLodviVnRec::DefineColumns(CVnDataExchange& ex) {
  CLodviVnRecBase::DefineColumns(ex);
  SetClassChangeFlags(ex, 0);
  DeclareIntColumn(ex, &m_nBeamKind, kColBeamKind, 0x100, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_nReliabilityClass, kColReliabilityClass, 0x1F, 0, nullptr, 3, 1, 4, 1, 4);
}

CVnRecordList* CLodviVnRec::MakeOwnedList(int dataId) {
  std::unique_ptr<CVnRecordList> list = CreateList(dataId);
  if (!list) return nullptr;
  list->SetOwned(TRUE);
  CVnRecordList* made = list.release();  // owned through the child lists from here
  AddChildList(made);
  return made;
}

void CLodviVnRec::InitNew() {
  CLodviVnRecBase::InitNew();
  m_pCalculation = MakeOwnedList(kCalculation);
  m_pPrintout = MakeOwnedList(kPrintout);
  m_pMaterial = MakeOwnedList(kMaterial);
  m_pGeometries = MakeOwnedList(kGeometries);
  m_pBars = MakeOwnedList(kSpans);
  m_pNodes = MakeOwnedList(kNodes);
  m_pColumns = MakeOwnedList(kColumns);
  m_pLoadCases = MakeOwnedList(kLoadCases);
  m_pCombinations = MakeOwnedList(kCombinations);
  m_pWorkLoadCases = MakeOwnedList(kWorkLoadCases);
  m_pWorkCombinations = MakeOwnedList(kWorkCombinations);
}

CVnRecordList* CLodviVnRec::GetChildList(int dataId) {
  CVnRecordList* list = nullptr;
  switch (dataId) {
    case kSpans:
      list = m_pBars;
      break;
    case kGeometries:
      list = m_pGeometries;
      break;
    case kMaterial:
      list = m_pMaterial;
      break;
    case kNodes:
      list = m_pNodes;
      break;
    case kLoadCases:
      list = m_pLoadCases;
      break;
    case kCombinations:
      list = m_pCombinations;
      break;
    case kCalculation:
      list = m_pCalculation;
      break;
    case kPrintout:
      list = m_pPrintout;
      break;
    case kColumns:
      list = m_pColumns;
      break;
    case kWorkLoadCases:
      list = m_pWorkLoadCases;
      break;
    case kWorkCombinations:
      list = m_pWorkCombinations;
      break;
    default:
      break;
  }
  return list ? list : CLodviVnRecBase::GetChildList(dataId);
}

int CLodviVnRec::GetChildListId(CVnRecordList* list) {
  if (!list) return 0;
  const std::pair<CVnRecordList*, int> lists[] = {{m_pCalculation, kCalculation},
                                                  {m_pPrintout, kPrintout},
                                                  {m_pMaterial, kMaterial},
                                                  {m_pGeometries, kGeometries},
                                                  {m_pBars, kSpans},
                                                  {m_pNodes, kNodes},
                                                  {m_pColumns, kColumns},
                                                  {m_pLoadCases, kLoadCases},
                                                  {m_pCombinations, kCombinations},
                                                  {m_pWorkLoadCases, kWorkLoadCases},
                                                  {m_pWorkCombinations, kWorkCombinations}};
  for (const auto& [member, id] : lists) {
    if (member == list) return id;
  }
  return CLodviVnRecBase::GetChildListId(list);
}

std::unique_ptr<CVnRecord> CLodviVnRec::CreateListRecord(CVnRecordList* list, int type, int column) {
  const int dataId = GetChildListId(list);
  switch (dataId) {
    case kMaterial:
      return std::make_unique<CGenMatKBRec>();
    case kGeometries:
      return std::make_unique<CTGeomKBRec>();
    default:
      break;
  }
  return CLodviVnRecBase::CreateListRecord(list, type, column);
}

BOOL CLodviVnRec::GetLoadFlags(DWORD& flags) {
  if (!CLodviVnRecBase::GetLoadFlags(flags)) return FALSE;
  return ApplyVersionRules(this, flags, kAskColumnsUpTo + 1);
}

BOOL CLodviVnRec::IsColumnInFile(int column) {
  if (column == kColReliabilityClass && IsFileOlderThan(this, kReliabilityVersion)) return FALSE;
  return CLodviVnRecBase::IsColumnInFile(column);
}

DWORD CLodviVnRec::GetViewCalcFlags(CVnChangeView* link) { return CLodviVnRecBase::GetViewCalcFlags(link); }

CVnChangeView* CLodviVnRec::GetChangeView(int index, BOOL existingOnly) {
  return CLodviVnRecBase::GetChangeView(index, existingOnly);
}

// --- Operations of the technical run record -----------------------------------------------

void CLodviVnRec::DeclareSubRecordFields(CVnDataExchange& ex, CVnRecord*, int recordType) {
  switch (recordType) {
    case kGeometries: {
      const std::string name = LoadString(kDefaultNameText);
      DeclareStringColumnById(ex, 0, 0x01, 0, name.c_str());
      DeclareFloatColumnById(ex, 2, 0x1B, 0, "%.2e", 180000.0f, 0.0f, 0.0f, 100.0f, 1.0e8f);
      DeclareFloatColumnById(ex, 4, 0x1B, 0, "%.2e", 5.4e9f, 100.0f, 0.0f, 100.0f, 1.0e15f);
      break;
    }
    case kSingleLoads:
      DeclareFloatColumnById(ex, 4, 0x1A, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 99000.0f);
      DeclareFloatColumnById(ex, 5, 0x1A, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 99000.0f);
      DeclareFloatColumnById(ex, 6, 0x18, 0, "%.1f", 0.0f, 0.0f, 0.0f, -9000.0f, 9000.0f);
      DeclareFloatColumnById(ex, 7, 0x18, 0, "%.1f", 0.0f, 0.0f, 0.0f, -9000.0f, 9000.0f);
      DeclareIntColumnById(ex, 2, 0x01, 0, nullptr, 1, 0, 0, 0, 0);
      DeclareIntColumnById(ex, 3, 0x01, 0, nullptr, 1, 0, 0, 0, 0);
      break;
    case kCombinationRows:
      DeclareFloatColumnById(ex, 1, 0x19, 0, "%.2f", 1.0f, 0.0f, 0.0f, -3.0f, 3.0f);
      DeclareFloatColumnById(ex, 3, 0x19, 0, "%.2f", 1.0f, 0.0f, 0.0f, -3.0f, 3.0f);
      DeclareFloatColumnById(ex, 4, 0x19, 0, "%.2f", 1.0f, 0.0f, 0.0f, -1.0f, 1.0f);
      if (HasCrackingChecks()) {
        DeclareFloatColumnById(ex, 5, 0x19, 0, "%.2f", 1.0f, 0.0f, 1.0f, 0.0f, 1.0f);
        DeclareFloatColumnById(ex, 6, 0x19, 0, "%.2f", 1.0f, 0.0f, 1.0f, 0.0f, 1.0f);
      }
      break;
    default:
      break;
  }
}

std::unique_ptr<CVnRecordList> CLodviVnRec::CreateList(int dataId) {
  switch (dataId) {
    case kGeometries:
      return std::make_unique<CTverrGeomKBList>();
    case kSpans:
    case kNodes:
    case kColumns:
    case kLoadCases:
    case kCombinations:
    case kSingleLoads:
    case 151:
    case kMaterial:
    case kCombinationRows:
    case 137:
    case 138:
    case 139:
    case 140:
    case 142:
    case 143:
    case kCalculation:
    case kPrintout:
    case 1213:
    case 1214:
    case kWorkLoadCases:
    case kWorkCombinations:
      return std::make_unique<CVnRecordList>();
    default:
      return nullptr;
  }
}

std::unique_ptr<CAppAdministrator> CLodviVnRec::CreateAdministrator(int) { return nullptr; }

CStavVnElem* CLodviVnRec::GetNextBar(CStavVnElem*) { return nullptr; }
void CLodviVnRec::BroadcastLoadCaseAdded(CVnRecord*, int) {}
void CLodviVnRec::BroadcastLoadCaseRemoved(CVnRecord*, int) {}
void CLodviVnRec::BroadcastAllLoadCasesRemoved() {}
void CLodviVnRec::BroadcastCombinationAdded(CVnRecord*, int) {}
void CLodviVnRec::BroadcastCombinationTypeChanged(CVnRecord*, int, int) {}
void CLodviVnRec::BroadcastCombinationRemoved(CVnRecord*, int) {}
void CLodviVnRec::BroadcastAllCombinationsRemoved() {}
void CLodviVnRec::ApplyEndForcesToSections(CVnRecord*) {}
void CLodviVnRec::ResetEndForces(CVnRecord*) {}
void CLodviVnRec::PrepareSectionLoadCase(CVnRecord*) {}
void CLodviVnRec::ResetCombinationResults(CVnRecord*, int) {}
BOOL CLodviVnRec::AddCombinationResults(CVnRecord*, CVnRecord*, double) { return TRUE; }
BOOL CLodviVnRec::AddLoadCaseResults(CVnRecord*, CVnRecord*, int, double) { return TRUE; }
BOOL CLodviVnRec::CombineWorkingCombination(CVnRecord*, CVnRecord*, CVnRecord*, int) { return TRUE; }
BOOL CLodviVnRec::CombineLoadCase(CVnRecord*, CVnRecord*, CVnRecord*, int) { return TRUE; }

int CLodviVnRec::ShowMessage(UINT stringId, UINT style) { return MessageBox(stringId, style); }

// --- Operations of the continuous-beam run record -------------------------------------------

void CLodviVnRec::InitNewModel(int beamKind) {
  SetInt(beamKind, kColBeamKind);
  for (CVnRecordList* list : {m_pCalculation, m_pPrintout, m_pMaterial}) {
    if (!list) continue;
    if (list->GetRecordCount() > 0) list->RemoveAll(0, nullptr);
    list->AddTail(nullptr, 0, nullptr);
  }
  if (m_pNodes && m_pNodes->GetRecordCount() == 0) m_pNodes->AddTail(nullptr, 0, nullptr);
}

BOOL CLodviVnRec::IsDesignModel() { return FALSE; }
BOOL CLodviVnRec::HasCrackingChecks() { return FALSE; }
BOOL CLodviVnRec::CheckInput(int, int) { return TRUE; }

void CLodviVnRec::ReportMatrixError(int code) {
  ShowMessage(code == 1 ? kZeroPivotText : kSingularText, MB_OK | MB_ICONERROR);
}

void CLodviVnRec::ShowSpanDisplacementView(CVnChangeView*) {}
UINT CLodviVnRec::GetGeometryClipFormat() { return GetBeamClipFormat(kClipAllGeometries); }
UINT CLodviVnRec::GetColumnClipFormat() { return GetBeamClipFormat(kClipAllColumns); }

namespace {

void AddFormats(CVnChangeView* link, BeamClipFormat all, BeamClipFormat one) {
  if (!link) return;
  for (BeamClipFormat format : {all, one}) {
    if (UINT id = GetBeamClipFormat(format)) link->AddTemplate(id);
  }
}

BOOL GetPreferredData(COleDataObject* data, BeamClipFormat allFormat, BeamClipFormat oneFormat,
                      std::vector<BYTE>& bytes, BOOL& all) {
  if (GetBeamClipBytes(data, allFormat, bytes)) {
    all = TRUE;
    return TRUE;
  }
  all = FALSE;
  return GetBeamClipBytes(data, oneFormat, bytes);
}

}  // namespace

void CLodviVnRec::AddGeometryClipFormats(CVnChangeView* link) {
  AddFormats(link, kClipAllGeometries, kClipOneGeometry);
}

void CLodviVnRec::AddColumnClipFormats(CVnChangeView* link) {
  AddFormats(link, kClipAllColumns, kClipOneColumn);
}

BOOL CLodviVnRec::GetGeometryClipData(COleDataObject* data, std::vector<BYTE>& bytes, BOOL& all) {
  return GetPreferredData(data, kClipAllGeometries, kClipOneGeometry, bytes, all);
}

BOOL CLodviVnRec::GetColumnClipData(COleDataObject* data, std::vector<BYTE>& bytes, BOOL& all) {
  return GetPreferredData(data, kClipAllColumns, kClipOneColumn, bytes, all);
}

void CLodviVnRec::AddGeometryTypeChoices(std::vector<std::pair<int, UINT>>& choices, int) {
  choices.emplace_back(0, kGeneralKindText);
}

BOOL CLodviVnRec::ReleaseGeometry(CTGeomVnRec*) { return TRUE; }
BOOL CLodviVnRec::ReleaseSpan(CStavVnElem*) { return TRUE; }
void CLodviVnRec::PrintCombinations(CZebPrintFile*) {}
BOOL CLodviVnRec::ReleaseColumn(CSoylOpplVnElem*) { return TRUE; }
int CLodviVnRec::GetBarSectionKind(int) { return 0; }

// --- Model queries ---------------------------------------------------------------------------

CGenMatVnRec* CLodviVnRec::GetMaterialRecord() {
  CVnRecord* first = m_pMaterial ? m_pMaterial->GetRecordAt(0) : nullptr;
  return dynamic_cast<CGenMatVnRec*>(first);
}

CTGeomVnRec* CLodviVnRec::GetStandardGeometry() {
  if (!m_pGeometries) return nullptr;
  POSITION position = m_pGeometries->GetHeadPosition();
  while (position) {
    auto* geometry = dynamic_cast<CTGeomVnRec*>(m_pGeometries->GetNext(position));
    if (geometry && geometry->IsStandard()) return geometry;
  }
  return dynamic_cast<CTGeomVnRec*>(m_pGeometries->GetRecordAt(0));
}

void CLodviVnRec::ClearOtherStandardGeometries(CTGeomVnRec* geometry) {
  if (!m_pGeometries) return;
  POSITION position = m_pGeometries->GetHeadPosition();
  while (position) {
    auto* other = dynamic_cast<CTGeomVnRec*>(m_pGeometries->GetNext(position));
    if (other && other != geometry && other->IsStandard()) other->SetStandard(FALSE);
  }
}

void CLodviVnRec::ApplyStandardGeometryToSpan(int) {}
void CLodviVnRec::DrawSpanGeometry(int, CVnDrawing*, float, float, float, float) {}
BOOL CLodviVnRec::HasUlsCombination() { return FALSE; }
BOOL CLodviVnRec::HasSlsCombination() { return FALSE; }

CTverrGeomKBList* CLodviVnRec::GetGeometryList() const {
  return dynamic_cast<CTverrGeomKBList*>(m_pGeometries);
}
CStavKBList* CLodviVnRec::GetBarList() const { return nullptr; }
CKnuteOpplKBList* CLodviVnRec::GetNodeList() const { return nullptr; }
CSoyleGeomKBList* CLodviVnRec::GetColumnList() const { return nullptr; }
CLasterKBList* CLodviVnRec::GetLoadCaseList() const { return nullptr; }
CKombinasjonerKBList* CLodviVnRec::GetCombinationList() const { return nullptr; }
CVnRecord* CLodviVnRec::GetPrintoutRecord() const {
  return m_pPrintout ? m_pPrintout->GetRecordAt(0) : nullptr;
}

// --- Self-weight ----------------------------------------------------------------------------

void CLodviVnRec::RecomputeSelfWeight() {}
void CLodviVnRec::UpdateSelfWeight(CTGeomVnRec*) {}
void CLodviVnRec::UpdateSelfWeightForBar(CStavVnElem*) {}
void CLodviVnRec::SetSelfWeightBar(CStavVnElem*, BOOL) {}

// --- Topology ---------------------------------------------------------------------------------

void CLodviVnRec::UpdateNodePositions(CStavVnElem*, DWORD) {}
void CLodviVnRec::OnSpanInserted(CStavVnElem*, DWORD) {}
void CLodviVnRec::OnSpanRemoved(CStavVnElem*, DWORD) {}
void CLodviVnRec::OnNodeInserted(CKnuteOpplKBElem*, DWORD) {}
void CLodviVnRec::OnNodeRemoved(CKnuteOpplKBElem*, DWORD) {}
