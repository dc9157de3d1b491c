#pragma once
// A section point of a span: a place along the span (column 0, mm from the
// span's start) at which the statics reports section forces and
// displacements. It owns one result record per load case (list 133), one per
// calculated combination (134), the extremes over the ultimate and the
// serviceability combinations (141, two records), a displacement record per
// serviceability combination (144) and the displacement extremes (147), and
// a statics object (146); the capacity lists 135 and 136 exist only in the
// timber program. The point does no arithmetic: it finds the result record
// of a load case or combination and calls its operation. Its records and
// lists come from the administrator the run record gives for data id 113.

#include <memory>
#include <utility>
#include <vector>

#include "beam/statics/model/AdministeredVnElem.h"

class CSectionReset;
class CStavVnElem;
class CVnEndKreftRec;

class CVnTverrElem : public CAdministeredVnElem {
  DECLARE_SERIAL(CVnTverrElem)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColPosition = 0;  // mm from the span's start
  static constexpr int kColShown = 1;     // listed in the result grids and tables
  static constexpr int kColKind = 2;
  static constexpr int kColGeometry = 3;

  // Data ids of the lists.
  static constexpr int kCapacity = 135;
  static constexpr int kFurtherResults = 136;
  static constexpr int kLoadCaseResults = 133;
  static constexpr int kCombinationResults = 134;
  static constexpr int kExtremes = 141;
  static constexpr int kDisplacements = 144;
  static constexpr int kDisplacementExtremes = 147;
  static constexpr int kStatics = 146;

  CVnTverrElem();
  ~CVnTverrElem() override;

  // --- Overrides of records -------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  void OnAttached(BOOL loadingOrUndoing) override;
  // The capacity lists 135 and 136 come from the run record alone.
  void InitNew() override;
  int GetChildListId(CVnRecordList* list) override;
  CVnRecordList** GetListMember(int dataId) override;
  // Copies the columns, then lists 133, 134, 141, 144, 147 and 146.
  void CopyFrom(CVnRecord* other) override;
  // Column 3: the geometry at the stored index (-1: the first geometry).
  CVnRecord* ResolvePointer(int column, int storedIndex) override;
  DWORD GetViewCalcFlags(CVnChangeView* link) override;

  // --- Operations of section points ----------------------------------------------
  virtual CStavVnElem* GetSpan();
  virtual double GetLocalValue();
  // A record for the load case in list 133, at the index (-1 appends).
  virtual void AddLoadCase(CVnRecord* loadCase, int index);
  // Removes the load case's record (by its reference for -1, else by index).
  virtual void RemoveLoadCase(CVnRecord* loadCase, int index);
  virtual void RemoveAllLoadCases();
  // Nothing for a combination that is not calculated (type -2); else a
  // record in list 134 and, for a serviceability combination (type 1 or 8),
  // a displacement record in list 144.
  virtual void AddCombination(CVnRecord* combination, int index);
  // The displacement record follows the new type.
  virtual void CombinationTypeChanged(CVnRecord* combination, int type, int index);
  virtual void RemoveCombination(CVnRecord* combination, int index);
  virtual void RemoveAllCombinations();
  // The result passes: the operation of the combination's record of list
  // 134; 0 when the point has no record of the combination.
  virtual BOOL AddCombinationResults(CVnRecord* target, CVnRecord* source, double factor);
  virtual BOOL AddLoadCaseResults(CVnRecord* combination, CVnRecord* loadCase, int mode, double factor);
  virtual BOOL CombineWorkingCombination(CVnRecord* combination, CVnRecord* working, CVnRecord* row,
                                         int mode);
  virtual BOOL CombineLoadCase(CVnRecord* combination, CVnRecord* loadCase, CVnRecord* row, int mode);
  // The extremes record at the index (0 ultimate, 1 serviceability) takes
  // the combination's record.
  virtual BOOL UpdateExtremes(int index, CVnRecord* combination);
  virtual BOOL PrepareCombination(CVnRecord* combination, int reset);
  virtual BOOL FinishCombination(CVnRecord* combination, int argument);
  virtual BOOL QueryCombination(CVnRecord* combination, int argument);
  // The capacity operations of the timber section point; TRUE here.
  virtual BOOL PrepareStresses(CVnRecord* combination, CVnRecord* sectionRecord);
  virtual BOOL CheckSection(CVnRecord* combination, CVnRecord* sectionRecord);
  virtual BOOL CapacityQuery(int argument);

  // Puts the point back as a new point of the beam would be: one record per
  // load case, per calculated combination and per serviceability combination
  // in the order of the lists given, the extremes, the displacement extremes
  // and the statics object (with the records of its lists), each of the
  // class a new one would have and with every value at its default; the
  // capacity lists retired (RetireCapacityRecords). FALSE, with nothing
  // changed, when the point's lists are not of that shape. What the points reset together share is in
  // `reset` (for a solution the results it writes keep their values, and
  // the references are collected there).
  virtual BOOL ResetForNewSolution(const std::vector<CVnRecord*>& loadCases,
                                   const std::vector<CVnRecord*>& combinations, CSectionReset& reset);
  // Empties the capacity lists, as a new point's are.
  virtual void EmptyCapacityLists();
  // At the start of a solution or a design pass: the capacity lists as a
  // new point's are. While the run record reuses design records
  // (CLodviVnRec::BeginCapacityReuse) a point that can take its records
  // again keeps them, waiting for TakeCapacityRecord; the others empty the
  // lists.
  virtual void RetireCapacityRecords();
  // The record a new capacity record would be, at the end of the capacity
  // list: the next waiting one, put back as new (values at their defaults;
  // the pointers are the caller's to write), or a new one.
  virtual CVnRecord* TakeCapacityRecord();
  // Removes the waiting records no pass took again (with what belongs to
  // them), or only forgets that they wait (their journal puts the run's
  // changes back).
  virtual void RemoveStaleCapacityRecords() {}
  virtual void ForgetStaleCapacityRecords() {}

  // The references of the point and its records as (record, pointer
  // column), in the order in which a new point makes them: its records in
  // the order of their making, then its own columns.
  void CollectReferences(std::vector<std::pair<CVnRecord*, int>>& references);

  // --- Other operations --------------------------------------------------------------
  // TRUE when the point stands as the other: its class, position (to the
  // bit), shown flag, kind, geometry and every other column.
  BOOL StandsAs(CVnTverrElem* other);
  // TRUE when the point stands as a new one at x with the flag, kind and
  // geometry would (position to the bit; it has no other column).
  BOOL StandsAt(float x, BOOL shown, int kind, CVnRecord* geometry);
  // The kind a new point of the class takes.
  int GetDefaultKind() const { return m_nDefaultKind; }
  CVnRecord* GetStatikkObject();
  // x, and the combination's record (index -1) or the extremes record at the
  // index.
  CVnRecord* GetResult(double& x, CVnRecord* combination, int index);
  CVnRecord* GetLoadCaseResult(double& x, CVnRecord* loadCase);
  // The load case's record takes the span's end forces at this point.
  void ApplyEndForces(CVnEndKreftRec* endForces, CVnRecord* loadCase);
  // The load case's record is reset.
  void PrepareLoadCase(CVnRecord* loadCase);
  // The combination's record, or the extremes record at the index, is reset.
  void ResetCombination(CVnRecord* combination, int index);
  // x of this point, and of the next point of the span (FALSE when this is
  // the last).
  BOOL GetNextPosition(double& x, double& next);
  CVnRecord* GetDisplacementRecord(CVnRecord* combination);
  CVnRecord* FindCombinationRecord(CVnRecord* combination);
  CVnRecord* FindLoadCaseRecord(CVnRecord* loadCase);
  CVnRecord* GetExtremesRecord(int index);
  CVnRecord* GetDisplacementExtremes();

  double GetPosition() const { return m_fPosition; }
  BOOL IsShown() const { return m_bShown; }

 protected:
  // The kind a new point takes (column 2).
  int m_nDefaultKind = 0;

  float m_fPosition = 0.0f;
  BOOL m_bShown = TRUE;
  int m_nKind = 0;
  CVnRecordPtr m_geometry;

  CVnRecordList* m_pCapacity = nullptr;
  CVnRecordList* m_pFurther = nullptr;
  CVnRecordList* m_pLoadCases = nullptr;
  CVnRecordList* m_pCombinations = nullptr;
  CVnRecordList* m_pExtremes = nullptr;
  CVnRecordList* m_pDisplacements = nullptr;
  CVnRecordList* m_pDisplacementExtremes = nullptr;
  CVnRecordList* m_pStatics = nullptr;

  std::unique_ptr<CVnRecord> CreateElementRecord(int dataId) override;

 private:
  // Where the last searches of lists 133, 134 and 144 found their records;
  // a pass over two combinations searches the second from a place of its own.
  int m_nLoadCasePlace = -1;
  int m_nCombinationPlace = -1;
  int m_nOtherCombinationPlace = -1;
  int m_nDisplacementPlace = -1;
};

// The record of a list whose column 0 points to the target, or none. The
// hint is the index to try first.
CVnRecord* FindRecordByReference(CVnRecordList* list, const CVnRecord* target, int hint = -1);
// The same search, trying first the place where the search before found its
// record and the place after it (the passes of a solution ask for one load
// case or combination after the other, in list order); the place found is
// kept for the next search.
CVnRecord* FindRecordNearPlace(CVnRecordList* list, const CVnRecord* target, int& place);
// Inserts a new record of the list at the index (appends for -1 or an index
// past the end) and points its column 0 at the target.
CVnRecord* InsertReferenceRecord(CVnRecordList* list, CVnRecord* target, int index);
// Removes the record that points to the target (index -1) or the record at
// the index.
void RemoveReferenceRecord(CVnRecordList* list, const CVnRecord* target, int index);
// Appends new records until the list holds the count.
void FillList(CVnRecordList* list, int count);
