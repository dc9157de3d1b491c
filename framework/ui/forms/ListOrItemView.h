#pragma once
// The form view of a data group that is a list, or one record of a list,
// with a navigation bar: previous (26040), overview (26041), new (26042),
// edit (26043), delete (26044), next (26045) and, in views that offer it,
// "Bruk objekt" (26046). The bar takes the place of the form's group box
// 23234 (the box is hidden, the bar's bottom sits on the box's bottom edge
// at its left edge) and shows the images of the program's bitmap 99; its
// tips and prompts are the commands' strings, shown by the main frame.
//
// The commands call the navigation operations, which do nothing here; the
// list view and the item view fill them in. Their enabling is the view's
// OnUpdateNavigate, asked both through the view's own command routing and,
// for the upper view of a document window, by the program's frame.

#include "framework/data/FrameworkStrings.h"
#include "framework/ui/forms/ZebAlfaFormView.h"
#include "platform/gui/ToolBar.h"

class CListOrItemView : public CZebAlfaFormView {
  DECLARE_DYNAMIC(CListOrItemView)
  DECLARE_MESSAGE_MAP()

 public:
  // The group box the bar takes the place of, the bar's id and bitmap.
  static constexpr int kNavBoxId = 23234;
  static constexpr UINT kNavBarId = 59401;
  static constexpr UINT kNavBitmapId = 99;
  // The commands.
  static constexpr UINT kNavPrevious = 26040;
  static constexpr UINT kNavOverview = 26041;
  static constexpr UINT kNavNew = 26042;
  static constexpr UINT kNavEdit = 26043;
  static constexpr UINT kNavDelete = 26044;
  static constexpr UINT kNavNext = 26045;
  static constexpr UINT kNavUse = 26046;

  explicit CListOrItemView(UINT nIDTemplate, BOOL bGridOption = FALSE);
  ~CListOrItemView() override;

  // The data group's initial update, then the navigation bar over the group
  // box (the view works without it when it cannot be made).
  void OnInitialUpdate() override;

  // The number of buttons shown, from 26040 on: 6; 7 adds "Bruk objekt".
  virtual int GetNavButtonCount();
  virtual void OnNavOverview();
  virtual void OnNavPrevious();
  virtual void OnNavNew();
  virtual void OnNavEdit();
  virtual void OnNavDelete();
  virtual void OnNavNext();

  CToolBar& GetNavBar() { return m_wndNavBar; }

 protected:
  // The tool-tip notifications go on to the main window.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void OnNavCommand(UINT nID);
  void OnUpdateNavCommand(CCmdUI* pCmdUI);
  // Makes and places the bar; FALSE (no bar) when a step fails.
  BOOL CreateNavBar();

  CToolBar m_wndNavBar;
};
