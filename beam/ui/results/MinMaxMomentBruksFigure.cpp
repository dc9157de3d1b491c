/*
 * Differs from its base only in the fixed title id, the one by which DrawReportCurve selects this
 * class.
 */
#include "beam/ui/results/MinMaxMomentBruksFigure.h"

IMPLEMENT_DYNAMIC(CMinMaxMomentBruksFigure, CMinMaxMomentFigure)

CMinMaxMomentBruksFigure::CMinMaxMomentBruksFigure(float viewWidth, float worldWidth, float worldOffsetX,
                                                   int listId, int row)
    : CMinMaxMomentFigure(viewWidth, worldWidth, worldOffsetX, listId, row, kTitleId) {}

CMinMaxMomentBruksFigure::~CMinMaxMomentBruksFigure() = default;
