#pragma once
// The codec files of the loopback game server, one per group of areas.

#include "support/net/LoopbackGameServer.h"

namespace gametest::codec {

void AddAccountCodecs(CodecTable& table);
void AddHeroCodecs(CodecTable& table);
void AddTroopCodecs(CodecTable& table);
void AddCampaignCodecs(CodecTable& table);
void AddBountyCodecs(CodecTable& table);
void AddArenaCodecs(CodecTable& table);
void AddGuildCodecs(CodecTable& table);
void AddGuildWarCodecs(CodecTable& table);
void AddDungeonCodecs(CodecTable& table);
void AddHousingCodecs(CodecTable& table);
void AddFriendCodecs(CodecTable& table);
void AddQuestCodecs(CodecTable& table);
void AddShopCodecs(CodecTable& table);

}  // namespace gametest::codec
