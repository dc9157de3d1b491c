#pragma once
// One load case of the timber beam (form 513): its name, its single loads
// and its load-duration class ("Lastvarighetsklasse": P, A, B, C, I).

#include "beam/ui/views/LastKBAlfaView.h"

class CLastKalbAlfaView : public CLastKBAlfaView {
  DECLARE_DYNCREATE(CLastKalbAlfaView)

 public:
  static constexpr UINT kFormId = 513;
  static constexpr int kDurationClass = 3124;

  CLastKalbAlfaView();
  ~CLastKalbAlfaView() override;

 protected:
  void BindRecord(CVnRecord* record) override;

  BOOL m_bClassBound = FALSE;
};
