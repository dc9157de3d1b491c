/*
 * Supplies the runtime class data of the load figure's container object.
 */
#include "beam/ui/figures/LoadFigObj.h"

IMPLEMENT_DYNAMIC(CLoadFigObj, CVnFigureObject)
