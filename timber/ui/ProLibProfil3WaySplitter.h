#pragma once
// The window of a profile table: the tree of its groups, tables and
// profiles, and on the right a table's list or a profile's item view over
// the profile's drawing; both right panes start empty. Its placement and
// pane sizes are kept as window 2. "Nytt tverrsnitt" (26042) and "Slett
// tverrsnitt" (26044) go to the upper view, which also decides whether the
// navigation commands (26040-26045) are enabled.

#include "framework/ui/3WaySplitterFrame.h"

class CProLibProfil3WaySplitter : public C3WaySplitterFrame {
  DECLARE_DYNCREATE(CProLibProfil3WaySplitter)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kWindowNumber = 2;

  CProLibProfil3WaySplitter();
  ~CProLibProfil3WaySplitter() override;

  // Shares of the window the panes take before the user has sized them:
  // the tree wide enough for the names of the tables' kinds and tables, the
  // upper pane high enough for a profile's item view.
  static constexpr double kTreeShare = 0.36;
  // In a narrow window the tree keeps this width, up to half the window.
  static constexpr int kTreeMinWidth = 260;
  static constexpr double kUpperShare = 0.68;

  const CRuntimeClass* GetUpperViewClass() override;
  const CRuntimeClass* GetLowerViewClass() override;

 protected:
  // The panes as the frame makes them; then, unless the user's settings
  // keep sizes of their own, the tree and the upper pane at their shares.
  BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;

  BOOL OnUpperViewCommand(UINT nID);
  void OnUpdateUpperViewCommand(CCmdUI* pCmdUI);
};
