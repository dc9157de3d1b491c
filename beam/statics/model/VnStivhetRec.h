#pragma once
// The base of a bar's stiffness record: no columns; its operations answer 0
// or none.

#include "framework/data/VnRecord.h"

class CArchive;
class CVnMatrise;

class CVnStivhetRec : public CVnRecord {
  DECLARE_SERIAL(CVnStivhetRec)
  DECLARE_VN_RECORDINFO()

 public:
  CVnStivhetRec();
  ~CVnStivhetRec() override;

  virtual int StiffnessQuery1();
  virtual int StiffnessQuery2();
  // Builds the stiffness of a bar of length L, inertia I and modulus E.
  virtual BOOL Build(double length, double inertia, double eModulus);
  virtual int StiffnessQuery4();
  // The 2 x 2 rotation stiffness (N mm per radian), or none.
  virtual CVnMatrise* GetStiffness();
  // The matrices, stored right after the record's columns.
  void SerializeAfterColumns(CArchive& ar) override;
  // The record's matrices in its stored form; the load flags of the record
  // (bit 0: 16-bit counts) when reading.
  virtual void SerializeMatrices(CArchive& ar, DWORD loadFlags);
};
