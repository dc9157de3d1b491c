#pragma once
// The material view of the statics document (form 200).

#include "beam/ui/views/MatKBAlfaView.h"

class CGenMatKBAlfaView : public CMatKBAlfaView {
  DECLARE_DYNCREATE(CGenMatKBAlfaView)

 public:
  static constexpr UINT kFormId = 200;

  CGenMatKBAlfaView();
  ~CGenMatKBAlfaView() override;
};
