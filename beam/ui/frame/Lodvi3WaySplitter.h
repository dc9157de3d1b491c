#pragma once
// The document window of a beam document: the data tree, the table view
// above right and the graphic pane below. Its "&Data" and "R&esultater"
// commands show a data group by selecting its item in the tree (they are
// disabled while the tree has no item for it, as results before a
// calculation);
// "Snittinn&deling..." runs dialog 212. The graphic tool bar's commands and
// the status panes of the graphic input reach the graphic input frame when
// that is the frame below; otherwise they are disabled.

#include "framework/ui/3WaySplitterFrame.h"

class CBeamModel;

class CLodvi3WaySplitter : public C3WaySplitterFrame {
  DECLARE_DYNCREATE(CLodvi3WaySplitter)
  DECLARE_MESSAGE_MAP()

 public:
  // Show commands of the menus.
  static constexpr UINT kShowMaterial = 32800;
  static constexpr UINT kShowMainGeometry = 32801;
  static constexpr UINT kShowGeometries = 32802;
  static constexpr UINT kShowColumns = 32803;
  static constexpr UINT kOpenings = 32804;
  static constexpr UINT kShowLoadCases = 32805;
  static constexpr UINT kShowCombinations = 32806;
  static constexpr UINT kSectionDivision = 32811;
  static constexpr UINT kShowSpanForces = 32824;
  static constexpr UINT kShowDisplacements = 32828;
  static constexpr UINT kShowSupportForces = 32829;
  static constexpr UINT kShowMomentShear = 32830;
  static constexpr UINT kColumnsSpare = 32831;

  // The graphic result window and its view. The statics' view links name
  // them by their class names; this window is the one that opens them, so
  // it brings them into every program that has it.
  static const CRuntimeClass* const kResultClasses[2];
  // The graphic input window and its view, brought in the same way.
  static const CRuntimeClass* const kInputClasses[2];

  CLodvi3WaySplitter();
  ~CLodvi3WaySplitter() override;

  // The beam model of the tree's document, or none.
  CBeamModel* GetModel() const;
  // The source and view index a show command shows; FALSE for another
  // command; a null source when the document has none.
  BOOL GetShowSource(UINT nID, CVnDataSource*& source, int& index) const;
  // Whether the tree shows the source's link at the index.
  BOOL IsShownInTree(CVnDataSource* source, int index) const;

  const CRuntimeClass* GetUpperViewClass() override;
  const CRuntimeClass* GetLowerViewClass() override;

 protected:
  BOOL OnFrameCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) override;
  void OnShow(UINT nID);
  void OnShowSpanForces();
  void OnUpdateShow(CCmdUI* pCmdUI);
  void OnSectionDivision();
  void OnUpdateSectionDivision(CCmdUI* pCmdUI);
  void OnNothing();
  void OnUpdateDisabled(CCmdUI* pCmdUI);
  void OnUpdateColumnsSpare(CCmdUI* pCmdUI);
  void OnUpdateListNavigate(CCmdUI* pCmdUI);
};
