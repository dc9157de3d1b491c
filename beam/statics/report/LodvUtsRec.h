#pragma once
// The printout-contents record of the beam (the one record of list 1212):
// columns 0 to 17 choose the parts of the statics report. It keeps one span
// selection row per span (list 1213: the span's section-result table under
// the ultimate extremes) and one combination selection per combination
// (list 1214: what the report prints of that combination), which follow the
// spans and combinations of the model. It writes the whole statics report
// into a print stream.
//
// Files of format 610 and older hold no combination selections: they are
// made anew, one per combination, when such a file is read.

#include <memory>
#include <utility>
#include <vector>

#include "framework/data/VnRecord.h"

class CKombValgRec;
class CZebPrintFile;
class CZebReportSetup;

class CLodvUtsRec : public CVnRecord {
  DECLARE_SERIAL(CLodvUtsRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kChoiceCount = 18;
  // The choices of the report.
  static constexpr int kColMaterial = 0;
  static constexpr int kColGeometryTable = 1;
  static constexpr int kColBeamFigure = 2;
  static constexpr int kColLoadCases = 3;
  static constexpr int kColLoadFigures = 4;
  static constexpr int kColCombinations = 5;
  static constexpr int kColCombinationFigures = 6;
  static constexpr int kColSlsDisplacements = 7;
  static constexpr int kColSlsDisplacementCurve = 8;
  static constexpr int kColUlsSpanForces = 9;
  static constexpr int kColSlsSpanForces = 10;
  static constexpr int kColCombination = 12;
  static constexpr int kColSlsForceCurves = 14;
  static constexpr int kColUlsForceCurves = 15;
  static constexpr int kColUlsSupportForces = 16;
  static constexpr int kColSlsSupportForces = 17;

  static constexpr int kSpanRows = 1213;
  static constexpr int kCombinationRows = 1214;
  // The last format version without combination selections.
  static constexpr int kLastVersionWithoutCombinations = 610;

  // The first-chapter flags of the results part.
  struct FirstTables {
    BOOL displacements = TRUE;
    BOOL spanForces = TRUE;
    BOOL sections = TRUE;
    BOOL supportForces = TRUE;
  };

  CLodvUtsRec();
  ~CLodvUtsRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  CVnRecord* ResolvePointer(int column, int storedIndex) override;
  // The two selection lists.
  void InitNew() override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsListInFile(CVnRecordList* list) override;
  void OnAttached(BOOL loadingOrUndoing) override;

  // --- The report ---------------------------------------------------------------------
  // Creates the print stream (memory target; with the setup when one is
  // given, else with the page settings of the document's run record), writes the chosen chapters and hands it
  // over; a stream that could not be opened is returned unwritten.
  virtual std::unique_ptr<CZebPrintFile> WritePrintout(int mode, const CZebReportSetup* setup = nullptr);
  // Column 2, 4 or 6.
  virtual BOOL HasInputFigures();
  virtual BOOL HasResultFigures();
  // The combination selection at the index has column 2 or 5.
  virtual BOOL HasCombinationFigures(int index);
  // The envelopes of the extremes (-1) or of the combination at the index.
  virtual void PrintResultFigures(CZebPrintFile* file, int mode, int index);
  // What a program adds after the statics report, before the stream is
  // closed; nothing here.
  virtual void WriteProgramReport(CZebPrintFile* file, int mode);

  // --- The selections follow the spans and the combinations ---------------------
  // A selected span row at the end, and an unselected one in every
  // combination selection.
  virtual void OnSpanAdded();
  // A selected span row before the index, here and in every combination
  // selection.
  virtual void OnSpanInserted(int spanIndex);
  virtual void OnSpanRemoved(int spanIndex);
  // A selection of the combination, appended (-1) or inserted before the
  // index.
  virtual void AddCombinationSelection(CVnRecord* combination, int index);
  // The selection of the combination (-1), or the one at the index.
  virtual void RemoveCombinationSelection(CVnRecord* combination, int index);
  virtual void RemoveAllCombinationSelections();
  // The rows of the span at the index, each with the record it is kept
  // for: this record's row (kept for this record), then the row of each
  // combination selection (kept for its combination).
  std::vector<std::pair<CVnRecord*, CVnRecord*>> GetSpanRowsOf(int spanIndex);

  void PrintInput(CZebPrintFile* file);
  void PrintInputFigures(CZebPrintFile* file);
  void PrintResults(CZebPrintFile* file, int mode, int index);
  // The heading of the combination's results: 1 when anything of it is
  // printed, else 0.
  int PrintCombinationHeading(CZebPrintFile* file, int index);
  void PrintCombinationFigureHeading(CZebPrintFile* file, int index);
  void PrintSignRules(CZebPrintFile* file);
  // The x of the last support (0 with fewer than two supports).
  double GetBeamEnd();

  CVnRecordList* GetSpanRows() const { return m_pSpanRows; }
  CVnRecordList* GetCombinationRows() const { return m_pCombinationRows; }
  CKombValgRec* GetCombinationSelection(int index) const;

 protected:
  BOOL m_choices[kChoiceCount] = {};
  CVnRecordPtr m_combination;
  CVnRecordList* m_pSpanRows = nullptr;
  CVnRecordList* m_pCombinationRows = nullptr;
  // The first-chapter flags of the report being written.
  FirstTables m_first;

 private:
  CVnRecordList* MakeList(int dataId);
  BOOL Choice(int column) const { return column >= 0 && column < kChoiceCount && m_choices[column]; }
  DWORD CalcFlags();
};
