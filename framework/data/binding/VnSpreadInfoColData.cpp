/*
 * Defines the run-time class information of CVnSpreadInfoColData, with CObject as its base.
 */
#include "framework/data/binding/VnSpreadInfoColData.h"

IMPLEMENT_DYNAMIC(CVnSpreadInfoColData, CObject)
