#pragma once
// The docking help pane: a splitter of three rows with the help views (the
// sketch, the field text and the form text of the focused control's help
// information). When the pane is resized the field text's row keeps its
// height and the other two keep their proportions; the heights are kept in the per-user settings (key
// "Deling" of section "Oppsett1").

#include <array>
#include <vector>

#include "framework/ui/VnAuditFinding.h"
#include "platform/gui/DockingBar.h"
#include "platform/gui/SplitterWnd.h"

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
  // A help information that goes away is forgotten. When the pane showed
  // it (a dialog's, now closed), the pane shows the help of the document
  // window in front again once the messages waiting now are handled,
  // unless other help came meanwhile (the next dialog's).
  void ForgetHelpInfo(CTegneInfo* pInfo);
  // The message that carries it.
  static constexpr UINT kPostedFrontHelp = WM_APP + 0x110;
  // Applies the stored split once.
  void RestoreSplit();

  // The row's height as laid out (0 without the splitter).
  int GetRowHeight(int row) const;
  // The help view of the row; null when the splitter could not be made.
  CWnd* GetPane(int row) const;
  int GetTitleId() const { return m_nTitleId; }
  int GetControlId() const { return m_nControlId; }
  int GetSubId() const { return m_nSubId; }

  // The check of the views: the help shown against the document windows.
  // The pane shows no form's help of a document window other than the
  // active one, and nothing when no document window is left; the topic and
  // field texts painted are those of the help shown (the topic the form's
  // own). A pane left alone while a dialog or another window has the focus
  // is not looked at. One finding each.
  void FindStaleHelp(std::vector<CVnAuditFinding>& findings);

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnDestroy() override;
  void OnSize(UINT nType, int cx, int cy) override;
  LRESULT OnPostedFrontHelp(WPARAM wParam, LPARAM lParam);

 private:
  // Gives the rows their heights and lays the splitter out again.
  void SetRowHeights(const std::array<int, kRows>& heights);
  std::array<int, kRows> GetRowHeights() const;
  // The rows' proportions and the field text's height become those of now.
  void TakeShares();
  BOOL HasSplitter() const { return m_wndSplitter.m_hWnd != nullptr; }

  CSplitterWnd m_wndSplitter;
  // The rows' proportions (at first those of the rows' initial heights,
  // 200, 20 and 80) and their heights as last laid out.
  std::array<float, kRows> m_shares{2.0f / 3.0f, 1.0f / 15.0f, 4.0f / 15.0f};
  // The field text's row, one line high until the user moves it.
  int m_nTextRowHeight = 20;
  std::array<int, kRows> m_laidOut{};
  CTegneInfo* m_pHelpInfo = nullptr;
  int m_nFormId = 0;
  int m_nTitleId = 0;
  int m_nControlId = 0;
  int m_nSubId = 0;
  BOOL m_bSplitNotRestored = TRUE;
};
