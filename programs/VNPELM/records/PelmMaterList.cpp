/*
 * Connects a cross-section document's material to its view, the printed table and the clipboard.
 * Printing and copying find the material through the root record and describe its columns with
 * CPelmoMatInfo, so that both follow the timber type. Pasting reads the stream twice: first into a
 * scratch record to prove it readable, then into the document inside a user action.
 */
#include "programs/VNPELM/records/PelmMaterList.h"

#include "beam/statics/clipboard/ClipTrialScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/UserAction.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoClipboard.h"
#include "programs/VNPELM/records/PelmoMatInfo.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_SERIAL(CPelmMaterList, CTreMaterVnList, 0)

CPelmMaterList::CPelmMaterList() = default;
CPelmMaterList::~CPelmMaterList() = default;

BOOL CPelmMaterList::CheckValid() {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  // Without a root the answer is FALSE. The material mode collects problems without showing them.
  return root && root->CheckInput(CPelmoAnalVnRec::kCheckMaterial);
}

CVnChangeView* CPelmMaterList::GetChangeView(int index, BOOL existingOnly) {
  CVnChangeView* link = CTreMaterVnList::GetChangeView(index, TRUE);
  if (link || existingOnly) return link;
  // Reached when no link exists yet, so the view, frame, clipboard format and image are set once,
  // at creation; doing it for an existing link would add the format again.
  link = CTreMaterVnList::GetChangeView(index, FALSE);
  if (index == 0 && link) {
    const CPelmoViewClasses& views = GetPelmoViewClasses();
    link->SetView(views.materialView);
    link->SetFrame(views.sectionView);
    if (UINT format = GetPelmoClipFormat(kPelmoClipMaterial)) link->AddClipboardFormat(format);
    link->SetImage(11);
  }
  return link;
}

void CPelmMaterList::Print(CZebPrintFile* file) {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  CTreMaterVnRec* material = root ? root->GetMaterial() : nullptr;
  if (!file || !material) return;
  CPelmoMatInfo info;
  info.Init(root);
  CVnSpreadPrintBinding binding(&info);
  const int group = file->AddGroup(&binding, 1000, 0, 0, 0, 0, 0, 0);
  const BOOL sawn = material->IsSawnTimber();
  file->SetGroupColumn(group, 0, 1004, 1006, 1007, 1008, 0);
  if (sawn)
    file->SetGroupColumn(group, 1, 1012, 1014, 1015, 1016, 0);
  else
    file->SetGroupColumn(group, 1, 1024, 1026, 1027, 1028, 0);
  file->SetGroupColumn(group, 2, 1036, 1038, 1039, 1040, 0);
  file->SetGroupColumn(group, 3, 1044, 1046, 1047, 0, 0);
  if (sawn) file->SetGroupColumn(group, 16, 1052, 1054, 1055, 0, 0);
  // fmk .. Rhok: descriptions 1056, 1060, ... with their symbols and units.
  for (int info = 5; info <= 15; ++info) {
    // Each info column takes a block of four ids: column 5 gives 1056, 1058 and 1059, column 15
    // gives 1096, 1098 and 1099. The next block, 1100, belongs to column 17 below.
    const UINT base = 1056 + 4 * static_cast<UINT>(info - 5);
    file->SetGroupColumn(group, info, base, base + 2, base + 3, 0, 0);
  }
  if (sawn) file->SetGroupColumn(group, 17, 1100, 1102, 1103, 0, 0);
  file->PrintGroups();
}

BOOL CPelmMaterList::CanCopyForLink(CVnChangeView*) { return GetRecordCount() > 0; }
BOOL CPelmMaterList::CanPasteForLink(CVnChangeView*) { return GetRecordCount() > 0; }

CVnClipDataPtr CPelmMaterList::CreateCopyData() {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  CTreMaterVnRec* material = root ? root->GetMaterial() : nullptr;
  if (!material) return nullptr;
  return CreatePelmoClipData(kPelmoClipMaterial, [root, material](CArchive& ar) {
    // The type goes first because the reader needs it to create a record of the right class before
    // the values arrive.
    ar << static_cast<std::int32_t>(material->GetInt(CTreMaterVnRec::kColTimberType));
    CPelmoMatInfo info;
    info.Init(root);
    info.WriteRecords(ar);
  });
}

void CPelmMaterList::PasteData(COleDataObject* data) {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  std::vector<BYTE> bytes;
  if (!root || !root->GetMaterial() || !GetPelmoClipBytes(data, kPelmoClipMaterial, bytes)) return;
  // The whole stream into a scratch material of the type read.
  std::int32_t type = 0;
  const BOOL read = ReadPelmoClipBytes(bytes, [this, &type](CArchive& ar) {
    ar >> type;
    // The number comes from the clipboard, so it is checked before it chooses a record class; the
    // exception ends this first pass while the document is still unchanged.
    if (type < CTreMaterVnRec::kSawnTimber || type > CTreMaterVnRec::kGlulam)
      throw CArchiveException(CArchiveException::genericException);
    CClipTrialScope trial(this);
    std::unique_ptr<CVnRecord> scratch = trial.Prepare(CTreMaterVnRec::CreateForType(type));
    CPelmoMatInfo info;
    // Calls the base's Init directly, since CPelmoMatInfo::Init would bind the document's own
    // material and choose the columns by its type instead of the type read.
    info.CVnSpreadInfo::Init(GetPelmoRoot(this));
    info.SetSource(scratch.get());
    for (int column = 0; column <= 15; ++column)
      info.SetColumn(column, CTreMaterVnRec::kColTimberType + column, -1, nullptr);
    if (type != CTreMaterVnRec::kGlulam) {
      info.SetColumn(16, CTreMaterVnRec::kColKls, -1, nullptr);
      info.SetColumn(17, CTreMaterVnRec::kColRhoMean, -1, nullptr);
    }
    info.ReadRecords(ar);
  });
  if (!read) return;
  CUserAction action(GetZebDocument(), CUserAction::kPasteName);
  CTreMaterVnRec* material = root->GetMaterial();
  if (material->GetTimberType() != type) {
    material->EditIntOrBool(type, VNCF_USER_EDIT, nullptr, CTreMaterVnRec::kColTimberType);
  }
  // The lambda captures root, not material, because the type edit above may have replaced the
  // record; Init fetches the current one and sets the columns by its type.
  ReadPelmoClipBytes(bytes, [root](CArchive& ar) {
    std::int32_t skipped = 0;
    ar >> skipped;
    CPelmoMatInfo info;
    info.Init(root);
    info.ReadRecords(ar);
  });
}
