#pragma once
// The docking help pane: three panes stacked in rows (the sketch, the field
// text and the view text of the focused control's help information), whose
// heights keep their proportions when the pane is resized and are kept in the
// per-user settings (key "Deling" of section "Oppsett1"). The panes' contents
// are the help views; until they exist the rows are empty windows.

#include <array>
#include <memory>

#include "platform/gui/DockingBar.h"

class CTegneInfo;

class CHelpDockingWnd : public CDockingBar {
  DECLARE_DYNAMIC(CHelpDockingWnd)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kRows = 3;
  static constexpr int kMinRowHeight = 10;

  CHelpDockingWnd();
  ~CHelpDockingWnd() override;

  // The focused control's help information: a new one becomes current and
  // the pane repaints; the same one repaints the sketch and the field text;
  // none clears the current one.
  virtual void ShowHelpInfo(CTegneInfo* pInfo, int nFormId, int nTitleId, int nControlId, int nSubId);
  CTegneInfo* GetHelpInfo() const { return m_pHelpInfo; }
  int GetFormId() const { return m_nFormId; }
  // A help information that goes away is forgotten.
  void ForgetHelpInfo(CTegneInfo* pInfo);
  // Applies the stored split once.
  void RestoreSplit();

  int GetRowHeight(int row) const { return m_rowHeights[static_cast<size_t>(row)]; }
  CWnd* GetPane(int row) const { return m_panes[static_cast<size_t>(row)].get(); }
  int GetTitleId() const { return m_nTitleId; }
  int GetControlId() const { return m_nControlId; }
  int GetSubId() const { return m_nSubId; }

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnDestroy() override;
  void OnSize(UINT nType, int cx, int cy) override;

 private:
  // Places the rows one below the other with their heights.
  void LayoutRows();

  std::array<std::unique_ptr<CWnd>, kRows> m_panes;
  std::array<int, kRows> m_rowHeights{200, 20, 80};
  CTegneInfo* m_pHelpInfo = nullptr;
  int m_nFormId = 0;
  int m_nTitleId = 0;
  int m_nControlId = 0;
  int m_nSubId = 0;
  BOOL m_bSplitNotRestored = TRUE;
};
