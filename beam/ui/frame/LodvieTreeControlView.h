#pragma once
// The data tree of a beam document: the input branch and, while results are
// valid, the results branch, which follows the calculation flags (message
// 0x8016). Its commands make a new cross-section, column, load case or
// combination (each one undo step "Sett inn"; the new item is selected and
// its label opened for a name), add a span behind the beam's end (one undo
// step "Sett inn"; the main geometry opens with the new span's length ready
// for typing) and delete the selected data group (one undo step "Slett"),
// for cross-sections, columns and load cases. When the document's window
// opens, the model item is selected, so that the views of the model come
// up at once.

#include "framework/ui/TreeViewEx.h"
#include "platform/gui/ImageList.h"

class CBeamModel;
class CVnRecord;
class CVnRecordList;

class CLodvieTreeControlView : public CTreeViewEx {
  DECLARE_DYNCREATE(CLodvieTreeControlView)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kNewGeometry = 32793;
  static constexpr UINT kNewColumn = 32794;
  static constexpr UINT kNewLoadCase = 32795;
  static constexpr UINT kNewCombination = 32796;
  static constexpr UINT kDeleteDataGroup = 32797;
  static constexpr UINT kNewSpan = 32798;
  static constexpr UINT kImagesId = 171;
  static constexpr UINT kContextMenuId = 172;

  CLodvieTreeControlView();
  ~CLodvieTreeControlView() override;

  // The tree images, the styles, the document's branches, the images
  // refreshed and the model item expanded.
  void OnInitialUpdate() override;
  // The framework's, then the lower pane is repainted.
  BOOL OnSelectionChanged(CTreeItemRef oldItem, CTreeItemRef newItem) override;
  BOOL LoadContextMenu(CMenu& menu) override;

  // The framework's, and the results branch shown exactly while the
  // document has results.
  void FindStaleItems(std::vector<CVnAuditFinding>& findings) override;

  CBeamModel* GetModel() const;
  DWORD GetResultFlags() const { return m_dwResultFlags; }
  // Whether the data of the selected item may be deleted as a data group.
  BOOL CanDeleteSelected();
  // Selects the record's item and opens its label for editing; FALSE when
  // it has none.
  BOOL SelectAndRename(CVnRecord* record);

 protected:
  LRESULT OnCalcFlags(WPARAM wParam, LPARAM lParam);
  // An edit clears the calculation flags without a message, and undo puts
  // them back: after every change the branch follows the flags.
  void FollowCalcFlags();
  LRESULT OnEndUpdateFollow(WPARAM wParam, LPARAM lParam);
  LRESULT OnItemsChangedFollow(WPARAM wParam, LPARAM lParam);
  void OnNewGeometry();
  void OnNewRecord(UINT nID);
  void OnNewSpan();
  void OnDeleteDataGroup();
  void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
  void OnUpdateDeleteDataGroup(CCmdUI* pCmdUI);

  DWORD m_dwResultFlags = 0;
  CImageList m_images;
};
