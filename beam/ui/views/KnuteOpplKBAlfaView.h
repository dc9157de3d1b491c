#pragma once
// The main geometry (form 201): the supports grid 2000 and the spans grid
// 2001 side by side, neither of which inserts or deletes rows itself: spans
// are added and removed in the graphic input below, and added with the data
// tree's "Nytt felt", which leaves the new span's length here ready for
// typing; the supports follow the spans. A row chosen in either grid shows
// its support or span in the other panes. The column and cross-section
// choices follow their lists.

#include <memory>
#include <string>
#include <vector>

#include "beam/statics/grids/KnuteOpplVKBInfo.h"
#include "beam/statics/grids/StavKBInfo.h"
#include "framework/ui/forms/ZebAlfaFormView.h"

class CKnuteOpplKBSpreadControl;
class CStavKBSpreadControl;

class CKnuteOpplKBAlfaView : public CZebAlfaFormView {
  DECLARE_DYNCREATE(CKnuteOpplKBAlfaView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kFormId = 201;
  static constexpr int kSupportGrid = 2000;
  static constexpr int kSpanGrid = 2001;
  static constexpr LPARAM kGeometryHint = 32871;

  CKnuteOpplKBAlfaView();
  ~CKnuteOpplKBAlfaView() override;

  // The span grid's description first, then the framework's handling.
  void OnInitialUpdate() override;
  void BindControls() override;
  CVnSpreadInfo* GetSpreadInfo() override { return &m_nodeInfo; }
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

  // Makes the span grid's description (owned by the view).
  virtual void CreateBarInfo();
  // Lays out the span grid.
  virtual void FormatGrid();
  // The choice lists of the columns below and above, and of the
  // cross-sections, from their lists; the grid redrawn.
  void RefreshNodeGrid();
  void RefreshSpanGrid();

  CKnuteOpplKBSpreadControl* GetSupportGrid() const { return m_pSupportGrid; }
  CStavKBSpreadControl* GetSpanGrid() const { return m_pSpanGrid; }
  CStavKBInfo* GetBarInfo() const { return m_pBarInfo.get(); }
  // The length cell of the span (0-based) becomes the spans grid's active
  // cell and the grid takes the focus, so that what is typed next replaces
  // the length; FALSE when the grid has no such row.
  BOOL EditSpanLength(int span);

 protected:
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam);
  LRESULT OnSelectObject(WPARAM wParam, LPARAM lParam);
  LRESULT OnDataReplaced(WPARAM wParam, LPARAM lParam);
  // The lists of the document changed: the grids offer the columns and
  // cross-sections anew when they are not those they offer.
  LRESULT OnListsChanged(WPARAM wParam, LPARAM lParam);
  void FormatNodeGrid();

  CKnuteOpplVKBInfo m_nodeInfo;
  std::unique_ptr<CStavKBInfo> m_pBarInfo;
  CKnuteOpplKBSpreadControl* m_pSupportGrid = nullptr;
  CStavKBSpreadControl* m_pSpanGrid = nullptr;
  // The names the grids offer now: columns, cross-sections.
  std::vector<std::string> m_shownColumns;
  std::vector<std::string> m_shownSections;
};
