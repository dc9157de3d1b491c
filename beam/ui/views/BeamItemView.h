#pragma once
// The base of the beam's item views: the record shown is the one of the
// data tree's selected item (when it is of the view's kind), taken at the
// first update and again whenever the tree's selection moves while the view
// stays; the overview command shows the view's list; after a refused new
// name (the record keeps its default name) the name edit gets the focus
// with its text selected.

#include "framework/output/VnShownRecord.h"
#include "framework/ui/forms/ObjectItemView.h"

class CVnDataSource;
class CVnRecordList;

class CBeamItemView : public CObjectItemView {
  DECLARE_DYNAMIC(CBeamItemView)
  DECLARE_MESSAGE_MAP()

 public:
  CBeamItemView(UINT nIDTemplate, int nameEditId);
  ~CBeamItemView() override;

  void BindControls() override;
  void OnNavOverview() override;
  // The record shown while it is in the model (undo or a deletion may take
  // it away); else none.
  CVnRecord* GetRecord() const { return m_record.Get(); }

 protected:
  // The record of the view's kind the source is, or none.
  virtual CVnRecord* AsShownRecord(CVnDataSource* source) = 0;
  // The list of the records (the overview shows it).
  virtual CVnRecordList* GetRecordList() = 0;
  // Binds the grid descriptions and controls to the record.
  virtual void BindRecord(CVnRecord* record) = 0;
  // Whether the record's name is still its default name.
  virtual BOOL IsNameUnchanged() = 0;

  LRESULT OnTreeItemChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnFocusName(WPARAM wParam, LPARAM lParam);
  // The record of the tree's selection, else the shown one, else the
  // list's first.
  CVnRecord* ChooseRecord();

  int m_nNameEditId;
  CVnShownRecord m_record;
};
