#pragma once
// A support of the continuous beam. Columns (after the node's 0 to 2): 3 and
// 4 support flags that are only stored, 5 an additional rotational spring (N
// mm/rad), 6 the deviation from the support centre and 7 the support width
// (mm), 8 the support type, 9 the span to the right, 10 the column above, 11
// the column below.
//
// Support types: 0 "Utkrager" (free cantilever end, no rotational freedom),
// 1 "Fri", 2 "Fjær", 3 "Søyle under", 4 "Søyle over", 5 "Søyle under/over",
// 6 "Innspent" (rotation held). The type is the node's degree-of-freedom
// code. Interior supports are never cantilever ends or fixed, column
// references exist only where the type uses them, and a cantilever end has
// no width and no deviation.

#include "beam/statics/model/KnuteOpplElem.h"

class CSoylOpplVnElem;

class CKnuteOpplKBElem : public CKnuteOpplElem {
  DECLARE_SERIAL(CKnuteOpplKBElem)
  DECLARE_VN_RECORDINFO()

 public:
  // Column ids.
  static constexpr int kColFlag3 = 3;
  static constexpr int kColFlag4 = 4;
  static constexpr int kColSpring = 5;     // N mm per radian
  static constexpr int kColDeviation = 6;  // mm
  static constexpr int kColWidth = 7;      // mm
  static constexpr int kColType = 8;
  static constexpr int kColRightSpan = 9;
  static constexpr int kColColumnAbove = 10;
  static constexpr int kColColumnBelow = 11;

  // Support types.
  static constexpr int kCantilever = 0;
  static constexpr int kSimple = 1;
  static constexpr int kSpring = 2;
  static constexpr int kColumnBelow = 3;
  static constexpr int kColumnAbove = 4;
  static constexpr int kColumnsBoth = 5;
  static constexpr int kFixed = 6;

  CKnuteOpplKBElem();
  ~CKnuteOpplKBElem() override;

  // A support attached by the user into a list of more supports gets its
  // span.
  void OnAttached(BOOL loadingOrUndoing) override;
  // A support the user deletes takes the span on its left along.
  void OnDelete(BOOL closingOrUndoing) override;
  void DefineColumns(CVnDataExchange& exchange) override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  CVnRecord* ResolvePointer(int column, int storedIndex) override;
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  int GetDofCode() override;
  // 5171, 1808, 1809 or 0.
  UINT CheckData() override;

  // Column 5 plus the spring stiffness of the column below (types 3 and 5)
  // and of the column above (types 4 and 5).
  float GetRotationalStiffness();
  // The shares of the support moment taken by the spring, the column below
  // and the column above; (0, 1, 0) when the support has no stiffness. The
  // total stiffness is the result.
  double GetMomentShares(double& spring, double& below, double& above);
  // The first or the last support.
  BOOL IsEndNode();
  // An interior support of type 0 or 6: 1, or with fix the type set to 1 and
  // -1; otherwise 0.
  int FixInteriorType(BOOL fix);

  int GetType() const { return m_nType; }
  CSoylOpplVnElem* GetColumnBelow();
  CSoylOpplVnElem* GetColumnAbove();

 protected:
  BOOL m_bFlag3 = TRUE;
  BOOL m_bFlag4 = FALSE;
  float m_fSpring = 0.0f;
  float m_fDeviation = 0.0f;
  float m_fWidth = 300.0f;
  int m_nType = 1;
  CVnRecordPtr m_rightSpan;
  CVnRecordPtr m_columnAbove;
  CVnRecordPtr m_columnBelow;
};
