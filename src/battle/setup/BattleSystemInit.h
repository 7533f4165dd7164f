#pragma once
// The scene object that connects a scene to the battle controller. In the battle scene it
// prepares the battle of the current game mode: it subscribes the mode's spawn routine to the
// controller's spawn event, shows the battle HUD or the troop popup, and places every unit of
// both line-ups with its position index, buffs, HP and MP. In the lobby it runs the idle battle
// behind the campaign window. The spawn points are scene data (BuildBattleScene invents them).
//
// Line-ups draw nothing at random except the guild-war support units' points, which come from
// the battle generator; the idle battle's placement uses the engine's general generator.

#include <cstdint>
#include <vector>

#include "battle/InGameController.h"
#include "battle/buff/BuffID.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

class UnitSpawnInfo;
namespace engine {
class World;
}

class BattleSystemInit : public engine::Component {
 public:
  enum class SpawnUnitType : int32_t { NONE = 0, GUILD_SUPPORT = 1, WORLD_BOSS = 2 };

  // ---- Scene references ---------------------------------------------------------------------
  // Where the idle battle is drawn: the safe area takes the campaign window's anchored position,
  // the spawn parent its y.
  engine::ui::Vec2 SafeAreaAnchoredPosition{};
  float SpawnParentPosY = 0.0f;
  // The darkening sprite of skill cut-ins: its alpha and the alpha it fades to (a linear tween on
  // unscaled time, targeting this component).
  bool HasSkillFadeSprite = false;
  float SkillFadeAlpha = 0.0f;
  float SkillFadeTargetAlpha = 0.0f;

  std::vector<engine::Transform*> spawnPosListAlly_Idle, spawnPosListEnemy_Idle;
  std::vector<engine::Transform*> spawnPosListAlly, spawnPosListEnemy;
  std::vector<engine::Transform*> spawnPosListAlly_Big, spawnPosListEnemy_Big;
  std::vector<engine::Transform*> spawnPosListAlly_WorldBoss;
  std::vector<engine::Transform*> spawnPosListAlly_PVE, spawnPosListEnemy_PVE;

  // ---- State ----------------------------------------------------------------------------------
  bool m_bBattleScene = false;
  Battle::GameModeType m_eGameModeType = Battle::GameModeType::NONE;
  int32_t m_nGuildBattlePositionIndex_Ally = 0;
  int32_t m_nGuildBattlePositionIndex_Enemy = 20;
  // The demo's wave points, taken when the battle is prepared.
  std::vector<engine::Transform*> m_lisDemoSpawnPoints;

  // The spawn points of a side in the current mode.
  const std::vector<engine::Transform*>& GetSpawnPosList(bool player) const;
  engine::Vec3 GetIdleAllySpawnPOS() const;

  // The start of the object in its scene, run again when a battle restarts inside the loaded
  // scene (InGameController::StartBattleSceneLocalScripts): registers with the controller, then
  // prepares the battle scene or waits for the lobby's campaign menu.
  virtual void Start();
  void InitalizeEvent();
  void InitializeForIdle();
  void ShowTroopPopup();
  void SetRectTransAnchor(engine::ui::Vec2 position) { SafeAreaAnchoredPosition = position; }
  void SetRectTransPosY(float y) { SpawnParentPosY = y; }

  // Places one unit: unitIndex and posIndex count from 1.
  void SpawnUnit(int32_t unitIndex, int32_t posIndex, bool player, SpawnUnitType type);
  // A guild-war support unit at a random one of the points 19 to 27.
  virtual void SpawnUnit_Support(int32_t unitIndex, bool player);

  // Spawn routines of OnCallSpawnUnits.
  void HandleSpawnUnitsForInGameBattle();
  void HandleSpawnUnitsForInGameBattle_Big();
  void HandleSpawnUnitsForPveRanking();
  void HandleSpawnUnitsForWorldBoss();
  void HandleSpawnUnitsForDPSTest();
  void HandleSpawnUnitsForInGameDemo();
  void HandleSpawnAllyUnitsForIdleBattle();
  // The wave points of the demo and of the idle battle.
  void HandleSetSpawnPointsForDemo();
  void HandleSetSpawnPointsForIdle();

  void HandleSpriteActive(bool active);
  void HandleCheckChangeMainMenu(bool campaignShown);

  // The "Battle" scene: the initializer with invented spawn points in the counts the modes need
  // (5 a side in the ordinary lists, 10 in the world-boss and PvE lists, 27 in the guild-war
  // lists, one idle ally point and two idle enemy points), and the darkening sprite.
  static BattleSystemInit* BuildBattleScene(engine::World& world);

 protected:
  void on_start() override { Start(); }
  void on_destroy() override;

 private:
  bool m_bWaitIdleInit = false;
  // Subscribes a routine to the controller's spawn event once.
  void Subscribe(void (BattleSystemInit::*routine)());
  void Unsubscribe(void (BattleSystemInit::*routine)());
};
