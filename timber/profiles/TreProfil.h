#pragma once
// A profile of a timber table: the questions the timber checks ask of a
// section (area, moments of inertia, section moduli, radii of gyration,
// stresses from section forces, the lateral-torsional slenderness and its
// factor, the strong axis). The kinds of timber profile answer them; here
// they have neutral answers, except the strong axis, which follows from the
// moments of inertia of every kind. The checks reach a profile only through
// the timber geometry record (CTreGeomVnRec).
//
// Dimensions and constants are in metres (m, m2, m3, m4); stresses in MPa.
// Axis codes: 2 = y (horizontal axis, bending by My; the strong axis of an
// upright section), 3 = z (vertical axis).

#include "timber/library/ProLibProfil.h"

class CTreMaterVnRec;

class CTreProfil : public CProLibProfil {
  DECLARE_SERIAL(CTreProfil)

 public:
  static constexpr int kAxisY = 2;
  static constexpr int kAxisZ = 3;

  // Columns of the stress record (a section result) that ComputeStresses
  // fills, and of the force record (a section capacity record) it reads.
  static constexpr int kStressN = 1;   // N / A, signed (MPa)
  static constexpr int kStressMy = 2;  // |My / Wy|
  static constexpr int kStressMz = 3;  // |Mz / Wz|
  static constexpr int kStressVy = 4;  // 1.5 |Vy| / A
  static constexpr int kStressVz = 5;  // 1.5 |Vz| / A
  static constexpr int kForceN = 3;    // kN, positive = tension
  static constexpr int kForceMz = 4;   // kNm
  static constexpr int kForceMy = 5;   // kNm
  static constexpr int kForceVz = 6;   // kN
  static constexpr int kForceVy = 7;   // kN

  CTreProfil();
  ~CTreProfil() override;

  // Always valid: a timber profile needs no calculation.
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  // The value text of an ASCII table line: pieces separated by ";", each read
  // as a number (0.0 when it does not scan) into column 3 + k while 3 + k is
  // below GetValueColumnCount; then the constants are recomputed. A kind
  // whose dimensions would not all be above zero (h and b of a rectangle)
  // keeps its values and answers FALSE.
  BOOL ParseAsciiValues(const std::string& valueText) override;
  // The table path, the number, the name and second designation, then the
  // value columns from column 3 on, each in its column's format (C-locale
  // numbers, three exponent digits), without ";" at the end.
  std::string FormatAsciiLine() override;

  // --- Section questions ---------------------------------------------------------------
  // Recomputes the constants from the dimensions; nothing here.
  virtual void ComputeConstants();
  // sqrt(I / A) about the axis; 0.0 here and for a section without area.
  virtual float GetRadiusOfGyration(int axis);
  virtual float GetSectionModulus(int axis);
  virtual float GetMomentOfInertia(int axis);
  virtual float GetArea();
  virtual float GetHeight();
  virtual float GetWidth();
  // Stresses of the section forces of one combination; FALSE here and for a
  // section whose constants would divide by zero (the stresses are then 0).
  virtual BOOL ComputeStresses(CVnRecord* forces, CVnRecord* stresses);
  // N/A - sigma_m about y (z): stress column 1 minus column 2 (3).
  virtual float GetCombinedStressY(CVnRecord* stresses);
  virtual float GetCombinedStressZ(CVnRecord* stresses);
  // The relative slenderness for bending and the lateral-torsional factor
  // kcrit for an effective length in mm; FALSE (slenderness 0, factor 1.0)
  // here and when the section or the material gives nothing to compute
  // with.
  virtual BOOL GetLateralBucklingFactor(CTreMaterVnRec* material, float length, float& slenderness,
                                        float& factor);
  // The axis with the larger moment of inertia; FALSE for equal moments (a
  // square), the axis then left as it was.
  virtual BOOL GetStrongAxis(int& axis);
  // Whether the dimensions describe a section (all above zero); TRUE here.
  virtual BOOL HasValidDimensions();
};
