// Cross-section geometries and the beam material as a user edits them
// through the grids: defaults, unique names, the one standard geometry, the
// older file versions, and the data groups on the clipboard.

#include <gtest/gtest.h>

#include "beam/statics/grids/GenGeomListInfo.h"
#include "beam/statics/model/GenMatKBRec.h"
#include "beam/statics/model/TGeomKBRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/tests/ClipboardTestSupport.h"
#include "framework/data/undo/VnUndoList.h"

namespace {

// Change flags of a value read from a clipboard record stream.
constexpr DWORD kStreamed = VNCF_FROM_CLIPBOARD | VNCF_USER_EDIT;

// Builds named geometries in the root's list and drives them through the same calls a grid or
// paste makes. An edit passes its flags along: a typed value must obey the user rules, while a
// streamed one is let through with a message. Tests read the outcome from the list, the messages
// in m_sink, the bytes in m_clipboard and the undo list, so they clear or note these just before
// the step they measure.
class GeometryTest : public BeamFixture {
 protected:
  // A null name leaves the default name in place. A given name is entered as typed, so one already
  // in use would be refused and the record would keep the name it had.
  CTGeomKBRec* AddGeometry(const char* name) {
    CTverrGeomKBList* list = Root()->GetGeometryList();
    CTGeomVnRec* geometry = list->NewGeometry();
    EXPECT_NE(geometry, nullptr);
    if (name) geometry->EditString(name, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName);
    return static_cast<CTGeomKBRec*>(geometry);
  }
  CTverrGeomKBList* Geometries() { return Root()->GetGeometryList(); }
  // Names come in list order, so comparing the vector checks order and count as well as content.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < Geometries()->GetRecordCount(); ++i)
      names.push_back(Geometries()->GetRecordAt(i)->GetString(CTGeomVnRec::kColName));
    return names;
  }
};

TEST_F(GeometryTest, NewMaterialAndGeometryHaveTheirDefaults) {
  CGenMatVnRec* material = Root()->GetMaterialRecord();
  ASSERT_NE(material, nullptr);
  EXPECT_TRUE(material->IsKindOf(RUNTIME_CLASS(CGenMatKBRec)));
  EXPECT_EQ(material->GetFloat(CGenMatVnRec::kColEModulus), 20000.0f);
  EXPECT_EQ(material->GetFloat(CGenMatVnRec::kColDensity), 2500.0f);
  EXPECT_EQ(material->GetEModulus(), 20000.0);

  CTGeomKBRec* geometry = AddGeometry(nullptr);
  EXPECT_EQ(geometry->GetString(CTGeomVnRec::kColName), "Navn på tverrsnittsgeometri");
  EXPECT_EQ(geometry->GetInt(CTGeomVnRec::kColKind), 0);
  // A 300 x 600 rectangle: A = 180000 mm2, I = 300 * 600^3 / 12 mm4.
  EXPECT_EQ(geometry->GetFloat(CTGeomVnRec::kColArea), 180000.0f);
  // The leading 300.0 keeps the product in double; as int, 300 * 600 * 600 * 600 = 64,800,000,000
  // would overflow 32 bits. The result is 5.4e9 mm4, narrowed to float to match the column.
  EXPECT_EQ(geometry->GetFloat(CTGeomVnRec::kColInertia), static_cast<float>(300.0 * 600 * 600 * 600 / 12));
  EXPECT_FALSE(geometry->IsStandard());
  EXPECT_EQ(geometry->GetColumnFormat(CTGeomVnRec::kColArea), "%.2e");
  EXPECT_EQ(Undo().GetUndoNameId(), 27440u) << "a new geometry is one action \"Sett inn\"";
}

TEST_F(GeometryTest, ATypedNameInUseIsRefusedAndAProgrammaticOneStays) {
  AddGeometry("HEA 200");
  CTGeomKBRec* second = AddGeometry("HEA 300");
  // Messages from the setup are dropped, so the count below belongs to the refused edit alone.
  m_sink.m_texts.clear();

  EXPECT_FALSE(second->EditString("HEA 200", VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName));
  EXPECT_EQ(second->GetString(CTGeomVnRec::kColName), "HEA 300");
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], "Dette navnet er allerede i bruk");

  // A pasted name is told about and kept.
  m_sink.m_texts.clear();
  EXPECT_TRUE(second->EditString("HEA 200", kStreamed, nullptr, CTGeomVnRec::kColName));
  EXPECT_EQ(second->GetString(CTGeomVnRec::kColName), "HEA 200");
  EXPECT_EQ(m_sink.m_texts.size(), 1u);

  // A new unique name goes through silently.
  m_sink.m_texts.clear();
  EXPECT_TRUE(second->EditString("IPE 300", VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName));
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(GeometryTest, OnlyOneGeometryIsTheStandardAndUndoRestoresTheFirst) {
  CTGeomKBRec* a = AddGeometry("A");
  CTGeomKBRec* b = AddGeometry("B");
  EXPECT_EQ(Root()->GetStandardGeometry(), a) << "without a mark the first geometry is the standard";

  // Each mark is its own action. Marking B also clears A within B's action, so a single undo must
  // both unmark B and mark A again.
  Act([&] { a->EditIntOrBool(TRUE, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColStandard); });
  Act([&] { b->EditIntOrBool(TRUE, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColStandard); });
  EXPECT_FALSE(a->IsStandard());
  EXPECT_TRUE(b->IsStandard());
  EXPECT_EQ(Root()->GetStandardGeometry(), b);

  m_document.OnEditUndo();
  EXPECT_TRUE(a->IsStandard());
  EXPECT_FALSE(b->IsStandard());
}

TEST_F(GeometryTest, OlderFilesLackTheStandardFlagAndNewerOnesAreRefused) {
  CTGeomKBRec* geometry = AddGeometry("A");
  struct Case {
    int version;
    BOOL loads;
    BOOL asksColumns;
    BOOL flagStored;
  };
  // The rows sit on both sides of each limit: 601 is the last version without the flag, 602 the
  // first with it, 622 the newest that loads and 623 the first refused. Whether the flag is stored
  // depends on the lower limit only, so 623 still expects TRUE.
  const Case cases[] = {{601, TRUE, TRUE, FALSE},
                        {602, TRUE, FALSE, TRUE},
                        {622, TRUE, FALSE, TRUE},
                        {623, FALSE, FALSE, TRUE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    m_document.SetFormatVersion(c.version);
    DWORD flags = 0;
    EXPECT_EQ(geometry->GetLoadFlags(flags), c.loads);
    // The flags are compared only for versions that load; a refused version makes no promise about
    // them.
    if (c.loads) {
      EXPECT_EQ((flags & 0x02) != 0, c.asksColumns);
    }
    EXPECT_EQ(geometry->IsColumnInFile(CTGeomVnRec::kColStandard), c.flagStored);
    EXPECT_TRUE(geometry->IsColumnInFile(CTGeomVnRec::kColInertia));
  }
  // The loop ends on 623, which the geometry refuses to load, so the version is set back before
  // the fixture is torn down.
  m_document.SetCurrentFormatVersion();
}

TEST_F(GeometryTest, AllGeometriesCopiedArePastedBackInOneAction) {
  // The two records differ from the defaults in different columns, so a paste that swapped rows or
  // fell back to 180000 or 5.4e9 would show.
  AddGeometry("A")->EditFloat(2.5e5f, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColArea);
  AddGeometry("B")->EditFloat(7.5e9f, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColInertia);
  Geometries()->CreateCopyData();
  const std::vector<BYTE>* copied = m_clipboard.Find(kClipAllGeometries);
  ASSERT_NE(copied, nullptr);

  // Another list in its place, then the paste.
  Act([&] { Geometries()->RemoveAll(0, nullptr); }, 27441);
  AddGeometry("C");
  // Taken after C is added, so the difference of one counts the paste alone. The paste replaces
  // the list, and undoing that one action must bring C back and remove A and B.
  const int undoDepth = Undo().GetUndoCount();
  Geometries()->PasteData(EmptyClipboardData());
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Geometries()->GetRecordAt(0)->GetFloat(CTGeomVnRec::kColArea), 2.5e5f);
  EXPECT_EQ(Geometries()->GetRecordAt(1)->GetFloat(CTGeomVnRec::kColInertia), 7.5e9f);
  EXPECT_EQ(Undo().GetUndoCount(), undoDepth + 1);
  EXPECT_EQ(Undo().GetUndoNameId(), 27455u);

  m_document.OnEditUndo();
  EXPECT_EQ(Names(), (std::vector<std::string>{"C"}));
}

TEST_F(GeometryTest, ADamagedOrForeignStreamChangesNothing) {
  AddGeometry("A");
  AddGeometry("B");
  Geometries()->CreateCopyData();
  // Held by value, because the material is copied to the same clipboard further down and the good
  // bytes are still needed after that.
  const std::vector<BYTE> good = *m_clipboard.Find(kClipAllGeometries);
  // C is not in the copied stream, so a paste that got as far as replacing the list would lose it.
  AddGeometry("C");
  const int undoDepth = Undo().GetUndoCount();
  // Cleared after the setup edits, so a rejected paste that touches the document is caught by the
  // IsModified check.
  m_document.SetModifiedFlag(FALSE);

  // Only the tail is missing, so the start of the stream still reads well and the error shows
  // late; even then nothing may have been changed.
  std::vector<BYTE> cut(good.begin(), good.end() - 3);
  Root()->GetMaterialRecord()->CreateCopyData();
  const std::vector<BYTE> material = *m_clipboard.Find(kClipMaterial);
  std::vector<BYTE> hugeCount = good;
  // Byte 3 is the high byte of the leading little-endian int32. A count of 2 becomes 0x40000002,
  // over a billion records, which the few bytes behind it cannot hold.
  hugeCount[3] = 0x40;
  std::vector<BYTE> negativeCount = good;
  // With 0xFF as the high byte the sign bit is set: 2 becomes 0xFF000002, or -16777214.
  negativeCount[3] = 0xFF;
  for (const std::vector<BYTE>* bytes :
       std::vector<const std::vector<BYTE>*>{&cut, &material, &hugeCount, &negativeCount}) {
    m_sink.m_texts.clear();
    EXPECT_FALSE(Geometries()->PasteStream(*bytes, TRUE));
    ASSERT_EQ(m_sink.m_texts.size(), 1u);
    EXPECT_EQ(m_sink.m_texts[0], "Dette gikk til @&* @@£$!");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Undo().GetUndoCount(), undoDepth);
    EXPECT_FALSE(m_document.IsModified());
  }
}

TEST_F(GeometryTest, OneGeometryIsCopiedWithItsKindAndPastedAtTheEnd) {
  CTGeomKBRec* a = AddGeometry("A");
  AddGeometry("B");
  a->CreateCopyData();
  const std::vector<BYTE>* copied = m_clipboard.Find(kClipOneGeometry);
  ASSERT_NE(copied, nullptr);
  // Stops the test on a short stream, as the next check reads eight bytes from its start.
  ASSERT_GE(copied->size(), 8u);
  EXPECT_EQ((std::vector<BYTE>(copied->begin(), copied->begin() + 8)),
            (std::vector<BYTE>{0, 0, 0, 0, 1, 0, 0, 0}))
      << "int32 kind 0, then the row count 1 of the row";

  m_sink.m_texts.clear();
  // Called on A, yet the copy lands after B: the record that receives the paste is neither
  // overwritten nor used as the insert position.
  a->PasteData(EmptyClipboardData());
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "A"})) << "the pasted name is kept";
  EXPECT_EQ(m_sink.m_texts.size(), 1u) << "and the user is told it is in use";
}

}  // namespace

namespace {

TEST_F(GeometryTest, MaterialDataGroupRoundTrip) {
  CGenMatVnRec* material = Root()->GetMaterialRecord();
  material->EditFloat(11000, VNCF_USER_TYPED, nullptr, CGenMatVnRec::kColEModulus);
  material->EditFloat(480, VNCF_USER_TYPED, nullptr, CGenMatVnRec::kColDensity);
  material->CreateCopyData();
  const std::vector<BYTE> copied = *m_clipboard.Find(kClipMaterial);
  // Four bytes of row count and two four-byte floats, 12 in all.
  EXPECT_EQ(copied.size(), 4u + 8u) << "one row of two floats";
  // Both values are moved away from the copied ones, so only the paste can bring back 11000 and
  // 480.
  material->EditFloat(20000, VNCF_USER_TYPED, nullptr, CGenMatVnRec::kColEModulus);
  material->EditFloat(2500, VNCF_USER_TYPED, nullptr, CGenMatVnRec::kColDensity);

  material->PasteData(EmptyClipboardData());
  EXPECT_EQ(material->GetFloat(CGenMatVnRec::kColEModulus), 11000.0f);
  EXPECT_EQ(material->GetFloat(CGenMatVnRec::kColDensity), 480.0f);

  // A stream cut short leaves the material as it is.
  m_clipboard.Put(kClipMaterial, std::vector<BYTE>(copied.begin(), copied.end() - 1));
  // The stream holds 11000, so 20000 staying put proves that the shortened one was not applied
  // even in part.
  material->EditFloat(20000, VNCF_USER_TYPED, nullptr, CGenMatVnRec::kColEModulus);
  m_sink.m_texts.clear();
  material->PasteData(EmptyClipboardData());
  EXPECT_EQ(material->GetFloat(CGenMatVnRec::kColEModulus), 20000.0f);
  EXPECT_EQ(m_sink.m_texts.size(), 1u);
}

}  // namespace

namespace {

// The chooser is a free function with no state of its own, so its call count and answer live here.
// They outlast a test, which must therefore set them before use.
int g_chooserCalls = 0;
BOOL g_chooserAnswer = TRUE;

// The kind arrives by reference with the preselected value and is left as it is, so answering TRUE
// accepts 5 and FALSE cancels.
BOOL RecordingChooser(int& kind, CTverrGeomKBList*) {
  ++g_chooserCalls;
  EXPECT_EQ(kind, 5) << "\"Rektangulær bjelke\" preselected";
  return g_chooserAnswer;
}

TEST_F(GeometryTest, TheGeometryGridAsksForAKindOnlyOutsideTheGenericBeam) {
  m_context.m_pChooseGeometryKind = RecordingChooser;
  g_chooserCalls = 0;
  CGenGeomListInfo grid;
  grid.Init(Root());
  // The list is still empty: in the row for a new geometry, column 0 is open and column 1 is
  // locked.
  EXPECT_TRUE(grid.IsCellLocked(1, 0));
  EXPECT_FALSE(grid.IsCellLocked(0, 0));
  // The beam is still the generic one, so the record goes in without a question and the pending
  // kind is -1 afterwards.
  EXPECT_TRUE(grid.InsertRecord(0, 0, 0, nullptr));
  EXPECT_EQ(g_chooserCalls, 0);
  EXPECT_EQ(Geometries()->GetRecordCount(), 1);
  EXPECT_EQ(Geometries()->GetPendingKind(), -1);
  EXPECT_TRUE(grid.IsNameUnchanged());
  Geometries()->GetRecordAt(0)->EditString("B1", VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName);
  EXPECT_FALSE(grid.IsNameUnchanged());

  // From here on an insert has to ask for a kind first, and the answer decides whether a record is
  // made.
  Root()->SetInt(CLodviVnRec::kTimberBeam, CLodviVnRec::kColBeamKind);
  g_chooserAnswer = FALSE;
  EXPECT_FALSE(grid.InsertRecord(0, 1, 0, nullptr));
  EXPECT_EQ(g_chooserCalls, 1);
  EXPECT_EQ(Geometries()->GetRecordCount(), 1) << "a cancelled choice inserts nothing";
  // Going straight to the list does not get round a cancelled choice; callers must expect null
  // here.
  EXPECT_EQ(Geometries()->NewGeometry(), nullptr);
  g_chooserAnswer = TRUE;
  EXPECT_TRUE(grid.InsertRecord(0, 1, 0, nullptr));
  EXPECT_EQ(Geometries()->GetRecordCount(), 2);
  // Unhooked so that nothing later in the fixture's life calls the recording chooser.
  m_context.m_pChooseGeometryKind = nullptr;
}

}  // namespace

namespace {

TEST_F(GeometryTest, AGenericSectionKeepsItsKind) {
  CTGeomKBRec* geometry = AddGeometry("A");
  Act([&] { geometry->EditIntOrBool(5, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColKind); });
  // Fetched from the list again, so the checks apply to the record standing there after the edit.
  // In a generic beam the typed kind 5 does not stick: the kind reads 0 and the name is kept.
  CVnRecord* now = Geometries()->GetRecordAt(0);
  EXPECT_TRUE(now->IsKindOf(RUNTIME_CLASS(CTGeomKBRec)));
  EXPECT_EQ(now->GetInt(CTGeomVnRec::kColKind), 0);
  EXPECT_EQ(now->GetString(CTGeomVnRec::kColName), "A");
}

}  // namespace
