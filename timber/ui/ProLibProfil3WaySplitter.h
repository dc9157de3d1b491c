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

  // The share of the right-hand height the upper pane takes before the
  // user has sized the panes: high enough for a profile's item view (the
  // tree keeps the frame's fifth of the width and scrolls sideways).
  static constexpr double kUpperShare = 0.68;

  const CRuntimeClass* GetUpperViewClass() override;
  const CRuntimeClass* GetLowerViewClass() override;

 protected:
  // The panes as the frame makes them; then, unless the user's settings
  // keep sizes of their own, the tree and the upper pane at their shares.
  BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
  // A window made while the main window was still hidden (the standard
  // table at start) was sized from a main window that was not laid out
  // yet: when it is first shown over a shown main window it takes the size
  // a new window gets now, and its panes their shares of it.
  void OnShowWindow(BOOL bShow, UINT nStatus) override;

  BOOL OnUpperViewCommand(UINT nID);
  void OnUpdateUpperViewCommand(CCmdUI* pCmdUI);

 private:
  // Unless the user's settings keep pane sizes of their own, the upper pane
  // takes its share of the height of a window of the size.
  void ApplyPaneShares(int width, int height);

  BOOL m_bSizeWhenShown = FALSE;
};
