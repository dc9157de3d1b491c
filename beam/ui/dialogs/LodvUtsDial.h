#pragma once
// The printout-contents dialog (221 "Utskrift"): the printable parts of the
// report as a tree of check boxes bound to the print-contents record and to
// the combinations' print selections. Each leaf belongs to one of three
// print groups (small, full, huge), the print-contents record's view links
// 0, 1 and 2; the four group buttons check or clear whole groups. OK stores
// every check as one undo step "Egenskaper..."; Avbryt leaves the records
// as they were.
//
// The items that only gather others ("Statikkresultater", the extremes,
// each "Kombinasjon: ...") are bound to nothing: they show whether all,
// none or some of the items below them are checked, and checking or
// clearing one checks or clears everything below it. An item bound to a
// column of its own keeps its own check ("Utskrift Geometri" and "Figur
// Geometri" are chosen apart).

#include <map>
#include <memory>
#include <string>

#include "beam/statics/grids/LodvKombUtsInfo.h"
#include "beam/statics/grids/LodvUtsInfo.h"
#include "beam/ui/dialogs/BjelkeDialog.h"
#include "framework/data/binding/TreeItemRef.h"
#include "framework/ui/TreeCtrlEx.h"

class CVnChangeView;

class CLodvUtsDial : public CBjelkeDialog {
  DECLARE_DYNAMIC(CLodvUtsDial)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kDialogId = 221;
  static constexpr int kTree = 1147;
  static constexpr int kHuge = 1145;
  static constexpr int kFull = 1142;
  static constexpr int kSmall = 1143;
  static constexpr int kNone = 1144;
  // Print groups.
  static constexpr int kGroupSmall = 0;
  static constexpr int kGroupFull = 1;
  static constexpr int kGroupHuge = 2;
  // Posted to follow a check the space bar made.
  static constexpr UINT kFollowChecksMessage = 0x7F01;

  explicit CLodvUtsDial(CWnd* pParentWnd = nullptr);
  // The group links the dialog made go with it.
  ~CLodvUtsDial() override;

  BOOL OnInitDialog() override;
  // The tree of printable items (see the class comment).
  void InitDialogData() override;

  // The tree control (the form data owns it), or none before it is made.
  CTreeCtrlEx* GetTree() const { return m_pTree; }
  // Checks (or clears) every item of a group.
  void SetGroup(int group, BOOL check);

 protected:
  void OnOK() override;
  LRESULT OnCreateTreeControl(WPARAM wParam, LPARAM lParam);
  void OnHuge();
  void OnFull();
  void OnSmall();
  void OnNone();
  void OnTreeClick(NMHDR* header, LRESULT* result);
  void OnTreeKeyDown(NMHDR* header, LRESULT* result);
  LRESULT OnFollowChecks(WPARAM wParam, LPARAM lParam);
  // A gathering item the user checked or cleared passes its check to every
  // item below it; then every gathering item shows the checks below it.
  void FollowChecks();
  // The state image of a gathering item from the items below it: 2 all
  // checked, 1 none, 3 some.
  int GatherChecks(HTREEITEM item);

  // An item under the parent in a group (-1 none), bound to a column of an
  // info (none: not bound).
  CTreeItemRef AddItem(const CTreeItemRef& parent, const std::string& text, int image, int group,
                       CVnSpreadInfo* info, int column, int row);

  CLodvUtsInfo m_contents;
  CLodvKombUtsInfo m_combinations;
  CTreeCtrlEx* m_pTree = nullptr;
  // The three print groups: view links of the print-contents record that
  // the dialog makes, registers with the record and deletes with itself.
  std::unique_ptr<CVnChangeView> m_groups[3];
  // The gathering items with the state image each last showed.
  std::map<HTREEITEM, int> m_gathering;
};
