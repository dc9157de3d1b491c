// What the engineer set for each span of a timber beam outlives a paste of
// the main geometry ("Hovedgeometri"), which puts new span records in the
// place of the old ones: span i of the pasted geometry takes what span i
// had, as it takes its loads. That is the buckling data of the member (the
// checks on or off, Lky, Lkz and Llt with their ratios to L), Leff/L and zg
// of every combination, the section division, and the printout's choices
// of the span (its row of section results, and its rows in every
// combination's selection). A span whose length the paste changes keeps
// the ratios, and its buckling lengths follow its length as after a typed
// one. A span beyond the old ones is a new span.
//
// The beam: three spans of 6000 mm of glulam GL32h 115 x 450, climate
// class 1, one uniform load of 10 kN/m of class C and one ultimate
// combination with factors 1.0: the interior support moments are 0.1 qL^2
// = 36 kNm. Span 1 has Llt = 6000 mm, Leff/L = 0.9 and zg = 50 mm, so that
// the lateral-torsional length is 0.9 x 6000 + 4 x 50 = 5600 mm:
//   lambda = sqrt(1.3 h fmk l / (b^2 E0k)) = 0.8450, kLT = 1.56 - 0.75
//   lambda = 0.9262, Utncm = 36e6 / Wy / fmdy / kLT = 0.3801.
// A paste of the same geometry must give the same numbers bit for bit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamListIds.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KSnittDelKBRec.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/model/StatikkStavKB.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/report/FeltValgRec.h"
#include "beam/statics/report/KombValgRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/MessageSink.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/BytesClipboard.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace span_settings_paste {
namespace {

using E = CTreStavVnElem;
using Member = CTreKapStavResult;

constexpr const char* kTable = "//OPS/NOR/TIM/R/GLUE";
constexpr double kFmk = 32.0, kE0k = 11100.0, kGammaM = 1.25;
constexpr double kB = 115.0, kH = 450.0, kL = 6000.0, kQ = 10.0;
// The question asked when the loads of a span lose it.
constexpr UINT kSpanHasLoads = 2577;

// Answers "Ja" to whether the loads of a span that goes go too, and keeps
// the texts asked.
class CYesToLoads : public CMessageSink {
 public:
  CYesToLoads() : m_pPrevious(GetMessageSink()) { SetMessageSink(this); }
  ~CYesToLoads() override { SetMessageSink(m_pPrevious); }
  CYesToLoads(const CYesToLoads&) = delete;
  CYesToLoads& operator=(const CYesToLoads&) = delete;
  int ShowMessageBox(const std::string& text, UINT type, UINT) override {
    m_texts.push_back(text);
    return (type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDYES : DefaultAnswer(type);
  }
  std::vector<std::string> m_texts;

 private:
  CMessageSink* m_pPrevious;
};

double Fmdy() { return kFmk * std::pow(600.0 / kH, 0.1) / kGammaM; }
double Wy() { return kB * kH * kH / 6.0; }
double Lambda(double l) {
  return std::sqrt(1.3 * (kH / 1000.0) * kFmk * l / (1000.0 * std::pow(kB / 1000.0, 2) * kE0k));
}
double KLt(double lambda) {
  return lambda <= 0.75 ? 1.0 : lambda < 1.4 ? 1.56 - 0.75 * lambda : 1.0 / (lambda * lambda);
}

// What the engineer sets for one span.
struct SpanSetup {
  BOOL checkZ, checkY, checkLt;
  float lkz, lky, llt;  // typed, mm
  float leff, zg;       // of the combination
  int division;         // 0, 1, 2
  BOOL printRow;        // the printout's row of section results
  BOOL combinationRow;  // the span's row in the combination's selection
};

// Every span's own setting, none a default.
const SpanSetup kSetups[] = {
    {TRUE, FALSE, TRUE, 1500.0f, 3000.0f, 6000.0f, 0.9f, 50.0f, 0, TRUE, TRUE},
    {FALSE, TRUE, TRUE, 2000.0f, 4500.0f, 3000.0f, 0.8f, -40.0f, 1, FALSE, FALSE},
    {TRUE, TRUE, FALSE, 3000.0f, 1200.0f, 4800.0f, 1.2f, 100.0f, 2, FALSE, TRUE},
};

class SpanSettingsPasteTest : public KalbroFixture {
 protected:
  // The beam of the spans (mm) in the document, with the load, the
  // combination and the table's section, but none of the spans' settings;
  // its combination.
  CKombKalbrRec* Build(CZebDocument* document, const std::vector<double>& lengths) {
    SetDocument(document);
    SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, static_cast<float>(kGammaM));
    if (!m_profil) m_profil = AddProfil(kTable, static_cast<float>(kB), static_cast<float>(kH));
    MakeBeam(lengths, AddSection(30, m_profil));
    CLastKBRec* loadCase = AddUniformCase(3, kQ);
    return AddCombination(0, loadCase, 1.0, 1.0);
  }
  // The spans set as the table says, each setting its own edit as a user
  // makes it.
  void SetSpans() {
    for (int i = 0; i < 3; ++i) {
      const SpanSetup& s = kSetups[i];
      CKalbroStavElem* span = Span(i);
      Act([&] {
        span->EditIntOrBool(s.checkZ, VNCF_USER_TYPED, nullptr, E::kColCheckZ);
        span->EditIntOrBool(s.checkY, VNCF_USER_TYPED, nullptr, E::kColCheckY);
        span->EditIntOrBool(s.checkLt, VNCF_USER_TYPED, nullptr, E::kColCheckLt);
      });
      Act([&] { span->EditFloat(s.lkz, VNCF_USER_TYPED, nullptr, E::kColLengthZ); });
      Act([&] { span->EditFloat(s.lky, VNCF_USER_TYPED, nullptr, E::kColLengthY); });
      Act([&] { span->EditFloat(s.llt, VNCF_USER_TYPED, nullptr, E::kColLengthLt); });
      CTreKapStavRec* capacity = span->FindCapacityRecord(m_combination);
      ASSERT_NE(capacity, nullptr);
      Act([&] {
        capacity->EditFloat(s.leff, VNCF_USER_TYPED, nullptr, CTreKapStavRec::kColLengthRatio);
        capacity->EditFloat(s.zg, VNCF_USER_TYPED, nullptr, CTreKapStavRec::kColLoadHeight);
      });
      // The division alone (a typed one goes to the following spans).
      Act([&] {
        span->GetSectionDivision()->EditIntOrBool(s.division, 0, nullptr, CKSnittDelKBRec::kColMode);
      });
      Act([&] {
        PrintRow(i)->EditIntOrBool(s.printRow, VNCF_USER_TYPED, nullptr, CFeltValgRec::kColSelected);
        CombinationRow(i)->EditIntOrBool(s.combinationRow, VNCF_USER_TYPED, nullptr,
                                         CFeltValgRec::kColSelected);
      });
    }
  }

  CLodvUtsRec* Printout() { return dynamic_cast<CLodvUtsRec*>(Root()->GetPrintoutRecord()); }
  CVnRecord* PrintRow(int span) { return Printout()->GetSpanRows()->GetRecordAt(span); }
  CVnRecord* CombinationRow(int span) {
    return Printout()->GetCombinationSelection(0)->GetSpanRows()->GetRecordAt(span);
  }

  // Everything of a span the design and the printout read, as text.
  std::string Settings(int i) {
    CKalbroStavElem* span = Span(i);
    CTreKapStavRec* capacity = span->FindCapacityRecord(m_combination);
    CVnRecord* statics = span->GetChildList(CStavVnElem::kStatics)->GetRecordAt(0);
    char text[400];
    std::snprintf(
        text, sizeof text,
        "span %d: L %.3f, ratios %.6f %.6f %.6f, checks z %d y %d lt %d, Lkz %.3f, Lky %.3f, Llt %.3f, "
        "Leff/L %.3f, zg %.3f, division %d, printed %d, in the combination %d, distance %.3f",
        i + 1, span->GetFloat(CStavVnElem::kColLength), span->GetFloat(E::kColRatioY),
        span->GetFloat(E::kColRatioZ), span->GetFloat(E::kColRatioLt), span->GetInt(E::kColCheckZ),
        span->GetInt(E::kColCheckY), span->GetInt(E::kColCheckLt), span->GetFloat(E::kColLengthZ),
        span->GetFloat(E::kColLengthY), span->GetFloat(E::kColLengthLt),
        capacity ? capacity->GetFloat(CTreKapStavRec::kColLengthRatio) : -1.0f,
        capacity ? capacity->GetFloat(CTreKapStavRec::kColLoadHeight) : -1.0f,
        span->GetSectionDivision()->GetInt(CKSnittDelKBRec::kColMode),
        PrintRow(i)->GetInt(CFeltValgRec::kColSelected),
        CombinationRow(i)->GetInt(CFeltValgRec::kColSelected),
        statics ? statics->GetFloat(CStatikkStavKB::kColDistance) : -1.0f);
    return text;
  }
  std::vector<std::string> AllSettings() {
    std::vector<std::string> all;
    for (int i = 0; i < Root()->GetBars()->GetRecordCount(); ++i) all.push_back(Settings(i));
    return all;
  }
  // The span's settings text as the table sets them, at the length.
  static std::string Expected(int i, double length) {
    const SpanSetup& s = kSetups[i];
    const auto l = static_cast<float>(length);
    // The ratios as the typed lengths at 6000 mm left them; the lengths
    // follow a new span length.
    const float ry = s.lky / 6000.0f, rz = s.lkz / 6000.0f, rlt = s.llt / 6000.0f;
    const bool same = l == 6000.0f;
    char text[400];
    std::snprintf(
        text, sizeof text,
        "span %d: L %.3f, ratios %.6f %.6f %.6f, checks z %d y %d lt %d, Lkz %.3f, Lky %.3f, Llt %.3f, "
        "Leff/L %.3f, zg %.3f, division %d, printed %d, in the combination %d, distance %.3f",
        i + 1, l, ry, rz, rlt, s.checkZ, s.checkY, s.checkLt, same ? s.lkz : l * rz, same ? s.lky : l * ry,
        same ? s.llt : l * rlt, s.leff, s.zg, s.division, s.printRow, s.combinationRow, 0.0f);
    return text;
  }

  DWORD Run() {
    Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
    Calculation()->SetBool(FALSE, CKalbrBerRec::kColSizing);
    Calculation()->SetBool(FALSE, CKalbrBerRec::kColDeflections);
    return Calculation()->Run();
  }
  // The span's member result of the combination and its largest
  // utilisations, every column of both.
  std::vector<float> Numbers(int span) {
    std::vector<float> numbers;
    for (CTreKapStavResult* result : {MemberResult(span), MemberMaxima(span)}) {
      if (!result) {
        numbers.push_back(NAN);
        continue;
      }
      for (int column = Member::kColFmdy; column <= Member::kColMomentZ; ++column)
        numbers.push_back(result->GetFloat(column));
    }
    return numbers;
  }

  std::vector<BYTE> CopiedMainGeometry(CZebDocument* document) {
    SetDocument(document);
    m_clipboard.m_bytes.clear();
    Root()->GetNodeList()->CreateCopyData();
    return m_clipboard.m_bytes;
  }

  CBytesClipboard m_clipboard;
  C_Rekt_Tre_Profil* m_profil = nullptr;
  CKombKalbrRec* m_combination = nullptr;
};

// The main geometry copied and pasted over itself: every span is a new
// record with every setting of the old one of its number, so the design
// gives the same numbers as before, those of the hand calculation. The
// paste is one step; Angre gives the old spans and their settings back,
// Gjenta the pasted ones.
TEST_F(SpanSettingsPasteTest, TheSameMainGeometryPastedKeepsEverySpansSettingsAndItsDesignNumbers) {
  m_combination = Build(&m_document, {kL, kL, kL});
  ASSERT_NO_FATAL_FAILURE(SetSpans());
  const std::vector<std::string> set = AllSettings();
  ASSERT_EQ(set, (std::vector<std::string>{Expected(0, kL), Expected(1, kL), Expected(2, kL)}));
  ASSERT_EQ(Run(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  // The hand calculation of span 1: l = 0.9 x 6000 + 4 x 50.
  const double klt = KLt(Lambda(0.9 * kL + 4.0 * 50.0));
  ASSERT_TRUE(Near(klt, 0.9262, 1e-3));
  ASSERT_TRUE(Near(MemberResult(0)->GetFloat(Member::kColKlt), klt));
  ASSERT_TRUE(Near(MemberMaxima(0)->GetFloat(Member::kColCompressionBending), 36e6 / Wy() / Fmdy() / klt));
  std::vector<std::vector<float>> computed;
  for (int i = 0; i < 3; ++i) computed.push_back(Numbers(i));

  const std::vector<BYTE> copied = CopiedMainGeometry(&m_document);
  ASSERT_FALSE(copied.empty());
  std::vector<CVnRecord*> old;
  for (int i = 0; i < 3; ++i) old.push_back(Span(i));
  const int steps = m_document.GetUndoList()->GetUndoCount();
  m_sink.m_texts.clear();
  ASSERT_TRUE(Root()->GetNodeList()->PasteMainGeometry(copied));
  ASSERT_EQ(Root()->GetBars()->GetRecordCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(Span(i), old[static_cast<size_t>(i)]) << "span " << i + 1 << " is new";
  EXPECT_EQ(AllSettings(), set);
  EXPECT_EQ(m_document.GetUndoList()->GetUndoCount(), steps + 1) << "one step";
  EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{}) << "nothing is asked";

  ASSERT_EQ(Run(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Numbers(i), computed[static_cast<size_t>(i)]) << "span " << i + 1;

  m_document.OnEditUndo();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Span(i), old[static_cast<size_t>(i)]) << "Angre";
  EXPECT_EQ(AllSettings(), set) << "Angre";
  m_document.OnEditRedo();
  EXPECT_EQ(AllSettings(), set) << "Gjenta";
  ASSERT_EQ(Run(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Numbers(i), computed[static_cast<size_t>(i)]) << "Gjenta, span " << i + 1;
  m_document.OnEditUndo();
  EXPECT_EQ(AllSettings(), set) << "Angre again";
}

// Another document's main geometry of fewer and of more spans: each span
// that still has its number keeps the settings of the old one (the second
// of 4000 mm its ratios, its buckling lengths at them); a span beyond the
// old ones is a new span of the defaults, and one that goes takes its
// settings along. Angre gives the three spans back as they were set.
TEST_F(SpanSettingsPasteTest, AnotherDocumentsMainGeometryKeepsTheSettingsOfTheSpansThatStay) {
  struct Case {
    const char* name;
    std::vector<double> lengths;
  };
  const Case cases[] = {{"two spans", {kL, 4000.0}}, {"four spans", {kL, 4000.0, kL, 3000.0}}};
  m_combination = Build(&m_document, {kL, kL, kL});
  ASSERT_NO_FATAL_FAILURE(SetSpans());
  const std::vector<std::string> set = AllSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKalbroTestDocument other;
    CKombKalbrRec* ours = m_combination;
    m_combination = Build(&other, c.lengths);
    // A new span of this program, as the other document has it.
    const std::string fresh = Settings(static_cast<int>(c.lengths.size()) - 1);
    m_combination = ours;
    const std::vector<BYTE> copied = CopiedMainGeometry(&other);
    ASSERT_FALSE(copied.empty());
    SetDocument(&m_document);
    {
      CYesToLoads answers;
      ASSERT_TRUE(Root()->GetNodeList()->PasteMainGeometry(copied));
    }
    const int count = static_cast<int>(c.lengths.size());
    ASSERT_EQ(Root()->GetBars()->GetRecordCount(), count);
    for (int i = 0; i < count; ++i) {
      if (i < 3) {
        EXPECT_EQ(Settings(i), Expected(i, c.lengths[static_cast<size_t>(i)]));
      } else {
        // The other document's last span is a new one of the same length.
        std::string expected = fresh;
        expected.replace(5, 1, std::to_string(i + 1));
        EXPECT_EQ(Settings(i), expected) << "a new span";
      }
    }
    m_document.OnEditUndo();
    EXPECT_EQ(AllSettings(), set) << "Angre";
    m_document.OnEditRedo();
    for (int i = 0; i < std::min(count, 3); ++i)
      EXPECT_EQ(Settings(i), Expected(i, c.lengths[static_cast<size_t>(i)])) << "Gjenta";
    m_document.OnEditUndo();
    ASSERT_EQ(AllSettings(), set) << "Angre again";
  }
}

}  // namespace
}  // namespace span_settings_paste
