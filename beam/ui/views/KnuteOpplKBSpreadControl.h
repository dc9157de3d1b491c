#pragma once
// The supports grid of the main geometry (2000): the columns below and
// above are shown and typed as the columns' names.

#include "beam/ui/views/NameColumnSpreadControl.h"

class CKnuteOpplKBSpreadControl : public CNameColumnSpreadControl {
  DECLARE_DYNCREATE(CKnuteOpplKBSpreadControl)

 public:
  CKnuteOpplKBSpreadControl();
  ~CKnuteOpplKBSpreadControl() override;
};
