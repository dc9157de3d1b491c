/*
 * Gives CVnSpreadInfoColData run-time type information, without creation by class.
 */
#include "framework/ui/binding/VnSpreadInfoColData.h"

IMPLEMENT_DYNAMIC(CVnSpreadInfoColData, CObject)
