// The material form in a document's window: a user picks C24 and climate
// class 2 from the lists; changing the timber type to glulam lists the six
// glulam classes and hides kls and the mean density.

#include <gtest/gtest.h>

#include "framework/ui/controls/VnComboBox.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoMatView.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

using MaterialViewTest = PelmoAppTest;
using M = CTreMaterVnRec;

// Chooses the item of the list by keys, as a user does.
void Choose(CVnComboBox* combo, int index) {
  combo->SetFocus();
  SimulateKey(VK_HOME);
  for (int i = 0; i < index; ++i) SimulateKey(VK_DOWN);
  ProcessPendingEvents();
}

}  // namespace

TEST_F(MaterialViewTest, AUserPicksTheClassesAndGlulamChangesTheForm) {
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  Command(document, CPelmo3WaySplitter::kShowMaterial);
  auto* view = dynamic_cast<CPelmoMatView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(view, nullptr);
  auto* type = dynamic_cast<CVnComboBox*>(view->GetDlgItem(CPelmoMatView::kType));
  auto* strength = dynamic_cast<CVnComboBox*>(view->GetDlgItem(CPelmoMatView::kClass));
  auto* climate = dynamic_cast<CVnComboBox*>(view->GetDlgItem(CPelmoMatView::kClimate));
  ASSERT_TRUE(type && strength && climate);
  EXPECT_EQ(strength->GetCount(), 5);
  Choose(strength, 2);
  Choose(climate, 1);
  CTreMaterVnRec* material = document->GetPelmoRoot()->GetMaterial();
  EXPECT_EQ(material->GetInt(M::kColStrengthClass), 2);
  EXPECT_EQ(material->GetInt(M::kColClimateClass), 1);
  EXPECT_FLOAT_EQ(material->GetFloat(M::kColFmk), 24.0f);
  EXPECT_EQ(view->GetDlgItem(CPelmoMatView::kFirstValue)->GetWindowText(), "24,00");
  EXPECT_TRUE(view->GetDlgItem(CPelmoMatView::kKls)->IsWindowVisible());
  auto* gammaM = dynamic_cast<CComboBox*>(view->GetDlgItem(CPelmoMatView::kGammaM));
  ASSERT_NE(gammaM, nullptr);
  ASSERT_EQ(gammaM->GetCount(), 3);
  EXPECT_EQ(gammaM->GetLBText(2), "1,30");
  EXPECT_EQ(gammaM->GetWindowText(), "1,30");
  Grab(FrameOf(document), "material-c24");
  gammaM->ShowDropDown(TRUE);
  Grab(FrameOf(document), "material-gammam-open");
  gammaM->ShowDropDown(FALSE);
  strength->ShowDropDown(TRUE);
  Grab(FrameOf(document), "material-class-open");
  strength->ShowDropDown(FALSE);
  // Glulam: GL32h, and kls with the mean density hidden.
  Choose(type, 2);
  material = document->GetPelmoRoot()->GetMaterial();
  ASSERT_EQ(material->GetTimberType(), M::kGlulam);
  EXPECT_EQ(strength->GetCount(), 6);
  Choose(strength, 4);
  EXPECT_EQ(document->GetPelmoRoot()->GetMaterial()->GetInt(M::kColStrengthClass), 4);
  EXPECT_EQ(strength->GetWindowText(), "GL32h");
  EXPECT_FALSE(view->GetDlgItem(CPelmoMatView::kKls)->IsWindowVisible());
  EXPECT_FALSE(view->GetDlgItem(CPelmoMatView::kMeanDensity)->IsWindowVisible());
  EXPECT_EQ(view->GetDlgItem(CPelmoMatView::kClassLabel)->GetWindowText(), "GL");
  Grab(FrameOf(document), "material-gl32h");
}
