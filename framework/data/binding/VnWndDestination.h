#pragma once
// The data destination of a window (a bound control, a grid, a view): it
// turns the data model's notifications into window messages: a changed value
// into 0x8004 with a CVnUpdateData, an inserted record into 0x8007, removed
// rows into 0x8008, a selection elsewhere into 0x8009 and a reload into
// 0x8026.

#include "framework/data/VnDataDestination.h"

class CMessageTarget;

class CVnWndDestination : public CVnDataDestination {
  DECLARE_DYNAMIC(CVnWndDestination)

 public:
  CVnWndDestination(CMessageTarget* window, int column) : CVnDataDestination(column), m_pWindow(window) {}

  CMessageTarget* GetWindow() const { return m_pWindow; }

  // The window as an object (none when the window is no CObject).
  CObject* GetTarget() override;
  void OnCellChanged(CVnDataCell& cell) override;
  void OnRecordChanged(CVnRecordRow& row) override;
  void OnRowsChanged(CVnRecordRange& range) override;
  void OnSelectRange(CVnSelectRange& range) override;
  void OnReload(int reason) override;

 protected:
  // Sends 0x8004 for the cell; the window's answer.
  LRESULT SendCellChanged(const CVnDataCell& cell);

  CMessageTarget* m_pWindow;
};
