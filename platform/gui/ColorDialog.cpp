#include "platform/gui/ColorDialog.h"

#include <QColorDialog>

#include "platform/base/MessageSink.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/AppIdle.h"
#include "platform/gui/impl/DialogHelp.h"
#include "platform/gui/impl/QtTexts.h"

namespace {

CColorDialog::Responder& TheResponder() {
  static CColorDialog::Responder responder;
  return responder;
}

}  // namespace

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {
  m_cc.rgbResult = clrInit;
  m_cc.Flags = dwFlags | (clrInit != 0 ? CC_RGBINIT : 0);
}

void CColorDialog::SetResponder(Responder responder) { TheResponder() = std::move(responder); }

int CColorDialog::DoModal() {
  const COLORREF initial = m_cc.rgbResult;
  if (TheResponder()) {
    int answer = TheResponder()(*this);
    if (answer != IDOK) m_cc.rgbResult = initial;
    return answer == IDOK ? IDOK : IDCANCEL;
  }
  qv::InstallQtTexts();
  QWidget* parent = m_pParentWnd && m_pParentWnd->GetWidget() ? m_pParentWnd->GetWidget()->window() : nullptr;
  QColorDialog dialog(QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)), parent);
  dialog.setOption(QColorDialog::DontUseNativeDialog, true);
  dialog.setWindowTitle(QColorDialog::tr("Select Color"));
  qv::SetDialogHelpId(&dialog, m_nIDHelp);
  qv::PrepareModalLoop();
  if (dialog.exec() != QDialog::Accepted) return IDCANCEL;
  const QColor chosen = dialog.selectedColor();
  if (!chosen.isValid()) return IDCANCEL;
  m_cc.rgbResult = RGB(chosen.red(), chosen.green(), chosen.blue());
  return IDOK;
}
