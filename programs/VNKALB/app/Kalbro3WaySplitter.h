#pragma once
// The document window of a timber beam document: the beam's window, with
// the command "&Dimensjonering" (31003) that shows the design summary
// ("Utnyttelser", the run record's link 5: the utilisations of every span
// above, the utilisation graphic below). It is disabled in a statics
// document and while the tree has no design results to show.

#include "beam/ui/frame/Lodvi3WaySplitter.h"

class CKalbroVnRec;

class CKalbro3WaySplitter : public CLodvi3WaySplitter {
  DECLARE_DYNCREATE(CKalbro3WaySplitter)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kShowDesign = 31003;
  static constexpr int kDesignLink = 5;

  CKalbro3WaySplitter();
  ~CKalbro3WaySplitter() override;

  CKalbroVnRec* GetKalbroRoot() const;

 protected:
  void OnShowDesign();
  void OnUpdateShowDesign(CCmdUI* pCmdUI);
};
