// The level-up popup's entrance without a title clip to wait for: a popup without its title, or
// with a title that has no "in" clip, ends the entrance after the effect's delay (the title then
// idles) and then closes; the levels' texts are the account's.
#include "screens/lobby/LevelupPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "engine/anim/skeleton_data.h"
#include "screens/items/RewardPopup.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

class LevelupEntranceTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    ASSERT_TRUE(TableManager::Init(registrytest::MakeMinimalGroup()).ok());
    RewardPopup::Register();
    LevelupPopup::Register();
    // The account's level stands for the level reached: with 5 passed to InitializePopup as the
    // level before, the popup reads "Lv 5" and "Lv 8".
    AccountManager::Instance()->SetUserLevel(8, 0);
  }
  void TearDown() override {
    GuiManager::ClearAll();
    UiWorld::TearDown();
  }
};

// A one-bone skeleton whose single animation is the idle one, so a title using it has no "in" clip
// but can still idle.
std::shared_ptr<const engine::anim::SkeletonData> IdleOnly() {
  auto d = std::make_shared<engine::anim::SkeletonData>();
  d->name = "IdleOnly";
  d->bones.push_back({"root"});
  d->animations.push_back({LevelupPopup::kTitleIdle, 1.0f, {}});
  (void)engine::anim::validate_skeleton(*d);
  return d;
}

TEST_F(LevelupEntranceTest, WithoutATitleClipTheEntranceEndsAfterTheEffectsDelay) {
  const struct {
    const char* what;
    std::function<void(LevelupPopup&)> change;
  } cases[] = {
      {"no title", [](LevelupPopup& p) { p.m_LevelupTitle = nullptr; }},
      {"no in clip",
       [](LevelupPopup& p) {
         p.m_LevelupTitle->data = IdleOnly();
         // Initialized after the data is swapped, so that the title runs on the new skeleton.
         p.m_LevelupTitle->initialize(true);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case altered its popup's title, so each case starts from a cleared GUI.
    GuiManager::ClearAll();
    gui->HideGuiBaseAll(true);
    auto* popup = gui->Show<LevelupPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    // The change must come before InitializePopup, which starts the entrance.
    c.change(*popup);
    popup->InitializePopup(5);
    EXPECT_EQ(engine::ui::driver::text_of("Front/LevelupPopup/Frame/Before"), "Lv 5");
    EXPECT_EQ(engine::ui::driver::text_of("Front/LevelupPopup/Frame/After"), "Lv 8");
    EXPECT_TRUE(popup->m_bIsPlayingAnimate);
    // Escape returns true both during and after the entrance, so only the popup's visibility tells
    // whether it closed: here it must stay.
    EXPECT_TRUE(gui->OnEscape());
    EXPECT_TRUE(gui->IsShowExistGUI<LevelupPopup>());
    // The extra 0.05 seconds carry the run past the delay, so the check does not fall on its
    // boundary.
    ASSERT_TRUE(world().run_seconds(LevelupPopup::kTitleDelay + 0.05));
    EXPECT_FALSE(popup->m_bIsPlayingAnimate);
    // Null in the "no title" case, where there is no idle clip to check.
    if (engine::anim::UiSkeleton* title = popup->m_LevelupTitle.get()) {
      ASSERT_NE(title->current(), nullptr);
      EXPECT_EQ(title->current()->name, LevelupPopup::kTitleIdle);
    }
    EXPECT_TRUE(gui->OnEscape());
    EXPECT_FALSE(gui->IsShowExistGUI<LevelupPopup>());
  }
}

}  // namespace
}  // namespace uitest
