#pragma once
// The framework's push button: it holds no value; it reports its focus to
// the form.

#include "framework/ui/controls/VnButton.h"

class CPushButton : public CVnButton {
  DECLARE_DYNAMIC(CPushButton)

 public:
  CPushButton() = default;
};
