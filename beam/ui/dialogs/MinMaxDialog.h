#pragma once
// The values of one section point: its span's number, its place in the
// span, the largest and the smallest moment and shear force and the
// largest and the smallest displacement, all read-only. The values are
// those of one combination (mode -1) or of the ultimate (mode 0) or the
// serviceability (mode 1) extremes; the displacement fields stay empty
// where there is no displacement record (a combination without
// deflections). OK closes it.

#include <memory>

#include "beam/ui/dialogs/BjelkeDialog.h"

class CVnRecord;
class CVnSpreadInfo;
class CVnTverrElem;

class CMinMaxDialog : public CBjelkeDialog {
  DECLARE_DYNAMIC(CMinMaxDialog)

 public:
  // The controls.
  static constexpr int kSpanNumber = 1480;
  static constexpr int kPosition = 1490;
  static constexpr int kMaxMoment = 1498;
  static constexpr int kMinMoment = 1506;
  static constexpr int kMaxShear = 1510;
  static constexpr int kMinShear = 1518;
  static constexpr int kMaxDisplacement = 1264;
  static constexpr int kMinDisplacement = 1268;

  CMinMaxDialog(CVnTverrElem* pPoint, int spanIndex, int mode, CVnRecord* pCombination, UINT nIDTemplate,
                CWnd* pParentWnd = nullptr);
  ~CMinMaxDialog() override;

  void InitDialogData() override;
  BOOL OnInitDialog() override;

  // The records shown: the section forces and the displacements (none when
  // there is none).
  CVnRecord* GetValuesRecord() const;
  CVnRecord* GetDisplacementRecord() const;
  int GetMode() const { return m_nMode; }

 protected:
  // The record at the row of the point's list (else of its statics
  // object's list).
  CVnRecord* FindRecord(int listId, int row) const;

  CVnTverrElem* m_pPoint;
  int m_nSpanIndex;
  int m_nMode;
  CVnRecord* m_pCombination;
  std::unique_ptr<CVnSpreadInfo> m_pValues;
  std::unique_ptr<CVnSpreadInfo> m_pDisplacements;
};
