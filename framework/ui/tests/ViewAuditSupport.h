#pragma once
// The check of the views (CVnViewAudit) switched on for a test of the
// program's windows: every difference it finds after an action of the test,
// and when the main window goes at the test's end, fails the test with the
// window, view, place and both values.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/output/VnDrawView.h"
#include "framework/ui/VnViewAudit.h"

// While it lives, the named check of the views is held back: for a test
// that makes on purpose what the check finds, or meets it through a fault
// not mended yet (CVnViewAudit::HoldBack).
class CHeldBackViewCheck {
 public:
  explicit CHeldBackViewCheck(std::string name) : m_name(std::move(name)) {
    CVnViewAudit::HoldBack(m_name, TRUE);
  }
  ~CHeldBackViewCheck() { CVnViewAudit::HoldBack(m_name, FALSE); }
  CHeldBackViewCheck(const CHeldBackViewCheck&) = delete;
  CHeldBackViewCheck& operator=(const CHeldBackViewCheck&) = delete;

 private:
  std::string m_name;
};

class CScopedViewAudit {
 public:
  CScopedViewAudit() {
    CVnViewAudit::SetOn(TRUE);
    CVnViewAudit::SetSink(&Fail);
  }
  ~CScopedViewAudit() {
    CVnViewAudit::SetSink(nullptr);
    CVnViewAudit::SetOn(FALSE);
  }
  CScopedViewAudit(const CScopedViewAudit&) = delete;
  CScopedViewAudit& operator=(const CScopedViewAudit&) = delete;

  static void Fail(const CVnViewAudit::Report& report) { ADD_FAILURE() << report.Line(); }
};

// While it lives, what the check finds is noted (a test that makes a
// document stale on purpose looks at it) instead of failing the test.
class CNotedStaleViews {
 public:
  CNotedStaleViews() {
    CVnViewAudit::SetSink([this](const CVnViewAudit::Report& report) { m_lines.push_back(report.Line()); });
  }
  ~CNotedStaleViews() { CVnViewAudit::SetSink(&CScopedViewAudit::Fail); }
  CNotedStaleViews(const CNotedStaleViews&) = delete;
  CNotedStaleViews& operator=(const CNotedStaleViews&) = delete;

  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  std::vector<std::string> m_lines;
};
