#pragma once
// The result of a timber member's check for one combination (one record per
// combination in the member's list 793, linked both ways with its record of
// list 791): the design strengths, the stability values of both buckling
// axes and of lateral-torsional buckling, and the largest utilisations found
// at the member's section points. Values that do not apply (an axis that is
// not checked) hold the largest float and show as not applicable.

#include "framework/data/VnRecord.h"

class CTreKapStavRec;

class CTreKapStavResult : public CVnRecord {
  DECLARE_SERIAL(CTreKapStavResult)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColCapacity = 0;
  static constexpr int kColFmdy = 1;
  static constexpr int kColFmdz = 2;
  static constexpr int kColFt0d = 3;
  static constexpr int kColFc0d = 4;
  static constexpr int kColFvd = 5;
  static constexpr int kColE0d = 6;
  static constexpr int kColKy = 7;
  static constexpr int kColKz = 8;
  static constexpr int kColKlt = 9;
  static constexpr int kColLambdaY = 10;
  static constexpr int kColLambdaZ = 11;
  static constexpr int kColLambdaLt = 12;
  static constexpr int kColCriticalY = 13;
  static constexpr int kColCriticalZ = 14;
  static constexpr int kColLtAxis = 15;
  static constexpr int kColTensionBending = 16;
  static constexpr int kColBendingMinusTension = 17;
  static constexpr int kColCompressionBending = 18;
  static constexpr int kColShear = 19;
  static constexpr int kColAxialY = 20;
  static constexpr int kColAxialZ = 21;
  static constexpr int kColMomentY = 22;
  static constexpr int kColMomentZ = 23;

  // The weight of the bending-minus-tension utilisation in the maximum.
  static constexpr float kBendingMinusTensionWeight = 0.8333333f;

  CTreKapStavResult();
  ~CTreKapStavResult() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0 is the record at the stored index of the member's list 791.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // The largest of the tension-and-bending, 0.8333333 x bending-minus-tension,
  // compression-and-bending and shear utilisations.
  float GetMaxUtilisation();
  // Columns 7 to 23 except the axis (15) become 0.
  void ClearResults();
  // The values of an axis or of lateral-torsional buckling that was not
  // checked become not applicable.
  void MarkUncheckedAxes(BOOL checkedY, BOOL checkedZ, BOOL checkedLt);
  CTreKapStavRec* GetCapacityRecord();
  // The capacity record's combination, or none.
  CVnRecord* GetCombinationRecord();

  float GetValue(int column) const;
  // Stores a value (no undo item while a calculation suspends undo).
  void SetValue(int column, float value) { SetFloat(value, column); }
  // Raises the column to the value when it is smaller (never lowers it).
  void RaiseTo(int column, float value);
  // The same for the utilisation columns first .. first + count - 1; the
  // record is told of what was raised once.
  void RaiseAllTo(int first, const float* values, int count);
  int GetLtAxis() const { return m_nLtAxis; }

 protected:
  CVnRecordPtr m_capacity;
  float m_fValues[14] = {};  // columns 1 to 14
  int m_nLtAxis = 0;         // column 15
  float m_fMaxima[8] = {};   // columns 16 to 23
};
