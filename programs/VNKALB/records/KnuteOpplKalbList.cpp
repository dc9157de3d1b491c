/*
 * Adapts the beam's support-node list to timber design: a timber view on the main link and one
 * more column in the printed geometry. Both methods ask the owner record whether it is a design
 * model and otherwise leave the work to CKnuteOpplKBList, because CKalbroVnRec makes this list for
 * general documents too.
 */
#include "programs/VNKALB/records/KnuteOpplKalbList.h"

#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamViewClasses.h"
#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "programs/VNKALB/grids/KnuteOpplKalbInfo.h"

IMPLEMENT_SERIAL(CKnuteOpplKalbList, CKnuteOpplKBList, VERSIONABLE_SCHEMA | 622)

CKnuteOpplKalbList::CKnuteOpplKalbList() = default;
CKnuteOpplKalbList::~CKnuteOpplKalbList() = default;

CVnChangeView* CKnuteOpplKalbList::GetChangeView(int index, BOOL existingOnly) {
  // Looks for an existing link before creating one, as only a link made by this call gets the
  // timber view.
  CVnChangeView* existing = CKnuteOpplKBList::GetChangeView(index, TRUE);
  CVnChangeView* link = existing ? existing : CKnuteOpplKBList::GetChangeView(index, existingOnly);
  CBeamModel* model = AsBeamModel(GetOwnerRecord());
  if (!existing && link && index == 0 && model && model->IsDesignModel())
    link->SetView(FindBeamClass("CKnuteOpplKalbAlfaView"));
  return link;
}

void CKnuteOpplKalbList::PrintGeometry(CZebPrintFile* file) {
  CBeamModel* model = AsBeamModel(GetOwnerRecord());
  if (!file || !model || !model->IsDesignModel()) {
    CKnuteOpplKBList::PrintGeometry(file);
    return;
  }
  CKnuteOpplKalbInfo info;
  info.Init(model->GetModelRecord());
  CVnSpreadPrintBinding binding(&info);
  const int table = file->AddTable(&binding, 1025, 1, 1034, 0, 1, 3);
  struct Column {
    int column;
    UINT description, shortHeader, valueTexts;
  };
  // The rows stand in print order, not by grid number, so kLengthLt comes straight after column 0
  // whatever its number is.
  static const Column kColumns[] = {{0, 1036, 1038, 0},    {CKnuteOpplKalbInfo::kLengthLt, 3152, 3154, 0},
                                    {1, 1040, 1042, 1043}, {2, 1096, 1098, 0},
                                    {3, 1100, 1102, 0},    {6, 1068, 1070, 1900},
                                    {7, 1080, 1082, 0},    {8, 1084, 1086, 0},
                                    {9, 1088, 1090, 0},    {10, 1092, 1094, 0}};
  for (const Column& c : kColumns)
    file->AddTableColumn(table, c.column, c.description, 0, c.shortHeader, 0, 0, c.valueTexts, 0);
  file->PrintTables();
}
