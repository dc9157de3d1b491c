#pragma once
// The framework's property sheet: it owns the info its pages share (made by
// the derived sheet), gives every page added through it that info, and tells
// the info of the page index it is set to. Its tabs lie in one row.

#include <memory>

#include "framework/ui/sheets/VnPropertyInfo.h"
#include "platform/gui/PropertySheet.h"

class CVnPropertyPage;

class CVnPropertySheet : public CPropertySheet {
  DECLARE_DYNAMIC(CVnPropertySheet)
  DECLARE_MESSAGE_MAP()

 public:
  CVnPropertySheet();
  // The sheet titled with the string, over the main window, first page
  // first.
  explicit CVnPropertySheet(UINT nIDCaption);
  ~CVnPropertySheet() override;

  // Keeps the index and tells the info (SetPage): any index but 0 makes the
  // info take its values from its node.
  virtual void SetPageIndex(int nIndex);
  // The info gives its values back to its node (Commit).
  virtual int ApplyInfo();
  // Adds the page, which gets the sheet's info.
  virtual void AddPage(CVnPropertyPage* pPage);

  // The info's node: the object the sheet edits.
  void SetInfoNode(CObject* pNode);
  CVnPropertyInfo* GetInfo() const { return m_pInfo.get(); }
  int GetPageIndex() const { return m_nPageIndex; }

 protected:
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  // The derived sheet's info; the sheet owns it.
  void SetInfo(std::unique_ptr<CVnPropertyInfo> pInfo) { m_pInfo = std::move(pInfo); }

  std::unique_ptr<CVnPropertyInfo> m_pInfo;
  int m_nPageIndex = 0;
};
