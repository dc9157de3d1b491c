#pragma once
// The section forces of a timber section point for one combination (one
// record per combination in the point's list 135): N (kN, positive =
// tension), Mz and My (kNm), Vz and Vy (kN), and the member's capacity
// record of the same combination, which holds its load-duration class,
// Leff/L and zg. Each record has its stresses and utilisations in a result
// record of the point's list 792; the two point to each other (column 2
// here, column 0 there). A new record makes its result; removing a record
// (other than while the document closes or an undo replays) removes it.

#include "beam/statics/results/TKapSnittRec.h"

class CTreKapStavRec;
class CTreKapTverrResult;

class CTreKapTverrRec : public CTKapSnittRec {
  DECLARE_SERIAL(CTreKapTverrRec)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids (0, the combination, and 1 are the base's).
  static constexpr int kColResult = 2;
  static constexpr int kColN = 3;
  static constexpr int kColMz = 4;
  static constexpr int kColMy = 5;
  static constexpr int kColVz = 6;
  static constexpr int kColVy = 7;
  static constexpr int kColMemberCapacity = 8;

  CTreKapTverrRec();
  ~CTreKapTverrRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void OnAttached(BOOL loadingOrUndoing) override;
  void OnDelete(BOOL closingOrUndoing) override;
  // Column 2: the record at the stored index of the point's list 792;
  // column 8: the one of the member's list 791.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  CTreKapTverrResult* GetResult();
  CTreKapStavRec* GetMemberCapacity();
  // The targets of columns 2 and 8 as GetPointer gives them, read from the
  // members once they are known: the checks ask for them at every point.
  CVnRecord* GetResultTarget() {
    return m_result.GetTarget() ? m_result.GetTarget() : GetPointer(kColResult);
  }
  CVnRecord* GetMemberCapacityTarget() {
    return m_memberCapacity.GetTarget() ? m_memberCapacity.GetTarget() : GetPointer(kColMemberCapacity);
  }
  CVnRecord* GetCombination() { return GetPointer(kColCombination); }
  float GetN() const { return m_fForces[0]; }
  float GetMz() const { return m_fForces[1]; }
  float GetMy() const { return m_fForces[2]; }
  float GetVz() const { return m_fForces[3]; }
  float GetVy() const { return m_fForces[4]; }
  // Sets the five forces at once (as the statics or the user give them).
  void SetForces(float n, float mz, float my, float vz, float vy);
  // The design forces of the statics: column 1 becomes 0 and two force
  // columns take their values, as SetInt and SetFloat would store them; the
  // record is told of the change once.
  void StoreDesignForces(int firstColumn, float first, int secondColumn, float second);

 protected:
  CVnRecordPtr m_result;
  float m_fForces[5] = {};  // columns 3 to 7
  CVnRecordPtr m_memberCapacity;
};
