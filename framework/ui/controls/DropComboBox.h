#pragma once
// The framework's drop-down combo box: an editable combo box whose list
// drops down (CEditComboBox).

#include "framework/ui/controls/EditComboBox.h"

class CDropComboBox : public CEditComboBox {
  DECLARE_DYNAMIC(CDropComboBox)

 public:
  CDropComboBox() = default;
};
