// The lock overlay of a lobby button over the real unlock rule (a stage-clear condition on the
// normal campaign): its decorations by the row's ViewType, the one-time unlock animation and its
// dissolve after the campaign moved past the condition, a disable in the middle of it, and the
// lock box a tap opens; then the announcement of new contents and its close actions.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/skills/fx/ShaderChanger.h"
#include "content/quest/UnlockManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "engine/ui/driver.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/quest/ContentUnlockMessagePopup.h"
#include "screens/quest/UnlockComponent.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/UiWorld.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using PopupTemplates::Child;

// The dissolve property as the overlay drives it.
class RecordingDissolve final : public ShaderChanger {
 public:
  void Initialize() override { ++initialized; }
  void SetShader() override {}
  void SetFloatProperty(float value) override { values.push_back(value); }
  void ExitShader() override { ++exited; }
  std::vector<float> values;
  int initialized = 0;
  int exited = 0;
};

// One overlay on a lobby button: a lock decoration, a lock icon, an unlocked badge, the unlock
// and opening animations, the animated lock and the dissolve.
struct LockedButton {
  UnlockComponent* lock = nullptr;
  engine::SceneObject* decoration = nullptr;
  engine::SceneObject* icon = nullptr;
  engine::SceneObject* badge = nullptr;
  RecordingDissolve* dissolve = nullptr;
};

class UnlockOverlayTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    ContentUnlockMessagePopup::Register();
    RedDotSources::IsUnlockContent = [](ContentType c) {
      return UnlockManager::Instance()->IsUnlockContent(c);
    };
  }
  void TearDown() override {
    RedDotSources::IsUnlockContent = nullptr;
    TutorialManager::SetUi(nullptr);
    UiWorld::TearDown();
  }
  // Housing (shown as locked) and Training (not shown so) open once stage 5 of the normal
  // campaign is cleared; the player stands at `stage`.
  void Tables(const std::string& stage) {
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t s = 1; s <= 10; ++s) {
      auto row = registrytest::AddRow(group->StageTable);
      row->Index = s;
      row->ChapterID = 1;
      row->StageID = s;
      row->MappiontName = "1-" + std::to_string(s);
    }
    int32_t index = 0;
    for (const char* content : {"Housing", "Training"}) {
      auto unlock = registrytest::AddRow(group->ContentUnlockTable);
      unlock->Index = ++index;
      unlock->ContentId = content;
      unlock->ViewType = std::string(content) == "Housing";
      unlock->QuestGroupId = "QG_House";
      unlock->ContentTitle = "house_title";
      unlock->ContentDescription = "house_desc";
    }
    auto step = registrytest::AddRow(group->QuestGroupTable);
    step->Index = 1;
    step->TYPE = "StageClear";
    step->QuestGroupID = "QG_House";
    step->QuestID = "S5";
    auto clear = registrytest::AddRow(group->QuestStageClearTable);
    clear->QuestID = "S5";
    clear->BattleID = 5;
    clear->QuestName = "quest_clear_stage";
    ASSERT_TRUE(TableManager::Init(group).ok());
    AccountManager::Instance()->UpdateCampaign(0, stage);
  }
  LockedButton Button(const char* name, bool withAnimation = true,
                      ContentType content = ContentType::Housing) {
    engine::SceneObject& front = GuiManager::Instance()->FrontCanvas()->object();
    engine::SceneObject* root = Child(front, name, {0, 0}, {200, 200});
    root->add_component<engine::ui::Image>();
    auto* button = root->add_component<engine::ui::Button>();
    LockedButton b;
    b.decoration = Child(*root, "Chain", {0, 0}, {200, 200});
    b.icon = Child(*root, "LockIcon", {0, 0}, {60, 60});
    b.badge = Child(*root, "Badge", {60, 60}, {40, 40});
    for (engine::SceneObject* o : {b.decoration, b.icon, b.badge})
      o->add_component<engine::ui::Image>()->raycast_target = false;
    root->set_active(false);
    b.lock = root->add_component<UnlockComponent>();
    b.lock->m_eContentUnlockType = content;
    b.lock->m_UnlockObject = UnlockComponent::ObjectList{b.decoration};
    b.lock->m_UnlockViewObject = UnlockComponent::ObjectList{b.badge};
    b.lock->m_lockIconObject = b.icon;
    b.lock->m_isShowRecentlyUnlockEffect = true;
    if (withAnimation) {
      engine::SceneObject* lockSkel = Child(*root, "LockSkel", {0, 0}, {100, 100});
      b.lock->m_lockSkel = lockSkel->add_component<engine::anim::UiSkeleton>();
      b.dissolve = lockSkel->add_component<RecordingDissolve>();
      b.lock->m_shaderChanger = b.dissolve;
      lockSkel->set_active(false);
      b.lock->m_unlockSkel =
          Child(*root, "UnlockSkel", {0, 0}, {200, 200})->add_component<engine::anim::UiSkeleton>();
      b.lock->m_openSkel =
          Child(*root, "OpenSkel", {0, 0}, {200, 200})->add_component<engine::anim::UiSkeleton>();
    }
    button->on_click.add(b.lock, &UnlockComponent::OnClick_UnLockContent);
    root->set_active(true);
    return b;
  }
  static bool Shown(const engine::SceneObject* o) { return o->active_self(); }
  static bool Animating(const LockedButton& b) { return Shown(&b.lock->m_unlockSkel->object()); }
};

TEST_F(UnlockOverlayTest, DecorationsFollowTheStateAndTheRowsViewType) {
  struct Case {
    const char* what;
    ContentType content;  // Housing has ViewType, Training not
    const char* stage;
    bool decoration, icon, badge;
  };
  const Case cases[] = {
      {"locked, shown as locked", ContentType::Housing, "1-5", true, true, false},
      {"locked, not shown as locked", ContentType::Training, "1-5", false, false, false},
      {"unlocked, shown as locked", ContentType::Housing, "1-6", false, false, true},
      {"unlocked, not shown as locked", ContentType::Training, "1-6", false, false, true},
  };
  Tables("1-5");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AccountManager::Instance()->UpdateCampaign(0, c.stage);
    LockedButton b = Button(c.what, true, c.content);
    EXPECT_EQ(Shown(b.decoration), c.decoration);
    EXPECT_EQ(Shown(b.icon), c.icon);
    EXPECT_EQ(Shown(b.badge), c.badge);
    EXPECT_FALSE(Animating(b));
    engine::destroy(&b.lock->object());
  }
}

TEST_F(UnlockOverlayTest, AnUnlockByTheCampaignPlaysOnceThenDissolvesTheLock) {
  Tables("1-5");
  LockedButton b = Button("Housing");
  int started = 0;
  b.lock->m_startUnlockEvent.add([&started] { ++started; });
  ASSERT_TRUE(Shown(b.icon));

  // The stage is won: the content is announced as new and the unlock event reaches the button.
  UnlockManager::Instance()->AddRecentlyUnlock(ContentType::Housing);
  AccountManager::Instance()->UpdateCampaign(0, "1-6");
  UnlockManager::RefreshUnLockContent();
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(Animating(b));
  EXPECT_FALSE(Shown(b.icon));
  EXPECT_TRUE(Shown(b.badge));
  EXPECT_FALSE(UnlockManager::Instance()->IsRecentlyUnlock(ContentType::Housing));

  // A second button of the content shows it open at once.
  LockedButton other = Button("HousingTab");
  EXPECT_FALSE(Animating(other));
  EXPECT_TRUE(Shown(other.badge));
  EXPECT_FALSE(Shown(other.icon));

  // One second of animation, then the lock dissolves from 1 towards 0 in about a second.
  world().run_seconds(0.9, 1000);
  EXPECT_TRUE(b.dissolve->values.empty());
  world().run_seconds(0.2, 1000);
  EXPECT_FALSE(Animating(b));
  EXPECT_TRUE(Shown(&b.lock->m_lockSkel->object()));
  world().run_seconds(1.2, 2000);
  const std::vector<float>& v = b.dissolve->values;
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v.front(), 1.0f);
  for (size_t i = 2; i < v.size(); ++i) EXPECT_LT(v[i], v[i - 1]);
  EXPECT_GT(v.back(), 0.0f);
  EXPECT_EQ(b.dissolve->exited, 1);
  EXPECT_FALSE(Shown(&b.lock->m_lockSkel->object()));
  EXPECT_FALSE(b.lock->m_openSkel->freeze);
  EXPECT_FALSE(b.lock->m_unlockSequence.running());
  EXPECT_FALSE(Shown(b.decoration));
  EXPECT_TRUE(Shown(b.badge));

  // Later changes leave it open without playing again.
  UnlockManager::RefreshUnLockContent();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(Animating(b));
}

// The opening animation starts with the dissolve, plays 0.1 s and then holds its pose until the
// dissolve ends.
TEST_F(UnlockOverlayTest, TheOpeningAnimationFreezesAfterATenthOfASecond) {
  Tables("1-6");
  UnlockManager::Instance()->AddRecentlyUnlock(ContentType::Housing);
  LockedButton b = Button("Housing");
  ASSERT_TRUE(Animating(b));
  world().run_seconds(1.05, 1050);  // the dissolve began about 0.05 s ago
  ASSERT_FALSE(b.dissolve->values.empty());
  EXPECT_TRUE(Shown(&b.lock->m_openSkel->object()));
  EXPECT_FALSE(b.lock->m_openSkel->freeze);
  world().run_seconds(0.03, 30);
  EXPECT_FALSE(b.lock->m_openSkel->freeze);
  world().run_seconds(0.04, 40);  // past 0.1 s since it started
  EXPECT_TRUE(b.lock->m_openSkel->freeze);
  world().run_seconds(0.5, 500);  // still dissolving, still held
  ASSERT_TRUE(b.lock->m_unlockSequence.running());
  EXPECT_TRUE(b.lock->m_openSkel->freeze);
  world().run_seconds(1.0, 1000);
  EXPECT_FALSE(b.lock->m_unlockSequence.running());
  EXPECT_FALSE(b.lock->m_openSkel->freeze);
}

// The row and the quest package are looked up on the first enable only: later enables, unlock
// changes and refreshes keep what was found.
TEST_F(UnlockOverlayTest, TheRowAndPackageAreLookedUpOnce) {
  Tables("1-5");
  LockedButton b = Button("Housing", false);
  ASSERT_TRUE(b.lock->HasContentRow());
  ASSERT_TRUE(b.lock->m_tQuestPackage.has_value());
  // Mark what was kept; a second lookup would replace the title and bring the package back.
  b.lock->m_tContentunlock.ContentTitle = "kept_title";
  b.lock->m_tQuestPackage.reset();
  b.lock->object().set_active(false);
  b.lock->object().set_active(true);
  UnlockManager::RefreshUnLockContent();
  b.lock->Refresh();
  EXPECT_EQ(b.lock->m_tContentunlock.ContentTitle, "kept_title");
  EXPECT_FALSE(b.lock->m_tQuestPackage.has_value());
  EXPECT_TRUE(Shown(b.icon));
}

TEST_F(UnlockOverlayTest, DisablingMidwayStopsTheAnimationAndLeavesTheLockIcon) {
  Tables("1-6");
  UnlockManager::Instance()->AddRecentlyUnlock(ContentType::Housing);
  LockedButton b = Button("Housing");
  ASSERT_TRUE(Animating(b));
  world().run_seconds(1.3, 1000);  // in the dissolve
  ASSERT_TRUE(b.lock->m_unlockSequence.running());
  b.lock->object().set_active(false);
  EXPECT_TRUE(Shown(b.icon));
  EXPECT_FALSE(b.lock->m_unlockSequence.running());
  EXPECT_FALSE(b.lock->m_openSkel->freeze);
  // Enabled again, it loads the state: open, the animation spent.
  b.lock->object().set_active(true);
  EXPECT_FALSE(Shown(b.icon));
  EXPECT_TRUE(Shown(b.badge));
  EXPECT_FALSE(Animating(b));
}

TEST_F(UnlockOverlayTest, ATapOnTheLockedButtonExplainsTheCondition) {
  Tables("1-5");
  LockedButton b = Button("Housing", false);
  ASSERT_TRUE(drv::click("Front/Housing"));
  auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->m_TitleText->key, "house_title");
  EXPECT_EQ(box->m_ConfirmMessage->key, "<size=18><color=#AB735E>" +
                                            b.lock->m_tQuestPackage->GetTitle() +
                                            "</color></size>\n\nhouse_desc");
  EXPECT_FALSE(box->m_EnableCancel);
  EXPECT_TRUE(box->m_IsExitBackground);
}

TEST_F(UnlockOverlayTest, AnOverlayWithoutRowShowsTheElementOpen) {
  Tables("1-5");
  LockedButton b = Button("Guild", false);
  b.lock->object().set_active(false);
  b.lock->m_eContentUnlockType = ContentType::Guild;
  b.lock->m_tContentunlock = {};
  b.lock->object().set_active(true);
  EXPECT_FALSE(Shown(b.icon));
  EXPECT_FALSE(Shown(b.decoration));
  EXPECT_TRUE(Shown(b.badge));
}

// An overlay listens to unlock changes once while enabled, and not while disabled.
TEST_F(UnlockOverlayTest, AnOverlayListensOnceWhileEnabled) {
  Tables("1-5");
  const int before = UnlockManager::OnChangeUnLockContent.count();
  LockedButton b = Button("House");
  EXPECT_EQ(UnlockManager::OnChangeUnLockContent.count(), before + 1);
  b.lock->object().set_active(false);
  EXPECT_EQ(UnlockManager::OnChangeUnLockContent.count(), before);
  b.lock->object().set_active(true);
  EXPECT_EQ(UnlockManager::OnChangeUnLockContent.count(), before + 1);
}

TEST_F(UnlockOverlayTest, TheAnnouncementWaitsItsDelayThenNeedsOneCloseAName) {
  TutorialManager::SetUi(std::make_shared<QuestScreensTutorialUi>());
  ClearSounds();
  TutorialManager::Ui()->ShowUnlockMessage({"house_title", "guild_title", "tower_title"},
                                           "Toast_Unlock_message", 1.5f);
  auto* popup = GuiManager::Instance()->Find<ContentUnlockMessagePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(SoundList(), std::vector<ButtonSound>{ButtonSound::Effect_Reward});
  EXPECT_FALSE(drv::visible(popup->m_parent.get()));
  // The back key is ignored during the delay.
  GuiManager::Instance()->OnEscape();
  world().run_seconds(1.4, 1000);
  EXPECT_TRUE(popup->object().active_self());
  EXPECT_FALSE(drv::visible(popup->m_parent.get()));
  world().run_seconds(0.2, 1000);
  ASSERT_TRUE(drv::visible(popup->m_parent.get()));
  for (const char* name : {"house_title", "guild_title", "tower_title"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(popup->m_contentText->key, "Toast_Unlock_message");
    ASSERT_TRUE(popup->m_contentText->paramList);
    EXPECT_EQ(*popup->m_contentText->paramList, std::vector<std::string>{name});
    EXPECT_TRUE(popup->object().active_self());
    ASSERT_TRUE(drv::click("Front/ContentUnlockMessagePopup/Main/Close"));
  }
  EXPECT_FALSE(popup->object().active_self());
}

TEST_F(UnlockOverlayTest, AnAnnouncementWithoutFormatKeyShowsTheNameKey) {
  auto* popup =
      GuiManager::Instance()->Show<ContentUnlockMessagePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitializePopup(std::string("house_title"), "", 0.5f);
  world().run_seconds(0.6, 1000);
  EXPECT_EQ(popup->m_contentText->key, "house_title");
  EXPECT_FALSE(popup->m_contentText->paramList);
  GuiManager::Instance()->OnEscape();
  EXPECT_FALSE(popup->object().active_self());
}

}  // namespace
}  // namespace uitest
