// The timber beam's data groups carried between two open design documents
// through the desktop clipboard as a user carries them: the item clicked in
// the data tree (its form opens above), "&Kopier" from the Edit menu or
// Ctrl+C, the target document's tree, Ctrl+V or "&Lim inn", and "&Angre".
// A section, the material, a column, all combinations and one combination
// arrive with their values and profiles in one undo step that undo takes
// back wholly; damaged data on the clipboard changes nothing and shows the
// paste failure.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/SoylOpplKlbElem.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

constexpr char kPasteFailure[] = "Dette gikk til @&* @@£$!";

class ClipboardViewsTest : public DesignWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    m_from = NewDesignDocument();
    ASSERT_NE(m_from, nullptr);
    m_source.SetDocument(m_from);
    m_to = NewDesignDocument();
    ASSERT_NE(m_to, nullptr);
    m_target.SetDocument(m_to);
  }

  static CSoylOpplKlbElem* AddColumn(CKalbroModelBuilder& model, CProLibProfil* profile) {
    CSoylOpplKlbElem* column = nullptr;
    model.Act([&] {
      CVnRecordList* columns = model.Root()->GetColumns();
      column = static_cast<CSoylOpplKlbElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
      if (!profile) return;
      column->EditIntOrBool(CSoylOpplKlbElem::kTimberProfil, VNCF_USER_EDIT, nullptr,
                            CSoylOpplKlbElem::kColType);
      column->EditPointer(AddUsedProfil(model.Root(), profile), VNCF_USER_EDIT, nullptr,
                          CSoylOpplKlbElem::kColProfil);
    });
    return column;
  }
  static void Name(CKalbroModelBuilder& model, CVnRecord* record, const char* name) {
    model.Act([&] { record->EditString(name, VNCF_USER_EDIT, nullptr, CKombVnRec::kColName); });
  }
  static CTreKapStavRec* Capacity(CKalbroModelBuilder& model, int span, int combination) {
    return model.Span(span)->FindCapacityRecord(model.Root()->GetCombinations()->GetRecordAt(combination));
  }

  // The source: GL32h, two spans of a glulam section, a second section
  // turned a quarter, a column of the sawn profile 48 x 198, an ultimate
  // and a serviceability combination with the spans' Leff/L and zg.
  void BuildSource() {
    m_source.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    CTreGeomKBRec* first = m_source.AddSection(30, Glulam());
    m_source.MakeBeam({6000.0, 4000.0}, first);
    CTreGeomKBRec* second = m_source.AddSection(30, Glulam());
    m_source.Act([&] {
      second->EditIntOrBool(1, VNCF_USER_EDIT, nullptr, CTreGeomKBRec::kColRotation);
      second->EditString("Dragere", VNCF_USER_EDIT, nullptr, CTreGeomKBRec::kColName);
    });
    AddColumn(m_source, Sawn());
    CLastKBRec* snow = m_source.AddUniformCase(2, 6.0);
    Name(m_source, m_source.AddCombination(0, snow, 1.5, 1.0), "Brudd");
    Name(m_source, m_source.AddCombination(1, snow, 1.0, 1.0), "Bruks");
    m_source.Act([&] {
      Capacity(m_source, 0, 0)->EditFloat(0.8f, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLengthRatio);
      Capacity(m_source, 1, 0)->EditFloat(1.6f, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLengthRatio);
      Capacity(m_source, 1, 0)->EditFloat(120.0f, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLoadHeight);
    });
  }
  // The target: sawn C24, the same two spans on a section of its own, a
  // general column and an ultimate combination of its own.
  void BuildTarget() {
    m_target.SetMaterial(CTreMaterVnRec::kSawnTimber, 2, 1, 1.3f);
    m_target.MakeBeam({6000.0, 4000.0}, m_target.AddSection(28, nullptr));
    CLastKBRec* snow = m_target.AddUniformCase(2, 6.0);
    Name(m_target, m_target.AddCombination(0, snow, 1.2, 1.2), "Egen");
    CSoylOpplKlbElem* column = AddColumn(m_target, nullptr);
    m_target.Act([&] { column->EditString("S9", VNCF_USER_EDIT, nullptr, CSoylOpplVnElem::kColName); });
  }

  // A key pressed after the event loop's idle update, which sets the
  // menus and with them the menu shortcuts.
  void Key(UINT vk, UINT modifiers = 0) {
    m_app->OnIdle(0);
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  }
  // Clicks the item of the source's link in the document's tree; the
  // tree has the focus and its form opens above.
  CLodvieTreeControlView* ClickItem(CDocument* document, CVnChangeView* link) {
    CLodvieTreeControlView* tree = TreeViewOf(document);
    if (!tree || !link) return nullptr;
    FrameOf(document)->MDIActivate();
    ProcessPendingEvents();
    CTreeItemRef item = tree->FindItemByObject(link);
    if (item.IsNull()) return nullptr;
    tree->EnsureVisible(item.GetHandle());
    ProcessPendingEvents();
    CRect rect;
    if (!item.GetRect(&rect, TRUE)) return nullptr;
    SimulateClick(tree, rect.CenterPoint());
    ProcessPendingEvents();
    return tree;
  }
  // The item of the Edit menu ("&Rediger") is enabled as its menu opens.
  BOOL EditMenuEnables(UINT id) {
    m_app->OnIdle(0);
    return EnabledCommands(m_app->Frame()).count(id) != 0;
  }
  // A command chosen from the main window's menu.
  void MenuCommand(UINT id) {
    m_app->Frame()->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  }
  int Steps(CZebDocument* document) { return document->GetUndoList()->GetUndoCount(); }
  // The bytes of the program's format on the desktop clipboard.
  static std::vector<BYTE> ClipboardBytes(KalbroClipFormat format) {
    COleDataObject data;
    data.AttachClipboard();
    return data.GetData(RegisterClipboardFormat(GetKalbroClipFormatName(format)));
  }
  static BOOL OnClipboard(KalbroClipFormat format) {
    return IsClipboardFormatAvailable(RegisterClipboardFormat(GetKalbroClipFormatName(format)));
  }
  CKalbroVnRec* From() { return m_source.Root(); }
  CKalbroVnRec* To() { return m_target.Root(); }

  CVnKalbroDoc* m_from = nullptr;
  CVnKalbroDoc* m_to = nullptr;
  CKalbroModelBuilder m_source;
  CKalbroModelBuilder m_target;
};

}  // namespace

// Each data group is copied from its item (its form above: 502, 504, 507,
// 505) by the Edit menu or Ctrl+C, and pasted on the target's item by
// Ctrl+V or the Edit menu: it arrives in one undo step that "&Angre" takes
// back wholly.
TEST_F(ClipboardViewsTest, EachDataGroupGoesIntoTheOtherDocumentInOneUndoStep) {
  BuildSource();
  BuildTarget();
  CTreGeomKBRec* turned = static_cast<CTreGeomKBRec*>(From()->GetGeometries()->GetRecordAt(1));
  CVnRecord* uls = From()->GetCombinations()->GetRecordAt(0);
  auto usedIn = [](CKalbroVnRec* root, CVnRecord* record, int column) {
    auto* profile = dynamic_cast<CProLibProfil*>(record->GetPointer(column));
    return profile && profile->GetOwnerList() == GetUsedProfilList(root);
  };
  struct Case {
    const char* what;
    CVnChangeView* from;
    const char* form;  // the upper view's class once the item is clicked
    KalbroClipFormat format;
    BOOL copyByMenu;
    CVnChangeView* to;
    BOOL pasteByMenu;
    std::function<void()> arrived;
  };
  const Case cases[] = {
      {"a section", turned->GetChangeView(0, TRUE), "CTreGeometriKBView", kClipKalbroOneSection, TRUE,
       To()->GetGeometryList()->GetChangeView(0, TRUE), FALSE,
       [&] {
         CVnRecordList* sections = To()->GetGeometries();
         ASSERT_EQ(sections->GetRecordCount(), 2) << "appended";
         auto* section = dynamic_cast<CTreGeomKBRec*>(sections->GetRecordAt(1));
         ASSERT_NE(section, nullptr);
         EXPECT_EQ(section->GetInt(CTGeomVnRec::kColKind), 30);
         EXPECT_EQ(section->GetName(), "Dragere");
         EXPECT_EQ(section->GetInt(CTreGeomKBRec::kColRotation), 1);
         // 115 x 450 turned a quarter: I = 450 x 115^3 / 12.
         EXPECT_TRUE(Near(section->GetFloat(CTGeomVnRec::kColInertia), 450.0 * 115.0 * 115.0 * 115.0 / 12.0));
         EXPECT_TRUE(usedIn(To(), section, CTreGeomKBRec::kColProfil)) << "registered in the target";
         ASSERT_NE(section->GetProfil(), nullptr);
         EXPECT_TRUE(section->GetProfil()->IsEqualProfil(Glulam()));
         EXPECT_FALSE(TreeViewOf(m_to)->FindItemByObject(section->GetChangeView(0, TRUE)).IsNull())
             << "the target's tree shows it";
       }},
      {"the material", From()->GetMaterialList()->GetChangeView(0, TRUE), "CKalbrMaterView",
       kClipKalbroMaterial, FALSE, To()->GetMaterialList()->GetChangeView(0, TRUE), TRUE,
       [&] {
         auto* material = dynamic_cast<CTreMaterVnRec*>(To()->GetMaterialRecord());
         ASSERT_NE(material, nullptr);
         EXPECT_EQ(material->GetTimberType(), CTreMaterVnRec::kGlulam);
         EXPECT_EQ(material->GetInt(CTreMaterVnRec::kColStrengthClass), 4);
         EXPECT_EQ(material->GetInt(CTreMaterVnRec::kColClimateClass), 0);
         EXPECT_FLOAT_EQ(material->GetFloat(CTreMaterVnRec::kColGammaM), 1.25f);
         EXPECT_FLOAT_EQ(material->GetFloat(CTreMaterVnRec::kColFmk), 32.0f) << "GL32h";
       }},
      {"a column", From()->GetColumns()->GetRecordAt(0)->GetChangeView(0, TRUE), "CSoylOpplKlbView",
       kClipKalbroOneColumn, TRUE, To()->GetColumns()->GetChangeView(0, TRUE), FALSE,
       [&] {
         CVnRecordList* columns = To()->GetColumns();
         ASSERT_EQ(columns->GetRecordCount(), 2) << "appended";
         CVnRecord* column = columns->GetRecordAt(1);
         EXPECT_EQ(column->GetString(CSoylOpplVnElem::kColName), "48x198");
         EXPECT_EQ(column->GetInt(CSoylOpplKlbElem::kColType), CSoylOpplKlbElem::kTimberProfil);
         // 48 x 198 about y: 48 x 198^3 / 12 = 3.105e7 mm4.
         EXPECT_TRUE(
             Near(column->GetFloat(CSoylOpplVnElem::kColInertia), 48.0 * 198.0 * 198.0 * 198.0 / 12.0));
         EXPECT_TRUE(usedIn(To(), column, CSoylOpplKlbElem::kColProfil)) << "registered in the target";
       }},
      {"all combinations", From()->GetCombinations()->GetChangeView(0, TRUE), "CKombinasjonerKBListView",
       kClipKalbroAllCombinations, FALSE, To()->GetCombinations()->GetChangeView(0, TRUE), FALSE,
       [&] {
         CVnRecordList* combinations = To()->GetCombinations();
         ASSERT_EQ(combinations->GetRecordCount(), 2) << "the target's own is replaced";
         EXPECT_EQ(combinations->GetRecordAt(0)->GetInt(CKombVnRec::kColType),
                   ToInt(CombinationKind::kUltimate));
         EXPECT_EQ(combinations->GetRecordAt(1)->GetInt(CKombVnRec::kColType),
                   ToInt(CombinationKind::kServiceability));
         EXPECT_FLOAT_EQ(Capacity(m_target, 0, 0)->GetFloat(CTreKapStavRec::kColLengthRatio), 0.8f);
         EXPECT_FLOAT_EQ(Capacity(m_target, 1, 0)->GetFloat(CTreKapStavRec::kColLengthRatio), 1.6f);
         EXPECT_FLOAT_EQ(Capacity(m_target, 1, 0)->GetFloat(CTreKapStavRec::kColLoadHeight), 120.0f);
       }},
      {"one combination", uls->GetChangeView(0, TRUE), "CKombKalbrAlfaView", kClipKalbroOneCombination, TRUE,
       To()->GetCombinations()->GetChangeView(0, TRUE), TRUE,
       [&] {
         CVnRecordList* combinations = To()->GetCombinations();
         ASSERT_EQ(combinations->GetRecordCount(), 2) << "appended";
         EXPECT_EQ(combinations->GetRecordAt(1)->GetInt(CKombVnRec::kColType),
                   ToInt(CombinationKind::kUltimate));
         EXPECT_FLOAT_EQ(Capacity(m_target, 0, 1)->GetFloat(CTreKapStavRec::kColLengthRatio), 0.8f);
         EXPECT_FLOAT_EQ(Capacity(m_target, 1, 1)->GetFloat(CTreKapStavRec::kColLengthRatio), 1.6f);
         EXPECT_FLOAT_EQ(Capacity(m_target, 1, 1)->GetFloat(CTreKapStavRec::kColLoadHeight), 120.0f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.from, nullptr);
    ASSERT_NE(ClickItem(m_from, c.from), nullptr);
    CView* form = FrameOf(m_from)->GetTopView();
    ASSERT_NE(form, nullptr);
    EXPECT_STREQ(form->GetRuntimeClass()->m_lpszClassName, c.form);
    if (c.copyByMenu) {
      EXPECT_TRUE(EditMenuEnables(ID_EDIT_COPY));
      MenuCommand(ID_EDIT_COPY);
    } else {
      Key('C', kSimControl);
    }
    EXPECT_TRUE(OnClipboard(c.format)) << "the data is on the desktop's clipboard";
    const std::string before = DocumentContents(m_to);
    const int steps = Steps(m_to);
    ASSERT_NE(ClickItem(m_to, c.to), nullptr);
    if (c.pasteByMenu) {
      EXPECT_TRUE(EditMenuEnables(ID_EDIT_PASTE));
      MenuCommand(ID_EDIT_PASTE);
    } else {
      Key('V', kSimControl);
    }
    c.arrived();
    EXPECT_NE(DocumentContents(m_to), before);
    EXPECT_EQ(Steps(m_to), steps + 1) << "one undo step";
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    MenuCommand(ID_EDIT_UNDO);
    EXPECT_EQ(DocumentContents(m_to), before) << "undo takes the paste back wholly";
  }
}

// Damaged data of each format on the clipboard (the copied bytes cut short,
// or counts and kinds that the bytes cannot hold) is pasted on the item
// that takes it: the document stays as it was, no undo step is left, and
// the paste failure shows once.
TEST_F(ClipboardViewsTest, DamagedDataOnTheClipboardChangesNothing) {
  BuildSource();
  BuildTarget();
  auto copied = [&](CVnChangeView* link, KalbroClipFormat format) {
    ClickItem(m_from, link);
    Key('C', kSimControl);
    return ClipboardBytes(format);
  };
  auto cut = [](std::vector<BYTE> bytes) {
    bytes.resize(bytes.size() > 3 ? bytes.size() - 3 : 0);
    return bytes;
  };
  auto withInt = [](std::vector<BYTE> bytes, size_t at, std::int32_t value) {
    if (bytes.size() >= at + sizeof value) std::memcpy(bytes.data() + at, &value, sizeof value);
    return bytes;
  };
  const std::vector<BYTE> material =
      copied(From()->GetMaterialList()->GetChangeView(0, TRUE), kClipKalbroMaterial);
  const std::vector<BYTE> section =
      copied(From()->GetGeometries()->GetRecordAt(0)->GetChangeView(0, TRUE), kClipKalbroOneSection);
  const std::vector<BYTE> column =
      copied(From()->GetColumns()->GetRecordAt(0)->GetChangeView(0, TRUE), kClipKalbroOneColumn);
  const std::vector<BYTE> all =
      copied(From()->GetCombinations()->GetChangeView(0, TRUE), kClipKalbroAllCombinations);
  const std::vector<BYTE> one =
      copied(From()->GetCombinations()->GetRecordAt(0)->GetChangeView(0, TRUE), kClipKalbroOneCombination);
  ASSERT_FALSE(material.empty() || section.empty() || column.empty() || all.empty() || one.empty());
  struct Case {
    const char* what;
    KalbroClipFormat format;
    std::vector<BYTE> bytes;
    CVnChangeView* to;
  };
  const Case cases[] = {
      {"material cut short", kClipKalbroMaterial, cut(material),
       To()->GetMaterialList()->GetChangeView(0, TRUE)},
      {"material of an unknown timber type", kClipKalbroMaterial, withInt(material, 0, 7),
       To()->GetMaterialList()->GetChangeView(0, TRUE)},
      {"a section cut short", kClipKalbroOneSection, cut(section),
       To()->GetGeometryList()->GetChangeView(0, TRUE)},
      {"a section of an unknown kind", kClipKalbroOneSection, withInt(section, 0, 99),
       To()->GetGeometryList()->GetChangeView(0, TRUE)},
      {"a column cut short", kClipKalbroOneColumn, cut(column), To()->GetColumns()->GetChangeView(0, TRUE)},
      {"combinations cut short", kClipKalbroAllCombinations, cut(all),
       To()->GetCombinations()->GetChangeView(0, TRUE)},
      {"a combination count past the bytes", kClipKalbroAllCombinations, withInt(all, 0, 1000000),
       To()->GetCombinations()->GetChangeView(0, TRUE)},
      {"one combination cut short", kClipKalbroOneCombination, cut(one),
       To()->GetCombinations()->GetChangeView(0, TRUE)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    COleDataSource data;
    data.CacheData(RegisterClipboardFormat(GetKalbroClipFormatName(c.format)), c.bytes);
    data.SetClipboard();
    const std::string before = DocumentContents(m_to);
    const int steps = Steps(m_to);
    ASSERT_NE(ClickItem(m_to, c.to), nullptr);
    m_app->messages.clear();
    Key('V', kSimControl);
    EXPECT_EQ(DocumentContents(m_to), before);
    EXPECT_EQ(Steps(m_to), steps);
    EXPECT_EQ(m_app->messages, std::vector<std::string>{kPasteFailure});
  }
}
