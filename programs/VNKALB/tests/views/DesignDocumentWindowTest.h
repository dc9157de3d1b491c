#pragma once
// The fixture of the view tests that work in the window of one new design
// document: the document, the model builder on it and its window (and a
// second window on it), a click on an item of the window's data tree, the
// beam of the grid tests, the computed self-weight added with its button
// and read back span by span, and a section's profile chosen in its form.

#include <string>

#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"

class CEgenLastKBRec;
class CKombKalbrRec;
class CLastKBRec;
class CLodvi3WaySplitter;
class CSpreadControl;
class CView;
class CTreGeomKBRec;
class CVnKalbroDoc;

class DesignDocumentWindowTest : public DesignWindowTest {
 protected:
  // The document is closed with the program, unasked.
  void TearDown() override;

  // File New of a design document: the document in its window (maximized),
  // the builder on it.
  void OpenDesignWindow();
  // The window of a new design document with the beam of the grid tests
  // (BuildSnowBeam, q kN/m); m_snow its load case "Snø".
  void OpenSnowBeamWindow(double q);
  // The window of a new design document with three 6 m glulam spans, the
  // load case "Snø" of q kN/m on every span (m_snow) and the combination
  // "Brudd 1" of it alone (m_uls); no second section, no "Bruks 1".
  void OpenThreeSpanWindow(double q);
  // The window of a new design document with a long beam for long runs:
  // spans of 6 m in glulam 115 x 450 on simple supports, and load cases of
  // a uniform load on every span (2, 3, 4 ... kN/m), each with an ultimate
  // (factor 1.5) and a serviceability combination of its own; the design
  // on, and the calculation's window with its Avbryt.
  void OpenLongBeamWindow(int spans, int loadCases);
  // "Nytt vindu": a second window on the document (m_second), with the item
  // of its data tree clicked when one is named; the first window is the
  // active one again. None when it did not open or has no such item.
  CLodvi3WaySplitter* OpenSecondWindow(const std::string& item = {});
  // The window made the active one.
  static void Activate(CLodvi3WaySplitter* frame);
  // A click on the label of the first item of the window's data tree with
  // the text.
  void ClickTreeItem(const std::string& text);

  // The input grids of the beam windows, by the view that holds them.
  enum class InputGrid { kSupports, kSpans, kLoads, kCombinationRows, kBuckling };
  // The grid in the view; none when the view does not hold it.
  static CSpreadControl* GridIn(CView* view, InputGrid which);
  // The grid shown by a click on its item of the data tree ("Hovedgeometri",
  // "Snø", "Brudd 1"); none when the top view then does not hold it.
  CSpreadControl* ShowGrid(InputGrid which);

  // "Beregne egenvekt" clicked in the load-case list ("Lasttilfelle" in the
  // data tree): the computed self-weight case is there afterwards.
  void AddSelfWeightByButton();
  // The computed self-weight case, none without one.
  CEgenLastKBRec* SelfWeight();
  // The self-weight on the span (kN/m); NaN unless it has exactly one load
  // there.
  double SelfWeightOn(int span);

  // The section's profile chosen in its form (the section's item clicked in
  // the data tree) by a double click on the profile's item in the form's
  // profile tree: the table's profile of the name; the section is the one
  // the form shows afterwards.
  void ChooseProfilInForm(CTreGeomKBRec*& section, const char* table, const char* name);

  CVnKalbroDoc* m_document = nullptr;
  CLodvi3WaySplitter* m_frame = nullptr;
  CLodvi3WaySplitter* m_second = nullptr;
  CKalbroModelBuilder m_model;
  CLastKBRec* m_snow = nullptr;
  CKombKalbrRec* m_uls = nullptr;
};
