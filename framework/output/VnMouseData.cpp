/*
 * Supplies the run-time class information for the mouse payload, whose members are defined inline.
 */
#include "framework/output/VnMouseData.h"

IMPLEMENT_DYNAMIC(CVnMouseData, CObject)
