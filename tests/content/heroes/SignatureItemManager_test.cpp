// The signature items: the skill steps, display grades and description keys of levels, the cost
// rows and what the owned materials buy up to the next step, the stat order, the open-effect
// list, and the level-up request against the loopback game server with the order in which its
// reply changes the currencies, the items, the power, the record and reaches the callback and
// the event.

#include "content/heroes/SignatureItemManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../RequestFixture.h"
#include "HeroFixture.h"
#include "account/AccountRequestHooks.h"
#include "content/arena/ArenaManager.h"
#include "net/NetTestSupport.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/SkillTables.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;
using StatType = Battle::CharacterStatEnums::StatType;
using Sig = SignatureItemManager;

// Type 101 has signature item 21 (cost group 3, usable from grade S = 6, skeleton "knight");
// type 102 has none. Level g of group 3 costs g of item 1001, up to level 25; level 1 also costs
// 5 gold. The signature skill 7001 of type 101 has effect rows at skill levels 1, 10 and 20.
void AddSignatureRows(TableData::TableGroup& group) {
  for (auto& row : group.UnitBaseTable->List) {
    // The hero fixture's own row, made by AddRow as a mutable object.
    auto* unit = const_cast<TableData::TableData_Unitbase*>(row.get());
    // Only type 101 gets the signature fields. Type 102 keeps its row without them, so the tests
    // can tell "no signature item" apart from "no unit row" (type 999).
    if (unit->ID == 101) {
      unit->Signiture = true;
      unit->SignatureID = 21;
      unit->SIGUnlockGrade = 6;
      unit->SkeletonDataName = "knight";
    }
  }
  auto item = registrytest::AddRow(group.EquipmentTable);
  item->Index = 21;
  item->AdvanceEquip = 3;
  // Level 1 becomes "ITEM,1001,1,CURRENCY,GOLD,5" and level 4 "ITEM,1001,4". The totals expected
  // further down are sums over these rows: levels 1 to 3 cost 6 items, 11 to 20 cost 155 and 21 to
  // 25 cost 115. Changing the formula or the number of rows changes those results.
  for (int32_t grade = 1; grade <= 25; ++grade) {
    auto cost = registrytest::AddRow(group.AdvanceEquipTable);
    cost->ClassGroup = 3;
    cost->AdvanceGrade = grade;
    cost->RequireCost =
        "ITEM,1001," + std::to_string(grade) + (grade == 1 ? ",CURRENCY,GOLD,5" : "");
  }
  for (int32_t index : {1, 1001}) registrytest::AddRow(group.ItemTable)->Index = index;
  auto skill = registrytest::AddRow(group.SkillBaseTable);
  skill->Index = skill->ID = 7001;
  skill->CasterID = 101;
  skill->SkillSlot = 5;
  // The effect rows get the IDs 8001, 8002 and 8003 for skill levels 1, 10 and 20, in that order;
  // the effect test names them by these IDs.
  int32_t fx = 8001;
  for (int32_t lv : {1, 10, 20}) {
    auto row = registrytest::AddRow(group.SkillFXTable);
    row->Index = row->ID = fx++;
    row->SkillBaseID = 7001;
    row->SkillLV = lv;
  }
}

class SignatureItems : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    AddSignatureRows(*group);
    InitOk();
    // The hook reads the map at the moment of the call, so a test can change what the player owns
    // after SetUp. An item that was never set is created with amount 0 by operator[], and so does
    // not cover any positive cost.
    RewardEnvironment::IsVaildItemAmount = [this](int32_t index, int64_t amount) {
      return owned[index] >= amount;
    };
    RewardEnvironment::Wallet = [] {
      auto wallet = std::make_shared<D::SCurrency>();
      wallet->gold = 5;  // the activation's gold, exactly
      return wallet;
    };
  }
  // The hooks are static and the first one captures this fixture. They are cleared before the
  // fixture goes away, otherwise a later test would call into a destroyed object.
  void TearDown() override {
    RewardEnvironment::IsVaildItemAmount = nullptr;
    RewardEnvironment::Wallet = nullptr;
    HeroTest::TearDown();
  }
  // Text that can't be read gives an empty list instead of an exception, so a mistyped reward
  // shows up as a failed comparison.
  static RewardList Read(const char* text) {
    return Helper_Reward::ReturnRewards(text, 0, 0).value_or(RewardList{});
  }
  // Each entry as "kind id amount".
  static std::vector<std::string> Lines(const RewardList& list) {
    // An item without a table row prints as -1, which keeps a missing ItemTable row visible in the
    // failure text. Currencies print their enum number: in the expectations gold is 0 and STAR is
    // 1.
    std::vector<std::string> out;
    for (const Rewards& r : list) {
      if (r.wealth == D::Wealth::ITEM) {
        out.push_back("item " + std::to_string(r.Item.tItem ? r.Item.tItem->Index : -1) + " " +
                      std::to_string(r.Item.Amount));
      } else if (r.wealth == D::Wealth::CURRENCY) {
        out.push_back("currency " + std::to_string(static_cast<int32_t>(r.Currency.CurrencyType)) +
                      " " + std::to_string(r.Currency.Amount));
      } else {
        out.push_back("other");
      }
    }
    return out;
  }

  std::map<int32_t, int64_t> owned;
};

TEST_F(SignatureItems, SkillStepsUnlocksAndDisplayGradesOfLevels) {
  struct Case {
    int32_t lv;
    int32_t step;
    bool unlock;
    HEROGRADE grade;
  };
  // The skill step rounds up to the next ten and stays at 30 from there on: 11 gives 20, 31 and 45
  // give 30. Level 0 gives 0, but negative levels give 10. Unlock holds just on the steps
  // themselves, so 0, 40 and -10 must fail although they divide by ten. The display grade changes
  // on different edges: 5, 10, 15, 20, 30 and 40.
  const Case cases[] = {
      {-1, 10, false, HEROGRADE::A},       {0, 0, false, HEROGRADE::A},
      {1, 10, false, HEROGRADE::A},        {4, 10, false, HEROGRADE::A},
      {5, 10, false, HEROGRADE::A_Plus},   {9, 10, false, HEROGRADE::A_Plus},
      {10, 10, true, HEROGRADE::S},        {11, 20, false, HEROGRADE::S},
      {15, 20, false, HEROGRADE::S_Plus},  {20, 20, true, HEROGRADE::SS},
      {21, 30, false, HEROGRADE::SS},      {29, 30, false, HEROGRADE::SS},
      {30, 30, true, HEROGRADE::SS_Plus},  {31, 30, false, HEROGRADE::SS_Plus},
      {39, 30, false, HEROGRADE::SS_Plus}, {40, 30, false, HEROGRADE::SSS},
      {45, 30, false, HEROGRADE::SSS},     {-10, 10, false, HEROGRADE::A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    EXPECT_EQ(Sig::GetSignatureSkillLevel(c.lv), c.step);
    EXPECT_EQ(Sig::IsSignatureSkillUnlock(c.lv), c.unlock);
    EXPECT_EQ(Sig::ConvertGrade(c.lv), c.grade);
  }
  // The number in the key is the skill step and not the level, so level 15 reads the text of step
  // 20 and level -1 that of step 10. The ending is the unit's SkeletonDataName.
  EXPECT_EQ(Sig::GetDescKey(101, 0), "signature_skill0_desc_knight");
  EXPECT_EQ(Sig::GetDescKey(101, 15), "signature_skill20_desc_knight");
  EXPECT_EQ(Sig::GetDescKey(101, -1), "signature_skill10_desc_knight");
}

TEST_F(SignatureItems, TablesCostsAndTheEquipmentRecord) {
  ASSERT_NE(Sig::GetSignatureItemTable(101), nullptr);
  EXPECT_EQ(Sig::GetSignatureItemTable(101)->Index, 21);
  EXPECT_EQ(Sig::GetSignatureItemTable(102), nullptr) << "no signature item";
  EXPECT_EQ(Sig::GetSignatureItemTable(999), nullptr) << "no unit row";

  // Activation is paid with the cost row of level 1, the one row that holds gold as well as the
  // item.
  EXPECT_EQ(Lines(Sig::GetUnlockRequireCost(101).value()),
            (std::vector<std::string>{"item 1001 1", "currency 0 5"}));
  // Two different answers that callers must keep apart: a level without a cost row gives no value,
  // while a type without a signature item gives a value that is an empty list.
  EXPECT_FALSE(Sig::GetSignatureRequireCost(101, 26).has_value()) << "no such level";
  EXPECT_TRUE(Sig::GetSignatureRequireCost(102, 1).value().empty()) << "no item: empty";
  // Level 24 still has row 25 ahead of it, level 25 has none. A type without a signature item
  // counts as being at its maximum even at level 0.
  EXPECT_FALSE(Sig::IsMaxLevel(101, 24));
  EXPECT_TRUE(Sig::IsMaxLevel(101, 25));
  EXPECT_TRUE(Sig::IsMaxLevel(102, 0));

  // The record takes its tableid from the signature item of the hero's type and its lv from the
  // hero's signature level, not from the hero level 5 given here. A level of -1 passes through
  // unchanged.
  const D::SEquip record = Sig::ConvertSEquip(MakeHero({1, 101, 5, 6}));
  EXPECT_EQ(record.tableid, 21);
  EXPECT_EQ(record.lv, -1) << "the hero's signature level, not yet activated";
  EXPECT_EQ(record.equipid, 0);
  auto condition = std::make_shared<D::SConditionHero>();
  condition->tableid = 101;
  condition->signature = 12;
  EXPECT_EQ(Sig::ConvertSEquip(condition).lv, 12);
  // No signature item, no unit row and a null hero all end in the same blank record. The level 5
  // passed in is dropped too, so lv is 0 and not 5.
  for (const D::SEquip& empty : {Sig::ConvertSEquip(102, 5), Sig::ConvertSEquip(999, 5),
                                 Sig::ConvertSEquip(Shared<D::SHero>{})}) {
    EXPECT_EQ(empty.tableid, 0);
    EXPECT_EQ(empty.lv, 0);
  }

  struct Fx {
    int32_t lv;
    int32_t row;
  };
  // The row wanted is the first whose SkillLV is strictly above the given level. Level 1 therefore
  // skips row 8001 and gets 8002, and level 10 gets 8003. At level 20 nothing is above, so the
  // last row is returned instead of null.
  for (const Fx& c : {Fx{0, 8001}, Fx{1, 8002}, Fx{9, 8002}, Fx{10, 8003}, Fx{20, 8003}}) {
    SCOPED_TRACE(c.lv);
    ASSERT_NE(Sig::GetNextSkillFx(101, c.lv), nullptr);
    EXPECT_EQ(Sig::GetNextSkillFx(101, c.lv)->ID, c.row) << "the first row above, else the last";
  }
  EXPECT_EQ(Sig::GetNextSkillFx(102, 0), nullptr);
}

TEST_F(SignatureItems, UseNeedsTheItemAndTheUnlockGrade) {
  // The last number of each entry is the grade, set one below, at and one above the unlock grade
  // 6. Heroes 4 and 5 have grade 9, so only the missing signature item or unit row can refuse
  // them. Hero 9 is not in the roster at all.
  Roster({{1, 101, 5, 5}, {2, 101, 5, 6}, {3, 101, 5, 7}, {4, 102, 5, 9}, {5, 999, 5, 9}});
  struct Case {
    int32_t heroid;
    bool use;
    bool same;
  };
  for (const Case& c : {Case{1, false, false}, Case{2, true, true}, Case{3, true, false},
                        Case{4, false, false}, Case{5, false, false}, Case{9, false, false}}) {
    SCOPED_TRACE(c.heroid);
    EXPECT_EQ(Sig::IsUseSignature(c.heroid), c.use);
    EXPECT_EQ(Sig::IsUseSignatureSameGrade(c.heroid), c.same);
  }
}

TEST_F(SignatureItems, FastLevelUpBuysUpToTheNextStep) {
  struct Case {
    const char* name;
    int32_t level;
    int64_t items;  // of item 1001
    int32_t count;
    std::vector<std::string> cost;
  };
  // A purchase runs from the level after the current one up to the next step. With 6 items from
  // level 0 it buys levels 1, 2 and 3 (1+2+3). With 9 items level 4 alone would be affordable, but
  // the running total of 10 is not, so the count stays 3. From level 20 the rows end at 25, before
  // step 30 is reached. One level before a step the count is 0, however much is owned.
  const Case cases[] = {
      {"not activated", -1, 1000, 0, {}},
      {"one before step 10", 9, 1000, 0, {}},
      {"one before step 20", 19, 1000, 0, {}},
      {"one before step 30", 29, 1000, 0, {}},
      {"past the last step", 30, 1000, 0, {}},
      {"nothing affordable", 0, 0, 0, {}},
      {"exactly three levels", 0, 6, 3, {"item 1001 6", "currency 0 5"}},
      {"one short of four", 0, 9, 3, {"item 1001 6", "currency 0 5"}},
      {"levels 11 to 20", 10, 1000, 10, {"item 1001 155"}},
      {"stops at the last cost row", 20, 1000, 5, {"item 1001 115"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This takes effect at once, because the ownership hook reads the same map.
    owned[1001] = c.items;
    const auto [count, cost] = Sig::GetFastLevelupCost(101, c.level);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(Lines(cost), c.cost);
  }
}

TEST_F(SignatureItems, AccRewardMergesByCurrencyOrItem) {
  // Matching entries add up in place, new ones are appended in the order of the second list. Item
  // 1001 becomes 2+3 and gold 5+1, both keeping their positions, then item 1 and STAR follow.
  RewardList total = Read("ITEM,1001,2,CURRENCY,GOLD,5");
  Sig::AccReward(total, Read("ITEM,1001,3,ITEM,1,4,CURRENCY,STAR,1,CURRENCY,GOLD,1"));
  EXPECT_EQ(Lines(total),
            (std::vector<std::string>{"item 1001 5", "currency 0 6", "item 1 4", "currency 1 1"}));
  // Item 1 and currency 1 share a number, not a kind: they stay two entries.
  Sig::AccReward(total, Read("ITEM,1,1"));
  EXPECT_EQ(Lines(total),
            (std::vector<std::string>{"item 1001 5", "currency 0 6", "item 1 5", "currency 1 1"}));
}

TEST_F(SignatureItems, StatLinesPutTheSixMainStatsFirstInOrder) {
  // The values 1 to 8 only mark the input position, so the sorted values show which line went
  // where: HP, ATK, DEF, HP_P, ATK_P, DEF_P, then the rest.
  std::vector<Sig::StatLine> lines = {
      {StatType::SPD, 1}, {StatType::DEF_P, 2}, {StatType::ATK, 3}, {StatType::PCRI, 4},
      {StatType::HP, 5},  {StatType::ATK_P, 6}, {StatType::DEF, 7}, {StatType::HP_P, 8}};
  // SPD and PCRI compare as equal, so only a stable sort guarantees that they keep their input
  // order (1 before 4).
  std::stable_sort(lines.begin(), lines.end(), &Sig::SortStat);
  std::vector<float> order;
  for (const auto& line : lines) order.push_back(line.second);
  EXPECT_EQ(order, (std::vector<float>{5, 3, 7, 8, 6, 2, 1, 4}));
  // Neither of two other stats comes before the other, and equal stats with different values don't
  // either. Sorting needs this: a comparison that is true both ways is undefined behaviour in
  // std::stable_sort.
  EXPECT_FALSE(Sig::SortStat({StatType::SPD, 0}, {StatType::PCRI, 0}));
  EXPECT_FALSE(Sig::SortStat({StatType::PCRI, 0}, {StatType::SPD, 0}));
  EXPECT_FALSE(Sig::SortStat({StatType::HP, 0}, {StatType::HP, 1}));
}

TEST_F(SignatureItems, OpenEffectListCountsEachAddition) {
  // The list belongs to the shared instance and outlives the test. The checks below take out as
  // many entries as were added, so nothing stays behind for later tests.
  Sig& sig = *Sig::Instance();
  sig.AddOpenEffectHero(4);
  sig.AddOpenEffectHero(4);
  sig.AddOpenEffectHero(5);
  EXPECT_TRUE(sig.CheckOpenEffectHeroAndRemove(4));
  EXPECT_TRUE(sig.CheckOpenEffectHeroAndRemove(4));
  EXPECT_FALSE(sig.CheckOpenEffectHeroAndRemove(4));
  EXPECT_TRUE(sig.CheckOpenEffectHeroAndRemove(5));
}

class SignatureRequests : public contenttest::RequestTestOn<HeroTestOn<nettest::NetTest>> {
 protected:
  // The hooks and listeners write into one trace, so the tests can compare the order of effects
  // across currencies, items, power and events. The trace is cleared last, which drops whatever
  // the set-up itself recorded.
  void SetUp() override {
    HeroTestOn::SetUp();
    AddSignatureRows(*group);
    InitOk();
    contenttest::LogIn(game_);
    AccountRequestHooks::ImportItems = [this](const SharedList<Shared<D::SItem>>& items) {
      trace.push_back("items " + std::to_string(items ? items->size() : 0));
    };
    StatusEnvironment::SendGuildWarUpdateMyCp = [this](int64_t cp) {
      trace.push_back("guildwar " + std::to_string(cp));
    };
    // The gold is read when the event fires, so the entry also shows that the balance had already
    // changed by then.
    changedUser_ = AccountManager::OnChangeUserInfo.add([this] {
      trace.push_back("currency " + std::to_string(AccountManager::Instance()->Gold()));
    });
    // The arena total is read inside the event. "changed 1 arena 76" therefore proves that the
    // deck total was recomputed before the listeners were told.
    changedSignature_ = Sig::OnChangeSignature.add([this](int32_t heroId) {
      trace.push_back("changed " + std::to_string(heroId) + " arena " +
                      std::to_string(ArenaManager::Instance()->nArenaDeckTotalPower));
    });
    // Hero 1: type 101, level 10, grade 6, not activated; in the arena deck and the guild-war
    // hero. Power 100,000.
    Roster({{1, 101, 10, 6}, {2, 102, 5, 3}});
    // Hero 1 is alone in the deck and the total starts at 0, so a value other than 0 in the trace
    // comes from the reply.
    ArenaManager::Instance()->liGeneralArenaDeck = {1};
    ArenaManager::Instance()->nArenaDeckTotalPower = 0;
    Helper_UserStatus::SetTotalPower(100'000);
    // The record lies far above the current total, so neither 89,940 nor 100,000 exceeds it during
    // the level-up.
    Helper_UserStatus::SetHighTotalPower(1'000'000);
    Helper_UserStatus::SetGuildWarHeroId(1);
    trace.clear();
  }
  // The connections and hooks capture this fixture, so they are released before the base
  // tear-down.
  void TearDown() override {
    AccountManager::OnChangeUserInfo.remove(changedUser_);
    Sig::OnChangeSignature.remove(changedSignature_);
    AccountRequestHooks::ImportItems = nullptr;
    StatusEnvironment::SendGuildWarUpdateMyCp = nullptr;
    HeroTestOn::TearDown();
  }
  // The signature level is read from the roster when the callback runs, which shows whether the
  // hero was patched before the caller hears of it. Hero 1 must be in the roster.
  std::function<void()> Record() {
    return [this] {
      trace.push_back("callback signature " +
                      std::to_string(heroes().FindHerobyHeroID(1)->signature));
    };
  }

  engine::Connection changedUser_;
  engine::Connection changedSignature_;
};

TEST_F(SignatureRequests, LevelUpSendsTheHeroAndCount) {
  const std::string token(nettest::kToken);
  // Hero 3 is not in this roster, so the request is built from the arguments alone.
  const contenttest::SentCall calls[] = {
      {"/Equip/Signature",
       "POST",
       [] { Sig::Instance()->Send_LevelUp(3, nullptr, 4); },
       {{"heroid", "3"}, {"count", "4"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(SignatureRequests, LevelUpReplyPatchesTheRosterRecordBetweenThePowerChanges) {
  // The pointer is taken before the request. The check on it at the end proves that the reply
  // changes this very object, so code that holds the hero sees the new level.
  const Shared<D::SHero> held = heroes().FindHerobyHeroID(1);
  Answer(Area::Equip, Action::Signature,
         R"("currency":{"gold":250},"items":[{"tableid":1001,"count":3}],"signaturelv":0)");
  Sig::Instance()->Send_LevelUp(1, Record(), 1);
  Done();
  // The payment comes first, then the power falls by 10,060 and rises by the same amount around
  // the patch. The guild-war power follows, then the callback, and the event comes last. "items 1"
  // counts the entries of the reply's list, not the amount 3.
  EXPECT_EQ(trace, (Trace{"currency 250", "items 1", "power 89940 owned 0", "power 100000 owned 0",
                          "guildwar 76", "callback signature 0", "changed 1 arena 76"}));
  EXPECT_EQ(held->signature, 0) << "the roster's own record";
  EXPECT_EQ(heroes().FindHerobyHeroID(2)->signature, -1);
}

TEST_F(SignatureRequests, AFailedOrStrayReplyChangesNoHero) {
  // A result code other than success stops everything: no currency, no callback and no event. Gold
  // keeps the 500 it had before the request.
  game_.answer_result(Area::Equip, Action::Signature, 7);
  Sig::Instance()->Send_LevelUp(1, Record(), 1);
  Done();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(heroes().FindHerobyHeroID(1)->signature, -1);
  EXPECT_EQ(AccountManager::Instance()->Gold(), 500);

  // A hero that left the roster before the reply: the payment still lands, no hero changes.
  Answer(Area::Equip, Action::Signature, R"("currency":{"gold":250},"signaturelv":3)");
  trace.clear();
  Sig::Instance()->Send_LevelUp(
      9, [this] { trace.push_back("callback"); }, 1);
  Done();
  // The item import still runs without an items field and sees 0 entries. The callback and the
  // event come for hero 9 as well, but there is no power or guild-war entry, and the arena total
  // stays 0.
  EXPECT_EQ(trace, (Trace{"currency 250", "items 0", "callback", "changed 9 arena 0"}));
  EXPECT_EQ(Helper_UserStatus::GetTotalPower(), 100'000);
}

}  // namespace
