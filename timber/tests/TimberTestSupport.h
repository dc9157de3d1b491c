#pragma once
// Test doubles of the timber tests: a design document whose run record is a
// beam run record with the timber material list, timber geometries and the
// used-profile list 710; a table document with a timber table run record;
// the open tables the design records search; and a message sink that
// records the texts and answers as told.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/MessageSink.h"
#include "platform/base/WinProfile.h"
#include "timber/TimberAppHooks.h"
#include "timber/library/ProLibOpenTables.h"
#include "timber/profiles/TreProfilKjoringRec.h"

class CPelmora;
class CTreGeomVnRec;
class CTreKapStavRec;
class CTreKapTverrRec;
class CTreMaterVnRec;
class CTreStavVnElem;
class C_Rekt_Tre_Profil;

// A beam run record with the timber lists: 114 materials made by timber
// type, 112 timber geometries, 710 the used profiles, 111 timber members
// whose section points (CPelmora) get timber force records in list 135; the
// capacity and result lists 135, 791, 792 and 793 are plain lists.
class CTimberTestRoot : public CLodviVnRec {
  DECLARE_SERIAL(CTimberTestRoot)

 public:
  void InitNew() override;
  CVnRecordList* GetChildList(int dataId) override;
  int GetChildListId(CVnRecordList* list) override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;
  std::unique_ptr<CVnRecordList> CreateList(int dataId) override;
  std::unique_ptr<CAppAdministrator> CreateAdministrator(int dataId) override;

  CVnRecordList* m_pUsedProfiles = nullptr;
};

// A design document: its problem flags map to the timber messages.
class CTimberTestDocument : public CZebDocument {
 public:
  CTimberTestDocument();
  LRESULT SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView) override;
  void UpdateAllViews(CObject* sender, LPARAM hint, CObject* hintObject) override;
  int GetMessageId(DWORD flag, int index) override;

  CTimberTestRoot* Root() const { return static_cast<CTimberTestRoot*>(GetRunRecord()); }
  // A new material of the timber type appended to list 114.
  CTreMaterVnRec* AddMaterial(int timberType);
  // A new timber geometry appended to list 112.
  CTreGeomVnRec* AddGeometry();
  // A new timber geometry of a rectangular section h x b (metres), named "S".
  CTreGeomVnRec* AddSection(float h, float b);
  // A new timber member of the span length (mm) with the material and the
  // geometry, its three checks on, its buckling lengths the span.
  CTreStavVnElem* AddMember(float span, CTreMaterVnRec* material, CTreGeomVnRec* geometry);
  // A new combination of the calculation type (0 ultimate, 1 serviceability).
  CVnRecord* AddCombination(int type);
  // The member's capacity record of a combination (appended with its result).
  CTreKapStavRec* AddCapacity(CTreStavVnElem* member, CVnRecord* combination, int loadClass);
  // A section point of the member at x with the geometry.
  CPelmora* AddPoint(CTreStavVnElem* member, float x, CTreGeomVnRec* geometry);
  // The point's force record of the capacity record's combination: N, Mz,
  // My, Vz, Vy (kN, kNm).
  CTreKapTverrRec* AddForces(CPelmora* point, CTreKapStavRec* capacity, float n, float mz, float my, float vz,
                             float vy);

  std::vector<LPARAM> m_hints;
  std::vector<CObject*> m_hintObjects;
};

// A profile-table document with a timber table run record; a new one is a
// user table unless told otherwise.
class CTableTestDocument : public CZebDocument {
 public:
  explicit CTableTestDocument(BOOL asNew = TRUE);
  LRESULT SendMessageToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
  void UpdateAllViews(CObject*, LPARAM, CObject*) override {}

  CTreProfilKjoringRec* Root() const { return static_cast<CTreProfilKjoringRec*>(GetRunRecord()); }
  // Sets the table kind directly (as a stored table would have it).
  void SetKind(int kind);
  // Appends a rectangular profile to the table of the path (created when
  // missing).
  C_Rekt_Tre_Profil* AddProfil(const std::string& path, const std::string& name, float h, float b);
};

// The open tables that the design records search, installed as the
// program's timber hooks while it lives.
class COpenTablesForTest : public CVnAppContext, public CTimberAppHooks, public CProLibOpenTables {
 public:
  COpenTablesForTest() {
    m_pOpenTables = this;
    InstallAppContext(this);
  }
  std::vector<CProLibProfilKjoringRec*> GetOpenTables() override { return m_tables; }
  std::vector<CProLibProfilKjoringRec*> m_tables;
};

// Records every message box and answers from a queue (the default button
// when the queue is empty). It puts back the sink it replaced, so that a
// test program that also runs the windows keeps their message boxes.
class CAnsweringSink : public CMessageSink {
 public:
  CAnsweringSink() : m_pReplaced(GetMessageSink()) { SetMessageSink(this); }
  ~CAnsweringSink() override { SetMessageSink(m_pReplaced); }
  CAnsweringSink(const CAnsweringSink&) = delete;
  CAnsweringSink& operator=(const CAnsweringSink&) = delete;
  int ShowMessageBox(const std::string& text, UINT type, UINT) override;

  std::vector<std::string> m_texts;
  std::deque<int> m_answers;

 private:
  CMessageSink* m_pReplaced;
};

// Norwegian number texts (decimal comma, space as thousands separator)
// while it lives.
class CNorwegianNumbers final : public CWindowsProfileSource {
 public:
  CNorwegianNumbers();
  ~CNorwegianNumbers() override;
  bool Read(std::string_view section, std::string_view key, std::string& value) override;
};

// Runs the edits as one undo action of the document.
template <typename F>
void InOneAction(CZebDocument& document, F edits, UINT name = 27446) {
  ASSERT_TRUE(document.GetUndoList()->BeginAction(name));
  edits();
  document.GetUndoList()->EndAction();
}
