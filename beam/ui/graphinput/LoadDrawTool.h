#pragma once
// The load tools of the graphic input: a click on a load gives it the
// tool's load type; a click elsewhere adds a load of the type at that place
// of the beam, with the intensity of the loads drawn before it. Over the
// loads the cursor shows the type.

#include "beam/ui/graphinput/BeamInputTool.h"

class CLoadFigure;

class CLoadDrawTool : public CBeamInputTool {
  DECLARE_DYNAMIC(CLoadDrawTool)

 public:
  explicit CLoadDrawTool(int loadType);
  ~CLoadDrawTool() override;

  void OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnSetCursor(CPoint point) override;

  int GetLoadType() const { return m_nLoadType; }
  // The cursor resource of a load type (161-164), 0 for none.
  static UINT CursorOfType(int type);

 protected:
  // The load figure under the press when it may be edited, else none.
  CLoadFigure* GetPressedLoadFigure() const;
  // A load under the point takes the tool's type; FALSE when none was hit.
  BOOL ChangeHitLoad(CLoadFigure* pFigure, CPoint point);

  int m_nLoadType;
};
