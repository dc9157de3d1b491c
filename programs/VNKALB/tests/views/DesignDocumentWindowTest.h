#pragma once
// The fixture of the view tests that work in the window of one new design
// document: the document, the model builder on it and its window, and a
// click on an item of the window's data tree.

#include <string>

#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"

class CLodvi3WaySplitter;
class CVnKalbroDoc;

class DesignDocumentWindowTest : public DesignWindowTest {
 protected:
  // File New of a design document: the document in its window (maximized),
  // the builder on it.
  void OpenDesignWindow();
  // A click on the label of the first item of the window's data tree with
  // the text.
  void ClickTreeItem(const std::string& text);

  CVnKalbroDoc* m_document = nullptr;
  CLodvi3WaySplitter* m_frame = nullptr;
  CKalbroModelBuilder m_model;
};
