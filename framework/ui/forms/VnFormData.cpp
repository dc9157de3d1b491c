/*
 * Replaces the children of a form window with framework controls, owns these, and passes form
 * messages on to them. AttachControls sends the form VNM_CREATECONTROL for a child; unless the
 * form handles it, the message comes back through AnswerFormMessage to CreateControl, and the new
 * object ends in m_controls or m_grids. DetachControls destroys them and allows a new attach.
 * While a commit or validation runs, its state is a bit in m_dwFlags, which controls can query by
 * message.
 */
#include "framework/ui/forms/VnFormData.h"

#include <cctype>
#include <cstdio>

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/TreeCtrlEx.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/VnWinApp.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/DropComboBox.h"
#include "framework/ui/controls/ListComboBox.h"
#include "framework/ui/controls/PushButton.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/controls/SimpleComboBox.h"
#include "framework/ui/controls/SpinButton.h"
#include "framework/ui/controls/VnBitmapButton.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/controls/VnListBox.h"
#include "framework/ui/forms/VnFormGrid.h"
#include "platform/base/StringTable.h"
#include "platform/gui/BitmapButton.h"
#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Static.h"
#include "platform/gui/WinApp.h"

namespace {

std::map<int, CVnFormData::ControlFactory>& Factories() {
  // Made at first use and never deleted, so factories can be registered during static
  // initialisation and looked up during shutdown, whatever the order of the modules.
  static auto* factories = new std::map<int, CVnFormData::ControlFactory>;
  return *factories;
}

std::string Lower(std::string text) {
  // The class name is read with a 40-character buffer.
  if (text.size() > 39) text.resize(39);
  // std::tolower is undefined for negative values, so a character above 127 must go through
  // unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Texts of the standard buttons' ids 1-7.
constexpr UINT kButtonTextBase = 27062;

}  // namespace

// An empty factory removes the entry, which brings back the built-in control of that kind. A
// change affects only controls made afterwards.
void CVnFormData::RegisterControlFactory(int kind, ControlFactory factory) {
  if (factory)
    Factories()[kind] = std::move(factory);
  else
    Factories().erase(kind);
}

CVnFormData::ControlFactory CVnFormData::GetControlFactory(int kind) {
  auto it = Factories().find(kind);
  return it == Factories().end() ? ControlFactory() : it->second;
}

CVnFormData::CVnFormData() = default;

CVnFormData::~CVnFormData() {
  m_controls.clear();
  m_grids.clear();
}

int CVnFormData::ClassifyWindow(CWnd* pWnd) {
  if (!pWnd) return kNone;
  const std::string name = Lower(pWnd->GetClassName());
  const DWORD style = pWnd->GetStyle();
  if (name == "button") {
    // The low four bits are a number, not separate flags: style 0x50010003 gives 3, an automatic
    // check box. Testing single bits would confuse 3 with 1 and 2.
    switch (style & 0x0F) {
      case 0:
      case 1:
        return kPushButton;
      case 11:
        return kBitmapButton;
      case 2:
      case 3:
      case 5:
      case 6:
        return kCheckBox;
      case 4:
      case 9:
        return kRadioButton;
      case 7:
        return kGroupBox;
      case 8:
        return kUserButton;
      default:
        return kNone;
    }
  }
  if (name == "edit") return kEdit;
  if (name == "combobox") {
    switch (style & 0x03) {
      case 1:
        return kSimpleCombo;
      case 2:
        return kDropCombo;
      case 3:
        return kListCombo;
      default:
        return kNone;
    }
  }
  if (name == "combolbox") return kComboList;
  if (name == "listbox") return kListBox;
  if (name == "static") {
    // The mask keeps more than the type number, so a static with one of the higher bits set
    // matches nothing: 0x2001 is neither at most 2 nor any later value, and gives kNone.
    const DWORD type = style & 0x207F;
    if (type <= 2 || type == 11 || type == 12) return kStaticText;
    if (type == 3) return kStaticIcon;
    if (type == 14) return kStaticBitmap;
    if (type >= 4 && type <= 6) return kStaticRect;
    if (type >= 7 && type <= 9) return kStaticFrame;
    return kNone;
  }
  if (name == "spr32x30_spreadsheet") return kSpreadSheet;
  if (name == "msctls_updown32") return kUpDown;
  if (name == "systreeview32") return kTreeView;
  return kNone;
}

// The caller owns the object returned. Ownership is released because the pointer travels back as a
// message result, which cannot carry a unique_ptr. Null means that the child stays as it is,
// either because its kind has no framework control or because making one failed.
CWnd* CVnFormData::CreateControl(CWnd* pWnd, int nID) {
  if (!pWnd || !m_pForm) return nullptr;
  const int kind = ClassifyWindow(pWnd);
  // A registered factory has the last word: if it returns null, the built-in control is not tried.
  if (auto it = Factories().find(kind); it != Factories().end())
    return it->second(*this, pWnd, nID).release();
  switch (kind) {
    case kPushButton: {
      auto button = std::make_unique<CPushButton>();
      // The button is released only once Create has succeeded; otherwise the unique_ptr deletes it
      // here.
      return button->Create(nID, m_pForm) ? button.release() : nullptr;
    }
    case kBitmapButton: {
      auto button = std::make_unique<CVnBitmapButton>();
      return button->Create(nID, m_pForm) ? button.release() : nullptr;
    }
    case kCheckBox: {
      auto box = std::make_unique<CCheckBox>();
      return box->Create(nID, m_pForm) ? box.release() : nullptr;
    }
    case kRadioButton: {
      auto radio = std::make_unique<CRadioButton>();
      return radio->Create(nID, m_pForm) ? radio.release() : nullptr;
    }
    case kEdit: {
      auto edit = std::make_unique<CVnEdit>();
      return edit->Create(nID, m_pForm, CVnEditData::kText, CVnEditData::kAllCharacters) ? edit.release()
                                                                                         : nullptr;
    }
    case kSimpleCombo: {
      auto combo = std::make_unique<CSimpleComboBox>();
      return combo->Create(nID, m_pForm) ? combo.release() : nullptr;
    }
    case kDropCombo: {
      auto combo = std::make_unique<CDropComboBox>();
      return combo->Create(nID, m_pForm) ? combo.release() : nullptr;
    }
    case kListCombo: {
      auto combo = std::make_unique<CListComboBox>();
      return combo->Create(nID, m_pForm) ? combo.release() : nullptr;
    }
    case kListBox: {
      auto list = std::make_unique<CVnListBox>();
      return list->Create(nID, m_pForm) ? list.release() : nullptr;
    }
    case kStaticText: {
      std::string text;
      // An id of -1 may arrive as a signed number or as its 16-bit form 0xFFFF, and has no string.
      // When no string is found the template's text stands.
      if (nID != -1 && nID != 0xFFFF && LoadString(static_cast<UINT>(nID), text)) pWnd->SetWindowText(text);
      return nullptr;
    }
    case kSpreadSheet: {
      // The grid takes the control's place and is set up with the form's
      // grid option; the form's view binds it and gives its columns.
      auto grid = std::make_unique<CSpreadControl>();
      // Init comes after the window has been taken over, so a failed takeover leaves no grid set
      // up without a window.
      if (!grid->SubclassControl(static_cast<UINT>(nID), m_pForm)) return nullptr;
      grid->Init((m_dwFlags & kGridOption) != 0);
      return grid.release();
    }
    case kTreeView: {
      auto tree = std::make_unique<CTreeCtrlEx>();
      return tree->SubclassWindow(pWnd->m_hWnd) ? tree.release() : nullptr;
    }
    case kUpDown: {
      auto spin = std::make_unique<CSpinButton>();
      return spin->Attach(nID, m_pForm, CSpinButton::kPlainStep | CSpinButton::kWrap) ? spin.release()
                                                                                      : nullptr;
    }
    default:
      return nullptr;
  }
}

// Works only while kAttachPending is set and clears it at the end, so a second call leaves the
// controls alone until DetachControls has set it again. The answer is 1 in either case.
int CVnFormData::AttachControls(CWnd* pForm) {
  if (!(m_dwFlags & kAttachPending) || !pForm) return 1;
  m_pForm = pForm;
  m_bDialog = (pForm->GetTargetKinds() & CMessageTarget::kDialog) != 0;
  m_bDetached = FALSE;
  // The children as they are now: making controls takes windows over in place.
  std::vector<HWND> children;
  for (CWnd* child = pForm->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
    children.push_back(child->m_hWnd);
  for (HWND handle : children) {
    CWnd* child = CWnd::FromHandle(handle);
    // Making an earlier control may have destroyed this child or moved it to another parent, so
    // each handle is checked again.
    if (!child || child->GetParent() != pForm) continue;
    const int id = child->GetDlgCtrlID();
    if (id <= 0) continue;
    // The kind is read before the message, while the child is still the template's own window,
    // since it decides where the new object is kept.
    const int kind = ClassifyWindow(child);
    // Asking by message lets a form make its own class for an id. Its handler must return a heap
    // object, which is owned here from then on.
    auto* made = reinterpret_cast<CWnd*>(
        pForm->SendMessage(VNM_CREATECONTROL, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(handle)));
    if (!made) continue;
    if (kind == kSpreadSheet)
      m_grids[static_cast<WORD>(id)].reset(made);
    else
      m_controls.emplace_back(made);
  }
  // Children for which no object was made, such as static texts and group boxes, do not count. A
  // form view with one grid and a caption is still a single-grid view, but one with an edit beside
  // the grid is not.
  if (!m_bDialog && m_grids.size() == 1 && m_controls.empty()) {
    m_dwFlags |= kSingleGrid;
    if (auto* grid = dynamic_cast<CVnFormGrid*>(m_grids.begin()->second.get())) grid->SetSingleGridView();
  }
  m_dwFlags &= ~kAttachPending;
  return 1;
}

// Each window is destroyed while its object still exists, so the object can handle its last
// messages. The status bar then returns to the idle text, as the prompt of a vanished control
// would otherwise remain.
void CVnFormData::DetachControls() {
  m_bDetached = TRUE;
  for (auto& control : m_controls) {
    if (control->m_hWnd) control->DestroyWindow();
  }
  m_controls.clear();
  for (auto& [id, grid] : m_grids) {
    if (grid->m_hWnd) grid->DestroyWindow();
  }
  m_grids.clear();
  auto* app = dynamic_cast<CVnWinApp*>(AfxGetApp());
  CVnMDIFrameWnd* frame = GetMainFrame();
  if (app && frame && (app->GetOptionFlags() & CVnWinApp::kOptionStatusPrompt))
    frame->SetMessageText(AFX_IDS_IDLEMESSAGE, 0, FALSE);
  m_dwFlags |= kAttachPending;
}

CWnd* CVnFormData::FindControl(int nID) const {
  for (const auto& control : m_controls) {
    // A control whose owner is not its parent is passed over, even when the id matches. Grids are
    // not searched here; GetSpreadControl finds them.
    if (control->GetDlgCtrlID() == nID && control->GetParent() == control->GetOwner()) return control.get();
  }
  return nullptr;
}

CWnd* CVnFormData::GetSpreadControl(int nID) const {
  // The key is the id's low 16 bits, as in AttachControls, so both must cut it in the same way.
  auto it = m_grids.find(static_cast<WORD>(nID));
  return it == m_grids.end() ? nullptr : it->second.get();
}

// Call this after AttachControls, which sets m_pForm; before that every id is reported as having
// no control.
BOOL CVnFormData::BindSpreadInfo(int nID, CVnSpreadInfo* pInfo, int column) {
  CWnd* child = m_pForm ? m_pForm->GetDlgItem(nID) : nullptr;
  if (!child || !pInfo) {
    std::fprintf(stderr, "Skjemaet har ingen kontroll %d å binde.\n", nID);
    return FALSE;
  }
  // Only an info without a window gets the form, so binding several controls to the same info
  // keeps the window of the first.
  if (!pInfo->GetWindow()) pInfo->SetBoundWindow(m_pForm);
  child->SendMessage(VNM_BINDCELL, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(pInfo));
  return TRUE;
}

BOOL CVnFormData::UnbindControl(int nID) {
  CWnd* child = m_pForm ? m_pForm->GetDlgItem(nID) : nullptr;
  if (!child) {
    std::fprintf(stderr, "Skjemaet har ingen kontroll %d å løse.\n", nID);
    return FALSE;
  }
  return static_cast<BOOL>(child->SendMessage(VNM_UNBIND));
}

LRESULT CVnFormData::SendToControls(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT sum = 0;
  // The handles are copied first, because a handler may change m_controls or m_grids and so upset
  // a loop over them.
  std::vector<HWND> targets;
  for (const auto& control : m_controls) targets.push_back(control->m_hWnd);
  for (const auto& [id, grid] : m_grids) targets.push_back(grid->m_hWnd);
  for (HWND handle : targets) {
    if (CWnd* target = CWnd::FromHandle(handle)) sum += target->SendMessage(message, wParam, lParam);
  }
  return sum;
}

LRESULT CVnFormData::SendToFocusedControl(UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* focus = CWnd::GetFocus();
  // A focus outside the form, in another window of the program, gets nothing and the answer is 0.
  if (!focus || !m_pForm || (focus != m_pForm && !m_pForm->IsChild(focus))) return 0;
  const int id = focus->GetDlgCtrlID();
  if (!m_pForm->GetDlgItem(id)) {
    // The focus is inside a control (a grid's cell editor): the grid first.
    for (const auto& [gridId, grid] : m_grids) {
      if (!grid->GetDescendantWindow(id)) continue;
      // A zero answer counts as not handled: the next grid is tried, and in the end the focused
      // window itself.
      if (LRESULT answer = grid->SendMessage(message, wParam, lParam)) return answer;
    }
  }
  return focus->SendMessage(message, wParam, lParam);
}

void CVnFormData::RefreshControls() { SendToControls(VNM_REFRESH, 0, 0); }

void CVnFormData::ReattachControls() { SendToControls(VNM_REATTACH, 0, 0); }

// Every control is asked, even after one has refused. A control refuses with an answer other than
// 0: answers 0, 1 and 0 add up to 1, and the result is FALSE.
BOOL CVnFormData::CommitControls(BOOL bQuiet) {
  const DWORD quiet = m_dwFlags & kQuietCommit;
  if (bQuiet)
    m_dwFlags |= kQuietCommit;
  else
    m_dwFlags &= ~kQuietCommit;
  const LRESULT sum = SendToControls(VNM_COMMIT, 0, 0);
  // Only the quiet bit is put back to its former value. The other flags are kept as they are now,
  // so that a kModified set during the commit is not lost.
  m_dwFlags = (m_dwFlags & ~kQuietCommit) | quiet;
  return sum == 0;
}

void CVnFormData::PassCalcFlags(DWORD flags) {
  // The test is for any flag gathered through VNM_ADDCALCFLAGS, not for an overlap with these, so
  // controls can also receive flags that none of them asked for.
  if (m_dwCalcFlags) SendToControls(VNM_CALCFLAGS, flags, 0);
}

LRESULT CVnFormData::ValidateControl(CWnd* pControl) {
  // A request made while a validation is running is answered 1 at once, which stops validation
  // from calling itself. Without a control the answer is 0.
  if (m_dwFlags & kValidating) return 1;
  if (!pControl) return 0;
  m_dwFlags |= kValidating;
  // The control learns through wParam whether storing is deferred.
  const LRESULT answer = pControl->SendMessage(VNM_VALIDATE, (m_dwFlags & kDeferredStore) ? 1 : 0, 0);
  m_dwFlags &= ~kValidating;
  return answer;
}

void CVnFormData::ShowStatusText(WPARAM wParam, LPARAM lParam) {
  // A field's prompt is shown, not kept as the document's text.
  auto* app = dynamic_cast<CVnWinApp*>(AfxGetApp());
  CVnMDIFrameWnd* frame = GetMainFrame();
  if (!app || !frame || !(app->GetOptionFlags() & CVnWinApp::kOptionStatusPrompt)) return;
  if (wParam == 0) {
    frame->SetMessageText(0, lParam, FALSE);
    return;
  }
  UINT id = static_cast<UINT>(wParam);
  // Ids 1 to 7 are moved to their own texts: 1 becomes 27062 and 7 becomes 27068.
  if (id >= 1 && id <= 7) id = kButtonTextBase + id - 1;
  std::string text;
  // The string is loaded only to see that it exists; the frame is given the id.
  if (LoadString(id, text)) {
    frame->SetMessageText(id, 0, FALSE);
    return;
  }
  // A control without a prompt of its own has nothing to say: the idle
  // text stands, which is what the active document says of its results.
  // The focus comes back to such a control (a button) after the command it
  // gave, often only after the command's own text, once a message box or
  // dialog has gone; the bar must not then say "Trykk F1 for hjelp" over
  // results that the command took.
  frame->SetMessageText(AFX_IDS_IDLEMESSAGE, 0, FALSE);
}

BOOL CVnFormData::GetToolTipText(TOOLTIPTEXT* pTip) const {
  if (!pTip) return FALSE;
  // The tool is identified by its window handle here, not by a control id, so the id has to be
  // read from the window.
  CWnd* tool = CWnd::FromHandle(reinterpret_cast<HWND>(pTip->hdr.idFrom));
  const int id = tool ? tool->GetDlgCtrlID() : 0;
  if (id <= 0) return FALSE;
  std::string text;
  if (!LoadString(static_cast<UINT>(id), text)) return FALSE;
  pTip->szText = text;
  return TRUE;
}

// TRUE means that the message is dealt with and result holds the answer; on FALSE the caller goes
// on to its own default. Without bStoreQueries the deferred-store and quiet-commit queries are
// left to the caller.
BOOL CVnFormData::AnswerFormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                    BOOL bStoreQueries) {
  switch (message) {
    case VNM_CREATECONTROL:
      result = reinterpret_cast<LRESULT>(
          CreateControl(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), static_cast<int>(wParam)));
      return TRUE;
    case VNM_VALIDATE:
      // The sender must pass the control as a CObject pointer. An object that is not a window
      // becomes null and is answered 0.
      result = ValidateControl(dynamic_cast<CWnd*>(reinterpret_cast<CObject*>(lParam)));
      return TRUE;
    case VNM_ISVALIDATING:
      result = (m_dwFlags & kValidating) ? 1 : 0;
      return TRUE;
    case VNM_ISMODIFIED:
      result = (m_dwFlags & kModified) ? 1 : 0;
      return TRUE;
    case VNM_ISSTOREDEFERRED:
      if (!bStoreQueries) return FALSE;
      result = (m_dwFlags & kDeferredStore) ? 1 : 0;
      return TRUE;
    case VNM_ISQUIETCOMMIT:
      if (!bStoreQueries) return FALSE;
      result = (m_dwFlags & kQuietCommit) ? 1 : 0;
      return TRUE;
    case VNM_SETMODIFIED:
      if (wParam)
        m_dwFlags |= kModified;
      else
        m_dwFlags &= ~kModified;
      result = 0;
      return TRUE;
    case VNM_INPUTREJECTED:
      MessageBeep(static_cast<UINT>(-1));
      result = 1;
      return TRUE;
    case VNM_CALCFLAGS:
      PassCalcFlags(static_cast<DWORD>(wParam));
      result = 0;
      return TRUE;
    case VNM_ADDCALCFLAGS:
      m_dwCalcFlags |= static_cast<DWORD>(wParam);
      result = 0;
      return TRUE;
    case VNM_REFRESH:
      RefreshControls();
      result = 0;
      return TRUE;
    case VNM_REATTACH:
      ReattachControls();
      result = 0;
      return TRUE;
    // Both are answered 0 without any action on the controls, and do not go on to the default
    // procedure.
    case VNM_REPLACESOURCE:
    case VNM_DISCONNECTSOURCE:
      result = 0;
      return TRUE;
    default:
      return FALSE;
  }
}
