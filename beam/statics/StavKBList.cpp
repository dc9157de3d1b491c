/*
 * Keeps the spans of a beam in order along its axis and connects them to the run record, the views
 * and the cross-sections. Edits reach the run record through OnRecordEdited, which passes the span
 * on for its self-weight unless a bar is just being replaced. SetSpanGeometry raises that
 * replacing state around a change of span type, so the two methods depend on each other. Positions
 * along the beam are found by adding up span lengths in list order.
 */
#include "beam/statics/StavKBList.h"

#include <vector>

#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/DeletionQuestionScope.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/StavVnElem.h"
#include "beam/statics/TGeomVnRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/binding/VnChangeView.h"
#include "framework/ui/binding/ZebTreeNode.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_SERIAL(CStavKBList, CVnRecordList, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr UINT kGeometryInUse = 2576;  // "Dette tverrsnitt er i bruk. Skal disse feltene slettes?"
constexpr int kMainGeometryCheck = 14;

}  // namespace

CStavKBList::CStavKBList() = default;
CStavKBList::~CStavKBList() = default;

BOOL CStavKBList::CanEditRecord(CVnRecord* record) {
  if (!CVnRecordList::CanEditRecord(record)) return FALSE;
  auto* span = dynamic_cast<CStavVnElem*>(record);
  CLodviVnRec* root = GetLodviRunRecord(this);
  return span && root ? root->ReleaseSpan(span) : TRUE;
}

CVnChangeView* CStavKBList::GetChangeView(int index, BOOL existingOnly) {
  // Asking for an existing link first tells a new link from an old one, so the view class and
  // flags below are set only once, on creation.
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly || index < 0 || index > 2)
    return link ? link : CVnRecordList::GetChangeView(index, existingOnly);
  link = CVnRecordList::GetChangeView(index, FALSE);
  if (index == 0) {
    SetBeamLink(link, "CKnuteOpplKBAlfaView", kGraphicInputFrame, 63);
    link->SetViewFlags(2);
  } else {
    SetBeamLink(link, index == 1 ? "CFeltKreftKBAlfaView" : "CForskyFeltKBAlfaView", kGraphicResultFrame, 63);
    link->SetLinkFlags(2);
  }
  return link;
}

std::unique_ptr<CZebTreeNode> CStavKBList::CreateTreeNode(CVnChangeView* link) {
  if (link && link->GetIndex() == 1) {
    if (const CRuntimeClass* node = FindBeamClass("CZebFeltNode")) {
      CObject* made = node->CreateObject();
      if (auto* tree = dynamic_cast<CZebTreeNode*>(made)) return std::unique_ptr<CZebTreeNode>(tree);
      // An object of the named class that is no tree node is deleted here, and the base class
      // makes the node instead.
      delete made;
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
      return root ? root->CheckInput(kMainGeometryCheck, 0) : 0;
    }
    case 1:
      return document ? (document->GetCalcFlags() & 2) : 0;
    case 2:
      return document ? (document->GetCalcFlags() & 4) : 0;
    default:
      return CVnRecordList::GetViewCalcFlags(link);
  }
}

void CStavKBList::OnRecordEdited(CVnRecord* record, BOOL inserted, DWORD flags, CObject* sender) {
  CVnRecordList::OnRecordEdited(record, inserted, flags, sender);
  // A replayed change stops here, so it does not set the self-weight bar again.
  if (flags & VNCF_REPLAY) return;
  CLodviVnRec* root = GetLodviRunRecord(this);
  auto* span = dynamic_cast<CStavVnElem*>(record);
  if (root && span && !root->IsReplacingBar()) root->SetSelfWeightBar(span, inserted);
}

// Cancel gives FALSE. Yes removes the spans that use the cross-section, and any other answer keeps
// them; both return TRUE, as does a cross-section that no span uses.
BOOL CStavKBList::ReleaseGeometry(CTGeomVnRec* geometry) {
  std::vector<CStavVnElem*> users;
  for (POSITION p = GetHeadPosition(); p;) {
    auto* span = dynamic_cast<CStavVnElem*>(GetNext(p));
    // The users are gathered before anything is removed, so the list does not change while it is
    // being walked.
    if (span && geometry && span->GetSegmentGeometry(0.0, FALSE) == geometry) users.push_back(span);
  }
  if (users.empty()) return TRUE;
  const int answer = CDeletionQuestionScope::Ask(kGeometryInUse);
  if (answer == IDCANCEL) return FALSE;
  if (answer == IDYES) {
    for (CStavVnElem* span : users) {
      if (IndexOf(span) >= 0) RemoveChild(span);
    }
  }
  return TRUE;
}

// ChangeType can put another record in the span's place, so the index is taken beforehand and the
// span is fetched again from it. Callers must go on with the returned pointer, not the one they
// passed in.
CStavVnElem* CStavKBList::SetSpanGeometry(CStavVnElem* span, CTGeomVnRec* geometry) {
  if (!span) return nullptr;
  CLodviVnRec* root = GetLodviRunRecord(this);
  if (geometry && span->GetInt(CStavVnElem::kColKind) != geometry->GetInt(CTGeomVnRec::kColKind)) {
    const int index = IndexOf(span);
    if (root) root->SetReplacingBar(TRUE);
    span->ChangeType(geometry->GetInt(CTGeomVnRec::kColKind), CStavVnElem::kColKind);
    if (root) root->SetReplacingBar(FALSE);
    if (auto* replaced = dynamic_cast<CStavVnElem*>(GetRecordAt(index))) span = replaced;
  }
  span->SetGeometry(geometry, TRUE);
  return span;
}

CStavVnElem* CStavKBList::SetSpanGeometryAt(int index, CTGeomVnRec* geometry) {
  return SetSpanGeometry(dynamic_cast<CStavVnElem*>(GetRecordAt(index)), geometry);
}

// With spans of 4000 and 3000, x = 5000 gives index 1 and local 1000. A point on a shared support
// belongs to the span before it: x = 4000 gives index 0 and local 4000. Beyond the end, x = 8000
// gives -1 and local 1000, the distance past the last span.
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
