/*
 * Holds the printout switches as a record and writes the chosen parts of a document to a print
 * file in memory. The input parts come first, each fetched from the root record and skipped when
 * its cast fails. The result tables follow, or a remark in their place when the document's
 * calculation flags do not mark the results as valid. The order of the calls is the order of the
 * report.
 */
#include "programs/VNPELM/records/PelmoUtsRec.h"

#include "framework/data/KjoringRecord.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/ZebDocument.h"
#include "framework/output/ZebPrintFile.h"
#include "programs/VNPELM/records/PelmGeomRec.h"
#include "programs/VNPELM/records/PelmMaterList.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/TPelmoKapSnittList.h"
#include "programs/VNPELM/records/TResPelmoSnittList.h"

IMPLEMENT_SERIAL(CPelmoUtsRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CPelmoUtsRec)

namespace {

constexpr UINT kWritingMaterial = 5024;
constexpr UINT kWritingGeometry = 5025;
constexpr UINT kWritingForces = 5026;
constexpr UINT kWritingResults = 5027;

void Status(UINT id) { GetAppContext().SetMessageText(id, 0, TRUE); }

}  // namespace

CPelmoUtsRec::CPelmoUtsRec() = default;
CPelmoUtsRec::~CPelmoUtsRec() = default;

void CPelmoUtsRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  // Column number and array index are the same. A new switch needs its own constant, a larger
  // kColumnCount and a TRUE in the header's initialiser, since an element left out there starts as
  // FALSE.
  for (int column = 0; column < kColumnCount; ++column)
    DeclareBoolColumn(ex, &m_bSwitches[column], column, CVnColInfo::kDefaultUsed, 0, TRUE);
}

std::unique_ptr<CZebPrintFile> CPelmoUtsRec::WritePrintout(const CZebReportSetup* setup) {
  auto file = std::make_unique<CZebPrintFile>();
  if (setup) {
    file->SetReportSetup(*setup);
  } else {
    file->SetRunRecord(dynamic_cast<CKjoringRecord*>(GetRunRecord()));
  }
  // The caller gets a file object on every path, also without a root record, so a non-null pointer
  // does not show that anything was written.
  if (!file->Open(nullptr, CVnPrintFile::targetMemory | CVnPrintFile::deleteOnDestroy)) return file;
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  if (!root) return file;
  if (m_bSwitches[kColMaterial]) {
    Status(kWritingMaterial);
    if (auto* materials = dynamic_cast<CPelmMaterList*>(root->GetMaterialList()))
      materials->Print(file.get());
  }
  // The constants switch acts only inside this block: with geometry off, kColConstants has no
  // effect.
  if (m_bSwitches[kColGeometry]) {
    Status(kWritingGeometry);
    if (auto* geometry = dynamic_cast<CPelmGeomRec*>(root->GetGeometry()))
      geometry->PrintGeometry(file.get(), m_bSwitches[kColConstants]);
  }
  if (m_bSwitches[kColLoadCases]) {
    Status(kWritingForces);
    if (auto* cases = dynamic_cast<CTPelmoKapSnittList*>(root->GetLoadCaseList())) cases->Print(file.get());
  }
  Status(kWritingResults);
  // Passed by reference from table to table. With the summary off and the details on, the details
  // write the heading and clear this, and the strengths then write none.
  BOOL headingPending = TRUE;
  if (auto* results = dynamic_cast<CTResPelmoSnittList*>(root->GetResultList())) {
    // Results that are not valid for the input above are not printed: what
    // would stand in the tables is stale or cleared.
    CZebDocument* document = GetZebDocument();
    // A missing document counts as not valid.
    const BOOL valid = document && (document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
    const BOOL wanted = m_bSwitches[kColSummary] || m_bSwitches[kColDetails] || m_bSwitches[kColStrengths];
    if (!valid) {
      if (wanted) results->PrintInvalid(file.get());
    } else {
      if (m_bSwitches[kColSummary]) results->PrintSummary(file.get(), headingPending);
      if (m_bSwitches[kColDetails]) results->PrintDetails(file.get(), headingPending);
      if (m_bSwitches[kColStrengths]) results->PrintStrengths(file.get(), headingPending);
    }
  }
  return file;
}
