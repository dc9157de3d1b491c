/*
 * Supplies the base figure with result column 8 and title 3312, leaving the diagram itself to the
 * base class.
 */
#include "programs/VNKALB/results/MaxTrykkBoyningFigure.h"

IMPLEMENT_DYNAMIC(CMaxTrykkBoyningFigure, CMinMaxFigure)

CMaxTrykkBoyningFigure::CMaxTrykkBoyningFigure(float viewWidth, float worldWidth, float worldOffsetX,
                                               int listId, int row)
    : CMinMaxFigure(viewWidth, worldWidth, worldOffsetX, listId, row, kColumn, -1, 0, 1, kTitleId) {}

CMaxTrykkBoyningFigure::~CMaxTrykkBoyningFigure() = default;
