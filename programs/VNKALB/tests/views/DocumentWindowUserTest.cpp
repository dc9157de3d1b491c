// VNKALB's document window and main window tried as a new user would, with
// keys and clicks in the real windows (offscreen): the window a new or
// opened document comes up with, the menus without a document, the names
// of the delete steps, a new cross-section row of the sections' grid, the
// first and the second load case, the profile tree's type-ahead and the
// groups of two open tables. Pictures of the windows go to the folder
// QV_VIEW_SHOTS names, when it does.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "beam/statics/BeamModel.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/grids/GenGeomListInfo.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "beam/ui/views/BeamListView.h"
#include "beam/ui/views/GenGeomListView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/TreeItemRef.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnPrintView.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/NodeListControlStatic.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/TreModelDlg.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/views/KnuteOpplKalbAlfaView.h"
#include "programs/VNKALB/views/LastKalbAlfaView.h"
#include "programs/VNKALB/views/TreGeometriKBView.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"
#include "timber/ui/VnTreProfilTreeCView.h"
#include "timber/ui/views/Profil_Rekt_Tre_View.h"

namespace {

using namespace kalbro_user;

constexpr char kProgramName[] = "VNKALB";
using Kalbro = CRecordedProgram<CVnKalbroApp, CMainFrame>;

class DocumentWindowUserTest : public ProgramTest<kProgramName> {
 protected:
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    CFileDialog::SetResponder(nullptr);
    CMenu::SetPopupResponder(nullptr);
    ProgramTest<kProgramName>::TearDown();
  }

  // The program started with the main window of a usual screen.
  static void Start(Kalbro& app) {
    ASSERT_TRUE(app.InitInstance());
    app.Frame()->SetWindowPos(nullptr, 0, 0, 1100, 820, SWP_NOZORDER);
    ProcessPendingEvents();
  }
  // File New with the model's radio clicked in the model question (2154
  // "Lodvik", 2155 "Kalbro"); the document's window maximized.
  static CBjelkeDocument* NewDocument(Kalbro& app, int radio = 2155) {
    CDialog::SetModalHook([&](CDialog& d) {
      SimulateClick(d.GetDlgItem(radio), CPoint(3, 4));
      ProcessPendingEvents();
      SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    });
    Command(app.Frame(), ID_FILE_NEW);
    CDialog::SetModalHook(nullptr);
    return ActiveDocument(app);
  }
  static CBjelkeDocument* ActiveDocument(Kalbro& app) {
    return MaximizedActiveDocument<CBjelkeDocument>(app.Frame());
  }
  // A new document with a new section "Bjelke" made from the data tree's
  // menu, and its section form.
  static void NewSection(Kalbro& app, CBjelkeDocument*& document, CTreGeometriKBView*& section) {
    document = NewDocument(app);
    ASSERT_NE(document, nullptr);
    CLodvieTreeControlView* tree = TreeViewOf(document);
    TreeMenu(tree, CLodvieTreeControlView::kNewGeometry);
    ASSERT_NO_FATAL_FAILURE(Name(tree, "Bjelke"));
    section = Upper<CTreGeometriKBView>(FrameOf(document));
    ASSERT_NE(section, nullptr);
  }
  // The text the Rediger menu gives the undo command, as the idle update
  // leaves it.
  static std::string UndoText(Kalbro& app) {
    app.OnIdle(0);
    CMenu* menu = app.Frame()->GetMenu();
    return menu ? menu->GetMenuString(ID_EDIT_UNDO, MF_BYCOMMAND) : std::string();
  }
  // The texts of the menu bar's menus and of their items.
  static std::vector<std::string> MenuTexts(Kalbro& app) {
    std::vector<std::string> texts;
    CMenu* bar = app.Frame()->GetMenu();
    for (int i = 0; bar && i < bar->GetMenuItemCount(); ++i) {
      texts.push_back(bar->GetMenuString(i, MF_BYPOSITION));
      CMenu* popup = bar->GetSubMenu(i);
      for (int k = 0; popup && k < popup->GetMenuItemCount(); ++k)
        if (popup->GetMenuItemID(k) != 0) texts.push_back("  " + popup->GetMenuString(k, MF_BYPOSITION));
    }
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
      if (t == text) return true;
    return false;
  }
  // A new name typed into the tree's label that the new-item command opened.
  static void Name(CLodvieTreeControlView* tree, const std::string& name) {
    CEdit* edit = tree->GetEditControl();
    ASSERT_NE(edit, nullptr) << "the new item's name is open for typing";
    edit->SetFocus();
    Key('A', kSimControl);
    SimulateText(name);
    Key(VK_RETURN);
  }
  // A click on the item's label in the tree.
  static void ClickItem(CLodvieTreeControlView* tree, const CTreeItemRef& item) {
    ASSERT_FALSE(item.IsNull());
    tree->EnsureVisible(item.GetHandle());
    ProcessPendingEvents();
    CRect rect;
    ASSERT_TRUE(tree->GetItemRect(item.GetHandle(), &rect, TRUE));
    SimulateClick(tree, rect.CenterPoint());
    ProcessPendingEvents();
  }
  // A click on the button of a tool bar.
  static void ClickButton(CToolBar& bar, UINT id) {
    const int index = bar.CommandToIndex(id);
    ASSERT_GE(index, 0) << id;
    CRect rect;
    bar.GetItemRect(index, &rect);
    SimulateClick(&bar, rect.CenterPoint());
    ProcessPendingEvents();
  }
  // The context-menu key in the tree, the menu answered with the command.
  static void TreeMenu(CLodvieTreeControlView* tree, UINT id) {
    tree->SetFocus();
    ProcessPendingEvents();
    CMenu::SetPopupResponder([id](const CMenu&, CPoint) { return id; });
    SimulateKey(VK_APPS);
    ProcessPendingEvents();
    CMenu::SetPopupResponder(nullptr);
  }
  static void Shot(CWnd* window, const std::string& name) {
    if (const char* dir = std::getenv("QV_VIEW_SHOTS")) {
      CWindowImage image;
      if (image.Grab(window)) image.SaveAs(std::string(dir) + "/" + name + ".png");
    }
  }
  // The number of colours in the client area of the window.
  static int Colours(CWnd* window) {
    CWindowImage image;
    if (!image.Grab(window)) return 0;
    return image.CountColours(CRect(0, 0, image.GetWidth(), image.GetHeight()));
  }
};

// --- The window a document comes up with -----------------------------------------------------

// A new and an opened document come up on the model item, which shows the
// main geometry ("Llt(mm)" in a design document) over the graphic input
// that draws the beam; a statics document's main geometry has no Llt.
TEST_F(DocumentWindowUserTest, ADocumentComesUpOnTheModelsMainGeometryWithItsDrawing) {
  Kalbro app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  CBjelkeDocument* document = NewDocument(app);
  ASSERT_NE(document, nullptr);
  CLodvi3WaySplitter* frame = FrameOf(document);
  ASSERT_NE(frame, nullptr);
  auto* geometry = Upper<CKnuteOpplKalbAlfaView>(frame);
  ASSERT_NE(geometry, nullptr) << frame->GetTopView()->GetRuntimeClass()->m_lpszClassName;
  EXPECT_EQ(geometry->GetSpanGrid()->GetCellText(CKnuteOpplKalbAlfaView::kLengthLtColumn, 0), "Llt(mm)");
  ASSERT_NE(frame->GetBottomFrame(), nullptr);
  EXPECT_NE(dynamic_cast<CKnuteOpplKBGrafFrame*>(frame->GetBottomFrame()), nullptr) << "the graphic input";
  CLodvieTreeControlView* tree = TreeViewOf(document);
  ASSERT_NE(tree, nullptr);
  // The model item has no data of its own to edit: the tree goes on to its
  // first item of the same view, the main geometry.
  EXPECT_EQ(tree->GetSelectedItemRef().GetText(), "Hovedgeometri");
  EXPECT_FALSE(document->IsModified()) << "opening the views changes nothing";
  Shot(app.Frame(), "new-design-document");

  // Two spans of 5000 mm, saved and opened again: the drawing shows them.
  for (int span = 0; span < 2; ++span) {
    Command(app.Frame(), CLodvieTreeControlView::kNewSpan);
    SimulateText("5000");
    Key(VK_TAB);
  }
  ASSERT_EQ(document->GetBeamRoot()->GetBars()->GetRecordCount(), 2);
  const std::string path = Root() + "/to-felt.vnf";
  CFileDialog::SetResponder([path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  Command(app.Frame(), ID_FILE_SAVE_AS);
  frame->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  Command(app.Frame(), ID_FILE_OPEN);
  CFileDialog::SetResponder(nullptr);
  CBjelkeDocument* opened = ActiveDocument(app);
  ASSERT_NE(opened, nullptr);
  ASSERT_EQ(opened->GetBeamRoot()->GetBars()->GetRecordCount(), 2);
  frame = FrameOf(opened);
  geometry = Upper<CKnuteOpplKalbAlfaView>(frame);
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(geometry->GetSpanGrid()->GetCellText(1, 2), "5000");
  EXPECT_EQ(geometry->GetSupportGrid()->GetCellText(1, 3), "10000");
  auto* input = dynamic_cast<CKnuteOpplKBGrafFrame*>(frame->GetBottomFrame());
  ASSERT_NE(input, nullptr);
  CView* drawing = frame->GetBottomView();
  ASSERT_NE(dynamic_cast<CVnDrawView*>(drawing), nullptr);
  EXPECT_GT(Colours(drawing), 2) << "the beam is drawn";
  EXPECT_FALSE(opened->IsModified());
  Shot(app.Frame(), "opened-design-document");

  // A statics document's main geometry: four span columns, no Llt.
  CBjelkeDocument* statics = NewDocument(app, 2154);
  ASSERT_NE(statics, nullptr);
  auto* plain = Upper<CKnuteOpplKBAlfaView>(FrameOf(statics));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(dynamic_cast<CKnuteOpplKalbAlfaView*>(plain), nullptr);
  EXPECT_EQ(plain->GetSpanGrid()->GetMaxCols(), 4);
  EXPECT_NE(dynamic_cast<CKnuteOpplKBGrafFrame*>(FrameOf(statics)->GetBottomFrame()), nullptr);
  EndProgram(app);
}

// --- The print preview and the document -------------------------------------------------------

// A print preview of a document goes with the document: Fil -> Lukk, or the
// document's window closed, closes the preview too (its printout ends, and
// nothing is printed); no preview is left over a document that is gone.
TEST_F(DocumentWindowUserTest, APrintPreviewClosesWithItsDocument) {
  Kalbro app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  for (const bool fromMenu : {true, false}) {
    SCOPED_TRACE(fromMenu ? "Fil -> Lukk" : "the document's window closed");
    CBjelkeDocument* document = NewDocument(app);
    ASSERT_NE(document, nullptr);
    ClickMenuCommand(app.Frame(), "Fil", "Forhåndsvisning");
    CVnPrintView* print = app.Frame()->GetPrintView();
    ASSERT_NE(print, nullptr);
    CPreviewWnd* preview = print->GetPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->IsOpen());
    document->SetModifiedFlag(FALSE);
    if (fromMenu) {
      ClickMenuCommand(app.Frame(), "Fil", "Lukk");
    } else {
      ASSERT_TRUE(SimulateCloseButton(FrameOf(document)));
      ProcessPendingEvents();
    }
    EXPECT_EQ(app.Frame()->MDIGetActive(), nullptr) << "the document's window is gone";
    EXPECT_FALSE(preview->IsOpen());
    EXPECT_EQ(preview->m_hWnd, nullptr) << "the preview's window is gone";
    EXPECT_FALSE(print->GetPrintJob().IsAttached()) << "its printout has ended";
    EXPECT_TRUE(app.messages.empty()) << ::testing::PrintToString(app.messages);
  }
  EndProgram(app);
}

// --- The menus without a document ------------------------------------------------------------

// Without a document the menu bar offers "Modell" with "Statikk" and
// "Kalbro" (a new document of that model at once) and "Tverrsnitt" with
// "Åpne ASCII..."; a document's menu bar keeps both; closing the last
// document brings the menus without a document back.
TEST_F(DocumentWindowUserTest, TheModelMenuAndTheAsciiTableAreThereWithAndWithoutADocument) {
  Kalbro app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  std::vector<std::string> texts = MenuTexts(app);
  for (const char* text : {"&Modell", "  &Statikk", "  &Kalbro", "&Tverrsnitt", "  Åpne AS&CII..."})
    EXPECT_TRUE(Has(texts, text)) << text;
  EXPECT_FALSE(Has(texts, "&Data")) << "the menus without a document";
  app.OnIdle(0);
  const std::set<UINT> enabled = EnabledCommands(app.Frame());
  for (UINT id : {32784u, CVnKalbroApp::kModelKalbroCommand, 26203u}) EXPECT_TRUE(enabled.count(id)) << id;
  EXPECT_FALSE(app.Frame()->GetMenu()->GetMenuState(CVnKalbroApp::kModelKalbroCommand, MF_BYCOMMAND) &
               MF_CHECKED);
  Shot(app.Frame(), "menus-without-document");

  // "Kalbro" makes a design document at once, without the model question.
  int asked = 0;
  CDialog::SetModalHook([&](CDialog& d) {
    ++asked;
    d.EndDialog(IDCANCEL);
  });
  Command(app.Frame(), CVnKalbroApp::kModelKalbroCommand);
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(asked, 0);
  CBjelkeDocument* document = ActiveDocument(app);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetBeamRoot()->GetBeamKind(), CBeamModel::kTimberBeam);
  texts = MenuTexts(app);
  for (const char* text : {"&Data", "&Modell", "  &Kalbro", "&Tverrsnitt", "  Åpne AS&CII..."})
    EXPECT_TRUE(Has(texts, text)) << text;
  app.OnIdle(0);
  EXPECT_TRUE(app.Frame()->GetMenu()->GetMenuState(CVnKalbroApp::kModelKalbroCommand, MF_BYCOMMAND) &
              MF_CHECKED);
  EXPECT_TRUE(EnabledCommands(app.Frame()).count(26203));

  FrameOf(document)->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  texts = MenuTexts(app);
  EXPECT_TRUE(Has(texts, "&Modell"));
  EXPECT_FALSE(Has(texts, "&Data"));
  EndProgram(app);
}

// --- The names of the delete steps ------------------------------------------------------------

// A row deleted in a list view (the navigation bar's delete) and a data
// group deleted from the tree are undone as "Slett": nothing of them went
// to the clipboard.
TEST_F(DocumentWindowUserTest, DeletedRowsAndDataGroupsAreUndoneAsSlett) {
  Kalbro app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  CBjelkeDocument* document = NewDocument(app);
  ASSERT_NE(document, nullptr);
  CLodvieTreeControlView* tree = TreeViewOf(document);
  CLodvi3WaySplitter* frame = FrameOf(document);
  CKalbroVnRec* root = AsKalbroVnRec(document->GetRunRecord());
  for (const char* name : {"B1", "B2", "B3"}) {
    TreeMenu(tree, CLodvieTreeControlView::kNewGeometry);
    ASSERT_NO_FATAL_FAILURE(Name(tree, name));
  }
  ASSERT_EQ(root->GetGeometries()->GetRecordCount(), 3);

  // The list of the sections: the second row deleted with the navigation
  // bar's button.
  Command(frame, CLodvi3WaySplitter::kShowGeometries);
  auto* list = Upper<CGenGeomListView>(frame);
  ASSERT_NE(list, nullptr);
  ClickCell(list->GetListGrid(), 1, 2);
  ASSERT_NO_FATAL_FAILURE(ClickButton(list->GetNavBar(), CListOrItemView::kNavDelete));
  ASSERT_EQ(root->GetGeometries()->GetRecordCount(), 2);
  EXPECT_EQ(root->GetGeometries()->GetRecordAt(1)->GetString(CTGeomVnRec::kColName), "B3");
  EXPECT_EQ(UndoText(app), "Angre Slett\tCtrl+Z");
  Shot(app.Frame(), "deleted-row");
  Key('Z', kSimControl);
  ASSERT_EQ(root->GetGeometries()->GetRecordCount(), 3);
  EXPECT_EQ(root->GetGeometries()->GetRecordAt(1)->GetString(CTGeomVnRec::kColName), "B2");

  // A section deleted in the tree with "Slett datagruppe".
  ClickItem(tree, FindTreeItem(tree->GetRootItemRef(), "B1"));
  TreeMenu(tree, CLodvieTreeControlView::kDeleteDataGroup);
  ASSERT_EQ(root->GetGeometries()->GetRecordCount(), 2);
  EXPECT_EQ(root->GetGeometries()->GetRecordAt(0)->GetString(CTGeomVnRec::kColName), "B2");
  EXPECT_EQ(UndoText(app), "Angre Slett\tCtrl+Z");
  EndProgram(app);
}

// --- A new row of the sections' grid --------------------------------------------------------

// The sections' grid shows every section as text and makes no rows itself;
// a row its description makes in a design document is a timber section
// ("Pelmora"), made without a question, as the tree's "Nytt tverrsnitt"
// makes one.
TEST_F(DocumentWindowUserTest, ARowOfTheSectionsGridIsATimberSectionWithoutAQuestion) {
  Kalbro app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  CBjelkeDocument* document = NewDocument(app);
  ASSERT_NE(document, nullptr);
  CLodvi3WaySplitter* frame = FrameOf(document);
  CKalbroVnRec* root = AsKalbroVnRec(document->GetRunRecord());
  TreeMenu(TreeViewOf(document), CLodvieTreeControlView::kNewGeometry);
  ASSERT_NO_FATAL_FAILURE(Name(TreeViewOf(document), "B1"));
  Command(frame, CLodvi3WaySplitter::kShowGeometries);
  auto* list = Upper<CGenGeomListView>(frame);
  ASSERT_NE(list, nullptr);
  CNodeListControlStatic* grid = list->GetListGrid();
  ClickCell(grid, 1, 1);
  app.OnIdle(0);
  EXPECT_FALSE(EnabledCommands(app.Frame()).count(CSpreadControl::kCmdInsertRow)) << "Sett inn";
  Key(VK_INSERT, kSimAlt);
  EXPECT_EQ(root->GetGeometries()->GetRecordCount(), 1) << "the grid makes no row itself";

  int asked = 0;
  CDialog::SetModalHook([&](CDialog& d) {
    ++asked;
    d.EndDialog(IDCANCEL);
  });
  auto* info = dynamic_cast<CGenGeomListInfo*>(grid->GetSpreadInfo());
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->InsertRecord(0, 1, CSpreadControl::kRowFlags, grid));
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(asked, 0) << "no question of the kind";
  EXPECT_TRUE(app.messages.empty());
  ASSERT_EQ(root->GetGeometries()->GetRecordCount(), 2);
  auto* made = dynamic_cast<CTreGeomKBRec*>(root->GetGeometries()->GetRecordAt(1));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetInt(CTGeomVnRec::kColKind), CTreGeomKBRec::kKind);
  EXPECT_EQ(grid->GetCellText(2, 2), "Pelmora");
  EndProgram(app);
}

// --- The first and the second load case ------------------------------------------------------

// The first load case opens its form as the second does: the form of the
// new load case above, its name open for typing in the tree; the name typed
// goes to the load case and to nothing else.
TEST_F(DocumentWindowUserTest, TheFirstNewLoadCaseOpensItsFormAsTheSecondDoes) {
  Kalbro app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  CBjelkeDocument* document = NewDocument(app);
  ASSERT_NE(document, nullptr);
  CLodvieTreeControlView* tree = TreeViewOf(document);
  CLodvi3WaySplitter* frame = FrameOf(document);
  CVnRecordList* cases = document->GetBeamRoot()->GetLoadCases();
  int n = 0;
  for (const char* name : {"Egenlast", "Snø"}) {
    SCOPED_TRACE(name);
    // The first from the Rediger menu while the main geometry's grid has
    // the focus, the second from the tree's menu.
    if (n == 0) {
      auto* geometry = Upper<CKnuteOpplKBAlfaView>(frame);
      ASSERT_NE(geometry, nullptr);
      geometry->GetSpanGrid()->SetFocus();
      Command(app.Frame(), CLodvieTreeControlView::kNewLoadCase);
    } else {
      TreeMenu(tree, CLodvieTreeControlView::kNewLoadCase);
    }
    ASSERT_EQ(cases->GetRecordCount(), n + 1);
    CVnRecord* made = cases->GetRecordAt(n);
    auto* form = Upper<CLastKalbAlfaView>(frame);
    ASSERT_NE(form, nullptr) << "the load case's form";
    EXPECT_EQ(tree->GetSelectedItemRef().GetObject(), made->GetChangeView(0, TRUE));
    ASSERT_NE(tree->GetEditControl(), nullptr) << "the name is open for typing in the tree";
    EXPECT_EQ(GetFocusWindow(), tree->GetEditControl());
    Shot(app.Frame(), std::string("load-case-") + std::to_string(n + 1));
    SimulateText(name);
    Key(VK_RETURN);
    EXPECT_EQ(made->GetString(2), name);
    EXPECT_EQ(form->GetDlgItem(1108)->GetWindowText(), name) << "the form shows the name";
    auto* loads = dynamic_cast<CLastKBRec*>(made);
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(loads->GetLoads()->GetRecordCount(), 0) << "nothing typed into the form's grid";
    ++n;
  }
  EndProgram(app);
}

// --- The profile tree -----------------------------------------------------------------------

// A profile's name typed into the section form's tree selects it in its
// table (collapsed until then), and "Velg dette tverrsnitt" in the tree's
// menu gives it to the section; the table's own window selects
// the profile whose name is typed into its tree as well.
TEST_F(DocumentWindowUserTest, AProfilesNameTypedIntoTheProfileTreesSelectsIt) {
  Kalbro app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  CBjelkeDocument* document = nullptr;
  CTreGeometriKBView* section = nullptr;
  ASSERT_NO_FATAL_FAILURE(NewSection(app, document, section));
  CTreGeomValgTreeCtrl* profiles = section->GetChoice().GetTree();
  ASSERT_NE(profiles, nullptr);
  // A click on the tree's top item, then the name typed.
  CRect top;
  ASSERT_TRUE(profiles->GetItemRect(profiles->GetRootItem(), &top, TRUE));
  SimulateClick(profiles, top.CenterPoint());
  ProcessPendingEvents();
  SimulateText("140x405");
  ProcessPendingEvents();
  HTREEITEM item = profiles->GetSelectedItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(profiles->GetItemText(item), "140x405");
  EXPECT_EQ(profiles->GetItemText(profiles->GetParentItem(item)), "Standard tverrsnitt av limtre");
  CProLibProfil* profile = section->GetChoice().GetCurrentProfil();
  ASSERT_NE(profile, nullptr) << "the typed profile is the form's current one";
  EXPECT_EQ(profile->GetName(), "140x405");
  Shot(app.Frame(), "typed-profile");
  // "Velg dette tverrsnitt" from the tree's menu.
  CMenu::SetPopupResponder([](const CMenu&, CPoint) { return CTreGeometriKBView::kUseProfil; });
  CRect chosen;
  ASSERT_TRUE(profiles->GetItemRect(item, &chosen, TRUE));
  SimulateRightClick(profiles, chosen.CenterPoint());
  CMenu::SetPopupResponder(nullptr);
  ProcessPendingEvents();
  auto* geometry =
      dynamic_cast<CTreGeomKBRec*>(AsKalbroVnRec(document->GetRunRecord())->GetGeometries()->GetRecordAt(0));
  ASSERT_NE(geometry, nullptr);
  ASSERT_TRUE(geometry->HasProfil());
  EXPECT_EQ(geometry->GetProfil()->GetName(), "140x405");

  // The table's window: its tree takes the name as well, and its form shows
  // the profile.
  Command(app.Frame(), CVnKalbroApp::kShowTables);
  ASSERT_FALSE(app.GetTableDocuments().empty());
  CVnTreProfilTreeCView* tableTree = nullptr;
  for (CView* view : app.GetTableDocuments().front()->GetViews())
    if (auto* found = dynamic_cast<CVnTreProfilTreeCView*>(view)) tableTree = found;
  ASSERT_NE(tableTree, nullptr);
  tableTree->GetParentFrame()->ActivateFrame();
  tableTree->SetFocus();
  ProcessPendingEvents();
  SimulateText("115x450");
  ProcessPendingEvents();
  EXPECT_EQ(tableTree->GetSelectedItemRef().GetText(), "115x450");
  auto* tableFrame = dynamic_cast<C3WaySplitterFrame*>(tableTree->GetParentFrame());
  ASSERT_NE(tableFrame, nullptr);
  auto* shown = dynamic_cast<CProfil_Rekt_Tre_View*>(tableFrame->GetTopView());
  ASSERT_NE(shown, nullptr) << "the profile's form";
  EXPECT_EQ(shown->GetDlgItem(21732)->GetWindowText(), "115x450");
  Shot(app.Frame(), "typed-profile-in-table");
  EndProgram(app);
}

// With a user table open beside the standard table, the section form lists
// both tables' "Rektangulært virke", each with its table's path.
TEST_F(DocumentWindowUserTest, TheGroupsOfTwoTablesAreToldApart) {
  Kalbro app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  CBjelkeDocument* document = nullptr;
  CTreGeometriKBView* section = nullptr;
  ASSERT_NO_FATAL_FAILURE(NewSection(app, document, section));
  CLodvieTreeControlView* tree = TreeViewOf(document);
  auto groups = [&] {
    std::vector<std::string> texts;
    CTreGeomValgTreeCtrl* profiles = section->GetChoice().GetTree();
    HTREEITEM root = profiles->GetRootItem();
    for (HTREEITEM g = profiles->GetChildItem(root); g; g = profiles->GetNextSiblingItem(g))
      texts.push_back(profiles->GetItemText(g));
    return texts;
  };
  EXPECT_EQ(groups(), std::vector<std::string>({"Rektangulært virke"})) << "one table: its own text";

  // "Nytt vilkårlig tverrsnitt" from the tree's menu: a user table of sawn
  // timber (dialog 429) with the section typed into dialog 428.
  std::vector<UINT> dialogs;
  CDialog::SetModalHook([&](CDialog& d) {
    dialogs.push_back(d.GetTemplateId());
    if (d.GetTemplateId() == 428) {
      SimulateTextInto(d.GetDlgItem(21732), "48x250");
      SimulateTextInto(d.GetDlgItem(21700), "0,25");
      SimulateTextInto(d.GetDlgItem(21704), "0,048");
    }
    SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
    ProcessPendingEvents();
  });
  CTreGeomValgTreeCtrl* profiles = section->GetChoice().GetTree();
  profiles->SetFocus();
  ProcessPendingEvents();
  CMenu::SetPopupResponder([](const CMenu&, CPoint) { return CTreGeometriKBView::kNewUserProfil; });
  profiles->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
  CMenu::SetPopupResponder(nullptr);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
  ASSERT_EQ(dialogs, (std::vector<UINT>{429, 428}));
  ASSERT_EQ(app.GetTableDocuments().size(), 2u);
  // The section's form shown again (the material, then the section by a
  // click in the data tree) lists the groups of both tables.
  Command(FrameOf(document), CLodvi3WaySplitter::kShowMaterial);
  ClickItem(tree, FindTreeItem(tree->GetRootItemRef(), "Bjelke"));
  section = Upper<CTreGeometriKBView>(FrameOf(document));
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(groups(), std::vector<std::string>(
                          {"Rektangulært virke (//STD/NOR/TIM/R)", "Rektangulært virke (//OPS/NOR/TIM/R)"}));
  Shot(app.Frame(), "two-tables");
  EndProgram(app);
}

// The section form's commands on the profile tables, chosen from its tree's
// menu as in the cross-section program: a new user section, a new section
// in the selected table, the selected section edited and removed, each on
// the table document. While the table windows are hidden the section typed
// into the dialog becomes the form's section; the standard table can be
// changed by none of them.
TEST_F(DocumentWindowUserTest, TheTableCommandsActOnTheTablesAsInTheCrossSectionProgram) {
  Kalbro app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  CBjelkeDocument* document = nullptr;
  CTreGeometriKBView* section = nullptr;
  ASSERT_NO_FATAL_FAILURE(NewSection(app, document, section));
  ASSERT_TRUE(app.GetTableManager().IsHidden()) << "the table windows are hidden at the start";
  CTreGeomValgTreeCtrl* profiles = section->GetChoice().GetTree();
  ASSERT_NE(profiles, nullptr);

  struct Seen {
    std::string text;
    bool enabled = false;
  };
  // Dialog 428 answered with the typed section, 429 with OK; the menu as it
  // shows, brought up to date as on the screen, and the command chosen.
  struct Typed {
    std::string name, h, b;
  };
  auto choose = [&](UINT command, const Typed& typed, std::vector<UINT>& dialogs) {
    std::map<UINT, Seen> seen;
    CDialog::SetModalHook([&](CDialog& d) {
      dialogs.push_back(d.GetTemplateId());
      d.ShowWindow(SW_SHOW);
      ProcessPendingEvents();
      if (d.GetTemplateId() == 428) {
        // Each field clicked, its text selected and the new one typed,
        // then Tab leaves it.
        for (const auto& [id, text] : {std::pair{21732, typed.name}, {21700, typed.h}, {21704, typed.b}}) {
          auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(id));
          ASSERT_NE(edit, nullptr) << id;
          SimulateClick(edit, CPoint(3, 4));
          edit->SetFocus();
          edit->SetSel(0, -1);
          SimulateTextInto(edit, text);
          SimulateKey(VK_TAB);
          ProcessPendingEvents();
        }
      }
      SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    });
    CMenu::SetPopupResponder([&](const CMenu& menu, CPoint) -> UINT {
      CMenu& shown = const_cast<CMenu&>(menu);
      section->GetParentFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&shown), 0);
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        const UINT id = menu.GetMenuItemID(i);
        if (id != 0)
          seen[id] = {menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION),
                      !(menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED)};
      }
      return command;
    });
    profiles->SetFocus();
    ProcessPendingEvents();
    profiles->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
    CMenu::SetPopupResponder(nullptr);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
    return seen;
  };
  // The item of the text, depth first below an item.
  std::function<HTREEITEM(HTREEITEM, const std::string&)> find = [&](HTREEITEM from,
                                                                     const std::string& text) {
    for (HTREEITEM item = from; item; item = profiles->GetNextSiblingItem(item)) {
      if (profiles->GetItemText(item).find(text) != std::string::npos) return item;
      if (HTREEITEM below = find(profiles->GetChildItem(item), text)) return below;
    }
    return static_cast<HTREEITEM>(nullptr);
  };
  auto click = [&](HTREEITEM item) {
    ASSERT_NE(item, nullptr);
    profiles->EnsureVisible(item);
    ProcessPendingEvents();
    CRect rect;
    ASSERT_TRUE(profiles->GetItemRect(item, &rect, TRUE));
    SimulateClick(profiles, rect.CenterPoint());
    ProcessPendingEvents();
    ASSERT_EQ(profiles->GetSelectedItem(), item);
  };
  auto userRows = [&] {
    std::vector<std::string> rows;
    for (CVnProLibProfilDoc* table : app.GetTableDocuments()) {
      CProLibProfilKjoringRec* root = table->GetTableRoot();
      CProLibProfilTabell* list = root && root->IsUserTable() ? root->FindTableList(5) : nullptr;
      for (int i = 0; list && i < list->GetRecordCount(); ++i) {
        auto* p = dynamic_cast<C_Rekt_Tre_Profil*>(list->GetRecordAt(i));
        if (p) rows.push_back(p->GetName() + " " + std::to_string(std::lround(p->GetHeight() * 1000.0f)));
      }
    }
    return rows;
  };
  auto sectionName = [&] {
    CTreGeomKBRec* geometry = section->GetGeometry();
    return geometry && geometry->GetProfil() ? geometry->GetProfil()->GetName() : std::string();
  };

  // "Nytt vilkårlig tverrsnitt" (after a click into the tree): a user table
  // of sawn timber (429), the section typed into 428; it becomes the form's
  // section.
  ASSERT_NO_FATAL_FAILURE(click(profiles->GetRootItem()));
  std::vector<UINT> dialogs;
  std::map<UINT, Seen> menu =
      choose(CTreGeometriKBView::kNewUserProfil, {"48x250", "0,25", "0,048"}, dialogs);
  EXPECT_TRUE(menu[CTreGeometriKBView::kNewUserProfil].enabled);
  EXPECT_EQ(dialogs, (std::vector<UINT>{429, 428}));
  EXPECT_EQ(userRows(), (std::vector<std::string>{"48x250 250"}));
  EXPECT_EQ(sectionName(), "48x250");

  const std::string userTable = LoadString(21626);  // "Egendefinert konstruksjonsvirke"
  struct Case {
    const char* what;
    std::string item;  // selected in the tree, below the user table's group
    UINT command;
    std::string menuText;
    Typed typed;  // in dialog 428 (none for the removal)
    std::vector<std::string> after;
    std::string section;
  };
  const Case cases[] = {
      {"new section in the selected table",
       userTable,
       CTreGeometriKBView::kNewInTable,
       "Nytt tverrsnit i " + userTable,
       {"48x300", "0,3", "0,048"},
       {"48x250 250", "48x300 300"},
       "48x300"},
      {"the selected section edited",
       "48x250",
       CTreGeometriKBView::kChangeProfil,
       "Editer tverrsnitt 48x250",
       {"48x250", "0,275", "0,048"},
       {"48x250 275", "48x300 300"},
       "48x250"},
      {"the selected section removed",
       "48x300",
       CTreGeometriKBView::kRemoveProfil,
       "Fjern tverrsnitt 48x300",
       {},
       {"48x250 275"},
       "48x250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(click(find(find(profiles->GetRootItem(), "//OPS"), c.item)));
    dialogs.clear();
    menu = choose(c.command, c.typed, dialogs);
    EXPECT_EQ(menu[c.command].text, c.menuText);
    EXPECT_TRUE(menu[c.command].enabled);
    EXPECT_EQ(dialogs, c.typed.name.empty() ? std::vector<UINT>{} : std::vector<UINT>{428});
    EXPECT_EQ(userRows(), c.after);
    EXPECT_EQ(sectionName(), c.section);
  }
  auto* used = dynamic_cast<C_Rekt_Tre_Profil*>(section->GetGeometry()->GetProfil());
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(std::lround(used->GetHeight() * 1000.0f), 275)
      << "the edited section is the form's with its new height";

  // On the standard table the three table commands are disabled and do nothing.
  const std::vector<std::string> rows = userRows();
  ASSERT_NO_FATAL_FAILURE(click(find(profiles->GetRootItem(), "48x198")));
  dialogs.clear();
  menu = choose(CTreGeometriKBView::kRemoveProfil, {}, dialogs);
  for (UINT id : {CTreGeometriKBView::kNewInTable, CTreGeometriKBView::kChangeProfil,
                  CTreGeometriKBView::kRemoveProfil})
    EXPECT_FALSE(menu[id].enabled) << id;
  EXPECT_EQ(menu[CTreGeometriKBView::kNewInTable].text, "Nytt tverrsnit i Tverrsnitt av skurlast");
  EXPECT_EQ(menu[CTreGeometriKBView::kRemoveProfil].text, "Fjern tverrsnitt 48x198");
  EXPECT_NE(find(profiles->GetRootItem(), "48x198"), nullptr) << "a disabled command does nothing";
  EXPECT_EQ(userRows(), rows);
  Shot(app.Frame(), "table-commands");
  EndProgram(app);
}

// --- A span by the keyboard -------------------------------------------------------------------

// Without the mouse a span is added from the menu bar (Alt+R, "Nytt &felt"
// with F) and its length typed where the command leaves the cursor.
TEST_F(DocumentWindowUserTest, ASpanIsAddedFromTheMenuBarWithTheKeyboard) {
  Kalbro app;
  ASSERT_NO_FATAL_FAILURE(Start(app));
  CBjelkeDocument* document = NewDocument(app);
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(ActivateWindow(app.Frame()));
  ProcessPendingEvents();
  CVnRecordList* spans = document->GetBeamRoot()->GetBars();
  for (const char* length : {"6000", "4500"}) {
    SCOPED_TRACE(length);
    const int before = spans->GetRecordCount();
    ASSERT_TRUE(PressKey('R', KEY_ALT));
    ProcessPendingEvents();
    ASSERT_TRUE(PressKey('F'));
    ProcessPendingEvents();
    ASSERT_EQ(spans->GetRecordCount(), before + 1);
    ASSERT_TRUE(TypeText(length));
    ASSERT_TRUE(PressKey(VK_TAB));
    ProcessPendingEvents();
    EXPECT_EQ(spans->GetRecordAt(before)->GetFloat(CStavVnElem::kColLength), std::stof(length));
  }
  auto* geometry = Upper<CKnuteOpplKalbAlfaView>(FrameOf(document));
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(geometry->GetSupportGrid()->GetCellText(1, 3), "10500");
  Shot(app.Frame(), "spans-by-keyboard");
  EndProgram(app);
}

}  // namespace
