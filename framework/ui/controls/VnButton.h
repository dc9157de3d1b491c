#pragma once
// The base of the framework's buttons: the form kind, a binding to one cell
// (0x8000 bind, 0x8001 unbind, 0x8002 register again), and the focus report
// to the form (0x8013 with the control id).

#include <memory>

#include "platform/gui/Button.h"

class CVnControlSource;
class CVnSpreadInfo;

class CVnButton : public CButton {
  DECLARE_DYNAMIC(CVnButton)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr BYTE kFormDialog = 0x01;
  static constexpr BYTE kFormView = 0x02;

  CVnButton();
  ~CVnButton() override;

  // Takes over the form's button with the id.
  virtual BOOL Create(int nID, CWnd* pForm);
  virtual BOOL Bind(CVnSpreadInfo* pInfo, int column, int row);
  virtual void Unbind();
  CVnControlSource* GetControlSource() const { return m_pControlSource.get(); }
  BYTE GetOptions() const { return m_nOptions; }

 protected:
  void OnSetFocus(CWnd* pOldWnd) override;
  LRESULT OnBindCell(WPARAM wParam, LPARAM lParam);
  LRESULT OnUnbindCell(WPARAM wParam, LPARAM lParam);
  LRESULT OnReattach(WPARAM wParam, LPARAM lParam);
  // Whether the form defers storing (0x800E).
  BOOL IsStoreDeferred();

  BYTE m_nOptions = 0;
  std::unique_ptr<CVnControlSource> m_pControlSource;
};
