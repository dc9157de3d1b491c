#pragma once
// Test doubles of the timber beam program's record tests: a design document
// whose run record is the timber beam's, and a fixture that builds a timber
// continuous beam (glulam or sawn timber, one section from a table of the
// test's own, uniform loads of one load case, combinations with one row).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "platform/gui/CmdUI.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "timber/tests/TimberTestSupport.h"

class CBjelkeDocument;
class CDocument;
class CKalbrBerRec;
class CKalbroStavElem;
class CKombKalbrRec;
class CLastKBRec;
class CLodvi3WaySplitter;
class CLodvieTreeControlView;
class CMDIFrameWnd;
class CProLibProfil;
class CProLibTableHost;
class CTreGeomKBRec;
class CTreKapStavResult;
class CTreKapTverrRec;
class CTreKapTverrResult;
class CTreMaterVnRec;
class CVnTverrElem;
class C_Rekt_Tre_Profil;

// A document of the timber beam program: the run record made as the
// program's document makes it, with the model of the kind (4 design, 0
// statics only).
class CKalbroTestDocument : public CZebDocument {
 public:
  explicit CKalbroTestDocument(int kind = CLodviVnRec::kTimberBeam);
  LRESULT SendMessageToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
  void UpdateAllViews(CObject*, LPARAM, CObject*) override {}
  int GetMessageId(DWORD flag, int index) override;

  CKalbroVnRec* Root() const { return static_cast<CKalbroVnRec*>(GetRunRecord()); }
};

// Builds a timber continuous beam in a design document: glulam or sawn
// timber, one section from a table, uniform loads of one load case,
// combinations with one row. Each edit is one undo action.
class CKalbroModelBuilder {
 public:
  void SetDocument(CZebDocument* document) { m_pDocument = document; }
  CKalbroVnRec* Root() { return AsKalbroVnRec(m_pDocument->GetRunRecord()); }
  // The edits as one undo action of the document, inside the views'
  // begin/end-change bracket, so that open windows follow as they follow a
  // user's edit.
  template <typename F>
  void Act(F edits) {
    m_pDocument->SendMessageToViews(VNM_BEGINCHANGE, 0, 0);
    InOneAction(*m_pDocument, edits);
    m_pDocument->SendMessageToViews(VNM_ENDCHANGE, 0, 0);
  }

  // The material: timber type, strength class index, climate class index,
  // GammaM.
  CTreMaterVnRec* SetMaterial(int timberType, int strengthClass, int climateClass, float gammaM);
  // A timber section of the kind with the profile (none: no profile).
  CTreGeomKBRec* AddSection(int kind, CProLibProfil* profile);
  // Spans of the lengths (mm) on simple supports with the section.
  void MakeBeam(const std::vector<double>& lengths, CTreGeomKBRec* section);
  // A load case of the load-duration class with a uniform load q (kN/m) on
  // every span.
  CLastKBRec* AddUniformCase(int durationClass, double q);
  // A load of the type on the span appended to the load case, with x1 and
  // x2 (mm) and the intensities q1 and q2; an edit for inside Act.
  static CVnRecord* AppendLoad(CLastKBRec* loadCase, int type, CVnRecord* span, float x1, float x2, float q1,
                               float q2);
  // A combination of the calculation type (0 ultimate, 1 serviceability)
  // with one row.
  CKombKalbrRec* AddCombination(int type, CLastKBRec* loadCase, double maxFactor, double minFactor);
  // The lateral-torsional check of every span on or off, with Llt (mm).
  void SetLateralCheck(BOOL on, float length = 0.0f);

  CKalbrBerRec* Calculation();
  CKalbroStavElem* Span(int i);
  // The section point of the span nearest to x (mm from its start).
  CVnTverrElem* PointAt(int span, double x);
  // The point's design forces, section result and maxima of the first
  // combination.
  CTreKapTverrRec* ForcesAt(int span, double x);
  CTreKapTverrResult* SectionResultAt(int span, double x);
  CTreKapTverrResult* SectionMaximaAt(int span, double x);
  // The span's member result of the first combination, and its maxima.
  CTreKapStavResult* MemberResult(int span);
  CTreKapStavResult* MemberMaxima(int span);

 private:
  CZebDocument* m_pDocument = nullptr;
};

// Records every message box (answering with the default button) while it
// lives, and gives the sink that was installed before back afterwards, so
// that the program tests in the same run keep theirs.
class CRecordingSink : public CMessageSink {
 public:
  CRecordingSink() : m_pPrevious(GetMessageSink()) { SetMessageSink(this); }
  ~CRecordingSink() override { SetMessageSink(m_pPrevious); }
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    m_texts.push_back(text);
    return DefaultAnswer(type);
  }

  std::vector<std::string> m_texts;

 private:
  CMessageSink* m_pPrevious;
};

class KalbroFixture : public ::testing::Test, public CKalbroModelBuilder {
 protected:
  KalbroFixture();
  void TearDown() override;

  // A table profile b x h (mm) of the table path.
  C_Rekt_Tre_Profil* AddProfil(const std::string& path, float b, float h);
  int Count(UINT id);

  CRecordingSink m_sink;
  CTableTestDocument m_table;
  COpenTablesForTest m_open;
  CKalbroTestDocument m_document;
};

// Relative closeness for the hand-calculated values.
::testing::AssertionResult Near(double actual, double expected, double tolerance = 1e-4);

// The state an update handler gives a command.
class CommandState : public CCmdUI {
 public:
  void Enable(BOOL bOn) override { enabled = bOn ? 1 : 0; }
  void SetCheck(int nCheck) override { check = nCheck; }
  int enabled = -1;
  int check = -1;
};

// Everything the document holds: every record below the run record in list
// order with its place, class and values (numbers in full), a pointer as
// the path of the record it points to, one line a record. (Not the order
// of the records' back references, which an undo may change.)
std::string DocumentContents(CZebDocument* document);
// The same of the records of the lists with the ids below the run record
// (those records alone), their input columns only.
std::string InputContents(CZebDocument* document, const std::vector<int>& listIds);

// Two contents alike; otherwise the first line that differs (of many
// thousands, which a full difference would not show).
::testing::AssertionResult SameContents(const std::string& actual, const std::string& expected);

// The document's tree view, none without one.
CLodvieTreeControlView* TreeViewOf(CDocument* document);

// The beam window a new document opened in: the main frame's active window
// (maximized), its document and the document's tree view; none where one
// is missing.
struct BeamWindow {
  CLodvi3WaySplitter* frame = nullptr;
  CBjelkeDocument* document = nullptr;
  CLodvieTreeControlView* tree = nullptr;
};
BeamWindow ActiveBeamWindow(CMDIFrameWnd* main);

// The profile of the path and name in the standard tables the program has
// open, or none.
CProLibProfil* StandardProfil(CProLibTableHost& program, const char* path, const char* name);
