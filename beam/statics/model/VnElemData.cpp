#include "beam/statics/model/VnElemData.h"

#include "framework/data/VnRecordList.h"

IMPLEMENT_SERIAL(CVnElemData, CVnRecord, VERSIONABLE_SCHEMA | 510)

CVnElemData::CVnElemData() = default;
CVnElemData::~CVnElemData() = default;

CVnRecordList** CVnElemData::GetListMember(int) { return nullptr; }

void CVnElemData::CopySubList(CVnRecord* other, CVnRecordList*& list) {
  if (!other || !list || other == this) return;
  const int dataId = GetChildListId(list);
  if (dataId == 0) return;
  CVnRecordList* theirs = other->GetChildList(dataId);
  if (!theirs || theirs == list) return;
  CVnRecordList** theirMember = nullptr;
  if (other->IsKindOf(RUNTIME_CLASS(CVnElemData)))
    theirMember = static_cast<CVnElemData*>(other)->GetListMember(dataId);
  CVnRecordList* mine = list;
  ReplaceChildList(mine, theirs, &list, other, theirMember);
  // With an undo item the other record now holds this element's old list
  // (its member was set). Without one the other has let go of its list and
  // this element's old list is gone: the other's member must not keep
  // pointing at what is now this element's.
  if (theirMember && *theirMember == theirs) *theirMember = nullptr;
}
