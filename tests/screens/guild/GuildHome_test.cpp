// The guild's home screens against the loopback game server: the main popup after Guild/Enter with
// its red dots, the boss figure's pick and its cheers, the master-change notice, the lobby's guild
// red dot on closing, the buttons through the black wipe, and the house with its greeting on fixed
// draws and its way back to the main popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/SkeletonClips.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/guild/GuildScreensTest.h"
#include "screens/guild/home/GuildHousePopup.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/lobby/LobbySources.h"

namespace {

using namespace guildtest::names;

// A test that needs the encounter key sets encounter and then runs TearDown and SetUp again,
// because the config row is added while the tables are built.
class GuildHomeTest : public guildtest::GuildScreensTest {
 protected:
  void AddTables(TableData::TableGroup& group) override {
    // With a null value no row is added at all, which is how the missing key is tested. That is
    // different from a row with an unreadable value.
    if (!encounter) return;
    auto row = registrytest::AddRow(group.ConfigTable);
    row->Name = "GuildHouse.NPCEncounter";
    row->Value = encounter;
  }
  GuildMainPopup* OpenMain() {
    auto* main = GuiManager::Instance()->Show<GuildMainPopup>(GuiManager::ELayerType::Front, true);
    if (main) main->InitPopup();
    return main;
  }
  // Builds a piece of the Guild/Enter reply: {{1, 2}, {2, 1}} becomes
  // "bosses":[{"index":1,"count":2},{"index":2,"count":1}]. It has no comma at either end, so
  // anything appended must bring its own.
  static std::string Bosses(const std::vector<std::pair<int, int>>& indexCount) {
    std::string list;
    for (auto [index, count] : indexCount)
      list += (list.empty() ? "" : ",") + std::string(R"({"index":)") + std::to_string(index) +
              R"(,"count":)" + std::to_string(count) + "}";
    return R"("bosses":[)" + list + "]";
  }

  const char* encounter = nullptr;
};

TEST_F(GuildHomeTest, TheRedDotsFollowTheBossTriesAndTheThreeFlags) {
  // The boss dot needs every listed boss to be at its full count of 2, so a single 1 turns it off.
  // An empty list has no boss that fails the test and lights the dot. The flag rows use a count of
  // 1 to keep the boss dot out of the way.
  struct Case {
    const char* name;
    std::string extra;
    bool boss, manage, house, war;
  } cases[] = {
      {"two untried bosses", Bosses({{1, 2}, {2, 2}}), true, false, false, false},
      {"one try used", Bosses({{1, 2}, {2, 1}}), false, false, false, false},
      {"no boss open", Bosses({}), true, false, false, false},
      {"new applicants", Bosses({{1, 1}}) + R"(,"newrequestor":true)", false, true, false, false},
      {"a new house", Bosses({{1, 1}}) + R"(,"newoffice":true)", false, false, true, false},
      {"a new war", Bosses({{1, 1}}) + R"(,"newguildwar":true)", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter({Member(kMe, 2)}, c.extra);
    // Requests add up over the cases, so the check asks for at least one and not for an exact
    // number.
    EXPECT_EQ(Sent("/Guild/Enter") > 0, true);
    GuildMainPopup* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(drv::visible(main->m_bossReddot.get()), c.boss);
    EXPECT_EQ(drv::visible(main->m_guildManageReddot.get()), c.manage);
    EXPECT_EQ(drv::visible(main->m_guildHouseReddt.get()), c.house);
    EXPECT_EQ(drv::visible(main->m_guildWarReddt.get()), c.war);
    main->OnExit();
  }
}

TEST_F(GuildHomeTest, ClosingSetsTheLobbyGuildDotFromTheFlagsOrTheBossTries) {
  // The lobby dot follows the boss tries, new applicants and a new house. A new war lights its own
  // dot inside the main popup but not this one.
  struct Case {
    std::string extra;
    bool dot;
  } cases[] = {
      {Bosses({{1, 1}}), false},
      {Bosses({{1, 2}}), true},
      {Bosses({{1, 1}}) + R"(,"newrequestor":true)", true},
      {Bosses({{1, 1}}) + R"(,"newoffice":true)", true},
      {Bosses({{1, 1}}) + R"(,"newguildwar":true)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    Enter({Member(kMe, 2)}, c.extra);
    GuildMainPopup* main = OpenMain();
    ASSERT_NE(main, nullptr);
    std::vector<RedDotType> refreshed;
    // The handler writes into a vector local to this pass of the loop, so it is removed right
    // after OnExit.
    engine::Connection seen =
        RedDotManager::OnRefresh.add([&](RedDotType t) { refreshed.push_back(t); });
    main->OnExit();
    RedDotManager::OnRefresh.remove(seen);
    EXPECT_FALSE(Shown("GuildMainPopup"));
    EXPECT_EQ(RedDotManager::Instance()->newGuildAccountTop, c.dot);
    // Other dot types may be refreshed as well. Only the guild's has to be among them.
    EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), RedDotType::GUILD), refreshed.end());
  }
}

TEST_F(GuildHomeTest, OpeningTwiceKeepsOneSubscriptionAndOneBossSequence) {
  Enter({Member(kMe, 2)}, Bosses({{1, 2}}));
  GuildMainPopup* main = OpenMain();
  ASSERT_NE(main, nullptr);
  // Counted after the first opening, so it already includes the popup's own subscription. A second
  // InitPopup must not add another, or one guild change would be handled twice.
  const int before = GuildManager::OnChangeGuild.count();
  main->InitPopup();
  EXPECT_EQ(GuildManager::OnChangeGuild.count(), before);
  EXPECT_TRUE(main->IsBossSequenceRunning());
  // Leaving the guild while it shows closes it.
  GuildManager::OnChangeGuild.raise(nullptr);
  EXPECT_FALSE(Shown("GuildMainPopup"));
  EXPECT_FALSE(main->IsBossSequenceRunning());
  EXPECT_EQ(GuildManager::OnChangeGuild.count(), before - 1);
}

TEST_F(GuildHomeTest, TheBossFigureTakesTheFirstRowMatchingAFreshDrawElseTheFirstBoss) {
  // A draw is a position in the boss list, counted from 0, and each table row tried uses up a new
  // one. With bosses 1 and 3, a draw of 1 gives boss 3: rows 1 and 2 don't match, row 3 does.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> bosses;
    std::vector<int32_t> draws;
    int expected;  // 0: none
  } cases[] = {
      // Row 1 tests a draw of boss 3 (index 3), row 2 a draw of boss 2 (index 2): row 2.
      {"a later row matches", {{1, 2}, {2, 2}, {3, 2}}, {2, 1}, 2},
      {"the first row matches", {{1, 2}, {3, 2}}, {0}, 1},
      // Every row tests boss 3: row 3 matches at last.
      {"the last row", {{1, 2}, {3, 2}}, {1, 1, 1}, 3},
      // Boss 9 has no row: the first boss of the list has none either.
      {"no row at all", {{9, 2}}, {0, 0, 0}, 0},
      {"no boss", {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter({Member(kMe, 2)}, Bosses(c.bosses));
    FixDraws(c.draws);
    const TableData::TableData_Guildboss* row = GuildMainPopup::PickGuildBoss();
    EXPECT_EQ(row ? row->index : 0, c.expected);
  }
  // Without a boss the figure stays hidden.
  GuildMainPopup* main = OpenMain();
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(drv::visible(&main->m_character->object()));
}

TEST_F(GuildHomeTest, TheBossCheersFortyFiveSecondsAfterItsLastCheerBeganThenIdlesAgain) {
  Enter({Member(kMe, 2)}, Bosses({{1, 2}}));
  time_->set_step(0.05);
  GuildMainPopup* main = OpenMain();
  ASSERT_NE(main, nullptr);
  const float opened = world().time().time();
  engine::anim::UiSkeleton* figure = main->m_character.get();
  figure->object().set_active(true);
  // The clip lengths set the times expected below: the cheer lasts 2 seconds, so one that begins
  // at 45 ends at 47.
  figure->data = battletest::SkeletonClips({{"idle", 1.0f}, {"win", 2.0f}});
  figure->starting_animation = "idle";
  figure->starting_loop = true;
  figure->initialize(true);
  auto shown = [figure] { return figure->current() ? figure->current()->name : std::string(); };
  // The seconds from the opening until the figure first shows the animation.
  auto until = [&](const char* anim) {
    // The loop gives up after 2000 steps of 0.05 s, or 100 seconds, which is enough to reach the
    // second cheer at 90. The tolerance of 0.11 allows for about two steps.
    for (int i = 0; i < 2000 && shown() != anim; ++i) world().run_seconds(0.05);
    return world().time().time() - opened;
  };
  EXPECT_NEAR(until("win"), 45.0f, 0.11f);
  EXPECT_NEAR(until("idle"), 47.0f, 0.11f);  // back to idle when the cheer completes
  // The wait is counted from the start of the last cheer, 45 + 45 = 90. Counted from its end it
  // would be 92, outside the tolerance.
  EXPECT_NEAR(until("win"), 90.0f, 0.11f);   // 45 s after the cheer began
  time_->set_step(0.001);
}

TEST_F(GuildHomeTest, AMasterChangeOpensItsNoticeOnceAndResetsTheFormerMaster) {
  // Only a positive id counts as a former master and is reset to 0. Zero and -3 are left as they
  // came.
  for (auto [former, left] :
       {std::pair{int64_t{0}, int64_t{0}}, {int64_t{-3}, int64_t{-3}}, {int64_t{12}, int64_t{0}}}) {
    Enter({Member(kMe, 0)}, Bosses({}) + R"(,"oldmasterid":)" + std::to_string(former));
    EXPECT_EQ(guild().GuildBeforeMaster, former);
    GuildMainPopup* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(guild().GuildBeforeMaster, left) << former;
    main->OnExit();
  }
}

TEST_F(GuildHomeTest, TheMemberButtonWipesToTheMemberScreenAndTheMainPopupCloses) {
  Enter({Member(kMe, 2), Member(20, 0)}, Bosses({}));
  GuildMainPopup* main = OpenMain();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(drv::click(drv::find("Front/GuildMainPopup/Buttons/Members")));
  EXPECT_TRUE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  EXPECT_FALSE(Shown("GuildManagePopup"));  // not before the screen is covered
  // The screens are swapped behind the wipe, so the popups are checked only after it has run.
  Wipe();
  EXPECT_TRUE(Shown("GuildManagePopup"));
  EXPECT_FALSE(Shown("GuildMainPopup"));
  EXPECT_EQ(GuiManager::Instance()->Find<GuildManagePopup>()->m_openType,
            GuildDefine::GUILD_MAP_TYPE::MAIN);
}

TEST_F(GuildHomeTest, TheHouseSendsGuildOfficeAndWipesOnItsReplyThenLeavingReturnsToTheMainPopup) {
  // A chance of "0" with a draw of 50 gives no greeting, which keeps dialogs out of this test. The
  // tables have to be built again for the value to count.
  encounter = "0";
  TearDown();
  SetUp();
  Enter({Member(kMe, 2)}, Bosses({}));
  GuildMainPopup* main = OpenMain();
  ASSERT_NE(main, nullptr);
  Answer(Area::Guild, Action::Office, R"("wastecount":6)");
  FixDraws({50});  // no greeting
  ASSERT_TRUE(drv::click(drv::find("Front/GuildMainPopup/Buttons/House")));
  EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());  // nothing before the reply
  Done();
  EXPECT_EQ(Sent("/Guild/Office"), 1u);
  EXPECT_EQ(guild().TrashCount, 6);
  EXPECT_TRUE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  Wipe();
  EXPECT_TRUE(Shown("GuildHousePopup"));
  EXPECT_FALSE(Shown("GuildMainPopup"));
  EXPECT_TRUE(DialogManager::OpenedLog.empty());
  // Leaving the house opens the main popup again.
  GuiManager::Instance()->Find<GuildHousePopup>()->OnExit();
  EXPECT_FALSE(Shown("GuildHousePopup"));
  EXPECT_TRUE(Shown("GuildMainPopup"));

  // From the house to the member screen: closing the house there opens no main popup.
  main = GuiManager::Instance()->Find<GuildMainPopup>();
  // The main popup is closed first, so that its absence further down shows that leaving the house
  // this way did not reopen it.
  main->OnExit();
  auto* house = GuiManager::Instance()->Show<GuildHousePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(house, nullptr);
  // A wipe from the steps before must be over before the next button is clicked.
  WipeEnds();
  ASSERT_TRUE(drv::click(drv::find("Front/GuildHousePopup/Members")));
  Wipe();
  EXPECT_TRUE(Shown("GuildManagePopup"));
  EXPECT_FALSE(Shown("GuildHousePopup"));
  EXPECT_FALSE(Shown("GuildMainPopup"));
  // The member screen opened from the house returns to it.
  auto* manage = GuiManager::Instance()->Find<GuildManagePopup>();
  ASSERT_NE(manage, nullptr);
  manage->OnExit();
  EXPECT_TRUE(Shown("GuildHousePopup"));
}

TEST_F(GuildHomeTest, TheShopEntersFirstThenWipesAndTheMainPopupStaysOpen) {
  Enter({Member(kMe, 2)}, Bosses({}));
  std::function<void()> reply;
  // The replacement keeps the callback and does not call it, so the test decides when the reply
  // arrives. It refers to a local variable, so the hook is cleared at the end.
  LobbySources::ContentShopEnter = [&reply](std::function<void()> done) {
    reply = std::move(done);
  };
  GuildMainPopup* main = OpenMain();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(drv::click(drv::find("Front/GuildMainPopup/Buttons/Shop")));
  ASSERT_TRUE(reply);
  EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());  // nothing before the reply
  reply();
  EXPECT_TRUE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  Wipe();
  // The content shop is not built: it is logged, and the guild home stays.
  EXPECT_TRUE(Shown("GuildMainPopup"));
  LobbySources::ContentShopEnter = nullptr;
}

class GuildHouseGreetingTest : public GuildHomeTest {};

TEST_F(GuildHouseGreetingTest, TheGreetingChanceAndLineFollowTheDraws) {
  struct Case {
    const char* value;  // nullptr: no key
    std::vector<int32_t> draws;
    std::string line;  // "" for no greeting
    const char* voice;
  } cases[] = {
      {"30%", {30, 0}, "DialogPopup -1 npc_dialog_guild_ill_01", "GUILD_INFO_MEMBER_TALK_1"},
      {"30%", {31}, "", nullptr},
      {"100", {99, 1}, "DialogPopup -1 npc_dialog_guild_ill_02", "GUILD_INFO_MEMBER_TALK_2"},
      {"0", {0, 2}, "DialogPopup -1 npc_dialog_guild_ill_03", "GUILD_INFO_MEMBER_TALK_3"},
      {"0", {1}, "", nullptr},
      // Unreadable or missing: greets without the chance draw.
      {"often", {3}, "DialogPopup -1 npc_dialog_guild_ill_04", "GUILD_INFO_MEMBER_TALK_4"},
      {nullptr, {4}, "DialogPopup -1 npc_dialog_guild_ill_05", "GUILD_INFO_MEMBER_TALK_5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "no key");
    encounter = c.value;
    TearDown();
    SetUp();
    FixDraws(c.draws);
    auto* house =
        GuiManager::Instance()->Show<GuildHousePopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(house, nullptr);
    // Each greeting's voice gets a clip before InitPopup runs, since the greeting plays as the
    // house is set up.
    std::vector<std::pair<TrackPlayType, AudioManager::Clip>> voices;
    for (const auto& g : GuildHousePopup::kGreetings)
      voices.emplace_back(TrackPlayType::VOICE, testsupport::MakeClip(g.voice, 0.5f));
    testsupport::PrepareUiSounds(voices);
    house->InitPopup();
    // This also checks how many draws are taken: a refused chance must not draw a line, and an
    // unreadable or missing key must skip the chance draw.
    EXPECT_TRUE(AllDrawsUsed());
    if (c.line.empty()) {
      EXPECT_TRUE(DialogManager::OpenedLog.empty());
      continue;
    }
    ASSERT_EQ(DialogManager::OpenedLog.size(), 1u);
    // The logged entry only has to begin with the expected text, because more may follow the
    // line's key.
    EXPECT_EQ(DialogManager::OpenedLog[0].rfind(c.line, 0), 0u) << DialogManager::OpenedLog[0];
    const std::vector<std::string> heard = testsupport::HeardClips();
    EXPECT_NE(std::find(heard.begin(), heard.end(), c.voice), heard.end());
  }
  EXPECT_EQ(GuildHousePopup::kGreetings[0].param, 1);  // the guild name
  EXPECT_EQ(GuildHousePopup::kGreetings[3].param, 2);  // the nickname
}

TEST_F(GuildHomeTest, TheLevelBadgePlaysTheLevelUpEffectOnceThenClearsTheSetting) {
  engine::SceneObject* root =
      engine::create_object("Root", &GuiManager::Instance()->FrontCanvas()->object());
  GuildLevelSlot* first = GuildLevelSlot::Build(*root, "First", {0, 0});
  GuildLevelSlot* second = GuildLevelSlot::Build(*root, "Second", {0, 0});
  // The setting is shared by all badges. The first InitSlot plays the effect and clears it, so the
  // second badge stays still, and setting up the first again switches its particle off.
  DataStorage::DATA_GUILD::EnableGuildLevelupEffect(true);
  first->InitSlot(4);
  second->InitSlot(4);
  EXPECT_EQ(first->m_Level->GetText(), "4");
  EXPECT_TRUE(first->m_particle->object().active_self());
  EXPECT_FALSE(second->m_particle->object().active_self());
  EXPECT_FALSE(DataStorage::DATA_GUILD::IsShowGuildLevelupEffect());
  first->InitSlot(5);
  EXPECT_FALSE(first->m_particle->object().active_self());
}

}  // namespace
