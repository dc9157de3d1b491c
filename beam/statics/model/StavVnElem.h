#pragma once
// A span of the continuous beam: a bar element from its start node (column
// 6) to its end node (column 7) with its material (column 0), cross-section
// kind (column 1) and length L (column 2, mm). It owns the records in which
// the statics keeps everything of the span: the section points (list 113),
// the prismatic segment naming its cross-section (121), its stiffness (131),
// its end forces per load case (132), its span-force summaries (124: the
// ultimate and serviceability extremes, then one per combination), its
// displacement summary (145), its section division (123) and its statics
// object (146). What differs between programs comes from the administrator
// the run record gives for data id 111.

#include <memory>
#include <utility>
#include <vector>

#include "beam/statics/model/AdministeredVnElem.h"
#include "beam/statics/model/KeptResultRecords.h"

class CStatikkStav;
class CTGeomVnRec;
class CVnEndKreftRec;
class CVnMatrise;
class CVnTverrElem;

class CStavVnElem : public CAdministeredVnElem {
  DECLARE_SERIAL(CStavVnElem)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColMaterial = 0;
  static constexpr int kColKind = 1;
  static constexpr int kColLength = 2;  // mm
  static constexpr int kColValue3 = 3;
  static constexpr int kColValue4 = 4;
  static constexpr int kColValue5 = 5;
  static constexpr int kColStartNode = 6;
  static constexpr int kColEndNode = 7;

  // Data ids of the lists.
  static constexpr int kSections = 113;
  static constexpr int kSegments = 121;
  static constexpr int kStiffness = 131;
  static constexpr int kEndForces = 132;
  static constexpr int kSpanForces = 124;
  static constexpr int kDisplacements = 145;
  static constexpr int kDivision = 123;
  static constexpr int kStatics = 146;

  // The record type under which the run record adjusts the columns.
  static constexpr int kRecordType = 111;

  CStavVnElem();
  ~CStavVnElem() override;

  // --- Overrides of records ---------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  void OnAttached(BOOL loadingOrUndoing) override;
  void InitNew() override;
  int GetChildListId(CVnRecordList* list) override;
  CVnRecordList** GetListMember(int dataId) override;
  // Refuses a span length outside the column's limits with the limits
  // message; a user change of a node moves the length with it.
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  // Copies the columns and the eight lists, then empties the section points
  // (the next solution makes them again).
  void CopyFrom(CVnRecord* other) override;
  CVnRecord* ResolvePointer(int column, int storedIndex) override;
  // The administrator fills in only the links made anew.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  DWORD GetViewCalcFlags(CVnChangeView* link) override;

  // --- Operations of bars -------------------------------------------------------------
  // L from the statics object's (or the nodes') start and end coordinates,
  // set as a user edit when above 0.
  virtual BOOL UpdateLengthFromEnds();
  // L from the node coordinates; FALSE when a node is missing or both ends
  // are the same node.
  virtual BOOL UpdateLengthFromNodes();
  // New section points along the span: 0.7 x the cross-section's height
  // apart when the spacing is not above 0, 3 to 21 points at an even number
  // of equal steps, plus pairs at the concentrated loads.
  virtual BOOL GenerateSections(double spacing);
  // A new section point at x, kept in position order, with the geometry (or
  // the span's at x).
  virtual CVnTverrElem* AddSection(double x, CTGeomVnRec* geometry);
  virtual int BuildStiffness(int flag);
  // Exactly one segment, pointing at the geometry.
  virtual void SetGeometry(CTGeomVnRec* geometry, BOOL flag);
  virtual void AddLoadCase(CVnRecord* loadCase, int index);
  virtual void RemoveLoadCase(CVnRecord* loadCase, int index);
  virtual void RemoveAllLoadCases();
  virtual void AddCombination(CVnRecord* combination, int index);
  virtual void CombinationTypeChanged(CVnRecord* combination, int type, int index);
  virtual void RemoveCombination(CVnRecord* combination, int index);
  virtual void RemoveAllCombinations();
  // Result relays to the section points in order; TRUE when all succeeded
  // (the calls stop at the first failure).
  virtual BOOL AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor);
  virtual BOOL AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor);
  virtual BOOL CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                         int mode);
  virtual BOOL CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int mode);
  virtual BOOL UpdateExtremes(int index, CVnRecord* combination);
  virtual BOOL PrepareCombination(CVnRecord* combination, int reset);
  virtual BOOL FinishCombination(CVnRecord* combination, int argument);
  virtual BOOL QueryCombination(CVnRecord* combination, int argument);
  // The capacity of the span (the timber member); TRUE here.
  virtual BOOL CheckCapacity(CVnRecord* combination, CVnRecord* capacity);
  virtual BOOL CheckAllCombinations(CVnRecord* combination, CVnRecord* capacity);
  virtual BOOL CapacityQuery(int argument);
  virtual int SolveSpanDeflections(CVnRecord* combination, int all);
  virtual int SolveSpanDisplacements(CVnRecord* combination, int all);
  // 1805, 1806, 1807 or 0.
  virtual UINT CheckData();
  // The records that hold what was set for the span, each in its role (the
  // data id of the list it stands in for the span, the span's own for the
  // span itself) with the record it is kept for there (a combination, or
  // none), so that the record of the same role is found at another span:
  // the span, its statics object, its section division and the printout's
  // rows of the span (its row of section results, and its row in each
  // combination's selection). The set of the span's settings is the
  // setting columns of these (CSpanSettings).
  struct SettingRecord {
    int role;
    CVnRecord* key;
    CVnRecord* record;
  };
  virtual void CollectSettingRecords(std::vector<SettingRecord>& records);
  // The columns of the span's place in the beam, which no other span
  // shares: its nodes and its length.
  static bool IsPlaceColumn(int column);
  // The inputs derived from the span's length made those of the length it
  // has now (as a change of the length by the user makes them), each an
  // edit with undo that its displays are told of; TRUE when one changed.
  // Nothing here: a plain span derives nothing.
  virtual BOOL FollowSpanLength();
  // The inputs derived from the span's length brought in line with the
  // length it has now, whatever changed it (the run record calls it at the
  // end of every user action); with asTheyStand, after an undo or redo
  // that put the length back with them, they are taken as they are. TRUE
  // when a value changed. Nothing here: a plain span derives nothing.
  virtual BOOL AlignDerivedLengths(BOOL asTheyStand);
  virtual int StaticsHook(int argument);

  // --- Other operations -------------------------------------------------------------------
  // Whether the span has no length as the user sees it: 0 or less, or
  // shorter than the precision its length is shown with (a length shown as
  // 0).
  BOOL ShowsNoLength();
  CStatikkStav* GetStatikkObject();
  // The cross-section geometry of the segments (x is not used here).
  CTGeomVnRec* GetSegmentGeometry(double x, BOOL preferNext);
  // Start node's degree-of-freedom code + 256 x the end node's.
  int GetEndCodes();
  CVnMatrise* GetStiffnessMatrix();
  CVnEndKreftRec* GetEndForceRecord(double& length, int& codes, CVnRecord* key);
  CVnMatrise* GetEndForceMatrix(double& length, int& codes, CVnRecord* key, int kind);
  int GetSectionCount(double& length, int& codes);
  CVnRecord* GetSectionLoadCaseResult(double& x, CVnRecord* loadCase, int index);
  BOOL GetStartPoint(double& x, double& y, double& z);
  BOOL GetEndPoint(double& x, double& y, double& z);
  // Section points on both sides of a concentrated load at x, 0.6 mm apart.
  void AddSectionPair(double x, double tolerance, CTGeomVnRec* geometry);
  // A generation that is only planned: the points it would make, in their
  // order along the span, as values (while the span plans, AddSection and
  // AddSectionPair work on them).
  struct PlannedSection {
    float x = 0.0f;
    BOOL shown = TRUE;
    CTGeomVnRec* geometry = nullptr;
    int made = 0;  // the order of its making
  };
  void ApplyEndForcesToSections(CVnRecord* loadCase);
  void ResetEndForces(CVnRecord* loadCase);
  void PrepareSectionLoadCase(CVnRecord* loadCase);
  void ResetCombinationResults(CVnRecord* combination, int index);
  // The span-force record of the combination (index -1) or the extremes
  // record at the index takes every section point's result.
  BOOL UpdateSpanForces(CVnRecord* combination, int index);

  // The same for a solution, which writes the points' results of the load
  // cases and combinations and their extremes itself: kept points keep
  // those values (and give the references of their records in the order of
  // CVnTverrElem::CollectReferences).
  BOOL GenerateSectionsForSolution();

  // Whether the last generation kept the points, which then stand where new
  // ones would; the points it made or kept, in the order of their making,
  // and for kept points of a solution the references of their records.
  // Valid until the points change.
  BOOL WereSectionsKept() const { return m_bReused; }
  const std::vector<std::pair<CVnRecord*, int>>& GetKeptReferences() const { return m_keptReferences; }
  // For kept points of a solution, the result records they were found to
  // hold (CSectionReset).
  const CKeptResultRecords& GetKeptRecords() const { return m_keptRecords; }
  // Counts the times the span displacement summaries (list 145) were made
  // anew; the deflections tell it.
  int GetDisplacementRound() const { return m_nDisplacementRound; }
  void OnDisplacementsRemade() { ++m_nDisplacementRound; }
  const std::vector<CVnTverrElem*>& GetGeneratedSections() const { return m_generated; }
  // The section points (while a generation is planned, its planned points).
  CVnRecordList* GetSectionList() const { return m_pSections; }
  CVnRecordList* GetSegmentList() const { return m_pSegments; }
  CVnRecordList* GetEndForceList() const { return m_pEndForces; }
  CVnRecordList* GetSpanForceList() const { return m_pSpanForces; }
  CVnRecordList* GetDisplacementList() const { return m_pDisplacements; }
  CVnRecordList* GetStiffnessList() const { return m_pStiffness; }
  CVnRecord* GetSectionDivision() const;
  CVnRecord* GetSpanForceRecord(CVnRecord* combination, int index);
  double GetLength() const { return m_fLength; }
  int GetDefaultKind() const { return m_nDefaultKind; }

 protected:
  // The kind a new span takes (the timber span sets 28).
  explicit CStavVnElem(int defaultKind);

  int m_nDefaultKind = 0;

  CVnRecordPtr m_material;
  int m_nKind = 0;
  float m_fLength = 0.0f;
  float m_fValue3 = 1.0f;
  float m_fValue4 = 1.0f;
  float m_fValue5 = 1.0f;
  CVnRecordPtr m_startNode;
  CVnRecordPtr m_endNode;

  CVnRecordList* m_pSections = nullptr;
  CVnRecordList* m_pSegments = nullptr;
  CVnRecordList* m_pStiffness = nullptr;
  CVnRecordList* m_pEndForces = nullptr;
  CVnRecordList* m_pSpanForces = nullptr;
  CVnRecordList* m_pDisplacements = nullptr;
  CVnRecordList* m_pDivision = nullptr;
  CVnRecordList* m_pStatics = nullptr;

  std::unique_ptr<CVnRecord> CreateElementRecord(int dataId) override;

 private:
  // Calls the operation on every section point; FALSE at the first failure.
  template <typename Op>
  BOOL ForEachSection(Op op);
  BOOL Generate(double spacing, bool forSolution);
  // The points of a generation with the spacing (regular points, the
  // division, pairs at the concentrated loads) into the section list, or
  // into the plan while one is made.
  void PlaceSections(double spacing);
  // TRUE when the points of a generation would stand where the span's
  // points stand, which are then put back as new points: the generation is
  // planned on values and compared.
  BOOL ReuseSections(double spacing, bool forSolution);
  // The class and kind of the points the span makes (from one made for
  // the question, the first time it is asked).
  const CRuntimeClass* GetNewSectionClass(int& kind);

  // The plan being made, or none, and the points of a generation in the
  // order they were made.
  std::vector<PlannedSection>* m_pPlan = nullptr;
  std::vector<CVnRecord*>* m_pPlannedOrder = nullptr;
  const CRuntimeClass* m_pNewSectionClass = nullptr;
  int m_nNewSectionKind = 0;
  std::vector<std::pair<CVnRecord*, int>> m_keptReferences;
  CKeptResultRecords m_keptRecords;
  // The last generation: whether it kept the points, and the points in the
  // order it made them (for the kept ones, the order it would have).
  BOOL m_bReused = FALSE;
  int m_nDisplacementRound = 0;
  std::vector<CVnTverrElem*> m_generated;

  // Where the last searches of the end-force and span-force records found
  // theirs.
  int m_nEndForcePlace = -1;
  int m_nSpanForcePlace = -1;
};
