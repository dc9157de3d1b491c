/*
 * Fixes columns 2 and 1 with the sign flag set, so column 2 gets the maximum colour and labels are
 * negated.
 */
#include "beam/ui/results/MinMaxForskyFigure.h"

IMPLEMENT_DYNAMIC(CMinMaxForskyFigure, CMinMaxFigure)

CMinMaxForskyFigure::CMinMaxForskyFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId,
                                         int row, UINT titleId)
    : CMinMaxFigure(viewWidth, worldWidth, worldOffsetX, listId, row, 2, 1, 1, 0, titleId) {}

CMinMaxForskyFigure::~CMinMaxForskyFigure() = default;
