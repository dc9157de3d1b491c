/*
 * Ties a table's index, path and description to its profile list, and passes the clipboard,
 * calculation-flag and removal requests of the views on to that list. InitNew gets the list from
 * the run record's factory under the id that GetProfilListId names, and the child-list lookups use
 * the same id, so a derived holder changes both by overriding that one method. Without a list the
 * forwarding methods do nothing or give a default answer.
 */
#include "timber/library/ProLibProfilTabellHolder.h"

#include "framework/data/VnDataExchange.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProfilTabellNode.h"

IMPLEMENT_SERIAL(CProLibProfilTabellHolder, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CProLibProfilTabellHolder)

CProLibProfilTabellHolder::CProLibProfilTabellHolder() = default;
CProLibProfilTabellHolder::~CProLibProfilTabellHolder() = default;

void CProLibProfilTabellHolder::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclareIntColumn(ex, &m_nIndex, kColIndex, CVnColInfo::kDefaultUsed | CVnColInfo::kTypeColumn, 0, nullptr,
                   -1, 0, 0, 0, 0);
  DeclareStringColumn(ex, &m_strPath, kColPath, 0, 0, "");
  DeclareStringColumn(ex, &m_strDescription, kColDescription, 0, 0, "");
}

void CProLibProfilTabellHolder::InitNew() {
  CVnRecord::InitNew();
  std::unique_ptr<CVnRecordList> list = CreateProLibList(this, GetProfilListId());
  // A list of another class is freed here by its unique_ptr and m_pProfiles stays null, which is
  // why the other methods test the pointer.
  if (!list || !list->IsKindOf(RUNTIME_CLASS(CProLibProfilTabell))) return;
  list->SetOwned(TRUE);
  m_pProfiles = static_cast<CProLibProfilTabell*>(list.release());  // owned through the child lists
  // From here the child lists own the list; m_pProfiles is only a typed shortcut and must not be
  // deleted through.
  AddChildList(m_pProfiles);
}

void CProLibProfilTabellHolder::OnAttached(BOOL loadingOrUndoing) {
  CVnRecord::OnAttached(loadingOrUndoing);
  // The value stays the same; the point is the pass through the setter. It is left out while
  // loading or undoing, where an undoable write would be a change of its own.
  if (!loadingOrUndoing) SetInt(m_nIndex, kColIndex);
}

CVnRecordList* CProLibProfilTabellHolder::GetChildList(int dataId) {
  return dataId == GetProfilListId() ? m_pProfiles : CVnRecord::GetChildList(dataId);
}

int CProLibProfilTabellHolder::GetChildListId(CVnRecordList* list) {
  // The null test matters: a null argument would otherwise equal a missing m_pProfiles and be
  // given the profile list's id.
  return list && list == m_pProfiles ? GetProfilListId() : CVnRecord::GetChildListId(list);
}

BOOL CProLibProfilTabellHolder::CanCopyForLink(CVnChangeView* link) {
  return m_pProfiles ? m_pProfiles->CanCopyForLink(link) : FALSE;
}

BOOL CProLibProfilTabellHolder::CanCutForLink(CVnChangeView* link) {
  return m_pProfiles ? m_pProfiles->CanCutForLink(link) : FALSE;
}

BOOL CProLibProfilTabellHolder::CanPasteForLink(CVnChangeView* link) {
  return m_pProfiles ? m_pProfiles->CanPasteForLink(link) : FALSE;
}

CVnClipDataPtr CProLibProfilTabellHolder::CreateCopyData() {
  return m_pProfiles ? m_pProfiles->CreateCopyData() : nullptr;
}

void CProLibProfilTabellHolder::PasteData(COleDataObject* data) {
  if (m_pProfiles) m_pProfiles->PasteData(data);
}

DWORD CProLibProfilTabellHolder::GetViewCalcFlags(CVnChangeView* link) {
  return m_pProfiles ? m_pProfiles->GetViewCalcFlags(link) : FALSE;
}

void CProLibProfilTabellHolder::RemoveChild(CVnDataSource* child) {
  // The owner check admits only rows of this very list; a profile held by another list falls
  // through to the base class.
  if (m_pProfiles && child && child->IsKindOf(RUNTIME_CLASS(CProLibProfil)) &&
      static_cast<CVnRecord*>(child)->GetOwnerList() == m_pProfiles) {
    m_pProfiles->RemoveChild(child);
    return;
  }
  CVnRecord::RemoveChild(child);
}

BOOL CProLibProfilTabellHolder::SetFromPath(const std::string&) { return FALSE; }

void CProLibProfilTabellHolder::ReadProfilFromArchive(CArchive& ar) {
  if (m_pProfiles) m_pProfiles->ReadProfilFromArchive(ar);
}

int CProLibProfilTabellHolder::GetProfilListId() const { return kProfilList; }

CProLibProfil* CProLibProfilTabellHolder::FindProfil(CProLibProfil* profile) {
  if (!profile || !m_pProfiles) return nullptr;
  POSITION position = nullptr;
  // The position carries on from the last hit, so rows sharing a name are tried in turn: if the
  // first of two has other values, the second is still reached. An equal profile filed under a
  // different name is not found.
  while (CProLibProfil* candidate = m_pProfiles->FindProfilByName(profile->GetName(), position)) {
    if (candidate->IsEqualProfil(profile)) return candidate;
  }
  return nullptr;
}

CProLibProfilGruppeHolder* CProLibProfilTabellHolder::GetGroup() const {
  CVnRecord* parent = GetParentRecord();
  return parent && parent->IsKindOf(RUNTIME_CLASS(CProLibProfilGruppeHolder))
             ? static_cast<CProLibProfilGruppeHolder*>(parent)
             : nullptr;
}

BOOL CProLibProfilTabellHolder::WriteAscii(CArchive& ar) {
  WriteAsciiBlock(ar, m_strDescription);
  // The description is written even when there is no list, and the answer is then TRUE because no
  // row could fail.
  return m_pProfiles ? m_pProfiles->WriteAscii(ar) : TRUE;
}

std::unique_ptr<CZebTreeNode> CProLibProfilTabellHolder::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CProfilTabellNode>();
}
