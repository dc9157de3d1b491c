/*
 * Gives the float limits run-time class information with CVnMinMaxData as the named base.
 */
#include "framework/ui/controls/VnFloatMinMaxData.h"

IMPLEMENT_DYNAMIC(CVnFloatMinMaxData, CVnMinMaxData)
