#pragma once
// The run mini game's settings: the name prefixes and counts of its tile-set templates, the branch
// choice's distance, the jump and fall tuning, the runner's place, the background scroll, the
// pickup effects' heights, and its sounds and music. The values are a data asset
// ("RunGameSettings" of the ScriptableData bundle, Define_RunGame::Settings); a field the asset
// leaves out keeps the value a new record holds, given here.

#include <cstdint>
#include <string>

#include "core/DataAsset.h"
#include "engine/io/json.h"

// clang-format off
#define ZK_FIELDS_RunGameSettings(F, W)                                                            \
  F(int32_t, UnitID, 10)                                                                           \
  F(int32_t, UnitGrade, 10) F(std::string, StartpointName, "Startpoint_")                          \
      F(int32_t, StartpointCount, 0) F(std::string, DestinationName, "Destination_") F(            \
          int32_t, DestinationCount, 0) F(std::string, StraightlineName, "Straightline_")          \
          F(int32_t, StraightlineCount, 0) F(std::string, CrosslineName, "crossline_") F(          \
              int32_t, CrosslineCount, 0) F(int32_t, CrossSelectCount, 4)                          \
              F(float, JumpCooltime, 0.1f) F(float, FallStartSpeed, 1.5f) F(                       \
                  float, UnitPositionX, -130.0f) F(float, BackgroundSpeed, 0.1f)                   \
                  F(float, RewardDownEffectPositionY, 35.0f) F(                                    \
                      float, RewardUpEffectPositionY, 125.0f) F(std::string, SFX_Jump, "Run_Jump") \
                      F(std::string, SFX_Hit, "Run_Hit") F(std::string, SFX_Slip, "Run_Slip")      \
                          F(std::string, SFX_Reward1, "Reward1")                                   \
                              F(std::string, SFX_Reward2, "Reward2")                               \
                                  F(std::string, SFX_Reward3, "Reward3")                           \
                                      F(std::string, SFX_Reward4, "Reward4")                       \
                                          F(std::string, SFX_RewardLife, "")                       \
                                              F(std::string, BGM_Default, "Bgm_Run")               \
                                                  F(std::string, BGM_Clear, "Stage_Clear")         \
                                                      F(std::string, BGM_Failed, "Stage_Fail")
// clang-format on

struct RunGameSettings {
  ENGINE_FIELDS(RunGameSettings, ZK_FIELDS_RunGameSettings)
};

using RunGameSettingsAsset = DataAsset<RunGameSettings>;
