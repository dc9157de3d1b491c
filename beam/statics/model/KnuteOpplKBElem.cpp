/*
 * Models a support of a continuous beam and keeps its type, its column references and its place in
 * the beam in agreement. Attaching or deleting a support tells the beam root to adjust the
 * topology, except during loading, undoing or closing. A type edited in the display passes
 * ValidateEdit before the change, where it can be refused, and after it, where references the type
 * does not use are dropped. The type then governs CheckData, the degree-of-freedom code and the
 * stiffness sums, which draw on the columns above and below.
 */
#include "beam/statics/model/KnuteOpplKBElem.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamRoot.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/results/KnutExtForskyKBRec.h"
#include "beam/statics/results/KnutKForskyKBRec.h"
#include "beam/statics/results/KnutLForskyKBRec.h"
#include "beam/statics/results/OpplExtKreftKBRec.h"
#include "beam/statics/results/OpplKKreftKBRec.h"
#include "beam/statics/results/OpplLKreftKBRec.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_SERIAL(CKnuteOpplKBElem, CKnuteOpplElem, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnuteOpplKBElem)

namespace {

constexpr UINT kNoRightSpan = 1808;
constexpr UINT kColumnMissing = 1809;

// Change flags of the topology's edits: a record inserted (removed), after
// the change.
constexpr DWORD kInsertedFlags = VNCF_RECORD_INSERTED | VNCF_REACT;
constexpr DWORD kRemovedFlags = VNCF_RECORD_REMOVED | VNCF_REACT;

}  // namespace

CKnuteOpplKBElem::CKnuteOpplKBElem() = default;
CKnuteOpplKBElem::~CKnuteOpplKBElem() = default;

void CKnuteOpplKBElem::OnAttached(BOOL loadingOrUndoing) {
  // The count above 1 leaves out the first support of an empty list, which has no neighbour to
  // form a span with. The root hears of the node before the base does its attach work.
  if (!loadingOrUndoing && GetOwnerList() && GetOwnerList()->GetRecordCount() > 1) {
    if (CBeamRoot* root = GetBeamRoot(this)) root->OnNodeInserted(this, kInsertedFlags);
  }
  CKnuteOpplElem::OnAttached(loadingOrUndoing);
}

void CKnuteOpplKBElem::OnDelete(BOOL closingOrUndoing) {
  if (!closingOrUndoing) {
    if (CBeamRoot* root = GetBeamRoot(this)) root->OnNodeRemoved(this, kRemovedFlags);
  }
  CKnuteOpplElem::OnDelete(closingOrUndoing);
}

void CKnuteOpplKBElem::DefineColumns(CVnDataExchange& ex) {
  CKnuteOpplElem::DefineColumns(ex);
  DeclareBoolColumn(ex, &m_bFlag3, kColFlag3, CVnColInfo::kDefaultUsed, 0, TRUE);
  DeclareBoolColumn(ex, &m_bFlag4, kColFlag4, CVnColInfo::kDefaultUsed, 0, FALSE);
  DeclareFloatColumn(ex, &m_fSpring, kColSpring,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     0.0f, 0.0f, 0.0f, 0.0f, 1.0e19f);
  DeclareFloatColumn(ex, &m_fDeviation, kColDeviation, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0,
                     "%.0f", 0.0f, 0.0f, 0.0f, -5000.0f, 5000.0f);
  DeclareFloatColumn(ex, &m_fWidth, kColWidth,
                     CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                     300.0f, 0.0f, 0.0f, 0.0f, 10000.0f);
  DeclareIntColumn(ex, &m_nType, kColType, CVnColInfo::kDefaultUsed, 0, nullptr, kSimple, 0, 0, 0, 0);
  DeclarePointerColumn(ex, &m_rightSpan, kColRightSpan, 0);
  DeclarePointerColumn(ex, &m_columnAbove, kColColumnAbove, 0);
  DeclarePointerColumn(ex, &m_columnBelow, kColColumnBelow, 0);
}

std::unique_ptr<CVnRecord> CKnuteOpplKBElem::CreateListRecord(CVnRecordList* list, int type, int column) {
  // Six result lists, three from the node and three from the support, get their continuous-beam
  // record class here; other lists go to the base.
  switch (GetChildListId(list)) {
    case kLoadCaseResults:
      return std::make_unique<CKnutLForskyKBRec>();
    case kCombinationResults:
      return std::make_unique<CKnutKForskyKBRec>();
    case kExtremes:
      return std::make_unique<CKnutExtForskyKBRec>();
    case kReactionsPerLoadCase:
      return std::make_unique<COpplLKreftKBRec>();
    case kReactionsPerCombination:
      return std::make_unique<COpplKKreftKBRec>();
    case kReactionExtremes:
      return std::make_unique<COpplExtKreftKBRec>();
    default:
      return CKnuteOpplElem::CreateListRecord(list, type, column);
  }
}

CVnRecord* CKnuteOpplKBElem::ResolvePointer(int column, int storedIndex) {
  // The stored index counts within a list of the beam: the spans for column 9, the columns for 10
  // and 11, so both column references share one list.
  switch (column) {
    case kColRightSpan:
      return ResolveRootListIndex(this, BeamListIds::kSpans, storedIndex);
    case kColColumnAbove:
    case kColColumnBelow:
      return ResolveRootListIndex(this, BeamListIds::kColumns, storedIndex);
    default:
      return CKnuteOpplElem::ResolvePointer(column, storedIndex);
  }
}

BOOL CKnuteOpplKBElem::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  // An edit without the display flag skips these rules. ReleaseColumn makes such an edit, so the
  // column references are still there after its change of type.
  if (flags & VNCF_FROM_DISPLAY) {
    const BOOL before = (flags & VNCF_VALIDATE) != 0;
    const BOOL after = (flags & VNCF_REACT) != 0;
    if (column == kColType && value) {
      const int type = *static_cast<int*>(value);
      if (before) {
        // This stage comes before the change, so returning FALSE keeps the old type.
        if (!IsEndNode() && (type == kCantilever || type == kFixed)) {
          MessageBox(BeamStrings::kNotAtEnd, MB_OK | MB_ICONERROR);
          return FALSE;
        }
        // The member still holds the old type at this stage. Going from type 1 to 0 sets width and
        // deviation to 0; going from 0 to 1 gives the width its column default back, while the
        // deviation stays 0.
        if (type == kCantilever) {
          EditFloat(0.0f, 0, nullptr, kColWidth);
          EditFloat(0.0f, 0, nullptr, kColDeviation);
        } else if (m_nType == kCantilever) {
          EditFloat(GetColumnDefaultFloat(kColWidth), 0, nullptr, kColWidth);
        }
      }
      // Once the type has changed, the references it has no use for are cleared: type 3 drops the
      // column above, type 4 the one below, type 1 both, and type 5 keeps both.
      if (after && type != kColumnsBoth) {
        if (type != kColumnBelow && GetPointer(kColColumnBelow))
          EditPointer(nullptr, 0, nullptr, kColColumnBelow);
        if (type != kColumnAbove && GetPointer(kColColumnAbove))
          EditPointer(nullptr, 0, nullptr, kColColumnAbove);
      }
    }
  }
  if (column == kColX) {
    // While the run record rewrites the positions from the span lengths the
    // spans are not measured again.
    CBeamRoot* root = GetBeamRoot(this);
    if (root && root->IsUpdatingPositions()) flags = 0;
  }
  return CKnuteOpplElem::ValidateEdit(value, flags, sender, column);
}

int CKnuteOpplKBElem::GetDofCode() { return m_nType; }

CSoylOpplVnElem* CKnuteOpplKBElem::GetColumnBelow() {
  return dynamic_cast<CSoylOpplVnElem*>(GetPointer(kColColumnBelow));
}

CSoylOpplVnElem* CKnuteOpplKBElem::GetColumnAbove() {
  return dynamic_cast<CSoylOpplVnElem*>(GetPointer(kColColumnAbove));
}

UINT CKnuteOpplKBElem::CheckData() {
  // The tests run in a fixed order and the first failure is the code returned, so a support with
  // several faults reports one at a time.
  if (!IsEndNode() && (m_nType == kCantilever || m_nType == kFixed)) return BeamStrings::kNotAtEnd;
  CVnRecordList* list = GetOwnerList();
  // Only the last support may lack a span to its right. Without an owner list this stays FALSE,
  // and a missing span is then reported.
  const BOOL last = list && list->GetRecordAt(list->GetRecordCount() - 1) == this;
  if (!GetPointer(kColRightSpan) && !last) return kNoRightSpan;
  if ((m_nType == kColumnBelow || m_nType == kColumnsBoth) && !GetColumnBelow()) return kColumnMissing;
  if ((m_nType == kColumnAbove || m_nType == kColumnsBoth) && !GetColumnAbove()) return kColumnMissing;
  return 0;
}

float CKnuteOpplKBElem::GetRotationalStiffness() {
  // The additional spring counts whatever the type is, and a missing column adds nothing. For type
  // 5, a spring of 2e9 with columns of 3e9 and 5e9 gives 1e10.
  float stiffness = m_fSpring;
  if (m_nType == kColumnBelow || m_nType == kColumnsBoth) {
    if (CSoylOpplVnElem* column = GetColumnBelow()) stiffness += column->GetSpringStiffness();
  }
  if (m_nType == kColumnAbove || m_nType == kColumnsBoth) {
    if (CSoylOpplVnElem* column = GetColumnAbove()) stiffness += column->GetSpringStiffness();
  }
  return stiffness;
}

double CKnuteOpplKBElem::GetMomentShares(double& spring, double& below, double& above) {
  const double a = m_fSpring;
  double c = 0.0;
  double d = 0.0;
  if (m_nType == kColumnBelow || m_nType == kColumnsBoth) {
    if (CSoylOpplVnElem* column = GetColumnBelow()) c = column->GetSpringStiffness();
  }
  if (m_nType == kColumnAbove || m_nType == kColumnsBoth) {
    if (CSoylOpplVnElem* column = GetColumnAbove()) d = column->GetSpringStiffness();
  }
  // The same terms as in GetRotationalStiffness, but kept apart and summed as doubles. A spring of
  // 2e9 with columns of 3e9 below and 5e9 above gives the shares 0.2, 0.3 and 0.5 and returns
  // 1e10.
  const double total = a + c + d;
  if (total > 0) {
    spring = a / total;
    below = c / total;
    above = d / total;
  } else {
    // Without stiffness there is nothing to divide by. The shares still add up to 1, with the
    // whole moment put on the column below even where the support has none.
    spring = 0.0;
    below = 1.0;
    above = 0.0;
  }
  return total;
}

BOOL CKnuteOpplKBElem::IsEndNode() {
  CVnRecordList* list = GetOwnerList();
  // A support outside a list counts as an end, so the rules for interior supports do not apply to
  // it. In a list of one, the support is first and last at once.
  if (!list) return TRUE;
  const int index = list->IndexOf(this);
  return index == 0 || index == list->GetRecordCount() - 1;
}

int CKnuteOpplKBElem::FixInteriorType(BOOL fix) {
  if (IsEndNode() || (m_nType != kCantilever && m_nType != kFixed)) return 0;
  // Without fix the record stays untouched, so the same call can first serve as a test.
  if (!fix) return 1;
  SetInt(kSimple, kColType);
  return -1;
}
