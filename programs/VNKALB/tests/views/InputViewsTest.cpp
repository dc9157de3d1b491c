// The timber beam's input views tried as a user would, in the program's
// own windows: every input item of the data tree opens its timber view;
// a profile chosen in a section's tree turns its kind in one undo step; a
// name in use is refused; the section's drawing turns with its rotation;
// a closing table leaves every open profile tree; the material form
// follows the timber type; a column takes Is and its id from its profile;
// a combination's lateral-buckling grid follows its calculation type; bad
// input is refused with a message. The forms are grabbed to /tmp/h35-input.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/RecordingDC.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/SoylOpplKlbElem.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/records/TreGeom_REKT_KBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "programs/VNKALB/views/KalbrMaterView.h"
#include "programs/VNKALB/views/KnuteOpplKalbAlfaView.h"
#include "programs/VNKALB/views/KombKalbrAlfaView.h"
#include "programs/VNKALB/views/LastKalbAlfaView.h"
#include "programs/VNKALB/views/SoylOpplKlbView.h"
#include "programs/VNKALB/views/TreGeometriKBView.h"
#include "programs/VNKALB/views/TverrGeomKBGrafView.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterLimtreRec.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

class InputViewsTest : public DesignWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    m_doc = NewDesignDocument();
    ASSERT_NE(m_doc, nullptr);
  }

  // A new design document, which the model builder then edits.
  CVnKalbroDoc* NewDesignDocument() {
    CVnKalbroDoc* document = DesignWindowTest::NewDesignDocument();
    if (document) m_model.SetDocument(document);
    return document;
  }
  CKalbroVnRec* Root() { return m_model.Root(); }
  template <typename View>
  View* Show(CVnDataSource* source, int index, CDocument* document = nullptr) {
    CLodvi3WaySplitter* frame = FrameOf(document ? document : m_doc);
    if (!frame) return nullptr;
    frame->ShowSource(source, index);
    ProcessPendingEvents();
    return dynamic_cast<View*>(frame->GetTopView());
  }
  // The beam of the design tests: GL32h, a glulam section, two spans of 6
  // m, 10 kN/m of class C in one ultimate combination.
  void BuildBeam() {
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    CTreGeomKBRec* section = m_model.AddSection(30, Glulam());
    m_model.MakeBeam({6000.0, 6000.0}, section);
    m_model.AddCombination(0, m_model.AddUniformCase(3, 10.0), 1.0, 1.0);
  }
  CSoylOpplKlbElem* AddColumn() {
    CVnRecordList* columns = Root()->GetColumns();
    CSoylOpplKlbElem* column = nullptr;
    m_model.Act([&] {
      column = dynamic_cast<CSoylOpplKlbElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
    });
    return column;
  }
  void Grab(CWnd* window, const std::string& name) const {
    CWindowImage image;
    ASSERT_TRUE(image.Grab(window));
    EXPECT_TRUE(m_shots.Save(image, name));
  }
  CViewShots m_shots;
  static void Key(UINT vk, UINT modifiers = 0) {
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  }
  static void Click(CWnd* grid, int col, int row) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << col << "," << row;
    SimulateClick(grid, cell.CenterPoint());
    ProcessPendingEvents();
  }
  // Selects the profile's item in the choice tree and presses Enter on it,
  // the keyboard's double click.
  static void EnterOnProfil(CProfilChoice& choice, CProLibProfil* profile) {
    CTreGeomValgTreeCtrl* tree = choice.GetTree();
    HTREEITEM item = choice.FindProfilItem(profile);
    ASSERT_NE(item, nullptr);
    tree->SelectItem(item);
    tree->SetFocus();
    ProcessPendingEvents();
    SimulateKey(VK_RETURN);
    ProcessPendingEvents();
  }
  // Chooses the item with the text in a drop-down list, as a user does.
  static void Choose(CWnd* form, int id, const std::string& text) {
    auto* combo = dynamic_cast<CComboBox*>(form->GetDlgItem(id));
    ASSERT_NE(combo, nullptr) << id;
    const int index = combo->FindStringExact(-1, text.c_str());
    ASSERT_GE(index, 0) << text;
    combo->SetFocus();
    combo->SetCurSel(index);
    form->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->m_hWnd));
    ProcessPendingEvents();
  }
  static std::vector<std::string> Items(CWnd* form, int id) {
    std::vector<std::string> items;
    auto* combo = dynamic_cast<CComboBox*>(form->GetDlgItem(id));
    for (int i = 0; combo && i < combo->GetCount(); ++i) items.push_back(combo->GetLBText(i));
    return items;
  }
  static bool Visible(CWnd* form, int id) {
    return form->GetDlgItem(id) && form->GetDlgItem(id)->IsWindowVisible();
  }
  int Steps() { return m_doc->GetUndoList()->GetUndoCount(); }
  // The images (normal, selected) of the record's item in the data tree.
  std::pair<int, int> ItemImages(CVnDataSource* record) {
    CTreeItemRef item = TreeViewOf(m_doc)->FindItemByObject(record->GetChangeView(0, TRUE));
    int image = -1, selected = -1;
    if (!item.GetImages(image, selected)) return {-1, -1};
    return {image, selected};
  }

  CVnKalbroDoc* m_doc = nullptr;
  CKalbroModelBuilder m_model;
};

// The size (width, height) of the first rectangle a drawing records.
std::pair<long, long> FirstRectangle(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.rfind("Rectangle ", 0) != 0) continue;
    std::istringstream in(line.substr(10));
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    in >> x1 >> y1 >> x2 >> y2;
    return {std::labs(x2 - x1), std::labs(y2 - y1)};
  }
  return {0, 0};
}

}  // namespace

TEST_F(InputViewsTest, EveryInputItemOfTheTreeOpensItsTimberView) {
  BuildBeam();
  ASSERT_NE(AddColumn(), nullptr);
  CLodvieTreeControlView* tree = TreeViewOf(m_doc);
  ASSERT_NE(tree, nullptr);
  m_app->OnIdle(0);
  std::vector<CTreeItemRef> items;
  std::function<void(const CTreeItemRef&)> walk = [&](const CTreeItemRef& item) {
    for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
      items.push_back(child);
      walk(child);
    }
  };
  walk(tree->GetRootItemRef());
  std::set<std::string> opened;
  for (const CTreeItemRef& item : items) {
    CVnChangeView* link = item.GetObject();
    if (!link || !link->GetViewClass()) continue;
    item.Select();
    ProcessPendingEvents();
    CView* view = FrameOf(m_doc)->GetTopView();
    ASSERT_NE(view, nullptr) << item.GetText();
    // (A view of the link's class's kind is kept: the beam's main geometry
    // stays the timber one.)
    EXPECT_TRUE(view->IsKindOf(link->GetViewClass())) << item.GetText();
    const std::string name = view->GetRuntimeClass()->m_lpszClassName;
    if (opened.insert(name).second) Grab(FrameOf(m_doc), name + ".png");
    if (name == "CTreGeometriKBView") {
      EXPECT_NE(dynamic_cast<CTverrGeomKBGrafView*>(FrameOf(m_doc)->GetBottomView()), nullptr)
          << "the section's drawing below its form";
    }
  }
  for (const char* expected : {"CKnuteOpplKalbAlfaView", "CKalbrMaterView", "CTreGeometriKBView",
                               "CSoylOpplKlbView", "CLastKalbAlfaView", "CKombKalbrAlfaView"})
    EXPECT_EQ(opened.count(expected), 1u) << expected;
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
}

TEST_F(InputViewsTest, AGlulamProfileMakesAPelmoraSectionGlulamInOneUndoStep) {
  BuildBeam();
  CTreGeomKBRec* pelmora = m_model.AddSection(28, nullptr);
  ASSERT_NE(pelmora, nullptr);
  const int index = pelmora->GetIndex();
  auto* view = Show<CTreGeometriKBView>(pelmora, 0);
  ASSERT_NE(view, nullptr);
  // The tree offers the open standard table's profiles.
  ASSERT_NE(view->GetChoice().FindProfilItem(Glulam()), nullptr);
  const int steps = Steps();
  kalbro_user::DoubleClickProfil(view->GetChoice(), Glulam());
  auto* glulam = dynamic_cast<CTreGeom_REKT_KBRec*>(Root()->GetGeometries()->GetRecordAt(index));
  ASSERT_NE(glulam, nullptr) << "the section was replaced by a rectangular one";
  EXPECT_EQ(glulam->GetInt(CTGeomVnRec::kColKind), 30);
  ASSERT_NE(glulam->GetProfil(), nullptr);
  EXPECT_EQ(glulam->GetProfil()->GetName(), "115x450");
  // A = 115 x 450 mm2; I about the strong axis 115 x 450^3 / 12.
  EXPECT_TRUE(Near(glulam->GetFloat(CTGeomVnRec::kColArea), 51750.0));
  EXPECT_TRUE(Near(glulam->GetFloat(CTGeomVnRec::kColInertia), 115.0 * 450.0 * 450.0 * 450.0 / 12.0, 1e-3));
  EXPECT_EQ(Steps(), steps + 1) << "one undo step";
  EXPECT_EQ(view->GetGeometry(), glulam) << "the form shows the new record";
  Grab(FrameOf(m_doc), "section-glulam.png");
  // The tree item's picture follows the kind: 3 x 30 - 37 = 53 (the item
  // shows 52, selected 53).
  EXPECT_EQ(ItemImages(glulam), std::make_pair(52, 53));
  auto* drawing = dynamic_cast<CTverrGeomKBGrafView*>(FrameOf(m_doc)->GetBottomView());
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->GetGeometry(), glulam) << "the drawing below shows the new record";
  // One undo gives the Pelmora section without a profile back, with the
  // Pelmora picture 20; redo the glulam one again.
  m_doc->GetUndoList()->Undo();
  ProcessPendingEvents();
  CVnRecord* back = Root()->GetGeometries()->GetRecordAt(index);
  EXPECT_EQ(back->GetInt(CTGeomVnRec::kColKind), 28);
  EXPECT_EQ(dynamic_cast<CTreGeomKBRec*>(back)->GetProfil(), nullptr);
  EXPECT_EQ(ItemImages(back), std::make_pair(19, 20));
  EXPECT_EQ(drawing->GetGeometry(), back);
  m_doc->GetUndoList()->Redo();
  ProcessPendingEvents();
  CVnRecord* again = Root()->GetGeometries()->GetRecordAt(index);
  EXPECT_EQ(again->GetInt(CTGeomVnRec::kColKind), 30);
  EXPECT_EQ(ItemImages(again), std::make_pair(52, 53));
  EXPECT_EQ(drawing->GetGeometry(), again);
}

// The profile tree of the section form shows its items with the pictures
// of bitmap 400 (16 pixels each): the root 1 (selected 2), a group
// 9 x index + 5, a table 3 below its profiles' picture, a glulam profile
// 20 and a sawn one 11. The tree is grabbed to /tmp/h35clip.
TEST_F(InputViewsTest, TheProfileTreeShowsItsItemsWithPictures) {
  BuildBeam();
  auto* view = Show<CTreGeometriKBView>(Root()->GetGeometries()->GetRecordAt(0), 0);
  ASSERT_NE(view, nullptr);
  CTreGeomValgTreeCtrl* tree = view->GetChoice().GetTree();
  ASSERT_NE(tree, nullptr);
  CImageList* images = tree->GetImageList(TVSIL_NORMAL);
  ASSERT_NE(images, nullptr) << "the tree has its pictures";
  EXPECT_EQ(images->GetImageSize(), CSize(16, 16));
  EXPECT_EQ(images->GetImageCount(), 42) << "a strip of 672 pixels";
  auto imagesOf = [&](HTREEITEM item) {
    int image = -1, selected = -1;
    tree->GetItemImage(item, image, selected);
    return std::make_pair(image, selected);
  };
  HTREEITEM root = tree->GetRootItem();
  EXPECT_EQ(imagesOf(root), std::make_pair(1, 2));
  HTREEITEM glulam = view->GetChoice().FindProfilItem(Glulam());
  HTREEITEM sawn = view->GetChoice().FindProfilItem(Sawn());
  ASSERT_TRUE(glulam && sawn);
  EXPECT_EQ(imagesOf(glulam), std::make_pair(19, 20));
  EXPECT_EQ(imagesOf(sawn), std::make_pair(10, 11));
  EXPECT_EQ(imagesOf(tree->GetParentItem(glulam)), std::make_pair(16, 17)) << "the glulam table";
  const int group = Glulam()->GetTable()->GetGroupIndex();
  EXPECT_EQ(imagesOf(tree->GetParentItem(tree->GetParentItem(glulam))),
            std::make_pair(9 * group + 4, 9 * group + 5));
  // The picture left of a profile's name is drawn.
  tree->EnsureVisible(glulam);
  ProcessPendingEvents();
  CRect text;
  ASSERT_TRUE(tree->GetItemRect(glulam, &text, TRUE));
  CWindowImage shot;
  ASSERT_TRUE(shot.Grab(tree));
  EXPECT_TRUE(m_shots.Save(shot, "profile-tree.png"));
  const CRect picture(text.left - 18, text.top, text.left - 2, text.bottom);
  EXPECT_GT(shot.CountColours(picture), 2) << "a picture beside the name";
}

TEST_F(InputViewsTest, ANameInUseTypedIntoTheSectionFormIsRefused) {
  BuildBeam();
  CTreGeomKBRec* first = static_cast<CTreGeomKBRec*>(Root()->GetGeometries()->GetRecordAt(0));
  m_model.Act([&] { first->EditString("B1", VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColName); });
  CTreGeomKBRec* second = m_model.AddSection(29, Sawn());
  const std::string before = second->GetString(CTGeomVnRec::kColName);
  auto* view = Show<CTreGeometriKBView>(second, 0);
  ASSERT_NE(view, nullptr);
  CWnd* name = view->GetDlgItem(CTreGeometriKBView::kName);
  ASSERT_NE(name, nullptr);
  m_app->messages.clear();
  name->SetFocus();
  Key('A', kSimControl);
  SimulateText("B1");
  Key(VK_TAB);
  ASSERT_EQ(m_app->messages.size(), 1u);
  EXPECT_EQ(m_app->messages[0], LoadString(27459));
  EXPECT_EQ(second->GetString(CTGeomVnRec::kColName), before);
  // Another name is taken.
  name->SetFocus();
  Key('A', kSimControl);
  SimulateText("B2");
  Key(VK_TAB);
  EXPECT_EQ(second->GetString(CTGeomVnRec::kColName), "B2");
}

TEST_F(InputViewsTest, TheSectionDrawingTurnsWithTheRotation) {
  BuildBeam();
  CTreGeomKBRec* section = static_cast<CTreGeomKBRec*>(Root()->GetGeometries()->GetRecordAt(0));
  auto* view = Show<CTreGeometriKBView>(section, 0);
  ASSERT_NE(view, nullptr);
  auto* drawing = dynamic_cast<CTverrGeomKBGrafView*>(FrameOf(m_doc)->GetBottomView());
  ASSERT_NE(drawing, nullptr);
  ASSERT_EQ(drawing->GetGeometry(), section);
  auto record = [&] {
    CRecordingDC dc;
    dc.StartRecording();
    drawing->OnDraw(&dc);
    return FirstRectangle(dc.GetRecording());
  };
  // 115 x 450 upright: taller than wide; turned 90 degrees: wider than tall.
  const auto upright = record();
  ASSERT_GT(upright.first, 0);
  EXPECT_GT(upright.second, 3 * upright.first);
  Choose(view, CTreGeometriKBView::kRotation, "90");
  EXPECT_EQ(section->GetInt(CTreGeomKBRec::kColRotation), 1);
  EXPECT_EQ(drawing->GetRotation(), 1);
  const auto turned = record();
  EXPECT_GT(turned.first, 3 * turned.second);
  // The section values turn with it: I about the bending axis is the weak one.
  EXPECT_TRUE(Near(section->GetFloat(CTGeomVnRec::kColInertia), 450.0 * 115.0 * 115.0 * 115.0 / 12.0, 1e-3));
  Grab(FrameOf(m_doc), "section-turned.png");
}

TEST_F(InputViewsTest, AClosingTableLeavesEveryOpenSectionAndColumnTree) {
  BuildBeam();
  CSoylOpplKlbElem* column = AddColumn();
  auto* sections = Show<CTreGeometriKBView>(Root()->GetGeometries()->GetRecordAt(0), 0);
  ASSERT_NE(sections, nullptr);
  // A second document's window shows a column.
  CVnKalbroDoc* first = m_doc;
  CVnKalbroDoc* second = NewDesignDocument();
  ASSERT_NE(second, nullptr);
  m_doc = second;
  CSoylOpplKlbElem* other = AddColumn();
  auto* columns = Show<CSoylOpplKlbView>(other, 0, second);
  ASSERT_NE(columns, nullptr);
  ASSERT_NE(column, nullptr);
  for (CProfilChoice* choice : {&sections->GetChoice(), &columns->GetChoice()}) {
    ASSERT_NE(choice->FindProfilItem(Glulam()), nullptr);
    EXPECT_EQ(choice->GetTree()->GetItemText(choice->GetTree()->GetRootItem()),
              "Tilgjenglige tverrsnittsdimensjoner");
  }
  // The standard table closes: both trees keep their root item alone.
  std::vector<CVnProLibProfilDoc*> tables = m_app->GetTableDocuments();
  ASSERT_EQ(tables.size(), 1u);
  tables[0]->OnCloseDocument();
  ProcessPendingEvents();
  for (CProfilChoice* choice : {&sections->GetChoice(), &columns->GetChoice()}) {
    CTreGeomValgTreeCtrl* tree = choice->GetTree();
    HTREEITEM top = tree->GetRootItem();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(tree->GetCount(), 1u);
    EXPECT_EQ(tree->GetItemText(top), "Tilgjenglige tverrsnittsdimensjoner");
    EXPECT_EQ(tree->GetChildItem(top), nullptr);
    EXPECT_EQ(choice->GetCurrentProfil(), nullptr);
  }
  (void)first;
}

TEST_F(InputViewsTest, TheMaterialFormFollowsTheTimberType) {
  auto* view = Show<CKalbrMaterView>(Root()->GetMaterialList(), 0);
  ASSERT_NE(view, nullptr);
  const std::vector<std::string> sawn = {"C14", "C18", "C24", "C30", "C40"};
  const std::vector<std::string> glulam = {"GL28c", "GL32c", "GL36c", "GL28h", "GL32h", "GL36h"};
  struct Case {
    const char* type;
    bool sawn;
  };
  for (const Case& c :
       {Case{"Konstruksjonsvirke", true}, Case{"Limtre", false}, Case{"Konstruksjonsvirke", true}}) {
    SCOPED_TRACE(c.type);
    Choose(view, CKalbrMaterView::kType, c.type);
    auto* material = dynamic_cast<CTreMaterVnRec*>(Root()->GetMaterialRecord());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(dynamic_cast<CTreMaterLimtreRec*>(material) == nullptr, c.sawn) << "the record's class";
    EXPECT_EQ(view->GetInfo().GetSource(), material) << "the form shows the new record";
    EXPECT_EQ(Items(view, CKalbrMaterView::kClass), c.sawn ? sawn : glulam);
    EXPECT_EQ(view->GetDlgItem(CKalbrMaterView::kClassLabel)->GetWindowText(), c.sawn ? "C" : "GL");
    for (int id : {CKalbrMaterView::kKls, CKalbrMaterView::kMeanDensity, 2164, 2165})
      EXPECT_EQ(Visible(view, id), c.sawn) << id;
    EXPECT_EQ(view->GetInfo().FindColumn(CKalbrMaterInfo::kKls) != nullptr, c.sawn);
    if (!c.sawn) Grab(FrameOf(m_doc), "material-glulam.png");
  }
  // The strength class chosen in the list: fmk of C30 is 30 N/mm2.
  Choose(view, CKalbrMaterView::kClass, "C30");
  EXPECT_EQ(view->GetDlgItem(CKalbrMaterView::kFirstValue)->GetWindowText(), "30,00");
}

TEST_F(InputViewsTest, AGlulamTableSectionWithSawnMaterialClearsTheMaterialListsCalculationFlag) {
  m_model.SetMaterial(CTreMaterVnRec::kSawnTimber, 2, 0, 1.25f);
  m_model.AddSection(30, Glulam());
  EXPECT_EQ(Root()->GetMaterialList()->GetViewCalcFlags(nullptr), 0u);
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 3, 0, 1.25f);
  EXPECT_EQ(Root()->GetMaterialList()->GetViewCalcFlags(nullptr), 1u);
}

TEST_F(InputViewsTest, AColumnTakesIsAndItsIdFromItsProfileAndAGeneralOneKeepsItsIs) {
  BuildBeam();
  CSoylOpplKlbElem* column = AddColumn();
  ASSERT_NE(column, nullptr);
  auto* view = Show<CSoylOpplKlbView>(column, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Items(view, CSoylOpplKlbView::kType), (std::vector<std::string>{"Treprofil", "Generell"}));
  // A general column: Is typed, the tree closed to it.
  Choose(view, CSoylOpplKlbView::kType, "Generell");
  EXPECT_TRUE(view->GetDlgItem(CSoylOpplKlbView::kInertia)->IsWindowEnabled());
  EXPECT_FALSE(view->GetDlgItem(CSoylOpplKlbView::kTree)->IsWindowEnabled());
  m_model.Act([&] { column->EditFloat(1.0e8f, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColInertia); });
  kalbro_user::DoubleClickProfil(view->GetChoice(), Sawn());
  EXPECT_EQ(column->GetFloat(CSoylOpplVnElem::kColInertia), 1.0e8f) << "type 3 keeps its Is";
  EXPECT_EQ(column->GetPointer(CSoylOpplKlbElem::kColProfil), nullptr);
  // A timber-profile column: Is = 48 x 198^3 / 12 = 3.105e7 mm4, the id the
  // profile's name, in one undo step.
  Choose(view, CSoylOpplKlbView::kType, "Treprofil");
  EXPECT_FALSE(view->GetDlgItem(CSoylOpplKlbView::kInertia)->IsWindowEnabled());
  EXPECT_TRUE(view->GetDlgItem(CSoylOpplKlbView::kTree)->IsWindowEnabled());
  // Enter on the profile chooses it as a double click does.
  const int steps = Steps();
  EnterOnProfil(view->GetChoice(), Sawn());
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_TRUE(Near(column->GetFloat(CSoylOpplVnElem::kColInertia), 3.105e7, 1e-3));
  EXPECT_EQ(column->GetString(CSoylOpplVnElem::kColName), "48x198");
  EXPECT_EQ(view->GetDlgItem(CSoylOpplKlbView::kName)->GetWindowText(), "48x198");
  CVnRecord* used = column->GetPointer(CSoylOpplKlbElem::kColProfil);
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(used->GetOwnerList(), Root()->GetUsedProfiles()) << "the document's own copy";
  Grab(FrameOf(m_doc), "column-profile.png");
}

TEST_F(InputViewsTest, TheLoadCaseFormChoosesItsDurationClass) {
  BuildBeam();
  CVnRecord* loadCase = Root()->GetLoadCases()->GetRecordAt(0);
  auto* view = Show<CLastKalbAlfaView>(loadCase, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Items(view, CLastKalbAlfaView::kDurationClass),
            (std::vector<std::string>{"P Permanent", "A Langtids", "B Halvårs", "C Korttids", "I Øyeblikk"}));
  auto* combo = dynamic_cast<CComboBox*>(view->GetDlgItem(CLastKalbAlfaView::kDurationClass));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCurSel(), 3) << "class C as built";
  Choose(view, CLastKalbAlfaView::kDurationClass, "A Langtids");
  EXPECT_EQ(loadCase->GetInt(3), 1);
  Grab(FrameOf(m_doc), "load-case.png");
}

TEST_F(InputViewsTest, BruksHidesTheLateralBucklingGridAndTheResultBranch) {
  BuildBeam();
  auto* combination = static_cast<CKombKalbrRec*>(Root()->GetCombinations()->GetRecordAt(0));
  auto* view = Show<CKombKalbrAlfaView>(combination, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Visible(view, CKombKalbrAlfaView::kBucklingGrid));
  CSpreadControl* grid = view->GetBucklingGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellText(1, 1), "1,00") << "Leff/L of span 1";
  EXPECT_EQ(grid->GetCellText(2, 2), "0") << "zg of span 2";
  Grab(FrameOf(m_doc), "combination-uls.png");
  Choose(view, CKombKBAlfaView::kCalcType, "Bruks");
  EXPECT_EQ(combination->GetInt(CKombVnRec::kColType), ToInt(CombinationKind::kServiceability));
  EXPECT_FALSE(Visible(view, CKombKalbrAlfaView::kBucklingGrid));
  EXPECT_EQ(combination->GetChangeView(CKombKalbrRec::kUtilisationPage, FALSE), nullptr)
      << "no utilisation branch for a serviceability combination";
  Choose(view, CKombKBAlfaView::kCalcType, "Brudd");
  EXPECT_TRUE(Visible(view, CKombKalbrAlfaView::kBucklingGrid));
  // (The link asked for here is in no tree: the test owns it.)
  std::unique_ptr<CVnChangeView> page(combination->GetChangeView(CKombKalbrRec::kUtilisationPage, FALSE));
  EXPECT_NE(page, nullptr);
}

// Bad input in the grids: letters, a Leff/L above the fixed limit 5,0 and a
// negative Llt are refused with a message; the cell keeps its value.
TEST_F(InputViewsTest, BadInputIsRefusedWithAMessageAndTheCellKeepsItsValue) {
  BuildBeam();
  auto* combination = static_cast<CKombKalbrRec*>(Root()->GetCombinations()->GetRecordAt(0));
  auto* geometry = Show<CKnuteOpplKalbAlfaView>(Root()->GetNodes(), 0);
  ASSERT_NE(geometry, nullptr);
  CSpreadControl* spans = geometry->GetSpanGrid();
  ASSERT_NE(spans, nullptr);
  EXPECT_EQ(spans->GetMaxCols(), 5);
  EXPECT_EQ(spans->GetCellText(5, 0), "Llt(mm)");
  Grab(FrameOf(m_doc), "main-geometry.png");
  // Llt typed: 3000 taken.
  Click(spans, 5, 1);
  SimulateText("3000");
  Key(VK_RETURN);

  EXPECT_EQ(m_model.Span(0)->GetFloat(13), 3000.0f);
  // Letters do not enter a number cell; a number outside the limits is
  // refused with the limits' message and the record keeps its value (Llt
  // has the fixed minimum 0; Leff/L is refused at its user limits 0,20 and
  // 2,00, inside the fixed 0,05 and 5,0).
  CVnRecord* capacity = m_model.Span(0)->FindCapacityRecord(combination);
  ASSERT_NE(capacity, nullptr);
  struct Case {
    const char* text;
    bool bucklingGrid;
    int col;
    const char* message;  // none: no message
  };
  const Case cases[] = {{"abc", false, 5, nullptr},
                        {"-5", false, 5, "Grensene for gyldige verdier er 0 og 100000."},
                        {"abc", true, 1, nullptr},
                        {"7", true, 1, "Grensene for gyldige verdier er 0,20 og 2,00."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CSpreadControl* grid = spans;
    if (c.bucklingGrid) {
      auto* view = Show<CKombKalbrAlfaView>(combination, 0);
      ASSERT_NE(view, nullptr);
      grid = view->GetBucklingGrid();
    }
    const std::string before = grid->GetCellText(c.col, 1);
    m_app->messages.clear();
    Click(grid, c.col, 1);
    SimulateText(c.text);
    Key(VK_RETURN);
    if (c.message) {
      ASSERT_EQ(m_app->messages.size(), 1u);
      EXPECT_EQ(m_app->messages[0].substr(0, std::string(c.message).size()), c.message);
    } else {
      EXPECT_TRUE(m_app->messages.empty());
      EXPECT_EQ(grid->GetCellText(c.col, 1), before) << "nothing entered";
    }
    EXPECT_EQ(m_model.Span(0)->GetFloat(13), 3000.0f);
    EXPECT_EQ(capacity->GetFloat(4), 1.0f);
    Key(VK_ESCAPE);
  }
}

// The tree's "new" commands of the Rediger menu act while a table has the
// focus, as from the tree; every way of making a section in a design
// document makes a timber section.
TEST_F(InputViewsTest, TheNewCommandsActFromEveryPaneAndMakeTimberSections) {
  CLodvi3WaySplitter* frame = FrameOf(m_doc);
  ASSERT_NE(frame, nullptr);
  CWnd* main = m_app->Frame();
  frame->OnCmdMsg(CLodvi3WaySplitter::kShowMainGeometry, CN_COMMAND, nullptr, nullptr);
  ProcessPendingEvents();
  CView* table = frame->GetTopView();
  ASSERT_NE(table, nullptr);
  table->SetFocus();
  frame->SetActiveView(table);
  ProcessPendingEvents();
  ASSERT_NE(frame->GetActiveView(), static_cast<CView*>(TreeViewOf(m_doc)));
  for (UINT id : {CLodvieTreeControlView::kNewGeometry, CLodvieTreeControlView::kNewColumn,
                  CLodvieTreeControlView::kNewLoadCase, CLodvieTreeControlView::kNewCombination}) {
    CommandState state;
    state.m_nID = id;
    state.DoUpdate(main, FALSE);
    EXPECT_EQ(state.enabled, 1) << id;
  }

  // A new load case from the menu: its form opens and its name is open for typing.
  const int cases = Root()->GetLoadCases()->GetRecordCount();
  main->SendMessage(WM_COMMAND, CLodvieTreeControlView::kNewLoadCase, 0);
  ProcessPendingEvents();
  ASSERT_EQ(Root()->GetLoadCases()->GetRecordCount(), cases + 1);
  EXPECT_NE(dynamic_cast<CLastKalbAlfaView*>(frame->GetTopView()), nullptr);
  EXPECT_NE(TreeViewOf(m_doc)->GetEditControl(), nullptr);
  Key(VK_ESCAPE);

  // A new section from the menu and from the section list's "new" button.
  CVnRecordList* sections = Root()->GetGeometries();
  main->SendMessage(WM_COMMAND, CLodvieTreeControlView::kNewGeometry, 0);
  ProcessPendingEvents();
  ASSERT_EQ(sections->GetRecordCount(), 1);
  Key(VK_ESCAPE);
  frame->OnCmdMsg(CLodvi3WaySplitter::kShowGeometries, CN_COMMAND, nullptr, nullptr);
  ProcessPendingEvents();
  CView* list = frame->GetTopView();
  ASSERT_NE(list, nullptr);
  list->SendMessage(WM_COMMAND, CListOrItemView::kNavNew, 0);
  ProcessPendingEvents();
  ASSERT_EQ(sections->GetRecordCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(dynamic_cast<CTreGeomKBRec*>(sections->GetRecordAt(i)), nullptr) << i;
    EXPECT_EQ(sections->GetRecordAt(i)->GetInt(CTGeomVnRec::kColKind), CTreGeomKBRec::kKind) << i;
  }
}

// However a section is made (the tree's command, the section list's and the
// section form's "new" button), it is one undo step "Sett inn", and one
// Angre takes the section back whole.
TEST_F(InputViewsTest, ANewSectionIsOneUndoStepFromEveryWindow) {
  CLodvi3WaySplitter* frame = FrameOf(m_doc);
  ASSERT_NE(frame, nullptr);
  CWnd* main = m_app->Frame();
  CVnRecordList* sections = Root()->GetGeometries();
  CVnUndoList* undo = m_doc->GetUndoList();
  const struct {
    const char* way;
    std::function<void()> make;
  } ways[] = {
      {"the tree's command", [&] { main->SendMessage(WM_COMMAND, CLodvieTreeControlView::kNewGeometry, 0); }},
      {"the section list's new button",
       [&] {
         frame->OnCmdMsg(CLodvi3WaySplitter::kShowGeometries, CN_COMMAND, nullptr, nullptr);
         ProcessPendingEvents();
         frame->GetTopView()->SendMessage(WM_COMMAND, CListOrItemView::kNavNew, 0);
       }},
      {"the section form's new button",
       [&] {
         ASSERT_GT(sections->GetRecordCount(), 0);
         frame->ShowSource(sections->GetRecordAt(0), 0);
         ProcessPendingEvents();
         ASSERT_NE(dynamic_cast<CTreGeometriKBView*>(frame->GetTopView()), nullptr);
         frame->GetTopView()->SendMessage(WM_COMMAND, CListOrItemView::kNavNew, 0);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    const int count = sections->GetRecordCount();
    const int steps = undo->GetUndoCount();
    way.make();
    ProcessPendingEvents();
    Key(VK_ESCAPE);
    ASSERT_EQ(sections->GetRecordCount(), count + 1);
    EXPECT_EQ(undo->GetUndoCount(), steps + 1);
    EXPECT_EQ(undo->GetUndoNameId(), 27440u) << "\"Sett inn\"";
    CVnRecord* made = sections->GetRecordAt(count);
    EXPECT_NE(dynamic_cast<CTreGeomKBRec*>(made), nullptr);
    undo->Undo();
    EXPECT_EQ(sections->GetRecordCount(), count) << "one Angre takes the section back";
    EXPECT_EQ(undo->GetUndoCount(), steps);
    undo->Redo();
    ASSERT_EQ(sections->GetRecordCount(), count + 1);
  }
}
