/*
 * Keeps one row of a load combination consistent while it is loaded, edited and checked. Edits
 * pass through ValidateEdit, where a change of criterion or long-term share sets the fields that
 * depend on it. OnAttached fills in what older files lack, using the same version limits as
 * IsColumnInFile. SetCrackingFields is the shared way to reset the two cracking columns, and the
 * owning combination calls it too.
 */
#include "beam/statics/combinations/EnkKombVnRec.h"

#include <algorithm>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/StaticsFormat.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CEnkKombVnRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CEnkKombVnRec)

namespace {

// Columns 3 and 4 are stored from this format version on, 5 and 6 from the
// second.
constexpr int kFactorsVersion = 604;
constexpr int kCrackingVersion = 607;

}  // namespace

CEnkKombVnRec::CEnkKombVnRec() = default;
CEnkKombVnRec::~CEnkKombVnRec() = default;

void CEnkKombVnRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  // The same declarations as the run record's for the list (columns 5 and 6
  // get a format, limits and the default 1.0 only in models with cracking
  // checks), so that the schema is the same whichever row is made first.
  DeclarePointerColumn(ex, &m_loadCase, kColLoadCase, 0);
  DeclareFloatColumn(ex, &m_fMaxFactor, kColMaxFactor, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0,
                     "%.2f", 1.0f, 0.0f, 0.0f, -3.0f, 3.0f);
  DeclareIntColumn(ex, &m_nCriterion, kColCriterion, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareFloatColumn(ex, &m_fMinFactor, kColMinFactor, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0,
                     "%.2f", 1.0f, 0.0f, 0.0f, -3.0f, 3.0f);
  DeclareFloatColumn(ex, &m_fPsi, kColPsi, CVnColInfo::kDefaultUsed | CVnColInfo::kUserLimits, 0, "%.2f",
                     1.0f, 0.0f, 0.0f, -1.0f, 1.0f);
  DeclareFloatColumn(ex, &m_fLongTermShare, kColLongTermShare, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fCrackingFactor, kColCrackingFactor, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  if (CTekKjoringRec* root = GetBeamRunRecord(this)) root->DeclareSubRecordFields(ex, this, kRecordType);
}

CVnRecord* CEnkKombVnRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColLoadCase) return ResolveRootListIndex(this, BeamListIds::kLoadCases, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

CKombVnRec* CEnkKombVnRec::GetCombination() const { return dynamic_cast<CKombVnRec*>(GetParentRecord()); }

void CEnkKombVnRec::OnAttached(BOOL loadingOrUndoing) {
  CVnRecord::OnAttached(loadingOrUndoing);
  const BOOL opened = loadingOrUndoing && CurrentSerializeMode == kSerializeOpen;
  // Such a file holds no smallest factor, so the member still has its initial 1.0, which suits
  // only a permanent load. An undo also comes with loadingOrUndoing set, but is not an opening and
  // must keep its restored values.
  if (opened && IsFileOlderThan(this, kFactorsVersion) && m_nCriterion != kPermanent) m_fMinFactor = 0.0f;
  // Rows put in by an edit and rows from files without the cracking columns come here; the values
  // are set plainly, without undo.
  if (!loadingOrUndoing || (opened && IsFileOlderThan(this, kCrackingVersion))) {
    CKombVnRec* combination = GetCombination();
    if (combination && combination->GetKind() == CombinationKind::kServiceability &&
        m_nCriterion != kPermanent)
      SetCrackingFields(TRUE, FALSE);
  }
}

BOOL CEnkKombVnRec::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  // The dependent fields are set only in the reaction to a change; the other phases go straight to
  // the base class.
  if (!(flags & VNCF_REACT)) return CVnRecord::ValidateEdit(value, flags, sender, column);
  // The flag covers the edits made below: while it is set, neither a criterion change nor a share
  // change starts a further round, so the cracking values set here are not derived anew.
  if (column == kColCriterion && !m_bInCriterionPass) {
    m_bInCriterionPass = TRUE;
    if (m_nCriterion == kPermanent) {
      EditFloat(1.0f, 0, nullptr, kColPsi);
      EditFloat(1.0f, 0, nullptr, kColMinFactor);
    } else if (m_nCriterion == kVariable || m_nCriterion == kVariableBySpan) {
      EditFloat(0.0f, 0, nullptr, kColMinFactor);
    }
    CKombVnRec* combination = GetCombination();
    if (combination && IsServiceability(combination->GetKind()))
      SetCrackingFields(m_nCriterion != kPermanent, TRUE);
    m_bInCriterionPass = FALSE;
  } else if (column == kColLongTermShare && !m_bInCriterionPass) {
    // A share of 0.5 gives 0.6 x 0.5 + 0.4 = 0.7, while a share of 0.1 gives 0.46 and is raised to
    // 0.5.
    EditFloat(std::max(0.5f, 0.6f * m_fLongTermShare + 0.4f), 0, nullptr, kColCrackingFactor);
  }
  return CVnRecord::ValidateEdit(value, flags, sender, column);
}

BOOL CEnkKombVnRec::GetLoadFlags(DWORD& flags) {
  if (!CVnRecord::GetLoadFlags(flags)) return FALSE;
  return ApplyVersionRules(this, flags, kCrackingVersion);
}

BOOL CEnkKombVnRec::IsColumnInFile(int column) {
  if ((column == kColMinFactor || column == kColPsi) && IsFileOlderThan(this, kFactorsVersion)) return FALSE;
  if ((column == kColLongTermShare || column == kColCrackingFactor) &&
      IsFileOlderThan(this, kCrackingVersion))
    return FALSE;
  return CVnRecord::IsColumnInFile(column);
}

void CEnkKombVnRec::GetColumnText(std::string& text, int column, DWORD textFlags, UINT baseId) {
  if (column == kColLoadCase) {
    CVnRecord* loadCase = GetPointer(kColLoadCase);
    text = loadCase ? loadCase->GetString(CLastVnRec::kColName) : std::string();
    return;
  }
  CVnRecord::GetColumnText(text, column, textFlags, baseId);
}

int CEnkKombVnRec::CheckRow() {
  if (!GetPointer(kColLoadCase)) return kNoLoadCase;
  if (m_fMinFactor > m_fMaxFactor) return kMinAboveMax;
  // Equality passes: with psi 0.7 a share of 0.7 is accepted and 0.8 is not. Permanent rows are
  // exempt, and an earlier failure hides this one.
  if (m_nCriterion != kPermanent && m_fLongTermShare > m_fPsi) return kShareAbovePsi;
  return 0;
}

CVnRecord* CEnkKombVnRec::GetRow(double& maxFactor, int& criterion) {
  maxFactor = m_fMaxFactor;
  criterion = m_nCriterion;
  return GetPointer(kColLoadCase);
}

// The row gets the columns' default values whatever the first argument says; withUndo alone
// decides how they are written.
void CEnkKombVnRec::SetCrackingFields(BOOL, BOOL withUndo) {
  // The run record of this beam gives no cracking values of its own: the
  // columns' defaults stand.
  const float share = GetColumnDefaultFloat(kColLongTermShare);
  const float factor = GetColumnDefaultFloat(kColCrackingFactor);
  if (m_fLongTermShare == share && m_fCrackingFactor == factor) return;
  if (withUndo) {
    // The share goes first, since its edit can make ValidateEdit derive a coefficient, 0.5 for a
    // share of 0.0; the second edit then puts the default in its place.
    EditFloat(share, 0, nullptr, kColLongTermShare);
    EditFloat(factor, 0, nullptr, kColCrackingFactor);
  } else {
    // The input check of a run: its journal takes them back when the run
    // fails.
    SetFloat(share, kColLongTermShare);
    SetFloat(factor, kColCrackingFactor);
  }
}
