#include "programs/VNKALB/records/KalbrBerRec.h"

#include "beam/statics/BeamStrings.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroVnRec.h"

IMPLEMENT_SERIAL(CKalbrBerRec, CLodvBerRec, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_VN_RECORDINFO(CKalbrBerRec)

CKalbrBerRec::CKalbrBerRec() = default;
CKalbrBerRec::~CKalbrBerRec() = default;

void CKalbrBerRec::DefineColumns(CVnDataExchange& ex) {
  CLodvBerRec::DefineColumns(ex);
  DeclareBoolColumn(ex, &m_bDesign, kColDesign, CVnColInfo::kDefaultUsed, 0, FALSE);
  DeclareBoolColumn(ex, &m_bSizing, kColSizing, CVnColInfo::kDefaultUsed, 0, FALSE);
}

DWORD CKalbrBerRec::Run(int spare) {
  CKalbroVnRec* root = AsKalbroVnRec(GetRunRecord());
  if (!root) return CLodvBerRec::Run(spare);
  // The section points' design records are taken again by the passes that
  // make them anew; what none took goes at the end. A run that breaks off
  // leaves them to its journal.
  root->BeginCapacityReuse();
  DWORD r = 0;
  try {
    r = RunPasses(spare);
  } catch (...) {
    root->EndCapacityReuse(FALSE);
    throw;
  }
  root->EndCapacityReuse(TRUE);
  return r;
}

DWORD CKalbrBerRec::RunPasses(int spare) {
  CZebDocument* document = GetZebDocument();
  const DWORD old = document ? document->GetCalcFlags() : 0;
  CKalbroVnRec* root = AsKalbroVnRec(GetRunRecord());
  if (!root) return CLodvBerRec::Run(spare);
  const BOOL hasUls = root->HasUlsCombination();
  if (document && document->AreMessagesOnceEnabled()) document->ClearShownMessages();
  BOOL solvedStatics = FALSE;
  for (BOOL first = TRUE;; first = FALSE) {
    // A repeat pass after sizing always solves the statics: the new
    // sections, with their own weight, must not meet the old forces.
    const DWORD r = RunPass(!first);
    solvedStatics = solvedStatics || HasSolvedStatics();
    if (!m_bDesign || !hasUls) {
      // Design results survive only a run that solved no statics: new
      // section points carry none.
      const BOOL keep = hasUls && (old & KalbroCalcFlags::kDesignDone) && !solvedStatics && r != 0;
      return keep ? r | KalbroCalcFlags::kDesignDone : r;
    }
    if (!(r & BeamCalcFlags::kStaticsDone)) {
      // With the statics on, a run without them failed and has told why;
      // with the deflections on, the beam's run has shown this message.
      if (!m_bStatics && !m_bDeflections)
        root->ShowMessage(BeamStrings::kStaticsOutdated, MB_OK | MB_ICONERROR);
      return r;
    }
    if (!root->BuildDesignSectionForces(nullptr, 0)) {
      root->ShowMessage(CKalbroVnRec::kNoSectionForces, MB_OK | MB_ICONERROR);
      return r;
    }
    BOOL repeat = FALSE;
    if (!root->CheckUltimateLimitStates(nullptr, 0, m_bSizing, repeat)) {
      root->ShowMessage(CKalbroVnRec::kNoUltimateCheck, MB_OK | MB_ICONERROR);
      return r;
    }
    if (repeat) continue;
    root->CollectBarUtilisations();
    return r | KalbroCalcFlags::kDesignDone;
  }
}
