// The guild's war state as the formation editor reads it: which captain a deck position asks
// for, a member's hero among the side's most-used heroes, the player's own rank; and the deck save
// against the loopback game server: what GuildWar/UpdateDeck sends, the reply's defence heroes
// handed to the callback, and a refused save calling nobody.

#include "content/guild/GuildManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Position = D::GuildWarPosition;

class GuildWarState : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    ASSERT_TRUE(TableManager::Init(registrytest::MakeMinimalGroup()).ok());
    contenttest::LogIn(game_);
    Done();
  }
  GuildManager& guild() { return *GuildManager::Instance(); }
};

Shared<D::SStatBonusHero> MostHero(int32_t heroid, int64_t player) {
  auto h = std::make_shared<D::SStatBonusHero>();
  h->heroid = heroid;
  h->playerid = player;
  return h;
}

TEST_F(GuildWarState, EachDeckPositionAsksForItsSidesCaptainAndHeroes) {
  guild().currentAttackCaptainPlayer = std::make_shared<D::SGuildWarPlayer>();
  guild().currentAttackCaptainPlayer->playerid = 1;
  guild().currentDefenseCaptainPlayer = std::make_shared<D::SGuildWarPlayer>();
  guild().currentDefenseCaptainPlayer->playerid = 2;
  guild().currentAttackMostHeroList = MakeSharedList<Shared<D::SStatBonusHero>>();
  guild().currentAttackMostHeroList->push_back(MostHero(5, 30));
  guild().currentDefenseMostHeroList = MakeSharedList<Shared<D::SStatBonusHero>>();
  guild().currentDefenseMostHeroList->push_back(MostHero(5, 31));
  struct Case {
    Position position;
    int64_t captain;
    int64_t owner;  // whose hero 5 the side lists
  };
  const Case cases[] = {
      {Position::AttackCaptain, 1, 30}, {Position::Attacker, 1, 30},
      {Position::DefendCaptain, 2, 31}, {Position::Defender, 2, 31},
      {Position::General, 2, 31},       {Position::None, 2, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.position));
    EXPECT_EQ(guild().GetGuildWarCaptain(c.position)->playerid, c.captain);
    ASSERT_NE(guild().GetCurrentMostHero(c.position, c.owner, 5), nullptr);
    // The same hero id of the other side's member, or another hero of the member: none.
    EXPECT_EQ(guild().GetCurrentMostHero(c.position, c.owner == 30 ? 31 : 30, 5), nullptr);
    EXPECT_EQ(guild().GetCurrentMostHero(c.position, c.owner, 6), nullptr);
  }
  // The player's rank is that of the own member record, an ordinary member without one.
  EXPECT_EQ(guild().GetLocalPlayerGuildPosition(), GuildDefine::GUILD_POSITION::NORMAL);
  auto own = std::make_shared<D::SGuildMember>();
  own->playerid = AccountManager::Instance()->PlayerID();
  own->position = 2;
  guild().m_playerGuildMemberList->push_back(own);
  EXPECT_EQ(guild().GetLocalPlayerGuildPosition(), GuildDefine::GUILD_POSITION::MASTER);
}

TEST_F(GuildWarState, TheDeckSaveSendsItsTypeTacticAndPlacesAndHandsBackTheDefenceHeroes) {
  const std::string ids = "u1;;u3;;;;;;;;u9;;;;;;;;;";
  Answer(Area::GuildWar, Action::UpdateDeck,
         R"("defheroes":[{"heroid":3,"tableid":101,"playerid":40,"uniqueid":"u3"}])");
  std::vector<int32_t> got;
  int calls = 0;
  guild().Send_GuildWarUpdateDeck(1, 5, ids, [&](SharedList<Shared<D::SLegionHero>> heroes) {
    ++calls;
    for (const auto& h : *heroes) got.push_back(h->heroid);
  });
  Done();
  const auto sent = game_.requests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().path, "/GuildWar/UpdateDeck");
  EXPECT_EQ(sent.back().fields, (gametest::Fields{{"type", "1"},
                                                  {"tacticid", "5"},
                                                  {"uniqueids", ids},
                                                  {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, (std::vector<int32_t>{3}));

  // A refused save reaches no callback.
  game_.answer_result(Area::GuildWar, Action::UpdateDeck, 5);
  guild().Send_GuildWarUpdateDeck(0, 1, ids, [&](auto) { ++calls; });
  Done();
  EXPECT_EQ(calls, 1);
}

}  // namespace
