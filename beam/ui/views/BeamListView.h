#pragma once
// The base of the beam's list views: the grid 23235 is a read-only node
// list whose rows open their records at a view index, it keeps its place
// below the navigation bar, and it has one or more static columns bound to
// the view's grid description.

#include <memory>

#include "framework/ui/forms/ObjectListView.h"

class CNodeListControlStatic;

class CBeamListView : public CObjectListView {
  DECLARE_DYNAMIC(CBeamListView)
  DECLARE_MESSAGE_MAP()

 public:
  CBeamListView(UINT nIDTemplate, int openViewIndex);
  ~CBeamListView() override;

  void OnInitialUpdate() override;
  CNodeListControlStatic* GetListGrid() const { return m_pGrid; }

 protected:
  // The grid of the form (a node list opening rows at the view index).
  virtual std::unique_ptr<CNodeListControlStatic> CreateListGrid();
  LRESULT OnCreateGrid(WPARAM wParam, LPARAM lParam);
  // Makes the grid's columns and binds it to the description once the list
  // has records (an empty list shows an empty grid: the grid would set
  // itself up on a record added to the list, which changes the model).
  void BindListGrid(CVnSpreadInfo* info, int columns);
  // The list changed: a grid still unbound is bound when it can be.
  LRESULT OnListItemsChanged(WPARAM wParam, LPARAM lParam);

  int m_nOpenViewIndex;
  DWORD m_dwStretch = 0x100;
  CNodeListControlStatic* m_pGrid = nullptr;
  CVnSpreadInfo* m_pListInfo = nullptr;
};
