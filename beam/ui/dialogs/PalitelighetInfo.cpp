/*
 * Makes the owner itself the source and binds its reliability class as column 0, unless the
 * description already has columns.
 */
#include "beam/ui/dialogs/PalitelighetInfo.h"

#include "beam/statics/LodviVnRec.h"

IMPLEMENT_DYNCREATE(CPalitelighetInfo, CVnSpreadInfo)

CPalitelighetInfo::CPalitelighetInfo() = default;
CPalitelighetInfo::~CPalitelighetInfo() = default;

void CPalitelighetInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  SetSource(owner);
  if (GetColumnCount() == 0) SetColumn(0, CLodviVnRec::kColReliabilityClass, -1, nullptr);
}
