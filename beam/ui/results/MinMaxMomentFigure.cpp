/*
 * Fixes columns 4 and 1 with the sign flag set, so column 4 gets the maximum colour and labels are
 * negated.
 */
#include "beam/ui/results/MinMaxMomentFigure.h"

IMPLEMENT_DYNAMIC(CMinMaxMomentFigure, CMinMaxFigure)

CMinMaxMomentFigure::CMinMaxMomentFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId,
                                         int row, UINT titleId)
    : CMinMaxFigure(viewWidth, worldWidth, worldOffsetX, listId, row, 4, 1, 1, 0, titleId) {}

CMinMaxMomentFigure::~CMinMaxMomentFigure() = default;
