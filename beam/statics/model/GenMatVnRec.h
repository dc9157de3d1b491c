#pragma once
// The material of the beam: the modulus of elasticity that the span
// stiffness uses and the density that the computed self-weight uses. The
// generic statics model keeps it in CGenMatKBRec; the timber program derives
// its timber material from this base and fills columns 1 and 2 from the
// strength class.

#include <string>

#include "framework/data/VnRecord.h"

class CZebPrintFile;

class CGenMatVnRec : public CVnRecord {
  DECLARE_SERIAL(CGenMatVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColName = 0;
  static constexpr int kColEModulus = 1;  // MPa
  static constexpr int kColDensity = 2;   // kg/m3

  CGenMatVnRec();
  ~CGenMatVnRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;

  // Writes the material into the report; nothing in the base.
  virtual void Print(CZebPrintFile* file);
  // A query of the material layers; 0 in the base.
  virtual int GetMaterialQuery(int argument);
  // Column 1 as a real number (MPa).
  virtual double GetEModulus();

  float GetDensity() { return m_fDensity; }

 protected:
  std::string m_strName;
  float m_fEModulus = 0.0f;
  float m_fDensity = 0.0f;
};
