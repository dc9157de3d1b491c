#pragma once
// One load as the statics take it on one span: a single load with its own
// values on its span, or a part of one that runs past the end of its span,
// with the values of the part on the span it reaches. The load's class gives
// the terms (CEnkLastVnRec::GetEndTermsOf and GetSectionTermsOf).

#include "beam/statics/loads/EnkLastVnRec.h"

struct CLoadPart {
  CEnkLastVnRec* load = nullptr;
  int span = -1;  // index in the span list
  CEnkLastVnRec::Values values;
};
