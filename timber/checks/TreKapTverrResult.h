#pragma once
// The stresses and the section utilisations of a timber section point for
// one combination (one record per combination in the point's list 792,
// linked both ways with its record of list 135): the axial stress N/A
// (signed), the bending stresses about both axes, the shear stresses, and
// the utilisations of the five section checks.

#include "framework/data/VnRecord.h"

class CTreKapTverrRec;

class CTreKapTverrResult : public CVnRecord {
  DECLARE_SERIAL(CTreKapTverrResult)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColForces = 0;
  static constexpr int kColSigmaN = 1;
  static constexpr int kColSigmaMy = 2;
  static constexpr int kColSigmaMz = 3;
  static constexpr int kColTauY = 4;
  static constexpr int kColTauZ = 5;
  static constexpr int kColTensionBending = 6;
  static constexpr int kColBendingMinusTension = 7;
  static constexpr int kColCompressionBending = 8;
  static constexpr int kColShear = 9;
  static constexpr int kColAxialY = 10;
  static constexpr int kColAxialZ = 11;
  static constexpr int kColMomentY = 12;
  static constexpr int kColMomentZ = 13;

  CTreKapTverrResult();
  ~CTreKapTverrResult() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0 is the record at the stored index of the point's list 135.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  CTreKapTverrRec* GetForceRecord();
  // The target of column 0 as GetPointer gives it, read from the member
  // once it is known.
  CVnRecord* GetForcesTarget() {
    return m_forces.GetTarget() ? m_forces.GetTarget() : GetPointer(kColForces);
  }
  // Stores values in the columns first .. first + count - 1 as SetFloat
  // would; the record is told of the change once (a check stores several
  // values at a time).
  void StoreValues(int first, const float* values, int count);
  float GetValue(int column) const {
    return column >= kColSigmaN && column <= kColMomentZ ? m_fValues[column - kColSigmaN] : 0.0f;
  }

 protected:
  CVnRecordPtr m_forces;
  float m_fValues[13] = {};  // columns 1 to 13
};
