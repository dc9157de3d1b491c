/*
 * Supplies the run-time class of the pointer column description, derived from CVnColInfo.
 */
#include "framework/data/VnPtrColInfo.h"

IMPLEMENT_DYNAMIC(CVnPtrColInfo, CVnColInfo)
