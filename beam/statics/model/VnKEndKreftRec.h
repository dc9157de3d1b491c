#pragma once
// The end forces of one span for one load case: an owned 2 x 3 matrix
// stored after the record's columns (row 0 the start, row 1 the end; end
// moment, end shear, vertical force to the node).

#include "beam/statics/VnMatrise.h"
#include "beam/statics/model/VnEndKreftRec.h"

class CVnKEndKreftRec : public CVnEndKreftRec {
  DECLARE_SERIAL(CVnKEndKreftRec)
  DECLARE_VN_RECORDINFO()

 public:
  CVnKEndKreftRec();
  ~CVnKEndKreftRec() override;

  void Reset() override;
  void AddTerms(int kind, const CVnMatrise& terms) override;
  CVnMatrise* GetMatrix(int kind) override;
  void SerializeMatrices(CArchive& ar, DWORD loadFlags) override;

 private:
  // Before the matrix changes (or is handed out to be changed).
  void KeepForUndo();

  CVnMatrise m_endForces;
  unsigned long long m_nKeptFor = 0;
};
