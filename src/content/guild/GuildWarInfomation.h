#pragma once
// The guild war information the guild manager holds and the war screens copy: the red-dot news
// flags, the guild's war points, rank, ranking and tactics, the reward step, the tickets, the
// captain sides and the guild's war combat power, built from the war enter reply. The tickets stay
// 0 until the opponent search or a ticket purchase sets them.

#include <cstdint>

#include "engine/base/shared.h"
#include "model/define/PlayerRecords.h"
#include "net/protocol/GuildWarRecords.h"

struct GuildWarInfomation {
  bool newForm = false;
  bool newMyHero = false;
  int32_t guildPoint = 0;
  int32_t guildRank = 0;
  SharedList<Shared<ZKShare::Define::SGuildWar>> rankguilds;
  SharedList<int32_t> tactics;
  int32_t rewardIndex = 0;
  int32_t ticket = 0;
  int32_t buylimit = 0;
  int32_t newauth = 0;  // ZKShare::Define::GuildWarAuth
  int32_t myauth = 0;   // ZKShare::Define::GuildWarAuth
  int64_t cp = 0;
  ZKShare::Define::SGuildWarReward newreward;

  GuildWarInfomation() = default;
  explicit GuildWarInfomation(const ServerProtocol::ResGuildWarEnter& res)
      : newForm(res.newform),
        newMyHero(res.newmyhero),
        guildPoint(res.myguildpoint),
        guildRank(res.myguildrank),
        rankguilds(res.rankguilds),
        tactics(res.tacticids),
        rewardIndex(res.rewardindex),
        newauth(res.newauth),
        myauth(res.warauth),
        cp(res.myguildcp),
        newreward(res.newreward ? *res.newreward : ZKShare::Define::SGuildWarReward{}) {}
};
