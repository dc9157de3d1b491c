/*
 * Does the list-wide work on the spans of a beam: asking before deletions, setting up the views,
 * printing the result tables and swapping a span when its geometry is of another kind. The print
 * methods pass one first-table flag from call to call, so they have to be called in the order of
 * the printout. Removals are bracketed by two calls that hold and then release the node positions
 * through the root. Where a span starts is not stored here; it is summed from the lengths of the
 * spans before it.
 */
#include "beam/statics/model/StavKBList.h"

#include <vector>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/grids/FeltKreftKBInfo.h"
#include "beam/statics/grids/ForskyFeltKBInfo.h"
#include "beam/statics/model/DeletionQuestionScope.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrKBList.h"
#include "beam/statics/report/FeltValgRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_SERIAL(CStavKBList, CVnRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr UINT kGeometryInUse = 2576;  // "Dette tverrsnitt er i bruk. Skal disse feltene slettes?"

}  // namespace

CStavKBList::CStavKBList() = default;
CStavKBList::~CStavKBList() = default;

// The base list can refuse first. A record that is no span, or a list without a run record, has no
// loads to ask about and is let through.
BOOL CStavKBList::CanEditRecord(CVnRecord* record) {
  if (!CVnRecordList::CanEditRecord(record)) return FALSE;
  auto* span = dynamic_cast<CStavVnElem*>(record);
  CLodviVnRec* root = GetLodviRunRecord(this);
  return span && root ? root->ReleaseSpan(span) : TRUE;
}

CVnChangeView* CStavKBList::GetChangeView(int index, BOOL existingOnly) {
  // The first lookup takes existing views only, which shows whether the view is new: the links
  // below are set up once, at creation, and a view already in use keeps its settings.
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly || index < 0 || index > 2)
    return link ? link : CVnRecordList::GetChangeView(index, existingOnly);
  link = CVnRecordList::GetChangeView(index, FALSE);
  if (index == 0) {
    SetBeamLink(link, kMainGeometryView, kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
    link->SetViewFlags(CVnChangeView::kNoEditTarget);
  } else {
    SetBeamLink(link, index == 1 ? kSpanForceView : kSpanDisplacementView, kGraphicResultFrame,
                BeamFrameFlags::kGraphicFrame);
    link->SetLinkFlags(CVnChangeView::kAttachView);
  }
  return link;
}

std::unique_ptr<CZebTreeNode> CStavKBList::CreateTreeNode(CVnChangeView* link) {
  // The node class for view 1 is looked up by name, so when it is not found or cannot be created
  // the base list's node is used instead.
  if (link && link->GetIndex() == 1) {
    if (const CRuntimeClass* node = FindBeamClass("CZebFeltNode")) {
      if (auto tree = node->CreateAs<CZebTreeNode>()) return tree;
    }
  }
  return CVnRecordList::CreateTreeNode(link);
}

DWORD CStavKBList::GetViewCalcFlags(CVnChangeView* link) {
  const int index = link ? link->GetIndex() : -1;
  CZebDocument* document = GetZebDocument();
  switch (index) {
    case 0: {
      CLodviVnRec* root = GetLodviRunRecord(this);
      return root ? root->CheckInput(CBeamRoot::kCheckMainGeometry, 0) : 0;
    }
    // The mask leaves 0 until the calculation that feeds the view has set its flag: the statics
    // for the forces, the deflections for the displacements.
    case 1:
      return document ? (document->GetCalcFlags() & BeamCalcFlags::kStaticsDone) : 0;
    case 2:
      return document ? (document->GetCalcFlags() & BeamCalcFlags::kDeflectionsDone) : 0;
    default:
      return CVnRecordList::GetViewCalcFlags(link);
  }
}

void CStavKBList::OnRecordEdited(CVnRecord* record, BOOL inserted, DWORD flags, CObject* sender) {
  CVnRecordList::OnRecordEdited(record, inserted, flags, sender);
  if (flags & VNCF_REPLAY) return;
  // A span about to be removed (it still stands in the list) takes its
  // printout selection rows along; not when the list itself goes.
  if (!inserted && !HasState(kStateDestroying) && record && !record->HasState(kStateReplacing)) {
    CVnRecordList* printouts = GetBeamList(this, BeamListIds::kPrintout);
    // The printout rows are found by the span's index in this list, so it has to be read now; once
    // the span is out, the same index means its neighbour.
    const int index = IndexOf(record);
    if (auto* printout = dynamic_cast<CLodvUtsRec*>(printouts ? printouts->GetRecordAt(0) : nullptr);
        index >= 0)
      if (printout) printout->OnSpanRemoved(index);
  }
}

// Must be matched by OnRemovalsEnded, which releases what is held here.
void CStavKBList::OnRemovalsStarting() {
  if (CBeamRoot* root = GetBeamRoot(this)) root->HoldNodePositions();
}

void CStavKBList::OnRemovalsEnded(DWORD flags) {
  if (CBeamRoot* root = GetBeamRoot(this)) root->ReleaseNodePositions(flags, TRUE);
}

// --- Printed result tables ----------------------------------------------------------------------

namespace {

struct TableColumn {
  int column;
  UINT description, shortHeader;
};

// Table flags: the numbered title of the first table; the explanations
// only under the first.
int TableFlags(BOOL firstTable) { return firstTable ? 3 : 7; }

}  // namespace

void CStavKBList::PrintDisplacements(CZebPrintFile* file, BOOL& firstTable, CVnRecord* combination) {
  if (!file) return;
  CForskyFeltKBInfo info;
  info.SetCombination(GetRunRecord(), combination, -1);
  // The binding is given the address of info, so both must stay in scope until PrintTables has
  // run.
  CVnSpreadPrintBinding binding(&info);
  const UINT title = combination ? 1614 : 1255;
  const int table = file->AddTable(&binding, title, combination ? 1 : 0, 1258, 0, 1, TableFlags(firstTable));
  const TableColumn columns[] = {{0, 1260, 1262}, {1, 1264, 1266}, {2, 1268, 1270}};
  for (const TableColumn& c : columns)
    file->AddTableColumn(table, c.column, c.description, 0, c.shortHeader, 0, 0, 0, 0);
  file->PrintTables();
  firstTable = FALSE;
}

void CStavKBList::PrintSpanForces(CZebPrintFile* file, CVnRecord* combination, int extremesIndex,
                                  BOOL& firstTable) {
  if (!file) return;
  CFeltKreftKBInfo info;
  info.SetCombination(GetRunRecord(), combination, extremesIndex);
  CVnSpreadPrintBinding binding(&info);
  // Index 0 and 1 are the two extremes tables with their own top-level titles; any other index,
  // such as -1, prints one combination a level lower.
  const UINT title = extremesIndex == 0 ? 1400 : extremesIndex == 1 ? 1401 : 1622;
  const int level = extremesIndex == 0 || extremesIndex == 1 ? 0 : 1;
  const int table = file->AddTable(&binding, title, level, 1422, 0, 1, TableFlags(firstTable));
  // The array order is the print order, which differs from the column numbers: 4 comes before 3
  // and 6 before 5.
  const TableColumn columns[] = {{1, 1424, 1426}, {2, 1428, 1430}, {4, 1432, 1434}, {3, 1436, 1438},
                                 {6, 1440, 1442}, {5, 1444, 1446}, {7, 1448, 0}};
  for (const TableColumn& c : columns)
    file->AddTableColumn(table, c.column, c.description, 0, c.shortHeader, 0, 0, 0, 0);
  file->PrintTables();
  firstTable = FALSE;
}

void CStavKBList::PrintSectionResults(CZebPrintFile* file, CVnRecord* combination, int extremesIndex,
                                      CVnRecordList* spanRows, BOOL& firstTable) {
  if (!file || !spanRows) return;
  // The heading waits for the first selected span, so a printout with no span selected gets no
  // empty heading. Row i of spanRows belongs to span i of this list.
  BOOL headed = FALSE;
  for (int i = 0; i < GetRecordCount(); ++i) {
    CVnRecord* row = spanRows->GetRecordAt(i);
    auto* span = dynamic_cast<CStavVnElem*>(GetRecordAt(i));
    if (!row || !span || !row->GetInt(CFeltValgRec::kColSelected)) continue;
    if (!headed) {
      if (extremesIndex < 0)
        file->WriteHeadingId(1626, 1);
      else
        file->WriteHeadingId(extremesIndex == 1 ? 1461 : 1460, 0);
      file->WriteBlankLines(1);
      headed = TRUE;
    }
    if (auto* sections = dynamic_cast<CTverrKBList*>(span->GetSectionList()))
      sections->PrintSectionResults(file, combination, extremesIndex, i, firstTable);
  }
}

void CStavKBList::PrintHook4() {}
void CStavKBList::PrintHook5() {}

BOOL CStavKBList::ReleaseGeometry(CTGeomVnRec* geometry) {
  // The users are collected before the question and before any removal, because RemoveChild
  // changes the list that the loop walks through.
  std::vector<CStavVnElem*> users;
  for (POSITION p = GetHeadPosition(); p;) {
    auto* span = dynamic_cast<CStavVnElem*>(GetNext(p));
    if (span && geometry && span->GetSegmentGeometry(0.0, FALSE) == geometry) users.push_back(span);
  }
  if (users.empty()) return TRUE;
  const int answer = CDeletionQuestionScope::Ask(kGeometryInUse);
  if (answer == IDCANCEL) return FALSE;
  // Any answer but Cancel lets the geometry go; only Yes takes the spans along. Each span is
  // looked up again before its removal, in case it has already left the list.
  if (answer == IDYES) {
    for (CStavVnElem* span : users) {
      if (IndexOf(span) >= 0) RemoveChild(span);
    }
  }
  return TRUE;
}

CStavVnElem* CStavKBList::SetSpanGeometry(CStavVnElem* span, CTGeomVnRec* geometry) {
  if (!span) return nullptr;
  if (geometry && span->GetInt(CStavVnElem::kColKind) != geometry->GetInt(CTGeomVnRec::kColKind)) {
    // ChangeType puts another object in the span's place. The index is therefore read first, and
    // the span is fetched again from it, since the old pointer must not be used for the geometry.
    // Without a geometry there is no kind to match and the span stays.
    const int index = IndexOf(span);
    span->ChangeType(geometry->GetInt(CTGeomVnRec::kColKind), CStavVnElem::kColKind);
    if (auto* replaced = dynamic_cast<CStavVnElem*>(GetRecordAt(index))) span = replaced;
  }
  span->SetGeometry(geometry, TRUE);
  return span;
}

CStavVnElem* CStavKBList::SetSpanGeometryAt(int index, CTGeomVnRec* geometry) {
  return SetSpanGeometry(dynamic_cast<CStavVnElem*>(GetRecordAt(index)), geometry);
}

// With spans of 4000 and 5000, x = 4000 gives span 0 with local 4000, x = 4001 gives span 1 with
// local 1, and x = 9500 gives -1 with local 500. A negative x gives -1 and comes back unchanged in
// local.
int CStavKBList::FindSpanAt(double x, double& local) {
  local = x;
  if (x < 0 || GetRecordCount() == 0) return -1;
  double start = 0.0;
  int index = 0;
  for (POSITION p = GetHeadPosition(); p; ++index) {
    const double length = GetNext(p)->GetFloat(CStavVnElem::kColLength);
    if (x >= start && x <= start + length) {
      local = x - start;
      return index;
    }
    start += length;
  }
  local = x - start;
  return -1;
}
