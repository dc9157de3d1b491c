#pragma once
// The register of the framework controls of one form. Every dialog
// (CVnDialog), form view (CVnFormView), property page, the tool bar
// (CVnToolBar) and each dialog bar (CVnDialogBar) owns one.
//
// Attaching: when the form's window is first set up (dialog initialisation,
// form view initial update, bar and page set-up) AttachControls walks the
// form's child windows in template order and sends the form, for each child
// with an id above 0, VNM_CREATECONTROL (0x800B: wparam the id, lparam the
// child's handle). The form's answer is the framework control that now stands
// for the child (it took the child over with CWnd::SubclassWindow), or 0 to
// leave the child a plain window. The forms answer with CreateControl, which
// chooses the control by the child's kind (ClassifyWindow); a form that needs
// another class for some id handles 0x800B itself and calls CreateControl for
// the others. The form data owns every control returned to it and destroys
// them on DetachControls (the form's WM_DESTROY).
//
// The grid (kind 19, "SPR32X30_SpreadSheet") becomes a CSpreadControl set
// up with the form's grid option, the tree control (kind 21,
// "SysTreeView32") a CTreeCtrlEx. A control of a kind may be made another
// way by registering a factory for the kind (RegisterControlFactory), asked
// before the built-in making. A control made for kind 19 goes into the grid
// map (GetSpreadControl) instead of the list of controls; when it implements
// CVnFormGrid (as CSpreadControl does) it is told when it is a form view's
// only control.
//
// Binding: BindSpreadInfo(id, info, column) binds the control with the id to
// a column of a grid description (VNM_BINDCELL); UnbindControl unbinds it.
// Afterwards the control reads and writes the record value itself and
// follows its changes.
//
// The flag word answers the controls' queries about the form (Part of the
// protocol in framework/data/VnMessages.h): modified (0x8010/0x8011),
// validating (0x800C/0x800D), deferred store (0x800E), quiet commit
// (0x800F), and the options of form views (single grid, stretching).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "platform/gui/WinMessages.h"

class CVnSpreadInfo;
class CWnd;
struct TOOLTIPTEXT;

class CVnFormData {
 public:
  // Flag bits (a new form data has kAttachPending | kGridOption).
  static constexpr DWORD kAttachPending = 0x01;   // the controls are not made yet
  static constexpr DWORD kModified = 0x02;        // set and cleared through 0x8011
  static constexpr DWORD kValidating = 0x04;      // one 0x800C round trip runs
  static constexpr DWORD kGridOption = 0x08;      // passed to every grid made
  static constexpr DWORD kSingleGrid = 0x10;      // a form view whose only control is one grid
  static constexpr DWORD kDeferredStore = 0x20;   // controls write only on commit
  static constexpr DWORD kQuietCommit = 0x40;     // a quiet commit runs
  static constexpr DWORD kStretchWidth = 0x80;    // a form view stretches its controls to its width
  static constexpr DWORD kStretchHeight = 0x100;  // ... and to its height

  // Window kinds (ClassifyWindow).
  enum Kind : int {
    kNone = 0,
    kPushButton = 1,
    kBitmapButton = 2,
    kCheckBox = 3,
    kRadioButton = 4,
    kGroupBox = 5,
    kUserButton = 6,
    kEdit = 8,
    kSimpleCombo = 9,
    kDropCombo = 10,
    kListCombo = 11,
    kComboList = 12,
    kListBox = 13,
    kStaticText = 14,
    kStaticIcon = 15,
    kStaticBitmap = 16,
    kStaticRect = 17,
    kStaticFrame = 18,
    kSpreadSheet = 19,
    kUpDown = 20,
    kTreeView = 21,
  };

  // Makes the framework control of a child of a kind: it takes the child
  // over (CWnd::SubclassWindow) and is returned to the form data, which owns
  // it; null leaves the child a plain window. The form data passed gives the
  // form window and its flags (a grid takes kGridOption).
  using ControlFactory = std::function<std::unique_ptr<CWnd>(CVnFormData& form, CWnd* child, int id)>;
  // Registers (or, with an empty function, removes) the factory of a kind;
  // it is asked before the built-in making of the kind.
  static void RegisterControlFactory(int kind, ControlFactory factory);
  // The factory registered for a kind (empty when none).
  static ControlFactory GetControlFactory(int kind);

  CVnFormData();
  ~CVnFormData();
  CVnFormData(const CVnFormData&) = delete;
  CVnFormData& operator=(const CVnFormData&) = delete;

  // Makes the framework controls of the form's children (once; nothing while
  // kAttachPending is clear). Returns 1.
  int AttachControls(CWnd* pForm);
  // Destroys and deletes every framework control; attaching is pending again.
  void DetachControls();
  BOOL IsDetached() const { return m_bDetached; }

  // The kind of a window by its class name (any letter case) and style.
  static int ClassifyWindow(CWnd* pWnd);
  // The framework control for a child (the forms' answer to 0x800B); the
  // caller owns it. Static texts with an id whose string exists show that
  // string and stay plain windows.
  CWnd* CreateControl(CWnd* pWnd, int nID);

  // The first control with the id whose parent is its owner (never the edit
  // inside a combo box); null when none.
  CWnd* FindControl(int nID) const;
  // The grid with the id; null when none.
  CWnd* GetSpreadControl(int nID) const;
  int GetControlCount() const { return static_cast<int>(m_controls.size()); }
  int GetGridCount() const { return static_cast<int>(m_grids.size()); }

  // Binds the child with the id to a column of the grid description (the
  // form becomes the description's bound window when it has none). FALSE
  // (with a message on standard error) when the form has no such child.
  BOOL BindSpreadInfo(int nID, CVnSpreadInfo* pInfo, int column);
  // Unbinds the child with the id; its answer, FALSE (reported) when there
  // is no such child.
  BOOL UnbindControl(int nID);

  // Sends to every control, then to every grid; the sum of the answers.
  LRESULT SendToControls(UINT message, WPARAM wParam, LPARAM lParam);
  // Sends to the focused control of the form (a grid first when the focus
  // is in a window of the grid's); 0 when the focus is not in the form.
  LRESULT SendToFocusedControl(UINT message, WPARAM wParam, LPARAM lParam);
  void RefreshControls();
  void ReattachControls();
  // Every control writes what is pending (0x8005); with quiet set, record
  // updates during the commit leave the controls as they are. TRUE when
  // every control accepted.
  BOOL CommitControls(BOOL bQuiet = FALSE);
  // Passes the calculation flags on when a bound cell reported some (0x8017).
  void PassCalcFlags(DWORD flags);
  // The validation round trip of a control (0x800C): 1 at once while one
  // runs, else the control's answer to 0x800C with the deferred-store bit.
  LRESULT ValidateControl(CWnd* pControl);
  // The status-bar text of a focused control (the application's status
  // prompt option on): 0 the text lparam points to; 1-7 the standard
  // buttons' texts 27062-27068; another id its string, or the idle text
  // 57345 when it has none (what the active document says of its results,
  // "Trykk F1 for hjelp" while they are valid).
  void ShowStatusText(WPARAM wParam, LPARAM lParam);
  // The tool tip of a control: the string with its id (none for id 0).
  BOOL GetToolTipText(TOOLTIPTEXT* pTip) const;

  // The answers every form gives from its form data (the forms call it for
  // the messages their message maps leave, so that a derived form's own
  // entry comes first): 0x800B makes the control (CreateControl), 0x800C
  // runs the validation round trip, 0x800D and 0x8010 answer the validating
  // and modified bits, 0x8011 sets or clears the modified bit, 0x8012 beeps,
  // 0x8016 passes the calculation flags on, 0x8017 collects them, 0x8003
  // refreshes and 0x8002 re-attaches the controls, 0x8024 and 0x8025 answer
  // 0; with bStoreQueries also 0x800E (deferred store) and 0x800F (quiet
  // commit). TRUE when the message was one of these.
  BOOL AnswerFormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result, BOOL bStoreQueries);

  DWORD GetFlags() const { return m_dwFlags; }
  void SetFlags(DWORD flags) { m_dwFlags = flags; }
  void ModifyFlags(DWORD remove, DWORD add) { m_dwFlags = (m_dwFlags & ~remove) | add; }
  BOOL HasFlag(DWORD flag) const { return (m_dwFlags & flag) != 0; }
  DWORD GetCalcFlags() const { return m_dwCalcFlags; }
  void AddCalcFlags(DWORD flags) { m_dwCalcFlags |= flags; }
  CWnd* GetFormWnd() const { return m_pForm; }
  BOOL IsDialog() const { return m_bDialog; }

 private:
  DWORD m_dwFlags = kAttachPending | kGridOption;
  DWORD m_dwCalcFlags = 0;
  BOOL m_bDetached = FALSE;
  BOOL m_bDialog = FALSE;
  CWnd* m_pForm = nullptr;
  std::vector<std::unique_ptr<CWnd>> m_controls;
  std::map<WORD, std::unique_ptr<CWnd>> m_grids;
};
