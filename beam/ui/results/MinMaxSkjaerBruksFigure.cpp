/*
 * Differs from its base only in the fixed title id, the one by which DrawReportCurve selects this
 * class.
 */
#include "beam/ui/results/MinMaxSkjaerBruksFigure.h"

IMPLEMENT_DYNAMIC(CMinMaxSkjaerBruksFigure, CMinMaxSkjaerFigure)

CMinMaxSkjaerBruksFigure::CMinMaxSkjaerBruksFigure(float viewWidth, float worldWidth, float worldOffsetX,
                                                   int listId, int row)
    : CMinMaxSkjaerFigure(viewWidth, worldWidth, worldOffsetX, listId, row, kTitleId) {}

CMinMaxSkjaerBruksFigure::~CMinMaxSkjaerBruksFigure() = default;
