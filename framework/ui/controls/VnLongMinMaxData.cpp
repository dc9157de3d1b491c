/*
 * Gives the long limits run-time class information with CVnMinMaxData as the named base.
 */
#include "framework/ui/controls/VnLongMinMaxData.h"

IMPLEMENT_DYNAMIC(CVnLongMinMaxData, CVnMinMaxData)
