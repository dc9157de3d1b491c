/*
 * Supplies the runtime class data that ties bool columns to their base.
 */
#include "framework/data/VnBoolColInfo.h"

IMPLEMENT_DYNAMIC(CVnBoolColInfo, CVnColInfo)
