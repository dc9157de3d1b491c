#pragma once
// Test doubles of the statics tests: a beam document with a continuous-beam
// run record, a message sink that records the texts and answers as told, and
// a clipboard that keeps the data groups in memory.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "beam/statics/BeamAppHooks.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/tests/DocumentFileBytes.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/MessageSink.h"

// The kinds of a combination's load case, as the tests write them.
inline constexpr int kPermanent = CEnkKombVnRec::kPermanent;
inline constexpr int kVariable = CEnkKombVnRec::kVariable;
inline constexpr int kBySpan = CEnkKombVnRec::kVariableBySpan;

// A beam document as a program's document makes it: the run record attached
// at construction, the new model's records made by OnNewDocument. Opened
// from a file through a document template.
class CBeamFileDocument : public CZebDocument {
  DECLARE_DYNCREATE(CBeamFileDocument)

 public:
  CBeamFileDocument();
  BOOL OnNewDocument() override;
  LRESULT SendMessageToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
  void UpdateAllViews(CObject*, LPARAM, CObject*) override {}
  CLodviVnRec* Root() const { return static_cast<CLodviVnRec*>(GetRunRecord()); }
};

// The integral of f from `from` to `to` by the composite Simpson rule (0 for
// an empty or reversed range).
double SimpsonIntegral(const std::function<double(double)>& f, double from, double to, int steps = 4000);

// The document's file image.
std::vector<BYTE> SaveDocumentBytes(CZebDocument& document);
// Writes the bytes to the path and opens them as a beam document file; null
// when the document template refuses the file.
std::unique_ptr<CBeamFileDocument> OpenBeamFileBytes(const std::vector<BYTE>& bytes, const std::string& path);

// A calculation document whose run record is a new continuous beam (kind 0)
// with its default records.
class CBeamTestDocument : public CZebDocument {
 public:
  CBeamTestDocument();
  LRESULT SendMessageToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView) override;
  void UpdateAllViews(CObject* sender, LPARAM hint, CObject* hintObject) override;

  CLodviVnRec* Root() const { return static_cast<CLodviVnRec*>(GetRunRecord()); }

  std::vector<LPARAM> m_hints;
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

// The clipboard of the tests: formats numbered from 0xC000 in their order, a
// copy puts its bytes on the clipboard (replacing what was there), a paste
// takes them whatever the data object.
class CMemoryBeamClipboard : public CBeamClipboard {
 public:
  UINT GetFormat(BeamClipFormat format) override { return 0xC000u + static_cast<UINT>(format); }
  CVnClipDataPtr CreateDataSource(UINT format, std::vector<BYTE> bytes) override;
  BOOL IsDataAvailable(COleDataObject*, UINT format) override { return m_data.count(format) != 0; }
  std::vector<BYTE> GetData(COleDataObject*, UINT format) override;

  void Put(BeamClipFormat format, std::vector<BYTE> bytes) { m_data[GetFormat(format)] = std::move(bytes); }
  const std::vector<BYTE>* Find(BeamClipFormat format) const;

  std::map<UINT, std::vector<BYTE>> m_data;
};

// The program as the statics see it in the tests: the memory clipboard, the
// plain report figures, no report of a finished run and no choice of a
// cross-section kind until a test sets them. Installed while it lives.
class CBeamTestContext : public CVnAppContext, public CBeamAppHooks {
 public:
  explicit CBeamTestContext(CMemoryBeamClipboard* clipboard) {
    m_pClipboard = clipboard;
    InstallAppContext(this);
  }
};

// The fixture: a beam document, the sink and the clipboard.
class BeamFixture : public ::testing::Test {
 protected:
  void TearDown() override;

  CVnUndoList& Undo() { return *m_document.GetUndoList(); }
  CLodviVnRec* Root() { return m_document.Root(); }
  // Runs the edits as one undo action.
  template <typename F>
  void Act(F edits, UINT name = 27446) {
    ASSERT_TRUE(Undo().BeginAction(name));
    edits();
    Undo().EndAction();
  }

  CAnsweringSink m_sink;
  CMemoryBeamClipboard m_clipboard;
  CBeamTestContext m_context{&m_clipboard};
  CBeamTestDocument m_document;
};

class CKnuteOpplKBElem;
class CKombKBRec;
class CLastKBRec;
class CStavVnElem;
class CTGeomVnRec;
class CVnTverrElem;

// A beam model for the statics: spans appended through the main-geometry
// grid, one cross-section for all, load cases with uniform loads and
// combinations with their rows, built without undo.
class StaticsFixture : public BeamFixture {
 protected:
  // Spans of the lengths (mm) on simple supports; E (MPa) of the material,
  // I (mm4) of the one cross-section.
  void MakeBeam(const std::vector<double>& lengths, double eModulus = 10000.0, double inertia = 5.4e9);
  void SetType(int node, int type);
  CLastKBRec* AddCase(const char* name);
  // A uniform load q (kN/m) over the whole span.
  void AddUniform(CLastKBRec* loadCase, int span, double q);
  void AddPoint(CLastKBRec* loadCase, int span, double a, double p);
  CKombKBRec* AddCombination(int type, const char* name);
  void AddRow(CKombKBRec* combination, CLastKBRec* loadCase, double maxFactor, int criterion,
              double minFactor, double psi = 1.0);

  CStavVnElem* Span(int i);
  CKnuteOpplKBElem* Node(int i);
  // The section point of the span nearest to x (mm from the span's start).
  CVnTverrElem* SectionAt(int span, double x);
  // Per load case: the section moment (N mm) and shear (N), the support
  // force (N) and moment (N mm) of a node.
  double SectionMoment(int span, double x, CLastKBRec* loadCase);
  double SupportForce(int node, CLastKBRec* loadCase);
  double SupportMoment(int node, CLastKBRec* loadCase);
  // A column of the section's record of the combination (kN, kNm), or of
  // its extremes record at the index.
  double CombinationValue(int span, double x, CKombKBRec* combination, int column);
  double ExtremesValue(int span, double x, int index, int column);
  // Displacement of the section for the serviceability combination (mm).
  double Displacement(int span, double x, CKombKBRec* combination, int column = 1);

  CKnuteOpplKBInfo m_grid;
  CTGeomVnRec* m_pGeometry = nullptr;
};
