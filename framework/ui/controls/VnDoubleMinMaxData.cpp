/*
 * Registers the double limits class for run-time type checks, under CVnMinMaxData.
 */
#include "framework/ui/controls/VnDoubleMinMaxData.h"

IMPLEMENT_DYNAMIC(CVnDoubleMinMaxData, CVnMinMaxData)
