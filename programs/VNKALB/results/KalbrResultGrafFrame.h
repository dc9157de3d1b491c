#pragma once
// The window of the utilisation graphic (in the lower pane of the document
// window, or a window of its own, template 28): the beam's result-diagram
// window with the utilisation graphic as its view.

#include "beam/ui/results/TKombKBSnittGrafFrame.h"

class CKalbrResultGrafFrame : public CTKombKBSnittGrafFrame {
  DECLARE_DYNCREATE(CKalbrResultGrafFrame)

 public:
  CKalbrResultGrafFrame();
  ~CKalbrResultGrafFrame() override;

 protected:
  BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) override;
};
