// The buckling lengths of a timber span follow its length whatever writes
// it, at the end of the user action and inside it: Lkz = L x Lkz/L, Lky =
// L x Lky/L and Llt = L x Llt/L, as when the user types the length. Three
// spans of 4000, 5000 and 3000 mm whose buckling lengths were typed at
// their ratios Lky/L = 0.5, Lkz/L = 0.25 and Llt/L = 0.75 (all exact in
// binary, so every length below is exact): each writer of a span's length
// in turn, then one undo that puts lengths and buckling lengths back
// together, and one redo that brings both again.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/VnUndoList.h"
#include "programs/VNKALB/grids/KnuteOpplKalbInfo.h"
#include "programs/VNKALB/grids/StavKalbInfo.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/tests/BytesClipboard.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"

namespace written_span_length {

using E = CTreStavVnElem;

// A span as the test reads it: L, then Lky, Lkz and Llt (mm).
struct Lengths {
  float length, lky, lkz, llt;
  bool operator==(const Lengths& other) const {
    return length == other.length && lky == other.lky && lkz == other.lkz && llt == other.llt;
  }
};
std::ostream& operator<<(std::ostream& out, const Lengths& s) {
  return out << "L " << s.length << " Lky " << s.lky << " Lkz " << s.lkz << " Llt " << s.llt;
}
// A span of the length with the buckling lengths at the ratios the
// fixture typed.
Lengths At(float length) { return {length, 0.5f * length, 0.25f * length, 0.75f * length}; }

class WrittenSpanLengthTest : public KalbroFixture {
 public:
  // A new document with the three spans and their typed buckling lengths.
  void NewBeam() {
    m_beam = std::make_unique<CKalbroTestDocument>();
    SetDocument(m_beam.get());
    MakeBeam({4000.0, 5000.0, 3000.0}, nullptr);
    for (int i = 0; i < 3; ++i) {
      Act([&] {
        const float length = Span(i)->GetFloat(CStavVnElem::kColLength);
        Span(i)->EditFloat(0.5f * length, VNCF_USER_TYPED, nullptr, E::kColLengthY);
        Span(i)->EditFloat(0.25f * length, VNCF_USER_TYPED, nullptr, E::kColLengthZ);
        Span(i)->EditFloat(0.75f * length, VNCF_USER_TYPED, nullptr, E::kColLengthLt);
      });
    }
  }
  std::vector<Lengths> Spans() {
    std::vector<Lengths> spans;
    for (int i = 0; i < Root()->GetBars()->GetRecordCount(); ++i) {
      CVnRecord* bar = Root()->GetBars()->GetRecordAt(i);
      spans.push_back({bar->GetFloat(CStavVnElem::kColLength), bar->GetFloat(E::kColLengthY),
                       bar->GetFloat(E::kColLengthZ), bar->GetFloat(E::kColLengthLt)});
    }
    return spans;
  }
  // The drawing of the main geometry, without a view.
  std::unique_ptr<CBeamFigure> Figure() {
    auto figure = std::make_unique<CBeamFigure>(5000.0f, 50000.0f, 500.0f, 0);
    figure->SetPrintOwner(m_beam.get());
    figure->CreateInfos();
    figure->RebuildObjects();
    return figure;
  }
  CVnUndoList& Undo() { return *m_beam->GetUndoList(); }

  CBytesClipboard m_clipboard;
  std::unique_ptr<CKalbroTestDocument> m_beam;
};

struct Writer {
  const char* name;
  // Changes span lengths, inside one user action.
  std::function<void(WrittenSpanLengthTest&)> write;
  std::vector<Lengths> after;
};

// Each writer of a span's length, from the one that tells nobody to the
// windows' own.
TEST_F(WrittenSpanLengthTest, EveryWriterOfASpansLengthTakesItsBucklingLengthsAlong) {
  const std::vector<Lengths> typed = {At(4000), At(5000), At(3000)};
  std::vector<BYTE> copied;
  const Writer writers[] = {
      {"a plain setter",
       [](WrittenSpanLengthTest& t) { t.Span(1)->SetFloat(6000.0f, CStavVnElem::kColLength); },
       {At(4000), At(6000), At(3000)}},
      {"an edit without the react flag",
       [](WrittenSpanLengthTest& t) { t.Span(1)->EditFloat(6000.0f, 0, nullptr, CStavVnElem::kColLength); },
       {At(4000), At(6000), At(3000)}},
      {"an edit with the react flag",
       [](WrittenSpanLengthTest& t) {
         t.Span(1)->EditFloat(6000.0f, VNCF_REACT, nullptr, CStavVnElem::kColLength);
       },
       {At(4000), At(6000), At(3000)}},
      {"the span grid",
       [](WrittenSpanLengthTest& t) {
         CStavKalbInfo grid;
         grid.Init(t.Root());
         grid.SetCellFloat(6000.0f, VNCF_GRID_EDIT, nullptr, CStavKBInfo::kGridLength, 1);
       },
       {At(4000), At(6000), At(3000)}},
      {"the support grid",
       [](WrittenSpanLengthTest& t) {
         CKnuteOpplKalbInfo grid;
         grid.Init(t.Root());
         grid.SetCellFloat(6000.0f, VNCF_GRID_EDIT, nullptr, 0, 1);
       },
       {At(4000), At(6000), At(3000)}},
      {"a form's field (the span dialog's length)",
       [](WrittenSpanLengthTest& t) {
         CVnSpreadInfo field;
         field.Init(t.Root());
         field.SetSource(t.Span(1));
         field.SetColumn(0, CStavVnElem::kColLength, -1, nullptr);
         field.SetCellFloat(6000.0f, VNCF_EDIT_BOX_EDIT, nullptr, 0, 0);
       },
       {At(4000), At(6000), At(3000)}},
      {"a support dragged in the drawing",
       [](WrittenSpanLengthTest& t) {
         auto figure = t.Figure();
         ASSERT_TRUE(figure->MoveSupport(figure->GetSupport(2), 10000.0f));
         figure->FlushPendingEdits();
       },
       {At(4000), At(6000), At(2000)}},
      {"a span split by a support set inside it",
       [](WrittenSpanLengthTest& t) {
         auto figure = t.Figure();
         ASSERT_TRUE(figure->AddSupportAt(6000.0f, CKnuteOpplKBElem::kSimple));
       },
       {At(4000), At(2000), At(3000), At(3000)}},
      {"two spans joined by removing the support between them",
       [](WrittenSpanLengthTest& t) {
         auto figure = t.Figure();
         figure->DeleteObject(figure->GetSupport(2)->GetDrawObject(0));
       },
       {At(4000), At(8000)}},
      // The pasted spans are new ones that take over the ratios of the
      // spans of their numbers.
      {"the main geometry pasted",
       [&copied](WrittenSpanLengthTest& t) {
         ASSERT_TRUE(t.Root()->GetNodeList()->PasteMainGeometry(copied));
       },
       {At(4000), At(6000), At(3000)}},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    if (std::string(w.name) == "the main geometry pasted") {
      // The main geometry of a beam whose middle span is 6000 mm.
      NewBeam();
      Act([&] { Span(1)->EditFloat(6000.0f, VNCF_USER_TYPED, nullptr, CStavVnElem::kColLength); });
      m_clipboard.m_bytes.clear();
      Root()->GetNodeList()->CreateCopyData();
      copied = m_clipboard.m_bytes;
      ASSERT_FALSE(copied.empty());
    }
    NewBeam();
    ASSERT_EQ(Spans(), typed);
    const int steps = Undo().GetUndoCount();
    Act([&] { w.write(*this); });
    EXPECT_EQ(Spans(), w.after);
    EXPECT_EQ(Undo().GetUndoCount(), steps + 1) << "the length and what follows it are one step";
    m_beam->OnEditUndo();
    EXPECT_EQ(Spans(), typed);
    m_beam->OnEditRedo();
    EXPECT_EQ(Spans(), w.after);
  }
}

}  // namespace written_span_length
