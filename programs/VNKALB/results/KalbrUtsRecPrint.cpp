// The timber design's part of the timber beam's report, written by its
// printout-contents record after the statics report.

#include <memory>
#include <string>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/ui/results/MinMaxFigure.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/KalbroStrings.h"
#include "programs/VNKALB/records/KalbrUtsRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KnuteOpplKalbList.h"
#include "programs/VNKALB/records/KombValgKalbRec.h"
#include "programs/VNKALB/results/KalbrResultGrafView.h"
#include "timber/checks/Pelmora.h"

namespace {

constexpr UINT kWritingDesign = 2251;
constexpr UINT kIdsCombinationDesign = 3211;
constexpr UINT kIdsDiagrams = 3212;
constexpr int kRemarkFont = 7;

// Where a design table would stand while the design results are not valid.
void WriteNotComputed(CZebPrintFile* file) {
  file->SelectFont(kRemarkFont);
  file->WriteTextId(BeamStrings::kResultsNotComputed);
  file->WriteBlankLines(1);
}
// Figure areas: left edge, deferred frame, text continues below, size kept.
constexpr int kFigureFlags = 0x74;

void Status(UINT id) { GetAppContext().SetMessageText(id, 0, TRUE); }

// Indices into m_bFirstTable. The maxima table and the combinations' utilisation tables share the
// first slot, so whichever is printed first counts as the first table for both.
enum FirstTable { kUtilisations = 0, kDetails = 1, kStrengths = 2 };

}  // namespace

BOOL CKalbrUtsRec::WantsUtilisationDiagrams(int index) {
  // A combination without a selection record counts as not wanting diagrams.
  CKombValgRec* selection = GetCombinationSelection(index);
  return selection && selection->GetInt(CKombValgKalbRec::kColDiagrams);
}

void CKalbrUtsRec::PrintUtilisationDiagrams(CZebPrintFile* file, int, int index) {
  CBeamModel* model = GetBeamModel(this);
  CZebDocument* document = GetZebDocument();
  auto* combinations =
      model ? dynamic_cast<CKombinasjonerKBList*>(model->GetModelList(BeamListIds::kCombinations)) : nullptr;
  // The index counts the combinations of every kind and is the same one that finds the selection
  // record, so the two must be in the same order.
  CVnRecord* combination = combinations ? combinations->GetRecordAt(index) : nullptr;
  if (!file || !combination || !document || !WantsUtilisationDiagrams(index)) return;
  // Tested here as well as in WriteProgramReport, so a call for a serviceability combination or
  // without valid design results draws nothing.
  if (!(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) ||
      CKombVnRec::KindOfRecord(combination) != CombinationKind::kUltimate)
    return;
  // The beam's end serves as view width and world width alike, with no offset. For an end at 6000
  // the figures get 6000, 6000 and 0, where the screen view passes fixed widths of its own.
  const float length = static_cast<float>(GetBeamEnd());
  // The result list is addressed by the index among the ultimate combinations, which differs from
  // the index above once a serviceability combination stands earlier in the list.
  const int row = combinations->IndexOfUltimate(combination);
  // The returned vector lives until the loop ends, so the figures stay valid while they are drawn.
  for (auto& figure :
       CKalbrResultGrafView::MakeUtilisationFigures(length, length, 0.0f, CPelmora::kSectionResults, row)) {
    // The area must be open before the figure draws and is closed straight after, which gives the
    // diagrams separate areas on the page.
    file->SetWorldWindow(0, 270, 40, 40, 0.0f, 1200.0f, length, 2700.0f, kFigureFlags);
    figure->SetupFromModel(model->GetModelList(BeamListIds::kSpans));
    figure->Draw(file);
    file->EndFigureArea();
  }
}

// Writes the maxima first and then goes through the ultimate combinations in list order, with
// diagrams before tables under each one's heading. The tables themselves are printed by the
// support-node list, which is told through m_bFirstTable whether one of the same kind has come
// before.
void CKalbrUtsRec::WriteProgramReport(CZebPrintFile* file, int mode) {
  CBeamModel* model = GetBeamModel(this);
  CZebDocument* document = GetZebDocument();
  auto* nodes = model ? dynamic_cast<CKnuteOpplKalbList*>(model->GetModelList(BeamListIds::kNodes)) : nullptr;
  if (!file || !model || !document || !nodes || model->GetBeamKind() == CBeamModel::kGeneralBeam) return;
  const BOOL design = (document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) != 0;
  // The flags are members and are cleared as tables are printed. Without this reset a second
  // report from the same record would treat its first tables as later ones.
  for (BOOL& first : m_bFirstTable) first = TRUE;
  if (GetInt(kColMaxUtilisations) && design) {
    Status(kWritingDesign);
    // A null combination asks for the maxima over the ultimate combinations.
    nodes->PrintUtilisations(file, m_bFirstTable[kUtilisations], nullptr);
  } else if (GetInt(kColMaxUtilisations) && document->GetCalcFlags() != 0) {
    // In the chapter of the table it stands for, not below the statics'
    // last chapter (without any results the statics report has said so
    // already).
    file->WriteHeadingId(KalbroStrings::kMaxUtilisations, 0);
    file->WriteBlankLines(1);
    WriteNotComputed(file);
  }
  CVnRecordList* combinations = model->GetModelList(BeamListIds::kCombinations);
  const int count = combinations ? combinations->GetRecordCount() : 0;
  for (int i = 0; i < count; ++i) {
    CVnRecord* combination = combinations->GetRecordAt(i);
    CKombValgRec* selection = GetCombinationSelection(i);
    if (!combination || !selection || CKombVnRec::KindOfRecord(combination) != CombinationKind::kUltimate)
      continue;
    // Checks the selection's timber columns 6 to 9 as one range, so the four column constants must
    // stay adjacent. With 0, 0, 1, 0 the combination is chosen for its details; with four zeros
    // not even its heading is written.
    BOOL chosen = FALSE;
    for (int column = CKombValgKalbRec::kColUtilisations; column <= CKombValgKalbRec::kColStrengths; ++column)
      chosen = chosen || selection->GetInt(column);
    if (!chosen) continue;
    const std::string heading =
        FormatPlacesString(kIdsCombinationDesign, {combination->GetString(CKombVnRec::kColName)});
    file->WriteHeading(heading, 0);
    file->WriteBlankLines(1);
    if (selection->GetInt(CKombValgKalbRec::kColDiagrams)) {
      file->WriteHeadingId(kIdsDiagrams, 1);
      file->WriteBlankLines(1);
      // Writes nothing while the design results are not valid; the remark below then stands under
      // the diagrams' heading.
      PrintUtilisationDiagrams(file, mode, i);
    }
    // One remark stands in for whichever of the three tables were chosen, and the loop goes on to
    // the next combination.
    if (!design) {
      WriteNotComputed(file);
      continue;
    }
    if (selection->GetInt(CKombValgKalbRec::kColUtilisations)) {
      Status(kWritingDesign);
      nodes->PrintUtilisations(file, m_bFirstTable[kUtilisations], combination);
    }
    if (selection->GetInt(CKombValgKalbRec::kColDetails)) {
      Status(kWritingDesign);
      nodes->PrintDetails(file, m_bFirstTable[kDetails], combination);
    }
    if (selection->GetInt(CKombValgKalbRec::kColStrengths)) {
      Status(kWritingDesign);
      nodes->PrintStrengths(file, m_bFirstTable[kStrengths], combination);
    }
  }
}
