#include "programs/VNKALB/records/KombKalbrList.h"

#include "beam/statics/BeamViewClasses.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"

IMPLEMENT_SERIAL(CKombKalbrList, CKombinasjonerKBList, VERSIONABLE_SCHEMA | 622)

CKombKalbrList::CKombKalbrList() = default;
CKombKalbrList::~CKombKalbrList() = default;

std::unique_ptr<CZebTreeNode> CKombKalbrList::CreateTreeNode(CVnChangeView* link) {
  if (FindChangeView(link) == kDesignLink) return std::make_unique<CZebListNode>();
  return CKombinasjonerKBList::CreateTreeNode(link);
}

CVnChangeView* CKombKalbrList::GetChangeView(int index, BOOL existingOnly) {
  if (index != kDesignLink) return CKombinasjonerKBList::GetChangeView(index, existingOnly);
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly) return link;
  link = CVnRecordList::GetChangeView(index, FALSE);
  if (link) SetBeamLink(link, "CKombKalbrListView", "CKalbrResultGrafFrame", 63);
  return link;
}
