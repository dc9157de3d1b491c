#pragma once
// The item view of one profile of a profile table. New and delete in its
// navigation bar act (and are enabled) only while the table may be changed;
// the overview shows the profile's table. Hint 26210 (editing switched on
// or off) has the view decide again which fields may be edited. A profile chosen in the tree (0x8033)
// is bound as AttachSource binds a link's.

#include "framework/ui/forms/ObjectItemView.h"

class CProLibProfilKjoringRec;
class CVnDataSource;

class CProLibProfilView : public CObjectItemView {
  DECLARE_DYNAMIC(CProLibProfilView)
  DECLARE_MESSAGE_MAP()

 public:
  explicit CProLibProfilView(UINT nIDTemplate);
  ~CProLibProfilView() override;

  // Which fields may be edited; nothing here.
  virtual void UpdateReadOnly();
  // Binds the profile (a link's data source); FALSE for none.
  virtual BOOL BindSource(CVnDataSource* source);
  BOOL AttachSource(CVnChangeView* pLink) override;

  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
  void OnUpdateNavigate(CCmdUI* pCmdUI) override;
  void OnNavNew() override;
  void OnNavDelete() override;
  void OnNavOverview() override;

  // The run record of the view's table document (none in other documents).
  CProLibProfilKjoringRec* GetTableRoot() const;
  // Whether the table may be changed.
  BOOL IsTableModifiable() const;

 protected:
  LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
};
