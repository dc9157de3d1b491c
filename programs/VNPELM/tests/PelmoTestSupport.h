#pragma once
// What the cross-section program's tests share: the platform started as
// VNPELM with a settings folder of its own, a new cross-section document
// (no window) with its default records, setters of the input as a user
// gives it, the message boxes recorded, and dialog answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/MessageSink.h"
#include "platform/base/tests/TempConfigHome.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

class CPelmoAnalVnRec;
class CPelmStavElem;
class CTPelmoKapSnittRec;
class CTreKapStavResult;

// Records every message box and answers with its default button, for as
// long as it lives: it takes the message boxes when made and gives them back
// to the sink before it when it goes. Sinks nest; one that goes while a later
// one still takes the messages would hand that later one a sink that no
// longer exists, so that is reported as a test failure and the sink before
// this one is put back all the same.
class CRecordingSink : public CMessageSink {
 public:
  CRecordingSink() : m_pOld(GetMessageSink()) { SetMessageSink(this); }
  ~CRecordingSink() override {
    EXPECT_EQ(GetMessageSink(), this) << "message sinks restored out of order";
    SetMessageSink(m_pOld);
  }
  CRecordingSink(const CRecordingSink&) = delete;
  CRecordingSink& operator=(const CRecordingSink&) = delete;
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    texts.push_back(text);
    return DefaultAnswer(type);
  }
  // How often the text of the string id was shown.
  int Count(UINT id) const;
  std::vector<std::string> texts;

 private:
  CMessageSink* m_pOld;
};

// A test with the platform started as VNPELM and a new document.
class PelmoDocTest : public TempConfigHome {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the document by a new one and forgets the messages shown.
  void NewDocument();

  CPelmoAnalVnRec* Root() const;
  CPelmStavElem* Member() const;
  // Material: timber type, strength class, climate class (indexes).
  void SetMaterial(int type, int strengthClass, int climateClass);
  // A rectangular section h x b (mm) as a table profile of the table index
  // given (-1 none), chosen as the document's profile.
  void SetSection(float h, float b, const std::string& name = "48x198");
  // The member's span and the buckling checks with their lengths (mm); a
  // check is off for a negative length.
  void SetMember(float span, float lky, float lkz, float llt);
  // A new load case at the end (or before the index) with its forces (kN,
  // kNm) and load-duration class.
  CTPelmoKapSnittRec* AddCase(float n, float my, float vz, int loadClass, int before = -1);
  // The result of the case at the index.
  CTreKapStavResult* Result(int index) const;
  void SetAutoSizing(BOOL on);
  // Runs the calculation command as the menu does, answering dialog 131
  // with OK (or Avbryt); dialogsShown counts the dialogs.
  void Calculate(bool ok = true);

  int dialogsShown = 0;

  // Made in SetUp and gone in TearDown, in the reverse order: the sink
  // outlives every document so that the document's last messages are noted.
  std::unique_ptr<CRecordingSink> m_sink;
  std::unique_ptr<CVnPelmoDoc> m_doc;
  std::vector<std::unique_ptr<C_Rekt_Tre_Profil>> m_profiles;
};
