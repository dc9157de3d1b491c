#pragma once
// The view link of one data source at one view index: which view class opens
// in the upper right pane and which view or frame class below it (with their
// flags), which clipboard formats the link's data groups are written in and
// accepted from, which image its tree items show, and which tree nodes show
// it. The data source creates it on demand and fills it in; the link is also
// the tree's gateway to the data for copy, cut and paste.
//
// The links of a document form a tree (the link chain) that mirrors the
// navigation tree. When the chain's root owns the chain, a link deletes its
// child links with itself. A link kept by a data source is deleted by the
// source (CVnDataSource::CloseChangeView); when the source goes first the
// link only forgets it.

#include <memory>
#include <vector>

#include "framework/data/VnClipData.h"
#include "platform/base/Object.h"

class CVnDataSource;
class CZebTreeNode;
class COleDataObject;

class CVnChangeView : public CObject {
  DECLARE_DYNCREATE(CVnChangeView)

 public:
  // View flags.
  static constexpr DWORD kNoEditTarget = 0x02;  // keyboard navigation passes over the item
  // Link flags.
  static constexpr DWORD kRenamable = 0x01;   // the item's label may be edited in place
  static constexpr DWORD kAttachView = 0x02;  // on selection the upper view attaches the link
  // Frame flags.
  static constexpr DWORD kFrameClass = 0x20;  // the frame class is a frame window class

  CVnChangeView() = default;
  // The tree nodes lose the link, the source closes it, child links go with
  // it when the chain is owned, and it leaves its parent and siblings.
  ~CVnChangeView() override;
  CVnChangeView(const CVnChangeView&) = delete;
  CVnChangeView& operator=(const CVnChangeView&) = delete;

  // --- Operations that ask the data source (none or FALSE without one) ---------------
  // Copy and cut need a clipboard format as well.
  virtual BOOL CanCopy();
  virtual BOOL CanCut();
  virtual BOOL CanPaste();
  // A new clipboard object with the data from the source, or none.
  virtual CVnClipDataPtr CreateClipboardData();
  // Reads a data group from the clipboard object into the data.
  virtual void Paste(COleDataObject* data);
  // The calculation flags the views of the link depend on.
  virtual DWORD GetViewCalcFlags();

  // --- Filling ---------------------------------------------------------------------------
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
  // Sets or clears link flag 0x01.
  void SetRenamable(BOOL on);
  // Appends a registered clipboard format (the first is preferred).
  void AddClipboardFormat(UINT format);
  void AddTemplate(UINT format) { AddClipboardFormat(format); }
  // The format at the index, 0 outside the list.
  UINT GetClipboardFormatAt(int index) const;
  int GetClipboardFormatCount() const { return static_cast<int>(m_formats.size()); }
  // Stores the image index (-1 none); when it changed, every tree node of the
  // link updates its item's images (n-1, selected n).
  void SetImage(int image);
  int GetImage() const { return m_nImage; }
  // The link's index in its data source, or -1.
  int GetIndex() const;

  const CRuntimeClass* GetViewClass() const { return m_pViewClass; }
  DWORD GetViewFlags() const { return m_dwViewFlags; }
  const CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
  DWORD GetFrameFlags() const { return m_dwFrameFlags; }
  DWORD GetLinkFlags() const { return m_dwLinkFlags; }

  // --- The data source's answers for the tree ---------------------------------------
  // Whether the child link's data may be taken out of this link's source.
  BOOL CanRemoveChild(CVnChangeView* child);
  void RemoveChild(CVnChangeView* child);
  // The user's deletion of this link's data (a data group in the tree) as
  // the action "Slett": through the parent link when it lets the data go,
  // or, for a top link, from its record's list when the list lets the
  // record be edited.
  void DeleteCommand();
  // None without a source or with view flag 0x02, else the source's answer.
  CObject* GetEditTarget();

  // --- Tree nodes (not owned: the tree owns its nodes) -------------------------------
  // A new node from the data source for this link, kept in the link's node
  // list; none without a source.
  std::unique_ptr<CZebTreeNode> CreateTreeNode();
  void AddTreeNode(CZebTreeNode* node);
  // TRUE when the node was kept; the node then loses the link.
  BOOL RemoveTreeNode(CZebTreeNode* node);
  int GetTreeNodeCount() const { return static_cast<int>(m_treeNodes.size()); }
  POSITION GetFirstNodePosition() const;
  // The node at the position; the position moves to the next (none at the
  // end).
  CZebTreeNode* GetNextNode(POSITION& position) const;
  // Every tree node that shows the link updates its images.
  void RefreshTreeNodes(BOOL flag);

  // --- The link chain ---------------------------------------------------------------------
  CVnChangeView* GetParent() const { return m_pParent; }
  CVnChangeView* GetFirstChild() const { return m_pFirstChild; }
  CVnChangeView* GetLastChild() const { return m_pLastChild; }
  CVnChangeView* GetNext() const { return m_pNext; }
  void SetNext(CVnChangeView* link) { m_pNext = link; }
  CVnChangeView* GetPrev() const { return m_pPrev; }
  void SetPrev(CVnChangeView* link) { m_pPrev = link; }
  CVnChangeView* GetRoot();
  BOOL OwnsChain() const { return m_bOwnsChain; }
  void SetOwnsChain(BOOL owns) { m_bOwnsChain = owns; }
  BOOL KeepsDescendants() const { return m_bKeepDescendants; }
  void SetKeepDescendants(BOOL keep) { m_bKeepDescendants = keep; }
  // TRUE when the link is this link's parent or an ancestor of it.
  BOOL IsAncestor(const CVnChangeView* link) const;
  // Puts a link into the chain under the parent: first child when after is
  // the parent, last child when after is none, else right after a link that
  // lies below the parent (among that link's siblings). A link already in
  // the chain leaves its old place first. FALSE, nothing changed, when after
  // does not lie below the parent or when the link would become its own
  // descendant.
  static BOOL InsertLink(CVnChangeView* parent, CVnChangeView* link, CVnChangeView* after);
  // The source's link at the index (made when missing), put last under the
  // parent link when it is in no chain yet and is not the parent itself;
  // none without source or link. What an item of a data tree hangs from.
  static CVnChangeView* LinkUnder(CVnChangeView* parent, CVnDataSource* source, int index);
  // Takes a descendant out of the chain: with an owned chain it is deleted
  // (its children with it); else its own children are taken out of it one
  // by one. While this link keeps descendants the removed link is neither
  // deleted nor stripped. FALSE when the link is no descendant, or when a
  // child could not be taken out.
  BOOL RemoveLink(CVnChangeView* descendant);

 private:
  static void Apply(DWORD& target, DWORD flags, BOOL add) { target = add ? (target | flags) : flags; }
  // Unhooks the link from its parent and siblings.
  void Unhook();

  const CRuntimeClass* m_pViewClass = nullptr;
  DWORD m_dwViewFlags = 0;
  const CRuntimeClass* m_pFrameClass = nullptr;
  DWORD m_dwFrameFlags = 0;
  CVnDataSource* m_pSource = nullptr;
  DWORD m_dwLinkFlags = 0;
  CVnChangeView* m_pParent = nullptr;
  CVnChangeView* m_pFirstChild = nullptr;
  CVnChangeView* m_pLastChild = nullptr;
  CVnChangeView* m_pNext = nullptr;
  CVnChangeView* m_pPrev = nullptr;
  BOOL m_bOwnsChain = FALSE;
  std::vector<UINT> m_formats;
  BOOL m_bKeepDescendants = FALSE;
  int m_nImage = -1;
  std::vector<CZebTreeNode*> m_treeNodes;
};
