/*
 * Holds a beam model together: it owns the lists of spans, nodes, sections, loads and
 * combinations, decides by data id which list and record classes they use, and relays load-case
 * and combination events to the elements. Result passes visit the spans first and then the nodes.
 * The topology methods keep the span list, the node list and the pointers between them in step: a
 * change in one list makes the matching change in the other, and a flag stops that second change
 * from being answered in turn. Node positions are then summed up from the span lengths.
 */
#include "beam/statics/LodviVnRec.h"

#include <initializer_list>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodvBerRec.h"
#include "beam/statics/StaticsArrays.h"
#include "beam/statics/StaticsFormat.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/loads/EnkLastKBList.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/AppAdmKBStav.h"
#include "beam/statics/model/AppAdmKBTverr.h"
#include "beam/statics/model/AppAdministrator.h"
#include "beam/statics/model/CapacityReuse.h"
#include "beam/statics/model/GenMatKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/model/SectionReferenceOrder.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "beam/statics/model/SpanSettings.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomKBRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnDocument.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

IMPLEMENT_SERIAL(CLodviVnRec, CTekKjoringRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLodviVnRec)

namespace {

// Column 15 is stored from this format version on.
constexpr int kReliabilityVersion = 617;
// Files of this version and older ask per column.
constexpr int kAskColumnsUpTo = 616;

constexpr UINT kZeroPivotText = 1860;
constexpr UINT kSingularText = 1861;

}  // namespace

// Null and objects of other classes give null. IsKindOf accepts derived classes too, and this test
// is what makes the static cast valid.
CLodviVnRec* AsLodviVnRec(CObject* object) {
  return object && object->IsKindOf(RUNTIME_CLASS(CLodviVnRec)) ? static_cast<CLodviVnRec*>(object) : nullptr;
}

// Finds the run record through any data source of the model; null when the source is null or its
// run record is not a beam's.
CLodviVnRec* GetLodviRunRecord(CVnDataSource* source) {
  return source ? AsLodviVnRec(source->GetRunRecord()) : nullptr;
}

// The run record's side of BeamListIds.h, BeamRoot.h and BeamModel.h. The
// element records (bars, section points) make their lists and administrators
// through any technical run record, the cross-section program's as well; only
// this class knows which run records are a beam's.
CTekKjoringRec* AsBeamRunRecord(CObject* object) { return dynamic_cast<CTekKjoringRec*>(object); }
CTekKjoringRec* GetBeamRunRecord(CVnDataSource* source) {
  return source ? AsBeamRunRecord(source->GetRunRecord()) : nullptr;
}
// This and the three conversions below rely on the implicit cast from CLodviVnRec to its base; a
// null result stays null through that cast.
CBeamRoot* AsBeamRoot(CObject* object) { return AsLodviVnRec(object); }
CBeamRoot* GetBeamRoot(CVnDataSource* source) { return GetLodviRunRecord(source); }
CBeamModel* AsBeamModel(CObject* object) { return AsLodviVnRec(object); }
CBeamModel* GetBeamModel(CVnDataSource* source) { return GetLodviRunRecord(source); }

// The reference order exists from construction on, earlier than the lists, which InitNew makes.
CLodviVnRec::CLodviVnRec() : m_pReferenceOrder(std::make_unique<CSectionReferenceOrder>()) {}
CLodviVnRec::~CLodviVnRec() = default;

// --- Overrides of records ------------------------------------------------------------------

void CLodviVnRec::DefineColumns(CVnDataExchange& ex) {
  CTekKjoringRec::DefineColumns(ex);
  // No flags, unlike the calculation and printout records with kKeepsCalcFlags: a change of this
  // record is not declared as one that keeps the results valid.
  SetClassChangeFlags(ex, 0);
  DeclareIntColumn(ex, &m_nBeamKind, kColBeamKind, CVnColInfo::kTypeColumn, 0, nullptr, 0, 0, 0, 0, 0);
  // The class starts at 3 and both pairs of limits are 1 to 4.
  DeclareIntColumn(ex, &m_nReliabilityClass, kColReliabilityClass,
                   CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0, nullptr,
                   3, 1, 4, 1, 4);
}

void CLodviVnRec::InitNew() {
  CTekKjoringRec::InitNew();
  // A list added here also needs its id in GetChildList, GetChildListId, CreateListRecord and
  // CreateList; these tables are written out separately and do not follow each other.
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
  // A known id whose list does not exist yet goes to the base class just as an unknown id does.
  return list ? list : CTekKjoringRec::GetChildList(dataId);
}

// The reverse of GetChildList, found by comparing pointers. Null is turned away first: before
// InitNew has filled the members, a null list could match the first empty one and be taken for the
// calculation list.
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
  return CTekKjoringRec::GetChildListId(list);
}

// The record class follows from the list's id alone; type and column matter only to the base
// class. The working lists of a statics run get the same classes as the user's load cases and
// combinations.
std::unique_ptr<CVnRecord> CLodviVnRec::CreateListRecord(CVnRecordList* list, int type, int column) {
  const int dataId = GetChildListId(list);
  switch (dataId) {
    case kCalculation:
      return std::make_unique<CLodvBerRec>();
    case kPrintout:
      return std::make_unique<CLodvUtsRec>();
    case kMaterial:
      return std::make_unique<CGenMatKBRec>();
    case kGeometries:
      return std::make_unique<CTGeomKBRec>();
    case kSpans:
      return std::make_unique<CStavVnElem>();
    case kNodes:
      return std::make_unique<CKnuteOpplKBElem>();
    case kColumns:
      return std::make_unique<CSoylOpplVnElem>();
    case kLoadCases:
    case kWorkLoadCases:
      return std::make_unique<CLastKBRec>();
    case kCombinations:
    case kWorkCombinations:
      return std::make_unique<CKombKBRec>();
    default:
      break;
  }
  return CTekKjoringRec::CreateListRecord(list, type, column);
}

BOOL CLodviVnRec::GetLoadFlags(DWORD& flags) {
  if (!CTekKjoringRec::GetLoadFlags(flags)) return FALSE;
  // Passes 617, the first version that is not asked column by column. A file of version 616 is
  // asked, which gives IsColumnInFile the chance to say that the reliability class is not stored
  // in it.
  return ApplyVersionRules(this, flags, kAskColumnsUpTo + 1);
}

BOOL CLodviVnRec::IsColumnInFile(int column) {
  if (column == kColReliabilityClass && IsFileOlderThan(this, kReliabilityVersion)) return FALSE;
  return CTekKjoringRec::IsColumnInFile(column);
}

DWORD CLodviVnRec::GetViewCalcFlags(CVnChangeView* link) {
  // A null link counts as index -1 and is left to the base class. Index 0 stands for the whole
  // input, 1 for the loads and 2 for the results.
  switch (link ? link->GetIndex() : -1) {
    case 0:
      return CheckInput(kCheckAllSilently, 0) ? 1 : 0;
    case 1:
      // The combinations are checked only when the load cases have passed.
      return CheckInput(kCheckLoadCases, 0) && CheckInput(kCheckCombinations, 0) ? 1 : 0;
    case 2: {
      CZebDocument* document = GetZebDocument();
      return document ? (document->GetCalcFlags() & BeamCalcFlags::kStaticsAndDeflections) : 0;
    }
    default:
      return CTekKjoringRec::GetViewCalcFlags(link);
  }
}

// Looks for an existing link first and returns it as it is, so a view chosen for it earlier is not
// replaced by the default. Only a link made by this call, with an index from 0 to 4, gets a
// default view and its flags. An index outside that range is never created here, but is returned
// when the base class already has it.
CVnChangeView* CLodviVnRec::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* link = CTekKjoringRec::GetChangeView(index, TRUE);
  if (link || existingOnly || index < 0 || index > 4)
    return link ? link
                : (index >= 0 && index <= 4 ? CTekKjoringRec::GetChangeView(index, existingOnly) : nullptr);
  link = CTekKjoringRec::GetChangeView(index, FALSE);
  switch (index) {
    case 0:
      SetBeamLink(link, kMainGeometryView, kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
      break;
    case 1:
      SetBeamLink(link, kLoadCaseListView, kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
      break;
    // Links 2 to 4 all start with the span force view in the result frame.
    default:
      SetBeamLink(link, kSpanForceView, kGraphicResultFrame, BeamFrameFlags::kGraphicFrame);
      break;
  }
  link->SetViewFlags(CVnChangeView::kNoEditTarget);
  return link;
}

// --- Operations of the technical run record -----------------------------------------------

void CLodviVnRec::DeclareSubRecordFields(CVnDataExchange& ex, CVnRecord*, int recordType) {
  // The run record supplies the defaults and limits for columns of records further down, chosen by
  // record type; the record itself is not looked at. Types not listed keep what their own class
  // declared.
  switch (recordType) {
    case kGeometries: {
      const std::string name = LoadString(BeamStrings::kDefaultGeometryName);
      DeclareStringColumnById(ex, 0, CVnColInfo::kDefaultUsed, 0, name.c_str());
      // After the format come the default, the fixed limits and the user limits. Here the default
      // is 180000, the fixed minimum 0 and the user range 100 to 1.0e8; no fixed maximum is
      // flagged, so the second fixed number has no meaning.
      DeclareFloatColumnById(ex, 2,
                             CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0,
                             "%.2e", 180000.0f, 0.0f, 0.0f, 100.0f, 1.0e8f);
      DeclareFloatColumnById(ex, 4,
                             CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0,
                             "%.2e", 5.4e9f, 100.0f, 0.0f, 100.0f, 1.0e15f);
      break;
    }
    case kSingleLoads:
      DeclareFloatColumnById(ex, 4, CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f", 0.0f, 0.0f,
                             0.0f, 0.0f, 99000.0f);
      DeclareFloatColumnById(ex, 5, CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f", 0.0f, 0.0f,
                             0.0f, 0.0f, 99000.0f);
      DeclareFloatColumnById(ex, 6, CVnColInfo::kUserLimits, 0, "%.1f", 0.0f, 0.0f, 0.0f, -9000.0f, 9000.0f);
      DeclareFloatColumnById(ex, 7, CVnColInfo::kUserLimits, 0, "%.1f", 0.0f, 0.0f, 0.0f, -9000.0f, 9000.0f);
      DeclareIntColumnById(ex, 2, CVnColInfo::kDefaultUsed, 0, nullptr, 1, 0, 0, 0, 0);
      DeclareIntColumnById(ex, 3, CVnColInfo::kDefaultUsed, 0, nullptr, 1, 0, 0, 0, 0);
      break;
    case kCombinationRows:
      // The factors in columns 1 and 3 start at 1.00 with user limits from -3 to 3; the one in
      // column 4 also starts at 1.00, but within -1 to 1.
      DeclareFloatColumnById(ex, 1, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0, "%.2f", 1.0f, 0.0f,
                             0.0f, -3.0f, 3.0f);
      DeclareFloatColumnById(ex, 3, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0, "%.2f", 1.0f, 0.0f,
                             0.0f, -3.0f, 3.0f);
      DeclareFloatColumnById(ex, 4, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0, "%.2f", 1.0f, 0.0f,
                             0.0f, -1.0f, 1.0f);
      // Columns 5 and 6 get their default of 1.00 and the range 0 to 1 only in a model with
      // cracking checks.
      if (HasCrackingChecks()) {
        DeclareFloatColumnById(ex, 5, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0, "%.2f", 1.0f,
                               0.0f, 1.0f, 0.0f, 1.0f);
        DeclareFloatColumnById(ex, 6, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0, "%.2f", 1.0f,
                               0.0f, 1.0f, 0.0f, 1.0f);
      }
      break;
    default:
      break;
  }
}

// The caller owns the list, and gets null for an id this class does not know. The working load
// cases and combinations get plain lists, so the operations of the user lists, such as the
// self-weight and the printing, do not exist on them.
std::unique_ptr<CVnRecordList> CLodviVnRec::CreateList(int dataId) {
  switch (dataId) {
    case kGeometries:
      return std::make_unique<CTverrGeomKBList>();
    case kSpans:
      return std::make_unique<CStavKBList>();
    case kNodes:
      return std::make_unique<CKnuteOpplKBList>();
    case kColumns:
      return std::make_unique<CSoyleGeomKBList>();
    case kLoadCases:
      return std::make_unique<CLasterKBList>();
    case kCombinations:
      return std::make_unique<CKombinasjonerKBList>();
    case kSingleLoads:
    case 151:
      return std::make_unique<CEnkLastKBList>();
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

// Null tells the caller that the id has no administrator; only the sections and the spans have
// one.
std::unique_ptr<CAppAdministrator> CLodviVnRec::CreateAdministrator(int dataId) {
  switch (dataId) {
    case kSections:
      return std::make_unique<CAppAdmKBTverr>();
    case kSpans:
      return std::make_unique<CAppAdmKBStav>();
    default:
      return nullptr;
  }
}

CStavVnElem* CLodviVnRec::GetNextBar(CStavVnElem* bar) {
  if (!m_pBars || !bar) return nullptr;
  const int index = m_pBars->IndexOf(bar);
  // The index test matters: IndexOf answers below zero for a bar outside the list, and -1 + 1
  // would hand back the first bar as its neighbour.
  return index >= 0 ? dynamic_cast<CStavVnElem*>(m_pBars->GetRecordAt(index + 1)) : nullptr;
}

namespace {

// Calls op on each element of the wanted class and skips other records. The position has moved on
// before op runs, and op has no way to stop the pass.
template <typename Element, typename Op>
void ForEachElement(CVnRecordList* list, Op op) {
  if (!list) return;
  for (POSITION p = list->GetHeadPosition(); p;) {
    if (auto* element = dynamic_cast<Element*>(list->GetNext(p))) op(element);
  }
}

}  // namespace

// Visits the spans and then the nodes, and stops at the first one that answers FALSE. Nothing is
// rolled back: if the second of three spans refuses, the first has already done its work, while
// the third and all nodes are not reached. A list that does not exist counts as passed.
template <typename SpanOp, typename NodeOp>
BOOL CLodviVnRec::RelayPass(SpanOp spanOp, NodeOp nodeOp) {
  for (POSITION p = m_pBars ? m_pBars->GetHeadPosition() : nullptr; p;) {
    auto* span = dynamic_cast<CStavVnElem*>(m_pBars->GetNext(p));
    if (span && !spanOp(span)) return FALSE;
  }
  for (POSITION p = m_pNodes ? m_pNodes->GetHeadPosition() : nullptr; p;) {
    auto* node = dynamic_cast<CKnuteVnElem*>(m_pNodes->GetNext(p));
    if (node && !nodeOp(node)) return FALSE;
  }
  return TRUE;
}

// Called by a load case when it is attached, with index -1. The operations answer nothing, so the
// lambdas return TRUE to let the pass reach every element.
void CLodviVnRec::BroadcastLoadCaseAdded(CVnRecord* loadCase, int index) {
  RelayPass(
      [&](CStavVnElem* span) {
        span->AddLoadCase(loadCase, index);
        return TRUE;
      },
      [&](CKnuteVnElem* node) {
        node->AddLoadCase(loadCase, index);
        return TRUE;
      });
}

// The counterpart of BroadcastLoadCaseAdded. A load case calls it at the start of its deletion,
// while the record itself still stands.
void CLodviVnRec::BroadcastLoadCaseRemoved(CVnRecord* loadCase, int index) {
  RelayPass(
      [&](CStavVnElem* span) {
        span->RemoveLoadCase(loadCase, index);
        return TRUE;
      },
      [&](CKnuteVnElem* node) {
        node->RemoveLoadCase(loadCase, index);
        return TRUE;
      });
}

void CLodviVnRec::BroadcastAllLoadCasesRemoved() {
  RelayPass(
      [](CStavVnElem* span) {
        span->RemoveAllLoadCases();
        return TRUE;
      },
      [](CKnuteVnElem* node) {
        node->RemoveAllLoadCases();
        return TRUE;
      });
}

void CLodviVnRec::BroadcastCombinationAdded(CVnRecord* combination, int index) {
  RelayPass(
      [&](CStavVnElem* span) {
        span->AddCombination(combination, index);
        return TRUE;
      },
      [&](CKnuteVnElem* node) {
        node->AddCombination(combination, index);
        return TRUE;
      });
  // The working combinations of a statics run are no choice of the report.
  auto* printout = dynamic_cast<CLodvUtsRec*>(GetPrintoutRecord());
  // The owner list tells a working combination from a user's, so the combination has to be in its
  // list before it is announced.
  if (printout && combination && combination->GetOwnerList() != m_pWorkCombinations)
    printout->AddCombinationSelection(combination, index);
}

// Only the spans hear of a changed type; the nodes and the printout record are not told.
void CLodviVnRec::BroadcastCombinationTypeChanged(CVnRecord* combination, int type, int index) {
  ForEachElement<CStavVnElem>(
      m_pBars, [&](CStavVnElem* span) { span->CombinationTypeChanged(combination, type, index); });
}

void CLodviVnRec::BroadcastCombinationRemoved(CVnRecord* combination, int index) {
  RelayPass(
      [&](CStavVnElem* span) {
        span->RemoveCombination(combination, index);
        return TRUE;
      },
      [&](CKnuteVnElem* node) {
        node->RemoveCombination(combination, index);
        return TRUE;
      });
  auto* printout = dynamic_cast<CLodvUtsRec*>(GetPrintoutRecord());
  // The owner list is read here too, so the removal has to be announced while the combination
  // still knows its list. Without it a working combination would be treated as one of the user's.
  if (printout && combination && combination->GetOwnerList() != m_pWorkCombinations)
    printout->RemoveCombinationSelection(combination, index);
}

void CLodviVnRec::BroadcastAllCombinationsRemoved() {
  RelayPass(
      [](CStavVnElem* span) {
        span->RemoveAllCombinations();
        return TRUE;
      },
      [](CKnuteVnElem* node) {
        node->RemoveAllCombinations();
        return TRUE;
      });
  // No owner list is tested here, in contrast to the removal of a single combination: any call
  // empties the report's selections.
  if (auto* printout = dynamic_cast<CLodvUtsRec*>(GetPrintoutRecord()))
    printout->RemoveAllCombinationSelections();
}

// This pass and the two after it concern the spans alone and cannot be stopped by one of them.
void CLodviVnRec::ApplyEndForcesToSections(CVnRecord* loadCase) {
  ForEachElement<CStavVnElem>(m_pBars, [&](CStavVnElem* span) { span->ApplyEndForcesToSections(loadCase); });
}

void CLodviVnRec::ResetEndForces(CVnRecord* loadCase) {
  ForEachElement<CStavVnElem>(m_pBars, [&](CStavVnElem* span) { span->ResetEndForces(loadCase); });
}

void CLodviVnRec::PrepareSectionLoadCase(CVnRecord* loadCase) {
  ForEachElement<CStavVnElem>(m_pBars, [&](CStavVnElem* span) { span->PrepareSectionLoadCase(loadCase); });
}

void CLodviVnRec::ResetCombinationResults(CVnRecord* combination, int index) {
  RelayPass(
      [&](CStavVnElem* span) {
        span->ResetCombinationResults(combination, index);
        return TRUE;
      },
      [&](CKnuteVnElem* node) {
        node->ResetCombination(combination, index);
        return TRUE;
      });
}

// Adds the results of source, times factor, to target in every element. FALSE means an element
// refused, and target then holds the sum for the elements before it only, so it must not be used
// as a finished result.
BOOL CLodviVnRec::AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor) {
  return RelayPass([&](CStavVnElem* span) { return span->AddCombinationResults(target, source, factor); },
                   [&](CKnuteVnElem* node) { return node->AddCombinationResults(target, source, factor); });
}

// The load-case form of the same sum. The mode is handed to the elements unread, and FALSE again
// leaves the combination partly filled.
BOOL CLodviVnRec::AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor) {
  return RelayPass(
      [&](CStavVnElem* span) { return span->AddLoadCaseResults(combination, loadCase, mode, factor); },
      [&](CKnuteVnElem* node) { return node->AddLoadCaseResults(combination, loadCase, mode, factor); });
}

BOOL CLodviVnRec::CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                            int mode) {
  // Like CombineLoadCase below, this hands over the combination row itself instead of a ready
  // factor, so the elements read from the row what they need.
  return RelayPass(
      [&](CStavVnElem* span) { return span->CombineWorkingCombination(combination, working, row, mode); },
      [&](CKnuteVnElem* node) { return node->CombineWorkingCombination(combination, working, row, mode); });
}

BOOL CLodviVnRec::CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int mode) {
  return RelayPass(
      [&](CStavVnElem* span) { return span->CombineLoadCase(combination, loadCase, row, mode); },
      [&](CKnuteVnElem* node) { return node->CombineLoadCase(combination, loadCase, row, mode); });
}

// --- Operations of the continuous-beam run record -------------------------------------------

void CLodviVnRec::InitNewModel(int beamKind) {
  SetInt(beamKind, kColBeamKind);
  // Each of these lists holds one record, which the rest of the code reads at index 0. Old records
  // are removed first, so that a second call does not leave the former record in front of the new
  // one.
  for (CVnRecordList* list : {m_pCalculation, m_pPrintout, m_pMaterial}) {
    if (!list) continue;
    if (list->GetRecordCount() > 0) list->RemoveAll(0, nullptr);
    list->AddTail(nullptr, 0, nullptr);
  }
  // A beam starts with a single support and no span. Nodes that exist already are kept, unlike the
  // records above.
  if (m_pNodes && m_pNodes->GetRecordCount() == 0) m_pNodes->AddTail(nullptr, 0, nullptr);
}

BOOL CLodviVnRec::IsDesignModel() { return FALSE; }
BOOL CLodviVnRec::HasCrackingChecks() { return FALSE; }

void CLodviVnRec::ReportMatrixError(int code) {
  // Code 1 selects the zero-pivot text; any other code gets the text for a singular matrix.
  ShowMessage(code == 1 ? kZeroPivotText : kSingularText, MB_OK | MB_ICONERROR);
}

void CLodviVnRec::ShowSpanDisplacementView(CVnChangeView* link) {
  if (link) link->SetView(FindBeamClass(kSpanDisplacementView));
}
UINT CLodviVnRec::GetGeometryClipFormat() { return GetBeamClipFormat(kClipAllGeometries); }
UINT CLodviVnRec::GetColumnClipFormat() { return GetBeamClipFormat(kClipAllColumns); }

namespace {

// Offers the format for the whole list before the one for a single record, and leaves out a format
// whose id is 0.
void AddFormats(CVnChangeView* link, BeamClipFormat all, BeamClipFormat one) {
  if (!link) return;
  for (BeamClipFormat format : {all, one}) {
    if (UINT id = GetBeamClipFormat(format)) link->AddTemplate(id);
  }
}

// Takes the whole list when the clipboard has it and a single record otherwise. The flag is set to
// FALSE even when neither is there, so the caller has to test the return value before reading it.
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
  choices.emplace_back(0, BeamStrings::kGeneralKind);
}

// Asks the bars whether the geometry may go. Without a bar list nothing can refer to it, so the
// answer is TRUE.
BOOL CLodviVnRec::ReleaseGeometry(CTGeomVnRec* geometry) {
  CStavKBList* bars = GetBarList();
  return bars ? bars->ReleaseGeometry(geometry) : TRUE;
}

BOOL CLodviVnRec::ReleaseSpan(CStavVnElem* span) {
  CLasterKBList* loadCases = GetLoadCaseList();
  // The list answers with an int where 0 cancels the deletion; no load cases means no loads that
  // could object.
  return loadCases ? loadCases->ConfirmSpanDeletion(span) != 0 : TRUE;
}

void CLodviVnRec::PrintCombinations(CZebPrintFile* file) {
  if (CKombinasjonerKBList* combinations = GetCombinationList()) combinations->PrintAll(file);
}

BOOL CLodviVnRec::ReleaseColumn(CSoylOpplVnElem* column) {
  CKnuteOpplKBList* nodes = GetNodeList();
  return nodes ? nodes->ReleaseColumn(column) : TRUE;
}
int CLodviVnRec::GetBarSectionKind(int) { return 0; }

// --- Model queries ---------------------------------------------------------------------------

CGenMatVnRec* CLodviVnRec::GetMaterialRecord() {
  CVnRecord* first = m_pMaterial ? m_pMaterial->GetRecordAt(0) : nullptr;
  return dynamic_cast<CGenMatVnRec*>(first);
}

// Answers the first geometry marked as standard, or the first in the list when none is marked, so
// a new span gets a section even if the mark was lost with a deleted geometry.
CTGeomVnRec* CLodviVnRec::GetStandardGeometry() {
  if (!m_pGeometries) return nullptr;
  POSITION position = m_pGeometries->GetHeadPosition();
  while (position) {
    auto* geometry = dynamic_cast<CTGeomVnRec*>(m_pGeometries->GetNext(position));
    if (geometry && geometry->IsStandard()) return geometry;
  }
  return dynamic_cast<CTGeomVnRec*>(m_pGeometries->GetRecordAt(0));
}

// Keeps at most one standard geometry. Those without the mark are not touched, which spares them a
// needless change; a null argument takes the mark from all.
void CLodviVnRec::ClearOtherStandardGeometries(CTGeomVnRec* geometry) {
  if (!m_pGeometries) return;
  POSITION position = m_pGeometries->GetHeadPosition();
  while (position) {
    auto* other = dynamic_cast<CTGeomVnRec*>(m_pGeometries->GetNext(position));
    if (other && other != geometry && other->IsStandard()) other->SetStandard(FALSE);
  }
}

void CLodviVnRec::ApplyStandardGeometryToSpan(int spanIndex) {
  ApplyGeometryToSpan(spanIndex, GetStandardGeometry());
}

void CLodviVnRec::ApplyGeometryToSpan(int spanIndex, CTGeomVnRec* geometry) {
  CStavKBList* bars = GetBarList();
  if (!geometry || !bars) return;
  bars->SetSpanGeometryAt(spanIndex, geometry);
  // The null sender means that no view is left out of the update.
  if (CVnDocument* document = GetDocument()) document->UpdateAllViews(nullptr, kGeometryChangedHint, nullptr);
}

void CLodviVnRec::DrawSpanGeometry(int spanIndex, CVnDrawing* drawing, float x, float y, float size,
                                   float width) {
  auto* span = m_pBars ? dynamic_cast<CStavVnElem*>(m_pBars->GetRecordAt(spanIndex)) : nullptr;
  // The geometry at 0.0 stands for the whole span in the drawing, also when the section changes
  // further along.
  CTGeomVnRec* geometry = span ? span->GetSegmentGeometry(0.0, FALSE) : nullptr;
  if (geometry) geometry->DrawSection(drawing, x, y, size, width);
}

namespace {

// Stops at the first combination whose kind satisfies the rule; a null or empty list gives FALSE.
template <typename Rule>
BOOL HasCombinationWhere(CVnRecordList* combinations, Rule rule) {
  for (POSITION p = combinations ? combinations->GetHeadPosition() : nullptr; p;) {
    if (rule(CKombVnRec::KindOfRecord(combinations->GetNext(p)))) return TRUE;
  }
  return FALSE;
}

}  // namespace

// Looks at the user's combinations only. The calculation warns after solving the statics when
// there is none of this kind.
BOOL CLodviVnRec::HasUlsCombination() {
  return HasCombinationWhere(m_pCombinations,
                             [](CombinationKind kind) { return kind == CombinationKind::kUltimate; });
}
// Uses a rule about the kind instead of one fixed kind. FALSE makes the calculation stop before
// the deflections.
BOOL CLodviVnRec::HasSlsCombination() { return HasCombinationWhere(m_pCombinations, GivesDeflections); }

DWORD CLodviVnRec::GetCalcState() {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  return document ? document->GetCalcFlags() : 0;
}

// This and the getters below give the list in the class CreateList made for it, or null; their
// callers test for that.
CTverrGeomKBList* CLodviVnRec::GetGeometryList() const {
  return dynamic_cast<CTverrGeomKBList*>(m_pGeometries);
}
CStavKBList* CLodviVnRec::GetBarList() const { return dynamic_cast<CStavKBList*>(m_pBars); }
CKnuteOpplKBList* CLodviVnRec::GetNodeList() const { return dynamic_cast<CKnuteOpplKBList*>(m_pNodes); }
CSoyleGeomKBList* CLodviVnRec::GetColumnList() const { return dynamic_cast<CSoyleGeomKBList*>(m_pColumns); }
CLasterKBList* CLodviVnRec::GetLoadCaseList() const { return dynamic_cast<CLasterKBList*>(m_pLoadCases); }
CKombinasjonerKBList* CLodviVnRec::GetCombinationList() const {
  return dynamic_cast<CKombinasjonerKBList*>(m_pCombinations);
}
CVnRecord* CLodviVnRec::GetPrintoutRecord() const {
  return m_pPrintout ? m_pPrintout->GetRecordAt(0) : nullptr;
}

// --- Derived inputs -------------------------------------------------------------------------

BOOL CLodviVnRec::AlignDerivedInputs() {
  // While the self-weight is suspended its load case is left alone, but the lengths of the bars
  // are still aligned below.
  CLasterKBList* loadCases = m_bSelfWeightSuspended ? nullptr : GetLoadCaseList();
  BOOL changed = loadCases && loadCases->AlignSelfWeight() != 0;
  // What an undo or redo put back is as it was, the lengths derived from a
  // span's length with it: they are taken as they stand.
  CZebDocument* document = GetZebDocument();
  const CVnUndoList* undo = document ? document->GetUndoList() : nullptr;
  const BOOL replayed =
      undo && (undo->GetState() == CVnUndoList::kUndoing || undo->GetState() == CVnUndoList::kRedoing);
  for (POSITION p = m_pBars ? m_pBars->GetHeadPosition() : nullptr; p;) {
    // The call stands before the || on purpose: the other way round, the first change would
    // short-circuit it and the remaining bars would not be aligned.
    if (auto* bar = dynamic_cast<CStavVnElem*>(m_pBars->GetNext(p)))
      changed = bar->AlignDerivedLengths(replayed) || changed;
  }
  // TRUE makes the calculation solve the statics again, even when the user did not ask for them.
  return changed;
}

// --- Topology ---------------------------------------------------------------------------------

namespace {

// The topology's pointer changes: stored, undoable and shown, without the
// re-measuring that a user's edit of a span's nodes causes.
void Link(CVnRecord* record, CVnRecord* target, int column) {
  // A pointer that already has the right target is not edited, so no change is recorded for it. A
  // null record is accepted, and a null target clears the pointer.
  if (record && record->GetPointer(column) != target)
    record->EditPointer(target, VNCF_REACT, nullptr, column);
}

// Raises a flag for a scope; nothing when it is raised already.
class CGuard {
 public:
  // Reads the flag before raising it. In nested guards only the outermost one therefore lowers it,
  // and the inner ones leave it raised when they end.
  explicit CGuard(BOOL& flag) : m_flag(flag), m_bOwner(!flag) { m_flag = TRUE; }
  ~CGuard() {
    if (m_bOwner) m_flag = FALSE;
  }
  // A copy would lower the flag a second time, possibly while another scope still needs it.
  CGuard(const CGuard&) = delete;
  CGuard& operator=(const CGuard&) = delete;

 private:
  BOOL& m_flag;
  BOOL m_bOwner;
};

}  // namespace

// Recomputes the end node of the given span and of every span after it from the lengths. With
// lengths 4, 5 and 3 and the second changed to 6, the walk starts at 4 and puts the next nodes at
// 10 and 13. The first flag keeps the edits made here from starting the walk again.
void CLodviVnRec::UpdateNodePositions(CStavVnElem* span, DWORD flags) {
  if (m_bUpdatingPositions || !span || !m_pBars) return;
  // Under a hold the request is only noted; ReleaseNodePositions then does it once for the whole
  // beam.
  if (m_nPositionHolds > 0) {
    m_bPositionsHeld = TRUE;
    return;
  }
  CGuard guard(m_bUpdatingPositions);
  const int first = m_pBars->IndexOf(span);
  if (first < 0) return;
  double s = 0.0;
  // The first span starts at 0 whatever its start node says; a later one starts where its start
  // node stands.
  if (first > 0) {
    if (CVnRecord* start = span->GetPointer(CStavVnElem::kColStartNode))
      s = start->GetFloat(CKnuteVnElem::kColX);
  }
  for (int i = first; i < m_pBars->GetRecordCount(); ++i) {
    CVnRecord* bar = m_pBars->GetRecordAt(i);
    s += bar->GetFloat(CStavVnElem::kColLength);
    CVnRecord* end = bar->GetPointer(CStavVnElem::kColEndNode);
    // The sum runs in double but is compared as the float the column stores. Comparing the double
    // itself would find a rounding difference in nodes that have not moved and edit them again.
    if (end && end->GetFloat(CKnuteVnElem::kColX) != static_cast<float>(s))
      end->EditFloat(static_cast<float>(s), flags, nullptr, CKnuteVnElem::kColX);
  }
}

void CLodviVnRec::OnSpanInserted(CStavVnElem* span, DWORD flags) {
  // The span is in the list already and one node has to be added for it. With supports A, B, C, a
  // span put between the two existing ones runs from B to a new node N, and the old second span
  // then runs from N to C. The flag keeps the new node from asking for a span of its own.
  if (m_bChangingTopology || !span || !m_pBars || !m_pNodes) return;
  CGuard guard(m_bChangingTopology);
  const int index = m_pBars->IndexOf(span);
  if (index < 0) return;
  auto* following = dynamic_cast<CStavVnElem*>(m_pBars->GetRecordAt(index + 1));
  auto* previous = index > 0 ? dynamic_cast<CStavVnElem*>(m_pBars->GetRecordAt(index - 1)) : nullptr;
  // The very first span needs a support to start from.
  if (m_pNodes->GetRecordCount() == 0) m_pNodes->AddTail(nullptr, 0, nullptr);

  CKnuteOpplKBElem* left = nullptr;
  BOOL carried = FALSE;
  int carriedType = 0;
  float carriedDeviation = 0.0f;
  if (following) {
    left = dynamic_cast<CKnuteOpplKBElem*>(following->GetPointer(CStavVnElem::kColStartNode));
  } else if (previous) {
    left = dynamic_cast<CKnuteOpplKBElem*>(previous->GetPointer(CStavVnElem::kColEndNode));
    if (left) {
      // The old last support becomes interior.
      carried = TRUE;
      // Type and deviation are saved before they are reset here, since the new last support takes
      // them over further down.
      carriedType = left->GetType();
      carriedDeviation = left->GetFloat(CKnuteOpplKBElem::kColDeviation);
      // Cantilever and fixed are turned into a simple support, because the beam now goes on past
      // this node; other types stay.
      if (carriedType == CKnuteOpplKBElem::kCantilever || carriedType == CKnuteOpplKBElem::kFixed)
        left->SetInt(CKnuteOpplKBElem::kSimple, CKnuteOpplKBElem::kColType);
      // The limit is a test for zero width, which a cantilever end has; as an interior support it
      // gets the default width.
      if (left->GetFloat(CKnuteOpplKBElem::kColWidth) < 1e-19f)
        left->SetFloat(left->GetColumnDefaultFloat(CKnuteOpplKBElem::kColWidth), CKnuteOpplKBElem::kColWidth);
      left->SetFloat(0.0f, CKnuteOpplKBElem::kColDeviation);
    }
  }
  // Reached for a lone first span, or when the neighbour has no node.
  if (!left) left = dynamic_cast<CKnuteOpplKBElem*>(m_pNodes->GetRecordAt(0));
  if (!left) return;

  const int leftIndex = m_pNodes->IndexOf(left);
  // Directly after the left node, so that the nodes stay in the order of the beam.
  POSITION position = m_pNodes->InsertAfterIndex(leftIndex, nullptr, 0, nullptr);
  auto* node = dynamic_cast<CKnuteOpplKBElem*>(m_pNodes->GetAt(position));
  if (!node) return;
  // The new node starts at the same place as the left one, and the position update at the end
  // moves it by the span's length.
  node->SetFloat(left->GetFloat(CKnuteVnElem::kColX), CKnuteVnElem::kColX);
  Link(left, span, CKnuteOpplKBElem::kColRightSpan);
  // At the end of the beam there is no following span, and the null target marks the node as the
  // last support.
  Link(node, following, CKnuteOpplKBElem::kColRightSpan);
  if (following) Link(following, node, CStavVnElem::kColStartNode);
  Link(span, left, CStavVnElem::kColStartNode);
  Link(span, node, CStavVnElem::kColEndNode);
  if (carried) {
    node->SetInt(carriedType, CKnuteOpplKBElem::kColType);
    if (carriedType > 0) node->SetFloat(carriedDeviation, CKnuteOpplKBElem::kColDeviation);
    // A free end has no support width, so the width is taken off again after the type is set.
    if (carriedType == CKnuteOpplKBElem::kCantilever) node->SetFloat(0.0f, CKnuteOpplKBElem::kColWidth);
  }
  // This works although the topology flag is still raised, because the positions have a flag of
  // their own.
  UpdateNodePositions(span, flags);
}

void CLodviVnRec::OnSpanRemoved(CStavVnElem* span, DWORD flags) {
  if (m_bChangingTopology || !span || !m_pNodes) return;
  CGuard guard(m_bChangingTopology);
  auto* start = dynamic_cast<CKnuteOpplKBElem*>(span->GetPointer(CStavVnElem::kColStartNode));
  auto* end = dynamic_cast<CKnuteOpplKBElem*>(span->GetPointer(CStavVnElem::kColEndNode));
  // The next span is reached through the end node, so it has to be read before that node is
  // removed.
  CStavVnElem* next =
      end ? dynamic_cast<CStavVnElem*>(end->GetPointer(CKnuteOpplKBElem::kColRightSpan)) : nullptr;
  // The end node goes and the start node stays. With spans A-B, B-C and C-D, removing the middle
  // one deletes C and lets the last span start at B.
  if (end && m_pNodes->IndexOf(end) >= 0) m_pNodes->RemoveRecordAt(m_pNodes->IndexOf(end), 0, nullptr);
  if (start) Link(start, next, CKnuteOpplKBElem::kColRightSpan);
  if (next) {
    Link(next, start, CStavVnElem::kColStartNode);
    UpdateNodePositions(next, flags);
  }
}

// Holds are counted and may be nested; each needs its own release.
void CLodviVnRec::HoldNodePositions() { ++m_nPositionHolds; }

void CLodviVnRec::ReleaseNodePositions(DWORD flags, BOOL apply) {
  // Only the last release acts, and only if an update was asked for meanwhile. A release without a
  // hold is ignored, so the count does not go below zero.
  if (m_nPositionHolds <= 0 || --m_nPositionHolds > 0 || !m_bPositionsHeld) return;
  m_bPositionsHeld = FALSE;
  // Without apply the noted update is dropped, and the nodes stay where they are.
  if (!apply) return;
  // Every span that is left takes its place from the spans before it.
  if (auto* first = dynamic_cast<CStavVnElem*>(m_pBars ? m_pBars->GetRecordAt(0) : nullptr))
    UpdateNodePositions(first, flags);
}

void CLodviVnRec::OnNodeInserted(CKnuteOpplKBElem* node, DWORD flags) {
  if (m_bChangingTopology || !node || !m_pBars || !m_pNodes) return;
  CGuard guard(m_bChangingTopology);
  const int i = m_pNodes->IndexOf(node);
  const int n = m_pNodes->GetRecordCount();
  // A single node has no neighbour to span to, so the first support of a new beam ends here.
  if (i < 0 || n < 2) return;

  if (i == 0) {
    // Before the first support: a new first span from the new support to the
    // old first one; the beam now starts at the new support.
    auto* old = dynamic_cast<CKnuteOpplKBElem*>(m_pNodes->GetRecordAt(1));
    // The span list is empty when the old node was the beam's only support.
    POSITION position = m_pBars->GetRecordCount() ? m_pBars->InsertBeforeIndex(0, nullptr, 0, nullptr)
                                                  : m_pBars->AddTail(nullptr, 0, nullptr);
    auto* span = dynamic_cast<CStavVnElem*>(m_pBars->GetAt(position));
    if (!span) return;
    node->SetFloat(0.0f, CKnuteVnElem::kColX);
    Link(span, node, CStavVnElem::kColStartNode);
    Link(span, old, CStavVnElem::kColEndNode);
    Link(node, span, CKnuteOpplKBElem::kColRightSpan);
    // The new span has index 0, so the walk begins at 0 and moves all later nodes by its length.
    UpdateNodePositions(span, flags);
    return;
  }

  auto* previous = dynamic_cast<CKnuteOpplKBElem*>(m_pNodes->GetRecordAt(i - 1));
  if (!previous) return;
  // The new support starts where the previous one stands: its new span is
  // empty until the user gives it a length.
  node->SetFloat(previous->GetFloat(CKnuteVnElem::kColX), CKnuteVnElem::kColX);
  POSITION position = nullptr;
  // Node i closes span i - 1. With supports A, B, C and a new node after A, i is 1 and the new
  // span goes in at index 0, from A to the new node; the old first span then runs from the new
  // node to B.
  const BOOL appended = i >= n - 1;
  if (!appended && i - 1 < m_pBars->GetRecordCount()) {
    position = m_pBars->InsertBeforeIndex(i - 1, nullptr, 0, nullptr);
  } else {
    position = m_pBars->AddTail(nullptr, 0, nullptr);
    // The former last support is now interior and its type has to suit that. With i equal to 1 the
    // previous node is the first support, which remains an end.
    if (i > 1) previous->FixInteriorType(TRUE);
  }
  auto* span = dynamic_cast<CStavVnElem*>(m_pBars->GetAt(position));
  if (!span) return;
  CStavVnElem* following = GetNextBar(span);
  Link(span, previous, CStavVnElem::kColStartNode);
  Link(span, node, CStavVnElem::kColEndNode);
  Link(previous, span, CKnuteOpplKBElem::kColRightSpan);
  if (!following) {
    // The deviation belongs to the end of the beam, so it moves from the former last support to
    // the new one.
    node->SetFloat(previous->GetFloat(CKnuteOpplKBElem::kColDeviation), CKnuteOpplKBElem::kColDeviation);
    previous->SetFloat(0.0f, CKnuteOpplKBElem::kColDeviation);
  } else {
    Link(following, node, CStavVnElem::kColStartNode);
    // Node i + 1 is the one that stood after the previous node before the insertion; when the
    // pointer is already right, Link changes nothing.
    Link(following, m_pNodes->GetRecordAt(i + 1), CStavVnElem::kColEndNode);
    Link(node, following, CKnuteOpplKBElem::kColRightSpan);
  }
  UpdateNodePositions(span, flags);
}

void CLodviVnRec::OnNodeRemoved(CKnuteOpplKBElem* node, DWORD flags) {
  if (m_bChangingTopology || !node || !m_pBars || !m_pNodes) return;
  CGuard guard(m_bChangingTopology);
  auto* right = dynamic_cast<CStavVnElem*>(node->GetPointer(CKnuteOpplKBElem::kColRightSpan));
  // A span that has left the list already is treated as if the node had none on its right.
  if (right && m_pBars->IndexOf(right) < 0) right = nullptr;
  if (right && right->GetPointer(CStavVnElem::kColStartNode) == node && m_pBars->IndexOf(right) == 0) {
    // The first support: its span goes, and the beam starts at the next
    // support.
    auto* next = dynamic_cast<CStavVnElem*>(m_pBars->GetRecordAt(1));
    // Both neighbours are read before the span is removed, since they are reached through it and
    // its index.
    auto* first = dynamic_cast<CKnuteOpplKBElem*>(right->GetPointer(CStavVnElem::kColEndNode));
    m_pBars->RemoveRecordAt(0, 0, nullptr);
    // The walk from the next span sets end nodes only, so the new first support has to be put at 0
    // here. This edit is made without validation.
    if (first) first->EditFloat(0.0f, flags & ~VNCF_VALIDATE, nullptr, CKnuteVnElem::kColX);
    if (next) UpdateNodePositions(next, flags);
    return;
  }
  const int rightIndex = right ? m_pBars->IndexOf(right) : -1;
  // Without a span on the right the node is the last support, and the last span is the one that
  // goes.
  const int leftIndex = right ? rightIndex - 1 : m_pBars->GetRecordCount() - 1;
  auto* left = leftIndex >= 0 ? dynamic_cast<CStavVnElem*>(m_pBars->GetRecordAt(leftIndex)) : nullptr;
  // Read now, because the left span is removed before the pointer is needed.
  CVnRecord* previous = left ? left->GetPointer(CStavVnElem::kColStartNode) : nullptr;
  if (left && right) {
    // The loads of both spans move onto the right one before the left one
    // goes, each where it stands on the beam.
    const double leftLength = left->GetLength();
    for (POSITION p = m_pLoadCases ? m_pLoadCases->GetHeadPosition() : nullptr; p;) {
      if (auto* loadCase = dynamic_cast<CLastKBRec*>(m_pLoadCases->GetNext(p)))
        loadCase->JoinSpanLoads(left, right, leftLength);
    }
  }
  if (left) m_pBars->RemoveRecordAt(leftIndex, 0, nullptr);
  if (right) {
    // The span on the right reaches back to the previous support.
    Link(right, previous, CStavVnElem::kColStartNode);
    Link(previous, right, CKnuteOpplKBElem::kColRightSpan);
    // Here the length follows the nodes, not the reverse: the remaining supports keep their
    // places. Removing B from A at 0, B at 4 and C at 9 leaves one span of 9.
    right->UpdateLengthFromNodes();
  } else if (previous) {
    Link(previous, nullptr, CKnuteOpplKBElem::kColRightSpan);
  }
}

// The part beyond the cut first takes over the settings of the span, then every user load case
// divides its loads between the two. Both spans have to exist and differ, otherwise nothing
// happens.
void CLodviVnRec::OnSpanCut(CStavVnElem* span, CStavVnElem* beyond, double cut) {
  if (!span || !beyond || span == beyond) return;
  CSpanSettings::Copy(span, beyond);
  for (POSITION p = m_pLoadCases ? m_pLoadCases->GetHeadPosition() : nullptr; p;) {
    if (auto* loadCase = dynamic_cast<CLastKBRec*>(m_pLoadCases->GetNext(p)))
      loadCase->CutSpanLoads(span, beyond, cut);
  }
}
