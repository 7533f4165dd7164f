#pragma once
// What is fought next: the game mode, how the battle is started, its seed and its replay text.
// The battle controller reads these at every initialization; the entry operations of each mode
// write them.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "model/define/ServerEnums.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/rows/BattleStageTables.h"

namespace Battle {

#define ZK_ENUM_Battle_GameModeType(X)                                                         \
  X(NONE, 0) X(CAMPAIN, 1) X(DEMO, 2) X(DPS, 3) X(IDLE, 4) X(TOWER, 5) X(TOWER_FACTION, 6)      \
  X(ARENA, 7) X(ARENA_HIGH, 8) X(MAZE, 9) X(FRIEND_BATTLE, 10) X(GUILD_WAR, 11)                 \
  X(GUILD_HUNT, 12) X(DUNGEON, 13) X(WORLDBOSS, 14) X(PVE_RANKING, 15) X(LAST, 16)
ENGINE_ENUM(GameModeType, int32_t, ZK_ENUM_Battle_GameModeType)

#define ZK_ENUM_Battle_BattleStateType(X)                                                      \
  X(NONE, 0) X(NORMAL, 1) X(NORMAL_NO_TROOP, 2) X(REPLAY_SELECT, 3) X(REPLAY_CURRENT, 4)        \
  X(CUSTOM, 6) X(TUTORIAL, 7)
ENGINE_ENUM(BattleStateType, int32_t, ZK_ENUM_Battle_BattleStateType)

}  // namespace Battle

namespace engine::ui {
struct Sprite;
class Image;
}  // namespace engine::ui

class BattleStageManager : public Singleton::Component::SingletonComponent<BattleStageManager> {
 public:
  // The mode of the battle; NONE until a battle is prepared.
  Battle::GameModeType CurrentGameMode = Battle::GameModeType::NONE;
  // How the battle is started.
  Battle::BattleStateType CurrentBattleState = Battle::BattleStateType::NONE;
  // How the battle was started, kept on entering the battle scene for the return to the lobby.
  Battle::BattleStateType CurrentBattleState_Origin = Battle::BattleStateType::NONE;
  // A guild-war test battle is fought as the attacking side's captain.
  bool GuildWarTest_IsAttackCaptain = false;
  // The stage row of stage-based battles, or none.
  const TableData::TableData_Stagebattle* CurrentStageData = nullptr;
  // The seed of the battle's generator.
  int32_t CurrentRandomSeed = 0;
  // The replay text (manual-cast record) of the battle to replay, or of the last battle.
  std::string CurrentStageReplayData;
  // The unit table id of the player's own hero in the guild-war ally deck, 0 when none (set by
  // the guild-war line-ups: completed by the battle set-up work).
  int32_t CurrentGuildWarMyUnitID = 0;

  // The stage is the event boss: its row's battle type is "EVENTBOSS".
  bool IsEventBoss1st() const {
    return CurrentStageData != nullptr &&
           CurrentStageData->BattleType == engine::enum_name(ZKShare::Define::BattleType::EVENTBOSS);
  }

  void SetCurrentBattleState(Battle::BattleStateType state) { CurrentBattleState = state; }

  void SetCurrentStageReplayData(std::string data) {
    CurrentStageReplayData = std::move(data);
  }

  // ---- Guild-war supporters and unit counts (completed by the battle set-up work) ----------------
  // Each side's support spawn list, the skin of its strongest supporter and its remaining units.
  std::vector<UnitSpawnInfo> CurrentSupportUnitSpawnInfoList_Ally, CurrentSupportUnitSpawnInfoList_Enemy;
  int32_t CurrentMaxCPSupportUnitSkinID_Ally = 0, CurrentMaxCPSupportUnitSkinID_Enemy = 0;
  int32_t CurrentGuildBattleUnitCount_Ally = 0, CurrentGuildBattleUnitCount_Enemy = 0;
  const std::vector<UnitSpawnInfo>& GetCurrentSupportUnitSpawnInfoList(bool ally) const {
    return ally ? CurrentSupportUnitSpawnInfoList_Ally : CurrentSupportUnitSpawnInfoList_Enemy;
  }
  // Decrements the side's count; the new value.
  int32_t DiscountGuildBattleUnitCount(bool ally) {
    return --(ally ? CurrentGuildBattleUnitCount_Ally : CurrentGuildBattleUnitCount_Enemy);
  }
  int32_t GetCurrentGuildBattleUnitCount(bool ally) const {
    return ally ? CurrentGuildBattleUnitCount_Ally : CurrentGuildBattleUnitCount_Enemy;
  }

  // ---- Battle backgrounds ------------------------------------------------------------------------
  // The background of a mode: a fixed name per mode, the event boss's own in guild hunts, the
  // stage row's BG_IMG for the stage modes (empty without a stage row).
  std::string GetChapterBackgroundName(Battle::GameModeType mode) const;
  std::string GetChapterBackgroundNameWithCurrentGameMode() const {
    return GetChapterBackgroundName(CurrentGameMode);
  }
  // The background of a mode as a sprite of the in-game texture bundle (its "png" picture), or
  // none when the mode names none or the picture is missing.
  std::shared_ptr<const engine::ui::Sprite> GetChapterBGSpriteWithGameMode(Battle::GameModeType mode) const;
  // The formation editor's background: the image takes the mode's sprite when one is found and
  // is left unchanged otherwise; the guild-war form takes the support view's or the battle's.
  void ChangeForegroundImageMatchStage(engine::ui::Image* image, Battle::GameModeType mode) const;
  void ChangeForegroundImageMatchStage_ForGuildBattle(engine::ui::Image* image, bool supportView) const;

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
