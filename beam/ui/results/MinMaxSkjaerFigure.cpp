/*
 * Fixes columns 10 and 7 without the sign flag, so column 7, the second, gets the maximum colour.
 */
#include "beam/ui/results/MinMaxSkjaerFigure.h"

IMPLEMENT_DYNAMIC(CMinMaxSkjaerFigure, CMinMaxFigure)

CMinMaxSkjaerFigure::CMinMaxSkjaerFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId,
                                         int row, UINT titleId)
    : CMinMaxFigure(viewWidth, worldWidth, worldOffsetX, listId, row, 10, 7, 0, 0, titleId) {}

CMinMaxSkjaerFigure::~CMinMaxSkjaerFigure() = default;
