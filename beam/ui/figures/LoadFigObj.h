#pragma once
// The one figure object of the load figure: it holds one draw object per
// single load of the load case, in row order.

#include "framework/output/VnFigureObject.h"

class CLoadFigObj : public CVnFigureObject {
  DECLARE_DYNAMIC(CLoadFigObj)

 public:
  CLoadFigObj() = default;
};
