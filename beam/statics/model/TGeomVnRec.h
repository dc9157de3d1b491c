#pragma once
// The base of every cross-section geometry of the beam: the name by which
// spans choose it, its kind code, the area A (self-weight) and the moment of
// inertia I (bending stiffness), section values of the derived kinds, and the
// standard flag that new spans follow. Each class has a fixed kind code,
// given to its constructor, which is the default and the enforced value of
// column 1 (0 for the generic section; the timber program's kinds are 28 to
// 31).

#include <string>

#include "beam/statics/model/VnElemData.h"

class CArchive;
class CVnDrawing;
class CZebPrintFile;

class CTGeomVnRec : public CVnElemData {
  DECLARE_SERIAL(CTGeomVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColName = 0;
  static constexpr int kColKind = 1;
  static constexpr int kColArea = 2;     // mm2
  static constexpr int kColValue3 = 3;   // derived kinds only
  static constexpr int kColInertia = 4;  // mm4
  static constexpr int kColValue5 = 5;
  static constexpr int kColValue6 = 6;
  static constexpr int kColValue7 = 7;
  static constexpr int kColStandard = 8;

  // The record type under which the run record adjusts the columns.
  static constexpr int kRecordType = 112;
  // Column 8 is stored from this format version on.
  static constexpr int kStandardFlagVersion = 602;

  CTGeomVnRec();
  ~CTGeomVnRec() override;

  // --- Overrides -------------------------------------------------------------------
  // Column 1 takes the class's kind.
  void OnAttached(BOOL loadingOrUndoing) override;
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsColumnInFile(int column) override;
  void DefineColumns(CVnDataExchange& exchange) override;
  // Tells OnEdited and accepts.
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;

  // --- Operations of the geometry kinds -----------------------------------------
  // The geometry as a clipboard row; nothing in the base.
  virtual void WriteClip(CArchive& ar);
  virtual void ReadClip(CArchive& ar);
  // The height of the section (the span spaces its section points by 0.7
  // times it); 0 in the base.
  virtual float GetHeight();
  // Whether the section serves the argument's use; TRUE in the base.
  virtual BOOL IsSuitable(int use);
  // Told of every edit; TRUE in the base.
  virtual BOOL OnEdited(int argument);
  // Writes the geometry into the report; nothing in the base.
  virtual void Print(CZebPrintFile* file);
  // Two hooks of the derived kinds; nothing in the base.
  virtual void OnKindHook1(int argument);
  virtual void OnKindHook2(int argument);
  // Draws the section's sketch; nothing in the base.
  virtual void DrawSection(CVnDrawing* drawing, float x, float y, float size, float width);
  // 0 when the data is complete, else the id of a message.
  virtual UINT CheckData();
  // Column 8.
  virtual BOOL IsStandard();
  // Sets column 8 as a stored, notified edit (so the standard rule runs).
  virtual void SetStandard(BOOL standard);

  int GetClassKind() const { return m_nClassKind; }
  const std::string& GetName() const { return m_strName; }
  float GetArea() const { return m_fArea; }
  float GetInertia() const { return m_fInertia; }

 protected:
  explicit CTGeomVnRec(int classKind);

  // The kind of the class (not a column).
  int m_nClassKind;

  std::string m_strName;
  int m_nKind = 0;
  float m_fArea = 0.0f;
  float m_fValue3 = 0.0f;
  float m_fInertia = 0.0f;
  float m_fValue5 = 0.0f;
  float m_fValue6 = 0.0f;
  float m_fValue7 = 0.0f;
  BOOL m_bStandard = FALSE;
};
