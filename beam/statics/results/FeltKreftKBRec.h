#pragma once
// The section-force summary of one span for one combination (records 0 and 1
// of the span's list: the ultimate and serviceability extremes): 1 the
// distance from the left support to the largest span moment (mm), 2 the
// largest span moment (kNm), 3 and 4 moment and shear at the left end, 5 and
// 6 at the right end, 7 "**" when the largest group-A moment lies inside the
// span above both end values, else two blanks. Valid after a statics run.

#include <string>

#include "beam/statics/results/FeltKreftVnRec.h"

class CFeltKreftKBRec : public CFeltKreftVnRec {
  DECLARE_SERIAL(CFeltKreftKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColPosition = 1;
  static constexpr int kColSpanMoment = 2;
  static constexpr int kColLeftMoment = 3;
  static constexpr int kColLeftShear = 4;
  static constexpr int kColRightMoment = 5;
  static constexpr int kColRightShear = 6;
  static constexpr int kColMarker = 7;

  CFeltKreftKBRec();
  ~CFeltKreftKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  DWORD GetViewCalcFlags(CVnChangeView* link) override;

  void Reset() override;
  BOOL AddSection(CVnRecord* sectionResult, int index, int count, double x) override;

 protected:
  float m_values[7] = {};
  std::string m_strMarker;

 private:
  // Outside the columns: the group-A moment of the previous section, whether
  // it was rising, and the largest interior peak so far.
  double m_dPrevious = 0.0;
  BOOL m_bRising = FALSE;
  double m_dPeak = 0.0;
};
