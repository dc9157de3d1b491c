/*
 * Supplies the base figure with result column 6 and title 3304, the same text the printed
 * utilisation table uses for its first column.
 */
#include "programs/VNKALB/results/MaxStrekkBoyningFigure.h"

IMPLEMENT_DYNAMIC(CMaxStrekkBoyningFigure, CMinMaxFigure)

CMaxStrekkBoyningFigure::CMaxStrekkBoyningFigure(float viewWidth, float worldWidth, float worldOffsetX,
                                                 int listId, int row)
    : CMinMaxFigure(viewWidth, worldWidth, worldOffsetX, listId, row, kColumn, -1, 0, 1, kTitleId) {}

CMaxStrekkBoyningFigure::~CMaxStrekkBoyningFigure() = default;
