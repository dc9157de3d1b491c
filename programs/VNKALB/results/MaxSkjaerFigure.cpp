/*
 * Supplies the base figure with result column 9 and title 3316 and adds no drawing code of its
 * own.
 */
#include "programs/VNKALB/results/MaxSkjaerFigure.h"

IMPLEMENT_DYNAMIC(CMaxSkjaerFigure, CMinMaxFigure)

CMaxSkjaerFigure::CMaxSkjaerFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row)
    : CMinMaxFigure(viewWidth, worldWidth, worldOffsetX, listId, row, kColumn, -1, 0, 1, kTitleId) {}

CMaxSkjaerFigure::~CMaxSkjaerFigure() = default;
