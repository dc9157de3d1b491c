/*
 * Shows and edits the limits and the default of one column, found through the record of m_cell. As
 * the controls are created, OnCreateLimitsControl gives each limit edit a format and its value;
 * OnInitDialog then sets the check boxes from the column's flags. OnOK picks the Kind struct for
 * the cell's type and calls StoreLimits, which reads the edits, checks them against each other,
 * stores them and closes the dialog. The Kind structs give the templates one set of names for the
 * getters and setters of each type.
 */
#include "framework/ui/forms/EndreGrenserDialog.h"

#include "framework/data/VnColInfo.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/SpreadControlColData.h"
#include "framework/ui/controls/VnEdit.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Button.h"

IMPLEMENT_DYNAMIC(CEndreGrenserDialog, CVnDialog)

BEGIN_MESSAGE_MAP(CEndreGrenserDialog, CVnDialog)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateLimitsControl)
ON_BN_CLICKED(CEndreGrenserDialog::kUserMinBox, OnUserMinClicked)
ON_BN_CLICKED(CEndreGrenserDialog::kUserMaxBox, OnUserMaxClicked)
ON_BN_CLICKED(CEndreGrenserDialog::kDefaultBox, OnDefaultClicked)
ON_BN_CLICKED(CEndreGrenserDialog::kFixedMinBox, OnFixedClicked)
ON_BN_CLICKED(CEndreGrenserDialog::kFixedMaxBox, OnFixedClicked)
END_MESSAGE_MAP()

namespace {

// The value group of the column information for each type.
struct IntKind {
  using Value = int;
  // Used in the edits when the column's own format stands for another value type.
  static constexpr const char* kFormat = "%i";
  static int FixedMin(CVnColInfo* c) { return c->GetIntFixedMin(); }
  static int FixedMax(CVnColInfo* c) { return c->GetIntFixedMax(); }
  static int UserMin(CVnColInfo* c) { return c->GetIntUserMin(); }
  static int UserMax(CVnColInfo* c) { return c->GetIntUserMax(); }
  static int Default(CVnColInfo* c) { return c->GetIntDefaultValue(); }
  // Stores values only; whether each one applies is decided by the flag bits that StoreLimits sets
  // afterwards.
  static void Store(CVnColInfo* c, int lo, int hi, int d) {
    c->SetIntUserMin(lo);
    c->SetIntUserMax(hi);
    c->SetIntDefault(d);
  }
  static void Show(CVnEdit* e, int v) { e->SetIntValue(v); }
  // FALSE means the edit's text is no valid value, which makes StoreLimits stop.
  static BOOL Read(CVnEdit* e, int& v) { return e->GetIntValue(v); }
};
// Has the same member names as IntKind, since ShowValue and StoreLimits rely on them. A further
// type would need its own struct as well as cases in EditTypeOf, OnCreateLimitsControl and OnOK.
struct LongKind {
  using Value = LONG;
  static constexpr const char* kFormat = "%li";
  static LONG FixedMin(CVnColInfo* c) { return c->GetLongFixedMin(); }
  static LONG FixedMax(CVnColInfo* c) { return c->GetLongFixedMax(); }
  static LONG UserMin(CVnColInfo* c) { return c->GetLongUserMin(); }
  static LONG UserMax(CVnColInfo* c) { return c->GetLongUserMax(); }
  static LONG Default(CVnColInfo* c) { return c->GetLongDefaultValue(); }
  static void Store(CVnColInfo* c, LONG lo, LONG hi, LONG d) {
    c->SetLongUserMin(lo);
    c->SetLongUserMax(hi);
    c->SetLongDefault(d);
  }
  static void Show(CVnEdit* e, LONG v) { e->SetLongValue(v); }
  static BOOL Read(CVnEdit* e, LONG& v) { return e->GetLongValue(v); }
};
struct FloatKind {
  using Value = float;
  static constexpr const char* kFormat = "%f";
  static float FixedMin(CVnColInfo* c) { return c->GetFloatFixedMin(); }
  static float FixedMax(CVnColInfo* c) { return c->GetFloatFixedMax(); }
  static float UserMin(CVnColInfo* c) { return c->GetFloatUserMin(); }
  static float UserMax(CVnColInfo* c) { return c->GetFloatUserMax(); }
  static float Default(CVnColInfo* c) { return c->GetFloatDefaultValue(); }
  static void Store(CVnColInfo* c, float lo, float hi, float d) {
    c->SetFloatUserMin(lo);
    c->SetFloatUserMax(hi);
    c->SetFloatDefault(d);
  }
  static void Show(CVnEdit* e, float v) { e->SetFloatValue(v); }
  static BOOL Read(CVnEdit* e, float& v) { return e->GetFloatValue(v); }
};
struct DoubleKind {
  using Value = double;
  // printf prints %lf and %f alike; the separate spelling keeps the double format distinct from
  // the float one.
  static constexpr const char* kFormat = "%lf";
  static double FixedMin(CVnColInfo* c) { return c->GetDoubleFixedMin(); }
  static double FixedMax(CVnColInfo* c) { return c->GetDoubleFixedMax(); }
  static double UserMin(CVnColInfo* c) { return c->GetDoubleUserMin(); }
  static double UserMax(CVnColInfo* c) { return c->GetDoubleUserMax(); }
  static double Default(CVnColInfo* c) { return c->GetDoubleDefaultValue(); }
  static void Store(CVnColInfo* c, double lo, double hi, double d) {
    c->SetDoubleUserMin(lo);
    c->SetDoubleUserMax(hi);
    c->SetDoubleDefault(d);
  }
  static void Show(CVnEdit* e, double v) { e->SetDoubleValue(v); }
  static BOOL Read(CVnEdit* e, double& v) { return e->GetDoubleValue(v); }
};

// The value type of a column type for the edits.
int EditTypeOf(int columnType) {
  switch (columnType) {
    case CVnColInfo::kInt:
      return CVnEditData::kInt;
    case CVnColInfo::kLong:
      return CVnEditData::kLong;
    case CVnColInfo::kFloat:
      return CVnEditData::kFloat;
    case CVnColInfo::kDouble:
      return CVnEditData::kDouble;
    // Byte, bool and string columns, among others, have no limits to edit here.
    default:
      return CVnEditData::kNoFilter;
  }
}

// Picks the column value by the edit's id. The caller lets only the five limit edits through, so
// the default branch stands for kDefaultEdit.
template <typename Kind>
void ShowValue(CVnEdit* edit, CVnColInfo* info, int id) {
  typename Kind::Value value{};
  switch (id) {
    case CEndreGrenserDialog::kFixedMinEdit:
      value = Kind::FixedMin(info);
      break;
    case CEndreGrenserDialog::kFixedMaxEdit:
      value = Kind::FixedMax(info);
      break;
    case CEndreGrenserDialog::kUserMinEdit:
      value = Kind::UserMin(info);
      break;
    case CEndreGrenserDialog::kUserMaxEdit:
      value = Kind::UserMax(info);
      break;
    default:
      value = Kind::Default(info);
      break;
  }
  Kind::Show(edit, value);
}

// The grids open this dialog too: it is theirs from the start.
[[maybe_unused]] const bool g_gridDialogInstalled = [] {
  // The call is made while this variable is initialized, so no other code has to register the
  // dialog. The handler passes the cell to RunLimitsDialog and returns its answer.
  CSpreadControlColData::SetLimitsDialog([](const CVnDataCell& cell) { return CVnEditData::RunLimitsDialog(cell); });
  return true;
}();

}  // namespace

CEndreGrenserDialog::CEndreGrenserDialog(const CVnDataCell& cell) : CVnDialog(IDD, FALSE, nullptr), m_cell(cell) {}

CEndreGrenserDialog::~CEndreGrenserDialog() = default;

// Looks the column up anew on each call and answers null when the record, its description or the
// column is absent, so callers test the result.
CVnColInfo* CEndreGrenserDialog::GetColInfo() const {
  CVnRecord* record = m_cell.GetRecord();
  CVnRecordInfo* info = record ? record->GetRecordInfo() : nullptr;
  return info ? info->FindColumn(m_cell.GetColumn()) : nullptr;
}

LRESULT CEndreGrenserDialog::OnCreateLimitsControl(WPARAM wParam, LPARAM lParam) {
  // The base creates the control first; its answer is returned unchanged on every path, because
  // this handler only adds to the new control.
  LRESULT made = OnCreateControl(wParam, lParam);
  const int id = static_cast<int>(wParam);
  // Gives null for a check box or when no control was made, and the test below then leaves the
  // control alone.
  auto* edit = dynamic_cast<CVnEdit*>(reinterpret_cast<CWnd*>(made));
  CVnColInfo* info = GetColInfo();
  const bool limitEdit = id == kFixedMinEdit || id == kFixedMaxEdit || id == kUserMinEdit || id == kUserMaxEdit ||
                         id == kDefaultEdit;
  if (!edit || !info || !limitEdit) return made;
  const int type = m_cell.GetType();
  // The column's format, unless it does not give the column's value type.
  std::string format = info->GetFormat();
  const int editType = EditTypeOf(type);
  // A long column whose format stands for an int, for example, gets %li instead, so that the edit
  // works with the column's own type.
  if (CVnEditData::ValueTypeOfFormat(format) != editType) {
    switch (type) {
      case CVnColInfo::kInt:
        format = IntKind::kFormat;
        break;
      case CVnColInfo::kLong:
        format = LongKind::kFormat;
        break;
      case CVnColInfo::kFloat:
        format = FloatKind::kFormat;
        break;
      default:
        format = DoubleKind::kFormat;
        break;
    }
  }
  // Set before ShowValue, so the format is in place when the value arrives.
  edit->GetEditData().SetFormat(format);
  switch (type) {
    case CVnColInfo::kInt:
      ShowValue<IntKind>(edit, info, id);
      break;
    case CVnColInfo::kLong:
      ShowValue<LongKind>(edit, info, id);
      break;
    case CVnColInfo::kFloat:
      ShowValue<FloatKind>(edit, info, id);
      break;
    case CVnColInfo::kDouble:
      ShowValue<DoubleKind>(edit, info, id);
      break;
    // Other column types get a format but no value.
    default:
      break;
  }
  return made;
}

BOOL CEndreGrenserDialog::OnInitDialog() {
  CVnDialog::OnInitDialog();
  // The fixed limits can be seen but not changed here, so their boxes and edits are disabled.
  for (int id : {kFixedMinBox, kFixedMinEdit, kFixedMaxBox, kFixedMaxEdit}) {
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
  }
  // Without column information the flags count as 0 and all five boxes start unchecked.
  const WORD flags = GetColInfo() ? GetColInfo()->GetFlags() : 0;
  CheckDlgButton(kFixedMinBox, (flags & CVnColInfo::kFixedMin) ? 1 : 0);
  CheckDlgButton(kFixedMaxBox, (flags & CVnColInfo::kFixedMax) ? 1 : 0);
  CheckDlgButton(kUserMinBox, (flags & CVnColInfo::kUserMin) ? 1 : 0);
  CheckDlgButton(kUserMaxBox, (flags & CVnColInfo::kUserMax) ? 1 : 0);
  CheckDlgButton(kDefaultBox, (flags & CVnColInfo::kDefaultUsed) ? 1 : 0);
  // Setting a check from code sends no click, so the edits must be matched to the boxes here.
  UpdateEnabled();
  return TRUE;
}

void CEndreGrenserDialog::UpdateEnabled() {
  const struct {
    int box, edit;
  } pairs[] = {{kUserMinBox, kUserMinEdit}, {kUserMaxBox, kUserMaxEdit}, {kDefaultBox, kDefaultEdit}};
  for (const auto& p : pairs) {
    // An edit can be typed in only while its box is checked; its text is kept when the box is
    // cleared.
    if (CWnd* edit = GetDlgItem(p.edit)) edit->EnableWindow(IsDlgButtonChecked(p.box) == BST_CHECKED);
  }
}

void CEndreGrenserDialog::OnUserMinClicked() { UpdateEnabled(); }
void CEndreGrenserDialog::OnUserMaxClicked() { UpdateEnabled(); }
void CEndreGrenserDialog::OnDefaultClicked() { UpdateEnabled(); }
void CEndreGrenserDialog::OnFixedClicked() {}

// Nothing is stored until all values have been read and all checks passed, so a refusal leaves the
// column as it was. The caller must have made sure that GetColInfo finds a column.
template <typename Kind>
void CEndreGrenserDialog::StoreLimits() {
  using T = typename Kind::Value;
  // The five values, in this order; the first that does not parse keeps the
  // dialog open with the focus on it.
  const int edits[5] = {kFixedMinEdit, kFixedMaxEdit, kUserMinEdit, kUserMaxEdit, kDefaultEdit};
  // Starts as zeros; each element is filled by Read in the order of edits, which the names below
  // depend on.
  T values[5]{};
  for (int i = 0; i < 5; ++i) {
    auto* edit = dynamic_cast<CVnEdit*>(GetDlgItem(edits[i]));
    if (!edit) return;
    // Edits whose box is unchecked are read too, so a text there that does not parse also stops
    // the OK.
    if (!Kind::Read(edit, values[i])) {
      GotoDlgCtrl(edit);
      return;
    }
  }
  const T fixedMin = values[0], fixedMax = values[1], userMin = values[2], userMax = values[3], def = values[4];
  const bool fixedMinOn = IsDlgButtonChecked(kFixedMinBox) == BST_CHECKED;
  const bool fixedMaxOn = IsDlgButtonChecked(kFixedMaxBox) == BST_CHECKED;
  const bool userMinOn = IsDlgButtonChecked(kUserMinBox) == BST_CHECKED;
  const bool userMaxOn = IsDlgButtonChecked(kUserMaxBox) == BST_CHECKED;
  const bool defaultOn = IsDlgButtonChecked(kDefaultBox) == BST_CHECKED;
  // Shows the message and moves the focus to the edit to correct. It returns nothing, so each
  // check can leave StoreLimits with "return refuse(...)".
  auto refuse = [this](UINT message, int edit) {
    MessageBox(LoadString(message), MB_OK | MB_ICONERROR);
    GotoDlgCtrl(GetDlgItem(edit));
  };
  // A pair is compared only when both boxes are checked, and equal limits pass: 5 and 5 is a valid
  // range.
  if (fixedMinOn && fixedMaxOn && fixedMax < fixedMin) return refuse(kFixedOrderMessage, kFixedMinEdit);
  if (userMinOn && userMaxOn && userMax < userMin) return refuse(kUserOrderMessage, kUserMinEdit);
  // With a fixed minimum of 0, a user minimum of -5 is refused, while 0 is accepted.
  if (userMinOn && fixedMinOn && userMin < fixedMin) return refuse(kUserBelowFixedMessage, kUserMinEdit);
  if (userMaxOn && fixedMaxOn && userMax > fixedMax) return refuse(kUserAboveFixedMessage, kUserMaxEdit);
  // The default must satisfy each limit that is on. With fixed limits 0 to 100 and user limits 10
  // to 50, a default of 60 passes the fixed pair but is refused for exceeding the user maximum.
  if (defaultOn && ((fixedMinOn && def < fixedMin) || (fixedMaxOn && def > fixedMax) || (userMinOn && def < userMin) ||
                    (userMaxOn && def > userMax)))
    return refuse(kDefaultOutsideMessage, kDefaultEdit);
  CVnColInfo* info = GetColInfo();
  // Values are stored even for unchecked boxes; the bits set below tell which of them apply.
  Kind::Store(info, userMin, userMax, def);
  WORD userBits = 0;
  if (defaultOn) userBits |= CVnColInfo::kDefaultUsed;
  if (userMinOn) userBits |= CVnColInfo::kUserMin;
  if (userMaxOn) userBits |= CVnColInfo::kUserMax;
  // Clears the user bits before setting the new ones, so an unchecked box really switches its
  // limit off, while bits outside kUserFlags keep their state.
  info->m_wFlags = static_cast<WORD>((info->m_wFlags & ~CVnColInfo::kUserFlags) | userBits);
  // Comes after the values and flags are in the column information, so the save finds the new
  // state. The record and its description exist, since GetColInfo found the column through them.
  m_cell.GetRecord()->GetRecordInfo()->SaveColumnLimits(m_cell.GetColumn());
  EndDialog(IDOK);
}

// The base OnOK is not called, so OK closes the dialog only through the EndDialog at the end of
// StoreLimits.
void CEndreGrenserDialog::OnOK() {
  // Also protects StoreLimits, which uses the column information without testing it.
  if (!GetColInfo()) return;
  switch (m_cell.GetType()) {
    case CVnColInfo::kInt:
      StoreLimits<IntKind>();
      break;
    case CVnColInfo::kLong:
      StoreLimits<LongKind>();
      break;
    case CVnColInfo::kFloat:
      StoreLimits<FloatKind>();
      break;
    case CVnColInfo::kDouble:
      StoreLimits<DoubleKind>();
      break;
    default:
      break;  // the dialog stays open
  }
}
