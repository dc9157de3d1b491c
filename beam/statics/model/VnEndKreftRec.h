#pragma once
// The base of a bar's end forces for one load case: column 0 refers to the
// load case. The base does nothing and has no matrix.

#include "framework/data/VnRecord.h"

class CArchive;
class CVnMatrise;

class CVnEndKreftRec : public CVnRecord {
  DECLARE_SERIAL(CVnEndKreftRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColLoadCase = 0;
  // The matrix kind of the 2 x 3 end forces: row 0 the start of the span,
  // row 1 the end; columns end moment, end shear, vertical force handed to
  // the node.
  static constexpr int kEndForces = 3;

  CVnEndKreftRec();
  ~CVnEndKreftRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the load case at the stored index of the load-case list.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // All end forces to 0.
  virtual void Reset();
  // Adds the terms of a kind (only kind 3 is kept).
  virtual void AddTerms(int kind, const CVnMatrise& terms);
  // The matrix of a kind, or none.
  virtual CVnMatrise* GetMatrix(int kind);
  // The matrices, stored right after the record's columns.
  void SerializeAfterColumns(CArchive& ar) override;
  // The record's matrices in its stored form; the load flags of the record
  // (bit 0: 16-bit counts) when reading.
  virtual void SerializeMatrices(CArchive& ar, DWORD loadFlags);

 protected:
  CVnRecordPtr m_loadCase;
};
