/*
 * Keeps the beam's list of load combinations: it generates the ultimate and serviceability sets
 * from the load cases, prints them, copies and pastes them, and numbers them by kind. Both
 * generators first remove the generated combinations of their own kinds, then append one
 * combination without a dominant load case and further ones for each dominant case that is not
 * permanent, with rows for the load cases that supply factors. Copying writes a count and then
 * each combination; ReadStream reads them back, on a trial into throwaway records, otherwise onto
 * the end of the list.
 */
#include "beam/statics/combinations/KombinasjonerKBList.h"

#include <cstdint>

#include "beam/statics/BeamStrings.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/clipboard/ClipTrialScope.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LoadCategories.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

IMPLEMENT_SERIAL(CKombinasjonerKBList, CBeamClipList, VERSIONABLE_SCHEMA | 510)

namespace {

// Names of generated combinations.
constexpr UINT kNoDominantName = 2571;        // "Ingen dominerende"
constexpr UINT kDominantSuffix = 2572;        // " er dominerende"
constexpr UINT kQuasiPermanentName = 2573;    // "Tilnærmet permanent"
constexpr UINT kCharacteristicSuffix = 2574;  // " er dominerende. Karakteristisk"
constexpr UINT kFrequentSuffix = 2575;        // " er dominerende. Ofte forekommende."
// A dominant case that is the permanent load.
constexpr UINT kDominantSelfWeight = 1890;

template <typename Predicate>
int IndexAmong(CVnRecordList* list, CVnRecord* combination, Predicate isOfKind) {
  // The index counts only records of the wanted kind. In a list of four where the first, third and
  // fourth qualify, the fourth gets 2. The second gets -1 although it is in the list, because the
  // kind is tested before the record is compared.
  int index = 0;
  for (POSITION p = list->GetHeadPosition(); p;) {
    CVnRecord* record = list->GetNext(p);
    if (!isOfKind(CKombVnRec::KindOfRecord(record))) continue;
    if (record == combination) return index;
    ++index;
  }
  return -1;
}

}  // namespace

CKombinasjonerKBList::CKombinasjonerKBList()
    : CBeamClipList(kCombinationListView, CLodviVnRec::kCheckCombinations) {}
CKombinasjonerKBList::~CKombinasjonerKBList() = default;

// --- Overrides -----------------------------------------------------------------------------

std::unique_ptr<CZebTreeNode> CKombinasjonerKBList::CreateTreeNode(CVnChangeView* link) {
  const int index = FindChangeView(link);
  if (index == 0 || index == 1) return std::make_unique<CZebListNode>();
  return nullptr;
}

CVnChangeView* CKombinasjonerKBList::GetChangeView(int index, BOOL existingOnly) {
  // Asking for an existing view first lets the set-up below run only when a view is created, not
  // on every call.
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly || (index != 0 && index != 1)) return link;
  link = CVnRecordList::GetChangeView(index, FALSE);
  if (index == 0) {
    SetBeamLink(link, kCombinationListView, kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
    // Only the view with index 0 gets clipboard formats, in step with CanCopyForLink, which
    // refuses every other index.
    AddClipFormats(link);
  } else {
    SetBeamLink(link, kCombinationResultListView, kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
  }
  return link;
}

CVnClipDataPtr CKombinasjonerKBList::CreateCopyData() { return CopyToClipboard(); }
void CKombinasjonerKBList::PasteData(COleDataObject* data) { PasteFromClipboard(data); }

CVnClipDataPtr CKombinasjonerKBList::CopyToClipboard() {
  return CreateBeamClipData(kClipAllCombinations, [this](CArchive& ar) {
    ar << static_cast<std::int32_t>(GetRecordCount());
    for (POSITION p = GetHeadPosition(); p;) {
      auto* combination = dynamic_cast<CKombKBRec*>(GetNext(p));
      // The count is already in the archive, so skipping a record of another class would leave
      // fewer combinations than the reader is told to expect. The copy is given up instead.
      if (!combination) ThrowArchiveException(CArchiveException::badClass);
      combination->WriteClip(ar);
    }
  });
}

void CKombinasjonerKBList::PasteFromClipboard(COleDataObject* data) {
  std::vector<BYTE> bytes;
  // The format with all combinations is tried first and the single one only if that is absent;
  // data with neither changes nothing. The flag tells the reader which layout the bytes have.
  if (GetBeamClipBytes(data, kClipAllCombinations, bytes))
    PasteStream(bytes, TRUE);
  else if (GetBeamClipBytes(data, kClipOneCombination, bytes))
    PasteStream(bytes, FALSE);
}

BOOL CKombinasjonerKBList::CanCopyForLink(CVnChangeView* link) { return FindChangeView(link) == 0; }

void CKombinasjonerKBList::AddClipFormats(CVnChangeView* link) {
  AddClipTemplates(link, {kClipAllCombinations, kClipOneCombination});
}

// --- Generation ------------------------------------------------------------------------------

std::vector<CLastKBRec*> CKombinasjonerKBList::GetLoadCases() {
  std::vector<CLastKBRec*> loadCases;
  CVnRecordList* list = GetBeamList(this, BeamListIds::kLoadCases);
  for (POSITION p = list ? list->GetHeadPosition() : nullptr; p;) {
    if (auto* loadCase = dynamic_cast<CLastKBRec*>(list->GetNext(p))) loadCases.push_back(loadCase);
  }
  return loadCases;
}

void CKombinasjonerKBList::RemoveGenerated(std::initializer_list<CombinationKind> kinds) {
  // Matches are collected first and removed afterwards, because removing a record during the walk
  // could invalidate the position it continues from. Combinations not marked as generated stay.
  std::vector<CVnRecord*> generated;
  for (POSITION p = GetHeadPosition(); p;) {
    auto* combination = dynamic_cast<CKombKBRec*>(GetNext(p));
    if (!combination || !combination->IsGenerated()) continue;
    for (CombinationKind kind : kinds) {
      if (combination->GetKind() == kind) generated.push_back(combination);
    }
  }
  for (CVnRecord* combination : generated) RemoveChild(combination);
}

CKombKBRec* CKombinasjonerKBList::AppendGenerated(const std::string& name, CombinationKind kind,
                                                  BOOL reactions) {
  auto* combination = dynamic_cast<CKombKBRec*>(GetAt(AddTail(nullptr, 0, nullptr)));
  if (!combination) return nullptr;
  const DWORD flags = reactions ? VNCF_USER_EDIT : 0;
  combination->EditString(name, flags, nullptr, CKombKBRec::kColName);
  // The type is set while the combination has no rows yet, so the reset of cracking fields that a
  // type change brings finds no rows to overwrite.
  combination->EditIntOrBool(ToInt(kind), flags, nullptr, CKombKBRec::kColType);
  combination->EditIntOrBool(TRUE, flags, nullptr, CKombKBRec::kColGenerated);
  return combination;
}

void CKombinasjonerKBList::AppendRow(CKombKBRec* combination, CLastKBRec* loadCase, double maxFactor,
                                     double minFactor, double psi, int criterion, const double* share,
                                     BOOL reactions) {
  // A null combination is accepted and gives no row, which lets the generators pass on the result
  // of AppendGenerated untested.
  CVnRecordList* rows = combination ? combination->GetRows() : nullptr;
  CVnRecord* row = rows ? rows->GetAt(rows->AddTail(nullptr, 0, nullptr)) : nullptr;
  if (!row) return;
  const DWORD flags = reactions ? VNCF_USER_EDIT : 0;
  row->EditPointer(loadCase, flags, nullptr, CEnkKombVnRec::kColLoadCase);
  // The factors are narrowed to single precision: 1.35 goes in as about 1.35000002. Compare values
  // read back with a tolerance, not for equality with the double.
  row->EditFloat(static_cast<float>(maxFactor), flags, nullptr, CEnkKombVnRec::kColMaxFactor);
  row->EditFloat(static_cast<float>(minFactor), flags, nullptr, CEnkKombVnRec::kColMinFactor);
  row->EditFloat(static_cast<float>(psi), flags, nullptr, CEnkKombVnRec::kColPsi);
  row->EditIntOrBool(criterion, flags, nullptr, CEnkKombVnRec::kColCriterion);
  // Ultimate combinations pass no share, and the column then keeps the value the new row started
  // with.
  if (share) row->EditFloat(static_cast<float>(*share), flags, nullptr, CEnkKombVnRec::kColLongTermShare);
}

// Replaces the generated ultimate combinations and returns how many were made. With four load
// cases, two of them dominant and one of those two permanent, the count starts at 1 for the
// combination without a dominant case and ends at 2.
int CKombinasjonerKBList::GenerateUlsCombinations() {
  CLodviVnRec* root = GetLodviRunRecord(this);
  // Without a run record the factors are worked out for reliability class 3.
  const int reliabilityClass = root ? root->GetReliabilityClass() : 3;
  RemoveGenerated({CombinationKind::kUltimate});
  const std::vector<CLastKBRec*> loadCases = GetLoadCases();

  auto fill = [&](CKombKBRec* combination, CLastKBRec* dominant) {
    for (CLastKBRec* loadCase : loadCases) {
      double maxFactor = 0.0, minFactor = 0.0, psi = 0.0;
      int criterion = 0;
      // A load case that returns false gets no row in this combination, so combinations of the
      // same set can differ in their number of rows.
      if (loadCase->GetUlsFactors(reliabilityClass, dominant, maxFactor, minFactor, psi, criterion))
        AppendRow(combination, loadCase, maxFactor, minFactor, psi, criterion, nullptr, FALSE);
    }
  };

  fill(AppendGenerated(LoadString(kNoDominantName), CombinationKind::kUltimate, FALSE), nullptr);
  int count = 1;
  for (CLastKBRec* dominant : loadCases) {
    if (!dominant->IsDominant()) continue;
    if (dominant->GetCategory() == kCategoryPermanent) {
      // A permanent load marked as dominant gets a message and no combination of its own; the
      // generation goes on with the next load case.
      MessageBox(kDominantSelfWeight, MB_OK);
      continue;
    }
    const std::string name = dominant->GetString(CLastKBRec::kColName) + LoadString(kDominantSuffix);
    fill(AppendGenerated(name, CombinationKind::kUltimate, FALSE), dominant);
    ++count;
  }
  return count;
}

int CKombinasjonerKBList::GenerateSlsCombinations() {
  CLodviVnRec* root = GetLodviRunRecord(this);
  const int reliabilityClass = root ? root->GetReliabilityClass() : 3;
  // With cracking checks the characteristic combination is used for deflections only. The
  // quasi-permanent and frequent ones keep the full serviceability kind in both cases.
  const CombinationKind characteristicKind =
      root && root->HasCrackingChecks() ? CombinationKind::kDeflectionOnly : CombinationKind::kServiceability;
  // All three kinds go, not just those made below: the characteristic kind depends on the cracking
  // setting, so combinations from a run under the other setting would otherwise be left beside the
  // new ones.
  RemoveGenerated(
      {CombinationKind::kServiceability, CombinationKind::kCrackingOnly, CombinationKind::kDeflectionOnly});
  const std::vector<CLastKBRec*> loadCases = GetLoadCases();

  auto addRow = [&](CKombKBRec* combination, CLastKBRec* loadCase, CLastKBRec* dominant,
                    BOOL characteristic) {
    double maxFactor = 0.0, minFactor = 0.0, psi = 0.0, share = 0.0;
    int criterion = 0;
    if (loadCase->GetSlsFactors(reliabilityClass, dominant, characteristic, maxFactor, minFactor, psi, share,
                                criterion))
      AppendRow(combination, loadCase, maxFactor, minFactor, psi, criterion, &share, TRUE);
  };

  CKombKBRec* quasiPermanent =
      AppendGenerated(LoadString(kQuasiPermanentName), CombinationKind::kServiceability, TRUE);
  for (CLastKBRec* loadCase : loadCases) addRow(quasiPermanent, loadCase, nullptr, FALSE);
  int count = 1;
  for (CLastKBRec* dominant : loadCases) {
    if (!dominant->IsDominant()) continue;
    if (dominant->GetCategory() == kCategoryPermanent) {
      MessageBox(kDominantSelfWeight, MB_OK);
      continue;
    }
    const std::string name = dominant->GetString(CLastKBRec::kColName);
    CKombKBRec* characteristic =
        AppendGenerated(name + LoadString(kCharacteristicSuffix), characteristicKind, TRUE);
    CKombKBRec* frequent =
        AppendGenerated(name + LoadString(kFrequentSuffix), CombinationKind::kServiceability, TRUE);
    // Each dominant case that is not permanent adds a characteristic and a frequent combination.
    // Two such cases give 1 + 2 + 2 = 5 with the quasi-permanent one.
    count += 2;
    for (CLastKBRec* loadCase : loadCases) {
      addRow(characteristic, loadCase, dominant, TRUE);
      addRow(frequent, loadCase, dominant, FALSE);
    }
  }
  return count;
}

// --- Operations ------------------------------------------------------------------------------

void CKombinasjonerKBList::PrintAll(CZebPrintFile* file) {
  if (!file) return;
  file->WriteHeadingId(BeamStrings::kCombinations, 1);
  file->WriteBlankLines(1);
  // The explanation of the columns goes under the first table: that of the
  // first combination with rows (one without rows prints no table).
  BOOL explained = FALSE;
  for (POSITION p = GetHeadPosition(); p;) {
    if (auto* combination = dynamic_cast<CKombKBRec*>(GetNext(p))) {
      const BOOL hasRows = combination->GetRows() && combination->GetRows()->GetRecordCount() > 0;
      // For three combinations of which only the first has no rows, the flag is FALSE, TRUE,
      // FALSE.
      combination->Print(file, hasRows && !explained);
      if (hasRows) explained = TRUE;
    }
  }
}

BOOL CKombinasjonerKBList::PasteOneFromHandle(const std::vector<BYTE>& bytes) {
  return PasteStream(bytes, FALSE);
}

int CKombinasjonerKBList::ConfirmLoadCaseRemoval(CVnRecord* loadCase) {
  // Both variables live outside the loop so that one answer serves the whole list. The question
  // comes at the first combination with rows of the load case, so Cancel stops the walk before a
  // row has been removed.
  BOOL asked = FALSE;
  int answer = 0;
  for (POSITION p = GetHeadPosition(); p;) {
    auto* combination = dynamic_cast<CKombKBRec*>(GetNext(p));
    if (combination && !combination->ConfirmLoadCaseRemoval(loadCase, asked, answer)) return 0;
  }
  return 1;
}

int CKombinasjonerKBList::IndexOfCalculated(CVnRecord* combination) {
  return IndexAmong(this, combination, IsCalculated);
}

int CKombinasjonerKBList::IndexOfServiceability(CVnRecord* combination) {
  return IndexAmong(this, combination, GivesDeflections);
}

int CKombinasjonerKBList::IndexOfUltimate(CVnRecord* combination) {
  return IndexAmong(this, combination, IsUltimate);
}

// --- Clipboard -------------------------------------------------------------------------------

void CKombinasjonerKBList::ReadStream(CArchive& ar, BOOL all, BOOL trial) {
  // Every combination holds at least the row counts of its two grids.
  std::unique_ptr<CClipTrialScope> trialScope;
  // The 8 is the least size of one combination in bytes, two counts of 4 bytes each. It has to
  // follow if the smallest written form changes.
  const std::int32_t count = BeginReadStream(ar, all, trial, 8, trialScope);
  for (std::int32_t i = 0; i < count; ++i) {
    std::unique_ptr<CVnRecord> record = CreateRecord(-1, -1);
    // The class is checked before the record joins the list, so a wrong one leaves no stray entry
    // behind.
    if (!dynamic_cast<CKombKBRec*>(record.get())) ThrowArchiveException(CArchiveException::badClass);
    if (trial) {
      // A trial reads the same bytes through the same ReadClip, but into a record that is never
      // added to this list. The scope is declared outside the loop and so outlives every record it
      // prepares.
      record = trialScope->Prepare(std::move(record));
      static_cast<CKombKBRec*>(record.get())->ReadClip(ar);
      record.reset();  // goes while the scope still keeps the document untouched
      continue;
    }
    // Ownership moves to the list here and record is empty afterwards, so the combination is
    // fetched back by its position. It is filled only once it is in the list.
    auto* combination = dynamic_cast<CKombKBRec*>(GetAt(AddTail(std::move(record), 0, nullptr)));
    if (!combination) ThrowArchiveException(CArchiveException::genericException);
    combination->ReadClip(ar);
  }
}
