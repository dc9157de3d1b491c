#include "framework/data/VnValueWrite.h"

#include <exception>

#include "framework/data/VnRecordInfo.h"

void CVnValueWrite::First(int column) {
  m_pRecord->KeepValuesForUndo();
  m_nFirstChanged = column;
  const CVnRecordInfo* info =
      m_pRecord->m_pRecordInfo ? m_pRecord->m_pRecordInfo : m_pRecord->EnsureRecordInfo();
  const CVnRecordInfo::ValueSpan& span = info->GetFixedValueSpan();
  if ((info->GetClassChangeFlags() & CVnRecordInfo::kKeepsCalcFlags) || !span.inputs)
    m_nKind = kResults;
  else
    m_nKind = span.results ? kMixed : kInputs;
  if (m_nKind == kMixed) Note(column);
}

void CVnValueWrite::Note(int column) {
  if (m_pRecord->GetColumnCalcFlags(column) == 0) m_nFirstInput = column;
}

void CVnValueWrite::Tell() {
  const int column = m_nFirstInput >= 0 ? m_nFirstInput : HasChanged() ? m_nFirstChanged : m_nFirstStored;
  // Results that changed leave the calculation flags as a value stored
  // again leaves them: they are told so, which spares the look-up of the
  // column's flags.
  const BOOL inputChanged = m_nFirstInput >= 0 || (HasChanged() && m_nKind == kInputs);
  try {
    m_pRecord->OnValueChanged(column, inputChanged);
  } catch (...) {
    // What the notice throws (the user's cancel of the run) ends the run,
    // unless the stack unwinds already: then it comes again with the next
    // value stored.
    if (std::uncaught_exceptions() == 0) throw;
  }
}
