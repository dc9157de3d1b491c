/*
 * Gives the int limits run-time class information with CVnMinMaxData as the named base.
 */
#include "framework/ui/controls/VnIntMinMaxData.h"

IMPLEMENT_DYNAMIC(CVnIntMinMaxData, CVnMinMaxData)
