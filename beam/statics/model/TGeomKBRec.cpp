/*
 * Implements the cross-section whose area and inertia the user types in, plus static helpers that
 * other section classes can call. Copying writes the kind and then one grid row; pasting hands the
 * bytes to the owning list, which creates a record from the kind and calls ReadClip on it for the
 * rest. WriteClip and ReadClip bind their columns through the same CGenGeomInfo call, so a change
 * to one needs the same change in the other.
 */
#include "beam/statics/model/TGeomKBRec.h"

#include <cstdint>

#include "beam/statics/BeamRoot.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/grids/GenGeomInfo.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/report/PrintLabelValue.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListItemNode.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CTGeomKBRec, CTGeomVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTGeomKBRec)

namespace {

constexpr UINT kGeneralSectionText = 5186;  // "Generelt tverrsnitt"

}  // namespace

CTGeomKBRec::CTGeomKBRec() : CTGeomVnRec(0) {}
CTGeomKBRec::~CTGeomKBRec() = default;

CVnChangeView* CTGeomKBRec::GetChangeView(int index, BOOL existingOnly) {
  // Looks for an existing link first, so that FillSectionLink runs once, on a newly made link 0,
  // and does not set its views and add its template again on later calls.
  CVnChangeView* link = CTGeomVnRec::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0)
    return link ? link : CTGeomVnRec::GetChangeView(index, existingOnly);
  return FillSectionLink(CTGeomVnRec::GetChangeView(index, FALSE), kGeometryView, kGraphicInputFrame,
                         BeamFrameFlags::kGraphicFrame, GetBeamClipFormat(kClipOneGeometry));
}

CVnChangeView* CTGeomKBRec::FillSectionLink(CVnChangeView* link, const char* viewClass,
                                            const char* frameClass, DWORD frameFlags, UINT format) {
  if (!link) return nullptr;
  SetBeamLink(link, viewClass, frameClass, frameFlags);
  if (format) link->AddTemplate(format);
  return link;
}

std::unique_ptr<CZebTreeNode> CTGeomKBRec::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebListItemNode>();
}

CVnClipDataPtr CTGeomKBRec::CreateCopyData() {
  return CreateSectionCopyData(this, GetBeamClipFormat(kClipOneGeometry));
}

void CTGeomKBRec::PasteData(COleDataObject* data) {
  PasteSectionData(this, data, GetBeamClipFormat(kClipOneGeometry));
}

CVnClipDataPtr CTGeomKBRec::CreateSectionCopyData(CTGeomVnRec* section, UINT format) {
  return CreateClipDataForId(format, [section](CArchive& ar) {
    // The kind must come before the row, because the reading list has to create a record of that
    // kind before it can call its ReadClip.
    ar << static_cast<std::int32_t>(section->GetInt(kColKind));
    section->WriteClip(ar);
  });
}

void CTGeomKBRec::PasteSectionData(CTGeomVnRec* section, COleDataObject* data, UINT format) {
  // A section without an owning geometry list gives null here, and the paste then does nothing.
  // The section itself is not overwritten; it only leads to the list that receives the new record.
  auto* list = dynamic_cast<CTverrGeomKBList*>(section->GetOwnerList());
  CBeamClipboard* clipboard = GetBeamClipboard();
  if (list && data && clipboard && format && clipboard->IsDataAvailable(data, format))
    list->PasteGeometry(clipboard->GetData(data, format));
}

DWORD CTGeomKBRec::GetCalcFlags() { return CheckData() == 0 ? 1 : 0; }

BOOL CTGeomKBRec::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  const BOOL before = (flags & VNCF_VALIDATE) != 0;
  const BOOL after = (flags & VNCF_REACT) != 0;
  CBeamRoot* root = GetOwnerList() ? GetBeamRoot(this) : nullptr;
  // Clearing a flag touches no other geometry, so the list may end up with no standard one.
  if (column == kColStandard) {
    // Only one geometry of the beam is the standard one.
    if (after && root && value && *static_cast<BOOL*>(value)) root->ClearOtherStandardGeometries(this);
    return TRUE;
  }
  if (column == kColName) {
    CVnRecordList* list = GetOwnerList();
    const std::string& name = *static_cast<std::string*>(value);
    // Only a name typed in the display can be refused. Other sources pass the first phase, and a
    // duplicate is merely reported after it is stored.
    if (before && (flags & VNCF_FROM_DISPLAY)) return list ? list->IsNameUnique(this, kColName, name) : TRUE;
    if (after && list) list->IsNameUnique(this, kColName, name);  // tells the user; the name stays
    return TRUE;
  }
  return CTGeomVnRec::ValidateEdit(value, flags, sender, column);
}

void CTGeomKBRec::CopyFrom(CVnRecord* other) {
  CTGeomVnRec::CopyFrom(other);
  // The count 9 covers columns 0 to 8, so the standard flag is copied too, unlike on the
  // clipboard.
  CopyValues(other, 9, FALSE);
}

BOOL CTGeomKBRec::CanCopyForLink(CVnChangeView*) { return TRUE; }
BOOL CTGeomKBRec::CanPasteForLink(CVnChangeView*) { return TRUE; }

void CTGeomKBRec::WriteClip(CArchive& ar) {
  CGenGeomInfo info;
  info.BindClipColumns(GetRunRecord(), this);
  info.WriteRecords(ar);
}

void CTGeomKBRec::ReadClip(CArchive& ar) {
  CGenGeomInfo info;
  // The columns must be bound before reading, since the binding decides which fields of this
  // record receive the row.
  info.BindClipColumns(GetRunRecord(), this);
  info.ReadRecords(ar);
}

void CTGeomKBRec::Print(CZebPrintFile* file) {
  if (!file) return;
  PrintLabelValue(file, kGeneralSectionText, GetName(), -1);
  CGenGeomInfo info;
  info.BindColumns(GetRunRecord(), this);
  CVnSpreadPrintBinding binding(&info);
  // The group works through binding, which points to info, so PrintGroups has to run while both
  // locals are alive.
  const int group = file->AddGroup(&binding, 0, 0, 0, 0, 0, 0, 1);
  file->SetGroupColumn(group, kColArea, 1764, 1766, 1767, 0, 0);
  file->SetGroupColumn(group, kColInertia, 1768, 1770, 1771, 0, 0);
  file->PrintGroups();
}
