// The event boss page in the event host against the loopback game server: the boss it shows (the
// name and description keys, the skills of the level-240 tier, what the reward tiers can drop),
// the tries left and the buttons they allow, the battle button's way into the boss battle, the
// fast hunt's steps passed and its confirmation (Event/MopUp, then Quest/Enter, then the page
// redrawn), the records (Event/BossHistory) and their rows, and the daily reset that draws the
// page again or closes it once the event is over.

#include "screens/events/EventBossPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EventPageFixture.h"
#include "account/TimeEventManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "screens/events/EventBossFastHuntPopup.h"
#include "screens/events/EventBossRecordPopup.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventScreens.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "support/AudioClips.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Paths = std::vector<std::string>;

constexpr int32_t kBoss = 77;          // the boss row's index, the records' and requests' boss
constexpr int32_t kBossEvent = 5;      // its EventBossID, the boss event's TypeEventID
constexpr int32_t kBossUnit = 900;     // its BossID
constexpr int32_t kBossBattle = 4001;  // its BattleID

class EventBossPage : public eventscreentest::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    EventScreens::Register();
    testsupport::PrepareUiSounds();
    game_.answer(Area::Mission, Action::Enter, Ok(""));
    game_.answer(Area::Quest, Action::Enter, Ok(""));
    BossTables("2024-03-05 00:00:00");
  }
  void TearDown() override {
    EventBossPopup::InMainScene = nullptr;
    // What the event screens' registration installed for the lobby.
    LobbySources::EventBoss = nullptr;
    LobbySources::EventBossExpired = nullptr;
    LobbySources::OpenEventBossPopup = LobbySources::OpenEventRoulettePopup = nullptr;
    RedDotSources::EventBossReddot = nullptr;
    EventBossPopup::OnRefresh.clear();
    BattleSetupServices::GotoBattleScene = nullptr;
    EventManager& events = *EventManager::Instance();
    events.SetCurrEventBossData(-1, nullptr);
    events.SetEventBossData(nullptr);
    events.m_eventBossBattle = false;
    EventScreenTest::TearDown();
  }
  // Boss event 5 with the boss page, ending `end`: boss 77 (five tries a day, battle 4001) is unit
  // 900 of grade 3, with skills in slots 2, 1, 2, 3 and a default attack; its tiers at 1,000,
  // 5,000 and 20,000 damage; the level-240 tier is 5.
  void BossTables(const char* end) {
    Preset(kBossEvent);
    Page(kBossEvent, "EventBossPopup");
    Event("BOSS", kBossEvent, kBossEvent, end);
    auto boss = registrytest::AddRow(group->EventBossTable);
    boss->index = kBoss, boss->EventBossID = kBossEvent, boss->EventBossTryCount = 5;
    boss->BattleID = kBossBattle, boss->BossID = kBossUnit, boss->EventBossRewardID = 50;
    const struct {
      int64_t damage;
      const char* basic;
      const char* drop;
    } tiers[] = {{1000, "CURRENCY,GOLD,100,ITEM,1001,2", "ITEM,1001,1,CURRENCY,STAR,3"},
                 {5000, "CURRENCY,GOLD,999", "ITEM,1002,4,EQUIP,101,1"},
                 {20000, "CURRENCY,GOLD,999", ""}};
    for (int32_t k = 0; k < 3; ++k) {
      auto tier = registrytest::AddRow(group->EventBossRewardTable);
      tier->index = 500 + k, tier->EventBossRewardID = 50, tier->EventBossRewardStep = k + 1;
      tier->EventBossStepUpDamage = tiers[k].damage;
      tier->EventBossBasicReward = tiers[k].basic;
      tier->EventBossDropItemReward = tiers[k].drop;
    }
    for (const int32_t id : {1001, 1002}) registrytest::AddRow(group->ItemTable)->Index = id;
    registrytest::AddRow(group->EquipmentTable)->Index = 101;
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->ID = kBossUnit, unit->Name = "boss_name", unit->UnitDESC = "boss_desc";
    unit->UnitType = "MONSTER", unit->MaxGrade = 3, unit->Enable = true;
    auto level = registrytest::AddRow(group->UnitLVTable);
    level->LV = 240, level->Tier = 5;
    const struct {
      int32_t id, slot;
      const char* type;
    } skills[] = {{11, 2, "ACTIVE"},
                  {12, 1, "ACTIVE"},
                  {13, 2, "ACTIVE"},
                  {14, 3, "PASSIVE"},
                  {15, 0, "DEFAULT"}};
    for (const auto& s : skills) {
      auto skill = registrytest::AddRow(group->SkillBaseTable);
      skill->Index = skill->ID = s.id, skill->CasterID = kBossUnit, skill->SkillSlot = s.slot;
      skill->SkillType = s.type;
    }
    // The level rows of widget positions 1 and 2; none of position 3.
    const struct {
      int32_t slot, lv1, lv2, lv3, lv4;
    } levels[] = {{1, 0, 3, 2, 9}, {2, 7, 8, 0, 0}};
    for (const auto& l : levels) {
      auto row = registrytest::AddRow(group->SkillLVTable);
      row->Index = l.slot, row->MaxGrade = 3, row->SkillSlot = l.slot;
      row->SkillLV1 = l.lv1, row->SkillLV2 = l.lv2, row->SkillLV3 = l.lv3, row->SkillLV4 = l.lv4;
    }
  }
  // The player's record of boss 77; none without one.
  static Shared<D::SEventBoss> Record(std::optional<int32_t> count, int64_t lastdamage = 0) {
    if (!count) {
      EventManager::Instance()->SetEventBossData(MakeSharedList<Shared<D::SEventBoss>>());
      return nullptr;
    }
    auto record = std::make_shared<D::SEventBoss>();
    record->index = kBoss, record->count = *count, record->lastdamage = lastdamage;
    EventManager::Instance()->SetEventBossData(MakeSharedList<Shared<D::SEventBoss>>({record}));
    return record;
  }
  // The boss page of the running boss event, opened in the host as the lobby's button opens it.
  EventBossPopup* Open() {
    EventManager::Instance()->OpenEventBossPopup();
    EventParentPopup* host = Shown<EventParentPopup>();
    auto* page = host ? dynamic_cast<EventBossPopup*>(host->m_currEvent.get()) : nullptr;
    world().tick();  // the lists lay their rows out
    return page;
  }
  static engine::SceneObject* Control(EventBossPopup* page, const char* name) {
    return page->object().find_child("Frame")->find_child(name);
  }
  static bool Shown(const engine::ui::Button* button) {
    return button && button->object().active_self();
  }
  // The addresses of the requests since the first `before`, in order.
  Paths PathsSince(size_t before) const {
    Paths out;
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i) out.push_back(got[i].path);
    return out;
  }
  template <class W>
  static W* Shown() {
    return EventScreenTest::Shown<W>();
  }
};

TEST_F(EventBossPage, ThePageShowsTheBossItsSkillsWhatItCanDropAndTheTriesLeft) {
  Start();
  Record(2, 0);
  EventBossPopup* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Text(page->m_bossNameText), "boss_name");
  EXPECT_EQ(Text(page->m_bossInfoText), "boss_desc");
  EXPECT_EQ(page->m_tryCountText->GetText(), "ui_localize_guild_hunting_challenge_count (2/5)");

  // The first skill of each slot in order of first appearance (slots 2, 1, 3), the default attack
  // left out; each widget takes the level row of its position, none for the third. Levels at tier
  // 5: thresholds 0, 3, 2, 9 give 3 (the last within 1..5); 7, 8, 0, 0 give 1 (none qualifies).
  const struct {
    bool shown;
    int32_t skill, level;
  } skills[] = {{true, 11, 3}, {true, 12, 1}, {false, 0, 0}, {false, 0, 0}};
  for (size_t i = 0; i < page->m_bossSkills.size(); ++i) {
    SCOPED_TRACE(i);
    GuildBossSkillSlot* slot = page->m_bossSkills[i].get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->object().active_self(), skills[i].shown);
    if (!skills[i].shown) continue;
    const TooltipData_Skill* tooltip = slot->m_tooltipSkillData.get();
    ASSERT_TRUE(tooltip && tooltip->m_skillBase && tooltip->m_skillLv);
    EXPECT_EQ(tooltip->m_skillBase->ID, skills[i].skill);
    EXPECT_EQ(tooltip->m_skillLv->SkillSlot, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(tooltip->m_nLevel, skills[i].level);
  }

  // The first tier's basic rewards, then every tier's drops, merged; items and currencies
  // without amounts (the equipment keeps its own).
  const struct {
    D::Wealth wealth;
    int32_t id;
    int64_t amount;
  } rewards[] = {{D::Wealth::CURRENCY, 0, 0},
                 {D::Wealth::ITEM, 1001, 0},
                 {D::Wealth::CURRENCY, 1, 0},
                 {D::Wealth::ITEM, 1002, 0},
                 {D::Wealth::EQUIP, 101, 1}};
  ASSERT_EQ(page->m_rewardList.size(), std::size(rewards));
  for (size_t i = 0; i < std::size(rewards); ++i) {
    SCOPED_TRACE(i);
    const Rewards& got = page->m_rewardList[i];
    EXPECT_EQ(got.wealth, rewards[i].wealth);
    switch (got.wealth) {
      case D::Wealth::CURRENCY:
        EXPECT_EQ(static_cast<int32_t>(got.Currency.CurrencyType), rewards[i].id);
        EXPECT_EQ(got.Currency.Amount, rewards[i].amount);
        break;
      case D::Wealth::ITEM:
        ASSERT_TRUE(got.Item.tItem);
        EXPECT_EQ(got.Item.tItem->Index, rewards[i].id);
        EXPECT_EQ(got.Item.Amount, rewards[i].amount);
        break;
      default:
        EXPECT_EQ(got.Equip.Amount, rewards[i].amount);
    }
  }
  // The list's rows show them.
  ItemTableRewardSlot* first = page->m_scrollContent->GetInstance(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_RewardInfo.wealth, D::Wealth::ITEM);

  // The description scrolls to its top one frame after it is set.
  page->m_scrollInfoText->set_vertical_normalized_position(0.0f);
  page->UpdatePage();
  EXPECT_FLOAT_EQ(page->m_scrollInfoText->vertical_normalized_position(), 0.0f);
  world().tick();
  EXPECT_FLOAT_EQ(page->m_scrollInfoText->vertical_normalized_position(), 1.0f);
}

TEST_F(EventBossPage, TheTriesAndTheLastDamageDecideTheButtons) {
  Start();
  const struct {
    std::optional<int32_t> count;
    int64_t lastdamage;
    bool sweepShown, interactable;
    const char* tries;
  } cases[] = {
      {2, 0, false, true, "(2/5)"},              // no damage yet: no fast hunt
      {2, 1200, true, true, "(2/5)"},            //
      {0, 1200, true, false, "(0/5)"},           // no tries left: both inert
      {std::nullopt, 0, false, false, "(0/5)"},  // a boss without a record
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastdamage * 10 + c.count.value_or(-1));
    Record(c.count, c.lastdamage);
    EventBossPopup* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shown(page->m_sweepButton.get()), c.sweepShown);
    EXPECT_TRUE(Shown(page->m_battleButton.get()));
    EXPECT_EQ(page->m_battleButton->interactable, c.interactable);
    EXPECT_EQ(page->m_sweepButton->interactable, c.interactable);
    EXPECT_EQ(page->m_tryCountText->GetText(),
              std::string("ui_localize_guild_hunting_challenge_count ") + c.tries);
    // An inert battle button leads nowhere.
    int loads = 0;
    BattleSetupServices::GotoBattleScene = [&loads](bool) { ++loads; };
    drv::click(&page->m_battleButton->object());
    EXPECT_EQ(loads, c.interactable ? 1 : 0);
    BattleSetupServices::GotoBattleScene = nullptr;
    GuiManager::Instance()->HideGuiBaseAll(true);
  }
}

TEST_F(EventBossPage, TheBattleButtonEntersTheBossBattleOfTheRowAndNothingOnceTheEventIsOver) {
  Start();
  Record(3, 0);
  EventBossPopup* page = Open();
  ASSERT_NE(page, nullptr);
  EventManager& events = *EventManager::Instance();
  events.SetCurrEventBossData(-1, nullptr);  // another page kept another boss meanwhile
  GuildManager::Instance()->SelectBoss = -1;
  int loads = 0;
  BattleSetupServices::GotoBattleScene = [&loads](bool) { ++loads; };
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click(&page->m_battleButton->object()));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(GuildManager::Instance()->SelectBoss, kBoss);
  EXPECT_EQ(events.m_nCurrentBossIndex, kBoss);
  EXPECT_EQ(events.GetCurrEventBossTable().get(), &Running(kBossEvent));
  EXPECT_TRUE(events.m_eventBossBattle);
  BattleStageManager& stage = *BattleStageManager::Instance();
  EXPECT_EQ(stage.CurrentGameMode, Battle::GameModeType::GUILD_HUNT);
  const auto heard = testsupport::HeardClips();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "Effect_Battle_Start"), heard.end());

  // Over by now: neither the battle nor the fast hunt starts.
  events.m_eventBossBattle = false;
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 5, 0, 0, 1));
  page->OnClickBattleStart();
  page->OnClickFastHunting();
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(events.m_eventBossBattle);
  EXPECT_EQ(Shown<EventBossFastHuntPopup>(), nullptr);
}

TEST_F(EventBossPage, TheFastHuntShowsTheLastDamageAndTheStepsItPassed) {
  Start();
  const struct {
    int64_t damage;
    const char* shown;
    const char* steps;
  } cases[] = {
      {500, "500", "0"},      {4999, "4,999", "1"}, {5000, "5,000", "2"},
      {20000, "20,000", "3"},  // every threshold reached: the tier beyond the last
      {25000, "25,000", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    Record(2, c.damage);
    EventBossPopup* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(drv::click(&page->m_sweepButton->object()));
    auto* hunt = Shown<EventBossFastHuntPopup>();
    ASSERT_NE(hunt, nullptr);
    EXPECT_EQ(hunt->m_prevDamageText->GetText(), c.shown);
    EXPECT_EQ(hunt->m_rewardCountText->GetText(), c.steps);
    GuiManager::Instance()->HideGuiBaseAll(true);
  }
  // The record names boss 77, whose boss event is 5: a record of an index no row has passes no
  // step.
  auto stray = std::make_shared<D::SEventBoss>();
  stray->index = kBossEvent, stray->count = 1, stray->lastdamage = 9000;
  EventManager::Instance()->SetEventBossData(MakeSharedList<Shared<D::SEventBoss>>({stray}));
  auto* hunt =
      GuiManager::Instance()->Show<EventBossFastHuntPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(hunt, nullptr);
  hunt->InitPopup(kBossEvent);
  EXPECT_EQ(hunt->m_prevDamageText->GetText(), "9,000");
  EXPECT_EQ(hunt->m_rewardCountText->GetText(), "0");
}

TEST_F(EventBossPage, AFastHuntSendsTheMopUpThenTheQuestsAndRedrawsThePage) {
  Start();
  auto record = Record(1, 6000);
  EventBossPopup* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(drv::click(&page->m_sweepButton->object()));
  auto* hunt = Shown<EventBossFastHuntPopup>();
  ASSERT_NE(hunt, nullptr);

  // A refused fast hunt changes nothing: no quest refresh, the popup stays, the tries stay.
  const size_t before = game_.requests().size();
  game_.answer_result(Area::Event, Action::MopUp, 12);
  ASSERT_TRUE(drv::click(hunt->object().find_child("Frame")->find_child("FastHunt")));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PathsSince(before), Paths{"/Event/MopUp"});
  EXPECT_EQ(record->count, 1);
  EXPECT_NE(Shown<EventBossFastHuntPopup>(), nullptr);
  EXPECT_TRUE(page->m_battleButton->interactable);
  ui_->shown.clear();  // the refusal's toast

  // Accepted: the tries the server counts, then Quest/Enter, then the page drawn again with no
  // tries left and the popup closed.
  int refreshed = 0;
  EventBossPopup::OnRefresh.add([&refreshed] { ++refreshed; });
  const size_t sent = game_.requests().size();
  game_.answer(Area::Event, Action::MopUp,
               Ok(R"("huntingcount":0,"currency":{"gold":900},"gain":{"currency":{"gold":40}})"));
  ASSERT_TRUE(drv::click(hunt->object().find_child("Frame")->find_child("FastHunt")));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PathsSince(sent), (Paths{"/Event/MopUp", "/Quest/Enter"}));
  const auto requests = game_.requests();
  EXPECT_EQ(requests[sent].fields,
            (gametest::Fields{{"bossindex", "77"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(record->count, 0);
  EXPECT_EQ(record->lastdamage, 6000);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(Shown<EventBossFastHuntPopup>(), nullptr);
  EXPECT_EQ(page->m_tryCountText->GetText(), "ui_localize_guild_hunting_challenge_count (0/5)");
  EXPECT_FALSE(page->m_battleButton->interactable);
  EXPECT_FALSE(page->m_sweepButton->interactable);
}

TEST_F(EventBossPage, TheRecordsListTheBossesDamageRecordsOrTheEmptyText) {
  Start();
  Record(2, 0);
  EventBossPopup* page = Open();
  ASSERT_NE(page, nullptr);
  game_.answer(Area::Event, Action::BossHistory,
               Ok(R"("histories":[{"playerid":50,"nickname":"best","damage":1234567},)"
                  R"({"playerid":7,"nickname":"me","damage":5}])"));
  const size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(Control(page, "Record")));
  ASSERT_TRUE(Settle());
  world().tick();
  EXPECT_EQ(PathsSince(sent), Paths{"/Event/BossHistory"});
  EXPECT_EQ(game_.requests()[sent].fields,
            (gametest::Fields{{"bossindex", "77"}, {"token", std::string(nettest::kToken)}}));
  auto* records = Shown<EventBossRecordPopup>();
  ASSERT_NE(records, nullptr);
  EXPECT_EQ(records->m_bossIndex, kBoss);
  EXPECT_FALSE(records->m_emptyText->active_self());
  GuildBossRecordEntity* row = records->m_scrollContent->GetInstance(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_playerNameText->GetText(), "best");
  EXPECT_EQ(row->m_damageText->GetText(), "1,234,567");
  EXPECT_TRUE(EventManager::Instance()->m_eventBossBattle);  // the rows are event boss records

  // A row's statistics are those of the boss row's battle, found by the record's boss index.
  BattleGraphTemplates::Register();
  ASSERT_TRUE(drv::click(row->object().find_child("Show")));
  auto* graph = Shown<BattleGraphPopup>();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->m_nBattleID, kBossBattle);
  EXPECT_EQ(graph->m_GuildBossHistory.playerid, 50);
  graph->OnExit();
  ASSERT_TRUE(drv::click(records->object().find_child("Frame")->find_child("Close")));
  EXPECT_EQ(Shown<EventBossRecordPopup>(), nullptr);
  EventManager::Instance()->m_eventBossBattle = false;

  // None: the empty text.
  for (const char* reply : {R"("histories":[])", ""}) {
    SCOPED_TRACE(reply);
    game_.answer(Area::Event, Action::BossHistory, Ok(reply));
    page->OnClickRecord();
    ASSERT_TRUE(Settle());
    records = Shown<EventBossRecordPopup>();
    ASSERT_NE(records, nullptr);
    EXPECT_TRUE(records->m_historyList->empty());
    EXPECT_TRUE(records->m_emptyText->active_self());
    records->OnExit();
  }
}

TEST_F(EventBossPage, TheDailyResetDrawsThePageAgainOrClosesItWithTheFastHuntOnceTheEventIsOver) {
  Start();
  auto record = Record(0, 3000);
  EventBossPopup* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->m_battleButton->interactable);
  // The event manager restores the tries first, then the day change is announced.
  EventManager::Instance()->UpdateDailyChangeEventBoss();
  TimeEventManager::OnDailyChange.raise();
  EXPECT_EQ(record->count, 5);
  EXPECT_EQ(page->m_tryCountText->GetText(), "ui_localize_guild_hunting_challenge_count (5/5)");
  EXPECT_TRUE(page->m_battleButton->interactable);
  EXPECT_NE(Shown<EventParentPopup>(), nullptr);

  // Over by the next reset: the fast hunt and the page close.
  ASSERT_TRUE(drv::click(&page->m_sweepButton->object()));
  ASSERT_NE(Shown<EventBossFastHuntPopup>(), nullptr);
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 5, 0, 0, 1));
  TimeEventManager::OnDailyChange.raise();
  EXPECT_EQ(Shown<EventBossFastHuntPopup>(), nullptr);
  world().run_seconds(0.7);  // the wipe's cover
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  // A closed page follows the day change no more.
  TimeEventManager::OnDailyChange.raise();
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  world().run_seconds(1.0);
}

TEST_F(EventBossPage, TheListsBossBannerOpensThePage) {
  Start();
  Record(2, 0);
  auto* list = GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(list, nullptr);
  list->InitEventList();
  world().tick();
  engine::SceneObject* row = list->m_scrollContent->GetInstanceObject(0);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(drv::click(row->find_child("Banner")));
  world().run_seconds(0.7);  // the wipe's cover
  EventParentPopup* host = Shown<EventParentPopup>();
  ASSERT_NE(host, nullptr);
  auto* page = dynamic_cast<EventBossPopup*>(host->m_currEvent.get());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_eventData, &Running(kBossEvent));
  EXPECT_EQ(page->m_tryCountText->GetText(), "ui_localize_guild_hunting_challenge_count (2/5)");
  world().run_seconds(1.0);
}

}  // namespace
