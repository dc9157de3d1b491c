// The clipboard streams of the timber records: sections, columns, material
// and combinations copied from one design document and pasted into
// another. Pasting all replaces, pasting one appends, and a damaged or
// foreign stream changes nothing (with the paste failure message); a paste
// is one undo action. A pasted section or column registers its profile in
// the document it lands in.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "beam/statics/BeamAppHooks.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "programs/VNKALB/records/KalbrMaterList.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrList.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/SoylOpplKlbElem.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace clipboard_stream {

constexpr char kPasteFailure[] = "Dette gikk til @&* @@£$!";

// The clipboard of the tests: the program's formats numbered from 0xD000,
// the beam's from 0xC000; a copy leaves its bytes and its format here.
// Installed while it lives, as the program's clipboard hooks.
class CTestClipboard : public CVnAppContext,
                       public CBeamAppHooks,
                       public CKalbroClipHooks,
                       public CBeamClipboard {
 public:
  CTestClipboard() {
    m_pClipboard = this;
    for (int f = 0; f < kKalbroClipFormatCount; ++f) m_clipFormats[f] = 0xD000u + static_cast<UINT>(f);
    InstallAppContext(this);
  }
  UINT GetFormat(BeamClipFormat format) override { return 0xC000u + static_cast<UINT>(format); }
  CVnClipDataPtr CreateDataSource(UINT format, std::vector<BYTE> bytes) override {
    m_format = format;
    m_bytes = std::move(bytes);
    return nullptr;
  }
  BOOL IsDataAvailable(COleDataObject*, UINT format) override { return format == m_format; }
  std::vector<BYTE> GetData(COleDataObject*, UINT) override { return m_bytes; }

  // Copies the source's data; the bytes, and the format in *format.
  std::vector<BYTE> Copy(CVnDataSource* source, UINT* format = nullptr) {
    m_format = 0;
    m_bytes.clear();
    source->CreateCopyData();
    if (format) *format = m_format;
    return m_bytes;
  }

  UINT m_format = 0;
  std::vector<BYTE> m_bytes;
};

UINT Kalbro(KalbroClipFormat format) { return GetKalbroClipFormat(format); }

class ClipboardStreamTest : public KalbroFixture {
 protected:
  ClipboardStreamTest() {
    m_target.SetDocument(&m_targetDocument);
    m_profile = AddProfil("//STD/NOR/TIM/R/GLUE", 115, 450);
    m_column = AddProfil("//STD/NOR/TIM/R/KONS", 48, 198);
  }

  // The source: two spans of GL32h, a rotated second section, a column of
  // the timber profile 48 x 198, an ultimate and a serviceability
  // combination with the lateral buckling data of the spans.
  void BuildSource() {
    SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    CTreGeomKBRec* first = AddSection(30, m_profile);
    MakeBeam({6000.0, 4000.0}, first);
    CTreGeomKBRec* second = AddSection(30, m_profile);
    Act([&] {
      second->EditIntOrBool(1, VNCF_USER_EDIT, nullptr, CTreGeomKBRec::kColRotation);
      second->EditString("Dragere", VNCF_USER_EDIT, nullptr, CTreGeomKBRec::kColName);
    });
    AddColumn(*this, m_column);
    CLastKBRec* snow = AddUniformCase(2, 6.0);
    m_uls = AddCombination(0, snow, 1.5, 1.0);
    AddCombination(1, snow, 1.0, 1.0);
    Act([&] {
      Capacity(*this, 0)->EditFloat(0.8f, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLengthRatio);
      Capacity(*this, 1)->EditFloat(1.6f, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLengthRatio);
      Capacity(*this, 1)->EditFloat(120.0f, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLoadHeight);
    });
  }
  // The target: sawn timber, the same two spans and load case, its own
  // section, column and combination.
  void BuildTarget() {
    m_target.SetMaterial(CTreMaterVnRec::kSawnTimber, 2, 1, 1.3f);
    m_target.MakeBeam({6000.0, 4000.0}, m_target.AddSection(28, nullptr));
    CLastKBRec* snow = m_target.AddUniformCase(2, 6.0);
    m_target.AddCombination(0, snow, 1.2, 1.2);
    m_target.Act([&] {
      CVnRecordList* columns = m_target.Root()->GetColumns();
      columns->GetAt(columns->AddTail(nullptr, 0, nullptr))->SetString("S9", 0);
    });
  }
  static void AddColumn(CKalbroModelBuilder& model, CProLibProfil* profile) {
    model.Act([&] {
      CVnRecordList* columns = model.Root()->GetColumns();
      auto* column = static_cast<CSoylOpplKlbElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
      column->EditIntOrBool(CSoylOpplKlbElem::kTimberProfil, VNCF_USER_EDIT, nullptr,
                            CSoylOpplKlbElem::kColType);
      column->EditPointer(AddUsedProfil(model.Root(), profile), VNCF_USER_EDIT, nullptr,
                          CSoylOpplKlbElem::kColProfil);
    });
  }
  // The capacity record of span i for the first combination.
  static CTreKapStavRec* Capacity(CKalbroModelBuilder& model, int span, int combination = 0) {
    CVnRecord* k = model.Root()->GetCombinations()->GetRecordAt(combination);
    return model.Span(span)->FindCapacityRecord(k);
  }
  // The document's own copy of the list's data, which stands for all of
  // its values.
  std::vector<BYTE> Snapshot(CVnDataSource* list) {
    const UINT format = m_clipboard.m_format;
    std::vector<BYTE> bytes = m_clipboard.m_bytes;
    std::vector<BYTE> snapshot = m_clipboard.Copy(list);
    m_clipboard.m_format = format;
    m_clipboard.m_bytes = bytes;
    return snapshot;
  }
  int Failures() const {
    int n = 0;
    for (const std::string& text : m_sink.m_texts) n += text == kPasteFailure ? 1 : 0;
    return n;
  }
  CVnUndoList& TargetUndo() { return *m_targetDocument.GetUndoList(); }

  CTestClipboard m_clipboard;
  CKalbroTestDocument m_targetDocument;
  CKalbroModelBuilder m_target;
  C_Rekt_Tre_Profil* m_profile = nullptr;
  C_Rekt_Tre_Profil* m_column = nullptr;
  CKombKalbrRec* m_uls = nullptr;
};

// Every section: kind, row (name, values, standard mark, rotation) and
// profile arrive; the target's sections point into its own used profiles.
TEST_F(ClipboardStreamTest, SectionsRoundTripBetweenTwoDocuments) {
  BuildSource();
  BuildTarget();
  CTverrGeomKBList* sections = Root()->GetGeometryList();
  UINT format = 0;
  const std::vector<BYTE> all = m_clipboard.Copy(sections, &format);
  EXPECT_EQ(format, Kalbro(kClipKalbroAllSections));
  const int steps = TargetUndo().GetUndoCount();
  CTverrGeomKBList* pasted = m_target.Root()->GetGeometryList();
  ASSERT_TRUE(pasted->PasteStream(all, TRUE));
  EXPECT_EQ(TargetUndo().GetUndoCount(), steps + 1) << "one undo action";
  ASSERT_EQ(pasted->GetRecordCount(), 2) << "the target's own section is replaced";
  EXPECT_EQ(Snapshot(pasted), all) << "the two documents hold equal sections";
  for (int i = 0; i < 2; ++i) {
    auto* section = dynamic_cast<CTreGeomKBRec*>(pasted->GetRecordAt(i));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetInt(CTreGeomKBRec::kColKind), 30);
    ASSERT_NE(section->GetProfil(), nullptr);
    EXPECT_EQ(section->GetProfil()->GetOwnerList(), GetUsedProfilList(m_target.Root())) << "registered";
    EXPECT_TRUE(section->GetProfil()->IsEqualProfil(m_profile));
  }
  auto* turned = static_cast<CTreGeomKBRec*>(pasted->GetRecordAt(1));
  EXPECT_EQ(turned->GetName(), "Dragere");
  EXPECT_EQ(turned->GetInt(CTreGeomKBRec::kColRotation), 1);
  // 115 x 450 turned a quarter: I about the bending axis b h^3 / 12 with b
  // and h exchanged, 450 * 115^3 / 12 = 5.7033e7 mm4.
  EXPECT_TRUE(Near(turned->GetFloat(CTreGeomKBRec::kColInertia), 450.0 * 115.0 * 115.0 * 115.0 / 12.0));

  // One section is appended (under a name the target has not got: a name
  // in use is refused).
  m_clipboard.Copy(Root()->GetGeometries()->GetRecordAt(0), &format);
  EXPECT_EQ(format, Kalbro(kClipKalbroOneSection));
  Act([&] { Root()->GetGeometries()->GetRecordAt(0)->EditString("Ny", VNCF_USER_EDIT, nullptr, 0); });
  const std::vector<BYTE> renamed = m_clipboard.Copy(Root()->GetGeometries()->GetRecordAt(0));
  ASSERT_TRUE(pasted->PasteGeometry(renamed));
  ASSERT_EQ(pasted->GetRecordCount(), 3);
  EXPECT_EQ(pasted->GetRecordAt(2)->GetString(0), "Ny");
  EXPECT_EQ(GetUsedProfilList(m_target.Root())->GetRecordCount(), 1) << "the equal profile is shared";

  // Undo takes the paste back.
  TargetUndo().Undo();
  EXPECT_EQ(pasted->GetRecordCount(), 2);
  TargetUndo().Undo();
  ASSERT_EQ(pasted->GetRecordCount(), 1);
  EXPECT_EQ(pasted->GetRecordAt(0)->GetInt(CTreGeomKBRec::kColKind), 28);
  EXPECT_EQ(Failures(), 0);
}

// A pasted column brings its profile into the target's used profiles and
// keeps its own id and Is.
TEST_F(ClipboardStreamTest, APastedColumnRegistersItsProfile) {
  BuildSource();
  BuildTarget();
  UINT format = 0;
  const std::vector<BYTE> one = m_clipboard.Copy(Root()->GetColumns()->GetRecordAt(0), &format);
  EXPECT_EQ(format, Kalbro(kClipKalbroOneColumn));
  const std::vector<BYTE> all = m_clipboard.Copy(Root()->GetColumns(), &format);
  EXPECT_EQ(format, Kalbro(kClipKalbroAllColumns));
  auto* columns = dynamic_cast<CSoyleGeomKBList*>(m_target.Root()->GetColumns());
  ASSERT_NE(columns, nullptr);
  EXPECT_EQ(GetUsedProfilList(m_target.Root())->GetRecordCount(), 0);

  ASSERT_TRUE(columns->PasteColumn(one));
  ASSERT_EQ(columns->GetRecordCount(), 2) << "appended";
  auto* column = static_cast<CSoylOpplKlbElem*>(columns->GetRecordAt(1));
  auto* profile = dynamic_cast<CProLibProfil*>(column->GetPointer(CSoylOpplKlbElem::kColProfil));
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->GetOwnerList(), GetUsedProfilList(m_target.Root()));
  EXPECT_TRUE(profile->IsEqualProfil(m_column));
  EXPECT_EQ(column->GetString(0), "48x198");
  // 48 x 198 about y: 48 * 198^3 / 12 = 3.105e7 mm4.
  EXPECT_TRUE(Near(column->GetFloat(3), 48.0 * 198.0 * 198.0 * 198.0 / 12.0));

  ASSERT_TRUE(columns->PasteStream(all, TRUE));
  EXPECT_EQ(columns->GetRecordCount(), 1) << "replaced";
  EXPECT_EQ(Snapshot(columns), all);
}

// The material becomes the source's timber type and values; undo gives the
// sawn timber back.
TEST_F(ClipboardStreamTest, TheMaterialTakesTheTypeThenTheValues) {
  BuildSource();
  BuildTarget();
  auto* source = dynamic_cast<CKalbrMaterList*>(Root()->GetMaterialList());
  auto* target = dynamic_cast<CKalbrMaterList*>(m_target.Root()->GetMaterialList());
  ASSERT_TRUE(source && target);
  UINT format = 0;
  const std::vector<BYTE> bytes = m_clipboard.Copy(source, &format);
  EXPECT_EQ(format, Kalbro(kClipKalbroMaterial));
  const std::vector<BYTE> sawn = Snapshot(target);
  const int steps = TargetUndo().GetUndoCount();
  ASSERT_TRUE(target->PasteMaterial(bytes));
  EXPECT_EQ(TargetUndo().GetUndoCount(), steps + 1);
  auto* material = static_cast<CTreMaterVnRec*>(target->GetRecordAt(0));
  EXPECT_EQ(material->GetTimberType(), CTreMaterVnRec::kGlulam);
  EXPECT_EQ(material->GetInt(CTreMaterVnRec::kColStrengthClass), 4);
  EXPECT_EQ(material->GetInt(CTreMaterVnRec::kColClimateClass), 0);
  EXPECT_FLOAT_EQ(material->GetFloat(CTreMaterVnRec::kColGammaM), 1.25f);
  EXPECT_EQ(Snapshot(target), bytes);
  TargetUndo().Undo();
  EXPECT_EQ(Snapshot(target), sawn);
}

// The combinations with their spans' Leff/L and zg: all replace, one is
// appended.
TEST_F(ClipboardStreamTest, CombinationsCarryTheirLateralBucklingData) {
  BuildSource();
  BuildTarget();
  auto* source = dynamic_cast<CKombKalbrList*>(Root()->GetCombinations());
  auto* target = dynamic_cast<CKombKalbrList*>(m_target.Root()->GetCombinations());
  ASSERT_TRUE(source && target);
  UINT format = 0;
  const std::vector<BYTE> all = m_clipboard.Copy(source, &format);
  EXPECT_EQ(format, Kalbro(kClipKalbroAllCombinations));
  ASSERT_TRUE(target->PasteTimberStream(all, TRUE));
  ASSERT_EQ(target->GetRecordCount(), 2) << "replaced";
  EXPECT_EQ(target->GetRecordAt(0)->GetInt(CKombVnRec::kColType), 0);
  EXPECT_EQ(target->GetRecordAt(1)->GetInt(CKombVnRec::kColType), 1);
  EXPECT_FLOAT_EQ(Capacity(m_target, 0)->GetFloat(CTreKapStavRec::kColLengthRatio), 0.8f);
  EXPECT_FLOAT_EQ(Capacity(m_target, 1)->GetFloat(CTreKapStavRec::kColLengthRatio), 1.6f);
  EXPECT_FLOAT_EQ(Capacity(m_target, 1)->GetFloat(CTreKapStavRec::kColLoadHeight), 120.0f);
  EXPECT_EQ(Snapshot(target), all);

  const std::vector<BYTE> one = m_clipboard.Copy(m_uls, &format);
  EXPECT_EQ(format, Kalbro(kClipKalbroOneCombination));
  ASSERT_TRUE(target->PasteTimberStream(one, FALSE));
  ASSERT_EQ(target->GetRecordCount(), 3) << "appended";
  EXPECT_FLOAT_EQ(Capacity(m_target, 1, 2)->GetFloat(CTreKapStavRec::kColLengthRatio), 1.6f);
  EXPECT_EQ(Failures(), 0);

  // Without an ultimate combination the beam's format is copied.
  m_target.Act([&] {
    for (int i = target->GetRecordCount() - 1; i >= 0; --i)
      if (target->GetRecordAt(i)->GetInt(CKombVnRec::kColType) == 0)
        target->DeleteRecordsAt(i, 1, 0, nullptr);
  });
  m_clipboard.Copy(target, &format);
  EXPECT_EQ(format, GetBeamClipFormat(kClipAllCombinations));
}

// Damaged and foreign streams, one table: each changes nothing in the
// target and shows the paste failure message once.
TEST_F(ClipboardStreamTest, ADamagedOrForeignStreamChangesNothing) {
  BuildSource();
  BuildTarget();
  auto* material = dynamic_cast<CKalbrMaterList*>(m_target.Root()->GetMaterialList());
  CTverrGeomKBList* sections = m_target.Root()->GetGeometryList();
  auto* columns = dynamic_cast<CSoyleGeomKBList*>(m_target.Root()->GetColumns());
  auto* combinations = dynamic_cast<CKombKalbrList*>(m_target.Root()->GetCombinations());
  ASSERT_TRUE(material && columns && combinations);
  const std::vector<BYTE> materialBytes = m_clipboard.Copy(Root()->GetMaterialList());
  const std::vector<BYTE> sectionBytes = m_clipboard.Copy(Root()->GetGeometryList());
  const std::vector<BYTE> columnBytes = m_clipboard.Copy(Root()->GetColumns());
  const std::vector<BYTE> combinationBytes = m_clipboard.Copy(Root()->GetCombinations());

  // The strength class in a glulam material's stream: the type, the row
  // count, then grid columns 15 down to 2 before it.
  constexpr size_t kStrengthClassAt = 4 + 4 + 14 * 4;
  auto truncated = [](std::vector<BYTE> bytes) {
    bytes.resize(bytes.size() - 3);
    return bytes;
  };
  auto withInt = [](std::vector<BYTE> bytes, size_t at, std::int32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
    return bytes;
  };
  // The offset of the first section's profile index: count, kind, then the
  // row (its count, the rotation, the standard mark, five floats and the
  // name "115x450" with its length byte).
  const size_t sectionIndexAt = 4 + 4 + 4 + 4 + 4 + 5 * 4 + (1 + std::string("115x450").size());
  struct Case {
    const char* what;
    CVnDataSource* list;
    std::vector<BYTE> bytes;
    std::function<BOOL(const std::vector<BYTE>&)> paste;
  };
  auto pasteMaterial = [&](const std::vector<BYTE>& b) { return material->PasteMaterial(b); };
  auto pasteSections = [&](const std::vector<BYTE>& b) { return sections->PasteStream(b, TRUE); };
  auto pasteColumns = [&](const std::vector<BYTE>& b) { return columns->PasteStream(b, TRUE); };
  auto pasteCombinations = [&](const std::vector<BYTE>& b) {
    return combinations->PasteTimberStream(b, TRUE);
  };
  const Case cases[] = {
      {"material cut short", material, truncated(materialBytes), pasteMaterial},
      {"material of an unknown timber type", material, withInt(materialBytes, 0, 7), pasteMaterial},
      {"material with a strength class past the table", material,
       withInt(materialBytes, kStrengthClassAt, 40), pasteMaterial},
      {"empty material", material, {}, pasteMaterial},
      {"sections cut short", sections, truncated(sectionBytes), pasteSections},
      {"a section of the beam's generic kind", sections, withInt(sectionBytes, 4, 0), pasteSections},
      {"a section of an unknown kind", sections, withInt(sectionBytes, 4, 99), pasteSections},
      {"a section with a foreign table index", sections, withInt(sectionBytes, sectionIndexAt, 42),
       pasteSections},
      {"a count past the bytes", sections, withInt(sectionBytes, 0, 0x7fffffff), pasteSections},
      {"columns cut short", columns, truncated(columnBytes), pasteColumns},
      {"a negative column count", columns, withInt(columnBytes, 0, -1), pasteColumns},
      {"combinations cut short", combinations, truncated(combinationBytes), pasteCombinations},
      {"a combination count past the bytes", combinations, withInt(combinationBytes, 0, 1000000),
       pasteCombinations},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<BYTE> before = Snapshot(c.list);
    const int steps = TargetUndo().GetUndoCount();
    const int failures = Failures();
    EXPECT_FALSE(c.paste(c.bytes));
    EXPECT_EQ(Snapshot(c.list), before);
    EXPECT_EQ(TargetUndo().GetUndoCount(), steps);
    EXPECT_EQ(Failures(), failures + 1);
  }
}

}  // namespace clipboard_stream
