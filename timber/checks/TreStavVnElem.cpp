/*
 * Checks a timber member against its ultimate combinations and, when sizing, steps through larger
 * sections until they hold. CheckCapacity repeats CheckAllCombinations and SelectNextSection with
 * messages held back, then checks once more with messages on. Each pass refuses unusable input
 * first, prepares the stresses of the points, and then takes every capacity record through
 * CheckCombination: strengths, buckling about both axes, lateral buckling, section checks. The
 * passes report through m_bHolds and m_bInputProblem besides their return value, which tells only
 * whether the check could be done. The rest creates and finds the member's lists and keeps the
 * buckling lengths and their ratios to the span in step.
 */
#include "timber/checks/TreStavVnElem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/model/ColumnLimits.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "timber/TimberRecordTypes.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/checks/TreKapTverrResult.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"

IMPLEMENT_SERIAL(CTreStavVnElem, CStavVnElem, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTreStavVnElem)

namespace {

// Anything smaller counts as zero: moments and combined stresses in the lateral buckling test, and
// the buckling factors, where the -1 of a slenderness over the limit falls below it too.
constexpr float kEps = 1e-19f;

// The same value, bit for bit (a NaN is the NaN it was).
bool SameFloat(float a, float b) {
  // Unlike ==, this finds a NaN equal to itself, so a NaN length is not taken as changed each
  // time; 0.0 and -0.0 count as different.
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Ultimate, or no combination at all (the cross-section program).
BOOL IsUltimate(CTreKapStavRec* capacity) { return capacity && capacity->IsUlsCombination() != 0; }

}  // namespace

CTreStavVnElem::CTreStavVnElem() : CStavVnElem(kTimberMemberKind) {}
CTreStavVnElem::~CTreStavVnElem() = default;

UINT CTreStavVnElem::GetProblemMessageId(DWORD flag) {
  // Takes one flag at a time: a sum of flags, such as 3, matches no case and gives 0.
  switch (flag) {
    case kProblemSlenderness:
      return 22417;
    case kProblemExceeded:
      return 22413;
    case kProblemNoSection:
      return 22414;
    case 8:
      return 22415;
    case 16:
      return 22416;
    case kProblemZeroLength:
      return 22418;
    case kProblemForces:
      return 22420;
    case kProblemLoadClass:
      return 22421;
    case kProblemMaterialFactor:
      return 22422;
    case kProblemNoMaterial:
      return 22423;
    case kProblemDimension:
      return 22424;
    case kProblemNoProfile:
      return 22425;
    case kProblemStrengthClass:
      return 22426;
    case kProblemClimateClass:
      return 22427;
    case kProblemMaterialValue:
      return 22428;
    case kProblemLengthValue:
      return 22429;
    default:
      return 0;
  }
}

// --- Overrides of records and bars ---------------------------------------------------------

void CTreStavVnElem::DefineColumns(CVnDataExchange& ex) {
  CStavVnElem::DefineColumns(ex);
  DeclareBoolColumn(ex, &m_bCheckZ, kColCheckZ, CVnColInfo::kDefaultUsed, 0, TRUE);
  DeclareBoolColumn(ex, &m_bCheckY, kColCheckY, CVnColInfo::kDefaultUsed, 0, TRUE);
  DeclareBoolColumn(ex, &m_bCheckLt, kColCheckLt, CVnColInfo::kDefaultUsed, 0, TRUE);
  // The column is found by comparing member addresses, with Llt as the fallback, so a further
  // length in this list needs a branch of its own or it would be declared as Llt.
  for (float* member : {&m_fLengthZ, &m_fLengthY, &m_fLengthLt}) {
    const int column = member == &m_fLengthZ   ? kColLengthZ
                       : member == &m_fLengthY ? kColLengthY
                                               : kColLengthLt;
    DeclareFloatColumn(ex, member, column,
                       CVnColInfo::kDefaultUsed | CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, 0, "%.0f",
                       0.0f, 0.0f, 0.0f, 0.0f, 100000.0f);
  }
  DeclareProgramFields(ex, this, kRecordTypeMember);
}

CVnRecordList* CTreStavVnElem::MakeTimberList(int dataId) {
  std::unique_ptr<CVnRecordList> list;
  if (auto* root = dynamic_cast<CTekKjoringRec*>(GetRunRecord())) list = root->CreateList(dataId);
  // A run record of another type, or one that makes no list for the id, leaves a plain list, so
  // the member gets its list either way.
  if (!list) list = std::make_unique<CVnRecordList>();
  list->SetOwned(TRUE);
  CVnRecordList* made = list.release();  // owned through the child lists
  AddChildList(made);
  return made;
}

void CTreStavVnElem::InitNew() {
  CStavVnElem::InitNew();
  m_pCapacities = MakeTimberList(kCapacities);
  m_pResults = MakeTimberList(kResults);
}

std::unique_ptr<CVnRecord> CTreStavVnElem::CreateListRecord(CVnRecordList* list, int type, int column) {
  // The types matter to the checks: they cast each section point to CPelmora and each capacity row
  // to CTreKapStavRec, and pass over a record of another type.
  switch (GetChildListId(list)) {
    case kSections:
      return std::make_unique<CPelmora>();
    case kCapacities:
      return std::make_unique<CTreKapStavRec>();
    case kResults:
      return std::make_unique<CTreKapStavResult>();
    default:
      return CStavVnElem::CreateListRecord(list, type, column);
  }
}

CVnRecordList** CTreStavVnElem::GetListMember(int dataId) {
  // Gives the address of the member even while the list is not made yet, whereas GetChildList asks
  // the bar when the member is still null.
  if (dataId == kCapacities) return &m_pCapacities;
  if (dataId == kResults) return &m_pResults;
  return CStavVnElem::GetListMember(dataId);
}

CVnRecordList* CTreStavVnElem::GetChildList(int dataId) {
  if (dataId == kCapacities && m_pCapacities) return m_pCapacities;
  if (dataId == kResults && m_pResults) return m_pResults;
  return CStavVnElem::GetChildList(dataId);
}

int CTreStavVnElem::GetChildListId(CVnRecordList* list) {
  // The test for null keeps a null list from matching a member that is itself still null.
  if (list && list == m_pCapacities) return kCapacities;
  if (list && list == m_pResults) return kResults;
  return CStavVnElem::GetChildListId(list);
}

BOOL CTreStavVnElem::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  const BucklingLength* buckling = FindBucklingLength(column);
  // A buckling length outside the column's limits (a negative one from a
  // paste) is refused as a typed one is.
  if (buckling && (flags & VNCF_VALIDATE) && value &&
      !CColumnLimits::Accept(this, column, *static_cast<float*>(value)))
    return FALSE;
  // The guard is needed because the writes below can come back here: a length set by
  // FollowSpanLength would otherwise write its ratio again. With a span of 4000, a typed length of
  // 3000 stores the ratio 0.75; with a span of 0 there is nothing to divide by and the ratio
  // stays.
  if ((flags & VNCF_REACT) && !m_bValidating && value) {
    m_bValidating = TRUE;
    // FollowSpanLength reads m_fLength and not the value passed in, so the member must hold the
    // new span by the time of this call.
    if (column == kColLength)
      FollowSpanLength();
    else if (buckling && m_fLength > 0.0f)
      SetFloat(*static_cast<float*>(value) / m_fLength, buckling->ratio);
    m_bValidating = FALSE;
  }
  return CStavVnElem::ValidateEdit(value, flags, sender, column);
}

const CTreStavVnElem::BucklingLength* CTreStavVnElem::FindBucklingLength(int column) {
  for (const BucklingLength& buckling : kBucklingLengths) {
    if (buckling.length == column) return &buckling;
  }
  return nullptr;
}

BOOL CTreStavVnElem::AlignDerivedLengths(BOOL asTheyStand) {
  // Nothing to follow after an undo or redo, at the length of the last
  // alignment, or for a member no alignment has seen (read, pasted or made
  // in this action: its lengths are its own).
  const BOOL follow =
      !asTheyStand && !std::isnan(m_fFollowedLength) && !SameFloat(m_fFollowedLength, m_fLength);
  const BOOL changed = follow && FollowSpanLength();
  // Remembered once they follow it: a user's edit that is taken back before
  // the action ends (a refused paste) leaves the length they followed.
  m_fFollowedLength = m_fLength;
  return changed;
}

BOOL CTreStavVnElem::FollowSpanLength() {
  // Example: a span going from 4000 to 5000 with ratio 0.75 gives 3750; the old 3000 is neither
  // that value nor 0.75 of the new span, so it is replaced. A span of 0 skips the division below
  // and takes the lengths to 0.
  const float span = m_fLength;
  BOOL changed = FALSE;
  for (const BucklingLength& buckling : kBucklingLengths) {
    const float ratio = GetFloat(buckling.ratio);
    const float value = span * ratio;
    const float stands = GetFloat(buckling.length);
    if (SameFloat(stands, value) || (span > 0.0f && stands / span == ratio)) continue;
    // Every display of the length is told, as after an edit of its own.
    EditFloat(value, 0, nullptr, buckling.length);
    changed = TRUE;
  }
  return changed;
}

void CTreStavVnElem::CopyFrom(CVnRecord* other) {
  CopySubList(other, m_pCapacities);
  CopySubList(other, m_pResults);
  CStavVnElem::CopyFrom(other);
}

void CTreStavVnElem::CollectSettingRecords(std::vector<SettingRecord>& records) {
  CStavVnElem::CollectSettingRecords(records);
  for (POSITION p = m_pCapacities ? m_pCapacities->GetHeadPosition() : nullptr; p;) {
    auto* capacity = dynamic_cast<CTreKapStavRec*>(m_pCapacities->GetNext(p));
    // The row is kept under its combination, so one without a combination has nothing to be found
    // by and is left out.
    if (capacity && capacity->GetCombination())
      records.push_back({kCapacities, capacity->GetCombination(), capacity});
  }
}

// --- The check with automatic sizing --------------------------------------------------------

BOOL CTreStavVnElem::CheckCapacity(CVnRecord* combination, CVnRecord* capacity) {
  // Stays set through the final check too, so a sizing that fails is reported as finding no
  // section and not as an exceeded capacity.
  m_bQuiet = TRUE;
  m_bHolds = FALSE;
  m_bIncreased = FALSE;
  CZebDocument* document = GetZebDocument();
  if (document) document->EnableMessagesOnce(FALSE);
  // No open table holds the section: no table was searched, which the
  // search has said (22415).
  BOOL noTable = FALSE;
  // Each round that goes on has moved to a different section. The search ends when the section
  // holds, when the input is unusable, when there is no next section, or when the next one is the
  // same.
  for (;;) {
    // A check that could not be completed also leads to a larger section: a slenderness over 200
    // may fall below the limit as the radius of gyration grows.
    const BOOL ok = CheckAllCombinations(combination, capacity);
    if (ok && m_bHolds) break;
    // A larger section cannot mend a missing length.
    if (m_bInputProblem) break;
    CTreGeomVnRec* geometry = GetTreGeometry();
    CProLibProfil* before = geometry ? geometry->GetProfil() : nullptr;
    // Answers TRUE only with a geometry, which is why the pointer is used without a test after
    // this block.
    if (!SelectNextSection()) {
      // SelectNextSection says FALSE both at the end of a table and without a table; looking up
      // the current profile in the tables tells the two apart.
      noTable = before && !geometry->FindTableProfil();
      break;
    }
    // A table whose next row is the same section must not keep the search
    // going.
    CProLibProfil* after = geometry->GetProfil();
    if (before && after && (after == before || after->IsEqualProfil(before))) break;
    m_bIncreased = TRUE;
  }
  // Messages must be on again before the last check, as that is the one whose problems the user
  // sees.
  if (document) document->EnableMessagesOnce(TRUE);
  // Runs again on the section the search ended on, so the stored results belong to the section the
  // member now has, whether it holds or not.
  const BOOL ok = CheckAllCombinations(combination, capacity);
  // Input the check cannot use has its own message; no section was tried.
  // Nor is "no section of the table holds" said when no table was searched.
  if ((!ok || !m_bHolds) && !m_bInputProblem) {
    if (!noTable) RaiseProblem(kProblemNoSection, FALSE);
    // The check gave results, of a section that does not hold: the run
    // did not do all it was asked, and says what it could not do: find a
    // section that holds in the table it searched, or search at all.
    if (ok && document) document->SetRunEndText(noTable ? kNoTableSearchedText : kSizingFellShortText);
  }
  // TRUE means the combinations could be checked, not that they hold; Holds() tells the latter.
  return ok;
}

BOOL CTreStavVnElem::CheckAllCombinations(CVnRecord* combination, CVnRecord* capacity) {
  // Starts as TRUE because each record can only take it away. With no ultimate record to check,
  // the member therefore counts as holding.
  m_bHolds = TRUE;
  m_bInputProblem = FALSE;
  const std::vector<CTreKapStavRec*> capacities = CollectCapacities(combination, capacity);
  if (const DWORD problems = FindInputProblems(capacities)) {
    RefuseInput(problems, capacities);
    return FALSE;
  }
  BOOL ok = TRUE;
  if (m_pSections) {
    // Stops at the first point that cannot give stresses. A member without a point list passes
    // through and gets the member checks only.
    for (POSITION p = m_pSections->GetHeadPosition(); p && ok;) {
      auto* point = dynamic_cast<CVnTverrElem*>(m_pSections->GetNext(p));
      if (point && !point->PrepareStresses(nullptr, nullptr)) ok = FALSE;
    }
  }
  if (!ok) {
    // Without stresses (no timber profile) nothing can be checked.
    m_bHolds = FALSE;
    return FALSE;
  }
  // Goes on after a record that fails, so that the later combinations get fresh results as well.
  for (CTreKapStavRec* record : capacities) CheckOne(record, ok);
  if (!m_bQuiet && !m_bHolds && !m_bInputProblem) RaiseProblem(kProblemExceeded, FALSE);
  return ok;
}

std::vector<CTreKapStavRec*> CTreStavVnElem::CollectCapacities(CVnRecord* combination, CVnRecord* capacity) {
  // A capacity record goes before a combination, and a combination before the whole list. Records
  // that are not ultimate are dropped in each case, so the answer may be empty, as it is for a
  // combination without a capacity record.
  std::vector<CTreKapStavRec*> capacities;
  auto add = [&capacities](CTreKapStavRec* record) {
    if (IsUltimate(record)) capacities.push_back(record);
  };
  if (auto* record = dynamic_cast<CTreKapStavRec*>(capacity)) {
    add(record);
  } else if (combination) {
    add(FindCapacityRecord(combination));
  } else if (m_pCapacities) {
    for (POSITION p = m_pCapacities->GetHeadPosition(); p;)
      add(dynamic_cast<CTreKapStavRec*>(m_pCapacities->GetNext(p)));
  }
  return capacities;
}

void CTreStavVnElem::RefuseInput(DWORD problems, const std::vector<CTreKapStavRec*>& capacities) {
  m_bInputProblem = TRUE;
  m_bHolds = FALSE;
  // Raises the problems one bit at a time, lowest first: 0x30000 shows 0x10000 and 0x20000 and
  // stops at 0x40000. The test for 0 ends the loop if the shift runs out of the top bit.
  for (DWORD flag = 1; flag != 0 && flag <= problems; flag <<= 1) {
    if (problems & flag) RaiseProblem(flag, TRUE);
  }
  for (CTreKapStavRec* capacity : capacities) {
    CTreKapStavResult* result = FindResultRecord(capacity);
    if (!result) continue;
    // Counts on the strength columns having consecutive ids from kColFmdy to kColE0d; a column put
    // between them would be zeroed too.
    for (int column = CTreKapStavResult::kColFmdy; column <= CTreKapStavResult::kColE0d; ++column)
      result->SetValue(column, 0.0f);
    result->ClearResults();
    result->MarkUncheckedAxes(FALSE, FALSE, FALSE);
  }
  // Nor do the section points keep stresses or utilisations of an earlier
  // check for these combinations.
  for (POSITION p = m_pSections ? m_pSections->GetHeadPosition() : nullptr; p;) {
    auto* point = dynamic_cast<CPelmora*>(m_pSections->GetNext(p));
    if (!point) continue;
    for (CTreKapStavRec* capacity : capacities) {
      CTreKapTverrResult* section = point->FindResultOf(capacity);
      if (!section) continue;
      for (int column = CTreKapTverrResult::kColSigmaN; column <= CTreKapTverrResult::kColMomentZ; ++column)
        section->SetFloat(0.0f, column);
    }
  }
}

BOOL CTreStavVnElem::CheckOne(CTreKapStavRec* capacity, BOOL& ok) {
  CTreKapStavResult* result = FindResultRecord(capacity);
  BOOL holds = FALSE;
  // A record without a result record counts as neither checked nor holding, since holds is still
  // FALSE.
  const BOOL checked = result && CheckCombination(capacity, result, holds);
  // The caller's ok and m_bHolds gather over the records and can only go from TRUE to FALSE, while
  // the return value speaks of this record alone.
  ok = ok && checked;
  m_bHolds = m_bHolds && holds;
  return checked;
}

BOOL CTreStavVnElem::CheckCombination(CTreKapStavRec* capacity, CTreKapStavResult* result, BOOL& holds) {
  // Set first, so that each early return below leaves the combination as not holding.
  holds = FALSE;
  if (!capacity || !result) return FALSE;
  // Cleared before the first test that can fail after it, so a combination that cannot be checked
  // does not show the results of an earlier section.
  result->ClearResults();
  CTreMaterVnRec* material = GetTreMaterial();
  if (!material || !GetTreGeometry()) return FALSE;
  SetDesignStrengths(result, capacity);
  for (int column : {CTreKapStavResult::kColFmdy, CTreKapStavResult::kColFmdz, CTreKapStavResult::kColFt0d,
                     CTreKapStavResult::kColFc0d, CTreKapStavResult::kColFvd}) {
    // A material without strengths gives nothing to divide by.
    if (!(result->GetValue(column) > 0.0f)) return FALSE;
  }
  // A switch alone does not turn buckling on: the combination must also put a point in
  // compression. A member in pure tension may thus have a buckling length of 0 without being
  // refused below.
  const BOOL checkY = IsBucklingCheckedY(capacity);
  const BOOL checkZ = IsBucklingCheckedZ(capacity);
  int axis = 0;
  const BOOL checkLt = NeedsLateralBucklingCheck(axis, capacity);

  // A buckling check that is on needs its length: without one it would pass
  // unseen. (A lateral-torsional length of 0 is a braced member.)
  if ((checkY && !(m_fLengthY > 0.0f)) || (checkZ && !(m_fLengthZ > 0.0f))) {
    // This flag also ends the automatic sizing after the current pass.
    m_bInputProblem = TRUE;
    RaiseProblem(kProblemZeroLength, TRUE);
    result->MarkUncheckedAxes(FALSE, FALSE, FALSE);
    return FALSE;
  }

  // Both axes are worked out before either is tested, so the result record gets the values of both
  // even when the first is too slender.
  const float ky = CheckSlendernessY(result, capacity, checkY);
  const float kz = CheckSlendernessZ(result, capacity, checkZ);
  if (ky < kEps || kz < kEps) return FALSE;
  // Must come before the points are checked: RunChecks is handed the same result record, which by
  // now holds the strengths and the stability factors of this combination.
  CheckLateralBuckling(result, capacity, checkLt, axis);

  if (m_pSections) {
    for (POSITION p = m_pSections->GetHeadPosition(); p;) {
      if (auto* point = dynamic_cast<CPelmora*>(m_pSections->GetNext(p))) point->RunChecks(capacity, result);
    }
  }
  const float utilisation = result->GetMaxUtilisation();
  result->MarkUncheckedAxes(checkY, checkZ, checkLt);
  // A utilisation of exactly 1.0 holds and 1.01 does not; a NaN compares as FALSE and so does not
  // hold.
  holds = utilisation <= 1.0f;
  return TRUE;
}

void CTreStavVnElem::SetDesignStrengths(CTreKapStavResult* result, CTreKapStavRec* capacity) {
  CTreMaterVnRec* material = GetTreMaterial();
  if (!result || !capacity || !material) return;
  CTreGeomVnRec* geometry = GetTreGeometry();
  // The load-duration class belongs to the combination and the geometry to the current section, so
  // the strengths are set anew for each combination and each section tried.
  const int load = capacity->GetLoadClass();
  result->SetValue(CTreKapStavResult::kColFt0d,
                   material->GetDesignStrength(CTreMaterVnRec::kColFt0k, load, geometry, TRUE, FALSE));
  result->SetValue(CTreKapStavResult::kColFc0d,
                   material->GetDesignStrength(CTreMaterVnRec::kColFc0k, load, geometry, FALSE, FALSE));
  // Both bending strengths come from the same characteristic value; only the last two arguments
  // are swapped, so they can differ between the axes.
  result->SetValue(CTreKapStavResult::kColFmdy,
                   material->GetDesignStrength(CTreMaterVnRec::kColFmk, load, geometry, TRUE, FALSE));
  result->SetValue(CTreKapStavResult::kColFmdz,
                   material->GetDesignStrength(CTreMaterVnRec::kColFmk, load, geometry, FALSE, TRUE));
  result->SetValue(CTreKapStavResult::kColFvd,
                   material->GetDesignStrength(CTreMaterVnRec::kColFvk, load, geometry, FALSE, FALSE));
  result->SetValue(CTreKapStavResult::kColE0d,
                   material->GetDeformationModulus(CTreMaterVnRec::kColE0, load, geometry));
}

BOOL CTreStavVnElem::IsBucklingCheckedY(CTreKapStavRec* capacity) {
  // Without a capacity record the answer is the switch alone, with no look at the forces.
  return m_bCheckY && (!capacity || HasCompression(capacity));
}

BOOL CTreStavVnElem::IsBucklingCheckedZ(CTreKapStavRec* capacity) {
  return m_bCheckZ && (!capacity || HasCompression(capacity));
}

BOOL CTreStavVnElem::HasCompression(CTreKapStavRec* capacity) {
  if (!m_pSections) return FALSE;
  for (POSITION p = m_pSections->GetHeadPosition(); p;) {
    auto* point = dynamic_cast<CPelmora*>(m_pSections->GetNext(p));
    // One point in compression is enough to have the whole member checked for buckling.
    if (point && point->HasCompression(capacity)) return TRUE;
  }
  return FALSE;
}

float CTreStavVnElem::CheckSlenderness(CTreKapStavResult* result, BOOL checked, int axis, float length) {
  const BOOL aboutY = axis == CTreMaterVnRec::kAxisY;
  // These are the values of an axis that is not checked: slenderness 0 passes the limit and a
  // factor of 1 takes nothing from the strength.
  float lambda = 0.0f;
  float kc = 1.0f;
  float critical = CTreMaterVnRec::kNotApplicable;
  if (checked) {
    CTreGeomVnRec* geometry = GetTreGeometry();
    const float radius = geometry ? geometry->GetRadiusOfGyration(axis) : 0.0f;
    // A section without a radius of gyration buckles at any length.
    lambda = radius > 0.0f ? length / (1000.0f * radius) : CTreMaterVnRec::kNotApplicable;
    if (CTreMaterVnRec* material = GetTreMaterial()) material->GetBucklingFactor(lambda, kc, critical);
  }
  // The values are stored ahead of the limit test, so a slenderness that fails can still be read.
  // The length is in mm and the factor 1000 brings the radius to the same unit: 10000 with a
  // radius of 0.04 gives 250, which is over 200 and returns -1; 3000 with 0.05 gives 60 and
  // returns kc.
  result->SetValue(aboutY ? CTreKapStavResult::kColLambdaY : CTreKapStavResult::kColLambdaZ, lambda);
  result->SetValue(aboutY ? CTreKapStavResult::kColKy : CTreKapStavResult::kColKz, kc);
  result->SetValue(aboutY ? CTreKapStavResult::kColCriticalY : CTreKapStavResult::kColCriticalZ, critical);
  if (lambda > kMaxSlenderness) {
    RaiseProblem(kProblemSlenderness, TRUE);
    return -1.0f;
  }
  return kc;
}

float CTreStavVnElem::CheckSlendernessY(CTreKapStavResult* result, CTreKapStavRec*, BOOL checked) {
  return CheckSlenderness(result, checked, CTreMaterVnRec::kAxisY, m_fLengthY);
}

float CTreStavVnElem::CheckSlendernessZ(CTreKapStavResult* result, CTreKapStavRec*, BOOL checked) {
  return CheckSlenderness(result, checked, CTreMaterVnRec::kAxisZ, m_fLengthZ);
}

BOOL CTreStavVnElem::NeedsLateralBucklingCheck(int& axis, CTreKapStavRec* capacity) {
  // With a capacity record, lateral buckling needs a moment about the strong axis at some point
  // and a negative combined stress at some point, not necessarily the same one. Combined stresses
  // of 2 and -5 with a moment give TRUE; 1 and 3 give FALSE, as no point is compressed.
  if (!m_bCheckLt) return FALSE;
  CTreGeomVnRec* geometry = GetTreGeometry();
  int strong = 0;
  if (!geometry || !geometry->GetStrongAxis(strong)) return FALSE;
  // Handed out before the forces are looked at, so the caller may get an axis along with the
  // answer FALSE; CheckLateralBuckling then puts it back to 0.
  axis = strong;
  if (!capacity) return TRUE;
  if (!m_pSections) return FALSE;
  BOOL moment = FALSE;
  BOOL any = FALSE;
  float smallest = 0.0f;
  const BOOL aboutY = strong == CTreMaterVnRec::kAxisY;
  for (POSITION p = m_pSections->GetHeadPosition(); p;) {
    auto* point = dynamic_cast<CPelmora*>(m_pSections->GetNext(p));
    CTreKapTverrRec* forces = point ? point->FindForceRecordOf(capacity) : nullptr;
    if (!forces) continue;
    if (std::fabs(aboutY ? forces->GetMy() : forces->GetMz()) > kEps) moment = TRUE;
    const float combined = point->GetCombinedStressOf(forces, aboutY);
    // The first point found sets the start value; beginning the minimum at 0 would instead mix in
    // a stress no point has.
    smallest = any ? std::min(smallest, combined) : combined;
    any = TRUE;
  }
  return moment && any && smallest < -kEps;
}

float CTreStavVnElem::CheckLateralBuckling(CTreKapStavResult* result, CTreKapStavRec* capacity, BOOL checked,
                                           int axis) {
  float lambda = 0.0f;
  float factor = 1.0f;
  // A member that is not checked stores axis 0, slenderness 0 and factor 1, which overwrite what
  // an earlier check left.
  if (!checked) axis = 0;
  if (checked && capacity) {
    // Example: a length of 4000 with ratio 0.9 gives 3600; a zg of 100 makes it 4000, and a zg of
    // -100 makes it 3700, since subtracting a negative zg adds its size.
    float length = m_fLengthLt * capacity->GetLengthRatio();
    const float zg = capacity->GetLoadHeight();
    // A load above the shear centre lengthens the length by 4 zg; one below
    // it lengthens it by |zg|.
    if (zg > 0.0f)
      length += 4.0f * zg;
    else if (zg < 0.0f)
      length -= zg;
    if (CTreGeomVnRec* geometry = GetTreGeometry())
      geometry->GetLateralBucklingFactor(GetTreMaterial(), length, lambda, factor);
  }
  result->SetValue(CTreKapStavResult::kColLambdaLt, lambda);
  result->SetValue(CTreKapStavResult::kColKlt, factor);
  result->SetInt(axis, CTreKapStavResult::kColLtAxis);
  return factor;
}

BOOL CTreStavVnElem::SelectNextSection() {
  CTreGeomVnRec* geometry = GetTreGeometry();
  // Changes the member's own geometry record, so the section stays changed after the search, also
  // when none was found to hold.
  return geometry ? geometry->SelectNextProfil() : FALSE;
}

// --- Lookups ------------------------------------------------------------------------------------

CTreKapStavRec* CTreStavVnElem::FindCapacityRecord(CVnRecord* combination) {
  return dynamic_cast<CTreKapStavRec*>(FindRecordByReference(m_pCapacities, combination));
}

CTreKapStavResult* CTreStavVnElem::FindResultRecord(CTreKapStavRec* capacity) {
  if (!capacity) return nullptr;
  CTreKapStavResult* linked = capacity->GetResult();
  // The direct link is used only if the result points back to this capacity record. Otherwise the
  // result list is searched, so a link that goes one way cannot bring in the results of another
  // combination.
  if (linked && linked->GetPointer(CTreKapStavResult::kColCapacity) == capacity) return linked;
  return dynamic_cast<CTreKapStavResult*>(FindRecordByReference(m_pResults, capacity));
}

CTreGeomVnRec* CTreStavVnElem::GetTreGeometry() {
  // The whole member is checked and sized with the geometry found at position 0. The answer is
  // null for a geometry of another type, and the callers test for that.
  return dynamic_cast<CTreGeomVnRec*>(GetSegmentGeometry(0.0, TRUE));
}

CTreMaterVnRec* CTreStavVnElem::GetTreMaterial() {
  return dynamic_cast<CTreMaterVnRec*>(GetPointer(kColMaterial));
}

void CTreStavVnElem::RaiseProblem(DWORD flag, BOOL error) {
  // Without a document there is nowhere to show the problem, and the check goes on with its flags
  // and return values alone.
  if (CZebDocument* document = GetZebDocument()) document->ShowMessageOnce(flag, error, 0);
}
