#pragma once
// The view link of one data source at one view index: which view class opens
// in the upper right pane and which view or frame class below it (with their
// flags), which clipboard formats the link's data groups use, and the tree
// nodes that show it. The data source creates it on demand and fills it in;
// the link is also the tree's gateway to the data for copy, cut and paste.

#include <memory>
#include <vector>

#include "platform/base/Object.h"

class CVnDataSource;
class CZebTreeNode;
class COleDataSource;
class COleDataObject;

class CVnChangeView : public CObject {
  DECLARE_DYNCREATE(CVnChangeView)

 public:
  CVnChangeView() = default;
  // The source (if any) forgets the link; the tree nodes lose it.
  ~CVnChangeView() override;

  CVnDataSource* GetSource() const { return m_pSource; }
  void SetSource(CVnDataSource* source) { m_pSource = source; }

  // The view class of the upper right pane; without flags the view flags are
  // cleared.
  void SetView(const CRuntimeClass* viewClass, const DWORD* flags = nullptr);
  // Sets (add FALSE) or adds (add TRUE) view flags.
  void SetViewFlags(DWORD flags, BOOL add = FALSE);
  // The class of the lower right pane or separate window; without flags the
  // frame flags are cleared.
  void SetFrame(const CRuntimeClass* frameClass, const DWORD* flags = nullptr);
  void SetFrameFlags(DWORD flags, BOOL add = FALSE);
  void SetLinkFlags(DWORD flags, BOOL add = FALSE);
  // Appends a registered clipboard format for copy and paste.
  void AddTemplate(UINT clipboardFormat);
  // The link's index in its data source, or -1.
  int GetIndex() const;

  const CRuntimeClass* GetViewClass() const { return m_pViewClass; }
  DWORD GetViewFlags() const { return m_dwViewFlags; }
  const CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
  DWORD GetFrameFlags() const { return m_dwFrameFlags; }
  DWORD GetLinkFlags() const { return m_dwLinkFlags; }
  const std::vector<UINT>& GetTemplates() const { return m_templates; }

  // The tree view's copy, cut and paste: FALSE without a source or a
  // clipboard format, else the source's answer for this link.
  BOOL CanCopy();
  BOOL CanCut();
  BOOL CanPaste();
  // A clipboard object with the data (the caller owns it), or none.
  COleDataSource* CreateCopyData();
  void PasteData(COleDataObject* data);
  // Whether the child link's data may be taken out of this link's source.
  BOOL CanRemoveChild(CVnChangeView* child);
  void RemoveChild(CVnChangeView* child);
  // None without a source or with link flag bit 1, else the source's answer.
  CObject* GetEditTarget();
  // Every tree node that shows the link updates its images.
  void RefreshTreeNodes(BOOL flag);

  // Tree nodes that show the link (not owned: the tree owns its nodes).
  void AddTreeNode(CZebTreeNode* node);
  BOOL RemoveTreeNode(CZebTreeNode* node);
  int GetTreeNodeCount() const { return static_cast<int>(m_treeNodes.size()); }

 private:
  static void Apply(DWORD& target, DWORD flags, BOOL add) { target = add ? (target | flags) : flags; }

  const CRuntimeClass* m_pViewClass = nullptr;
  DWORD m_dwViewFlags = 0;
  const CRuntimeClass* m_pFrameClass = nullptr;
  DWORD m_dwFrameFlags = 0;
  CVnDataSource* m_pSource = nullptr;
  DWORD m_dwLinkFlags = 0;
  std::vector<UINT> m_templates;
  std::vector<CZebTreeNode*> m_treeNodes;
};
