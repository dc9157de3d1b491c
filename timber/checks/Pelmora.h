#pragma once
// A section point of a timber member. For each combination it holds the
// section forces (list 135, CTreKapTverrRec) and beside them the stresses
// and the five section utilisations (list 792, CTreKapTverrResult). The
// member check first asks every point to turn its forces into stresses,
// then runs the five checks at every point with the member's design
// strengths and stability values of a combination; each check writes its
// utilisation at the point and raises the member's largest value.
//
// In the checks C is the member's capacity record of the combination and R
// its result record, which holds the design strengths (fmdy, fmdz, ft0d,
// fc0d, fvd), the buckling factors ky, kz, the lateral-torsional factor
// kLT, the ratios K of both axes and the axis of the lateral-torsional
// check. The point's own values for C are found through its force record
// whose column 8 is C.

#include "beam/statics/model/VnTverrElem.h"

class CTreGeomVnRec;
class CTreKapStavRec;
class CTreKapStavResult;
class CTreKapTverrRec;
class CTreKapTverrResult;

class CPelmora : public CVnTverrElem {
  DECLARE_SERIAL(CPelmora)

 public:
  static constexpr int kTimberSectionKind = 28;
  // Data id of the section results.
  static constexpr int kSectionResults = 792;

  CPelmora();
  ~CPelmora() override;

  // --- Overrides of records and section points ---------------------------------------
  // The section point's lists, then list 792 (and list 135 when the run
  // record's factory gives none).
  void InitNew() override;
  // The administrator first; then 792 a section result, other lists the
  // section point's.
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  CVnRecordList** GetListMember(int dataId) override;
  void CopyFrom(CVnRecord* other) override;
  // The capacity lists and the section results (list 792), as a new
  // point's are.
  void EmptyCapacityLists() override;
  // The force records (and their section results) wait to be taken again
  // in their order while the run record reuses design records; a force
  // record is taken again only while it and its result stand as a new pair
  // would (the class a new one would have, linked with each other alone,
  // the result at the force record's place in list 792), else it and the
  // ones after it go and new ones follow.
  void RetireCapacityRecords() override;
  CVnRecord* TakeCapacityRecord() override;
  void RemoveStaleCapacityRecords() override;
  void ForgetStaleCapacityRecords() override { m_nReused = -1; }
  // With no combination: the stresses of every ultimate combination's forces
  // (serviceability ones are skipped); FALSE when one could not be computed
  // (no timber profile). With a combination or force record, only that one.
  BOOL PrepareStresses(CVnRecord* combination, CVnRecord* sectionRecord) override;
  BOOL CapacityQuery(int argument) override;
  // Whether the forces of every ultimate combination (those PrepareStresses
  // turns into stresses) are finite numbers.
  BOOL HasFiniteForces();

  // --- The five section checks ------------------------------------------------------------
  float CheckTensionBending(CTreKapStavRec* capacity, CTreKapStavResult* result);
  void ComputeAxisUtilisations(CTreKapStavRec* capacity, CTreKapStavResult* result);
  float CheckBendingMinusTension(CTreKapStavRec* capacity, CTreKapStavResult* result);
  float CheckCompressionBending(CTreKapStavRec* capacity, CTreKapStavResult* result);
  float CheckShear(CTreKapStavRec* capacity, CTreKapStavResult* result);
  // The five in the member check's order (tension and bending, the axis
  // utilisations, bending minus tension, compression and bending, shear);
  // FALSE when the point has no values for the capacity record.
  BOOL RunChecks(CTreKapStavRec* capacity, CTreKapStavResult* result);

  // --- Lookups ---------------------------------------------------------------------------------
  CTreKapTverrRec* FindForceRecord(CVnRecord* combination);
  CTreKapTverrRec* FindForceRecordOf(CTreKapStavRec* capacity);
  CTreKapTverrResult* FindResult(CTreKapTverrRec* forces);
  CTreKapTverrResult* FindResultOf(CTreKapStavRec* capacity);
  // N below -1e-19 (compression) for the capacity record's combination.
  BOOL HasCompression(CTreKapStavRec* capacity);
  // |My| (|Mz|) above 1e-19.
  BOOL HasMomentY(CTreKapStavRec* capacity);
  BOOL HasMomentZ(CTreKapStavRec* capacity);
  // N/A - sigma_m about y (z) at the point for the capacity record.
  float GetCombinedStressY(CTreKapStavRec* capacity);
  float GetCombinedStressZ(CTreKapStavRec* capacity);
  // The same for the point's force record found already.
  float GetCombinedStressOf(CTreKapTverrRec* forces, BOOL aboutY);

  CTreGeomVnRec* GetTreGeometry();
  CVnRecordList* GetSectionResultList() const { return m_pSectionResults; }

 private:
  // The utilisations of the checks at the point (the axis utilisations: uNy,
  // uNz, uMy, uMz), without storing them.
  static float TensionBending(CTreKapTverrResult* s, CTreKapStavResult* r);
  static void AxisUtilisations(CTreKapTverrResult* s, CTreKapStavResult* r, float* values);
  static float BendingMinusTension(CTreKapTverrResult* s, CTreKapStavResult* r);
  static float CompressionBending(CTreKapTverrResult* s, CTreKapStavResult* r);
  static float Shear(CTreKapTverrResult* s, CTreKapStavResult* r);
  // Stores utilisations at the point (from its column on) and raises the
  // member's largest values (from its column on) to them.
  static void Store(CTreKapTverrResult* s, CTreKapStavResult* r, int sectionColumn, int memberColumn,
                    const float* values, int count);

  CVnRecordList* m_pSectionResults = nullptr;  // owned child list
  int m_nForceHint = 0;                        // list 135 index of the last lookup
  // While force records wait to be taken again: how many were taken (the
  // place of the next); -1 when none waits.
  int m_nReused = -1;

  // Whether the force record at the index and its result stand as a new
  // pair would.
  BOOL StandsAsNewPair(CVnRecord* forces, int index);
  // Removes the force records from the index on and the section results
  // from the index on, the last first.
  void RemoveCapacityRecordsFrom(int index);
};
