// VNKALB tried as a new user would, with a fresh settings folder: a new
// statics document, the material, two spans of 6 m added with "Nytt felt"
// and their lengths typed, a load case of 10 kN/m, an ultimate and a serviceability
// combination, the calculation from the menu, the result tables, the report
// printed to a PDF file, and the document saved and opened again.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/app/BjelkeDocument.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/views/BeamResultSpreadControl.h"
#include "beam/ui/views/FeltKreftKBAlfaView.h"
#include "beam/ui/views/GenGeomView.h"
#include "beam/ui/views/GenMatKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombKBAlfaView.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/NodeListControlFeltKreft.h"
#include "beam/ui/views/OpplKKreftKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"

namespace {

using namespace kalbro_user;

constexpr char kNewUserProgram[] = "VNKALB";
using NewUserKalbro = CRecordedProgram<CVnKalbroApp, CMainFrame>;

class NewUserBeamTest : public ProgramTest<kNewUserProgram> {
 protected:
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    CPrintDialog::SetResponder(nullptr);
    CFileDialog::SetResponder(nullptr);
    ProgramTest<kNewUserProgram>::TearDown();
  }
  // A new name typed into the tree's label that the new-item command opened.
  void Name(CLodvieTreeControlView* tree, const std::string& name) {
    CEdit* edit = tree->GetEditControl();
    ASSERT_NE(edit, nullptr) << "the new item's name is open for typing";
    edit->SetFocus();
    Key('A', kSimControl);
    SimulateText(name);
    Key(VK_RETURN);
  }
  template <typename View>
  View* Upper(CLodvi3WaySplitter* frame) {
    return dynamic_cast<View*>(frame->GetTopView());
  }
  static void Shot(CWnd* window, const char* name) {
    if (const char* dir = std::getenv("QV_VIEW_SHOTS")) {
      CWindowImage image;
      if (image.Grab(window)) image.SaveAs(std::string(dir) + "/" + name + ".png");
    }
  }
};

TEST_F(NewUserBeamTest, ABeamIsMadeCalculatedPrintedSavedAndOpenedAgain) {
  NewUserKalbro app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* main = app.Frame();
  ASSERT_NE(main, nullptr);
  // File New: the model question comes with the statics ("&Lodvik")
  // chosen; a click on OK takes it and the statics document opens in its
  // window.
  int asked = 0;
  CDialog::SetModalHook([&](CDialog& d) {
    ++asked;
    EXPECT_EQ(d.GetTemplateId(), 501u);
    if (CWnd* ok = d.GetDlgItem(IDOK)) SimulateClick(ok, CPoint(3, 4));
    ProcessPendingEvents();
  });
  Command(main, ID_FILE_NEW);
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(asked, 1);
  const BeamWindow window = ActiveBeamWindow(main);
  ASSERT_NE(window.frame, nullptr);
  ASSERT_NE(window.document, nullptr);
  ASSERT_NE(window.tree, nullptr);
  CLodvi3WaySplitter* frame = window.frame;
  CBjelkeDocument* document = window.document;
  CLodviVnRec* root = window.document->GetBeamRoot();
  CLodvieTreeControlView* tree = window.tree;

  // The material: E typed into its edit.
  Command(frame, CLodvi3WaySplitter::kShowMaterial);
  auto* material = Upper<CGenMatKBAlfaView>(frame);
  ASSERT_NE(material, nullptr);
  auto* eModulus = dynamic_cast<CEdit*>(material->GetDlgItem(CMatKBAlfaView::kEModulus));
  ASSERT_NE(eModulus, nullptr);
  eModulus->SetFocus();
  Key('A', kSimControl);
  SimulateText("10000");
  Key(VK_TAB);
  EXPECT_FLOAT_EQ(root->GetMaterialRecord()->GetFloat(CGenMatVnRec::kColEModulus), 10000.0f);

  // Two spans of 6000 mm: "Nytt felt" from the Rediger menu opens the main
  // geometry with the new span's length ready for typing.
  Command(frame, CLodvi3WaySplitter::kShowMainGeometry);
  auto* geometry = Upper<CKnuteOpplKBAlfaView>(frame);
  ASSERT_NE(geometry, nullptr);
  Shot(main, "newuser-empty-geometry");
  for (int span = 1; span <= 2; ++span) {
    Command(main, CLodvieTreeControlView::kNewSpan);
    geometry = Upper<CKnuteOpplKBAlfaView>(frame);
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->GetSpanGrid()->GetActiveRow(), span);
    SimulateText("6000");
    Key(VK_TAB);
  }
  ASSERT_EQ(root->GetBars()->GetRecordCount(), 2);
  EXPECT_FLOAT_EQ(root->GetBars()->GetRecordAt(1)->GetFloat(CStavVnElem::kColLength), 6000.0f);
  EXPECT_EQ(geometry->GetSupportGrid()->GetCellText(1, 3), "12000");

  // A cross-section from the tree's menu, named in place, with its I typed;
  // then given to both spans by name in the spans grid.
  Command(tree, CLodvieTreeControlView::kNewGeometry);
  Name(tree, "GL 115x450");
  auto* section = Upper<CGenGeomView>(frame);
  ASSERT_NE(section, nullptr);
  auto* inertia = dynamic_cast<CEdit*>(section->GetDlgItem(CGenGeomView::kInertia));
  ASSERT_NE(inertia, nullptr);
  inertia->SetFocus();
  Key('A', kSimControl);
  SimulateText("5400000000");
  Key(VK_TAB);
  ASSERT_EQ(root->GetGeometries()->GetRecordCount(), 1);
  EXPECT_FLOAT_EQ(root->GetGeometries()->GetRecordAt(0)->GetFloat(CTGeomVnRec::kColInertia), 5.4e9f);
  Command(frame, CLodvi3WaySplitter::kShowMainGeometry);
  geometry = Upper<CKnuteOpplKBAlfaView>(frame);
  ASSERT_NE(geometry, nullptr);
  for (int row = 1; row <= 2; ++row) TypeInto(geometry->GetSpanGrid(), 3, row, "GL 115x450", VK_TAB);
  EXPECT_EQ(geometry->GetSpanGrid()->GetCellText(3, 2), "GL 115x450");
  for (int span = 0; span < 2; ++span)
    EXPECT_EQ(static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(span))->GetSegmentGeometry(0.0, TRUE),
              root->GetGeometries()->GetRecordAt(0))
        << "the section named in span " << span + 1 << "'s cell is the span's";
  Shot(main, "newuser-geometry");

  // A load case of 10 kN/m on both spans.
  Command(tree, CLodvieTreeControlView::kNewLoadCase);
  Name(tree, "Nyttelast");
  auto* loads = Upper<CLastKBAlfaView>(frame);
  ASSERT_NE(loads, nullptr);
  for (int row = 1; row <= 2; ++row) {
    TypeInto(loads->GetLoadGrid(), 1, row, std::to_string(row), VK_TAB);
    TypeInto(loads->GetLoadGrid(), 4, row, "10", VK_TAB);
  }
  CVnRecord* loadCase = root->GetLoadCases()->GetRecordAt(0);
  ASSERT_EQ(static_cast<CLastVnRec*>(loadCase)->GetLoads()->GetRecordCount(), 2);
  EXPECT_EQ(loadCase->GetString(CLastVnRec::kColName), "Nyttelast");
  Shot(main, "newuser-loads");

  // An ultimate and a serviceability combination of the load case, factor 1.
  for (const char* name : {"Brudd", "Bruks"}) {
    Command(tree, CLodvieTreeControlView::kNewCombination);
    Name(tree, name);
    auto* combination = Upper<CKombKBAlfaView>(frame);
    ASSERT_NE(combination, nullptr);
    // The load case by its name, Tab over the criterion, the largest factor.
    TypeInto(combination->GetRowGrid(), 1, 1, "Nyttelast", VK_TAB);
    Key(VK_TAB);
    SimulateText("1,0");
    Key(VK_TAB);
    if (std::string(name) == "Bruks") {
      combination->GetDlgItem(CKombKBAlfaView::kCalcType)->SetFocus();
      Key(VK_DOWN);
    }
    Shot(main, (std::string("newuser-combination-") + name).c_str());
  }
  ASSERT_EQ(root->GetCombinations()->GetRecordCount(), 2);
  for (int i = 0; i < 2; ++i) {
    CVnRecordList* rows = static_cast<CKombVnRec*>(root->GetCombinations()->GetRecordAt(i))->GetRows();
    ASSERT_EQ(rows->GetRecordCount(), 1);
    EXPECT_EQ(rows->GetRecordAt(0)->GetPointer(0), loadCase);
    EXPECT_FLOAT_EQ(rows->GetRecordAt(0)->GetFloat(1), 1.0f);
  }
  EXPECT_EQ(root->GetCombinations()->GetRecordAt(0)->GetInt(CKombVnRec::kColType),
            ToInt(CombinationKind::kUltimate));
  EXPECT_EQ(root->GetCombinations()->GetRecordAt(1)->GetInt(CKombVnRec::kColType),
            ToInt(CombinationKind::kServiceability));

  // Calculated from the menu: dialog 220 answered with OK.
  CDialog::SetModalHook([](CDialog& d) { d.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0); });
  Command(main, CZebDocument::kCalculateCommand);
  CDialog::SetModalHook(nullptr);
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  EXPECT_EQ(document->GetCalcFlags(), 6u);
  // The span forces: qL²/8 = 45 kNm over the middle support.
  auto* summary = Upper<CFeltKreftKBAlfaView>(frame);
  ASSERT_NE(summary, nullptr) << "the span-force summary opens after the calculation";
  auto number = [](std::string text) {
    for (char& c : text)
      if (c == ',') c = '.';
    return std::strtod(text.c_str(), nullptr);
  };
  EXPECT_NEAR(std::fabs(number(summary->GetGrid()->GetCellText(6, 1))), 45.0, 0.05);
  Shot(main, "newuser-results");
  Command(frame, CLodvi3WaySplitter::kShowSupportForces);
  auto* supports = Upper<COpplKKreftKBAlfaView>(frame);
  ASSERT_NE(supports, nullptr);
  EXPECT_NEAR(number(supports->GetGrid()->GetCellText(1, 2)), 75.0, 0.05);

  // Printed to a PDF file.
  const std::string pdf = Root() + "/bjelke.pdf";
  CPrintDialog::SetResponder([pdf](CPrintDialog& dialog) {
    dialog.SetPdfOutput(pdf);
    return IDOK;
  });
  Command(main, ID_FILE_PRINT);
  CPrintDialog::SetResponder(nullptr);
  ASSERT_TRUE(std::ifstream(pdf).good());
  const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  for (const char* part : {"Materialdata", "Nyttelast", "Brudd", "Bruks"})
    EXPECT_NE(text.find(part), std::string::npos) << part;

  // Saved, closed and opened again.
  const std::string path = Root() + "/bjelke.kbj";
  CFileDialog::SetResponder([path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  Command(main, ID_FILE_SAVE_AS);
  ASSERT_TRUE(std::ifstream(path).good()) << "saved";
  frame->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  Command(main, ID_FILE_OPEN);
  CFileDialog::SetResponder(nullptr);
  CMDIChildWnd* reopened = main->MDIGetActive();
  ASSERT_NE(reopened, nullptr);
  auto* again = dynamic_cast<CBjelkeDocument*>(reopened->GetActiveDocument());
  ASSERT_NE(again, nullptr);
  CLodviVnRec* loaded = again->GetBeamRoot();
  ASSERT_EQ(loaded->GetBars()->GetRecordCount(), 2);
  EXPECT_FLOAT_EQ(loaded->GetBars()->GetRecordAt(1)->GetFloat(CStavVnElem::kColLength), 6000.0f);
  ASSERT_EQ(loaded->GetCombinations()->GetRecordCount(), 2);
  EXPECT_EQ(loaded->GetLoadCases()->GetRecordAt(0)->GetString(CLastVnRec::kColName), "Nyttelast");
  EndProgram(app);
}

}  // namespace
