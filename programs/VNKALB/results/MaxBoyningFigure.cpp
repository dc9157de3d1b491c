/*
 * Supplies the base figure with result column 7 and title 3308; set-up and drawing are left to
 * CMinMaxFigure.
 */
#include "programs/VNKALB/results/MaxBoyningFigure.h"

IMPLEMENT_DYNAMIC(CMaxBoyningFigure, CMinMaxFigure)

CMaxBoyningFigure::CMaxBoyningFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId,
                                     int row)
    : CMinMaxFigure(viewWidth, worldWidth, worldOffsetX, listId, row, kColumn, -1, 0, 1, kTitleId) {}

CMaxBoyningFigure::~CMaxBoyningFigure() = default;
