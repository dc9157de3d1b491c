// Rows and cells of VNKALB's input grids copied and pasted as a user does
// it, in the real windows of a timber beam of three 6 m spans with the
// load case "Snø" and the combination "Brudd 1": a row chosen by its row
// header and copied with Ctrl+C, or a cell copied with Kopier from its
// menu, then Ctrl+V on the empty row or on another row. The numbers copied
// hold more decimals than their columns show (10.257 kN/m shows "10,26");
// what is pasted holds what the copied records hold, not the texts shown,
// in every grid, and the paste is one step that Ctrl+Z takes back whole.
// The grid of the supports takes no typed numbers (its positions follow
// the spans) and has no place here.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/FailedRunSupport.h"
#include "framework/ui/tests/GridValuesSupport.h"
#include "platform/gui/Clipboard.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "programs/VNKALB/views/KombKalbrAlfaView.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

class CopiedValuesPasteUserTest : public DesignDocumentWindowTest {
 protected:
  // Three 6 m glulam spans, the load case "Snø" (10 kN/m on every span;
  // "Nyttelast" besides) and the combination "Brudd 1" of both; then in
  // every grid numbers with more decimals than their columns show.
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    m_model.MakeBeam({6000.0, 6000.0, 6000.0}, m_model.AddSection(30, Glulam()));
    m_snow = m_model.AddUniformCase(3, 10.0);
    CLastKBRec* live = m_model.AddUniformCase(2, 3.0);
    CKombKalbrRec* uls = m_model.AddCombination(0, m_snow, 1.5, 1.0);
    m_model.Act([&] {
      m_snow->EditString("Snø", VNCF_USER_EDIT, nullptr, CLastVnRec::kColName);
      live->EditString("Nyttelast", VNCF_USER_EDIT, nullptr, CLastVnRec::kColName);
      uls->EditString("Brudd 1", VNCF_USER_EDIT, nullptr, CKombVnRec::kColName);
      CVnRecordList* rows = uls->GetRows();
      CVnRecord* row = rows->GetAt(rows->AddTail(nullptr, 0, nullptr));
      row->SetPointer(live, CEnkKombVnRec::kColLoadCase);
      row->SetFloat(1.5f, CEnkKombVnRec::kColMaxFactor);
      row->SetFloat(0.0f, CEnkKombVnRec::kColMinFactor);
      row->SetFloat(1.0f, CEnkKombVnRec::kColPsi);
    });

    // Span 1 of 6000.4 mm with Llt 5999.6 mm ("6000" both); span 3 with
    // Llt 4000 mm.
    ASSERT_NO_FATAL_FAILURE(Set(InputGrid::kSpans, {{1, 1, 6000.4f}, {5, 1, 5999.6f}, {5, 3, 4000.0f}}));
    // The first two loads of "Snø" made trapezoids; the first x1 1234.4 mm,
    // q1 10.257 kN/m, x2 2345.6 mm, q2 3.141 kN/m ("1234", "10,26",
    // "2346", "3,14"), the second 1000 mm, 2.5, 2000 mm, 4.5.
    ASSERT_NO_FATAL_FAILURE(SetLoadTypes());
    ASSERT_NO_FATAL_FAILURE(Set(InputGrid::kLoads, {{3, 1, 1234.4f},
                                                   {4, 1, 10.257f},
                                                   {5, 1, 2345.6f},
                                                   {6, 1, 3.141f},
                                                   {3, 2, 1000.0f},
                                                   {4, 2, 2.5f},
                                                   {5, 2, 2000.0f},
                                                   {6, 2, 4.5f}}));
    // "Snø" in "Brudd 1" with Max gamma 1.234 and Min gamma 0.876 ("1,23",
    // "0,88").
    ASSERT_NO_FATAL_FAILURE(Set(InputGrid::kCombinationRows, {{3, 1, 1.234f}, {4, 1, 0.876f}}));
    // Span 1's buckling in "Brudd 1": Leff/L 0.857, zg 123.4 mm ("0,86",
    // "123").
    ASSERT_NO_FATAL_FAILURE(Set(InputGrid::kBuckling, {{1, 1, 0.857f}, {2, 1, 123.4f}}));
    m_document->GetUndoList()->Clear();
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }

  struct CellValue {
    int col, row;
    float value;
  };
  // The values stored into the records behind the grid's cells, each as
  // a user's input, in one step.
  void Set(InputGrid which, const std::vector<CellValue>& values) {
    CSpreadControl* grid = ShowGrid(which);
    ASSERT_NE(grid, nullptr);
    m_model.Act([&] {
      for (const CellValue& v : values) {
        int column = -1;
        CVnRecord* record =
            grid->GetSpreadInfo()->GetRecord(grid->GetColumnData(v.col)->m_nInfoColumn, v.row - 1, column);
        ASSERT_NE(record, nullptr) << v.col << "," << v.row;
        record->EditFloat(v.value, VNCF_USER_EDIT, nullptr, column);
      }
    });
  }
  void SetLoadTypes() {
    m_model.Act([&] {
      for (int i : {0, 1})
        m_snow->GetLoads()->GetRecordAt(i)->EditIntOrBool(CEnkLastVnRec::kTrapezoid, VNCF_USER_TYPED, nullptr,
                                                          CEnkLastVnRec::kColType);
    });
    ASSERT_EQ(m_snow->GetLoads()->GetRecordAt(0)->GetInt(CEnkLastVnRec::kColType), CEnkLastVnRec::kTrapezoid);
  }

  // The values of the row's columns (0: all) stored into the other row's
  // records where they differ, column by column as a paste stores them,
  // each as a value typed into the grid.
  void StoreAsTyped(CSpreadControl* grid, int fromRow, int toRow, int onlyCol) {
    CVnSpreadInfo* info = grid->GetSpreadInfo();
    m_model.Act([&] {
      for (int col = 1; col <= static_cast<int>(grid->GetMaxCols()); ++col) {
        if ((onlyCol != 0 && col != onlyCol) ||
            grid_values::Stored(grid, col, fromRow) == grid_values::Stored(grid, col, toRow))
          continue;
        const int gridColumn = grid->GetColumnData(col)->m_nInfoColumn;
        int from = -1, to = -1;
        CVnRecord* source = info->GetRecord(gridColumn, fromRow - 1, from);
        CVnRecord* target = info->GetRecord(gridColumn, toRow - 1, to);
        ASSERT_TRUE(source && target) << "column " << col;
        const DWORD typed = CSpreadControl::kStoreFlags;
        switch (source->GetColumnType(from)) {
          case CVnColInfo::kFloat:
            target->EditFloat(source->GetFloat(from), typed, nullptr, to);
            break;
          case CVnColInfo::kDouble:
            target->EditDouble(source->GetDouble(from), typed, nullptr, to);
            break;
          case CVnColInfo::kPointer:
            target->EditPointer(source->GetPointer(from), typed, nullptr, to);
            break;
          case CVnColInfo::kString:
            target->EditString(source->GetString(from), typed, nullptr, to);
            break;
          default:
            target->EditIntOrBool(source->GetInt(from), typed, nullptr, to);
            break;
        }
      }
    });
  }
};

}  // namespace

// Each grid's first row copied from its header, or one of its cells copied
// with Kopier, pasted onto the empty row (a grid whose list takes new
// records) or onto another row: the target holds what the copied records
// hold in the columns pasted and shows what the copy shows; the other rows
// and the target's other columns are left as they were; Ctrl+Z takes the
// paste back whole. Onto a row, the whole document is then as the same
// values typed into its cells make it, nothing else changed.
TEST_F(CopiedValuesPasteUserTest, ARowOrCellPastesTheValuesItsRecordsHoldInEveryGrid) {
  struct Case {
    const char* name;
    InputGrid grid;
    int copyCol;                     // 0: the first row from its header, else that cell of it with Kopier
    int targetRow;                   // 0: the empty row
    std::vector<std::string> shown;  // what the first row shows, its fine numbers rounded
  };
  const Case cases[] = {
      {"spans: a row onto span 2", InputGrid::kSpans, 0, 2, {"6000", "0", "115x450", "Limtre", "6000"}},
      {"spans: Llt onto span 3", InputGrid::kSpans, 5, 3, {"6000", "0", "115x450", "Limtre", "6000"}},
      {"loads: a row onto the empty row",
       InputGrid::kLoads,
       0,
       0,
       {"1", "Trapeslast", "1234", "10,26", "2346", "3,14"}},
      {"loads: a row onto load 2",
       InputGrid::kLoads,
       0,
       2,
       {"1", "Trapeslast", "1234", "10,26", "2346", "3,14"}},
      {"loads: q1 onto load 2", InputGrid::kLoads, 4, 2, {"1", "Trapeslast", "1234", "10,26", "2346", "3,14"}},
      {"loads: x1 onto load 2", InputGrid::kLoads, 3, 2, {"1", "Trapeslast", "1234", "10,26", "2346", "3,14"}},
      {"combination rows: a row onto the empty row",
       InputGrid::kCombinationRows,
       0,
       0,
       {"Snø", "Permanent", "1,23", "0,88", "1,00"}},
      {"combination rows: Max gamma onto row 2",
       InputGrid::kCombinationRows,
       3,
       2,
       {"Snø", "Permanent", "1,23", "0,88", "1,00"}},
      {"buckling: a row onto span 2", InputGrid::kBuckling, 0, 2, {"0,86", "123"}},
      {"buckling: zg onto span 3", InputGrid::kBuckling, 2, 3, {"0,86", "123"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSpreadControl* grid = ShowGrid(c.grid);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid_values::ShownRow(grid, 1), c.shown);
    const std::vector<std::vector<std::string>> before = grid_values::StoredRows(grid);
    const std::vector<std::string> copied = before.front();
    const int target = c.targetRow > 0 ? c.targetRow : static_cast<int>(before.size()) + 1;
    ASSERT_LE(target, static_cast<int>(grid->GetMaxRows()));
    if (c.copyCol == 0) {
      grid_values::CopyRow(grid, 1);
    } else {
      grid_values::CopyCellFromMenu(grid, c.copyCol, 1);
    }
    const int steps = m_document->GetUndoList()->GetUndoCount();
    m_app->messages.clear();
    grid_values::PasteAt(grid, c.copyCol, target);

    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), steps + 1) << "one step";
    std::vector<std::vector<std::string>> expected = before;
    const std::vector<std::vector<std::string>> after = grid_values::StoredRows(grid);
    if (c.targetRow == 0) {
      ASSERT_EQ(after.size(), before.size() + 1) << "a new row";
      expected.push_back(copied);
    } else {
      for (size_t col = 0; col < copied.size(); ++col) {
        if (c.copyCol == 0 || static_cast<int>(col) + 1 == c.copyCol)
          expected[static_cast<size_t>(target - 1)][col] = copied[col];
      }
    }
    EXPECT_EQ(after, expected) << "what the rows hold";
    for (int col = 1; col <= static_cast<int>(c.shown.size()); ++col) {
      if (c.copyCol == 0 || col == c.copyCol) {
        EXPECT_EQ(grid->GetCellText(col, target), c.shown[static_cast<size_t>(col - 1)]) << "column " << col;
      }
    }
    const std::vector<BYTE> pasted = StoredForm(*m_document);
    grid_values::Ctrl('Z');
    EXPECT_EQ(grid_values::StoredRows(grid), before) << "Ctrl+Z takes the paste back";
    if (c.targetRow > 0) {
      ASSERT_NO_FATAL_FAILURE(StoreAsTyped(grid, 1, target, c.copyCol));
      EXPECT_TRUE(StoredForm(*m_document) == pasted) << "the document as the values typed make it";
      grid_values::Ctrl('Z');
      EXPECT_EQ(grid_values::StoredRows(grid), before);
    }
  }
}
