#pragma once
// The calculation record of the timber beam: the beam's switches (statics,
// deflections), then whether to run the timber design (column 2) and
// whether sizing may increase the sections (column 3). A change keeps the
// results valid.
//
// Its run is the beam's run, then the design: the design section forces of
// every ultimate combination at every section point, the member and section
// checks of every bar, the statics again as long as sizing moved a bar to a
// larger section, and the largest utilisations per bar and section point.
// Its result replaces the document's flags 2 (statics), 4 (deflections) and
// 8 (design results).

#include "beam/statics/LodvBerRec.h"

class CKalbrBerRec : public CLodvBerRec {
  DECLARE_SERIAL(CKalbrBerRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColDesign = 2;
  static constexpr int kColSizing = 3;

  CKalbrBerRec();
  ~CKalbrBerRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  DWORD Run(int spare = 0) override;

 protected:
  BOOL m_bDesign = FALSE;
  BOOL m_bSizing = FALSE;

 private:
  // The beam's run and the design passes.
  DWORD RunPasses(int spare);
};
