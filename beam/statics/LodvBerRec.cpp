#include "beam/statics/LodvBerRec.h"

#include <cassert>
#include <cstdio>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamCalculationReport.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/results/NonFiniteResult.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_SERIAL(CLodvBerRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLodvBerRec)

namespace {

constexpr UINT kNoUltimateCombination = 1854;
constexpr UINT kNoServiceabilityCombination = 1855;
constexpr UINT kCalculationFailed = 5173;

}  // namespace

CLodvBerRec::CLodvBerRec() = default;
CLodvBerRec::~CLodvBerRec() = default;

void CLodvBerRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclareBoolColumn(ex, &m_bStatics, kColStatics, CVnColInfo::kDefaultUsed, 0, TRUE);
  DeclareBoolColumn(ex, &m_bDeflections, kColDeflections, CVnColInfo::kDefaultUsed, 0, TRUE);
}

DWORD CLodvBerRec::Run(int) { return RunPass(FALSE); }

DWORD CLodvBerRec::RunPass(BOOL forceStatics) {
  const DWORD result = RunSteps(forceStatics);
#ifndef NDEBUG
  // A run that succeeded has every result a finite number: the input check
  // refuses what would make one that is not.
  if (result) {
    if (const CNonFiniteResult bad = CNonFiniteResult::Find(GetLodviRunRecord(this))) {
      std::fprintf(stderr, "A result of a successful run is not a finite number: %s\n",
                   bad.Describe().c_str());
      assert(!bad);
    }
  }
#endif
  return result;
}

DWORD CLodvBerRec::RunSteps(BOOL forceStatics) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  if (!root) return 0;
  const BOOL hasUls = root->HasUlsCombination();
  const BOOL hasSls = root->HasSlsCombination();
  CZebDocument* document = GetZebDocument();
  const DWORD flags = document ? document->GetCalcFlags() : 0;

  m_bSolvedStatics = FALSE;
  if (!root->CheckInput(CLodviVnRec::kCheckAll, 0)) return 0;

  // The derived inputs are brought in line before anything is solved, as at
  // the end of a user action: a pass after the sizing finds the sections it
  // changed, and a self-weight that no longer matched (written while it did
  // not follow) is put right. When that changed anything the statics are
  // solved whatever the statics column says: those of before were solved
  // with the old weight.
  const BOOL realigned = root->AlignDerivedInputs();
  const BOOL statics = m_bStatics || forceStatics || realigned;
  DWORD result = flags & BeamCalcFlags::kStaticsDone;
  if (statics) {
    root->SetDeflectionsFollow(m_bDeflections && hasSls);
    const BOOL solved = root->SolveStatics();
    if (!solved) root->SetDeflectionsFollow(FALSE);
    if (!solved) return 0;
    m_bSolvedStatics = TRUE;
    if (!hasUls) root->ShowMessage(kNoUltimateCombination, MB_OK | MB_ICONWARNING);
    result = BeamCalcFlags::kStaticsDone;
  }
  if (!m_bDeflections) {
    // New section points carry no deflections: only a run without the
    // statics keeps the deflections of an earlier run.
    if (!statics) result |= flags & BeamCalcFlags::kDeflectionsDone;
    return result;
  }
  if (!hasSls) {
    root->ShowMessage(kNoServiceabilityCombination, MB_OK | MB_ICONERROR);
    return result;
  }
  if (!(result & BeamCalcFlags::kStaticsDone)) {
    root->ShowMessage(BeamStrings::kStaticsOutdated, MB_OK | MB_ICONERROR);
    return result;
  }
  return root->SolveDeflections() ? result | BeamCalcFlags::kDeflectionsDone : result;
}

BOOL CheckBeamCalculationInput(CZebDocument* document) {
  CLodviVnRec* root = document ? AsLodviVnRec(document->GetRunRecord()) : nullptr;
  if (!root) return FALSE;
  for (CVnRecordList* list : {root->GetNodes(), root->GetBars(), root->GetGeometries(), root->GetLoadCases(),
                              root->GetCombinations()}) {
    if (!list || list->GetRecordCount() == 0) return FALSE;
  }
  return TRUE;
}

DWORD RunBeamCalculation(CZebDocument* document) {
  if (!CheckBeamCalculationInput(document)) return 0;
  CLodviVnRec* root = AsLodviVnRec(document->GetRunRecord());
  CVnRecordList* list = root->GetChildList(CLodviVnRec::kCalculation);
  auto* calculation = dynamic_cast<CLodvBerRec*>(list ? list->GetRecordAt(0) : nullptr);
  if (!calculation) return 0;
  const DWORD result = calculation->Run();
  // A failed run leaves the flags to the document, which puts itself back
  // as the run found it.
  if (result) {
    const DWORD mask = BeamCalcFlags::kStaticsDone | BeamCalcFlags::kDeflectionsDone;
    document->SetCalcFlags((document->GetCalcFlags() & ~mask) | result);
  }
  return result;
}

void ReportBeamCalculation(DWORD result) {
  if (!result) {
    MessageBox(kCalculationFailed, MB_OK);
    return;
  }
  if (CBeamCalculationReport* report = GetBeamCalculationReport()) report->ShowSectionForceSummary();
}
