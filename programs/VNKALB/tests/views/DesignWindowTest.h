#pragma once
// The fixture of the timber beam's view tests: the program started with a
// fresh settings folder and its main window 1100 x 800, design documents
// made as a user makes them, the standard table's profiles, and the beam
// of the grid tests.

#include <memory>

#include "framework/ui/tests/ProgramTestSupport.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"

class CDocument;
class CKalbroModelBuilder;
class CLastKBRec;
class CLodvi3WaySplitter;
class CProLibProfil;
class CVnKalbroDoc;

inline constexpr char kDesignWindowProgram[] = "VNKALB";
using DesignProgram = CRecordedProgram<CVnKalbroApp, CMainFrame>;

class DesignWindowTest : public ProgramTest<kDesignWindowProgram> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // File New with "&Kalbro" clicked in the model question: the new
  // document, its window maximized; none when it did not open.
  CVnKalbroDoc* NewDesignDocument();
  // The document's window.
  static CLodvi3WaySplitter* FrameOf(CDocument* document);
  // The standard table's profile of the path and name, and the glulam
  // 115 x 450 and sawn 48 x 198 of it.
  CProLibProfil* StandardProfil(const char* path, const char* name);
  CProLibProfil* Glulam() { return StandardProfil("//STD/NOR/TIM/R/GLUE", "115x450"); }
  CProLibProfil* Sawn() { return StandardProfil("//STD/NOR/TIM/R/KSAW", "48x198"); }
  // The beam the grid tests edit, made in the document of the builder:
  // three 6 m spans of the glulam 115 x 450 on simple supports, a second
  // section of 115 x 270, the load case "Snø" of q kN/m on every span, the
  // combinations "Brudd 1" (ultimate, factor 1.5) and "Bruks 1"
  // (serviceability), the design on. Its load case; none when a section
  // could not be made.
  CLastKBRec* BuildSnowBeam(CKalbroModelBuilder& model, double q);
  // Beregning from the main window's menu, the calculation dialog answered
  // by clicks: the statics, the timber design and the sizing ticked as
  // told (each tick checked), then OK; the program idle afterwards. How
  // often a dialog was shown (every one is expected to be that dialog).
  int CalculateTicked(bool statics, bool design, bool sizing);

  std::unique_ptr<DesignProgram> m_app;
};
