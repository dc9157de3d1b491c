/*
 * Steps the number in a neighbouring CVnEdit. An arrow press arrives in OnDeltaPos, and Step reads
 * the edit's value by its type, lets NextValue apply step size and limits in double, and sets the
 * result. The value and its limits live in the edit, not in the spin button's own position. A
 * refused step leaves the edit's value alone and is reported to the form.
 */
#include "framework/ui/controls/SpinButton.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "framework/data/VnMessages.h"
#include "framework/ui/controls/VnEdit.h"

IMPLEMENT_DYNAMIC(CSpinButton, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CSpinButton, CSpinButtonCtrl)
ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

BOOL CSpinButton::Attach(int nID, CWnd* pParent, int flags) {
  if (!SubclassDlgItem(static_cast<UINT>(nID), pParent)) return FALSE;
  m_nFlags = flags;
  return TRUE;
}

void CSpinButton::FindBuddy(int nID) {
  CWnd* parent = GetParent();
  CWnd* buddy = parent ? parent->GetDlgItem(nID) : nullptr;
  // An id that isn't found stores null, which makes GetBuddyEdit fall back to the control's own
  // buddy.
  m_hBuddy = buddy ? buddy->m_hWnd : nullptr;
}

CVnEdit* CSpinButton::GetBuddyEdit() const {
  CWnd* buddy = m_hBuddy ? CWnd::FromHandle(m_hBuddy) : GetBuddy();
  // Null when the buddy is another kind of window; Step then does nothing.
  return dynamic_cast<CVnEdit*>(buddy);
}

void CSpinButton::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* nm = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  // Only the sign of iDelta is used, negative meaning up; the size of the step comes from m_dStep.
  Step(nm->iDelta < 0);
  *pResult = 0;
}

namespace {

// The next value: value + step, or the next point of the step grid; beyond
// a limit the other limit (wrap) or no value.
bool NextValue(double value, double stepSize, bool up, int flags, double lower, double upper, double& next) {
  const double step = up ? stepSize : -stepSize;
  // On the grid, 7 with step 5 goes up to floor(7 / 5) * 5 + 5 = 10; with kPlainStep it goes to
  // 12.
  next = (flags & CSpinButton::kPlainStep) ? value + step : std::floor(value / stepSize) * stepSize + step;
  // The limit itself can be reached. With upper limit 10 and step 1, 9 gives 10, while 10 gives 11
  // and so wraps to the lower limit or is refused.
  if (up && next > upper) {
    if (!(flags & CSpinButton::kWrap)) return false;
    next = lower;
  } else if (!up && next < lower) {
    if (!(flags & CSpinButton::kWrap)) return false;
    next = upper;
  }
  return true;
}

}  // namespace

void CSpinButton::Step(BOOL bUp) {
  CVnEdit* buddy = GetBuddyEdit();
  if (!buddy) return;
  // The focus moves before the value is read, so whatever the edit does on gaining it is already
  // done.
  if (GetFocus() != buddy) buddy->SetFocus();
  CVnEditData& data = buddy->GetEditData();
  const bool up = bUp != 0;
  double next = 0;
  bool stepped = false;
  switch (data.GetValueType()) {
    case CVnEditData::kInt: {
      int value = 0;
      // A text that gives no number ends the step silently, without the beep of a refused step.
      if (!buddy->GetIntValue(value)) return;
      // A missing limit is replaced by the range of the type, so the result fits when it is cast
      // back.
      const double lower = data.HasMinLimit() ? data.GetIntMin() : INT_MIN;
      const double upper = data.HasMaxLimit() ? data.GetIntMax() : INT_MAX;
      // Done in double, so the step can't overflow: INT_MAX + 1 becomes 2147483648, which is above
      // the upper limit and is wrapped or refused.
      stepped = NextValue(value, m_dStep, up, m_nFlags, lower, upper, next);
      if (stepped) buddy->SetIntValue(static_cast<int>(std::lround(next)));
      break;
    }
    case CVnEditData::kLong: {
      LONG value = 0;
      if (!buddy->GetLongValue(value)) return;
      const double lower = data.HasMinLimit() ? data.GetLongMin() : INT_MIN;
      const double upper = data.HasMaxLimit() ? data.GetLongMax() : INT_MAX;
      stepped = NextValue(value, m_dStep, up, m_nFlags, lower, upper, next);
      if (stepped) buddy->SetLongValue(static_cast<LONG>(std::lround(next)));
      break;
    }
    case CVnEditData::kFloat: {
      float value = 0;
      if (!buddy->GetFloatValue(value)) return;
      const double lower = data.HasMinLimit() ? data.GetFloatMin() : -FLT_MAX;
      const double upper = data.HasMaxLimit() ? data.GetFloatMax() : FLT_MAX;
      // The float is widened for the step and narrowed again only when it is set.
      stepped = NextValue(value, m_dStep, up, m_nFlags, lower, upper, next);
      if (stepped) buddy->SetFloatValue(static_cast<float>(next));
      break;
    }
    case CVnEditData::kDouble: {
      double value = 0;
      if (!buddy->GetDoubleValue(value)) return;
      const double lower = data.HasMinLimit() ? data.GetDoubleMin() : -DBL_MAX;
      const double upper = data.HasMaxLimit() ? data.GetDoubleMax() : DBL_MAX;
      stepped = NextValue(value, m_dStep, up, m_nFlags, lower, upper, next);
      if (stepped) buddy->SetDoubleValue(next);
      break;
    }
    default:
      return;  // a text is not stepped
  }
  if (!stepped) {
    // The buddy refuses the value: the form beeps.
    CWnd* form = buddy->GetForm();
    // The form gets the first say; the default beep sounds only if there is no form or it answers
    // 0.
    if (!form || !form->SendMessage(VNM_INPUTREJECTED)) MessageBeep(static_cast<UINT>(-1));
    return;
  }
  buddy->RedrawWindow();
  buddy->SetChangedMark();
  // Without kStoreEachStep the new value stays in the edit, marked as changed but not yet written.
  if (m_nFlags & kStoreEachStep) buddy->ValidateAndWrite();
}
