/*
 * Defines the run-time class information of CVnSpreadInfoCol, with CObject as its base.
 */
#include "framework/data/binding/VnSpreadInfoCol.h"

IMPLEMENT_DYNAMIC(CVnSpreadInfoCol, CObject)
