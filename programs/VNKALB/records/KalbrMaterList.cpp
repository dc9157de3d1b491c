/*
 * Keeps the beam's timber material and moves it through views, the printed report and the
 * clipboard. Copying writes the timber type and then one row whose layout BindRow defines; pasting
 * uses the same layout to read it back. A paste goes through the bytes twice: CheckStream tries
 * them on an unattached material, then PasteMaterial reads them into the real one inside an undo
 * action. Any change to BindRow therefore changes the stream, the check and the paste together.
 */
#include "programs/VNKALB/records/KalbrMaterList.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>

#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/UserAction.h"
#include "framework/output/VnGroupInfo.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "programs/VNKALB/grids/KalbrMaterInfo.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "timber/material/TreMaterKonstrRec.h"
#include "timber/material/TreMaterLimtreRec.h"
#include "timber/material/TreMaterNordicRec.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_SERIAL(CKalbrMaterList, CTreMaterVnList, VERSIONABLE_SCHEMA | 622)

namespace {

// Grid columns 0-15 exist for every timber type; BindRow adds 16 and 17 for sawn timber.
constexpr int kLastSharedGridColumn = 15;

[[noreturn]] void Refuse() { ThrowArchiveException(CArchiveException::genericException); }

// A material of the timber type's class (unattached), none for another
// type.
std::unique_ptr<CTreMaterVnRec> MaterialOfType(int type) {
  switch (type) {
    case CTreMaterVnRec::kSawnTimber:
      return std::make_unique<CTreMaterKonstrRec>();
    case CTreMaterVnRec::kNordicTimber:
      return std::make_unique<CTreMaterNordicRec>();
    case CTreMaterVnRec::kGlulam:
      return std::make_unique<CTreMaterLimtreRec>();
    default:
      return nullptr;
  }
}

// Reads and checks the stream: the known timber type, one row of the
// type's columns, the classes in range, every number finite. The type, or
// a raised CArchiveException.
int CheckStream(const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), bytes.size());
  CArchive ar(&file, CArchive::load);
  std::int32_t type = -1;
  ar >> type;
  std::unique_ptr<CTreMaterVnRec> probe = MaterialOfType(type);
  if (!probe) Refuse();
  // The probe belongs to no list, so its column descriptions must be in place before BindRow
  // refers to them.
  probe->EnsureRecordInfo();
  CVnSpreadInfo info;
  CKalbrMaterList::BindRow(info, probe.get());
  std::int32_t rows = 0;
  ar >> rows;
  if (rows != 1) Refuse();
  // The loop follows the bound columns, so each value is read with the width and meaning the
  // column gives it. A missed or extra read would shift all the later values.
  for (const auto& [gridColumn, description] : info.GetColumns()) {
    const int column = description->GetRecordColumn();
    // Columns up to the climate class are int32 in the stream, the later ones float.
    if (column <= CTreMaterVnRec::kColClimateClass) {
      std::int32_t value = 0;
      ar >> value;
      // The type stands in the stream twice, in front of the row and as its first value; the two
      // must agree, or the row would belong to another class of material.
      if (column == CTreMaterVnRec::kColTimberType && value != type) Refuse();
      // The upper limit comes from the probe, since the number of strength classes depends on the
      // timber type. With 10 classes, 0-9 pass and 10 is refused.
      if (column == CTreMaterVnRec::kColStrengthClass && (value < 0 || value >= probe->GetClassCount()))
        Refuse();
      if (column == CTreMaterVnRec::kColClimateClass && (value < 0 || value > 2)) Refuse();
    } else {
      float value = 0.0f;
      ar >> value;
      if (!std::isfinite(value)) Refuse();
    }
  }
  return type;
}

}  // namespace

CKalbrMaterList::CKalbrMaterList() = default;
CKalbrMaterList::~CKalbrMaterList() = default;

CVnChangeView* CKalbrMaterList::GetChangeView(int index, BOOL existingOnly) {
  // Asks for an existing link first, so that the view class and clipboard template are set up only
  // when link 0 is about to be made, not again on each call.
  CVnChangeView* link = CTreMaterVnList::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0)
    return link ? link : CTreMaterVnList::GetChangeView(index, existingOnly);
  link = CTreMaterVnList::GetChangeView(index, FALSE);
  SetBeamLink(link, "CKalbrMaterView", kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
  // A format id of 0 means it is not registered, and then no template is added.
  if (UINT format = GetKalbroClipFormat(kClipKalbroMaterial)) link->AddTemplate(format);
  return link;
}

DWORD CKalbrMaterList::GetViewCalcFlags(CVnChangeView*) {
  CKalbroVnRec* root = AsKalbroVnRec(GetOwnerRecord());
  return root && root->CheckInput(11, 0) ? 1 : 0;
}

void CKalbrMaterList::Print(CZebPrintFile* file) {
  CTreMaterVnRec* material = CKalbrMaterInfo::MaterialOf(GetOwnerRecord());
  if (!file || !material) return;
  CKalbrMaterInfo info;
  info.Init(GetOwnerRecord());
  CVnSpreadPrintBinding binding(&info);
  // The material is a chapter of the report: its title is numbered, in the
  // contents and the running heading of its pages.
  const int group = file->AddGroup(&binding, 1000, 0, 0, 0, 0, 0, CVnGroupInfo::kNumberedTitle);
  const BOOL sawn = material->IsSawnTimber();
  file->SetGroupColumn(group, 0, 3004, 3006, 3007, 3008, 0);
  if (sawn)
    file->SetGroupColumn(group, 1, 3012, 3014, 3015, 3016, 0);
  else
    file->SetGroupColumn(group, 1, 3024, 3026, 3027, 3028, 0);
  file->SetGroupColumn(group, 2, 3036, 3038, 3039, 3040, 0);
  file->SetGroupColumn(group, 3, 3044, 3046, 3047, 0, 0);
  if (sawn) file->SetGroupColumn(group, CKalbrMaterInfo::kKls, 3052, 3054, 3055, 0, 0);
  // fmk .. Rhok: descriptions 3056, 3060, ... with their symbols and units.
  for (int column = 5; column <= 15; ++column) {
    // Each column takes a block of four description numbers. Column 5 gives 3056, 3058 and 3059;
    // column 15 gives 3096, 3098 and 3099, just below the mean density's 3100.
    const UINT base = 3056 + 4 * static_cast<UINT>(column - 5);
    file->SetGroupColumn(group, column, base, base + 2, base + 3, 0, 0);
  }
  if (sawn) file->SetGroupColumn(group, CKalbrMaterInfo::kMeanDensity, 3100, 3102, 3103, 0, 0);
  file->PrintGroups();
}

void CKalbrMaterList::BindRow(CVnSpreadInfo& info, CTreMaterVnRec* material) {
  // An unattached material, such as the probe in CheckStream, has no run record, so Init is
  // skipped for it.
  if (material && material->GetRunRecord()) info.Init(material->GetRunRecord());
  info.SetSource(material);
  const int last = material && material->IsSawnTimber() ? kLastSharedGridColumn + 2 : kLastSharedGridColumn;
  // Grid column 0 is the timber type and the others follow in record order, so the record's column
  // numbers must stay contiguous from kColTimberType on.
  for (int grid = 0; grid <= last; ++grid)
    info.SetColumn(grid, grid + CTreMaterVnRec::kColTimberType, -1, nullptr);
}

CVnClipDataPtr CKalbrMaterList::CreateCopyData() {
  auto* material = dynamic_cast<CTreMaterVnRec*>(GetRecordAt(0));
  if (!material) return nullptr;
  return CreateKalbroClipData(kClipKalbroMaterial, [material](CArchive& ar) {
    // The type goes first because a reader must know the material's class before it can bind the
    // row that follows.
    ar << static_cast<std::int32_t>(material->GetInt(CTreMaterVnRec::kColTimberType));
    CVnSpreadInfo info;
    BindRow(info, material);
    info.WriteRecords(ar);
  });
}

void CKalbrMaterList::PasteData(COleDataObject* data) {
  std::vector<BYTE> bytes;
  if (GetKalbroClipBytes(data, kClipKalbroMaterial, bytes)) PasteMaterial(bytes);
}

BOOL CKalbrMaterList::CanCopyForLink(CVnChangeView*) { return GetRecordCount() > 0; }
BOOL CKalbrMaterList::CanPasteForLink(CVnChangeView*) { return TRUE; }

BOOL CKalbrMaterList::PasteMaterial(const std::vector<BYTE>& bytes) {
  int type = -1;
  // The check runs before the undo action is opened, so refused data leaves neither a change nor
  // an undo step.
  try {
    type = CheckStream(bytes);
  } catch (const std::exception&) {
    ShowPasteFailure();
    return FALSE;
  }
  CUserAction action(GetZebDocument(), CUserAction::kPasteName);
  try {
    // An empty list gets a material first, inside the action, so that Abort covers the addition
    // too.
    if (GetRecordCount() == 0 && !AddTail(nullptr, 0, nullptr)) Refuse();
    auto* material = dynamic_cast<CTreMaterVnRec*>(GetRecordAt(0));
    if (!material) Refuse();
    // The type first: the material becomes a record of the type's class.
    if (material->GetInt(CTreMaterVnRec::kColTimberType) != type) {
      if (!material->EditIntOrBool(type, VNCF_USER_EDIT | VNCF_FROM_CLIPBOARD, nullptr,
                                   CTreMaterVnRec::kColTimberType))
        Refuse();
      // Changing the type can replace the record in the list, so the old pointer must not be used
      // after the edit; the material is fetched again and its class confirmed.
      material = dynamic_cast<CTreMaterVnRec*>(GetRecordAt(0));
      if (!material || material->GetTimberType() != type) Refuse();
    }
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    std::int32_t streamType = 0;
    // The type is already known from the check; it is read here only to bring the archive to the
    // start of the row.
    ar >> streamType;
    CVnSpreadInfo info;
    BindRow(info, material);
    info.ReadRecords(ar);
  } catch (const std::exception&) {
    // A failure midway may come after the type was changed or a material added, so the whole
    // action is aborted before the message appears.
    action.Abort();
    ShowPasteFailure();
    return FALSE;
  }
  return TRUE;
}
