// The guild's shared records and its war calendar on the test clock: the season number and start,
// the battle phase and the blocked minutes before midnight; the war information built from the
// war enter reply; the organisation status of a position from its table rows and the manager's
// cache of it; the walkers' tuning asset and the names of the guild's enumerations.

#include <gtest/gtest.h>

#include <string>

#include "content/guild/GuildManager.h"
#include "content/guild/GuildWarInfomation.h"
#include "core/TimeManager.h"
#include "model/content/guild/GuildCharacterData.h"
#include "model/content/guild/GuildDefine.h"
#include "support/ClockFixture.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/GuildWarTables.h"

namespace {

namespace D = ZKShare::Define;
using testsupport::At;

class GuildCalendar : public testsupport::ClockWorld {
 protected:
  GuildManager& guild() { return *GuildManager::Instance(); }
};

TEST_F(GuildCalendar, SeasonsOfFourteenDaysEndInThreeDaysOfBattleAndBlockedMinutesBeforeMidnight) {
  struct Case {
    engine::DateTime now;
    int32_t season;
    engine::DateTime next;
    bool battle;
    bool blocked;
  };
  const Case cases[] = {
      // The anchor's day, and its last day: one season.
      {At(2020, 1, 13, 12), 1, At(2020, 1, 27), false, false},
      {At(2020, 1, 26, 12), 1, At(2020, 1, 27), true, false},
      // Four weeks on: season 3.
      {At(2020, 2, 10, 12), 3, At(2020, 2, 24), false, false},
      // Before the anchor the days truncate toward zero: still the first season.
      {At(2020, 1, 10, 12), 1, At(2020, 1, 27), false, false},
      // The battle phase begins exactly 72 hours before the next season; both instants lie in
      // the blocked minutes before that midnight (4320 whole minutes left).
      {At(2020, 1, 24), 1, At(2020, 1, 27), true, true},
      {At(2020, 1, 23, 23, 59, 59), 1, At(2020, 1, 27), false, true},
      {At(2020, 1, 24, 0, 0, 1), 1, At(2020, 1, 27), true, false},
      // 1450 minutes left: not blocked; 1449 (truncated): blocked.
      {At(2020, 1, 25, 23, 50), 1, At(2020, 1, 27), true, false},
      {At(2020, 1, 25, 23, 50, 30), 1, At(2020, 1, 27), true, true},
      {At(2020, 1, 24, 23, 55), 1, At(2020, 1, 27), true, true},
      {At(2020, 1, 24, 23, 49), 1, At(2020, 1, 27), true, false},
      // The season's last day is never blocked.
      {At(2020, 1, 26, 23, 55), 1, At(2020, 1, 27), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.to_iso());
    ServerAt(c.now);
    EXPECT_EQ(guild().GetGuildWarSeason(), c.season);
    EXPECT_EQ(guild().GetSeasonNextTime(), c.next);
    EXPECT_EQ(guild().GetSeasonStartTime(0), c.next - engine::TimeSpan::from_days(14));
    EXPECT_EQ(guild().IsPossiableGuildWar(), c.battle);
    EXPECT_EQ(guild().IsImpossibleGuildWarBattleTime(), c.blocked);
    EXPECT_EQ(guild().GetGuildWarBattleTime(), c.next - c.now);
  }
  ServerAt(At(2020, 1, 24));
  EXPECT_EQ(guild().GetGuildWarReadyTime().ticks(), 0);
  ServerAt(At(2020, 1, 24, 1));
  EXPECT_EQ(guild().GetGuildWarReadyTime(), -engine::TimeSpan::from_hours(1));
}

TEST_F(GuildCalendar, TheWarInformationTakesTheEnterReplyAndStartsWithoutTickets) {
  const auto res = testsupport::Decode<ServerProtocol::ResGuildWarEnter>(
      R"({"result":0,"newform":true,"newmyhero":false,"rankguilds":[{"guildid":4}],
          "myguildrank":3,"myguildpoint":120,"myguildcp":9000000000,"rewardindex":2,
          "newauth":1,"newreward":{"rank":5,"index":6},"warauth":2,"tacticids":[7,8]})");
  const GuildWarInfomation info(res);
  EXPECT_TRUE(info.newForm);
  EXPECT_FALSE(info.newMyHero);
  EXPECT_EQ(info.guildPoint, 120);
  EXPECT_EQ(info.guildRank, 3);
  ASSERT_EQ(info.rankguilds->size(), 1u);
  EXPECT_EQ(info.rankguilds->front()->guildid, 4);
  EXPECT_EQ(*info.tactics, (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(info.rewardIndex, 2);
  EXPECT_EQ(info.ticket, 0);
  EXPECT_EQ(info.buylimit, 0);
  EXPECT_EQ(info.newauth, 1);
  EXPECT_EQ(info.myauth, 2);
  EXPECT_EQ(info.cp, 9000000000);
  EXPECT_EQ(info.newreward.rank, 5);
  EXPECT_EQ(info.newreward.index, 6);
  // A reply without a waiting reward holds an empty one.
  const GuildWarInfomation bare(
      testsupport::Decode<ServerProtocol::ResGuildWarEnter>(R"({"result":0})"));
  EXPECT_EQ(bare.newreward.rank, 0);
}

TEST_F(GuildCalendar, ThePositionsStatusComesFromItsRowsAndIsCachedPerPosition) {
  auto group = registrytest::MakeMinimalGroup();
  const struct {
    const char* position;
    const char* key;
    const char* value;
  } rows[] = {
      {"AttackCaptain", "MaximumDispatch", "5"},
      {"AttackCaptain", "Unknown", "True"},  // names no field: skipped
      {"AttackCaptain", "AttackSetting", "True"},
      {"General", "Combat", "True"},
  };
  for (const auto& r : rows) {
    auto row = registrytest::AddRow(group->GuildWarOrganizeTable);
    row->Position = r.position;
    row->Key = r.key;
    row->Valuse = r.value;
  }
  ASSERT_TRUE(TableManager::Init(group).ok());

  const GuildPositionStatus captain(D::ArenaType::GuildWar, D::GuildWarPosition::AttackCaptain);
  EXPECT_EQ(captain.Position, D::GuildWarPosition::AttackCaptain);
  EXPECT_EQ(captain.MaximumDispatch, 5);
  EXPECT_TRUE(captain.AttackSetting);
  EXPECT_FALSE(captain.Combat);
  // A position without rows keeps the defaults.
  const GuildPositionStatus defender(D::ArenaType::None, D::GuildWarPosition::Defender);
  EXPECT_EQ(defender.Position, D::GuildWarPosition::Defender);
  EXPECT_EQ(defender.MaximumDispatch, 0);

  // Never recorded: None, and the status of None.
  EXPECT_EQ(guild().GetCurrentMyGuildWarPosition(D::ArenaType::GuildWar),
            D::GuildWarPosition::None);
  EXPECT_EQ(guild().GetCurrentOrganizeStatus(D::ArenaType::GuildWar).Position,
            D::GuildWarPosition::None);
  guild().SetGuildWarPosition(D::ArenaType::GuildWar, D::GuildWarPosition::General);
  EXPECT_EQ(guild().GetCurrentMyGuildWarPosition(D::ArenaType::Arena), D::GuildWarPosition::None);
  EXPECT_TRUE(guild().GetCurrentOrganizeStatus(D::ArenaType::GuildWar).Combat);
  // The cache stands while the position is the same, and is rebuilt for another.
  guild().currentMyOrganizeStatus.MaximumDispatch = 42;
  EXPECT_EQ(guild().GetCurrentOrganizeStatus(D::ArenaType::GuildWar).MaximumDispatch, 42);
  guild().SetGuildWarPosition(D::ArenaType::GuildWar, D::GuildWarPosition::AttackCaptain);
  EXPECT_EQ(guild().GetCurrentOrganizeStatus(D::ArenaType::GuildWar).MaximumDispatch, 5);
  EXPECT_FALSE(guild().GetCurrentOrganizeStatus(D::ArenaType::GuildWar).Combat);
}

TEST(GuildDefinitions, TheWalkersTuningAssetKeepsTheDefaultsOfFieldsItLeavesOut) {
  const auto asset = GuildCharacterDataAsset::from_bytes("GuildCharacterData",
                                                         R"({"runTime":2.5,"maxRestMove":3})");
  ASSERT_NE(asset, nullptr);
  const GuildCharacterData& data = asset->record();
  EXPECT_EQ(data.runTime, 2.5f);
  EXPECT_EQ(data.maxRestMove, 3);
  EXPECT_EQ(data.tileFindCount, 6);
  EXPECT_EQ(data.scale, 0.08f);
  EXPECT_EQ(data.minRestMove, 5);
}

TEST(GuildDefinitions, TheNullMembersReadAndWriteAsNull) {
  using namespace GuildDefine;
  EXPECT_EQ(engine::enum_name(GUILD_TILE_TYPE::NULL_), "NULL");
  EXPECT_EQ(engine::enum_name(GUILD_MANAGE_BTN::NULL_), "NULL");
  EXPECT_EQ(engine::enum_name(GUILD_CHARACTER_MOVE_DESIRE::NULL_), "NULL");
  ASSERT_NE(engine::enum_table<GUILD_TILE_TYPE>().find("HOUSING"), nullptr);
  EXPECT_EQ(*engine::enum_table<GUILD_TILE_TYPE>().find("HOUSING"), GUILD_TILE_TYPE::HOUSING);
  ASSERT_NE(engine::enum_table<GUILD_MANAGE_BTN>().find("NULL"), nullptr);
  EXPECT_EQ(*engine::enum_table<GUILD_MANAGE_BTN>().find("NULL"), GUILD_MANAGE_BTN::NULL_);
  EXPECT_EQ(engine::to_underlying(GUILD_MANAGE_BTN::GUILD_KICK), 9);
}

}  // namespace
