#pragma once
// The base of the help pane's three views: framework form views of form 919
// (one text control that the view stretches over its whole client area, on
// the help background).
// The views keep nothing: every paint asks the pane for its current help
// source and lets it fill the text control (the derived views say how).

#include "framework/ui/forms/VnFormView.h"

class CTegneInfo;

class CHelpAllView : public CVnFormView {
  DECLARE_DYNCREATE(CHelpAllView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 919;
  // The help topic of the help pane.
  static constexpr int kTextId = 919;

  CHelpAllView();

  // The help source of the pane the view lies in (the view's parent is the
  // help splitter, the splitter's parent the help pane); null when there is
  // none or the view lies elsewhere.
  CTegneInfo* GetHelpInfoOfPane() const;
  // The text fills the view; a text taller than the view makes it scroll.
  void OnInitialUpdate() override;
  CWnd* GetTextControl() const { return GetDlgItem(kTextId); }

 protected:
  void OnSize(UINT nType, int cx, int cy) override;
  BOOL OnEraseBkgnd(CDC* pDC) override;
  // The static texts: transparent on the help background; other controls as
  // in every form view.
  LRESULT OnCtlColorStatic(WPARAM wParam, LPARAM lParam);
  // The text control shows what the help source gives it; without a source
  // the view is empty.
  void OnPaint() override;
  virtual void ShowHelp(CTegneInfo* pInfo, CWnd* pText);

 private:
  // The text control as wide as the view and as high as the view or its
  // text, whichever is higher; the view scrolls over the rest.
  void FitTextToView();
};
