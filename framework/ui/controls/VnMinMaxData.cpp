/*
 * Gives the common limits base its run-time class information, with CObject as base.
 */
#include "framework/ui/controls/VnMinMaxData.h"

IMPLEMENT_DYNAMIC(CVnMinMaxData, CObject)
