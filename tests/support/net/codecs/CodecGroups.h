#pragma once
// The codec files of the loopback game server, one per group of areas.

#include "support/net/LoopbackGameServer.h"

namespace gametest::codec {

void AddAccountCodecs(CodecTable& table);
void AddHeroCodecs(CodecTable& table);
void AddCampaignCodecs(CodecTable& table);
void AddArenaCodecs(CodecTable& table);
void AddGuildCodecs(CodecTable& table);
void AddDungeonCodecs(CodecTable& table);
void AddHousingCodecs(CodecTable& table);
void AddSocialCodecs(CodecTable& table);
void AddShopCodecs(CodecTable& table);

}  // namespace gametest::codec
