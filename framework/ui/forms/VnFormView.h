#pragma once
// The base of every input and result form of the programs: a form view whose
// dialog template's children become framework controls at the first update
// (CVnFormData). Besides the form messages that CVnDialog answers as well, it
// passes the edit commands (undo, redo, cut, copy, paste, delete and insert
// table line, change limits) and their enabling to the focused control,
// stretches its controls with the view (form-data bits kStretchWidth,
// kStretchHeight; kSingleGrid sizes its only grid), and turns the document's
// update hints into the framework's messages: hint 32771 refreshes the child
// whose id is the hint object's, hints 32785, 32809, 32810, 32817 and 32818
// are sent to the view itself as the message of the same number (wparam 1,
// lparam the hint object); other hints leave the view as it is.
//
// F1 (WM_COMMANDHELP) asks the application's help for the view's help id.

#include <memory>

#include "framework/ui/forms/VnFormData.h"
#include "platform/gui/FormView.h"

class CCmdUI;
class CTegneInfo;
class CVnChangeView;

class CVnFormView : public CFormView {
  DECLARE_DYNAMIC(CVnFormView)
  DECLARE_MESSAGE_MAP()

 public:
  // Commands of the table lines (the grid's) and of the limits.
  static constexpr UINT kDeleteLineCommand = 26016;
  static constexpr UINT kInsertLineCommand = 26017;
  static constexpr UINT kEditLimitsCommand = 26018;

  // The question (VNM_CANCUT ... VNM_CANEDITLIMITS) a control answers to
  // enable an edit command: cut, copy, paste, delete and insert line, limits.
  static UINT EditCommandQuery(UINT nCommand);

  CVnFormView(UINT nIDTemplate, BOOL bGridOption = FALSE);
  ~CVnFormView() override;

  // The framework controls, the standard initial update (data exchange),
  // tool tips and the help information.
  void OnInitialUpdate() override;
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

  // Shows the form's help in the help pane; nothing while the form lies in
  // a document window behind the active one.
  virtual void ShowHelpInfo(CTegneInfo* pHelpSource, int nFormId, int nTitleId, int nControlId, int nSubId);
  // Whether the form lies in a document window other than the active one.
  BOOL IsInWindowBehind();
  // The help pane shows the form's own help, with its focused control (0
  // when the focus is elsewhere); FALSE for a form without a help source.
  BOOL ShowOwnHelpInfo();
  // The tree calls it when the view link asks for it; TRUE (nothing to attach).
  virtual BOOL AttachSource(CVnChangeView* pLink);
  virtual int GetViewIndex() const { return m_nViewIndex; }
  // The focus in a child moves to the view itself (the child writes what is
  // pending).
  virtual void TakeFocus();
  // A grid of the view asks it when a record of a list the grid shows was
  // inserted or changed (wparam the record's list, lparam the record):
  // nonzero when the view takes the change over itself, and the grid then
  // leaves it alone. 0 in the base.
  virtual LRESULT OnSourceChanged(WPARAM wParam, LPARAM lParam);

  CVnFormData& GetFormData() { return m_formData; }
  void SetViewIndex(int nIndex) { m_nViewIndex = nIndex; }
  int GetFormId() const { return m_nFormId; }
  int GetHelpId() const { return m_nHelpId; }
  void SetHelpId(int nId) { m_nHelpId = nId; }
  int GetHelpContext() const { return m_nHelpContext; }
  void SetHelpContext(int nContext) { m_nHelpContext = nContext; }
  void SetHelpSource(std::shared_ptr<CTegneInfo> pSource) { m_pHelpSource = std::move(pSource); }
  CTegneInfo* GetHelpSource() const { return m_pHelpSource.get(); }

  // A control event (CN_EVENT) goes first to the grid of its id; when the
  // grid does not take it, the standard routing.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) override;

  // The default answer to 0x800B (CVnFormData::CreateControl).
  LRESULT OnCreateControl(WPARAM wParam, LPARAM lParam);

  // A form whose grids stretch to its height (or whose one grid fills it)
  // uses any height: 0; other forms the height of their template.
  int GetHeightShowingAll(int windowWidth) const override;

 protected:
  void OnDestroy() override;
  void OnSize(UINT nType, int cx, int cy) override;
  // The controls of the template that lie below (or right of) its grids
  // moved down (or right) by the growth of the form; the room they take
  // beyond the grids (none where no control lies there).
  CSize PlaceControlsBeyondGrids(CSize growth);
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);
  LRESULT OnCtlColorStatic(WPARAM wParam, LPARAM lParam);
  LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnBeginUpdate(WPARAM wParam, LPARAM lParam);
  LRESULT OnEndUpdate(WPARAM wParam, LPARAM lParam);
  LRESULT OnBeginChange(WPARAM wParam, LPARAM lParam);
  LRESULT OnEndChange(WPARAM wParam, LPARAM lParam);
  LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

  BOOL OnEditUndo(UINT nID);
  BOOL OnEditCommand(UINT nID);
  void OnUpdateEditUndo(CCmdUI* pCmdUI);
  void OnUpdateEditCommand(CCmdUI* pCmdUI);

  CVnFormData m_formData;
  int m_nViewIndex = 0;
  int m_nFormId;
  int m_nHelpContext = 0;
  int m_nHelpId = 0;
  std::shared_ptr<CTegneInfo> m_pHelpSource;
};
