// The bounty board against its tables and the loopback game server: quests read from the replies
// (variants, faction slots, states, sort, kinds), the busy heroes, the picks with their refusals,
// the automatic pick, the reward preview, and the calls with their fields and reply effects.

#include "content/bounty/BountyManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "../housing/HousingEffectRows.h"
#include "account/AccountManager.h"
#include "content/heroes/HeroManager.h"
#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Dungeon.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/BountyTables.h"
#include "tables/rows/UnitTables.h"

namespace {

using gametest::Action;
using gametest::Area;
namespace D = ZKShare::Define;
using BountyType = DefineBounty::BOUNTY_TYPE;
using Ids = std::vector<int32_t>;

// Quest rows: 1 solo of 3 stars (slots faction1 x2, faction2 x1, 2 heroes of grade A), 2 team of 4
// stars (three slots, two of grade S), 3 "team" in lower case, 4 "Raid"; 1,000 gold each, 6 hours.
// Units: 1xx of faction 1, 2xx of faction 2, 3xx of 3, 4xx of 4, 5xx light.
class BountyTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    group->BountyQuestTable = std::make_shared<TableData::BountyQuestTable>();
    struct Q {
      int32_t index;
      const char* kind;
      int32_t star, grade, qty1, qty2;
    };
    for (const Q& q : {Q{1, "SOLO", 3, 2, 2, 1}, Q{2, "TEAM", 4, 2, 2, 1}, Q{3, "team", 1, 0, 1, 1},
                       Q{4, "Raid", 1, 0, 1, 0}}) {
      auto row = registrytest::AddRow(group->BountyQuestTable);
      row->Index = q.index;
      row->BountyType = q.kind;
      row->Star = q.star;
      row->StarUnitQty = q.grade;
      row->Faction1Qty = q.qty1;
      row->Faction2Qty = q.qty2;
      row->Reward = "CURRENCY,GOLD,1000";
      row->SpendTime = 6;
    }
    for (int32_t faction = 1; faction <= 5; ++faction) {
      for (int32_t k = 0; k < 10; ++k) {
        auto unit = registrytest::AddRow(group->UnitBaseTable);
        unit->Index = unit->ID = faction * 100 + k;
        unit->UnitType = "HERO";
        unit->Enable = true;
        unit->FactionID = faction;
      }
    }
    housingtest::AddEffectCaps(*group, 100.0f);
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);  // player 7
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T12:00:00"));
    RewardEnvironment::SetUi(rewards);
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::UpdateSAsset = nullptr;
    BountyHooks::ClearNewBountyDot = nullptr;
    RequestTestOn::TearDown();
  }
  static BountyManager& bounty() { return *BountyManager::Instance(); }
  static Shared<D::SBountyQuest> Quest(int32_t id, int32_t index, int32_t f1, int32_t f2,
                                       const char* expire, std::vector<std::string> dispatched = {},
                                       const char* finish = "") {
    auto q = std::make_shared<D::SBountyQuest>();
    q->id = id;
    q->index = index;
    q->faction1 = f1;
    q->faction2 = f2;
    q->expire = *engine::DateTime::parse(expire);
    if (!dispatched.empty()) {
      q->dispatchids = MakeSharedList<std::string>({});
      *q->dispatchids = dispatched;
    }
    if (*finish) q->finish = *engine::DateTime::parse(finish);
    return q;
  }
  static Shared<D::SHero> Owned(int32_t id, int32_t table, int32_t grade, int32_t level = 10) {
    auto h = std::make_shared<D::SHero>();
    h->heroid = id;
    h->tableid = table;
    h->grade = grade;
    h->level = level;
    return h;
  }
  static Shared<D::SBountyHero> Own(int32_t id, int32_t table, int32_t grade = 1) {
    auto h = std::make_shared<D::SBountyHero>();
    h->heroid = id;
    h->tableid = table;
    h->grade = grade;
    return h;
  }
  static Ids PickIds() {
    Ids out;
    for (const auto& h : bounty().GetSelectDispatchHeros()) out.push_back(h->heroid);
    return out;
  }
  std::shared_ptr<RecordingRewardUi> rewards = std::make_shared<RecordingRewardUi>();
};

TEST_F(BountyTest, QuestsReadTheirVariantSlotsKindAndState) {
  struct Case {
    int32_t id, variant;
  };
  for (const Case c : {Case{-17, 4}, Case{14, 1}, Case{13, 14}}) {
    DefineBounty::BountyData q(*Quest(c.id, 1, 3, 1, "2024-03-02T00:00:00"),
                               *TableManager::Bounty::BountyQuest::Find(1));
    EXPECT_EQ(q.localizeType, c.variant) << c.id;
    EXPECT_EQ(q.factions, (Ids{3, 3, 1}));
  }
  TableData::TableData_Bountyquest two = *TableManager::Bounty::BountyQuest::Find(1);
  two.Faction2Qty = 0;
  EXPECT_EQ(
      DefineBounty::BountyData(*Quest(1, 1, 3, 1, "2024-03-02T00:00:00"), two).factions.size(), 2u);
  // A dispatched quest whose finish is now is finished.
  DefineBounty::BountyData due(
      *Quest(1, 1, 3, 1, "2024-03-02T00:00:00", {"5"}, "2024-03-01T12:00:00"),
      *TableManager::Bounty::BountyQuest::Find(1));
  EXPECT_TRUE(due.IsFinish());
  // Kinds: "team" is a team quest, "Raid" and a quest without a row stay off the board.
  bounty().SetQuestData(MakeSharedList<Shared<D::SBountyQuest>>(
      {Quest(1, 1, 1, 2, "2024-03-02T00:00:00"), Quest(2, 3, 1, 2, "2024-03-02T00:00:00"),
       Quest(3, 4, 1, 2, "2024-03-02T00:00:00"), Quest(4, 99, 1, 2, "2024-03-02T00:00:00")}));
  EXPECT_EQ(bounty().GetSoloBountyDataList().size(), 1u);
  ASSERT_EQ(bounty().GetRaidBountyDataList().size(), 1u);
  EXPECT_EQ(bounty().GetRaidBountyDataList()[0]->id, 2);
}

TEST_F(BountyTest, TheBoardListsFinishedThenOfferedByExpiryThenUnderWay) {
  bounty().SetQuestData(MakeSharedList<Shared<D::SBountyQuest>>(
      {Quest(1, 1, 1, 1, "2024-03-01T12:30:00"),
       Quest(2, 1, 1, 1, "2024-03-01T00:00:00", {"5"}, "2024-03-01T18:00:00"),
       Quest(3, 1, 1, 1, "2024-03-01T00:00:00", {"6"}, "2024-03-01T11:00:00"),
       Quest(4, 1, 1, 1, "2024-03-01T12:10:00")}));
  Ids order;
  for (const auto& q : bounty().GetSoloBountyDataList()) order.push_back(q->id);
  EXPECT_EQ(order, (Ids{3, 4, 1, 2}));
  // The dispatched quests' own heroes are busy.
  EXPECT_TRUE(bounty().IsBusyHero(7, 5));
  EXPECT_TRUE(bounty().IsBusyHero(7, 6));
}

TEST_F(BountyTest, APairIsBusyOnceHoweverOftenItIsNamed) {
  bounty().ParseAddDispatchHero(std::vector<std::string>{"5", "9001.77", "x", "1.2.3", "5"});
  EXPECT_EQ(bounty().m_busyHeroIds.size(), 2u);  // 5 once, 9001.77
  bounty().ParseAddDispatchHero(std::string_view("8;9001.78,1;"));
  EXPECT_TRUE(bounty().IsBusyHero(7, 8));
  EXPECT_FALSE(bounty().IsBusyHero(9001, 78));  // "9001.78,1" does not read
  bounty().AddBusyHero(7, 8);
  EXPECT_EQ(bounty().m_busyHeroIds.size(), 3u);
  bounty().RemoveBusyHero(7, 5);
  EXPECT_FALSE(bounty().IsBusyHero(7, 5));
  EXPECT_EQ(bounty().m_busyHeroIds.size(), 2u);
}

// Each way of naming a hero busy again before its claim: the one claim frees it.
TEST_F(BountyTest, OneClaimFreesAHeroNamedBusyTwice) {
  struct Case {
    const char* name;
    std::function<void()> twice;
  };
  const char* enter =
      R"("level":1,"quests":[{"id":1207,"index":1,"faction1":1,"faction2":2,"expire":"2024-03-02T00:00:00"}])";
  const Case cases[] = {
      // The automatic pick reserves the hero before sending; the reply names it again.
      {"reserved, then dispatched",
       [&] {
         bounty().AddBusyHero(7, 31);
         Answer(Area::Bounty, Action::Dispatch, "");
         bounty().Send_Dispatch("1207", "31", nullptr);
         Done();
       }},
      // A solo reset reads the board again while the quest is under way.
      {"dispatched, then the board reset",
       [&] {
         Answer(Area::Bounty, Action::Dispatch, "");
         bounty().Send_Dispatch("1207", "31", nullptr);
         Done();
         Answer(
             Area::Bounty, Action::Reset,
             R"("quests":[{"id":1207,"index":1,"faction1":1,"faction2":2,"expire":"2024-03-02T00:00:00","dispatchids":["31"],"finish":"2024-03-01T12:00:00"}])");
         bounty().Send_ResetSoloBounty(nullptr);
         Done();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer(Area::Bounty, Action::Enter, enter);
    bounty().Send_BountyEnter(nullptr);
    Done();
    c.twice();
    ASSERT_TRUE(bounty().IsBusyHero(7, 31));
    ASSERT_EQ(bounty().GetSoloBountyDataList().size(), 1u);
    Answer(Area::Bounty, Action::Receive, R"("level":1,"gain":{"currency":{"gold":5}})");
    bounty().Send_Reward(bounty().GetSoloBountyDataList()[0], BountyType::SOLO, nullptr);
    Done();
    EXPECT_FALSE(bounty().IsBusyHero(7, 31));
  }
}

TEST_F(BountyTest, TheRewardPreviewAddsTheHousingBonusOfItsKind) {
  using E = D::ContentEffectType;
  housingtest::SetEffects(
      {{E::Bounty_Reward, 10.0f}, {E::Bounty_Solo_gold, 5.0f}, {E::Bounty_team_gold, 1.0f}});
  EXPECT_EQ(BountyManager::GetReward(1, BountyType::SOLO)->Currency.Amount, 1150);
  EXPECT_EQ(BountyManager::GetReward(1, BountyType::TEAM)->Currency.Amount, 1110);
  EXPECT_FALSE(BountyManager::GetReward(99, BountyType::SOLO).has_value());
}

TEST_F(BountyTest, TheSixRefusalsOfAPickInTheirOrder) {
  bounty().SetQuestData(
      MakeSharedList<Shared<D::SBountyQuest>>({Quest(2, 2, 1, 2, "2024-03-02T00:00:00")}));
  const auto& team = *bounty().GetRaidBountyDataList()[0];  // slots [1, 1, 2]
  EXPECT_TRUE(bounty().IsDispatchHero(team, *Own(10, 100), BountyType::SOLO));
  bounty().AddBusyHero(7, 11);
  EXPECT_FALSE(bounty().IsDispatchHero(team, *Own(11, 101), BountyType::SOLO));  // busy
  bounty().AddSelectDispatchHero(Own(10, 100), BountyType::SOLO);
  EXPECT_FALSE(bounty().IsDispatchHero(team, *Own(10, 102), BountyType::SOLO));  // picked id
  EXPECT_FALSE(bounty().IsDispatchHero(team, *Own(12, 100), BountyType::SOLO));  // same unit
  EXPECT_FALSE(
      bounty().IsDispatchHero(team, *Own(13, 300), BountyType::SOLO));  // no slot of faction 3
  bounty().AddSelectDispatchHero(Own(14, 201), BountyType::SOLO);
  // Two own picks on a team quest of three slots: the last slot is the support hero's.
  EXPECT_FALSE(bounty().IsDispatchHero(team, *Own(15, 103), BountyType::SOLO));
  auto lent = std::make_shared<D::SBountyHeroExtend>();
  lent->heroid = 77;
  lent->playerid = 9001;
  lent->tableid = 104;
  EXPECT_TRUE(bounty().IsDispatchHero(team, *lent, BountyType::TEAM));
  bounty().AddSelectDispatchHero(lent, BountyType::TEAM);
  EXPECT_FALSE(bounty().IsDispatchHero(team, *lent, BountyType::TEAM));  // one support hero
  EXPECT_EQ(bounty().ComputeEmptyFactionList(team, BountyType::TEAM), Ids{});
  EXPECT_EQ(bounty().GetSelectMercenaryHero()->playerid, 9001);
}

TEST_F(BountyTest, TheAutomaticPickKeepsTheSupportSlotAndMeetsTheGradeFirst) {
  // Roster walked from its end: low grades of faction 1 last, two S heroes earlier.
  HeroManager::Instance()->SetHeroList(MakeSharedList<Shared<D::SHero>>(
      {Owned(1, 101, 6), Owned(2, 201, 6), Owned(3, 102, 2), Owned(4, 103, 2), Owned(5, 400, 6)}));
  bounty().SetQuestData(MakeSharedList<Shared<D::SBountyQuest>>(
      {Quest(1, 1, 1, 4, "2024-03-02T00:00:00"), Quest(2, 2, 1, 2, "2024-03-02T00:00:00")}));
  // A team quest [1, 1, 2] without support hero: at most two slots with own heroes.
  const auto& team = *bounty().GetRaidBountyDataList()[0];
  bounty().AutoFillBounty(team, BountyType::TEAM);
  EXPECT_EQ(bounty().GetSelectDispatchHeros().size(), 2u);
  // A solo quest [1, 1, 4] needing two heroes of grade S (6): the grade-2 heroes are skipped until
  // two S heroes are in, then any grade fills the last slot.
  bounty().ClearSelectDispatchHero();
  const auto& solo = *bounty().GetSoloBountyDataList()[0];
  DefineBounty::BountyData strict = solo;
  strict.bountyStar = 4;
  bounty().AutoFillBounty(strict, BountyType::SOLO);
  EXPECT_EQ(PickIds(), (Ids{5, 1, 4}));
  EXPECT_TRUE(bounty().ComputeEmptyFactionList(strict, BountyType::SOLO).empty());
  // The whole automatic pick of the team quest takes a support hero of the last slot's faction.
  bounty().ClearSelectDispatchHero();
  auto lent = std::make_shared<D::SBountyHeroExtend>();
  lent->heroid = 77;
  lent->playerid = 9001;
  lent->tableid = 202;
  lent->grade = 6;
  bounty().m_supportList->push_back(lent);
  EXPECT_TRUE(bounty().AutoSelectBountyQuest(team, BountyType::TEAM));
  EXPECT_EQ(bounty().GetSelectMercenaryHero(), lent);
}

TEST_F(BountyTest, AnOwnedHerosLevelShowsInItsSlot) {
  HeroManager::Instance()->SetHeroList(MakeSharedList<Shared<D::SHero>>({Owned(1, 101, 6, 55)}));
  auto record = Own(1, 101, 6);
  record->level = 3;
  EXPECT_EQ(BountyManager::ConvertBountyHeroToSHero(*record)->level, 55);
  EXPECT_EQ(BountyManager::ConvertBountyHeroToSHero(*record)->factionid, 1);
  EXPECT_TRUE(BountyManager::IsUnUsedHero(500));
  EXPECT_FALSE(BountyManager::IsUnUsedHero(400));
}

TEST_F(BountyTest, DispatchClaimAndSupportAgainstTheServer) {
  Answer(
      Area::Bounty, Action::Enter,
      R"("level":2,"solocount":3,"teamcount":1,"quests":[{"id":1207,"index":1,"faction1":1,"faction2":2,"expire":"2024-03-02T00:00:00"},{"id":1211,"index":1,"faction1":1,"faction2":2,"expire":"2024-03-02T00:00:00"}],"supporters":[{"heroid":77,"playerid":9001,"tableid":202,"questid":5}])");
  bounty().Send_BountyEnter(nullptr);
  Done();
  EXPECT_EQ(bounty().GetBountyLevel(), 2);
  EXPECT_EQ(bounty().GetBountyExp(BountyType::SOLO), 3);
  EXPECT_TRUE(bounty().IsBusyHero(9001, 77));  // a support hero on a quest
  // The dispatch reply marks both quests under way, ignoring the empty last piece, with their
  // heroes.
  Answer(Area::Bounty, Action::Dispatch, "");
  bounty().Send_Dispatch("1207;1211;", "31;32,5;9001.77", nullptr);
  Done();
  for (const auto& q : bounty().GetSoloBountyDataList()) EXPECT_TRUE(q->isPlayingBounty) << q->id;
  Shared<DefineBounty::BountyData> second = bounty().GetSoloBountyDataList()[1];
  EXPECT_LT(
      std::abs(
          (second->expireTime - *engine::DateTime::parse("2024-03-01T18:00:00")).total_seconds()),
      1.0);
  // Every hero of both groups is busy, those beside the "," too.
  for (int32_t id : {31, 32, 5}) EXPECT_TRUE(bounty().IsBusyHero(7, id)) << id;
  // A failed claim keeps the quest and its heroes.
  game_.answer_result(Area::Bounty, Action::Receive, 5);
  Shared<DefineBounty::BountyData> claimed;
  for (const auto& q : bounty().GetSoloBountyDataList())
    if (q->id == 1211) claimed = q;
  ASSERT_NE(claimed, nullptr);
  EXPECT_EQ(claimed->dispatchHeros, (std::vector<std::string>{"5", "9001.77"}));
  bounty().Send_Reward(claimed, BountyType::SOLO, nullptr);
  Done();
  EXPECT_EQ(bounty().GetSoloBountyDataList().size(), 2u);
  EXPECT_TRUE(bounty().IsBusyHero(7, 5));
  // A claim frees own hero 5; the support hero stays busy; the level waits for the popup.
  Answer(Area::Bounty, Action::Receive,
         R"("levelup":true,"level":3,"solocount":0,"teamcount":1,"gain":{"currency":{"gold":5}})");
  int levelUps = 0;
  BountyManager::OnShowLevelUpParticle.add([&] { ++levelUps; });
  bounty().Send_Reward(claimed, BountyType::SOLO, nullptr);
  Done();
  EXPECT_EQ(bounty().GetSoloBountyDataList().size(), 1u);
  EXPECT_FALSE(bounty().IsBusyHero(7, 5));
  EXPECT_TRUE(bounty().IsBusyHero(9001, 77));
  EXPECT_EQ(bounty().GetBountyLevel(), 2);
  ASSERT_FALSE(rewards->shown.empty());
  for (const auto& s : rewards->shown)
    if (s.exit) s.exit();
  EXPECT_EQ(bounty().GetBountyLevel(), 3);
  EXPECT_EQ(levelUps, 1);
  // Six registered support heroes: the seventh sends nothing.
  for (int32_t id = 1; id <= 6; ++id) bounty().m_mySupporterList->push_back(Own(id, 100 + id));
  const size_t sent = game_.requests().size();
  bounty().Send_Support(Own(40, 140), nullptr);
  tick(3);
  EXPECT_EQ(game_.requests().size(), sent);
  const auto requests = game_.requests();
  EXPECT_EQ(requests[1].fields, (gametest::Fields{{"ids", "1207;1211;"},
                                                  {"heroids", "31;32,5;9001.77"},
                                                  {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(requests[3].fields,
            (gametest::Fields{{"id", "1211"}, {"token", std::string(nettest::kToken)}}));
}

}  // namespace
