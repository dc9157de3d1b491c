#pragma once
// A solid rectangular timber section h x b (metres): its section constants,
// stresses, lateral-torsional slenderness, its drawing with dimensions, and
// its constants in a report. Height and width are the only inputs; the
// constants (columns 5 to 11) are recomputed from them whenever either
// changes, and a height or width that is not above zero is refused.
//
// A rectangular timber section reports the geometry type code 29; its ASCII
// table line has five value columns (h and b are read from it, the
// constants written behind them are informative).

#include "timber/profiles/TreProfil.h"

class C_Rekt_Tre_Profil : public CTreProfil {
  DECLARE_SERIAL(C_Rekt_Tre_Profil)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids (0 to 2 are the library profile's).
  static constexpr int kColHeight = 3;    // h (m)
  static constexpr int kColWidth = 4;     // b (m)
  static constexpr int kColSurface = 5;   // 2 (b + h), m2/m
  static constexpr int kColArea = 6;      // A = b h
  static constexpr int kColHalfArea = 7;  // 1000 x A x 0.5, not printed
  static constexpr int kColIy = 8;        // b h^3 / 12
  static constexpr int kColIz = 9;        // h b^3 / 12
  static constexpr int kColWy = 10;       // b h^2 / 6
  static constexpr int kColWz = 11;       // h b^2 / 6

  static constexpr int kGeometryTypeCode = 29;

  C_Rekt_Tre_Profil();
  ~C_Rekt_Tre_Profil() override;

  // --- Overrides of records -----------------------------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // A new profile gets the constants of its default dimensions.
  void OnAttached(BOOL loadingOrUndoing) override;
  // Refuses a height or width that is not above zero, with a message;
  // recomputes the constants after a stored change of either. After a
  // stored change of h, b or a constant the geometries that use the profile
  // take their values from it again.
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;

  // --- Operations of the library profile ------------------------------------------------
  // World window of the section drawing: 700 x 700, margins 40, world from
  // (3m, m) over (b + 4m, h + 3m), m = 0.1 max(h, b), flags 52.
  void DrawSection(CVnDrawing* drawing, int flag) override;
  // The filled outline, its height and width in millimetres on dimension
  // lines, and the name (when given) beside it.
  void DrawSectionNamed(CVnDrawing* drawing, const char* name) override;
  // A group of label-and-value lines: the name (with the flag), h, b, Flate,
  // Atot, Iy, Iz, Wy, Wz with their descriptions, symbols and units.
  void PrintConstants(CZebPrintFile* file, BOOL withName) override;
  int GetValueColumnCount() override;
  std::unique_ptr<CProLibProfilInfo> CreateSpreadInfo() override;

  // --- View link, copy and paste -------------------------------------------------------
  // Link 0, when made: the profile's item view with its drawing below, the
  // profile clipboard format of its table's kind, the table's tree image.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // The profile, with its table path, under the profile format of its kind.
  CVnClipDataPtr CreateCopyData() override;
  // When the data object offers a timber format, the profile's list pastes.
  void PasteData(COleDataObject* data) override;
  // The tree image of a table by its index: 20 glulam (3, 6, 7, 8), 29
  // veneer (4), 11 sawn timber (0, 1, 2, 5), 41 any other.
  static int GetTableImage(int tableIndex);

  // --- Section questions ------------------------------------------------------------------
  void ComputeConstants() override;
  float GetRadiusOfGyration(int axis) override;
  float GetSectionModulus(int axis) override;
  float GetMomentOfInertia(int axis) override;
  float GetArea() override;
  float GetHeight() override;
  float GetWidth() override;
  BOOL ComputeStresses(CVnRecord* forces, CVnRecord* stresses) override;
  float GetCombinedStressY(CVnRecord* stresses) override;
  float GetCombinedStressZ(CVnRecord* stresses) override;
  // lambda_m = sqrt(1.3 h fmk l / (1000 b^2 E0k)) (l in mm); kcrit 1.0 up to
  // 0.75, 1.56 - 0.75 lambda_m below 1.4, 1 / lambda_m^2 from 1.4 on.
  BOOL GetLateralBucklingFactor(CTreMaterVnRec* material, float length, float& slenderness,
                                float& factor) override;
  // h and b above zero.
  BOOL HasValidDimensions() override;

 private:
  float m_fHeight = 0.0f;
  float m_fWidth = 0.0f;
  float m_fSurface = 0.0f;
  float m_fArea = 0.0f;
  float m_fHalfArea = 0.0f;
  float m_fIy = 0.0f;
  float m_fIz = 0.0f;
  float m_fWy = 0.0f;
  float m_fWz = 0.0f;
  // Set while the constants are recomputed from h and b (not stored).
  BOOL m_bComputing = FALSE;
};
