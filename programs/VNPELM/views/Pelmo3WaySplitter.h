#pragma once
// The document window of a cross-section document: the data tree on the
// left, the chosen input or result view above right and the section drawing
// below it. The "&Data" and "R&esultater" commands show the material, the
// geometry, the load cases, the utilisations, the details and the design
// strengths.

#include "framework/ui/3WaySplitterFrame.h"

class CPelmoAnalVnRec;

class CPelmo3WaySplitter : public C3WaySplitterFrame {
  DECLARE_DYNCREATE(CPelmo3WaySplitter)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kShowMaterial = 32800;
  static constexpr UINT kShowGeometry = 32802;
  static constexpr UINT kShowLoadCases = 32805;
  static constexpr UINT kShowUtilisations = 32824;
  static constexpr UINT kShowDetails = 32843;
  static constexpr UINT kShowStrengths = 32844;

  CPelmo3WaySplitter();
  ~CPelmo3WaySplitter() override;

  CPelmoAnalVnRec* GetPelmoRoot() const;
  // The source and view index of a show command; FALSE for another command.
  BOOL GetShowSource(UINT nID, CVnDataSource*& source, int& index) const;

  const CRuntimeClass* GetUpperViewClass() override;
  const CRuntimeClass* GetLowerViewClass() override;

 protected:
  void OnShow(UINT nID);
  void OnUpdateShow(CCmdUI* pCmdUI);
};
