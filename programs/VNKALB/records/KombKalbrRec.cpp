#include "programs/VNKALB/records/KombKalbrRec.h"

#include <algorithm>

#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/views/KalbroVipFaktInfo.h"

IMPLEMENT_SERIAL(CKombKalbrRec, CKombKBRec, VERSIONABLE_SCHEMA | 622)

CKombKalbrRec::CKombKalbrRec() = default;
CKombKalbrRec::~CKombKalbrRec() = default;

CVnChangeView* CKombKalbrRec::GetChangeView(int index, BOOL existingOnly) {
  if (index == 0) {
    // A design document's combination shows with the lateral-buckling data
    // of its spans.
    CVnChangeView* existing = CKombKBRec::GetChangeView(index, TRUE);
    CVnChangeView* link = existing ? existing : CKombKBRec::GetChangeView(index, existingOnly);
    CLodviVnRec* root = GetLodviRunRecord(this);
    if (!existing && link && root && root->IsDesignModel()) {
      link->SetView(FindBeamClass("CKombKalbrAlfaView"));
      if (UINT format = GetKalbroClipFormat(kClipKalbroOneCombination)) link->AddTemplate(format);
    }
    return link;
  }
  if (index < kUtilisationPage || index > kStrengthsPage)
    return CKombKBRec::GetChangeView(index, existingOnly);
  CVnChangeView* link = CKombVnRec::GetChangeView(index, TRUE);
  if (!IsUltimate()) return nullptr;
  if (link || existingOnly) return link;
  link = CKombVnRec::GetChangeView(index, FALSE);
  if (!link) return nullptr;
  static const char* const kViews[] = {"CTResKalbSnittView", "CTDetKalbSnittView", "CTFasKalbSnittView"};
  SetBeamLink(link, kViews[index - kUtilisationPage], "CKalbrResultGrafFrame", 63);
  link->SetLinkFlags(2);
  return link;
}

DWORD CKombKalbrRec::GetViewCalcFlags(CVnChangeView* link) {
  const int index = link ? link->GetIndex() : -1;
  if (index < kUtilisationPage || index > kStrengthsPage) return CKombKBRec::GetViewCalcFlags(link);
  CZebDocument* document = GetZebDocument();
  return IsUltimate() && document ? document->GetCalcFlags() & 8 : 0;
}

int CKombKalbrRec::GetLoadDurationClass(CVnRecord* combination) {
  CVnRecordList* rows = combination ? combination->GetChildList(kRows) : nullptr;
  int largest = 0;
  for (POSITION p = rows ? rows->GetHeadPosition() : nullptr; p;)
    largest = std::max(largest, GetRowDurationClass(rows->GetNext(p)));
  return largest;
}

int CKombKalbrRec::GetRowDurationClass(CVnRecord* row) {
  CVnRecord* loadCase = row ? row->GetPointer(CEnkKombVnRec::kColLoadCase) : nullptr;
  if (!loadCase) return 0;
  if (CVnRecord* source = loadCase->GetPointer(CLastVnRec::kColSource)) loadCase = source;
  return loadCase->GetInt(CLastKBRec::kColDurationClass);
}

void CKombKalbrRec::Print(CZebPrintFile* file, BOOL explanations) {
  CKombKBRec::Print(file, explanations);
  CLodviVnRec* root = GetLodviRunRecord(this);
  if (!file || !root || !root->IsDesignModel() || !IsUltimate()) return;
  CKalbroVipFaktInfo info;
  info.Init(root);
  info.SetCombination(this);
  CVnSpreadPrintBinding binding(&info);
  const int table = file->AddTable(&binding, 0, 1, 1034, 0, 0, 7);
  file->AddTableColumn(table, 0, 3136, 0, 3138, 0, 0, 0, 0);
  file->AddTableColumn(table, 1, 3140, 0, 3142, 0, 0, 0, 0);
  file->PrintTables();
}
