#pragma once
// The main geometry of the timber beam (form 201): the beam's supports and
// spans grids, the spans grid with a fifth column "Llt(mm)", the span's
// lateral-torsional length.

#include "beam/ui/views/KnuteOpplKBAlfaView.h"

class CKnuteOpplKalbAlfaView : public CKnuteOpplKBAlfaView {
  DECLARE_DYNCREATE(CKnuteOpplKalbAlfaView)

 public:
  static constexpr int kLengthLtColumn = 5;

  CKnuteOpplKalbAlfaView();
  ~CKnuteOpplKalbAlfaView() override;

  void CreateBarInfo() override;
  void BindControls() override;
  void FormatGrid() override;
};
