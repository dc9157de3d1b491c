/*
 * Supplies the runtime class data of the otherwise inline label point.
 */
#include "beam/ui/results/MinMaxPoint.h"

IMPLEMENT_DYNAMIC(CMinMaxPoint, CObject)
