#pragma once
// The check of the views (CVnViewAudit) switched on for a test of the
// program's windows: every difference it finds after an action of the test,
// and when the main window goes at the test's end, fails the test with the
// window, view, place and both values.

#include <gtest/gtest.h>

#include "framework/output/VnDrawView.h"
#include "framework/ui/VnViewAudit.h"

class CScopedViewAudit {
 public:
  CScopedViewAudit() {
    CVnViewAudit::SetOn(TRUE);
    CVnViewAudit::SetSink([](const CVnViewAudit::Report& report) { ADD_FAILURE() << report.Line(); });
  }
  ~CScopedViewAudit() {
    CVnViewAudit::SetSink(nullptr);
    CVnViewAudit::SetOn(FALSE);
  }
  CScopedViewAudit(const CScopedViewAudit&) = delete;
  CScopedViewAudit& operator=(const CScopedViewAudit&) = delete;
};
