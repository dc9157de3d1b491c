#pragma once
// The support dialog (230 "Opplegg egenskaper"): the support type, the
// columns below and above chosen by name from the run record's columns,
// the support width and the deviation from the support centre. Which
// fields apply follows the type: no column for a cantilever end, a free or
// a fixed support, the column below or above or both for the column types,
// the width for every type but the cantilever end, and the deviation only
// at the first or the last support. In a multi-edit only the type can be
// changed. OK stores the chosen columns after the fields.

#include "beam/ui/dialogs/BjelkePropDialog.h"
#include "framework/data/binding/VnSpreadInfo.h"

class CSoylOpplVnElem;

class CKnuteOpplKBProp : public CBjelkePropDialog {
  DECLARE_DYNAMIC(CKnuteOpplKBProp)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kDialogId = 230;
  static constexpr int kType = 1040;
  static constexpr int kColumnBelow = 1096;
  static constexpr int kColumnAbove = 1100;
  static constexpr int kWidth = 1056;
  static constexpr int kDeviation = 1060;

  CKnuteOpplKBProp(CVnRecord* pNode, BOOL bMultiEdit, CWnd* pParentWnd = nullptr);
  ~CKnuteOpplKBProp() override;

  void InitDialogData() override;
  CVnSpreadInfo& GetInfo() { return m_info; }
  // The type chosen in the list (-1 when none is).
  int GetChosenType();

 protected:
  void BlankDifferingFields() override;
  void UpdateControls() override;
  void AfterCommit() override;
  void OnTypeChanged();
  // The column chosen in the list of the id (none when nothing is chosen).
  CSoylOpplVnElem* GetChosenColumn(int nID);
  void FillColumns(int nID, CVnRecord* chosen);
  // Whether the node is the first or the last of its list.
  BOOL IsEndNode() const;

  CVnSpreadInfo m_info;
};
