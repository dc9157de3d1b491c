// The statics report written by the printout-contents record: the input
// (figures, material, geometry, loads), then, when anything is calculated,
// the result figures and tables of the extremes and of every chosen
// combination, and the sign rules.

#include <string>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/report/FeltValgRec.h"
#include "beam/statics/report/KombValgRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/statics/report/ReportFigurePainter.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/StringTable.h"

namespace {

// Status texts.
constexpr UINT kWritingMaterial = 5024;
constexpr UINT kWritingGeometry = 5025;
constexpr UINT kWritingLoadCases = 5026;
constexpr UINT kWritingCombinations = 5027;
constexpr UINT kWritingDisplacements = 5028;
constexpr UINT kWritingSectionForces = 5030;
constexpr UINT kWritingSupportForces = 5031;

// Headings.
constexpr UINT kSignRules = 1824;
// PrintSignRules runs through every id from this one to kLastSignRule, so the texts must stay
// consecutive in the string table.
constexpr UINT kFirstSignRule = 1825;
constexpr UINT kLastSignRule = 1831;
constexpr UINT kInputFigures = 5189;
constexpr UINT kResultFigures = 5190;
constexpr UINT kResults = 5196;
constexpr UINT kRowExcluding = 5193;
constexpr UINT kCombinationResults = 5194;
constexpr UINT kForceFigures = 5195;

// Report fonts.
constexpr int kFixedTextFont = 9;
constexpr int kExplanationFont = 11;
// A place in the setup's blankLines table, not a number of lines.
constexpr int kBeforeOtherHeadings = 4;

// Figure areas: left edge, deferred frame, text continues below, size kept.
constexpr int kFigureFlags = 0x74;
constexpr float kLoadFigureGap = 100.0f;

void Status(UINT id) { GetAppContext().SetMessageText(id, 0, TRUE); }

// A place outside the setup's table gives 0 blank lines instead of a read past its end; place 4,
// for instance, needs a table of at least five entries.
int BlankLines(CZebPrintFile* file, int place) {
  const std::vector<int>& lines = file->GetReportSetup().blankLines;
  return place >= 0 && place < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(place)] : 0;
}

// "name (type)" of a combination.
std::string CombinationTitle(CKombKBRec* combination) {
  std::string type;
  combination->GetCalcTypeText(type, ToInt(combination->GetKind()));
  return combination->GetString(CKombVnRec::kColName) + " (" + type + ")";
}

}  // namespace

// Without a document the answer is 0, the same as nothing calculated, so WritePrintout then prints
// the not-computed text instead of results.
DWORD CLodvUtsRec::CalcFlags() {
  CZebDocument* document = GetZebDocument();
  return document ? document->GetCalcFlags() : 0;
}

// Takes the x of the last node in the list, not the largest x, so it relies on the nodes being
// stored in order along the beam. With fewer than two nodes there is no length, and the 0.0 makes
// PrintInputFigures draw nothing.
double CLodvUtsRec::GetBeamEnd() {
  CLodviVnRec* root = GetLodviRunRecord(this);
  CVnRecordList* nodes = root ? root->GetNodes() : nullptr;
  if (!nodes || nodes->GetRecordCount() < 2) return 0.0;
  return nodes->GetRecordAt(nodes->GetRecordCount() - 1)->GetFloat(CKnuteVnElem::kColX);
}

BOOL CLodvUtsRec::HasInputFigures() {
  return Choice(kColBeamFigure) || Choice(kColLoadFigures) || Choice(kColCombinationFigures);
}

// Always true, so any calculation flag opens the result figures chapter; PrintResultFigures then
// decides curve by curve what is drawn.
BOOL CLodvUtsRec::HasResultFigures() { return TRUE; }

// Looks only at what the user chose. Whether the results exist, and whether the kind of
// combination has such a curve, is tested in PrintResultFigures. A missing selection counts as
// nothing chosen.
BOOL CLodvUtsRec::HasCombinationFigures(int index) {
  CKombValgRec* selection = GetCombinationSelection(index);
  return selection && (selection->GetInt(CKombValgRec::kColForceCurves) ||
                       selection->GetInt(CKombValgRec::kColDisplacementCurve));
}

// Runs the whole report into an in-memory print file and hands its ownership to the caller. A
// setup passed in takes precedence over the run record as the source of the settings. The mode is
// only handed on; the result methods here take it without a name and do not use it.
std::unique_ptr<CZebPrintFile> CLodvUtsRec::WritePrintout(int mode, const CZebReportSetup* setup) {
  auto file = std::make_unique<CZebPrintFile>();
  if (setup) {
    file->SetReportSetup(*setup);
  } else {
    file->SetRunRecord(dynamic_cast<CKjoringRecord*>(GetRunRecord()));
  }
  // A failed open still returns the object, not null, with nothing written to it and without the
  // Close at the end.
  if (!file->Open(nullptr, CVnPrintFile::targetMemory | CVnPrintFile::deleteOnDestroy)) return file;

  if (HasInputFigures()) {
    file->WriteHeadingId(kInputFigures, 0);
    file->WriteBlankLines(1);
    PrintInputFigures(file.get());
  }
  PrintInput(file.get());
  if (CalcFlags() != 0) {
    // The first-table marks are a member shared by the extremes and all combinations of one
    // printout. They are reset here, before the first PrintResults call, so that nothing carries
    // over from an earlier printout.
    m_first = FirstTables();
    if (HasResultFigures()) {
      file->WriteHeadingId(kResultFigures, 0);
      file->WriteBlankLines(1);
      // Index -1 stands for the extremes over the combinations; 0 and up is the place of one
      // combination in the root's list.
      PrintResultFigures(file.get(), mode, -1);
    }
    PrintResults(file.get(), mode, -1);
    CLodviVnRec* root = GetLodviRunRecord(this);
    const int count = root && root->GetCombinations() ? root->GetCombinations()->GetRecordCount() : 0;
    for (int i = 0; i < count; ++i) {
      // The heading method decides whether the combination belongs in the report. Anything but 1
      // means it wrote no heading, so the figures and tables are skipped too and cannot end up
      // under the previous combination.
      if (PrintCombinationHeading(file.get(), i) != 1) continue;
      if (HasCombinationFigures(i)) {
        PrintCombinationFigureHeading(file.get(), i);
        PrintResultFigures(file.get(), mode, i);
      }
      PrintResults(file.get(), mode, i);
    }
    PrintSignRules(file.get());
  } else {
    // No results stand for this input: the report says so in the chapter
    // the results would have, rather than below the input's last table as
    // if it belonged to it.
    file->WriteHeadingId(kResults, 0);
    file->WriteBlankLines(1);
    file->SelectFont(kExplanationFont);
    file->WriteTextId(BeamStrings::kResultsNotComputed);
    file->WriteBlankLines(1);
  }
  // Called on both paths, with and without results, and before Close, so that an implementation
  // can still write to the file.
  WriteProgramReport(file.get(), mode);
  file->Close();
  return file;
}

void CLodvUtsRec::WriteProgramReport(CZebPrintFile*, int) {}

// --- Input ---------------------------------------------------------------------------------------

void CLodvUtsRec::PrintInput(CZebPrintFile* file) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  if (!file || !root) return;
  if (Choice(kColMaterial)) {
    Status(kWritingMaterial);
    if (CGenMatVnRec* material = root->GetMaterialRecord()) material->Print(file);
  }
  const int nodes = root->GetNodes() ? root->GetNodes()->GetRecordCount() : 0;
  const int geometries = root->GetGeometries() ? root->GetGeometries()->GetRecordCount() : 0;
  const int columns = root->GetColumns() ? root->GetColumns()->GetRecordCount() : 0;
  // The beam figure choice opens this chapter as well. The geometries and columns then print with
  // either choice, while the node table needs the geometry table choice itself.
  if ((Choice(kColGeometryTable) || Choice(kColBeamFigure)) && (nodes || geometries || columns)) {
    Status(kWritingGeometry);
    file->WriteHeadingId(BeamStrings::kGeometry, 0);
    file->WriteBlankLines(1);
    if (Choice(kColGeometryTable) && nodes) root->GetNodeList()->PrintGeometry(file);
    if (geometries) root->GetGeometryList()->PrintAll(file);
    if (columns) root->GetColumnList()->PrintAll(file);
  }
  const int cases = root->GetLoadCases() ? root->GetLoadCases()->GetRecordCount() : 0;
  const int combinations = root->GetCombinations() ? root->GetCombinations()->GetRecordCount() : 0;
  // The heading needs at least one table that is both chosen and non-empty. Each table repeats its
  // own test below, since the other one may have opened the chapter.
  if ((Choice(kColLoadCases) && cases) || (Choice(kColCombinations) && combinations)) {
    file->WriteHeadingId(BeamStrings::kLoads, 0);
    file->WriteBlankLines(1);
    if (Choice(kColLoadCases) && cases) {
      Status(kWritingLoadCases);
      root->GetLoadCaseList()->PrintAll(file);
    }
    if (Choice(kColCombinations) && combinations) {
      Status(kWritingCombinations);
      root->GetCombinationList()->PrintAll(file);
    }
  }
}

// Draws load figures per case, then per combination row, with the beam figure placed after them.
// The world x axis runs from 0 to the beam length, so a length below 1 stops the method before the
// painter is told to begin.
void CLodvUtsRec::PrintInputFigures(CZebPrintFile* file) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  const float length = static_cast<float>(GetBeamEnd());
  if (!file || !root || length < 1.0f) return;
  CReportFigurePainter& painter = GetReportFigurePainter();
  // The painter's load figures end with this function, however it ends.
  struct LoadFigures {
    CReportFigurePainter& painter;
    LoadFigures(CReportFigurePainter& p, CVnRecord* r) : painter(p) { painter.BeginLoadFigures(r); }
    ~LoadFigures() { painter.EndLoadFigures(); }
    // Copying is forbidden because each copy would call EndLoadFigures again for a single
    // BeginLoadFigures.
    LoadFigures(const LoadFigures&) = delete;
    LoadFigures& operator=(const LoadFigures&) = delete;
  } loadFigures(painter, root);
  // A null record is accepted: the cast gives null and no figure is drawn, which the combination
  // rows without a load case depend on. A case without loads also leaves just its heading.
  auto loadFigure = [&](CVnRecord* loadCase) {
    auto* lastCase = dynamic_cast<CLastVnRec*>(loadCase);
    if (!lastCase || !lastCase->GetLoads() || lastCase->GetLoads()->GetRecordCount() == 0) return;
    // The height of the case's figure: its rows fit its own loads, the scale
    // is common to all cases.
    const float loadHeight = painter.GetLoadFigureHeight(root, loadCase);
    // The figure's height on paper follows its world height, which keeps the vertical scale equal
    // between cases: a world height of 4300 gives 400, and 2150 gives 200. The cast drops any
    // fraction.
    file->SetWorldWindow(0, static_cast<int>(loadHeight * 400.0f / 4300.0f), 40, 0, 0.0f, kLoadFigureGap,
                         length, loadHeight, kFigureFlags);
    painter.DrawLoads(file, root, loadCase, length);
    file->EndFigureArea();
  };
  auto beamFigure = [&]() {
    file->SetWorldWindow(0, 300, 40, 0, 0.0f, 1450.0f, length, 1850.0f, kFigureFlags);
    painter.DrawBeam(file, root, length);
    file->EndFigureArea();
  };

  // Remembers whether the beam was drawn along with the load or combination figures, so that it
  // gets a heading of its own only when neither did.
  BOOL beamPrinted = FALSE;
  if (Choice(kColLoadFigures)) {
    file->WriteHeadingId(BeamStrings::kLoadCases, 1);
    file->WriteBlankLines(1);
    CVnRecordList* cases = root->GetLoadCases();
    // GetNext moves the position on and returns the current record, hence the empty step in the
    // loop header.
    for (POSITION p = cases ? cases->GetHeadPosition() : nullptr; p;) {
      CVnRecord* loadCase = cases->GetNext(p);
      file->WriteHeading(loadCase->GetString(CLastVnRec::kColName), 2);
      file->WriteBlankLines(1);
      loadFigure(loadCase);
    }
    if (Choice(kColBeamFigure)) {
      beamFigure();
      beamPrinted = TRUE;
    }
  }
  if (Choice(kColCombinationFigures)) {
    file->WriteHeadingId(BeamStrings::kCombinations, 1);
    file->WriteBlankLines(1);
    CVnRecordList* combinations = root->GetCombinations();
    for (POSITION p = combinations ? combinations->GetHeadPosition() : nullptr; p;) {
      auto* combination = dynamic_cast<CKombKBRec*>(combinations->GetNext(p));
      if (!combination) continue;
      file->WriteHeading(CombinationTitle(combination), 2);
      file->WriteBlankLines(1);
      CVnRecordList* rows = combination->GetRows();
      for (POSITION q = rows ? rows->GetHeadPosition() : nullptr; q;) {
        CVnRecord* row = rows->GetNext(q);
        // Can be null; the text then gets an empty name and loadFigure draws nothing.
        CVnRecord* loadCase = row->GetPointer(CEnkKombVnRec::kColLoadCase);
        // The factor as the country settings write numbers (decimal comma).
        std::string factor;
        CVnCountrySettings::Instance().FormatFloat(row->GetFloat(CEnkKombVnRec::kColMaxFactor), factor,
                                                   "%.2f");
        file->WriteBlankLines(1);
        file->SelectFont(kExplanationFont);
        file->WriteText(FormatString(
            kRowExcluding, {loadCase ? loadCase->GetString(CLastVnRec::kColName) : std::string(), factor}));
        file->WriteBlankLines(1);
        loadFigure(loadCase);
      }
      // Repeated for every combination, after all of its rows, whereas the load case section above
      // draws the beam once after its last case.
      if (Choice(kColBeamFigure)) {
        beamFigure();
        beamPrinted = TRUE;
      }
    }
  }
  // Also reached when combination figures are chosen but the list held no combination to draw, so
  // the chosen beam figure still appears.
  if (Choice(kColBeamFigure) && !beamPrinted) {
    file->WriteHeadingId(BeamStrings::kMainGeometry, 1);
    file->WriteBlankLines(1);
    beamFigure();
  }
}

// --- Results -------------------------------------------------------------------------------------

void CLodvUtsRec::PrintResultFigures(CZebPrintFile* file, int, int index) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  if (!file || !root) return;
  const float length = static_cast<float>(GetBeamEnd());
  const DWORD flags = CalcFlags();
  const BOOL statics = (flags & BeamCalcFlags::kStaticsDone) != 0;
  const BOOL deflections = (flags & BeamCalcFlags::kDeflectionsDone) != 0;
  CReportFigurePainter& painter = GetReportFigurePainter();
  // Each curve gets a figure area of the same size, and EndFigureArea must close it before the
  // next one is opened.
  auto curve = [&](CReportFigurePainter::Curve kind, int listId, int at, UINT title) {
    file->SetWorldWindow(0, 270, 40, 40, 0.0f, 1200.0f, length, 2700.0f, kFigureFlags);
    painter.DrawCurve(file, root, kind, listId, at, title, length);
    file->EndFigureArea();
  };
  if (index < 0) {
    if (Choice(kColSlsDisplacementCurve) && deflections && root->HasSlsCombination())
      curve(CReportFigurePainter::kDisplacement, CVnTverrElem::kDisplacementExtremes, 0, 1842);
    // In the kExtremes list, record 0 holds the ultimate extremes and record 1 the serviceability
    // ones. The displacement extremes above have their own list, where record 0 is used.
    if (Choice(kColUlsForceCurves) && statics && root->HasUlsCombination()) {
      curve(CReportFigurePainter::kMoment, CVnTverrElem::kExtremes, 0, 1840);
      curve(CReportFigurePainter::kShear, CVnTverrElem::kExtremes, 0, 1841);
    }
    if (Choice(kColSlsForceCurves) && statics && root->HasSlsCombination()) {
      curve(CReportFigurePainter::kMoment, CVnTverrElem::kExtremes, 1, 1843);
      curve(CReportFigurePainter::kShear, CVnTverrElem::kExtremes, 1, 1844);
    }
    return;
  }
  CKombValgRec* selection = GetCombinationSelection(index);
  // The list is used without a null test: a non-negative index must come from counting an existing
  // combination list, as WritePrintout does.
  auto* combination = dynamic_cast<CKombKBRec*>(root->GetCombinations()->GetRecordAt(index));
  if (!selection || !combination) return;
  CKombinasjonerKBList* list = root->GetCombinationList();
  const CombinationKind kind = combination->GetKind();
  // The combination's place in the root's list is not its place among the results. The
  // displacement and force results are numbered separately, so each curve asks the combination
  // list for the index that fits its result list.
  if (selection->GetInt(CKombValgRec::kColDisplacementCurve) && deflections && GivesDeflections(kind))
    curve(CReportFigurePainter::kDisplacement, CVnTverrElem::kDisplacements,
          list->IndexOfServiceability(combination), 1847);
  if (selection->GetInt(CKombValgRec::kColForceCurves) && statics && IsCalculated(kind)) {
    const int at = list->IndexOfCalculated(combination);
    curve(CReportFigurePainter::kMoment, CVnTverrElem::kCombinationResults, at, 1845);
    curve(CReportFigurePainter::kShear, CVnTverrElem::kCombinationResults, at, 1846);
  }
}

// Prints the tables that go with PrintResultFigures, with the same meaning of index. The span and
// node lists do the writing: a null combination with 0 or 1 asks for the ultimate or
// serviceability extremes, and a combination with -1 asks for its own results.
void CLodvUtsRec::PrintResults(CZebPrintFile* file, int, int index) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  if (!file || !root) return;
  CStavKBList* spans = root->GetBarList();
  CKnuteOpplKBList* nodes = root->GetNodeList();
  const DWORD flags = CalcFlags();
  const BOOL statics = (flags & BeamCalcFlags::kStaticsDone) != 0;
  const BOOL deflections = (flags & BeamCalcFlags::kDeflectionsDone) != 0;
  const BOOL hasUls = root->HasUlsCombination();
  const BOOL hasSls = root->HasSlsCombination();

  if (index < 0) {
    if (Choice(kColSlsDisplacements) && deflections && hasSls) {
      Status(kWritingDisplacements);
      spans->PrintDisplacements(file, m_first.displacements, nullptr);
    }
    if ((Choice(kColUlsSpanForces) || Choice(kColSlsSpanForces)) && statics) {
      Status(kWritingSectionForces);
      if (Choice(kColUlsSpanForces) && hasUls) spans->PrintSpanForces(file, nullptr, 0, m_first.spanForces);
      if (Choice(kColSlsSpanForces) && hasSls) spans->PrintSpanForces(file, nullptr, 1, m_first.spanForces);
    }
    // All that follows in this branch comes from the statics, so a run with deflections only ends
    // here.
    if (!statics) return;
    Status(kWritingSectionForces);
    // The ultimate section tables hang on no choice column here; the span rows are passed along
    // with them. The serviceability ones also require the span force choice.
    if (hasUls) spans->PrintSectionResults(file, nullptr, 0, m_pSpanRows, m_first.sections);
    if (Choice(kColSlsSpanForces) && hasSls)
      spans->PrintSectionResults(file, nullptr, 1, m_pSpanRows, m_first.sections);
    const BOOL uls = Choice(kColUlsSupportForces) && hasUls;
    const BOOL sls = Choice(kColSlsSupportForces) && hasSls;
    // One heading covers both tables, so it is written once, and only when at least one of them
    // will follow.
    if (uls || sls) {
      Status(kWritingSupportForces);
      file->WriteHeadingId(BeamStrings::kSupportForces, 0);
      file->WriteBlankLines(1);
      if (uls) nodes->PrintSupportForces(file, nullptr, 0, m_first.supportForces);
      if (sls) nodes->PrintSupportForces(file, nullptr, 1, m_first.supportForces);
    }
    return;
  }

  CKombValgRec* selection = GetCombinationSelection(index);
  auto* combination = dynamic_cast<CKombKBRec*>(root->GetCombinations()->GetRecordAt(index));
  if (!selection || !combination) return;
  if (selection->GetInt(CKombValgRec::kColDisplacements) && deflections &&
      GivesDeflections(combination->GetKind())) {
    Status(kWritingDisplacements);
    spans->PrintDisplacements(file, m_first.displacements, combination);
  }
  if (selection->GetInt(CKombValgRec::kColSpanForces) && statics) {
    Status(kWritingSectionForces);
    spans->PrintSpanForces(file, combination, -1, m_first.spanForces);
  }
  // Not tied to a choice column: the combination's own span rows go along instead. This matches
  // PrintCombinationHeading, where a selected span row alone is enough to include the combination.
  if (statics) {
    Status(kWritingSectionForces);
    spans->PrintSectionResults(file, combination, -1, selection->GetSpanRows(), m_first.sections);
  }
  if (selection->GetInt(CKombValgRec::kColSupportForces) && statics) {
    Status(kWritingSupportForces);
    nodes->PrintSupportForces(file, combination, -1, m_first.supportForces);
  }
}

// Returns 1 when the heading was written and 0 when the combination is to be left out: a missing
// record or selection, a kind that is neither ultimate nor serviceability, or nothing chosen for
// it.
int CLodvUtsRec::PrintCombinationHeading(CZebPrintFile* file, int index) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  auto* combination = root && root->GetCombinations()
                          ? dynamic_cast<CKombKBRec*>(root->GetCombinations()->GetRecordAt(index))
                          : nullptr;
  CKombValgRec* selection = GetCombinationSelection(index);
  if (!file || !combination || !selection) return 0;
  const CombinationKind kind = combination->GetKind();
  if (!IsUltimate(kind) && !IsServiceability(kind)) return 0;
  BOOL chosen = FALSE;
  // Treats every column from kColSpanForces to kColDisplacementCurve as a choice, so these must
  // stay adjacent. A choice column added outside the range would not bring the combination into
  // the report by itself.
  for (int column = CKombValgRec::kColSpanForces; column <= CKombValgRec::kColDisplacementCurve; ++column)
    chosen = chosen || selection->GetInt(column);
  CVnRecordList* spanRows = selection->GetSpanRows();
  // The span rows are searched only if no column was set, and the search stops at the first
  // selected row.
  for (POSITION p = spanRows && !chosen ? spanRows->GetHeadPosition() : nullptr; p && !chosen;)
    chosen = spanRows->GetNext(p)->GetInt(CFeltValgRec::kColSelected);
  if (!chosen) return 0;
  // "Resultater for kombinasjon: %s (%s)"
  std::string typeText;
  combination->GetCalcTypeText(typeText, ToInt(kind));
  const std::string heading =
      FormatPlacesString(kCombinationResults, {combination->GetString(CKombVnRec::kColName), typeText});
  file->WriteHeading(heading, 0);
  file->WriteBlankLines(1);
  return 1;
}

void CLodvUtsRec::PrintCombinationFigureHeading(CZebPrintFile* file, int index) {
  CLodviVnRec* root = GetLodviRunRecord(this);
  auto* combination = root && root->GetCombinations()
                          ? dynamic_cast<CKombVnRec*>(root->GetCombinations()->GetRecordAt(index))
                          : nullptr;
  if (!file || !combination) return;
  const CombinationKind kind = combination->GetKind();
  // The two tests are independent, so a kind that gives both forces and deflections gets both
  // headings.
  if (GivesForces(kind)) file->WriteHeadingId(kForceFigures, 1);
  if (GivesDeflections(kind)) file->WriteHeadingId(kResultFigures, 1);
  file->WriteBlankLines(1);
}

void CLodvUtsRec::PrintSignRules(CZebPrintFile* file) {
  if (!file) return;
  file->WriteHeadingId(kSignRules, 0);
  file->WriteBlankLines(1);
  file->SelectFont(kFixedTextFont);
  file->WriteBlankLines(BlankLines(file, kBeforeOtherHeadings));
  // The end is included: ids 1825 to 1831 make seven lines.
  for (UINT id = kFirstSignRule; id <= kLastSignRule; ++id) {
    file->WriteTextId(id);
    file->WriteBlankLines(1);
  }
}
