// The design tables of the timber beam's report, printed by its support-node
// list over the result column sets of the design views.

#include <memory>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "programs/VNKALB/KalbroStrings.h"
#include "programs/VNKALB/grids/TDetKalbSnittInfo.h"
#include "programs/VNKALB/grids/TFasKalbSnittInfo.h"
#include "programs/VNKALB/grids/TResKalbSnittInfo.h"
#include "programs/VNKALB/records/KnuteOpplKalbList.h"
#include "timber/checks/TreStavVnElem.h"

namespace {

constexpr UINT kIdsNoLateralCheck = 3387;
constexpr int kTableHeaderFont = 7;

// One printed column: the column number in the result column set, then the text ids of its
// description and its header.
struct TableColumn {
  int column;
  UINT description, header;
};

// The first table of a kind gets 3 (bits 1 and 2); later ones get 7, which adds bit 4.
int TableFlags(BOOL first) { return first ? 3 : 7; }

// Takes the number of columns from the array itself, so a table is widened by adding an entry to
// its list.
template <size_t N>
void PrintTable(CZebPrintFile* file, CTResKalbSnittInfo& info, UINT title, int level, BOOL& first,
                const TableColumn (&columns)[N]) {
  // The binding and the column set are locals that the table refers to, so the table is printed
  // before this function returns and not gathered for later.
  CVnSpreadPrintBinding binding(&info);
  const int table = file->AddTable(&binding, title, level, KalbroStrings::kSpan, 0, 1, TableFlags(first));
  for (const TableColumn& c : columns)
    file->AddTableColumn(table, c.column, c.description, 0, c.header, 0, 0, 0, 0);
  file->PrintTables();
  // Cleared through the reference, so the caller's flag carries over to its next table of the same
  // kind.
  first = FALSE;
}

}  // namespace

void CKnuteOpplKalbList::PrintUtilisations(CZebPrintFile* file, BOOL& first, CVnRecord* combination) {
  CBeamModel* model = GetBeamModel(this);
  if (!file || !model) return;
  CTResKalbSnittInfo info;
  // The column set must know the run record and the combination before the table is printed from
  // it. A null combination gives the maxima.
  info.SetCombination(model->GetModelRecord(), combination);
  const TableColumn columns[] = {{1, 3304, 3306}, {2, 3308, 3310}, {3, 3312, 3314}, {4, 3316, 3318}};
  // The maxima table opens a chapter of its own at level 0; a combination's table goes at level 1,
  // below the heading the report has already written.
  PrintTable(file, info, combination ? KalbroStrings::kUtilisations : KalbroStrings::kMaxUtilisations,
             combination ? 1 : 0, first, columns);
}

void CKnuteOpplKalbList::PrintDetails(CZebPrintFile* file, BOOL& first, CVnRecord* combination) {
  CBeamModel* model = GetBeamModel(this);
  if (!file || !model) return;
  BOOL needed = FALSE;
  CVnRecordList* spans = model->GetModelList(BeamListIds::kSpans);
  // Stops at the first span that needs the lateral check. Without spans, or with none that needs
  // it, the remark below replaces the table.
  for (POSITION p = spans ? spans->GetHeadPosition() : nullptr; p && !needed;) {
    auto* span = dynamic_cast<CTreStavVnElem*>(spans->GetNext(p));
    int axis = 0;
    if (span && span->NeedsLateralBucklingCheck(axis, span->FindCapacityRecord(combination))) needed = TRUE;
  }
  if (!needed) {
    file->WriteHeadingId(KalbroStrings::kDetails, 1);
    file->SelectFont(kTableHeaderFont);
    file->WriteTextId(kIdsNoLateralCheck);
    file->WriteBlankLines(1);
    // Leaves the first-table flag untouched, so the next combination that does get a details table
    // still prints it as the first.
    return;
  }
  CTDetKalbSnittInfo info;
  info.SetCombination(model->GetModelRecord(), combination);
  const TableColumn columns[] = {{1, 3344, 3354}, {2, 3348, 3358}, {3, 3328, 3330}, {4, 3340, 3342}};
  PrintTable(file, info, KalbroStrings::kDetails, 1, first, columns);
}

void CKnuteOpplKalbList::PrintStrengths(CZebPrintFile* file, BOOL& first, CVnRecord* combination) {
  CBeamModel* model = GetBeamModel(this);
  if (!file || !model) return;
  CTFasKalbSnittInfo info;
  info.SetCombination(model->GetModelRecord(), combination);
  // The entries print in the order listed, and the first number must match a column of the
  // strengths' column set.
  const TableColumn columns[] = {{1, 3372, 3374}, {2, 3376, 3378}, {3, 3364, 3366},
                                 {4, 3368, 3370}, {5, 3380, 3382}, {6, 3384, 3386}};
  PrintTable(file, info, KalbroStrings::kStrengths, 1, first, columns);
}
