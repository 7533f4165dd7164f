// The statistics slots, the statistics and HP/MP texts and the statistics popups.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/CharacterStat.h"
#include "battle/InGameController.h"
#include "battle/RecordingBattleResultServices.h"

namespace {

using Battle::BattleGraphType;
using Battle::GameModeType;

// n zeros joined by ";", each after a ";".
std::string Zeros(int n) {
  // The leading ";" lets the result be appended straight to a text that already ends in a number:
  // "0" + Zeros(19) holds twenty numbers. For n = 0 it is empty.
  std::string s;
  for (int k = 0; k < n; ++k) s += ";0";
  return s;
}

// BattleResultServices::Installed is a single static pointer, so each test points it at its own
// recorder and has to clear it before that recorder is destroyed together with the fixture object.
class Statistics : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    BattleResultServices::Installed = &result;
  }
  // The stage fields that the tests write are put back here rather than at the end of a test body,
  // so they are reset even when a failed ASSERT leaves the body early.
  void TearDown() override {
    BattleResultServices::Installed = nullptr;
    Stage().CurrentSupportSlotUseInfo_Ally.clear();
    Stage().CurrentSupportSlotUseInfo_Enemy.clear();
    Stage().CurrentBattleState_Origin = Battle::BattleStateType::NONE;
    Stage().CurrentGuildWarGuildInfo_Ally = {};
    Stage().CurrentGuildWarGuildInfo_Enemy = {};
    BattleFixture::TearDown();
  }
  // The mode has to be set before Init, which lays out the slots for it. Calling this again inside
  // a test starts from nothing: the slot totals and main units of the battle before no longer show
  // up in the texts.
  void StartBattle(GameModeType mode) {
    Stage().CurrentGameMode = mode;
    Controller().Init(false, false, 1);
  }
  // A main unit of a side at a slot with the HP and MP maxima and current values.
  CharacterBase* MainUnit(bool player, int32_t slot, float maxHP, float curHP, float maxMP,
                          float curMP) {
    CharacterBase* unit = PlaceUnit(player, {}, {});
    // The position number, not the place in the main list, decides where the unit appears in the
    // HP/MP text: slot 6 fills the numbers at indices 12 and 13 even when it is the first enemy
    // added.
    unit->PositionNumber = slot;
    auto stat = std::make_shared<Battle::CharacterStat>();
    stat->HP = maxHP;
    stat->MP = maxMP;
    unit->AddStat(stat);
    // The current values are written after AddStat, so whatever the test passes is what stands,
    // including a current value above a maximum of 0.
    unit->CurHP = curHP;
    unit->CurMP = curMP;
    (player ? Controller().Units_Allies_Main : Controller().Units_Enemies_Main).push_back(unit);
    return unit;
  }
  RecordingBattleResultServices result;
};

TEST_F(Statistics, TheTextHoldsEverySlotsTotalsPerMode) {
  struct Case {
    GameModeType mode;
    size_t numbers;
  };
  // CAMPAIN and TOWER have 10 slots of 3 numbers, PVE_RANKING 20 of 3 and WORLDBOSS 11 of 3.
  // GUILD_WAR has 40 slots of 4, because its kills are listed too.
  const Case cases[] = {{GameModeType::CAMPAIN, 30},
                        {GameModeType::PVE_RANKING, 60},
                        {GameModeType::WORLDBOSS, 33},
                        {GameModeType::GUILD_WAR, 160},
                        {GameModeType::TOWER, 30}};
  for (const Case& c : cases) {
    StartBattle(c.mode);
    EXPECT_EQ(Controller().GetBattleGraphIntValueList().size(), c.numbers)
        << engine::enum_name(c.mode);
  }
  // The world boss's last three numbers are the boss's.
  StartBattle(GameModeType::WORLDBOSS);
  // Slot 10 is the eleventh and last one in this mode, so its damage, hit and heal land at indices
  // 30 to 32.
  Controller().AddBattleGraphValue(BattleGraphType::DAMAGE, 10, 7.0f);
  Controller().AddBattleGraphValue(BattleGraphType::HIT, 10, 8.0f);
  Controller().AddBattleGraphValue(BattleGraphType::HEAL, 10, 9.0f);
  const auto boss = Controller().GetBattleGraphIntValueList();
  EXPECT_EQ(std::vector<int64_t>(boss.end() - 3, boss.end()), (std::vector<int64_t>{7, 8, 9}));
  // Guild war leads each slot with its kills.
  StartBattle(GameModeType::GUILD_WAR);
  // Slot 1 covers the numbers at indices 4 to 7, and 1.9 kills are cut to 1. Nothing of the world
  // boss totals above may be left, or the zeros that follow would not match.
  Controller().AddBattleGraphValue(BattleGraphType::KILL, 1, 1.9f);
  Controller().AddBattleGraphValue(BattleGraphType::DAMAGE, 1, 3.0f);
  EXPECT_EQ(Controller().GetBattleGraphData(), "0;0;0;0;1;3;0;0" + Zeros(152));
}

TEST_F(Statistics, TotalsAreDoublesOfTheFloatValuesTruncatedInTheText) {
  StartBattle(GameModeType::CAMPAIN);
  Controller().AddBattleGraphValue(BattleGraphType::DAMAGE, 0, 1500.7f);
  Controller().AddBattleGraphValue(BattleGraphType::HIT, 0, 300.0f);
  EXPECT_EQ(Controller().GetBattleGraphData(), "1500;300;0" + Zeros(27));
  StartBattle(GameModeType::CAMPAIN);
  // 0.9f is slightly below 0.9, so the ten additions give about 8.9999998. Truncated that is 8,
  // where rounding would show 9. Slot 3 starts at index 3 * 3 = 9.
  for (int k = 0; k < 10; ++k) Controller().AddBattleGraphValue(BattleGraphType::DAMAGE, 3, 0.9f);
  EXPECT_DOUBLE_EQ(Controller().GetBattleGraphFloatValue(3, BattleGraphType::DAMAGE),
                   10 * static_cast<double>(0.9f));
  EXPECT_EQ(Controller().GetBattleGraphIntValueList()[9], 8);
  // Negative totals truncate toward zero.
  Controller().AddBattleGraphValue(BattleGraphType::HEAL, 4, -2.5f);
  // Index 14 is 4 * 3 + 2, the heal of slot 4. Rounding down would give -3 here.
  EXPECT_EQ(Controller().GetBattleGraphIntValueList()[14], -2);
  EXPECT_EQ(Controller().GetBattleGraphFloatValue(3, BattleGraphType::KILL), 0.0);
  // This mode has slots 0 to 9, so 10 and -1 lie just outside on either end; both read as 0.0
  // instead of failing.
  EXPECT_EQ(Controller().GetBattleGraphFloatValue(10, BattleGraphType::DAMAGE), 0.0);
  EXPECT_EQ(Controller().GetBattleGraphFloatValue(-1, BattleGraphType::DAMAGE), 0.0);
}

TEST_F(Statistics, TheHpMpTextGivesRatiosOfTheMainUnitsPerSlot) {
  StartBattle(GameModeType::CAMPAIN);
  MainUnit(true, 0, 1000.0f, 500.0f, 100.0f, 25.0f);
  // HP ratios are scaled by 100000 and MP ratios by 10000: 500 / 1000 becomes 50000 and 25 / 100
  // becomes 2500. The 18 zeros are the nine slots without a unit.
  EXPECT_EQ(Controller().GetUnitHPMPString(), "50000;2500" + Zeros(18));
  // The enemy side follows the player's; ratios truncate toward zero.
  MainUnit(false, 6, 3.0f, 1.0f, 3.0f, 2.0f);
  EXPECT_EQ(Controller().GetUnitHPMPString(), "50000;2500" + Zeros(10) + ";33333;6666" + Zeros(6));
  // A maximum of 0 reports 0.
  StartBattle(GameModeType::CAMPAIN);
  // The current values are above 0 on purpose: dividing 10 by a maximum of 0 would give infinity,
  // which has no usable integer form.
  MainUnit(true, 1, 0.0f, 10.0f, 0.0f, 10.0f);
  EXPECT_EQ(Controller().GetUnitHPMPString(), "0" + Zeros(19));

  // Two numbers per slot, so these stand for 20, 11 and 40 slots, the same slot counts as in the
  // statistics text.
  const std::pair<GameModeType, size_t> sizes[] = {{GameModeType::PVE_RANKING, 40},
                                                   {GameModeType::WORLDBOSS, 22},
                                                   {GameModeType::GUILD_WAR, 80}};
  for (auto [mode, numbers] : sizes) {
    StartBattle(mode);
    const std::string text = Controller().GetUnitHPMPString();
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), ';')) + 1, numbers)
        << engine::enum_name(mode);
  }
}

TEST_F(Statistics, AUsedGuildWarSupportSlotWithoutItsUnitReportsFullHp) {
  StartBattle(GameModeType::GUILD_WAR);
  // No unit is placed at all, so whatever differs from 0 in the text comes from these flags alone.
  // Their index counts the support slots of one side, from 0.
  Stage().CurrentSupportSlotUseInfo_Ally = std::vector<bool>{true, false};
  Stage().CurrentSupportSlotUseInfo_Enemy = std::vector<bool>{false, false, true};
  const std::string text = Controller().GetUnitHPMPString();
  std::vector<std::string> numbers;
  // On the last number find returns npos; the length npos - start is then far too large, which
  // substr cuts to the rest of the text, and the loop ends after that number is stored.
  for (size_t start = 0;;) {
    const size_t end = text.find(';', start);
    numbers.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  ASSERT_EQ(numbers.size(), 80u);
  for (size_t k = 0; k < numbers.size(); ++k) {
    // Ally slot 10 (support 0) and enemy slot 32 (support 2) are the used ones.
    const bool used = k == 2 * 10 || k == 2 * 32;
    EXPECT_EQ(numbers[k], used ? "100000" : "0") << k;
  }
}

TEST_F(Statistics, ACopyReplacesThePasteListAndFillsAListThatWasEmpty) {
  StartBattle(GameModeType::CAMPAIN);
  Controller().AddBattleGraphValue(BattleGraphType::DAMAGE, 2, 5.0f);
  InGameController::GraphList paste;
  InGameController::CopyGraphList(&Controller().m_lisGraphValue, paste);
  ASSERT_EQ(paste.size(), 10u);
  EXPECT_EQ(paste[2]->TotalDamage, 5.0);
  EXPECT_NE(paste[2].get(), Controller().m_lisGraphValue[2].get());  // copies, not shares
  // A null source leaves the paste list as it was, while a shorter source below shrinks it to its
  // own size instead of overwriting just the first entries.
  InGameController::CopyGraphList(nullptr, paste);
  EXPECT_EQ(paste.size(), 10u);
  InGameController::GraphList shorter{std::make_shared<Battle::BattleGraphValue>()};
  InGameController::CopyGraphList(&shorter, paste);
  EXPECT_EQ(paste.size(), 1u);
}

TEST_F(Statistics, SideListsShareTheSlotsOfTheirRange) {
  StartBattle(GameModeType::PVE_RANKING);
  const auto ally = Controller().GetBattleGraphValueList_ForPveRanking(true);
  const auto enemy = Controller().GetBattleGraphValueList_ForPveRanking(false);
  ASSERT_EQ(ally.size(), 10u);
  ASSERT_EQ(enemy.size(), 10u);
  // The side list holds the same objects as the controller, so the position info set below, after
  // the lists were fetched, is still visible through enemy[0].
  EXPECT_EQ(enemy[0].get(), Controller().m_lisGraphValue[10].get());
  Controller().SetGraphicPositionInfo(10, "skin", 7, 2, 30, 5);
  Controller().SetGraphicPositionInfo(20, "none", 1, 1, 1, 1);  // ignored
  EXPECT_EQ(enemy[0]->skinName, "skin");
  EXPECT_EQ(enemy[0]->grade, 5);
  StartBattle(GameModeType::WORLDBOSS);
  EXPECT_EQ(Controller().GetBattleGraphValueList_ForWorldBoss(false).size(), 1u);
  StartBattle(GameModeType::GUILD_WAR);
  EXPECT_EQ(Controller().GetBattleGraphValueList_ForGuildWar(true).size(), 20u);
}

TEST_F(Statistics, ThePopupOfTheModeGetsItsSides) {
  struct Case {
    GameModeType mode;
    std::string popup;
    size_t ally, enemy;
  };
  const Case cases[] = {{GameModeType::CAMPAIN, "BattleGraphPopup", 5, 5},
                        {GameModeType::PVE_RANKING, "BattleGraphPopup", 10, 10},
                        {GameModeType::WORLDBOSS, "BattleGraphPopup_WorldBoss", 10, 1}};
  for (const Case& c : cases) {
    StartBattle(c.mode);
    // The recorder keeps adding popups across the cases, so it is emptied to make graphs[0] the
    // one of this case.
    result.graphs.clear();
    Stage().CurrentBattleState_Origin = Battle::BattleStateType::REPLAY_SELECT;
    Controller().ShowBattleGraph(true);
    ASSERT_EQ(result.graphs.size(), 1u);
    EXPECT_EQ(result.graphs[0].name, c.popup);
    EXPECT_TRUE(result.graphs[0].selectReplay);
    EXPECT_EQ(result.graphs[0].ally.size(), c.ally);
    EXPECT_EQ(result.graphs[0].enemy.size(), c.enemy);
  }
}

TEST_F(Statistics, TheGuildWarPopupMarksThePlayersGuild) {
  struct Case {
    std::string allyName, playerGuild;
    bool allyIsOurs;
  };
  // An ally guild without a name counts as the player's own. In each case exactly one side is
  // marked: the second guild gets the opposite of the first.
  const Case cases[] = {{"", "Ours", true}, {"Ours", "Ours", true}, {"Theirs", "Ours", false}};
  for (const Case& c : cases) {
    StartBattle(GameModeType::GUILD_WAR);
    result.graphs.clear();
    Stage().CurrentGuildWarGuildInfo_Ally.guildName = c.allyName;
    result.guildName = c.playerGuild;
    Controller().ShowBattleGraph(false);
    ASSERT_EQ(result.graphs.size(), 1u);
    const auto& popup = result.graphs[0];
    EXPECT_EQ(popup.name, "BattleGraphPopup_GuildWar");
    ASSERT_EQ(popup.guilds.size(), 2u);
    EXPECT_EQ(popup.guilds[0].info.guildName, c.allyName);
    EXPECT_EQ(popup.guilds[0].isOurs, c.allyIsOurs) << c.allyName;
    EXPECT_EQ(popup.guilds[1].isOurs, !c.allyIsOurs) << c.allyName;
  }
}

}  // namespace
