#pragma once
// The base of the views that show results as output rather than as editable
// tables (the graphic views of the profile library and of cross-sections).
// It draws nothing itself, repaints when the data it shows change, and turns
// the document's update hints 32785, 32809, 32810, 32817 and 32818 into the
// framework's window messages of the same number (wParam 1, lParam the hint
// object), so that derived views handle them in their message maps; every
// other hint leaves the view as it is. A view that lists records owns one
// grid description of them.

#include <memory>

#include "platform/gui/View.h"

class CKjoringRecord;
class CVnDataSource;
class CVnSpreadInfo;

class CVnOutputView : public CView {
  DECLARE_DYNAMIC(CVnOutputView)
  DECLARE_MESSAGE_MAP()

 public:
  CVnOutputView();
  // Deletes the grid description.
  ~CVnOutputView() override;

  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  // A derived view's reaction to an object named by an update hint; 1.
  virtual int OnUpdateObject(CObject* pHintObject);

  // Makes the view's grid description (once): bound to the owner and given
  // the main data source.
  void CreateSpreadInfo(CVnDataSource* pOwner, CVnDataSource* pSource);
  // Grid column n shows the record column (no sub column, no other source).
  void DefineSpreadColumn(int recordColumn, int gridColumn);
  CVnSpreadInfo* GetSpreadInfo() const { return m_pSpreadInfo.get(); }

 protected:
  // 0x8004, 0x8007, 0x8008 and 0x8029: the whole view is repainted.
  LRESULT OnDataChanged(WPARAM wParam, LPARAM lParam);

 private:
  std::unique_ptr<CVnSpreadInfo> m_pSpreadInfo;
};

// The run record of the view's document, or none when the view has no
// document (or its document has none).
CKjoringRecord* GetViewRunRecord(const CView* pView);
