#pragma once
// The tuning of the members who walk on the guild field: how long a run between cells takes and
// how fast its animation plays, how many cells a walker looks ahead, its scale, and how long and
// how many moves it rests. The values are a data asset (GuildCharacterDataAsset) made with the
// content tools; the defaults below are what a new record holds.

#include <cstdint>

#include "core/DataAsset.h"
#include "engine/io/json.h"

// clang-format off
#define ZK_FIELDS_GuildCharacterData(F, W)                                                 \
  F(float, runTime, 1.0f)                                                                  \
  F(float, runAnimTimeScale, 1.0f) F(int32_t, tileFindCount, 6) F(float, scale, 0.08f)     \
      F(float, minRestTime, 10.0f) F(float, maxRestTime, 10.0f) F(int32_t, minRestMove, 5) \
          F(int32_t, maxRestMove, 10)
// clang-format on

struct GuildCharacterData {
  ENGINE_FIELDS(GuildCharacterData, ZK_FIELDS_GuildCharacterData)
};

using GuildCharacterDataAsset = DataAsset<GuildCharacterData>;
