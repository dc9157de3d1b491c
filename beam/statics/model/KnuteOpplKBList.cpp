/*
 * Serves a beam's list of supports: it sets up the views, prints the geometry and the support
 * forces, frees supports from a column that is to be deleted, and carries the main geometry
 * through the clipboard. The stream holds the span block, the support count and then the records
 * of each support, and writing and reading must keep that order. A paste first runs on a scratch
 * beam to learn the new span places, then asks about loads that would lose theirs. Only after that
 * does it change the real beam, within one user action, and reconnect loads and settings.
 */
#include "beam/statics/model/KnuteOpplKBList.h"

#include <cstdint>
#include <memory>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/clipboard/KeptSpanSettings.h"
#include "beam/statics/clipboard/KnuteOpplVKBClipInfo.h"
#include "beam/statics/clipboard/ReplacedReferences.h"
#include "beam/statics/clipboard/StavKBClipInfo.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/grids/TOpplKKreftKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/DeletionQuestionScope.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_SERIAL(CKnuteOpplKBList, CVnRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr UINT kColumnInUse = 2582;  // "Denne søylegeomtri er i bruk. Skal disse oppleggene endres til Fri?"
constexpr UINT kSpanRowHeader = 1034;  // "Felt"

}  // namespace

CKnuteOpplKBList::CKnuteOpplKBList() = default;
CKnuteOpplKBList::~CKnuteOpplKBList() = default;

CVnChangeView* CKnuteOpplKBList::GetChangeView(int index, BOOL existingOnly) {
  // The first lookup finds existing views only, which tells a new view from an old one. Just a
  // view created here, with index 0 to 2, gets its link settings below; a view found already made
  // is returned as it is.
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly || index < 0 || index > 2)
    return link ? link : CVnRecordList::GetChangeView(index, existingOnly);
  link = CVnRecordList::GetChangeView(index, FALSE);
  if (index == 0) {
    SetBeamLink(link, kMainGeometryView, kGraphicInputFrame,
                BeamFrameFlags::kGraphicFrame | BeamFrameFlags::kGeometryEditable);
    if (UINT format = GetBeamClipFormat(kClipMainGeometry)) link->AddTemplate(format);
  } else {
    SetBeamLink(link, kSupportForceView, kGraphicResultFrame, BeamFrameFlags::kGraphicFrame);
    link->SetLinkFlags(CVnChangeView::kAttachView);
  }
  return link;
}

CVnClipDataPtr CKnuteOpplKBList::CreateCopyData() {
  return CreateBeamClipData(kClipMainGeometry, [this](CArchive& ar) { WriteMainGeometry(ar); });
}

void CKnuteOpplKBList::PasteData(COleDataObject* data) {
  std::vector<BYTE> bytes;
  if (GetBeamClipBytes(data, kClipMainGeometry, bytes)) PasteMainGeometry(bytes);
}

BOOL CKnuteOpplKBList::CanCopyForLink(CVnChangeView*) { return TRUE; }
BOOL CKnuteOpplKBList::CanPasteForLink(CVnChangeView*) { return TRUE; }

DWORD CKnuteOpplKBList::GetViewCalcFlags(CVnChangeView* link) {
  // View 0 shows input, so its flags come from the input check. The other views show results and
  // report only whether the statics are done, or 0 without a document.
  if (link && link->GetIndex() == 0) {
    CLodviVnRec* root = GetLodviRunRecord(this);
    return root ? root->CheckInput(CBeamRoot::kCheckMainGeometry, 0) : 0;
  }
  CZebDocument* document = GetZebDocument();
  return document ? (document->GetCalcFlags() & BeamCalcFlags::kStaticsDone) : 0;
}

void CKnuteOpplKBList::PrintGeometry(CZebPrintFile* file) {
  if (!file) return;
  CKnuteOpplKBInfo info;
  info.Init(GetRunRecord());
  // The binding and the info behind it are locals whose addresses are handed on, so the tables are
  // printed before the method returns.
  CVnSpreadPrintBinding binding(&info);
  const int table = file->AddTable(&binding, BeamStrings::kMainGeometry, 1, kSpanRowHeader, 0, 1, 3);
  struct Column {
    int column;
    UINT description, shortHeader, valueTexts;
  };
  static const Column kColumns[] = {{0, 1036, 1038, 0},    {1, 1040, 1042, 1043}, {2, 1096, 1098, 0},
                                    {3, 1100, 1102, 0},    {4, 1056, 1058, 0},    {5, 1060, 1062, 0},
                                    {6, 1068, 1070, 1900}, {7, 1080, 1082, 0},    {8, 1084, 1086, 0},
                                    {9, 1088, 1090, 0},    {10, 1092, 1094, 0}};
  CLodviVnRec* root = GetLodviRunRecord(this);
  const BOOL cracking = root && root->HasCrackingChecks();
  for (const Column& c : kColumns) {
    // Columns 4 and 5 are printed only for a beam with cracking checks; a missing run record
    // counts as having none.
    if ((c.column == 4 || c.column == 5) && !cracking) continue;
    file->AddTableColumn(table, c.column, c.description, 0, c.shortHeader, 0, 0, c.valueTexts, 0);
  }
  file->PrintTables();
}
void CKnuteOpplKBList::PrintHook1(CZebPrintFile*) {}
void CKnuteOpplKBList::PrintHook2(CZebPrintFile*) {}
void CKnuteOpplKBList::PrintSupportForces(CZebPrintFile* file, CVnRecord* combination, int extremesIndex,
                                          BOOL& firstTable) {
  if (!file) return;
  CTOpplKKreftKBInfo info;
  info.SetCombination(GetRunRecord(), combination, extremesIndex);
  CVnSpreadPrintBinding binding(&info);
  // Extremes index 0 and 1 have titles of their own; any other value takes the title for a single
  // combination.
  const UINT title = extremesIndex == 0 ? 1310 : extremesIndex == 1 ? 1314 : 1634;
  const int table = file->AddTable(&binding, title, 1, 1322, 1, 1, firstTable ? 3 : 7);
  struct Column {
    int column;
    UINT description, group, shortHeader;
  };
  // The order of this array is the order of the printed columns, so 9 to 11 come before 6 to 8.
  static const Column kColumns[] = {{0, 1332, 1324, 1334}, {1, 1336, 1330, 1338},  {2, 1340, 1330, 1342},
                                    {3, 1344, 1325, 1346}, {4, 1348, 1330, 1350},  {5, 1352, 1330, 1354},
                                    {9, 1356, 1326, 1358}, {10, 1360, 1330, 1362}, {11, 1364, 1330, 1366},
                                    {6, 1368, 1327, 1370}, {7, 1372, 1330, 1374},  {8, 1376, 1330, 1378}};
  for (const Column& c : kColumns)
    file->AddTableColumn(table, c.column, c.description, c.group, c.shortHeader, 0, 0, 0, 0);
  file->PrintTables();
  // Cleared only once a table has been printed. A call without a file leaves it set, so the next
  // table that is printed still counts as the first.
  firstTable = FALSE;
}

BOOL CKnuteOpplKBList::ReleaseColumn(CSoylOpplVnElem* column) {
  // The users are gathered first so that the question is put once for all of them, and not at all
  // when the column is unused.
  std::vector<CKnuteOpplKBElem*> users;
  for (POSITION p = GetHeadPosition(); p;) {
    auto* node = dynamic_cast<CKnuteOpplKBElem*>(GetNext(p));
    if (node && column && (node->GetColumnAbove() == column || node->GetColumnBelow() == column))
      users.push_back(node);
  }
  if (users.empty()) return TRUE;
  const int answer = CDeletionQuestionScope::Ask(kColumnInUse);
  // Only Cancel returns FALSE. Yes sets the supports to type 1; any other answer leaves their
  // types alone and still returns TRUE.
  if (answer == IDCANCEL) return FALSE;
  if (answer == IDYES) {
    // Not a user edit: the references go when the column is deleted.
    for (CKnuteOpplKBElem* node : users)
      node->EditIntOrBool(CKnuteOpplKBElem::kSimple, VNCF_REACT, nullptr, CKnuteOpplKBElem::kColType);
  }
  return TRUE;
}

// --- Main-geometry stream ------------------------------------------------------------------------

void CKnuteOpplKBList::WriteMainGeometry(CArchive& ar) {
  CVnRecord* root = GetRunRecord();
  CStavKBClipInfo spans;
  spans.Init(root);
  spans.WriteBlock(ar);
  // Written as a 32-bit integer whatever the list's own count type is; ReadMainGeometry reads the
  // same width back.
  ar << static_cast<std::int32_t>(GetRecordCount());
  for (int i = 0; i < GetRecordCount(); ++i) {
    CKnuteOpplVKBClipInfo node;
    node.SetNode(root, i);
    node.WriteRecords(ar);
  }
}

void CKnuteOpplKBList::ReadMainGeometry(CArchive& ar) {
  CVnRecord* root = GetRunRecord();
  // The spans take their lengths one after the other: the supports move
  // once, when all are read.
  CNodePositionsHold positions(AsBeamRoot(root));
  {
    // The span block has to be read before the supports: the count that follows is checked against
    // the supports present by then, and the loop below adds none.
    CStavKBClipInfo spans;
    spans.Init(root);
    spans.ReadBlock(ar);
  }
  std::int32_t count = 0;
  ar >> count;
  // Keeps the index given to SetNode within the list. With 4 supports a count of 5 throws, while a
  // count of 3 reads supports 0 to 2 and leaves the last as it is.
  if (count < 0 || count > GetRecordCount()) ThrowArchiveException(CArchiveException::badIndex);
  for (int i = 0; i < count; ++i) {
    CKnuteOpplVKBClipInfo node;
    node.SetNode(root, i);
    node.ReadRecords(ar);
  }
  positions.Release(0);
}

BOOL CKnuteOpplKBList::PasteMainGeometry(const std::vector<BYTE>& bytes) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  if (!root) return FALSE;
  // The trial: the same paste into a new beam of the same program, whose
  // material, geometry and column lists are as long as this one's, so that
  // the references of the stream find what they will find here. Its spans
  // are the places the loads will find.
  std::vector<CLasterKBList::SpanPlace> places;
  double beamEnd = 0.0;
  {
    CZebDocument scratch;
    // The trial is made from the real record's runtime class, so a derived beam is tried with its
    // own kind of records.
    CLodviVnRec* trial = root->GetRuntimeClass()->CreateAs<CLodviVnRec>().release();
    if (!trial) return FALSE;
    scratch.SetRunRecord(trial);
    BOOL prepared = FALSE;
    {
      // Setting up the trial is not recorded for undo. The suspension ends with this block, before
      // the stream is read.
      CVnUndoSuspend suspend(scratch.GetUndoList());
      trial->AttachToList(nullptr);
      trial->InitNewModel(root->GetBeamKind());
      for (int id : {BeamListIds::kMaterial, BeamListIds::kGeometries, BeamListIds::kColumns}) {
        CVnRecordList* mine = root->GetChildList(id);
        CVnRecordList* theirs = trial->GetChildList(id);
        // A failed AddTail ends the loop as well, since the count would otherwise never catch up.
        while (theirs->GetRecordCount() < mine->GetRecordCount() && theirs->AddTail(nullptr, 0, nullptr)) {
        }
      }
      prepared = TRUE;
    }
    auto* nodes = dynamic_cast<CKnuteOpplKBList*>(trial->GetChildList(BeamListIds::kNodes));
    // The read runs on the trial's own node list. Bytes that cannot be read end the paste here,
    // before a user action is opened or the real beam is changed.
    if (!prepared || !nodes ||
        !ReadBeamClipBytes(bytes, [nodes](CArchive& ar) { nodes->ReadMainGeometry(ar); }))
      return FALSE;
    CVnRecordList* bars = trial->GetChildList(BeamListIds::kSpans);
    for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;) {
      auto* bar = static_cast<CStavVnElem*>(bars->GetNext(p));
      auto* start = dynamic_cast<CKnuteVnElem*>(bar->GetPointer(CStavVnElem::kColStartNode));
      // Two spans of 4000 and 6000 starting at 0 give the places 0 with 4000 and 4000 with 6000,
      // and a beam end of 10000. A span without a start node is placed at 0.
      places.push_back({start ? start->GetX() : 0.0, bar->GetLength()});
    }
    auto* last = dynamic_cast<CKnuteVnElem*>(nodes->GetRecordAt(nodes->GetRecordCount() - 1));
    beamEnd = last ? last->GetX() : 0.0;
  }
  // The changes from here on form one user action, and both early exits below abort it.
  CUserAction action(GetZebDocument(), CUserAction::kPasteName);
  // The pasted span of a number takes over the loads of the span of that
  // number; the loads that lose their place are asked about first.
  CLasterKBList* loadCases = root->GetLoadCaseList();
  // The question uses the places from the trial, so a refusal comes before the real geometry has
  // been touched.
  if (loadCases && !loadCases->ConfirmNewSpans(places, beamEnd)) {
    action.Abort();
    return FALSE;
  }
  // Only the span column of load records is picked out. This object and the settings below must be
  // built before the read, while the beam still has its old spans.
  CReplacedReferences loads(root->GetBars(), [](CVnRecord* holder, int column) {
    return column == CEnkLastVnRec::kColSpan && dynamic_cast<CEnkLastVnRec*>(holder) != nullptr;
  });
  // And what was set for it, but for what the stream gives the span.
  CKeptSpanSettings settings(root->GetBars());
  // The same bytes passed the trial, but the result is checked again: a failure here can come
  // after part of the beam has changed, hence the abort.
  if (!ReadBeamClipBytes(bytes, [this](CArchive& ar) { ReadMainGeometry(ar); })) {
    action.Abort();
    return FALSE;
  }
  // Runs only after a successful read, when the new spans are there for the loads to refer to.
  loads.TakeOver();
  CStavKBClipInfo stream;
  stream.Init(root);
  // A cell that the stream itself holds keeps its pasted value; the others get back what was set
  // before the paste.
  settings.GiveBack(
      [&stream](int span, CVnRecord* record, int column) { return stream.HoldsCell(span, record, column); });
  return TRUE;
}
