#pragma once
// The support tools of the graphic input: a click on a support gives it the
// tool's support type; a click beside the beam adds a support there, with
// the span up to it behind the beam's end or splitting the span it lies in.
// Over the beam the cursor shows the type.

#include "beam/ui/graphinput/BeamInputTool.h"

class CBeamDrawTool : public CBeamInputTool {
  DECLARE_DYNAMIC(CBeamDrawTool)

 public:
  // "Feltet må være på positiv akse"
  static constexpr UINT kIdsNotPositive = 5169;

  explicit CBeamDrawTool(int supportType);
  ~CBeamDrawTool() override;

  void OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnSetCursor(CPoint point) override;

  int GetSupportType() const { return m_nSupportType; }
  // The cursor resource of a support type (150-155), 0 for none.
  static UINT CursorOfType(int type);

 private:
  int m_nSupportType;
};
