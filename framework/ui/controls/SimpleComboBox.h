#pragma once
// The framework's simple combo box: an editable combo box whose list is
// always shown (CEditComboBox).

#include "framework/ui/controls/EditComboBox.h"

class CSimpleComboBox : public CEditComboBox {
  DECLARE_DYNAMIC(CSimpleComboBox)

 public:
  CSimpleComboBox() = default;
};
