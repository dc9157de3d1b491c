#pragma once
// The list view of one profile table: its profiles in a grid. New and
// delete in its navigation bar act (and are enabled) only while the table
// may be changed. Hint 26210 (editing switched on or off) has the view
// decide again which fields may be edited. A table chosen in the tree (0x8033) is bound as AttachSource
// binds a link's.

#include "framework/ui/forms/ObjectListView.h"

class CProLibProfilKjoringRec;
class CVnDataSource;

class CProLibProfil_ListView : public CObjectListView {
  DECLARE_DYNAMIC(CProLibProfil_ListView)
  DECLARE_MESSAGE_MAP()

 public:
  explicit CProLibProfil_ListView(UINT nIDTemplate);
  ~CProLibProfil_ListView() override;

  // Which fields may be edited; nothing here.
  virtual void UpdateReadOnly();
  // Binds the table (a link's data source, the table's holder); FALSE for
  // none.
  virtual BOOL BindSource(CVnDataSource* source);
  BOOL AttachSource(CVnChangeView* pLink) override;

  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  void OnUpdateNavigate(CCmdUI* pCmdUI) override;
  void OnNavNew() override;
  void OnNavDelete() override;

  // The run record of the view's table document (none in other documents).
  CProLibProfilKjoringRec* GetTableRoot() const;
  // Whether the table may be changed.
  BOOL IsTableModifiable() const;

 protected:
  LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
};
