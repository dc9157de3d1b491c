#pragma once
// The printout-contents dialog (130 "Utskrift"): the seven switches of the
// printout-contents record as a tree of check boxes under "Pelmora".
// "&Full utskrift" checks all, "&Liten utskrift" the material, geometry,
// load cases and result summary only, "&Ingen utskrift" none. OK stores the
// checks as one undo step "Egenskaper..."; Avbryt leaves the record as it
// was.

#include <string>

#include "framework/data/binding/TreeItemRef.h"
#include "framework/ui/TreeCtrlEx.h"
#include "platform/gui/ImageList.h"
#include "programs/VNPELM/dialogs/PelmoDialog.h"
#include "programs/VNPELM/records/PelmoUtsInfo.h"

class CPelmoUtsDial : public CPelmoDialog {
  DECLARE_DYNAMIC(CPelmoUtsDial)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kDialogId = 130;
  static constexpr int kTree = 2072;
  static constexpr int kFull = 1142;
  static constexpr int kSmall = 1143;
  static constexpr int kNone = 1144;

  explicit CPelmoUtsDial(CWnd* pParentWnd = nullptr);
  ~CPelmoUtsDial() override;

  void InitDialogData() override;
  CTreeCtrlEx* GetTree() const { return m_pTree; }
  // The first item, depth first from the root, whose text is the string's.
  CTreeItemRef FindTreeItemById(UINT stringId) const;

 protected:
  void OnOK() override;
  LRESULT OnCreateTreeControl(WPARAM wParam, LPARAM lParam);
  void OnFull();
  void OnSmall();
  void OnNone();
  void SetChecks(const BOOL (&checks)[7]);
  CTreeItemRef AddItem(const CTreeItemRef& parent, UINT textId, int image, int column);

  CPelmoUtsInfo m_info;
  CTreeCtrlEx* m_pTree = nullptr;
  CImageList m_images;
};

// The first item whose text equals the text, in depth-first order from the
// item (the item, its children, then its following siblings), or an empty
// item.
CTreeItemRef FindItemByText(const CTreeItemRef& item, const std::string& text);
