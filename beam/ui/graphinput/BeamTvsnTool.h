#pragma once
// The cross-section tool of the graphic input: a click on a span gives it
// the run record's standard cross-section.

#include "beam/ui/graphinput/BeamInputTool.h"

class CBeamTvsnTool : public CBeamInputTool {
  DECLARE_DYNAMIC(CBeamTvsnTool)

 public:
  // The cursor of the standard section.
  static constexpr UINT kStandardCursor = 165;

  explicit CBeamTvsnTool(int sectionKind);
  ~CBeamTvsnTool() override;

  void OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnSetCursor(CPoint point) override;

  int GetSectionKind() const { return m_nSectionKind; }

 private:
  int m_nSectionKind;
};
