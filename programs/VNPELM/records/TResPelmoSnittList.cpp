/*
 * Gives the member's results their view links and prints them as three tables, or as a remark in
 * the tables' place. The tables share PrintTable, which binds a grid description to the print
 * file; their rows therefore come from the root's capacity list, not from this list's own records.
 * A heading flag owned by the caller goes from table to table, so that the heading is written
 * once.
 */
#include "programs/VNPELM/records/TResPelmoSnittList.h"

#include "framework/data/binding/VnChangeView.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "programs/VNPELM/PelmoStrings.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "programs/VNPELM/records/TDetPelmoSnittInfo.h"
#include "programs/VNPELM/records/TFasPelmoSnittInfo.h"
#include "programs/VNPELM/records/TResPelmoSnittInfo.h"

IMPLEMENT_SERIAL(CTResPelmoSnittList, CVnRecordList, 0)

namespace {

// The info number belongs to the grid description the table is printed with, so the same number
// means another value in another table.
struct Column {
  int info;
  UINT description, header;
};

// The font of a remark in the report.
constexpr int kRemarkFont = 7;

// The caller must name Info, since no argument reveals it, while the array length N is deduced.
// Info needs a default constructor and an Init that takes the root.
template <typename Info, size_t N>
void PrintTable(CVnDataSource* list, CZebPrintFile* file, UINT title, int level, const Column (&columns)[N]) {
  // The list serves only to find the root record.
  CPelmoAnalVnRec* root = GetPelmoRoot(list);
  if (!file || !root) return;
  Info info;
  info.Init(root);
  CVnSpreadPrintBinding binding(&info);
  const int table = file->AddTable(&binding, title, level, 1234, 0, 1, 0);
  for (const Column& c : columns) file->AddTableColumn(table, c.info, c.description, 0, c.header, 0, 0, 0, 0);
  file->PrintTables();
}

}  // namespace

CTResPelmoSnittList::CTResPelmoSnittList() = default;
CTResPelmoSnittList::~CTResPelmoSnittList() = default;

BOOL CTResPelmoSnittList::CheckValid() {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  return root && root->CheckInput(CPelmoAnalVnRec::kCheckResults);
}

CVnChangeView* CTResPelmoSnittList::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly) return link;
  link = CVnRecordList::GetChangeView(index, FALSE);
  // The bounds match the three entries of resultViews. A link with another index is returned as
  // the base made it.
  if (link && index >= 0 && index <= 2) {
    const CPelmoViewClasses& views = GetPelmoViewClasses();
    link->SetView(views.resultViews[index]);
    link->SetFrame(views.sectionView);
    link->SetImage(29);
  }
  return link;
}

void CTResPelmoSnittList::PrintSummary(CZebPrintFile* file, BOOL& headingPending) {
  static const Column columns[] = {{0, 1304, 1306}, {1, 1308, 1310}, {2, 1312, 1314}, {3, 1316, 1318}};
  // The table's own title, at level 0, is the results heading, so no separate one is written and
  // the flag is just cleared.
  PrintTable<CTResPelmoSnittInfo>(this, file, PelmoStrings::kResults, 0, columns);
  headingPending = FALSE;
}

void CTResPelmoSnittList::PrintDetails(CZebPrintFile* file, BOOL& headingPending) {
  if (!file) return;
  // Needed when the summary is switched off: this table's title is at level 1 and would otherwise
  // stand without the heading above it.
  if (headingPending) file->WriteHeadingId(PelmoStrings::kResults, 0);
  headingPending = FALSE;
  static const Column columns[] = {{1, 1344, 1346}, {2, 1348, 1350}, {3, 1352, 1354}, {4, 1356, 1358},
                                   {5, 1320, 1322}, {6, 1332, 1334}, {7, 1324, 1326}, {8, 1336, 1338},
                                   {9, 1328, 1330}, {10, 1340, 1342}};
  PrintTable<CTDetPelmoSnittInfo>(this, file, 1301, 1, columns);
}

void CTResPelmoSnittList::PrintStrengths(CZebPrintFile* file, BOOL& headingPending) {
  if (!file) return;
  if (headingPending) file->WriteHeadingId(PelmoStrings::kResults, 0);
  headingPending = FALSE;
  // The text ids do not rise with the info numbers: info 1 has 1372 and info 3 has 1364, so each
  // pair of ids must move together with its info.
  static const Column columns[] = {{1, 1372, 1374}, {2, 1376, 1378}, {3, 1364, 1366},
                                   {4, 1368, 1370}, {5, 1380, 1382}, {6, 1384, 1386}};
  PrintTable<CTFasPelmoSnittInfo>(this, file, 1302, 1, columns);
}

void CTResPelmoSnittList::PrintInvalid(CZebPrintFile* file) {
  if (!file) return;
  // The title as the utilisation table has it (not numbered), so that the
  // report of invalid results has the contents of the calculated one.
  file->WriteTitleId(PelmoStrings::kResults);
  file->SelectFont(kRemarkFont);
  file->WriteTextId(PelmoStrings::kResultsInvalid);
  file->WriteBlankLines(1);
}
