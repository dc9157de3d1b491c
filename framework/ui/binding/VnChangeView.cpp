/*
 * Joins a data source to the tree nodes that show it. Pane classes, flags and clipboard formats
 * are only stored here, while questions about copying, pasting, removing and editing are passed to
 * the source. Without a source these calls answer FALSE, null or -1, or do nothing. Nodes are held
 * as plain pointers, so a node has to be taken off the list before it is destroyed.
 */
#include "framework/ui/binding/VnChangeView.h"

#include <algorithm>

#include "framework/data/VnDataSource.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/binding/ZebTreeNode.h"

IMPLEMENT_DYNCREATE(CVnChangeView, CObject)

CVnChangeView::~CVnChangeView() {
  for (CZebTreeNode* node : m_treeNodes) node->SetLink(nullptr);
  if (m_pSource) m_pSource->CloseChangeView(this, FALSE);
}

void CVnChangeView::SetView(const CRuntimeClass* viewClass, const DWORD* flags) {
  m_pViewClass = viewClass;
  m_dwViewFlags = flags ? *flags : 0;
}

// With flags 0x01 set, passing 0x04 gives 0x05 when add is TRUE, but 0x04 alone when it is FALSE.
void CVnChangeView::SetViewFlags(DWORD flags, BOOL add) { Apply(m_dwViewFlags, flags, add); }

void CVnChangeView::SetFrame(const CRuntimeClass* frameClass, const DWORD* flags) {
  m_pFrameClass = frameClass;
  m_dwFrameFlags = flags ? *flags : 0;
}

void CVnChangeView::SetFrameFlags(DWORD flags, BOOL add) { Apply(m_dwFrameFlags, flags, add); }

void CVnChangeView::SetLinkFlags(DWORD flags, BOOL add) { Apply(m_dwLinkFlags, flags, add); }

void CVnChangeView::AddTemplate(UINT clipboardFormat) { m_templates.push_back(clipboardFormat); }

// Searched for in the source at each call, so no stored index can go stale.
int CVnChangeView::GetIndex() const { return m_pSource ? m_pSource->FindChangeView(this) : -1; }

BOOL CVnChangeView::CanCopy() {
  return m_pSource && !m_templates.empty() ? m_pSource->CanCopyForLink(this) : FALSE;
}

BOOL CVnChangeView::CanCut() {
  return m_pSource && !m_templates.empty() ? m_pSource->CanCutForLink(this) : FALSE;
}

BOOL CVnChangeView::CanPaste() {
  return m_pSource && !m_templates.empty() ? m_pSource->CanPasteForLink(this) : FALSE;
}

COleDataSource* CVnChangeView::CreateCopyData() { return m_pSource ? m_pSource->CreateCopyData() : nullptr; }

void CVnChangeView::PasteData(COleDataObject* data) {
  if (m_pSource) m_pSource->PasteData(data);
}

BOOL CVnChangeView::CanRemoveChild(CVnChangeView* child) {
  if (!child || !child->m_pSource || !m_pSource) return FALSE;
  // IsRecord guards the downcast; a child source that is not a record is passed as null.
  return m_pSource->CanEditRecord(child->m_pSource->IsRecord() ? static_cast<CVnRecord*>(child->m_pSource)
                                                               : nullptr);
}

void CVnChangeView::RemoveChild(CVnChangeView* child) {
  if (child && child->m_pSource && m_pSource) m_pSource->RemoveChild(child->m_pSource);
}

CObject* CVnChangeView::GetEditTarget() {
  if (!m_pSource || (m_dwLinkFlags & 0x02)) return nullptr;
  return m_pSource->GetEditTarget(this);
}

void CVnChangeView::RefreshTreeNodes(BOOL flag) {
  // Iterates over a copy, so a change to m_treeNodes during UpdateImages cannot invalidate the
  // loop.
  const std::vector<CZebTreeNode*> nodes = m_treeNodes;
  for (CZebTreeNode* node : nodes) node->UpdateImages(flag);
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
  // Only the list entry goes; unlike the destructor, this leaves the node's own link untouched.
  m_treeNodes.erase(it);
  return TRUE;
}
