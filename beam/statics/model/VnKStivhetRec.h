#pragma once
// The rotation stiffness of one span: a 2 x 2 flexibility matrix and a 2 x 2
// stiffness matrix, both owned and stored after the record's columns
// (flexibility first).

#include "beam/statics/VnMatrise.h"
#include "beam/statics/model/VnStivhetRec.h"

class CVnKStivhetRec : public CVnStivhetRec {
  DECLARE_SERIAL(CVnKStivhetRec)
  DECLARE_VN_RECORDINFO()

 public:
  CVnKStivhetRec();
  ~CVnKStivhetRec() override;

  // f = L / (3 E I) in single precision; F = [[f, -f/2], [-f/2, f]]; K the
  // inverse of F, which is [[4EI/L, 2EI/L], [2EI/L, 4EI/L]]. A failed
  // inversion is reported through the run record and answers FALSE.
  BOOL Build(double length, double inertia, double eModulus) override;
  CVnMatrise* GetStiffness() override;
  CVnMatrise* GetFlexibility() {
    KeepForUndo();
    return &m_flexibility;
  }
  void SerializeMatrices(CArchive& ar, DWORD loadFlags) override;

 private:
  // Before the matrices change (or are handed out to be changed).
  void KeepForUndo();

  CVnMatrise m_flexibility;
  CVnMatrise m_stiffness;
  unsigned long long m_nKeptFor = 0;
};
