// The grid on the fake sheet: a block copied or cut from it pastes the
// values its records hold (a length of 2.345 shows as "2,3" and pastes as
// 2.345), while the clipboard's text is the block as shown; text that is
// not the copy's (put there since by another program, or beside values
// that do not belong to it or cannot be read) is read as the text it is.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/tests/GridTestSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

class GridCopiedValuesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGridPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(form.Create(nullptr, "form", WS_OVERLAPPED, CRect(0, 0, 420, 260), nullptr, 0));
  }
  CFakeSpreadSheet& Fake() { return *rig->sheet; }
  void Command(UINT id) { rig->grid->SendMessage(WM_COMMAND, id); }
  std::vector<float> Lengths() {
    std::vector<float> lengths;
    for (int i = 0; i < doc->Items()->GetRecordCount(); ++i) lengths.push_back(doc->Item(i)->m_length);
    return lengths;
  }

  CGridSink sink;
  CGridForm form;
  // Made afresh for each case; the grid goes before its document.
  std::unique_ptr<CGridDocument> doc;
  std::unique_ptr<GridRig> rig;
  CWindowEnd end{&form};
};

// The clipboard's text and, beside it, the data of the format given (none:
// only the text).
void PutOnClipboard(const std::string& text, UINT format = 0, std::vector<BYTE> data = {}) {
  COleDataSource source;
  source.CacheText(text);
  if (format != 0) source.CacheData(format, std::move(data));
  source.SetClipboard();
}

}  // namespace

TEST_F(GridCopiedValuesTest, ACopiedBlockPastesItsValuesAndOtherTextIsReadAsText) {
  // The grid's own values beside its copied text travel in this format.
  const UINT values = RegisterClipboardFormat("CF_VN_GRIDVALUES");
  struct Case {
    const char* name;
    std::function<void()> copy;   // copy (or cut) from the items r0 2.345, r1 7, r2 9
    std::function<void()> since;  // what happens to the clipboard after the copy
    int col, row;                 // the paste's start (column 0: the row's header)
    std::vector<float> lengths;   // the items' lengths then
  };
  auto copyRow = [this] {
    Fake().Click(0, 1, 0);
    Command(ID_EDIT_COPY);
  };
  auto copyCell = [this] {
    Fake().Click(2, 1, 0);
    Command(ID_EDIT_COPY);
  };
  const Case cases[] = {
      {"a row onto row 3", copyRow, nullptr, 0, 3, {2.345f, 7.0f, 2.345f}},
      {"a cell onto row 2", copyCell, nullptr, 2, 2, {2.345f, 2.345f, 9.0f}},
      {"a cell onto the input row", copyCell, nullptr, 2, 4, {2.345f, 7.0f, 9.0f, 2.345f}},
      {"a row cut, onto the input row",
       [this] {
         Fake().Click(0, 1, 0);
         Command(ID_EDIT_CUT);
       },
       nullptr,
       0,
       3,
       {7.0f, 9.0f, 2.345f}},
      {"another program's text since",
       copyRow,
       [] { ASSERT_TRUE(SetClipboardText("x\t4,5\r\n")); },
       0,
       3,
       {2.345f, 7.0f, 4.5f}},
      {"the values beside another text",
       copyRow,
       [values] {
         COleDataObject data;
         ASSERT_TRUE(data.AttachClipboard());
         PutOnClipboard("x\t4,5\r\n", values, data.GetData(values));
       },
       0,
       3,
       {2.345f, 7.0f, 4.5f}},
      {"the values cut short",
       copyRow,
       [values] {
         COleDataObject data;
         ASSERT_TRUE(data.AttachClipboard());
         std::vector<BYTE> bytes = data.GetData(values);
         ASSERT_GT(bytes.size(), 4u);
         bytes.resize(bytes.size() - 3);
         PutOnClipboard(GetClipboardText(), values, bytes);
       },
       0,
       3,
       {2.345f, 7.0f, 2.3f}},
      {"the values as nothing but noise",
       copyRow,
       [values] { PutOnClipboard(GetClipboardText(), values, std::vector<BYTE>(40, 0xFF)); },
       0,
       3,
       {2.345f, 7.0f, 2.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig.reset();
    doc = std::make_unique<CGridDocument>();
    doc->Add("r0", 0, 2.345f);
    doc->Add("r1", 1, 7.0f);
    doc->Add("r2", 2, 9.0f);
    rig = std::make_unique<GridRig>();
    rig->Build(form, *doc, {kGridName, kGridLength}, {SSC_EDIT, SSC_FLOAT});
    ASSERT_EQ(rig->Text(2, 1), "2,3");
    c.copy();
    if (c.since) c.since();
    ASSERT_EQ(GetClipboardText().find("2,34"), std::string::npos) << "the text is the block as shown";
    Fake().Click(c.col, c.row, 0);
    Command(ID_EDIT_PASTE);
    EXPECT_TRUE(sink.m_texts.empty()) << sink.m_texts.front();
    EXPECT_EQ(Lengths(), c.lengths);
  }
  rig.reset();
}
