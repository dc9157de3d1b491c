#pragma once
// The item machinery of the navigation tree as a plain tree control for
// dialogs and forms: its items carry tree nodes (deleted with their items),
// and it answers the forms' refresh (every node loads its bound cell) and
// commit (every node stores it).

#include "platform/gui/TreeCtrl.h"

class CTreeCtrlEx : public CTreeCtrl {
  DECLARE_DYNAMIC(CTreeCtrlEx)
  DECLARE_MESSAGE_MAP()

 public:
  CTreeCtrlEx();
  ~CTreeCtrlEx() override;

 protected:
  // 0x8003: TRUE when every node loaded; 0x8005: TRUE when every node stored.
  LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommit(WPARAM wParam, LPARAM lParam);
  void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
};
