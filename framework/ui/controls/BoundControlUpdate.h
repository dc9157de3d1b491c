#pragma once
// How a bound control answers 0x8004, the notice that a record's cell
// changed. Nothing happens while the control's form commits quietly (the
// form itself is writing). When the changed cell is the control's own, the
// control shows it; when it is the cell that leads to the control's record
// (its reference), the control's cell may now lead elsewhere or nowhere and
// is shown anew from the source. Either way the control source is told, so
// that what depends on it follows.

#include <functional>

#include "platform/base/Types.h"

class CVnControlSource;
class CVnDataCell;
class CWnd;

// Answers the message: 0 while the form commits quietly, else 1.
LRESULT AnswerRecordUpdate(CWnd* pForm, CVnControlSource* pSource, LPARAM lParam,
                           const std::function<void(const CVnDataCell& changed)>& showChanged,
                           const std::function<void()>& showFromSource);
