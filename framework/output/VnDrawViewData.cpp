/*
 * Supplies the run-time class information that DECLARE_DYNAMIC in the header announces.
 */
#include "framework/output/VnDrawViewData.h"

IMPLEMENT_DYNAMIC(CVnDrawViewData, CObject)
