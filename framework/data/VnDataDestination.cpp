/*
 * Gives the display notifications empty bodies and GetTarget a null result, so a derived display
 * overrides only what it needs.
 */
#include "framework/data/VnDataDestination.h"

IMPLEMENT_DYNAMIC(CVnDataDestination, CObject)

CObject* CVnDataDestination::GetTarget() { return nullptr; }
void CVnDataDestination::OnCellChanged(CVnDataCell&) {}
void CVnDataDestination::OnRecordChanged(CVnRecordRow&) {}
void CVnDataDestination::OnRowsChanged(CVnRecordRange&) {}
void CVnDataDestination::OnSelectRange(CVnSelectRange&) {}
void CVnDataDestination::OnReload(int) {}
