// A design document sized through the standard table: each section sizing
// passed by left a copy in the document's used profiles; saving keeps only
// the copy the section refers to, with the design results, and the document
// opened again has that one copy.

#include <gtest/gtest.h>

#include <string>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/data/VnRecordList.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

using SizedDocumentSaveTest = DesignWindowTest;

}  // namespace

// Two sections of state cross the closing of the first document by value: the result flags and the
// sized name. The record pointers belong to that document and are fetched anew from the reopened
// one.
TEST_F(SizedDocumentSaveTest, OnlyTheSectionsCopyOfItsProfileIsSavedAndOpenedAgain) {
  CVnKalbroDoc* document = NewDesignDocument();
  ASSERT_NE(document, nullptr);
  CKalbroModelBuilder model;
  model.SetDocument(document);
  model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  CTreGeomKBRec* section = model.AddSection(30, StandardProfil("//STD/NOR/TIM/R/GLUE", "90x180"));
  model.MakeBeam({6000.0, 6000.0}, section);
  model.AddCombination(0, model.AddUniformCase(3, 10.0), 1.0, 1.0);
  model.Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
  model.Calculation()->SetBool(TRUE, CKalbrBerRec::kColSizing);
  {
    int shown = 0;
    // The dialog is accepted with nothing ticked in it, so the design and sizing flags set on the
    // calculation record beforehand have to carry the choice.
    CDialog::SetModalHook([&](CDialog& dialog) {
      ++shown;
      dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    FrameOf(document)->SendMessage(WM_COMMAND, 26080, 0);
    // The hook captures the local counter by reference, so it is removed before the counter's
    // scope ends.
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
    ASSERT_EQ(shown, 1);
  }
  const DWORD results = document->GetCalcFlags();
  ASSERT_TRUE(results & KalbroCalcFlags::kDesignDone);
  CVnRecordList* used = document->GetKalbroRoot()->GetUsedProfiles();
  const std::string sized = section->GetString(CTGeomVnRec::kColName);
  ASSERT_NE(sized, "90x180");
  // At least three copies must exist here; with a single one, the count of 1 after saving would
  // prove nothing.
  ASSERT_GT(used->GetRecordCount(), 2) << "a copy for every section sizing passed by";

  const std::string path = Root() + "/dimensjonert.vnf";
  ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
  // The same list is read as before the save, so the copies are dropped from the open document
  // too, not just left out of the written file.
  ASSERT_EQ(used->GetRecordCount(), 1);
  EXPECT_EQ(used->GetRecordAt(0), section->GetProfil());
  EXPECT_EQ(document->GetCalcFlags(), results) << "the results stay";
  document->OnCloseDocument();
  ProcessPendingEvents();

  // Messages from the calculation and the save are dropped, so whatever is found below came with
  // the opening.
  m_app->messages.clear();
  auto* reopened = dynamic_cast<CVnKalbroDoc*>(m_app->OpenDocumentFile(path.c_str()));
  ProcessPendingEvents();
  ASSERT_NE(reopened, nullptr);
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  EXPECT_EQ(reopened->GetCalcFlags(), results);
  used = reopened->GetKalbroRoot()->GetUsedProfiles();
  ASSERT_EQ(used->GetRecordCount(), 1);
  model.SetDocument(reopened);
  auto* again = dynamic_cast<CTreGeomKBRec*>(reopened->GetKalbroRoot()->GetGeometries()->GetRecordAt(0));
  ASSERT_NE(again, nullptr);
  // Comparing pointers shows that the section refers to the list's own record, not to an equal
  // copy elsewhere.
  EXPECT_EQ(used->GetRecordAt(0), again->GetProfil());
  EXPECT_EQ(again->GetString(CTGeomVnRec::kColName), sized);
}
