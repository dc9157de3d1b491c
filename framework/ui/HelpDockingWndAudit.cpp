// The check of the help pane against the document windows and their forms.

#include <string>
#include <vector>

#include "framework/ui/HelpAllView.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/forms/VnFormView.h"
#include "platform/base/StringTable.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/WinApp.h"

namespace {

// A form with a help source and the document window it lies in.
struct HelpForm {
  CVnFormView* form = nullptr;
  CMDIChildWnd* window = nullptr;
};

void CollectForms(CWnd* window, CMDIChildWnd* child, std::vector<HelpForm>& forms) {
  for (CWnd* w = window->GetWindow(GW_CHILD); w; w = w->GetWindow(GW_HWNDNEXT)) {
    if (auto* form = dynamic_cast<CVnFormView*>(w); form && form->GetHelpSource())
      forms.push_back({form, child});
    CollectForms(w, child, forms);
  }
}

// The text of a string id, empty for none.
std::string TextOf(int id) { return id > 0 ? LoadString(static_cast<UINT>(id)) : std::string(); }

// The help of a form, as a finding names it: its form and window.
std::string Describe(const HelpForm* help) {
  if (!help) return "nothing";
  return "the help of form " + std::to_string(help->form->GetFormId()) + " in «" +
         help->window->GetWindowText() + "»";
}

}  // namespace

void CHelpDockingWnd::FindStaleHelp(std::vector<CVnAuditFinding>& findings) {
  CWinApp* app = AfxGetApp();
  auto* main = app ? dynamic_cast<CMDIFrameWnd*>(app->GetMainWnd()) : nullptr;
  if (!m_hWnd || !main || !main->m_hWnd) return;
  // A dialog, a message box or another window has the focus: it feeds the
  // pane itself.
  CWnd* focus = CWnd::GetFocus();
  if (focus && focus != main && !main->IsChild(focus)) return;

  std::vector<HelpForm> forms;
  BOOL anyWindow = FALSE;
  for (CMDIChildWnd* child : main->GetChildFrames()) {
    if (!child || !child->m_hWnd || child->IsDestroyPending()) continue;
    anyWindow = anyWindow || child->IsWindowVisible();
    CollectForms(child, child, forms);
  }
  const HelpForm* shown = nullptr;
  CMDIChildWnd* active = main->MDIGetActive();
  for (const HelpForm& help : forms)
    if (m_pHelpInfo && help.form->GetHelpSource() == m_pHelpInfo) shown = &help;
  if (!active) {
    if (!anyWindow && m_pHelpInfo)
      findings.push_back({"help pane", shown ? Describe(shown) : "the help of no open form",
                          "nothing (no document window)"});
  } else if (shown && shown->window != active) {
    findings.push_back(
        {"help pane", Describe(shown), "the help of a form of «" + active->GetWindowText() + "»"});
  }

  // The texts painted: the topic of the form shown and the field's text.
  if (!IsWindowVisible()) return;
  const int field = m_nSubId == -1 ? m_nControlId : m_nSubId;
  struct Row {
    int row;
    const char* place;
    std::string expected;
  };
  const Row rows[] = {
      {1, "help pane field text", m_pHelpInfo ? TextOf(field) : std::string()},
      {2, "help pane topic text",
       shown         ? TextOf(shown->form->GetHelpContext())
       : m_pHelpInfo ? TextOf(m_nTitleId)
                     : std::string()},
  };
  for (const Row& row : rows) {
    auto* view = dynamic_cast<CHelpAllView*>(GetPane(row.row));
    CWnd* text = view ? view->GetTextControl() : nullptr;
    // A paint is still to come: the text follows then.
    if (!text || !view->IsWindowVisible() || view->GetUpdateRect(nullptr) || text->GetUpdateRect(nullptr))
      continue;
    const std::string painted = text->GetWindowText();
    if (painted != row.expected) findings.push_back({row.place, painted, row.expected});
  }
}
