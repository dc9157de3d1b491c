#pragma once
// The rows grid of a combination (2002): the load case is shown and typed
// by its name (an unknown name is refused with a message); the factor
// columns offer the usual factors and take typed ones.

#include "beam/ui/views/NameColumnSpreadControl.h"

class CKombKBSpreadControl : public CNameColumnSpreadControl {
  DECLARE_DYNCREATE(CKombKBSpreadControl)

 public:
  CKombKBSpreadControl();
  ~CKombKBSpreadControl() override;

  // An editable list of the factors, written with the country settings'
  // decimal character.
  void SetFactorList(int col, std::initializer_list<double> factors);
};
