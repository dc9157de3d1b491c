// The profile-choice tree of the design views: a right-button press while
// it has the focus offers the menu "Profilvalg" and sends the chosen
// command to the frame around it; without the focus it offers nothing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gui/CmdUI.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/WinMessages.h"
#include "platform/gui/tests/TestPlatform.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"

namespace {

// A frame that notes the profile-choice commands it gets.
class CChoiceFrame : public CFrameWnd {
  DECLARE_MESSAGE_MAP()

 public:
  std::vector<UINT> commands;

 protected:
  BOOL OnChoice(UINT id) {
    commands.push_back(id);
    return TRUE;
  }
  void OnUpdateChoice(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
};

BEGIN_MESSAGE_MAP(CChoiceFrame, CFrameWnd)
ON_COMMAND_EX_RANGE(26216, 26224, OnChoice)
ON_COMMAND_EX(26046, OnChoice)
ON_UPDATE_COMMAND_UI_RANGE(26216, 26224, OnUpdateChoice)
ON_UPDATE_COMMAND_UI(26046, OnUpdateChoice)
END_MESSAGE_MAP()

}  // namespace

TEST(ProfilChoiceTree, ARightPressWithTheFocusOffersTheProfileChoiceToTheFrame) {
  EnsureTestPlatform("VNPELM");
  auto frame = std::make_unique<CChoiceFrame>();
  ASSERT_TRUE(
      frame->Create(nullptr, "Valg", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
  CTreGeomValgTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), frame.get(), 100));
  std::vector<UINT> offered;
  CMenu::SetPopupResponder([&](const CMenu& menu, CPoint) -> UINT {
    offered.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      if (menu.GetMenuItemID(i) != 0) offered.push_back(menu.GetMenuItemID(i));
    return 26223;
  });
  // Without the focus: nothing.
  frame->SetFocus();
  tree.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
  EXPECT_TRUE(offered.empty());
  EXPECT_TRUE(frame->commands.empty());
  // With it: the menu, and the choice goes to the frame.
  tree.SetFocus();
  ProcessPendingEvents();
  ASSERT_EQ(CWnd::GetFocus(), &tree);
  tree.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
  CMenu::SetPopupResponder(nullptr);
  EXPECT_EQ(offered, (std::vector<UINT>{26216, 26222, 26223, 26224, 26221, 26046}));
  EXPECT_EQ(frame->commands, std::vector<UINT>{26223});
  tree.DestroyWindow();
  frame->DestroyWindow();
}
