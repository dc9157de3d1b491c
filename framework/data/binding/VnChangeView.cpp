/*
 * Joins a data source to the tree nodes that show it, and keeps these links in a chain of parent,
 * child and sibling pointers. Questions about copying, pasting, removing and editing go on to the
 * source; without one they are refused or get an empty answer. The node list holds bare pointers,
 * so link and node must tell each other when they part. Whether a removed or dying link takes its
 * children along depends on the ownership flag of the chain's root, which is therefore looked up
 * before the link leaves its parent.
 */
#include "framework/data/binding/VnChangeView.h"

#include <algorithm>
#include <cstdint>

#include "framework/data/VnDataSource.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "framework/data/undo/UserAction.h"
#include "platform/gui/OleDataSource.h"

IMPLEMENT_DYNCREATE(CVnChangeView, CObject)

CVnChangeView::~CVnChangeView() {
  for (CZebTreeNode* node : m_treeNodes) node->SetLink(nullptr);
  m_treeNodes.clear();
  // The pointer is cleared before the source is called, so that a call back into this link finds
  // no source.
  if (CVnDataSource* source = m_pSource) {
    m_pSource = nullptr;
    source->CloseChangeView(this, FALSE);
  }
  // Asked while this link still has its parent: after Unhook it would be its own root and its own
  // flag would decide.
  if (GetRoot()->OwnsChain()) {
    // Each child leaves this link's child list as it goes.
    while (m_pFirstChild) delete m_pFirstChild;
  } else {
    // The children stay and become roots of their own.
    for (CVnChangeView* child = m_pFirstChild; child;) {
      // Read before the pointers are cleared, or the loop would end after the first child.
      CVnChangeView* next = child->m_pNext;
      child->m_pParent = child->m_pPrev = child->m_pNext = nullptr;
      child = next;
    }
    m_pFirstChild = m_pLastChild = nullptr;
  }
  Unhook();
}

// --- Operations that ask the data source ------------------------------------------------

BOOL CVnChangeView::CanCopy() {
  return m_pSource && !m_formats.empty() ? m_pSource->CanCopyForLink(this) : FALSE;
}

BOOL CVnChangeView::CanCut() {
  return m_pSource && !m_formats.empty() ? m_pSource->CanCutForLink(this) : FALSE;
}

BOOL CVnChangeView::CanPaste() {
  return m_pSource && !m_formats.empty() ? m_pSource->CanPasteForLink(this) : FALSE;
}

CVnClipDataPtr CVnChangeView::CreateClipboardData() {
  return m_pSource ? m_pSource->CreateCopyData() : nullptr;
}

void CVnChangeView::Paste(COleDataObject* data) {
  if (m_pSource) m_pSource->PasteData(data);
}

DWORD CVnChangeView::GetViewCalcFlags() { return m_pSource ? m_pSource->GetViewCalcFlags(this) : 0; }

// --- Filling --------------------------------------------------------------------------------

void CVnChangeView::SetView(const CRuntimeClass* viewClass, const DWORD* flags) {
  m_pViewClass = viewClass;
  m_dwViewFlags = flags ? *flags : 0;
}

// With add FALSE the old flags are lost: from 0x02, passing 0x01 leaves 0x01; with add TRUE it
// leaves 0x03.
void CVnChangeView::SetViewFlags(DWORD flags, BOOL add) { Apply(m_dwViewFlags, flags, add); }

void CVnChangeView::SetFrame(const CRuntimeClass* frameClass, const DWORD* flags) {
  m_pFrameClass = frameClass;
  m_dwFrameFlags = flags ? *flags : 0;
}

void CVnChangeView::SetFrameFlags(DWORD flags, BOOL add) { Apply(m_dwFrameFlags, flags, add); }

void CVnChangeView::SetLinkFlags(DWORD flags, BOOL add) { Apply(m_dwLinkFlags, flags, add); }

void CVnChangeView::SetRenamable(BOOL on) {
  m_dwLinkFlags = on ? (m_dwLinkFlags | kRenamable) : (m_dwLinkFlags & ~kRenamable);
}

void CVnChangeView::AddClipboardFormat(UINT format) { m_formats.push_back(format); }

UINT CVnChangeView::GetClipboardFormatAt(int index) const {
  return index >= 0 && index < GetClipboardFormatCount() ? m_formats[static_cast<size_t>(index)] : 0;
}

void CVnChangeView::SetImage(int image) {
  if (image == m_nImage) return;
  m_nImage = image;
  // The loop runs over a copy, since a node that joins or leaves the link during its update would
  // change m_treeNodes underneath it.
  const std::vector<CZebTreeNode*> nodes = m_treeNodes;
  for (CZebTreeNode* node : nodes) node->UpdateImages(FALSE);
}

int CVnChangeView::GetIndex() const { return m_pSource ? m_pSource->FindChangeView(this) : -1; }

// --- The data source's answers for the tree ------------------------------------------

BOOL CVnChangeView::CanRemoveChild(CVnChangeView* child) {
  if (!child || !child->m_pSource || !m_pSource) return FALSE;
  CVnDataSource* data = child->m_pSource;
  // The type check guards the cast; a child whose data is no record is asked about as null.
  return m_pSource->CanEditRecord(data->IsRecord() ? static_cast<CVnRecord*>(data) : nullptr);
}

void CVnChangeView::RemoveChild(CVnChangeView* child) {
  if (child && child->m_pSource && m_pSource) m_pSource->RemoveChild(child->m_pSource);
}

void CVnChangeView::DeleteCommand() {
  auto* record = dynamic_cast<CVnRecord*>(m_pSource);
  CVnRecordList* list = record ? record->GetOwnerList() : nullptr;
  CVnChangeView* parent = GetParent();
  // The action lives to the end of the function and so spans the removal. When a parent link
  // exists and refuses, the record's list is not tried instead.
  CUserAction action(m_pSource ? m_pSource->GetDocument() : nullptr, CUserAction::kDeleteName);
  if (parent && parent->CanRemoveChild(this))
    parent->RemoveChild(this);
  else if (!parent && list && list->CanEditRecord(record))
    list->RemoveChild(record);
}

CObject* CVnChangeView::GetEditTarget() {
  if (!m_pSource || (m_dwViewFlags & kNoEditTarget)) return nullptr;
  return m_pSource->GetEditTarget(this);
}

// --- Tree nodes -----------------------------------------------------------------------------

std::unique_ptr<CZebTreeNode> CVnChangeView::CreateTreeNode() {
  if (!m_pSource) return nullptr;
  std::unique_ptr<CZebTreeNode> node = m_pSource->CreateTreeNode(this);
  if (node) AddTreeNode(node.get());
  return node;
}

void CVnChangeView::AddTreeNode(CZebTreeNode* node) {
  if (node && std::find(m_treeNodes.begin(), m_treeNodes.end(), node) == m_treeNodes.end()) {
    m_treeNodes.push_back(node);
    node->SetLink(this);
  }
}

BOOL CVnChangeView::RemoveTreeNode(CZebTreeNode* node) {
  auto it = std::find(m_treeNodes.begin(), m_treeNodes.end(), node);
  if (it == m_treeNodes.end()) return FALSE;
  m_treeNodes.erase(it);
  // A node that already points to another link keeps that one.
  if (node->GetLink() == this) node->SetLink(nullptr);
  return TRUE;
}

// A position is the node's index + 1.
POSITION CVnChangeView::GetFirstNodePosition() const {
  return m_treeNodes.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

// With two nodes the walk starts at 1, returns the first node and moves to 2, then returns the
// second and leaves null. Positions are indexes, so removing a node already visited makes the walk
// pass over one.
CZebTreeNode* CVnChangeView::GetNextNode(POSITION& position) const {
  const auto index = reinterpret_cast<std::uintptr_t>(position);
  if (index == 0 || index > m_treeNodes.size()) {
    position = nullptr;
    return nullptr;
  }
  position = index < m_treeNodes.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
  return m_treeNodes[index - 1];
}

void CVnChangeView::RefreshTreeNodes(BOOL flag) {
  const std::vector<CZebTreeNode*> nodes = m_treeNodes;
  for (CZebTreeNode* node : nodes) node->UpdateImages(flag);
}

// --- The link chain -------------------------------------------------------------------------

CVnChangeView* CVnChangeView::GetRoot() {
  CVnChangeView* link = this;
  while (link->m_pParent) link = link->m_pParent;
  return link;
}

// The argument is the upper one: a->IsAncestor(b) asks whether b lies above a. A link is not its
// own ancestor.
BOOL CVnChangeView::IsAncestor(const CVnChangeView* link) const {
  if (!link) return FALSE;
  for (const CVnChangeView* up = m_pParent; up; up = up->m_pParent) {
    if (up == link) return TRUE;
  }
  return FALSE;
}

// The link's own children stay attached, so a whole branch moves with it.
void CVnChangeView::Unhook() {
  if (m_pPrev)
    m_pPrev->m_pNext = m_pNext;
  else if (m_pParent && m_pParent->m_pFirstChild == this)
    m_pParent->m_pFirstChild = m_pNext;
  if (m_pNext)
    m_pNext->m_pPrev = m_pPrev;
  else if (m_pParent && m_pParent->m_pLastChild == this)
    m_pParent->m_pLastChild = m_pPrev;
  m_pParent = m_pPrev = m_pNext = nullptr;
}

CVnChangeView* CVnChangeView::LinkUnder(CVnChangeView* parent, CVnDataSource* source, int index) {
  CVnChangeView* link = source ? source->GetChangeView(index, FALSE) : nullptr;
  if (link && parent && !link->GetParent() && link != parent) InsertLink(parent, link, nullptr);
  return link;
}

BOOL CVnChangeView::InsertLink(CVnChangeView* parent, CVnChangeView* link, CVnChangeView* after) {
  if (!parent || !link || link == parent || parent->IsAncestor(link)) return FALSE;
  // The last test refuses a place inside the link's own branch, which would close the chain into a
  // ring.
  if (after && after != parent && (after == link || !after->IsAncestor(parent) || after->IsAncestor(link)))
    return FALSE;
  // Must come before the neighbours are read. With children A, B, C, moving B after A first leaves
  // A, C; otherwise B would take itself as its next sibling.
  link->Unhook();
  if (after == parent || !after) {
    link->m_pParent = parent;
    if (after == parent) {
      link->m_pNext = parent->m_pFirstChild;
      if (parent->m_pFirstChild)
        parent->m_pFirstChild->m_pPrev = link;
      else
        parent->m_pLastChild = link;
      parent->m_pFirstChild = link;
    } else {
      link->m_pPrev = parent->m_pLastChild;
      if (parent->m_pLastChild)
        parent->m_pLastChild->m_pNext = link;
      else
        parent->m_pFirstChild = link;
      parent->m_pLastChild = link;
    }
    return TRUE;
  }
  // This parent may lie deeper than the one passed in: if B is a child of A and A of the parent,
  // inserting after B puts the link under A.
  CVnChangeView* under = after->m_pParent;
  link->m_pParent = under;
  link->m_pPrev = after;
  link->m_pNext = after->m_pNext;
  if (after->m_pNext)
    after->m_pNext->m_pPrev = link;
  else
    under->m_pLastChild = link;
  after->m_pNext = link;
  return TRUE;
}

BOOL CVnChangeView::RemoveLink(CVnChangeView* descendant) {
  if (!descendant || !descendant->IsAncestor(this)) return FALSE;
  const BOOL owned = GetRoot()->OwnsChain();
  if (owned && !m_bKeepDescendants) {
    // Deleted in its place in the chain, so that it takes its children.
    delete descendant;
    return TRUE;
  }
  // Reached when the chain is not owned or this link keeps its descendants; the caller still has a
  // valid link afterwards.
  descendant->Unhook();
  BOOL result = TRUE;
  // The descendant is now a root, so each call below goes by its own flags. Every child taken out
  // leaves the list, which ends the loop.
  if (!owned && !m_bKeepDescendants) {
    while (CVnChangeView* child = descendant->m_pFirstChild) {
      if (!descendant->RemoveLink(child)) {
        result = FALSE;
        break;
      }
    }
  }
  return result;
}
