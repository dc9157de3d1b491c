#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

#include <gtest/gtest.h>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"

void DesignDocumentWindowTest::OpenDesignWindow() {
  m_document = NewDesignDocument();
  ASSERT_NE(m_document, nullptr);
  m_model.SetDocument(m_document);
  m_frame = FrameOf(m_document);
  ASSERT_NE(m_frame, nullptr);
}

void DesignDocumentWindowTest::ClickTreeItem(const std::string& text) {
  ASSERT_TRUE(desktop_test::ClickTreeItem(m_frame, text)) << text;
}
