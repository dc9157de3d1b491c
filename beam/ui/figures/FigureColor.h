#pragma once
// The colour of an index of the beam drawings' colour table: the user's
// colour from the running beam application, else the table's default (a
// figure printed without an application).

#include "platform/base/GdiTypes.h"

COLORREF GetFigureColor(int index);
