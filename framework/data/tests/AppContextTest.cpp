// The application context: installed over one another (a test's context over
// the program's), released in any order, and the layers' hooks found on the
// nearest context that offers them.

#include <gtest/gtest.h>

#include <memory>

#include "framework/data/VnAppContext.h"

namespace {

// A layer's hooks as an application object offers them beside its context.
class CLayerHooks {
 public:
  virtual ~CLayerHooks() = default;
  int m_nValue = 0;
};

class CProgramWithHooks : public CVnAppContext, public CLayerHooks {};

std::unique_ptr<CVnAppContext> Program(int module) {
  auto program = std::make_unique<CVnAppContext>();
  program->SetModuleNumber(module);
  return program;
}

TEST(AppContextTest, ALaterContextAnswersUntilItIsReleasedInAnyOrder) {
  CVnAppContext* const before = GetInstalledAppContext();
  auto first = Program(15);
  auto second = Program(14);
  InstallAppContext(first.get());
  InstallAppContext(second.get());
  EXPECT_EQ(GetAppContext().GetModuleNumber(), 14);
  ReleaseAppContext(second.get());
  EXPECT_EQ(GetAppContext().GetModuleNumber(), 15) << "the one installed before answers again";
  InstallAppContext(second.get());

  // The first released while the second still stands: the second's end
  // leaves none behind, not the released one.
  ReleaseAppContext(first.get());
  EXPECT_EQ(GetAppContext().GetModuleNumber(), 14);
  ReleaseAppContext(second.get());
  EXPECT_EQ(GetInstalledAppContext(), before);

  // Installed twice, it stands once; its destructor releases it.
  InstallAppContext(first.get());
  InstallAppContext(first.get());
  EXPECT_EQ(first->GetPreviousContext(), before);
  first.reset();
  EXPECT_EQ(GetInstalledAppContext(), before);
}

TEST(AppContextTest, ALayersHooksAreThoseOfTheNearestContextThatHasThem) {
  EXPECT_EQ(FindAppHooks<CLayerHooks>(), nullptr) << "the headless context has none";
  CProgramWithHooks program;
  program.m_nValue = 1;
  InstallAppContext(&program);
  ASSERT_EQ(FindAppHooks<CLayerHooks>(), &program);
  {
    // A context without this layer's hooks over it: the program's still serve.
    auto plain = Program(15);
    InstallAppContext(plain.get());
    EXPECT_EQ(FindAppHooks<CLayerHooks>(), &program);
    CProgramWithHooks test;
    test.m_nValue = 2;
    InstallAppContext(&test);
    EXPECT_EQ(FindAppHooks<CLayerHooks>()->m_nValue, 2);
  }
  EXPECT_EQ(FindAppHooks<CLayerHooks>()->m_nValue, 1);
  ReleaseAppContext(&program);
  EXPECT_EQ(FindAppHooks<CLayerHooks>(), nullptr);
}

TEST(AppContextTest, ACalculationsProgressAndCancelBelongToItsContext) {
  CVnAppContext program;
  InstallAppContext(&program);
  int window = 0;
  program.CancelCalculation();
  GetAppContext().BeginCalcProgress(reinterpret_cast<CWnd*>(&window));
  EXPECT_FALSE(program.IsCalcCancelled()) << "a new run starts uncancelled";
  EXPECT_EQ(program.GetCalcProgressWindow(), reinterpret_cast<CWnd*>(&window));
  GetAppContext().CancelCalculation();
  EXPECT_TRUE(program.IsCalcCancelled());
  GetAppContext().EndCalcProgress();
  EXPECT_EQ(program.GetCalcProgressWindow(), nullptr);
  EXPECT_FALSE(program.IsCalcCancelled());
  ReleaseAppContext(&program);
  EXPECT_EQ(GetAppContext().GetCalcProgressWindow(), nullptr) << "the headless context runs nothing";
}

}  // namespace
