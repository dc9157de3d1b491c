#pragma once
// The run record of a continuous-beam document: the root below which every
// record of the beam hangs. It owns the model's lists (material,
// cross-section geometries, spans, support nodes, columns, load cases,
// combinations, the calculation and printout records and the solver's
// working lists), is the factory of their lists, records and administrators,
// tells the spans and nodes when load cases and combinations come and go,
// relays the result passes of the solution to them, and keeps the chain of
// spans and nodes consistent when either is inserted or removed.
//
// Along the beam, spans and support nodes alternate: span i runs from node i
// (its pointer column 6) to node i + 1 (column 7), and node i points to span
// i (its column 9, none on the last node). The node list is in axis order.
//
// The records of the model reach the lists by the beam's list ids
// (BeamListIds.h) and the rest of what they ask of the run record through
// its interface CBeamRoot, without this header; the windows reach the model
// through its face CBeamModel (BeamModel.h).
//
// The timber beam program derives its own root record from this one.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamRoot.h"
#include "beam/statics/TekKjoringRec.h"
#include "framework/data/VnRecordList.h"

class CAppAdministrator;
class CCapacityReuse;
class CInputMessage;
class CGenMatVnRec;
class CKnuteOpplKBElem;
class CKnuteOpplKBList;
class CKombVnRec;
class CKombinasjonerKBList;
class CLasterKBList;
class COleDataObject;
class CSectionReferenceOrder;
class CSoylOpplVnElem;
class CStaticsArrays;
class CSoyleGeomKBList;
class CStavKBList;
class CStavVnElem;
class CTGeomVnRec;
class CTverrGeomKBList;
class CVnChangeView;
class CVnDrawing;
class CVnMatrise;
class CZebPrintFile;

class CLodviVnRec : public CTekKjoringRec, public CBeamRoot, public CBeamModel {
  DECLARE_SERIAL(CLodviVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids (after those of the run-record base).
  static constexpr int kColBeamKind = 14;
  static constexpr int kColReliabilityClass = 15;

  // Data ids of the lists of the beam model (BeamListIds.h).
  static constexpr int kSpans = BeamListIds::kSpans;
  static constexpr int kGeometries = BeamListIds::kGeometries;
  static constexpr int kSections = BeamListIds::kSections;
  static constexpr int kMaterial = BeamListIds::kMaterial;
  static constexpr int kNodes = BeamListIds::kNodes;
  static constexpr int kLoadCases = BeamListIds::kLoadCases;
  static constexpr int kSingleLoads = BeamListIds::kSingleLoads;
  static constexpr int kCombinations = BeamListIds::kCombinations;
  static constexpr int kCombinationRows = BeamListIds::kCombinationRows;
  static constexpr int kCalculation = BeamListIds::kCalculation;
  static constexpr int kPrintout = BeamListIds::kPrintout;
  static constexpr int kColumns = BeamListIds::kColumns;
  static constexpr int kWorkLoadCases = BeamListIds::kWorkLoadCases;
  static constexpr int kWorkCombinations = BeamListIds::kWorkCombinations;

  // The modes of the input check are those of CBeamRoot.

  // The update hint of a changed span geometry.
  static constexpr LPARAM kGeometryChangedHint = 32871;

  // The beam kinds (column 14) are those of CBeamModel.

  CLodviVnRec();
  ~CLodviVnRec() override;

  // --- Overrides of records ------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // The base's, then the eleven lists in their stored order.
  void InitNew() override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsColumnInFile(int column) override;
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;

  // --- Operations of the technical run record ---------------------------------
  void DeclareSubRecordFields(CVnDataExchange& exchange, CVnRecord* record, int recordType) override;
  std::unique_ptr<CVnRecordList> CreateList(int dataId) override;
  std::unique_ptr<CAppAdministrator> CreateAdministrator(int dataId) override;
  CStavVnElem* GetNextBar(CStavVnElem* bar) override;
  // Every span, then every node, in list order.
  void BroadcastLoadCaseAdded(CVnRecord* loadCase, int index) override;
  void BroadcastLoadCaseRemoved(CVnRecord* loadCase, int index) override;
  void BroadcastAllLoadCasesRemoved() override;
  // The printout record is told as well.
  void BroadcastCombinationAdded(CVnRecord* combination, int index) override;
  void BroadcastCombinationTypeChanged(CVnRecord* combination, int type, int index) override;
  void BroadcastCombinationRemoved(CVnRecord* combination, int index) override;
  void BroadcastAllCombinationsRemoved() override;
  // Result passes of the solution, relayed to every span (which relays to its
  // section points) and then to every node, in list order.
  void ApplyEndForcesToSections(CVnRecord* loadCase) override;
  void ResetEndForces(CVnRecord* loadCase) override;
  void PrepareSectionLoadCase(CVnRecord* loadCase) override;
  void ResetCombinationResults(CVnRecord* combination, int index) override;
  // The arithmetic passes: TRUE when every span and node succeeded; after the
  // first failure no further one is called.
  BOOL AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor) override;
  BOOL AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor) override;
  BOOL CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                 int mode) override;
  BOOL CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int mode) override;

  // --- Operations of the continuous-beam run record ----------------------------
  // Sets the beam kind; empties the calculation, printout and material lists
  // and gives each one new record; adds one support node to an empty node
  // list.
  virtual void InitNewModel(int beamKind);
  BOOL IsDesignModel() override;
  BOOL HasCrackingChecks() override;
  // --- The statics solution (node rotations as the unknowns) ------------------------
  // Within a solution (SolveStatics), whose numbers are computed on plain
  // arrays and written into the result records at its end:
  // One load case: its fixed-end terms, the load vector over the active
  // nodes, the rotations from the inverse stiffness, the spans' final end
  // forces, then the section and support results. TRUE; FALSE outside a
  // solution or for a record that is no load case of the beam.
  virtual BOOL SolveLoadCase(CVnRecord* loadCase, int activeSpans, int n, const CVnMatrise& inverse);
  // Span-wise loading of one variable load case for the combination being
  // formed, with the factors of the row: the case is cut into one working
  // load case per span, each solved and entered into a working
  // combination, which the combination then takes in place of the case.
  // Once per combination and load case. TRUE; FALSE outside a solution.
  virtual BOOL AddCombinationTerm(CVnRecord* loadCase, int activeSpans, int n, CVnRecord* row,
                                  const CVnMatrise& inverse);
  // The serviceability deflections of every span (curvature integration,
  // rotation of the cantilever ends) and the span displacement summaries.
  // TRUE when every span succeeded and every displacement is a finite
  // number.
  virtual BOOL SolveDeflections();
  // The input check (mode, index): TRUE when no message was collected; mode
  // 0 shows every collected message.
  BOOL CheckInput(int mode, int index) override;
  // The message of a failed matrix inversion (1: a zero pivot, else nearly
  // singular).
  void ReportMatrixError(int code) override;
  virtual void ShowSpanDisplacementView(CVnChangeView* link);
  virtual UINT GetGeometryClipFormat();
  virtual UINT GetColumnClipFormat();
  virtual void AddGeometryClipFormats(CVnChangeView* link);
  virtual void AddColumnClipFormats(CVnChangeView* link);
  // The bytes of the "all" format when the data has it (all = TRUE), else of
  // the "one" format (all = FALSE); FALSE when it has neither.
  virtual BOOL GetGeometryClipData(COleDataObject* data, std::vector<BYTE>& bytes, BOOL& all);
  virtual BOOL GetColumnClipData(COleDataObject* data, std::vector<BYTE>& bytes, BOOL& all);
  // The cross-section kinds offered in a grid column: (kind, text id).
  void AddGeometryTypeChoices(std::vector<std::pair<int, UINT>>& choices, int column) override;
  // Forwards: asked before a geometry, a span or a column is deleted, and the
  // combination chapter of the report.
  virtual BOOL ReleaseGeometry(CTGeomVnRec* geometry);
  virtual BOOL ReleaseSpan(CStavVnElem* span);
  virtual void PrintCombinations(CZebPrintFile* file);
  virtual BOOL ReleaseColumn(CSoylOpplVnElem* column);
  // The cross-section kind the beam figure shows for a span.
  int GetBarSectionKind(int barIndex) override;

  // --- Model queries -------------------------------------------------------------
  int GetBeamKind() override { return m_nBeamKind; }
  int GetReliabilityClass() { return m_nReliabilityClass; }
  CGenMatVnRec* GetMaterialRecord();
  CTGeomVnRec* GetStandardGeometry() override;
  void ClearOtherStandardGeometries(CTGeomVnRec* geometry) override;
  void ApplyStandardGeometryToSpan(int spanIndex) override;
  void ApplyGeometryToSpan(int spanIndex, CTGeomVnRec* geometry) override;
  void DrawSpanGeometry(int spanIndex, CVnDrawing* drawing, float x, float y, float size,
                        float width) override;
  BOOL HasUlsCombination() override;
  BOOL HasSlsCombination() override;
  CVnRecord* GetModelRecord() override { return this; }
  CVnRecordList* GetModelList(int dataId) override { return GetChildList(dataId); }
  DWORD GetCalcState() override;

  // Solves every load case and combination and forms the extremes and span
  // summaries; FALSE when anything failed (a singular stiffness included)
  // or a result is not a finite number. It leaves no undo items.
  BOOL SolveStatics();
  // Tells the next SolveStatics that SolveDeflections follows it: the order
  // of references that the deflections put right themselves is then left to
  // them.
  void SetDeflectionsFollow(BOOL follow);
  // Between these the section points keep their design records when a
  // solution or the design starts over (CVnTverrElem::RetireCapacityRecords)
  // and the design takes them again in their order; none is reused outside.
  // The end removes what no pass took again (last point first), or, when the
  // run broke off and its journal puts the records back, only forgets which
  // were waiting.
  void BeginCapacityReuse();
  void EndCapacityReuse(BOOL removeLeftovers);
  // What the reuse under way shares, or none.
  CCapacityReuse* GetCapacityReuse() const override { return m_pCapacityReuse.get(); }
  // The input check's messages in order (what mode 0 shows), and their ids.
  std::vector<CInputMessage> CollectInputProblems(int mode, int index);
  std::vector<UINT> CollectInputMessages(int mode, int index);

  CVnRecordList* GetMaterialList() const { return m_pMaterial; }
  CTverrGeomKBList* GetGeometryList() const;
  CStavKBList* GetBarList() const;
  CKnuteOpplKBList* GetNodeList() const;
  CSoyleGeomKBList* GetColumnList() const;
  CLasterKBList* GetLoadCaseList() const;
  CKombinasjonerKBList* GetCombinationList() const;
  CVnRecordList* GetLoadCases() const { return m_pLoadCases; }
  CVnRecordList* GetCombinations() const { return m_pCombinations; }
  CVnRecordList* GetBars() const { return m_pBars; }
  CVnRecordList* GetNodes() const { return m_pNodes; }
  CVnRecordList* GetGeometries() const { return m_pGeometries; }
  CVnRecordList* GetColumns() const { return m_pColumns; }
  CVnRecord* GetPrintoutRecord() const;

  // --- Derived inputs ----------------------------------------------------------------
  // The computed self-weight case brought in line with the spans, their
  // cross-sections and the material (CLasterKBList::AlignSelfWeight), then
  // every span's inputs derived from its length with the length it has
  // (CStavVnElem::AlignDerivedLengths): TRUE when one changed. Each costs
  // one walk over the spans and the loads. Called at the end of every user
  // action and after every undo and redo, when a document is opened, and by
  // the calculation before each pass solves the statics (the sizing changes
  // sections inside the run). No self-weight while it is suspended.
  BOOL AlignDerivedInputs() override;
  void SuspendSelfWeight(BOOL suspend) { m_bSelfWeightSuspended = suspend; }
  BOOL IsSelfWeightSuspended() const { return m_bSelfWeightSuspended; }

  // --- Topology --------------------------------------------------------------------
  // Rewrites the x of the end node of the span and of every later span from
  // the span lengths.
  void UpdateNodePositions(CStavVnElem* span, DWORD flags) override;
  void OnSpanInserted(CStavVnElem* span, DWORD flags) override;
  void OnSpanRemoved(CStavVnElem* span, DWORD flags) override;
  void OnNodeInserted(CKnuteOpplKBElem* node, DWORD flags) override;
  // Removing an interior support keeps the loads of its two spans where
  // they stand: the span on its right, which reaches back to the support
  // before, takes them over.
  void OnNodeRemoved(CKnuteOpplKBElem* node, DWORD flags) override;
  // The new span beyond the cut takes the settings of the span it was cut
  // from (CSpanSettings), and the loads of the span keep
  // their places on the beam: those that start beyond the cut move onto the
  // new span, a load over the whole span lies over both parts.
  void OnSpanCut(CStavVnElem* span, CStavVnElem* beyond, double cut) override;
  BOOL IsUpdatingPositions() const override { return m_bUpdatingPositions; }
  BOOL IsChangingTopology() const { return m_bChangingTopology; }
  void HoldNodePositions() override;
  void ReleaseNodePositions(DWORD flags, BOOL apply) override;

  // The model title the document shows.
  std::string m_strTitle;

 protected:
  int m_nBeamKind = 0;
  int m_nReliabilityClass = 3;

  CVnRecordList* m_pCalculation = nullptr;
  CVnRecordList* m_pPrintout = nullptr;
  CVnRecordList* m_pMaterial = nullptr;
  CVnRecordList* m_pGeometries = nullptr;
  CVnRecordList* m_pBars = nullptr;
  CVnRecordList* m_pNodes = nullptr;
  CVnRecordList* m_pColumns = nullptr;
  CVnRecordList* m_pLoadCases = nullptr;
  CVnRecordList* m_pCombinations = nullptr;
  CVnRecordList* m_pWorkLoadCases = nullptr;
  CVnRecordList* m_pWorkCombinations = nullptr;

 private:
  // Steps of SolveStatics, in their order. Those given the result so far
  // skip their solving calls once it is FALSE and return the new result.
  void EmptyWorkingCombinations();
  void GenerateSectionPoints();
  int CountActiveNodes();
  BOOL AssembleSpanStiffness(CVnMatrise& stiffness, int& activeSpans);
  void AddSupportStiffness(CVnMatrise& stiffness, int n);
  BOOL InvertStiffness(const CVnMatrise& stiffness, int n, CVnMatrise& inverse);
  BOOL SolveLoadCases(BOOL result, int activeSpans, int n, const CVnMatrise& inverse);
  BOOL FormCombinations(BOOL result, int activeSpans, int n, const CVnMatrise& inverse);
  // Relays over the spans, then the nodes.
  template <typename SpanOp, typename NodeOp>
  BOOL RelayPass(SpanOp spanOp, NodeOp nodeOp);

  // The arrays of the solution under way, and the combination it forms.
  CStaticsArrays* m_pArrays = nullptr;
  int m_nFormedCombination = -1;
  // The order of the section points' references (kept points).
  std::unique_ptr<CSectionReferenceOrder> m_pReferenceOrder;
  BOOL m_bDeflectionsFollow = FALSE;
  std::unique_ptr<CCapacityReuse> m_pCapacityReuse;
  // The arrays of a solution that succeeded, for the deflections that follow
  // it: they take the combinations' section values from there instead of
  // reading them back from the records.
  std::unique_ptr<CStaticsArrays> m_pSolved;

  BOOL m_bUpdatingPositions = FALSE;
  BOOL m_bChangingTopology = FALSE;
  // Passes of span removals under way, and whether a removal left the
  // positions to their end.
  int m_nPositionHolds = 0;
  BOOL m_bPositionsHeld = FALSE;
  BOOL m_bSelfWeightSuspended = FALSE;
};

// The object as a continuous-beam run record, or none.
CLodviVnRec* AsLodviVnRec(CObject* object);
// The continuous-beam run record of a data source's document, or none.
CLodviVnRec* GetLodviRunRecord(CVnDataSource* source);
