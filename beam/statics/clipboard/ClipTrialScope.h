#pragma once
// A trial read of a clipboard stream: before a paste changes anything, the
// whole stream is read into scratch records that belong to no list. While the
// scope is open, value changes neither mark the document modified nor clear
// its results nor leave undo items, so a damaged or foreign stream is found
// out without a trace in the document.

#include <memory>

#include "framework/data/VnRecord.h"

class CVnUndoSuspend;

class CClipTrialScope {
 public:
  explicit CClipTrialScope(CVnDataSource* context);
  ~CClipTrialScope();
  CClipTrialScope(const CClipTrialScope&) = delete;
  CClipTrialScope& operator=(const CClipTrialScope&) = delete;

  // Makes a new record of the context's document ready to be read into: its
  // schema, its defaults and its attachment, without a list. None stays none.
  std::unique_ptr<CVnRecord> Prepare(std::unique_ptr<CVnRecord> record);

 private:
  CVnDataSource* m_pContext;
  BOOL m_bTracked;
  std::unique_ptr<CVnUndoSuspend> m_pSuspend;
};
