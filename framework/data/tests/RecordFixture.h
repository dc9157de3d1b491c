/*
 * Makes number, date and time texts the same on every machine. SetUp installs a profile source
 * with fixed Intl values and then loads them into the shared country settings, in that order,
 * since the load reads from the source. TearDown removes the source and loads again, so the test's
 * values do not stay behind in the shared object.
 */
#pragma once
// A document with Norwegian country settings in UTC and an empty test log,
// for the record, list and undo tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "framework/data/settings/VnCountrySettings.h"
#include "framework/data/tests/TestRecords.h"
#include "platform/base/WinProfile.h"

class NorwegianProfile final : public CWindowsProfileSource {
 public:
  bool Read(std::string_view section, std::string_view key, std::string& value) override {
    // The transparent comparison lets find take the string_view key as it is.
    static const std::map<std::string, std::string, std::less<>> intl = {{"iTime", "1"},
                                                                         {"iTLZero", "1"},
                                                                         {"sTime", ":"},
                                                                         {"sThousand", " "},
                                                                         {"sDecimal", ","},
                                                                         {"s1159", ""},
                                                                         {"s2359", ""},
                                                                         {"sShortDate", "dd.MM.yyyy"},
                                                                         {"sLongDate", "d. MMMM yyyy"}};
    if (section != "Intl") return false;
    auto it = intl.find(key);
    if (it == intl.end()) return false;
    value = it->second;
    return true;
  }
};

class RecordFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    SetWindowsProfileSource(&m_profile);
    CVnCountrySettings::Instance().LoadIntlSettings();
    TestLog().clear();
  }
  void TearDown() override {
    SetWindowsProfileSource(nullptr);
    CVnCountrySettings::Instance().LoadIntlSettings();
    // Tracking is a global switch; resetting it here also covers a test that turned it off and
    // stopped early.
    CVnRecordList::TrackChanges = TRUE;
  }

  CVnUndoList& Undo() { return *m_document.GetUndoList(); }

  // Members go in reverse order, so the document is destroyed while the sink and the profile still
  // exist.
  NorwegianProfile m_profile;
  CRecordingSink m_sink;
  CTestDocument m_document;
};
