#pragma once
// The design parameters of a timber member for one combination (one record
// per combination in the member's list 791): the combination's load-duration
// class, the ratio Leff/L of the lateral-torsional length and the height zg
// of the load above the shear centre. Each record has its result record in
// the member's list 793; the two point to each other (column 2 here, column
// 0 there). A new record makes its result; removing a record (other than
// while the document closes or an undo replays) removes its result.

#include "beam/statics/results/TKapStavRec.h"

class CTreKapStavResult;

class CTreKapStavRec : public CTKapStavRec {
  DECLARE_SERIAL(CTreKapStavRec)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids (column 0, the combination, is the base's).
  static constexpr int kColResult = 2;
  static constexpr int kColLoadClass = 3;
  static constexpr int kColLengthRatio = 4;  // Leff/L
  static constexpr int kColLoadHeight = 5;   // zg, mm

  CTreKapStavRec();
  ~CTreKapStavRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // A new record appends its result to the member's list 793 and links it.
  void OnAttached(BOOL loadingOrUndoing) override;
  void OnDelete(BOOL closingOrUndoing) override;
  // Column 2 is the record at the stored index of the member's list 793.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  CTreKapStavResult* GetResult();
  // The combination (column 0), or none.
  CVnRecord* GetCombination() { return GetPointer(kColCombination); }
  int GetLoadClass() const { return m_nLoadClass; }
  float GetLengthRatio() const { return m_fLengthRatio; }
  float GetLoadHeight() const { return m_fLoadHeight; }

 protected:
  CVnRecordPtr m_result;
  int m_nLoadClass = 0;
  float m_fLengthRatio = 1.0f;
  float m_fLoadHeight = 0.0f;
};
