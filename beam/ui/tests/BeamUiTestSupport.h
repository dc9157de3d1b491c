#pragma once
// The beam user interface under test: an application of module 15 on the
// beam application with its main frame and the beam document's templates
// (made without the program's start-up), and a fixture that opens statics
// documents in their windows and builds beam models in them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "beam/ui/app/BjelkeApp.h"
#include "beam/ui/app/BjelkeDocument.h"
#include "beam/ui/app/BjelkeMainFrame.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/binding/TreeItemRef.h"
#include "platform/base/tests/TempConfigHome.h"

class CKombKBRec;
class CLastKBRec;
class CStavVnElem;

class CBeamUiTestApp : public CBjelkeApp {
 public:
  CBeamUiTestApp();
  ~CBeamUiTestApp() override;

  UINT GetMainTemplateId() override { return 3; }
  const CRuntimeClass* GetDocumentClass() override;
  const CRuntimeClass* GetTreeViewClass() override;
  int DoMessageBox(const std::string& prompt, UINT nType, UINT) override;

  CBjelkeMainFrame* Main() const { return m_pMain; }
  std::vector<std::string> messages;
  // The class of the documents File New makes (set before the application
  // is made; the fixture's TearDown puts the beam document back).
  static const CRuntimeClass* documentClass;

 private:
  CBjelkeMainFrame* m_pMain = nullptr;
};

class BeamUiTest : public TempConfigHome {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new statics document in its window (File New).
  CBjelkeDocument* Open();
  CLodvi3WaySplitter* FrameOf(CDocument* document) const;
  CLodvieTreeControlView* TreeOf(CDocument* document) const;
  // The item texts below an item, depth first, indented by two blanks per
  // level below it.
  static std::vector<std::string> Texts(const CTreeItemRef& item, int depth = 0);
  static CTreeItemRef Find(const CTreeItemRef& from, const std::string& text);

  // A beam model: spans of the lengths on simple supports, one geometry,
  // a load case with a uniform load on every span, and combinations of the
  // given calculation types (each with the load case, factor 1).
  void MakeModel(CBjelkeDocument* document, const std::vector<double>& lengths, double q,
                 const std::vector<int>& combinationTypes);
  CLastKBRec* AddCase(CBjelkeDocument* document, const char* name);
  CKombKBRec* AddCombination(CBjelkeDocument* document, int type, const char* name, CLastKBRec* loadCase);

  std::unique_ptr<CBeamUiTestApp> m_app;
};
