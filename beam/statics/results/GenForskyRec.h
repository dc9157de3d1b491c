#pragma once
// The base of the displacement records of a section point: column 0 refers
// to a combination. The value operations answer 0 here; the continuous-beam
// records fill them.

#include <memory>

#include "framework/data/VnRecord.h"

class CCurvatureRule;

class CGenForskyRec : public CVnRecord {
  DECLARE_SERIAL(CGenForskyRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColReference = 0;

  CGenForskyRec();
  ~CGenForskyRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the combination at the stored index of its list.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // The curvatures of the section from its combination result and the
  // modulus E; error receives 0 when all is well.
  virtual double ComputeCurvatures(double eModulus, int& error);
  // The rule of ComputeCurvatures for the modulus E and the section's
  // record of the combination (none when it has none), to apply to plain
  // values; here the rule of a record without curvatures.
  virtual std::unique_ptr<CCurvatureRule> CreateCurvatureRule(double eModulus, CVnRecord* forces);
  virtual void Reset();
  // Adds a deflection (kinds 1, 2, 3) or an end rotation (-1, -2, -3).
  virtual BOOL AddDisplacement(double value, int kind);
  // Adds the values one after the other (AddDisplacement of each).
  virtual BOOL AddDisplacements(const double* values, int count, int kind);
  virtual double GetValue(int kind, BOOL swap);
  // The elastic load of the half interval from x0 to x on a span of length
  // L: the part for the start rotation, the one for the end in right.
  virtual double GetElasticLoad(double& right, double length, double x, double x0, int kind);
  // The influence of the interval x0 .. x1 at x.
  virtual double GetInfluence(double length, double x0, double x1, double x, double left, double right);

  // The end codes of the span of the record's section point (start + 256 x
  // end), 0 without a span.
  int GetSpanEndCodes();
  CVnRecord* GetReference() { return GetPointer(kColReference); }

 protected:
  CVnRecordPtr m_reference;
};
