#pragma once
// A column (or wall) built into the beam at a support: a rotational spring
// k = 12 / (4 - ks) x Es x Is / Ls (N mm per radian) that the support adds to
// the node, and a share of the support moment. Columns: 0 name (unique in
// the column list), 1 type (0 rectangular, 1 circular, 2 wall, 3 general),
// 2 length Ls, 3 moment of inertia Is, 4 restraint factor at the far end ks,
// 5 modulus Es, 6 width b, 7 depth or wall thickness h, 8 and 9 outer and
// inner diameter. Is is computed from the dimensions of types 0 to 2 and
// typed for type 3; in the generic continuous beam the type always returns
// to 3.

#include <string>

#include "beam/statics/model/VnElemData.h"

class CArchive;
class CZebPrintFile;

class CSoylOpplVnElem : public CVnElemData {
  DECLARE_SERIAL(CSoylOpplVnElem)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColName = 0;
  static constexpr int kColType = 1;
  static constexpr int kColLength = 2;
  static constexpr int kColInertia = 3;
  static constexpr int kColRestraint = 4;
  static constexpr int kColEModulus = 5;
  static constexpr int kColWidth = 6;
  static constexpr int kColDepth = 7;
  static constexpr int kColOuterDiameter = 8;
  static constexpr int kColInnerDiameter = 9;

  // Column types.
  static constexpr int kRectangular = 0;
  static constexpr int kCircular = 1;
  static constexpr int kWall = 2;
  static constexpr int kGeneral = 3;

  CSoylOpplVnElem();
  ~CSoylOpplVnElem() override;

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // One column under "ZEBW Lodmar En Søylegeometri".
  CVnClipDataPtr CreateCopyData() override;
  // Appends the column of the one-column format to the owning list.
  void PasteData(COleDataObject* data) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  void DefineColumns(CVnDataExchange& exchange) override;
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;

  // The column as one row of its grid description.
  virtual void WriteClip(CArchive& ar);
  virtual void ReadClip(CArchive& ar);
  // Is from the dimensions of the type (types 0 to 2), as a told edit.
  virtual BOOL ComputeInertia();
  virtual void Print(CZebPrintFile* file);

  // k = 12 / (4 - ks) x Es x Is / Ls.
  float GetSpringStiffness();
  std::string GetName() const { return m_strName; }

  // The type rule of a beam kind: the type the column is to have.
  static int ApplyTypeRule(int beamKind, int type);

 protected:
  std::string m_strName;
  int m_nType = kGeneral;
  float m_fLength = 2500.0f;
  float m_fInertia = 6.75e8f;
  float m_fRestraint = 0.0f;
  float m_fEModulus = 20000.0f;
  float m_fWidth = 300.0f;
  float m_fDepth = 300.0f;
  float m_fOuterDiameter = 300.0f;
  float m_fInnerDiameter = 0.0f;
};
