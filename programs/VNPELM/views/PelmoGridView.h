#pragma once
// The base of the cross-section program's table views: a form holding one
// grid whose columns show columns of a grid description of the document's
// root record. Column 0 is the row header "Tilf." (the case number); every
// column is 8.17 characters wide unless told otherwise, the header row 12.5
// points high. Result tables are read only.

#include <memory>
#include <vector>

#include "framework/ui/forms/ZebAlfaFormView.h"

class CSpreadControl;
class CVnSpreadInfo;

class CPelmoGridView : public CZebAlfaFormView {
  DECLARE_DYNAMIC(CPelmoGridView)

 public:
  struct Column {
    int gridColumn;
    int infoColumn;
    UINT description;  // the column's help text
    UINT header;       // the header text
    double width = 8.17;
  };

  CPelmoGridView(UINT formId, int gridId, UINT helpTextId, BOOL readOnly);
  ~CPelmoGridView() override;

  void BindControls() override;
  CVnSpreadInfo* GetSpreadInfo() override { return m_pInfo.get(); }
  CSpreadControl* GetGrid() const;
  UINT GetHelpTextId() const { return m_nHelpTextId; }

 protected:
  // The description of the view's rows, and its columns.
  virtual std::unique_ptr<CVnSpreadInfo> CreateInfo() = 0;
  virtual std::vector<Column> GetColumns() const = 0;
  // After the columns: the view's own cell types and lists.
  virtual void FormatGrid(CSpreadControl* grid);
  void OnDestroy() override;

  int m_nGridId;
  UINT m_nHelpTextId;
  BOOL m_bReadOnly;
  std::unique_ptr<CVnSpreadInfo> m_pInfo;
};
