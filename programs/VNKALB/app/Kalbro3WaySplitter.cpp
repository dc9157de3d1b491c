/*
 * One command of the document window is routed here: its handler and its update handler both start
 * from the run record of the window's model, and both act only on a design model.
 */
#include "programs/VNKALB/app/Kalbro3WaySplitter.h"

#include "platform/gui/CmdUI.h"
#include "programs/VNKALB/records/KalbroVnRec.h"

IMPLEMENT_DYNCREATE(CKalbro3WaySplitter, CLodvi3WaySplitter)

BEGIN_MESSAGE_MAP(CKalbro3WaySplitter, CLodvi3WaySplitter)
ON_COMMAND(CKalbro3WaySplitter::kShowDesign, OnShowDesign)
ON_UPDATE_COMMAND_UI(CKalbro3WaySplitter::kShowDesign, OnUpdateShowDesign)
END_MESSAGE_MAP()

CKalbro3WaySplitter::CKalbro3WaySplitter() = default;
CKalbro3WaySplitter::~CKalbro3WaySplitter() = default;

CKalbroVnRec* CKalbro3WaySplitter::GetKalbroRoot() const {
  CBeamModel* model = GetModel();
  // Null when the window has no model, so callers test the result before using it.
  return model ? AsKalbroVnRec(model->GetModelRecord()) : nullptr;
}

void CKalbro3WaySplitter::OnShowDesign() {
  CKalbroVnRec* root = GetKalbroRoot();
  if (root && root->IsDesignModel()) ShowSource(root, kDesignLink);
}

void CKalbro3WaySplitter::OnUpdateShowDesign(CCmdUI* pCmdUI) {
  CKalbroVnRec* root = GetKalbroRoot();
  // Without design results the tree has no "Utnyttelser" to show: the
  // command could not act.
  if (!root || !root->IsDesignModel() || !IsShownInTree(root, kDesignLink)) {
    // The check is cleared here too, because the early return skips UpdateSourceCommand.
    pCmdUI->Enable(FALSE);
    pCmdUI->SetCheck(0);
    return;
  }
  UpdateSourceCommand(pCmdUI, root, kDesignLink);
}
