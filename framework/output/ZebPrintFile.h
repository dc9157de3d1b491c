#pragma once
// The print stream writer of the reports. On top of the stream's records it
// composes a complete report: at the start the page set-up (margins, page
// numbering, page frame, print fonts), the page header and footer sections,
// the first page and the table-of-contents request, at the end the last-page
// text; in between chapter headings, groups (description, symbol, value and
// unit per line) and tables (one row per record) filled from grid bindings,
// several groups or tables side by side when added before one print call. A
// figure area opened with the deferred flag 0x10 is written only when
// something is drawn in it.
//
// Print fonts are the report's text types: 0 company name, 1 address, 2
// project and document heading, 3 header, 4 footer, 5 chapter level 1, 6
// chapter level 2 and lower, 7 table headers, 8 other headings, 9 fixed
// texts, 10 data, 11 explanations. Blank-line counts: 0 after the header, 1
// before the footer, 2 before a level-1 chapter, 3 before lower chapters, 4
// before other headings and tables, 5 before a new paragraph, 6 before a
// table body.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/output/VnGroupInfo.h"
#include "framework/output/VnPrintFile.h"
#include "framework/output/VnTableInfo.h"
#include "framework/output/ZebReportSetup.h"

class CZebPrintFile : public CVnPrintFile {
  DECLARE_DYNAMIC(CZebPrintFile)

 public:
  CZebPrintFile();
  ~CZebPrintFile() override;

  // The page settings to print; set before Open.
  void SetReportSetup(const CZebReportSetup& setup) { m_setup = setup; }
  const CZebReportSetup& GetReportSetup() const { return m_setup; }
  // The run record whose page settings are printed; set before Open. The
  // report set-up becomes the record's page settings with the company data
  // of the suite settings, the application's colours and the time of the
  // opening. A null record keeps the set-up as it is.
  void SetRunRecord(CKjoringRecord* run);
  CKjoringRecord* GetRunRecord() const { return m_pRunRecord; }

  // Without flag 0x10 the figure area is written at once, with the frame
  // flag 1 added when figures are framed; with 0x10 it waits (replacing any
  // waiting one) for the first drawing record.
  void SetWorldWindow(int areaWidth, int areaHeight, int marginX, int marginY, float originX, float originY,
                      float worldWidth, float worldHeight, int flags) override;
  // Ends the figure area; a waiting figure area that nothing was drawn in is
  // dropped and no end record written.
  void EndFigureArea() override;
  // The origin of the last deferred figure area.
  BOOL GetOrigin(CVnPoint& origin) override;
  void OnStreamBegin() override;
  void OnStreamEnd() override;
  void FlushPendingFrame() override;
  BOOL Open(const char* fileName, int flags) override;
  // Called for every group value before it is written; nothing here.
  virtual void OnGroupValue(int groupId, const CVnGroupColInfo& column, CVnPrintBinding* binding);
  // Whether a table prints the row: the binding's row filter.
  virtual BOOL IncludeTableRow(int row, CVnPrintBinding* binding);

  // Chapter heading: font 5 (level 0) or 6, the blank lines before it, then
  // the numbered heading as flowing text.
  void WriteHeading(std::string_view text, int level);
  void WriteHeadingId(UINT id, int level);
  // A title that is not numbered, on a line of its own, as a group's or a
  // table's unnumbered title stands: font 6 and the blank lines before lower
  // chapters. It has no entry in the table of contents.
  void WriteTitleId(UINT id);

  int AddGroup(CVnPrintBinding* binding, UINT title, int level, UINT commonDescription, UINT commonSymbol,
               UINT valueWidthText, UINT commonUnit, int flags);
  // Appends a column to the group with the id; nothing when there is none.
  void SetGroupColumn(int groupId, int column, UINT description, UINT symbol, UINT unit, UINT valueTextBase,
                      std::intptr_t value);
  // Prints and discards every pending group.
  void PrintGroups();
  int AddTable(CVnPrintBinding* binding, UINT title, int level, UINT rowNumberHeader, int rowNumberHeaderRow,
               int explanationHeaderRow, int flags);
  // Appends a column to the table with the id; nothing when there is none.
  void AddTableColumn(int tableId, int column, UINT description, UINT header0, UINT header1, UINT header2,
                      UINT widthText, UINT valueTextBase, int alignment);
  // Prints and discards every pending table.
  void PrintTables();

  int GetMainColumn() const { return m_nMainColumn; }
  bool HasPendingFrame() const { return m_pendingFrame.has_value(); }

 private:
  struct PendingFrame {
    int areaWidth, areaHeight, marginX, marginY;
    float originX, originY, worldWidth, worldHeight;
    int flags;
  };

  void BlankLines(int place);
  void WritePageNumberAndDate();
  void WritePageHeader();
  void WritePageFooter();
  void WriteFirstPage();
  void WriteHeadingFont(int level);
  std::string DateText(bool longDate) const;
  std::string TimeText() const;
  // The text of a group or table value.
  std::string ValueText(CVnPrintBinding* binding, int row, int column, UINT valueTextBase) const;
  // A value at a tab, on the marked-field colour when over its limit.
  void WriteValue(CVnPrintBinding* binding, int row, int column, const std::string& text, int tab,
                  int alignment);
  // Decimals of a printf format: the number after ".", plus 4 with an
  // exponent conversion, whose exponent prints as "e+09" (mark, sign and
  // two digits) after the decimals.
  static int FormatDecimals(const std::string& format);
  std::string PadDecimals(std::string text, int decimals) const;

  // Steps of PrintTables: the tables that have records, their layout (start
  // tab, columns, explanation tab), then the titles, header rows, data
  // lines and explanations, and the tabs deleted.
  using TableList = std::vector<std::unique_ptr<CVnTableInfo>>;
  TableList TakePrintableTables();
  void LayOutTable(CVnTableInfo& table, const CVnTableInfo* previous);
  int DefineStartTabBeside(const CVnTableInfo& previous);
  void LayOutTableColumns(CVnTableInfo& table);
  int DefineRowNumberTab(const CVnTableInfo& table);
  int DefineColumnStartTab(const CVnTableColInfo& before);
  void MeasureColumnWidth(CVnPrintBinding* binding, const CVnTableColInfo& column);
  void DefineColumnTabs(CVnPrintBinding* binding, CVnTableColInfo& column);
  int DefineExplanationTab(const CVnTableInfo& table);
  void WriteTableTitles(const TableList& tables);
  void WriteTableHeaderRows(const TableList& tables);
  bool WriteTableHeaderRow(const CVnTableInfo& table, int r, bool& headerStarted);
  void WriteTableDataLines(const TableList& tables);
  bool WriteTableRow(const CVnTableInfo& table, int i);
  void EndRepeatedTableHeader();
  void WriteTableExplanations(const CVnTableInfo& first);
  void DeleteTableTabs(const TableList& tables);

  CZebReportSetup m_setup;
  CKjoringRecord* m_pRunRecord = nullptr;
  CTime m_printTime;
  bool m_bPageNumberPending = false;
  bool m_bDatePending = false;
  bool m_bNewPageAtChapter = false;
  bool m_bRepeatTableHeader = false;
  bool m_bTableExplanations = false;
  bool m_bContents = false;
  bool m_bPageFrame = false;
  bool m_bFigureFrame = false;
  int m_nMainColumn = 0;
  std::vector<WORD> m_blankLines;
  int m_nFramePenWidth = -1;
  std::optional<PendingFrame> m_pendingFrame;
  CVnPoint m_pendingOrigin;
  std::vector<std::unique_ptr<CVnGroupInfo>> m_groups;
  TableList m_tables;
  int m_nNextGroupId = 0;
  int m_nNextTableId = 0;
};
