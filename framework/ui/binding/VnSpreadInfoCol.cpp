/*
 * Gives CVnSpreadInfoCol run-time type information, without creation by class.
 */
#include "framework/ui/binding/VnSpreadInfoCol.h"

IMPLEMENT_DYNAMIC(CVnSpreadInfoCol, CObject)
