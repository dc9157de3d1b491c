/*
 * Manages the load cases of a beam as one list: it guards their removal, prints them, passes them
 * through the clipboard and keeps the computed self-weight in step with the spans. When spans
 * change, the cases are asked in turn and share a single answer from the user. Both paste formats
 * end in ReadStream, which expects the layout that the copy methods write; a trial run reads into
 * scratch records and adds nothing to the list. The self-weight case is recognised by its class.
 */
#include "beam/statics/loads/LasterKBList.h"

#include <cstdint>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamRoot.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/clipboard/ClipTrialScope.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/UserAction.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StringTable.h"

IMPLEMENT_SERIAL(CLasterKBList, CBeamClipList, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr UINT kSelfWeightName = 1874;  // "Beregnet egenvekt"

}  // namespace

CLasterKBList::CLasterKBList() : CBeamClipList(kLoadCaseListView, CBeamRoot::kCheckLoadCases) {}
CLasterKBList::~CLasterKBList() = default;

// --- Overrides -----------------------------------------------------------------------------

BOOL CLasterKBList::CanEditRecord(CVnRecord* record) {
  if (!CVnRecordList::CanEditRecord(record)) return FALSE;
  auto* combinations = dynamic_cast<CKombinasjonerKBList*>(GetBeamList(this, BeamListIds::kCombinations));
  // Combinations may refer to the case, so their list has the last word on its removal. If there
  // is no such list, nothing can object.
  return combinations ? combinations->ConfirmLoadCaseRemoval(record) : TRUE;
}

void CLasterKBList::AddClipFormats(CVnChangeView* link) {
  AddClipTemplates(link, {kClipAllLoadCases, kClipOneLoadCase});
}

CVnClipDataPtr CLasterKBList::CreateCopyData() { return CopyToClipboard(); }
void CLasterKBList::PasteData(COleDataObject* data) { PasteFromClipboard(data); }

CVnClipDataPtr CLasterKBList::CopyToClipboard() {
  return CreateBeamClipData(kClipAllLoadCases, [this](CArchive& ar) {
    ar << static_cast<std::int32_t>(GetRecordCount());
    for (POSITION p = GetHeadPosition(); p;) {
      auto* loadCase = dynamic_cast<CLastKBRec*>(GetNext(p));
      // The count has been written already, so skipping a foreign record would leave the reader
      // one case short; the copy is broken off instead.
      if (!loadCase) ThrowArchiveException(CArchiveException::badClass);
      ar << static_cast<std::int32_t>(loadCase->IsSelfWeight());
      loadCase->WriteClip(ar);
    }
  });
}

void CLasterKBList::PasteFromClipboard(COleDataObject* data) {
  std::vector<BYTE> bytes;
  // The format with all cases is tried first, so it wins when the clipboard offers both.
  if (GetBeamClipBytes(data, kClipAllLoadCases, bytes))
    PasteStream(bytes, TRUE);
  else if (GetBeamClipBytes(data, kClipOneLoadCase, bytes))
    PasteStream(bytes, FALSE);
}

// --- Operations ----------------------------------------------------------------------------

void CLasterKBList::PrintAll(CZebPrintFile* file) {
  if (!file) return;
  file->WriteHeadingId(BeamStrings::kLoadCases, 1);
  file->WriteBlankLines(1);
  // The explanation of the columns follows the last table: that of the last
  // case with loads (a case without loads prints no table).
  int last = -1;
  for (int i = 0; i < GetRecordCount(); ++i) {
    auto* loadCase = dynamic_cast<CLastVnRec*>(GetRecordAt(i));
    if (loadCase && loadCase->GetLoads() && loadCase->GetLoads()->GetRecordCount() > 0) last = i;
  }
  // With four cases of which the last has no loads, `last` is 2 and the third case prints the
  // explanations. If no case has loads it stays -1 and none does.
  for (int i = 0; i < GetRecordCount(); ++i) {
    if (auto* loadCase = dynamic_cast<CLastKBRec*>(GetRecordAt(i))) loadCase->Print(file, i == last);
  }
}
void CLasterKBList::PrintLoadCaseExtra(CZebPrintFile*, CLastKBInfo*) {}
const CRuntimeClass* CLasterKBList::GetItemViewClass() { return FindBeamClass(kLoadCaseView); }

BOOL CLasterKBList::PasteOneFromHandle(const std::vector<BYTE>& bytes) { return PasteStream(bytes, FALSE); }

int CLasterKBList::ConfirmSpanDeletion(CStavVnElem* bar) {
  BOOL asked = FALSE;
  int answer = 0;
  for (POSITION p = GetHeadPosition(); p;) {
    auto* loadCase = dynamic_cast<CLastKBRec*>(GetNext(p));
    if (loadCase && !loadCase->ConfirmSpanDeletion(bar, asked, answer)) return 0;
  }
  return 1;
}

int CLasterKBList::ConfirmLoadsGoing(const std::function<BOOL(CVnRecord*)>& going) {
  BOOL asked = FALSE;
  int answer = 0;
  for (POSITION p = GetHeadPosition(); p;) {
    auto* loadCase = dynamic_cast<CLastKBRec*>(GetNext(p));
    // The self-weight loads are computed from the spans and can be made again, so there is nothing
    // to ask the user about them.
    if (!loadCase || loadCase->IsSelfWeight()) continue;
    // The loads are gathered before the question, since a Yes removes them from the very list that
    // is being walked.
    std::vector<CVnRecord*> loads;
    CVnRecordList* list = loadCase->GetLoads();
    for (POSITION q = list ? list->GetHeadPosition() : nullptr; q;) {
      CVnRecord* load = list->GetNext(q);
      if (going(load)) loads.push_back(load);
    }
    if (!loadCase->ConfirmLoadsGoing(loads, asked, answer)) return 0;
  }
  return 1;
}

int CLasterKBList::ConfirmNewSpans(const std::vector<SpanPlace>& spans, double beamEnd) {
  CVnRecordList* bars = GetBeamList(this, BeamListIds::kSpans);
  return ConfirmLoadsGoing([&](CVnRecord* record) -> BOOL {
    auto* load = dynamic_cast<CEnkLastVnRec*>(record);
    const int index = load && bars ? bars->IndexOf(load->GetSpan()) : -1;
    // A load on no span of the beam loses nothing; one out of place already
    // is left as the user left it.
    if (index < 0) return FALSE;
    // Old and new spans are matched by their place in the order. If three spans become two, a load
    // on index 2 has no span left and has to go.
    if (index >= static_cast<int>(spans.size())) return TRUE;
    const SpanPlace& place = spans[static_cast<size_t>(index)];
    // The load is tried against the new start and length while it still stands on the old span, so
    // the user can cancel before the spans change.
    return load->Check() == 0 && load->CheckPlace(place.start, place.length, beamEnd) != 0;
  });
}

// --- Self-weight ----------------------------------------------------------------------------

CEgenLastKBRec* CLasterKBList::FindSelfWeightCase() {
  for (POSITION p = GetHeadPosition(); p;) {
    if (auto* loadCase = dynamic_cast<CEgenLastKBRec*>(GetNext(p))) return loadCase;
  }
  return nullptr;
}

int CLasterKBList::AddSelfWeightCase() {
  // A second case would count the beam's own weight twice.
  if (FindSelfWeightCase()) return 0;
  // Opened before the first change, so that the insertion, the name and the loads belong to one
  // user action.
  CUserAction action(GetZebDocument(), CUserAction::kInsertName);
  POSITION position = AddTail(std::make_unique<CEgenLastKBRec>(), 0, nullptr);
  // AddTail has taken over the record, so the pointer is fetched back from the list.
  auto* loadCase = dynamic_cast<CEgenLastKBRec*>(GetAt(position));
  if (!loadCase) return 0;
  loadCase->EditString(LoadString(kSelfWeightName), 0, nullptr, CLastKBRec::kColName);
  if (RecomputeSelfWeight()) return 1;
  // Nothing of the failed case stays behind.
  RemoveChild(loadCase);
  action.Abort();
  return 0;
}

int CLasterKBList::DeleteSelfWeightCase() {
  CEgenLastKBRec* loadCase = FindSelfWeightCase();
  if (!loadCase) return 0;
  CUserAction action(GetZebDocument(), CUserAction::kDeleteName);
  // Takes the same way as a removal by the user, so the combinations are asked here too.
  if (CanEditRecord(loadCase)) RemoveChild(loadCase);
  return 1;
}

int CLasterKBList::RecomputeSelfWeight() {
  CEgenLastKBRec* loadCase = FindSelfWeightCase();
  if (!loadCase) return 0;
  CVnRecordList* loads = loadCase->GetLoads();
  // The loads are built anew from the present spans, so none is left over from a span that has
  // gone.
  if (loads && loads->GetRecordCount() > 0) loads->RemoveAll(0, nullptr);
  loadCase->RefreshDensity();
  double density = 0.0;
  // A missing density or a bar that fails does not end the loop: the remaining bars still get
  // their loads and only the result reports the failure.
  BOOL all = loadCase->GetDensity(density);
  CVnRecordList* bars = GetBeamList(this, BeamListIds::kSpans);
  for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;) {
    auto* bar = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
    if (bar && !loadCase->SetBarLoad(bar, TRUE)) all = FALSE;
  }
  return all ? 1 : 0;
}

int CLasterKBList::AlignSelfWeight() {
  CEgenLastKBRec* loadCase = FindSelfWeightCase();
  // 0 covers both a missing case and one already in line, so 1 tells the caller that the loads
  // were changed.
  if (!loadCase || loadCase->IsInLineWithBars()) return 0;
  loadCase->AlignWithBars();
  return 1;
}

// --- Clipboard -------------------------------------------------------------------------------

void CLasterKBList::ReadStream(CArchive& ar, BOOL all, BOOL trial) {
  // Every case holds at least its marker and its row count.
  std::unique_ptr<CClipTrialScope> trialScope;
  // The 8 is that minimum in bytes, 4 for the marker and 4 for the row count; ten cases take at
  // least 80.
  const std::int32_t count = BeginReadStream(ar, all, trial, 8, trialScope);
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t marker = 0;
    ar >> marker;
    // A document holds one self-weight case at most: a second one is read
    // into a scratch record and left out.
    const BOOL selfWeight = marker != 0;
    // Looked up again for every case, so a self-weight case appended earlier in this same paste
    // counts as well.
    const BOOL leftOut = selfWeight && !trial && FindSelfWeightCase();
    std::unique_ptr<CVnRecord> record;
    if (selfWeight)
      record = std::make_unique<CEgenLastKBRec>();
    else
      record = CreateRecord(-1, -1);
    if (!dynamic_cast<CLastKBRec*>(record.get())) ThrowArchiveException(CArchiveException::badClass);
    if (trial || leftOut) {
      std::unique_ptr<CClipTrialScope> scratchScope;
      // A case left out of a real paste has no trial scope to use, so it opens one of its own for
      // this record alone.
      if (!trialScope) scratchScope = std::make_unique<CClipTrialScope>(this);
      CClipTrialScope& scope = trialScope ? *trialScope : *scratchScope;
      record = scope.Prepare(std::move(record));
      // Even a case that is not kept must be read to its end, or the next marker would be taken
      // from the middle of its rows.
      static_cast<CLastKBRec*>(record.get())->ReadClip(ar);
      record.reset();  // goes while the scope still keeps the document untouched
      continue;
    }
    // The case joins the list before its contents are read, so ReadClip fills a record that
    // already belongs to the document.
    POSITION position = AddTail(std::move(record), 0, nullptr);
    auto* loadCase = dynamic_cast<CLastKBRec*>(GetAt(position));
    if (!loadCase) ThrowArchiveException(CArchiveException::genericException);
    loadCase->ReadClip(ar);
    // The clip carries no loads for this case, so they are computed here for the spans of the
    // receiving beam.
    if (selfWeight) RecomputeSelfWeight();
  }
}
