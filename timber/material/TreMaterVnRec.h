#pragma once
// The timber material of a design document (list 114): the kind of timber,
// its strength class and climate class, the material factors and the
// characteristic values of its class. The class values are copied from the
// strength-class tables when the record is made and whenever another class
// is picked; afterwards they are ordinary editable columns. The record
// answers every material question of the capacity checks: design strengths
// per load-duration class, design moduli, kmod, the deformation divisor,
// depth factors, the load-sharing factor, the column buckling factor and the
// straightness factor.
//
// The statics' modulus (column 1) is E0 divided by the deformation divisor of
// load-duration class B in the record's climate class, and the statics'
// density (column 2) the characteristic density; both follow every change of
// the columns they come from.
//
// Used only as the base of sawn timber (CTreMaterKonstrRec), Nordic timber
// (CTreMaterNordicRec) and glulam (CTreMaterLimtreRec).

#include <array>
#include <memory>

#include "beam/statics/model/GenMatVnRec.h"

class CTreGeomVnRec;

class CTreMaterVnRec : public CGenMatVnRec {
  DECLARE_SERIAL(CTreMaterVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids (0 to 2 are the generic material's).
  static constexpr int kColTimberType = 3;
  static constexpr int kColStrengthClass = 4;
  static constexpr int kColClimateClass = 5;
  static constexpr int kColGammaM = 6;
  static constexpr int kColGamma2 = 7;
  static constexpr int kColFmk = 8;
  static constexpr int kColFt0k = 9;
  static constexpr int kColFt90k = 10;
  static constexpr int kColFc0k = 11;
  static constexpr int kColFc90k = 12;
  static constexpr int kColFvk = 13;
  static constexpr int kColE0k = 14;
  static constexpr int kColE0 = 15;
  static constexpr int kColE90 = 16;
  static constexpr int kColG = 17;
  static constexpr int kColRhok = 18;
  static constexpr int kColKls = 19;      // sawn and Nordic timber only
  static constexpr int kColRhoMean = 20;  // sawn and Nordic timber only

  // Timber types (column 3).
  static constexpr int kSawnTimber = 0;
  static constexpr int kNordicTimber = 1;
  static constexpr int kGlulam = 2;

  // Load-duration classes of the capacity records.
  static constexpr int kLoadPermanent = 0;
  static constexpr int kLoadLongTerm = 1;
  static constexpr int kLoadMediumTerm = 2;
  static constexpr int kLoadShortTerm = 3;
  static constexpr int kLoadInstantaneous = 4;

  // Axis codes of the profiles.
  static constexpr int kAxisY = 2;
  static constexpr int kAxisZ = 3;

  // The file format version from which GammaM holds the whole material
  // factor; older files kept it in two parts (GammaM x Gamma2).
  static constexpr int kSingleFactorVersion = 622;

  // The largest float: the value of a factor that does not apply.
  static constexpr float kNotApplicable = 3.4028235e38f;

  CTreMaterVnRec();
  ~CTreMaterVnRec() override;

  // A new record of the class of a timber type: 0 sawn, 1 Nordic, 2 glulam,
  // any other value sawn. The programs' run records make list 114's records
  // with it.
  static std::unique_ptr<CTreMaterVnRec> CreateForType(int timberType);

  // --- Overrides of records ----------------------------------------------------------
  // A new record takes its kind's material factors and its class's values; a
  // record read from a file older than format 622 has its two factors joined.
  void OnAttached(BOOL loadingOrUndoing) override;
  void DefineColumns(CVnDataExchange& exchange) override;
  // Refuses a strength class or climate class outside its table, each with
  // its message, and a material factor (GammaM, Gamma2) outside its limits
  // with the limits message; after a stored user change reloads the class values (column 4) and keeps the
  // statics' modulus and density in step (columns 5, 15, 18).
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  // When the record replaces a material of another timber type, the values
  // are taken over and the class values of this type loaded.
  void CopyFrom(CVnRecord* other) override;
  // Both go to the list that owns the record.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  void Print(CZebPrintFile* file) override;

  // --- Operations of the timber materials ----------------------------------------------
  // Copies the class's table values into columns 8 to 18 (and the sawn
  // timber's column 20), then sets the statics' modulus and density. FALSE
  // (nothing changed) for a class outside the table and in this base.
  virtual BOOL LoadClassValues(int classIndex);
  // Column 18.
  virtual float GetDensity();
  // Depth factor from the section's height (width); 1.0 in the base.
  virtual float GetDepthFactorH(CTreGeomVnRec* geometry);
  virtual float GetDepthFactorB(CTreGeomVnRec* geometry);
  // kls; 1.0 in the base.
  virtual float GetLoadSharingFactor();
  virtual BOOL IsSawnTimber();
  // The timber type of the class (the value of column 3).
  virtual int GetTimberType() const;
  // The number of strength classes of the kind; 0 in the base.
  virtual int GetClassCount() const;

  // Design strength f_d = f_k x kls x kmod x k_h / gammaM of a strength
  // column (8 to 13; 0.0 for others). k_h: for ft0k the smaller of both
  // depth factors when either flag is set; otherwise the height factor with
  // useH, else the width factor with useB, else 1.0.
  float GetDesignStrength(int column, int loadClass, CTreGeomVnRec* geometry, BOOL useH, BOOL useB);
  // A modulus column (14 to 17) divided by the deformation divisor of the
  // load class; 0.0 for other columns (the geometry is not used).
  float GetDeformationModulus(int column, int loadClass, CTreGeomVnRec* geometry);
  // GammaM x Gamma2.
  float GetMaterialFactor();
  // The table values at the record's climate class and the load class; 0.0
  // for a class outside the tables.
  float GetKmod(int loadClass);
  float GetDeformationDivisor(int loadClass);
  // The NS 3470 column curve for the relative slenderness: kc (at most 1.0)
  // and K, the ratio of the critical to the characteristic compression
  // stress. A slenderness of 0 or less, or a material without fc0k or fmk,
  // has no column curve: kc 1.0 and K not applicable (the largest float).
  void GetBucklingFactor(float slenderness, float& kc, float& criticalRatio);
  // The straightness factor beta: 0.004 for glulam, 0.006 for the others.
  float GetImperfection();
  // The message id when the material does not suit the kind of the profile
  // table (glulam tables 3, 6, 7 and 8), else 0.
  UINT CheckTableCompatibility(int tableIndex);

  int GetStrengthClass() const { return m_nStrengthClass; }
  int GetClimateClass() const { return m_nClimateClass; }

 protected:
  // Stores a computed value through the record's setter (undo item, views
  // told).
  void StoreValue(int column, float value);
  // The statics' modulus and density from their sources.
  void UpdateStaticsValues();
  // Stores the class values of columns 8 to 18, then the mean density
  // (column 20) when given, then the statics' modulus and density; TRUE.
  BOOL StoreClassValues(const std::array<float, 11>& values, const float* meanDensity);
  // The depth factor of a dimension in metres: (reference / d)^exponent for
  // d below the reference (d at least 40 mm), at most the cap.
  static float DepthFactor(float metres, float reference, float exponent, float cap);

  int m_nTimberType = 0;
  int m_nStrengthClass = 0;
  int m_nClimateClass = 0;
  float m_fGammaM = 1.3f;
  float m_fGamma2 = 1.0f;
  float m_fValues[11] = {};  // columns 8 to 18

 private:
  BOOL m_bLoading = FALSE;  // class values being loaded: no cascade
};
