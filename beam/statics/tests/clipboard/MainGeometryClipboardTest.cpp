// The main geometry as one data group: spans and supports copied, pasted
// back over a changed beam in one undo action, and a damaged stream that
// changes nothing.

#include <gtest/gtest.h>

#include <string>

#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"

namespace {


// Builds a three-span beam and checks that its main geometry survives a round trip through the
// clipboard stream. SetUp edits the beam through the grid and the node and span lists, and Model()
// flattens the result to one string. The tests compare such strings before and after a paste, and
// use the undo count to tell how many actions it took.
class MainGeometryClipboardTest : public BeamFixture {
 protected:
  void SetUp() override {
    m_grid.Init(Root());
    // The order of creation shows in the expected text, where the span given m_second reads g1.
    m_first = Root()->GetGeometryList()->NewGeometry();
    m_second = Root()->GetGeometryList()->NewGeometry();
    // The column must exist before the edits below can point node 1 at it.
    Act([&] { Root()->GetColumns()->AddTail(nullptr, 0, nullptr); });
    for (float length : {5000.0f, 4000.0f, 3000.0f}) {
      // Taken before the insert, so rows - 1 is the node that was last until then, and the length
      // goes in its row. Lengths 5000, 4000 and 3000 put the nodes at 0, 5000, 9000 and 12000.
      const int rows = Root()->GetNodes()->GetRecordCount();
      Act([&] { m_grid.InsertRecord(0, rows - 1, 0, nullptr); }, 27440);
      Act([&] { m_grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1); });
    }
    // Gives the nodes and spans differing values, so that a lost field or a swapped row changes
    // the text from Model().
    Act([&] {
      Root()->GetBarList()->SetSpanGeometryAt(1, m_second);
      Node(1)->EditIntOrBool(CKnuteOpplKBElem::kColumnBelow, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColType);
      m_grid.SetCellPointer(Root()->GetColumns()->GetRecordAt(0), VNCF_USER_TYPED, nullptr, 12, 1);
      Node(3)->EditIntOrBool(CKnuteOpplKBElem::kFixed, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColType);
      Node(0)->EditFloat(120, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColDeviation);
      Node(2)->EditFloat(450, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColWidth);
    });
  }
  // Looks the record up afresh on each call, so it stays usable after a paste or delete. The cast
  // is unchecked.
  CKnuteOpplKBElem* Node(int i) { return static_cast<CKnuteOpplKBElem*>(Root()->GetNodes()->GetRecordAt(i)); }
  CKnuteOpplKBList* Nodes() { return Root()->GetNodeList(); }

  // Everything the main geometry holds, as text.
  std::string Model() {
    // Pointers are written as list positions, with "-" for a null node link, so equal beams give
    // equal text even if the records are other objects. Floats are cut to whole numbers, which
    // hides differences in the fraction.
    std::string text;
    CVnRecordList* nodes = Root()->GetNodes();
    CVnRecordList* spans = Root()->GetBars();
    for (int i = 0; i < nodes->GetRecordCount(); ++i) {
      CKnuteOpplKBElem* node = Node(i);
      CVnRecord* right = node->GetPointer(CKnuteOpplKBElem::kColRightSpan);
      CVnRecord* below = node->GetPointer(CKnuteOpplKBElem::kColColumnBelow);
      text += "N(" + std::to_string(static_cast<int>(node->GetX())) + " t" + std::to_string(node->GetType()) +
              " w" + std::to_string(static_cast<int>(node->GetFloat(CKnuteOpplKBElem::kColWidth))) + " d" +
              std::to_string(static_cast<int>(node->GetFloat(CKnuteOpplKBElem::kColDeviation))) + " >" +
              (right ? std::to_string(spans->IndexOf(right)) : "-") + " u" +
              (below ? std::to_string(Root()->GetColumns()->IndexOf(below)) : "-") + ") ";
    }
    for (int i = 0; i < spans->GetRecordCount(); ++i) {
      auto* span = static_cast<CStavVnElem*>(spans->GetRecordAt(i));
      text += "S(" + std::to_string(nodes->IndexOf(span->GetPointer(CStavVnElem::kColStartNode))) + "-" +
              std::to_string(nodes->IndexOf(span->GetPointer(CStavVnElem::kColEndNode))) + " " +
              std::to_string(static_cast<int>(span->GetLength())) + " g" +
              std::to_string(Root()->GetGeometries()->IndexOf(span->GetSegmentGeometry(0.0, FALSE))) + ") ";
    }
    return text;
  }

  CKnuteOpplKBInfo m_grid;
  CTGeomVnRec* m_first = nullptr;
  CTGeomVnRec* m_second = nullptr;
};

TEST_F(MainGeometryClipboardTest, CopiedMainGeometryPastesBackInOneAction) {
  const std::string original = Model();
  // Pins the starting beam to a literal, since comparing two Model() results alone would also pass
  // if both lacked the same field.
  ASSERT_EQ(
      original,
      "N(0 t1 w300 d120 >0 u-) N(5000 t3 w300 d0 >1 u0) N(9000 t1 w450 d0 >2 u-) N(12000 t6 w300 d0 >- u-) "
      "S(0-1 5000 g0) S(1-2 4000 g1) S(2-3 3000 g0) ");
  Nodes()->CreateCopyData();
  ASSERT_NE(m_clipboard.Find(kClipMainGeometry), nullptr);

  // Another beam in its place.
  Act([&] { Nodes()->DeleteRecordAt(1, 0, nullptr); }, 27441);
  Act([&] { m_grid.SetCellFloat(2500, VNCF_USER_TYPED, nullptr, 0, 0); });
  const std::string changed = Model();
  ASSERT_NE(changed, original);
  // Read after the two edits above, so the count below measures the paste alone.
  const int depth = Undo().GetUndoCount();

  COleDataObject data;
  Nodes()->PasteData(&data);
  EXPECT_EQ(Model(), original);
  EXPECT_EQ(Undo().GetUndoCount(), depth + 1);
  // A single undo must bring back the whole changed beam, not just part of it.
  m_document.OnEditUndo();
  EXPECT_EQ(Model(), changed);
  m_document.OnEditRedo();
  EXPECT_EQ(Model(), original);
}

TEST_F(MainGeometryClipboardTest, ADamagedMainGeometryChangesNothing) {
  Nodes()->CreateCopyData();
  std::vector<BYTE> bytes = *m_clipboard.Find(kClipMainGeometry);
  const std::string original = Model();
  const int depth = Undo().GetUndoCount();
  // SetUp has edited the document, so the flag is cleared to let IsModified() below answer for the
  // paste only.
  m_document.SetModifiedFlag(FALSE);
  // Bytes are dropped from the end, so the start of the stream stays intact: a 200-byte stream
  // would be tried at 197, 191 and 100 bytes.
  for (size_t cut : {size_t{3}, size_t{9}, bytes.size() / 2}) {
    SCOPED_TRACE(cut);
    std::vector<BYTE> damaged(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut));
    // Emptied on each pass, so the check below demands exactly one message per failed paste.
    m_sink.m_texts.clear();
    EXPECT_FALSE(Nodes()->PasteMainGeometry(damaged));
    EXPECT_EQ(m_sink.m_texts, std::vector<std::string>{"Dette gikk til @&* @@£$!"});
    EXPECT_EQ(Model(), original);
    // A refused paste must not leave even an empty action for the user to undo.
    EXPECT_EQ(Undo().GetUndoCount(), depth);
    EXPECT_FALSE(m_document.IsModified());
  }
}

}  // namespace
