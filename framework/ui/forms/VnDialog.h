#pragma once
// The base of every dialog of the framework and the programs. It owns a
// CVnFormData that turns the dialog template's children into framework
// controls when the dialog is initialised, answers the controls' messages
// about the form from it, shows a focused control's help information in the
// help pane (when the dialog has a help source) and its prompt in the status
// bar, gives the controls' tool tips (the string with the control's id), and
// paints read-only framework edits in the field colours.
//
// Derived dialogs set their document, help context and help source, bind
// controls to grid descriptions (GetFormData().BindSpreadInfo), and may make
// their own control classes for some ids by handling VNM_CREATECONTROL
// (0x800B) and calling OnCreateControl for the others.

#include <memory>

#include "framework/ui/forms/VnFormData.h"
#include "platform/gui/Dialog.h"

class CDataExchange;
class CKjoringRecord;
class CTegneInfo;
class CVnDocument;

class CVnDialog : public CDialog {
  DECLARE_DYNAMIC(CVnDialog)
  DECLARE_MESSAGE_MAP()

 public:
  // The dialog of the template, with the grid option of its form data, over
  // the parent (none: the main window).
  explicit CVnDialog(UINT nIDTemplate, BOOL bGridOption = FALSE, CWnd* pParentWnd = nullptr);
  ~CVnDialog() override;

  // The standard initialisation (data exchange into the controls), then the
  // framework controls, centring over the owner, tool tips and the help
  // information. TRUE.
  BOOL OnInitDialog() override;
  // The focused control's help information in the help pane (the main
  // frame's).
  virtual void ShowHelpInfo(CTegneInfo* pHelpSource, int nFormId, int nTitleId, int nControlId, int nSubId);

  CVnFormData& GetFormData() { return m_formData; }
  // The run record of the dialog's document.
  CKjoringRecord* GetRootRecord() const;
  CVnDocument* GetVnDocument() const { return m_pDocument; }
  void SetVnDocument(CVnDocument* pDocument) { m_pDocument = pDocument; }
  int GetDialogId() const { return m_nDialogId; }
  void SetHelpContext(int nContext) { m_nHelpContext = nContext; }
  int GetHelpContext() const { return m_nHelpContext; }
  // The dialog's help information (owned with the dialog).
  void SetHelpSource(std::shared_ptr<CTegneInfo> pSource) { m_pHelpSource = std::move(pSource); }
  CTegneInfo* GetHelpSource() const { return m_pHelpSource.get(); }

  // The default answer to 0x800B (CVnFormData::CreateControl).
  LRESULT OnCreateControl(WPARAM wParam, LPARAM lParam);

 protected:
  void OnDestroy() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);
  LRESULT OnCtlColorStatic(WPARAM wParam, LPARAM lParam);
  // The id of the focused window when the dialog is its owner or parent,
  // else the value given.
  int FocusedChildId(int otherwise) const;

  CVnFormData m_formData;
  CVnDocument* m_pDocument = nullptr;
  int m_nDialogId;
  int m_nHelpContext = 0;
  std::shared_ptr<CTegneInfo> m_pHelpSource;
};

// Data exchange of a float shown in a framework edit (DDX_VnEditFloat).
void DDX_VnFloat(CDataExchange* pDX, int nIDC, float& value);
