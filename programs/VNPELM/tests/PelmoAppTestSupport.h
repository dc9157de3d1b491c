#pragma once
// The real VNPELM started for a test with a settings folder of its own: its
// documents in their windows, their panes and trees, and pictures of them.

#include <functional>
#include <string>
#include <vector>

#include "framework/data/binding/TreeItemRef.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "programs/VNPELM/app/MainFrame.h"
#include "programs/VNPELM/app/VnPelmoApp.h"

class CVnPelmoDoc;
class CPelmo3WaySplitter;
class CVnPelmoTreeCView;
class CSpreadControl;
class CTreGeometriView;
class CPelmoAnalVnRec;
class CPelmStavElem;
class CProLibProfil;
class CTreKapTverrRec;
class CVnProLibProfilDoc;
class CVnRecord;

inline constexpr char kPelmoProgramName[] = "VNPELM";
using TestedPelmo = CRecordedProgram<CVnPelmoApp, CMainFrame>;

class PelmoAppTest : public ProgramTest<kPelmoProgramName> {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The program started in this process, with the document given as on
  // its command line (none: without one); ended as a user closes it, its
  // documents and tables closed without asking.
  void StartPelmo(const std::string& document = std::string());
  void EndPelmo();

  // File New through the main window; the new document.
  CVnPelmoDoc* NewDocument();
  CPelmo3WaySplitter* FrameOf(CVnPelmoDoc* document) const;
  CVnPelmoTreeCView* TreeOf(CVnPelmoDoc* document) const;
  // The document made a 48x198 sawn C24 member in climate class 2, 3 m long,
  // buckling about both axes (3000 and 1000 mm) and lateral-torsional
  // buckling (3000 mm), with one load case N -20, My (5 unless given), Vz 5
  // in the load-duration class given (0 P, 1 L, 2 B, ...).
  void MakeSawnMember(CVnPelmoDoc* document, int loadClass, float my = 5.0f);
  // The parts of such a member: the material C24 in climate class 2; the
  // first section of the standard table's sawn timber that fits (none when
  // none does); the member 3000 mm long, buckling about y over 3000 mm and
  // about z over 1000 mm, lateral-torsional buckling over 3000 mm; a load
  // case of the forces in the load-duration class (none when none was
  // added).
  static void MakeC24InClimateClass2(CPelmoAnalVnRec* root);
  static CProLibProfil* FirstSawnSection(CVnProLibProfilDoc* table,
                                         const std::function<bool(CVnRecord*)>& fits);
  static bool HigherThanWide(CVnRecord* row);
  static void SetLengths(CPelmStavElem* member);
  struct LoadCase {
    float n, mz, my, vz, vy;
    int loadClass;
  };
  static CTreKapTverrRec* AddLoadCase(CPelmoAnalVnRec* root, const LoadCase& load);
  // A command given in the document's window (as its menu gives it).
  void Command(CVnPelmoDoc* document, UINT id);
  // The grid of the view in the upper pane, or none.
  CSpreadControl* TopGrid(CVnPelmoDoc* document) const;
  // The text typed into the column's cell of the first load case in the
  // load-case table, the cell left with the key (Enter, Tab).
  void TypeInLoadCase(CVnPelmoDoc* document, int column, const std::string& text, UINT key);
  // My of the first load case typed into its cell and confirmed with Enter.
  void TypeMy(CVnPelmoDoc* document, const std::string& text);
  // The text typed over the text of the field, the field left with Tab.
  static void TypeOverField(CWnd* field, const std::string& text);
  // The section of the name chosen by a double click in the geometry view's
  // tree of the open tables' sections; false when the tree has none of the
  // name.
  static bool DoubleClickSection(CTreGeometriView* geometry, const std::string& name);
  // The window grabbed to <name>.png where m_shots keeps pictures; every
  // text in it shows whole.
  void Grab(CWnd* window, const std::string& name) const;
  static std::vector<std::string> Texts(const CTreeItemRef& item, int depth = 0);

  CViewShots m_shots;
  std::unique_ptr<TestedPelmo> m_app;
};
