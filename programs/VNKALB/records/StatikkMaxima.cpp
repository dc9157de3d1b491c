/*
 * Keeps the single maxima record of a statics object in a child list: Create makes the list,
 * Attach fills it, and GetRecord reads it.
 */
#include "programs/VNKALB/records/StatikkMaxima.h"

#include <memory>

#include "beam/statics/TekKjoringRec.h"
#include "framework/data/VnRecordList.h"

void CStatikkMaxima::Create(CVnRecord* owner) {
  std::unique_ptr<CVnRecordList> list;
  if (auto* root = dynamic_cast<CTekKjoringRec*>(owner->GetRunRecord())) list = root->CreateList(m_nListId);
  if (!list) list = std::make_unique<CVnRecordList>();
  list->SetOwned(TRUE);
  // The owner's child lists take over ownership; m_pList only refers to it.
  m_pList = list.release();
  owner->AddChildList(m_pList);
}

void CStatikkMaxima::Attach(BOOL loadingOrUndoing) {
  // A loaded or undone object is left alone, and the count check prevents a second record.
  if (!loadingOrUndoing && m_pList && m_pList->GetRecordCount() == 0) m_pList->AddTail(nullptr, 0, nullptr);
}

CVnRecord* CStatikkMaxima::GetRecord() const { return m_pList ? m_pList->GetRecordAt(0) : nullptr; }
