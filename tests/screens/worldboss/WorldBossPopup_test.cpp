// The world boss screen and its mission popup against the loopback game server: OpenPopup's
// Enter and the screen it shows (HP left, tries, battle button, silhouette, countdown, skills),
// its closing without a boss, and the missions of yesterday's boss with their take, rows without
// a table row, and the mission red dot; the lobby's icons by day of the cycle, their taps, and the
// one-time banner.

#include "screens/worldboss/WorldBossPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../guild/GuildScreenFixture.h"
#include "content/quest/TriggerManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/TimeManager.h"
#include "engine/tween/tween.h"
#include "engine/ui/driver.h"
#include "net/NetTestSupport.h"
#include "screens/quest/TriggerMissionEntity.h"
#include "screens/worldboss/WorldBossEntry.h"
#include "screens/worldboss/WorldBossMissionPopup.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// The two hooks capture the fixture, so a test changes the game by setting unlocked or statHp, and
// the next hook call sees it. The usual order in a test is to queue the Enter reply, open a boss
// and then read the widgets.
class WorldBossScreen : public guildscreentest::GuildScreenTest {
 protected:
  void SetUp() override {
    GuildScreenTest::SetUp();
    WorldBossPopup::Register();
    TriggerMissionEntity::Register();  // the missions' rows, which the quest screens register
    Tables();
    LogIn();
    ASSERT_TRUE(Settle());
    // World boss is the only content reported as unlocked, and only while the flag is set.
    WorldBossHooks::IsUnlockContent = [this](ContentType type) {
      return unlocked && type == ContentType::WorldBoss;
    };
    // The four arguments are ignored: the boss's full HP is whatever the test has put into statHp,
    // not a value from the tables.
    WorldBossHooks::DefaultStatHp = [this](int32_t, int32_t, int32_t, int32_t) { return statHp; };
    // Day 2 of a cycle at noon: boss 6 (step 2) out, boss 5 closed.
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2021, 11, 2, 12, 0, 0));
    // Comes after the date is set, because the boss that is out depends on the day.
    boss().UpdateCurrentBossData();
    // The manager is a singleton, so bosses fought and red dots set in an earlier test would still
    // be there and could, for example, show the figure in full colour.
    boss().m_attackBossIndexList.clear();
    boss().m_missionReddots.clear();
  }
  void TearDown() override {
    // Both lambdas hold this fixture's pointer. Left in place, they could be called after the
    // fixture is gone.
    WorldBossHooks::IsUnlockContent = nullptr;
    WorldBossHooks::DefaultStatHp = nullptr;
    boss().m_currBossData = nullptr;
    GuildScreenTest::TearDown();
  }
  // Steps 1 and 2 of boss unit 500 (level 30, tier 3); step 1's missions 11 and 12, step 2's 21.
  static void Tables() {
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t step : {1, 2}) {
      auto row = registrytest::AddRow(group->WorldBossStepTable);
      // Both steps use the same unit, so the screen tells them apart by the step it shows.
      // StepReward holds two entries, which become the two clear reward slots the first test
      // counts.
      row->StepID = step, row->WorldBossID = 500, row->WorldBossLevel = 30;
      row->WorldBossGrade = 4, row->StepReward = "CURRENCY,GOLD,5,CURRENCY,STAR,2";
    }
    const struct {
      int32_t index, step;
      const char* trigger;
    } missions[] = {{11, 1, "USER_LEVEL;3"}, {12, 1, "USER_LEVEL;4"}, {21, 2, "USER_LEVEL;5"}};
    for (const auto& m : missions) {
      auto row = registrytest::AddRow(group->WorldBossMissionTable);
      row->Index = m.index, row->StepID = m.step, row->MissionStep = 1;
      // The trigger text is a name and a goal split by a semicolon: with "USER_LEVEL;3" and a
      // score of 4, the mission's row reads "4/3".
      row->Trigger = m.trigger, row->MissionReward = "CURRENCY,GOLD,7";
    }
    // The missions' goal: the player's level, its count the trigger's value.
    auto trigger = registrytest::AddRow(group->TriggerDataTable);
    trigger->Trigger = "USER_LEVEL", trigger->UsedParam = "1", trigger->OutMissionCountParam = 1;
    trigger->Desc = "desc_USER_LEVEL";
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->ID = 500, unit->Name = "boss_name", unit->Story = "boss_story";
    unit->UnitDESC = "boss_desc", unit->UnitType = "MONSTER", unit->Enable = true;
    auto level = registrytest::AddRow(group->UnitLVTable);
    level->LV = 30, level->Tier = 3;
    auto tries = registrytest::AddRow(group->ConfigTable);
    // The daily number of tries, kept as text. It comes back as the second parameter of the tries
    // label.
    tries->Name = "Worldboss.DailyPlayCount", tries->Value = "3";
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  static WorldBossManager& boss() { return *WorldBossManager::Instance(); }
  // Only queues the reply, with data put into it as raw JSON. Nothing is sent until a boss is
  // opened or a button is tapped, so this call has to come first.
  void EnterWith(const std::string& data) {
    game_.answer(Area::WorldBoss, Action::Enter, Ok(R"("data":)" + data));
  }
  // OpenPopup of a boss index, the Enter answered, two frames run.
  void OpenBoss(int32_t index) {
    // With -1 the boss that is out today is opened; the index of yesterday's closed boss leads to
    // its missions instead. A failed ASSERT leaves only this helper, so the tests check the popup
    // they expect themselves.
    boss().OpenPopup(index);
    ASSERT_TRUE(Settle());
    world().tick();
    world().tick();
  }
  template <class W>
  static W* Shown() {
    // Null stands both for a popup that does not exist and for one that exists but is not visible,
    // so the tests of closing hold in either case.
    W* w = GuiManager::Instance()->Find<W>();
    return w && drv::visible(&w->object()) ? w : nullptr;
  }
  static bool Visible(const engine::Component* c) { return c && drv::visible(&c->object()); }
  // A missing label reads as empty text, so it fails a comparison instead of crashing the test.
  static std::string Text(const LocalizeString* label) { return label ? label->GetText() : ""; }

  bool unlocked = true;
  double statHp = 1000.0;
};

TEST_F(WorldBossScreen, OpenPopupEntersAndShowsTheHpLeftTheTriesAndTheBattleButton) {
  struct Case {
    const char* data;
    double statHp;
    bool battle, triesShown;
    const char* damageText;
    float slider;
  };
  // In the first case 1,000 - 250 leaves 750, or 75.0%. A count of 0 turns the battle button off
  // but keeps the tries shown. With clear set, the HP reads 0 although the damage is only 250, the
  // button is off although the count is 2, and the tries are hidden.
  const Case cases[] = {
      {R"({"damage":250,"count":1})", 1000.0, true, true,
       "<color=#ecd35d>750</color> / 1,000 (75.0%)", 0.75f},
      // The full HP rounds halves to even; the bar divides by the unrounded HP.
      {R"({"damage":0,"count":2})", 2500.5, true, true,
       "<color=#ecd35d>2,500</color> / 2,500 (100.0%)", static_cast<float>(2500.0 / 2500.5)},
      {R"({"damage":250,"count":0})", 1000.0, false, true,
       "<color=#ecd35d>750</color> / 1,000 (75.0%)", 0.75f},
      {R"({"damage":250,"count":2,"clear":true})", 1000.0, false, false,
       "<color=#ecd35d>0</color> / 1,000 (0.0%)", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    // Set before the boss is opened, because the screen gets the full HP through the hook.
    statHp = c.statHp;
    EnterWith(c.data);
    // The server's request list grows from case to case, so the check is relative: one opening
    // sends exactly one request.
    const size_t sent = game_.requests().size();
    OpenBoss(-1);
    ASSERT_EQ(game_.requests().size(), sent + 1);
    auto request = game_.requests().back();
    EXPECT_EQ(request.path, "/WorldBoss/Enter");
    WorldBossPopup* popup = Shown<WorldBossPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_battleButton->interactable, c.battle);
    WorldBossInfo& info = *popup->m_worldBossInfo;
    EXPECT_EQ(Text(info.m_bossDamageText.get()), c.damageText);
    EXPECT_FLOAT_EQ(info.m_bossDamageSlider->value(), c.slider);
    // The number shown is the step of the boss, 2 for boss 6, and not its level of 30.
    EXPECT_EQ(Text(info.m_bossLvText.get()), "2");
    EXPECT_EQ(info.m_bossInfoText->key, "boss_story");
    EXPECT_EQ(Visible(info.m_bossCountText.get()), c.triesShown);
    EXPECT_EQ(info.m_bossCountText->key, "ui_raidboss_challenge_couint");
    // The second parameter is the daily limit from the config table, the same in every case,
    // whatever count the reply holds.
    EXPECT_EQ((*info.m_bossCountText->paramList)[1], "3");
    ASSERT_EQ(info.m_clearRewardList.size(), 2u);
    // Just after noon: 0 days, 11 hours, 59 minutes to the next server midnight.
    EXPECT_EQ(popup->m_exprireTimeText->key, "ui_localize_reset_time_maze");
    // A few moments after noon slightly less than 12 hours are left, and the seconds are cut off.
    // The date is set once, in SetUp, so all four cases have to run within that first minute.
    EXPECT_EQ(*popup->m_exprireTimeText->paramList, (std::vector<std::string>{"0", "11", "59"}));
    // Closes the screen, so that what the next case finds was shown by its own opening.
    popup->OnExit();
  }
}

TEST_F(WorldBossScreen, TheFigureIsASilhouetteUntilTodaysBossWasFought) {
  EnterWith(R"({"count":1})");
  OpenBoss(-1);
  WorldBossPopup* popup = Shown<WorldBossPopup>();
  ASSERT_NE(popup, nullptr);
  engine::anim::UiSkeleton& figure = *popup->m_worldBossCharacter->m_character;
  // No red with full alpha: the figure is drawn dark, not hidden.
  EXPECT_EQ(figure.color.r, 0.0f);
  EXPECT_EQ(figure.color.a, 1.0f);
  // Puts today's boss on the list of fought bosses. InitPopup then refreshes the open screen, and
  // the figure gets its colour back.
  boss().AddAttackBossIndex(boss().GetCurrBossIndex());
  popup->InitPopup();
  EXPECT_EQ(figure.color.r, 1.0f);
  // False brings the silhouette back, even though the boss is still on the fought list.
  popup->m_worldBossCharacter->SetBossShadow(false);
  EXPECT_EQ(figure.color.r, 0.0f);
}

TEST_F(WorldBossScreen, WithoutABossOutTheScreenClosesAtOnce) {
  EnterWith(R"({"count":1})");
  OpenBoss(-1);
  WorldBossPopup* popup = Shown<WorldBossPopup>();
  ASSERT_NE(popup, nullptr);
  // The screen first opens normally, then the content is locked underneath it. No frame runs after
  // InitPopup, so the screen has to close within that call.
  unlocked = false;
  popup->InitPopup();
  EXPECT_EQ(Shown<WorldBossPopup>(), nullptr);
}

TEST_F(WorldBossScreen, TheClosedBossesMissionsMatchYesterdaysRowsAndATakeUpdatesRowAndDot) {
  // Mission 13 has no table row: its row shows an empty goal and no rewards.
  EnterWith(
      R"({"missions":[{"index":11,"step":1,"score":4,"status":1},{"index":13,"step":1,"status":0},)"
      R"({"index":12,"step":1,"score":9,"status":1}]})");
  // The dot is switched on by hand, so the takes below have something to keep on and then to
  // switch off.
  boss().SetMissionReddot(5, true);
  // Boss 5 was out yesterday, so the same OpenPopup leads to its missions and the boss screen
  // stays shut.
  OpenBoss(5);
  EXPECT_EQ(Shown<WorldBossPopup>(), nullptr);
  WorldBossMissionPopup* popup = Shown<WorldBossMissionPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_bossIndex, 5);
  std::vector<TriggerMissionEntity*> rows;
  for (auto* row : popup->object().components_in_children<TriggerMissionEntity>(false))
    rows.push_back(row);
  // The mission without a table row still gets its row. The rows keep the reply's order, 11, 13,
  // 12, and are not sorted by index; the takes below rely on this when they use rows 0 and 2.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->m_questName->key, "desc_USER_LEVEL");
  // The score is shown as it came and is not capped at the goal of 3.
  EXPECT_EQ(Text(rows[0]->m_amountText.get()), "4/3");
  EXPECT_TRUE(Visible(rows[0]->m_rewardButton.get()));
  EXPECT_TRUE(rows[0]->m_rewardButton->interactable);
  EXPECT_TRUE(Visible(rows[0]->m_rewardSlotList[0].get()));
  EXPECT_EQ(rows[1]->m_questName->key, "");
  EXPECT_FALSE(Visible(rows[1]->m_rewardSlotList[0].get()));

  // The first take leaves mission 12 completed: the dot stays on; the second switches it off.
  struct Take {
    size_t row;
    int32_t index;
    bool dot;
  };
  // After mission 11 is taken, mission 12 still has status 1 and keeps the dot on. After the
  // second take only mission 13 with status 0 is left, which is not enough for a dot.
  for (const Take& t : {Take{0, 11, true}, Take{2, 12, false}}) {
    SCOPED_TRACE(t.index);
    // Queued before the click that sends the take. Status 3 in the reply is what marks the mission
    // as taken.
    game_.answer(
        Area::WorldBoss, Action::Take,
        Ok(R"("mission":{"index":)" + std::to_string(t.index) + R"(,"step":1,"status":3})"));
    ASSERT_TRUE(drv::click(&rows[t.row]->m_rewardButton->object()));
    ASSERT_TRUE(Settle());
    world().tick();
    auto request = game_.requests().back();
    EXPECT_EQ(request.path, "/WorldBoss/Take");
    // The taken mission's row is dimmed and reads "complete".
    EXPECT_FALSE(rows[t.row]->m_rewardButton->interactable);
    EXPECT_EQ(rows[t.row]->m_buttonText->key, TriggerMissionEntity::kCompleteKey);
    EXPECT_EQ(boss().IsMissionReddot(5), t.dot);
  }
  popup->OnExit();
  EXPECT_EQ(Shown<WorldBossMissionPopup>(), nullptr);
}

// The icons' parent with two icons, the boss button and the missions button.
struct WorldBossIcons {
  // Builds the icon tree by hand, without the lobby. The struct keeps only the parent's pointer
  // and does not destroy the objects it creates.
  WorldBossIcons() {
    engine::SceneObject* o = engine::create_object("Icons");
    parent = o->add_component<WorldBossIconParent>();
    // Each icon gets a child object as its visible part. closed is true for the missions button
    // alone, which stands for yesterday's boss; the others follow the boss that is out.
    auto icon = [o](const char* name, bool closed) {
      engine::SceneObject* child = engine::create_object(name, o);
      auto* i = child->add_component<WorldBossIcon>();
      i->m_iconObject = engine::create_object("Shown", child);
      i->m_closeIcon = closed;
      return i;
    };
    parent->m_iconList = {icon("Icon0", false), icon("Icon1", false)};
    parent->m_worldBossButton = icon("Boss", false);
    parent->m_worldBossMissionButton = icon("Missions", true);
  }
  // The order is that of Case::shown, so the two lists can be compared directly. It reads the
  // active flag of each icon itself, not of its inner Shown object.
  std::vector<bool> Shown() const {
    return {parent->m_iconList[0]->object().active_self(),
            parent->m_iconList[1]->object().active_self(),
            parent->m_worldBossButton->object().active_self(),
            parent->m_worldBossMissionButton->object().active_self()};
  }
  WorldBossIconParent* parent = nullptr;
};

TEST_F(WorldBossScreen, TheIconsFollowTheDayOfTheCycleAndTheMissionsButtonYesterdaysBoss) {
  struct Case {
    int month, day;
    // Icon 0, icon 1, the boss button, the missions button.
    std::vector<bool> shown;
    int32_t bossIndex, missionIndex;
  };
  // The index rises by one a day: 5 on the 1st, 6 on the 2nd, and so 11 on the 7th, which the
  // missions button carries on the 8th. On the 1st there was no boss the day before. A 0 belongs
  // to a button that is not shown and is not compared.
  const Case cases[] = {
      {11, 1, {true, false, true, false}, 5, 0},
      {11, 2, {true, false, true, true}, 6, 5},
      // The closed day after the seventh: only yesterday's missions.
      {11, 8, {false, false, false, true}, 0, 11},
      {11, 9, {false, false, false, false}, 0, 0},
  };
  WorldBossIcons icons;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    TimeManager::Instance()->SetBaseTime(
        *engine::DateTime::from_fields(2021, c.month, c.day, 12, 0, 0));
    // The manager has to move to the new day before Init, which sets the icons from its state.
    boss().UpdateCurrentBossData();
    icons.parent->Init();
    EXPECT_EQ(icons.Shown(), c.shown);
    if (c.shown[2]) {
      EXPECT_EQ(icons.parent->m_worldBossButton->m_index, c.bossIndex);
      // While the boss button is shown, icon 0 sits at its moved position.
      EXPECT_EQ(icons.parent->m_iconList[0]->object().transform().local_position().x,
                WorldBossIcon::kMovedPosition.x);
    }
    if (c.shown[3]) {
      EXPECT_EQ(icons.parent->m_worldBossMissionButton->m_index, c.missionIndex);
      EXPECT_TRUE(icons.parent->m_worldBossMissionButton->m_iconObject->active_self());
    }
  }
  // On the closed day a tap on the boss icon does nothing; the missions button asks the manager.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2021, 11, 8, 12, 0, 0));
  boss().UpdateCurrentBossData();
  icons.parent->Init();
  const size_t sent = game_.requests().size();
  // The button is hidden on this day, so the handler is called directly and not through the
  // driver. Settling before the count gives a wrongly sent request time to arrive.
  icons.parent->m_worldBossButton->OnClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent);
  // Queued only after the tap that must send nothing, so it serves the missions button. An empty
  // list of missions still opens the popup.
  EnterWith(R"({"missions":[]})");
  icons.parent->m_worldBossMissionButton->OnClickMission();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(game_.requests().size(), sent + 1);
  EXPECT_NE(Shown<WorldBossMissionPopup>(), nullptr);
}

TEST_F(WorldBossScreen, TheBannerShowsOncePerBossAndNeverWhileItsSwitchIsOff) {
  // Built with the switch off: showing it on creation offers nothing yet.
  boss().SetBanner(false);
  engine::SceneObject* root = engine::create_object("Banner");
  auto* banner = root->add_component<WorldBossBanner>();
  banner->m_bannerObject = engine::create_object("Object", root);
  banner->m_bannerCenter = engine::create_object("Center", root);
  banner->m_bannerL = engine::create_object("Left", root);
  banner->m_bannerR = engine::create_object("Right", root);
  banner->m_canvasGroup = root->add_component<engine::ui::CanvasGroup>();
  // With the switch off this call must not use up the boss's one showing: the next InitBanner
  // still has to show the banner.
  banner->InitBanner();
  EXPECT_FALSE(banner->m_bannerObject->active_self());
  boss().SetBanner(true);
  // Other tweens may already be active, so only the four that InitBanner adds are counted.
  const size_t before = engine::tween::active().size();
  banner->InitBanner();
  EXPECT_TRUE(banner->m_bannerObject->active_self());
  // No frame has run since InitBanner, so the left part is still at the start of its movement.
  EXPECT_EQ(banner->m_bannerL->transform().local_position().x, WorldBossBanner::kLeftFrom.x);
  EXPECT_EQ(banner->m_canvasGroup->alpha, 1.0f);
  EXPECT_EQ(engine::tween::active().size(), before + 4);
  // Shown once on this device.
  banner->InitBanner();
  EXPECT_FALSE(banner->m_bannerObject->active_self());
}

TEST_F(WorldBossScreen, TheLobbysWidgetsShowTheOpenBossOnceAndTheirTapOpensTheScreen) {
  struct Case {
    int day;
    bool boss, missions, banner;
  };
  // Day 1 of a cycle: the boss out, its banner new; day 8: yesterday's missions only; day 9:
  // nothing.
  const Case cases[] = {{2, true, true, true}, {8, false, true, false}, {9, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2021, 11, c.day, 12, 0, 0));
    boss().UpdateCurrentBossData();
    // The lobby hangs under the front canvas, where the driver can see and click its widgets.
    engine::SceneObject* lobby =
        engine::create_object("Lobby", &GuiManager::Instance()->FrontCanvas()->object());
    WorldBossEntry::BuildLobbyWidgets(*lobby);
    EXPECT_EQ(drv::visible(lobby->find("WorldBossIcons/BossButton/Shown")), c.boss);
    EXPECT_EQ(drv::visible(lobby->find("WorldBossIcons/Icon0/Shown")), c.boss);
    EXPECT_EQ(drv::visible(lobby->find("WorldBossIcons/MissionButton/Shown")), c.missions);
    EXPECT_EQ(drv::visible(lobby->find("WorldBossBanner/Banner")), c.banner);
    EXPECT_EQ(drv::visible(lobby->find("WorldBossEnable/Glow")), c.boss);
    if (c.boss) {
      // The grade on the button is the step of the boss, 2 for boss 6, as on the boss screen.
      EXPECT_EQ(Text(lobby->find("WorldBossIcons/BossButton/Shown/Grade")
                         ->get_component<LocalizeString>()),
                "2");
      EnterWith(R"({"count":1})");
      const size_t sent = game_.requests().size();
      ASSERT_TRUE(drv::click(lobby->find("WorldBossIcons/BossButton/Shown")));
      ASSERT_TRUE(Settle());
      world().tick();
      ASSERT_EQ(game_.requests().size(), sent + 1);
      EXPECT_EQ(game_.requests().back().path, "/WorldBoss/Enter");
      WorldBossPopup* popup = Shown<WorldBossPopup>();
      ASSERT_NE(popup, nullptr);
      popup->OnExit();
      // The banner of this boss was offered: a lobby built again does not show it.
      engine::SceneObject* again =
          engine::create_object("Again", &GuiManager::Instance()->FrontCanvas()->object());
      // The day and the boss are the same as before, so only the record of the first showing can
      // keep the banner away.
      WorldBossEntry::BuildLobbyWidgets(*again);
      EXPECT_FALSE(drv::visible(again->find("WorldBossBanner/Banner")));
      world().destroy(again);
    }
    // The old lobby goes and a frame runs before the next day's lobby is built under the same
    // canvas, so the two do not stand side by side.
    world().destroy(lobby);
    world().tick();
  }
}

}  // namespace
