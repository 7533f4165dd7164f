#include "battle/InGameController.h"

#include <cmath>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGamePools.h"
#include "battle/InGameServices.h"
#include "battle/InGameState.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CombatPresentation.h"
#include "core/Utils.h"
#include "engine/base/numeric.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Option_Game.h"
#include "tables/registry/Unit.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/GuildTables.h"

using Battle::GameModeType;
using Battle::InGameStateType;
namespace Constants = Battle::Constants;

namespace {

// std::fmod(x, y) for x >= y > 0, bit for bit, without the library's bit loop. Both are floats,
// so a quotient that is not a whole number is at least 1/2^24 away from every whole number, while
// the double quotient below 2^28 is off by less than 1/2^25: its truncation is fmod's quotient n.
// n * y (at most 28 + 24 bits) and x - n * y (fmod's exact result) are exact in double.
float RemainderOfSteps(float x, float y) {
  const double q = static_cast<double>(x) / static_cast<double>(y);
  if (!(q < 268435456.0)) return std::fmod(x, y);  // 2^28 and above, infinity or NaN
  const double n = static_cast<double>(static_cast<int64_t>(q));
  return static_cast<float>(static_cast<double>(x) - n * static_cast<double>(y));
}

}  // namespace

InGameController::InGameController() = default;
InGameController::~InGameController() = default;

int32_t InGameController::CalcUpdateCount(float& accumulator, float frameTime, float speed) {
  int32_t count = 0;
  accumulator += frameTime * speed;
  if (accumulator >= Constants::TARGET_DELTA_TIME) {
    // The usual frame makes one step, without the divisions: below two steps the difference is
    // exact (the two are within a factor of two of each other), and the rounded quotient stays
    // below 2 (the float below two steps is 2^-28 under it, more than 2^-23 of a step), so the
    // count and the remainder are the division's below, bit for bit.
    if (accumulator < 2.0f * Constants::TARGET_DELTA_TIME) {
      accumulator -= Constants::TARGET_DELTA_TIME;
      return 1;
    }
    count = engine::trunc_to_int32(std::floor(accumulator / Constants::TARGET_DELTA_TIME));
    accumulator = RemainderOfSteps(accumulator, Constants::TARGET_DELTA_TIME);
  }
  return count;
}

float InGameController::FrameDeltaTime() {
  engine::World* world = engine::World::current();
  return world != nullptr ? world->time().delta() : 0.0f;
}

GameModeType InGameController::CurrentGameMode() {
  return BattleStageManager::Instance()->CurrentGameMode;
}

bool InGameController::IsBattleScene() {
  engine::World* world = engine::World::current();
  return world != nullptr && world->active_scene() != nullptr &&
         world->active_scene()->name() == "Battle";
}

ZKShare::Define::EquipmentType InGameController::GetEquipmentTypeWithUnitID(int32_t _nUnitID) {
  using ZKShare::Define::EquipmentType;
  if (auto cached = m_DicEquipmentTypeWithUnitID.find(_nUnitID);
      cached != m_DicEquipmentTypeWithUnitID.end()) {
    return cached->second;
  }
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(_nUnitID);
  if (row == nullptr) return EquipmentType::NONE;
  const EquipmentType type = Utils::ParseEnum(row->EquipmentType, EquipmentType::NONE);
  m_DicEquipmentTypeWithUnitID.emplace(_nUnitID, type);
  return type;
}

// ---- Initialization ----------------------------------------------------------------------------

void InGameController::Init(bool _bReplay, bool _bIdle, int32_t _nRandomSeed) {
  IsPlayingBattle = true;

  // The camera sizes are taken once: the normal one at the first normal battle, the idle one at
  // the first idle battle. A normal battle reapplies its size every time.
  if (InGameServices* services = InGameServices::Installed; services && services->HasMainCamera()) {
    if (_bIdle) {
      if (CameraSizeOrigin_Idle == 0.0f)
        CameraSizeOrigin_Idle = services->GetMainCameraOrthographicSize();
    } else {
      if (CameraSizeOrigin == 0.0f) CameraSizeOrigin = services->GetMainCameraOrthographicSize();
      services->SetMainCameraOrthographicSize(CameraSizeOrigin);
    }
  }

  Constants::ResetBattleArea();

  const GameModeType mode = CurrentGameMode();
  IsIdle = _bIdle;
  IsReplay = _bReplay;
  IsArena = mode == GameModeType::ARENA || mode == GameModeType::ARENA_HIGH;
  IsWorldBossMode = mode == GameModeType::WORLDBOSS;
  IsAutoButtonDisable = IsReplay || IsArena || IsWorldBossMode;
  IsSimulation = false;
  IsGuildWar = mode == GameModeType::GUILD_WAR;
  m_nCurBattleWin = 0;

  // A second battle without the scene reset (the shown arena or guild-war fight after its
  // simulation) starts from an empty field.
  RemoveObjectAll(false);

  InitState();
  InitSystem(_nRandomSeed);
  InitObject();
  InitSpawn();
  InitCollision();
  InitUI();

  if (IsGuildWar) {
    CurrentGuildWarSupportInitMP = 0.0f;
    m_fGuildWarSupportAddMPCooltime = 1.0f;
  }
  if (InGameServices* services = InGameServices::Installed)
    services->SetOriginalVolumeForIngame(true);

  ChangeGameState(InGameStateType::INITIALIZE);
}

void InGameController::InitState() {
  m_CurGameState = nullptr;
  m_PrevGameState = nullptr;
  // The old phase objects may be running a frame's steps right now (a second Init from inside a
  // step): they are kept until the next frame begins.
  for (auto& [type, state] : m_dicInGameState) m_retiredStates.push_back(std::move(state));
  m_dicInGameState.clear();
  for (int32_t v = 0; v <= 13; ++v) {
    const auto type = static_cast<InGameStateType>(v);
    std::unique_ptr<InGameState> state;
    switch (type) {
      case InGameStateType::NONE:
      case InGameStateType::READY:
      case InGameStateType::PAUSE_SKILL:
        state = std::make_unique<InGameState_None>();
        break;
      case InGameStateType::INITIALIZE:
        state = std::make_unique<InGameState_Initialize>();
        break;
      case InGameStateType::PREVIEW:
        state = std::make_unique<InGameState_Preview>();
        break;
      case InGameStateType::PLAY:
        if (CurrentMode_IsGuildWar()) {
          state = std::make_unique<InGameState_Play_GuildWar>();
        } else {
          state = std::make_unique<InGameState_Play>();
        }
        break;
      case InGameStateType::PLAY_DPS:
        state = std::make_unique<InGameState_Play_DPS>();
        break;
      case InGameStateType::PLAY_DEMO:
        state = std::make_unique<InGameState_Play_Demo>();
        break;
      case InGameStateType::IDLE:
        state = std::make_unique<InGameState_Idle>();
        break;
      case InGameStateType::PAUSE:
        state = std::make_unique<InGameState_Pause>();
        break;
      case InGameStateType::GAMEOVER:
        state = std::make_unique<InGameState_GameOver>();
        break;
      case InGameStateType::WORLDBOSS_PREV:
        state = std::make_unique<InGameState_WorldBossPrev>();
        break;
      default:
        continue;  // 7 and 12 belong to no phase
    }
    state->Init();
    m_dicInGameState.emplace(type, std::move(state));
  }
}

void InGameController::InitSystem(int32_t _nRandomSeed) {
  IsGameStart = false;
  IsGameEnd = false;
  m_nCurSkillRecordIndex = 0;
  CurrentUpdateCount = -1;
  m_nSkillPauseCount = 0;

  DeltaTimeMult = DeltaTimeMultOrigin;
  InitTimer();

  const GameModeType mode = CurrentGameMode();
  if (IsReplay) {
    m_lisSkillRecord =
        ConvertReplayDataToList(BattleStageManager::Instance()->CurrentStageReplayData);
    IsAuto = !m_lisSkillRecord.has_value();
  } else {
    if (m_lisSkillRecord) {
      m_lisSkillRecord->clear();
    } else {
      m_lisSkillRecord.emplace();
    }
    IsAuto = DataStorage::DATA_BATTLE::GetAuto() || IsArena || mode == GameModeType::GUILD_WAR ||
             mode == GameModeType::WORLDBOSS;
    IsFullAuto = true;
  }

  if (IsIdle) {
    GameSpeedPerFrame_Origin = Constants::BATTLE_SPEED_IDLE;
  } else {
    GameSpeedPerFrame_Origin = SpeedFactorOfStep(DataStorage::DATA_BATTLE::GetFast());
  }
  SetGameSpeedType();

  // The only place the battle generator is seeded. A seed of 0 still gives a reproducible battle
  // once the drawn seed is known: it is kept in m_nRandomSeed.
  int32_t seed = _nRandomSeed;
  if (seed == 0) {
    engine::World* world = engine::World::current();
    seed = world != nullptr ? world->random().range(-10000, 10000) : 0;
  }
  m_nRandomSeed = seed;
  m_RandomClass = Battle::BattleRandom(seed);

  m_fCurSkillFadeTime = 0.0f;
  m_fCurPlayTime = 0.0f;

  if (mode == GameModeType::PVE_RANKING) {
    m_fCurLimitTime = static_cast<float>(Constants::PveRanking_LimitTime);
  } else if (mode == GameModeType::GUILD_WAR) {
    m_fCurLimitTime = Constants::GW_TimeLimit;
  } else {
    m_fCurLimitTime = Constants::BATTLE_TIME_LIMIT_DEFAULT;
  }

  m_fCurBattleResultDelay = 0.0f;
  m_fCurEndToIdleDelay = 0.0f;
  m_fCurTotalDeltaTime = 0.0f;
  m_fCurPauseTime = 0.0f;
  m_bCheckEndToIdleDelay = false;
  // Presentation only: the general generator, never the battle's.
  if (engine::World* world = engine::World::current()) {
    m_fCurrentIdleDialogueCooltime = world->random().range(1.0f, 5.0f);
  }
  m_bDefeatSlowMotion = false;
  IsArenaSkip = false;

  GameSpeedMult = IsIdle ? 1.0f : Encryt_MultSpeed;

  InitLocalEvent();

  // The tween library, which the battle's presentation uses, starts with its default settings.
  engine::tween::init();

  // One statistics slot per unit slot of the mode's sides.
  size_t graphSlots = 10;
  if (mode == GameModeType::GUILD_WAR) {
    graphSlots = 40;
  } else if (mode == GameModeType::PVE_RANKING) {
    graphSlots = 20;
  } else if (mode == GameModeType::WORLDBOSS) {
    graphSlots = 11;
  }
  m_lisGraphValue.clear();
  for (size_t k = 0; k < graphSlots; ++k) {
    m_lisGraphValue.push_back(std::make_shared<Battle::BattleGraphValue>());
  }

  m_lisSoundPlayDelay.clear();
  m_lisSoundPlayDelayInfo.clear();
  m_lisSoundDelayDeleteIndex.clear();
}

void InGameController::InitLocalEvent() {
  OnChangeGameSpeed.clear();
  OnPauseGame_PasuePopup.clear();
  OnPauseGame.clear();
  OnUnitDeath.clear();
  OnSyncUpdate.clear();
  OnGameStart.clear();
  OnAddBuff.clear();
  OnAddBuff_CC.clear();
  OnHealHP.clear();
  OnAddBattleGraph.clear();
  OnGameEnd.clear();
}

void InGameController::InitObject() {
  m_nUniqueNumberCount = 0;
  // The units' special skills pause the battle through the controller unless a test installed
  // its own pause.
  if (!CharacterBase::PauseForSpecialSkill) InstallSpecialSkillPause();
  if (CombatPresentation::Installed == nullptr) InstallCombatPresentation();
  if (InGameServices* services = InGameServices::Installed; services && services->HasMainCamera()) {
    m_CameraPosOrigin = services->GetMainCameraPosition();
  }
  GuildBossTotalHitDamage = 0.0;
  m_GuildHuntBoss = nullptr;
  m_LastSurviveUnit = nullptr;
  m_fColliderCheckDelay = 0.0f;

  Units_All_Current.clear();
  Units_Allies_Current.clear();
  Units_Enemies_Current.clear();
  Units_All_Main.clear();
  Units_Allies_Main.clear();
  Units_Enemies_Main.clear();
  Projectiles.clear();
  Particles.clear();
  Particles_Sync.clear();
  DamageMarkers.clear();
  DropCoins.clear();
  BossDropItems.clear();

  // Removed first, so that a handler is never doubled.
  OnChangeGameSpeed.remove(this, &InGameController::HandleSetGameSpeedObject);
  OnChangeGameSpeed.add(this, &InGameController::HandleSetGameSpeedObject);
  OnPauseGame.remove(this, &InGameController::HandlePauseObjects);
  OnPauseGame.add(this, &InGameController::HandlePauseObjects);
  OnPauseGame_PasuePopup.remove(this, &InGameController::HandlePauseParticles_ForPausePopup);
  OnPauseGame_PasuePopup.add(this, &InGameController::HandlePauseParticles_ForPausePopup);
}

void InGameController::InitSpawn() {
  if (IsIdle) {
    tmp_lisUnitIdleEnemy.clear();
    auto enemies = BattleStageManager::Instance()->SetEnemyUnitSpawnInfoListWithStageData(
        GameModeType::IDLE, true);
    if (enemies) tmp_lisUnitIdleEnemy = *enemies;
    for (size_t i = tmp_lisUnitIdleEnemy.size(); i-- > 0;) {
      if (!tmp_lisUnitIdleEnemy[i] || tmp_lisUnitIdleEnemy[i]->unitID < 1) {
        tmp_lisUnitIdleEnemy.erase(tmp_lisUnitIdleEnemy.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  if (CurrentMode_IsGuildWar()) {
    m_SupportInfoAlly = GuildBattleSupportInfo{true, 0.1f, 0, 0};
    m_SupportInfoEnemy = GuildBattleSupportInfo{false, 0.1f, 0, 0};
    m_KillCutscene.reset();
    m_SupportCutScene.reset();
  }
}

void InGameController::InitCollision() {
  m_lisCollisionUnitIndex.clear();
  m_listRandomTargetIndex.clear();
  m_lisCollisionUnitValue.clear();
  m_lisStandingPoints.clear();
  m_lisCheckTargetCollider.clear();
  m_lisCheckTargetTargetType2.clear();
}

void InGameController::InitUI() {
  SpawnedUnitTotalHP_Ally = 0.0;
  SpawnedUnitTotalHP_Enemy = 0.0;
  IsTouchSkillEnable.clear();
  m_lisTouchSkillUnit.clear();

  // The line-ups' faction buffs, before the units spawn and whether a HUD shows them or not.
  BattleStageManager::Instance()->SetCurrentFactionBuffIDLists();
  OnInitializeUI.raise();

  m_bGetAllRewardWithLimitTime = false;
  m_bGetAllRewardWithLimitTime_2 = false;

  const size_t slots = CurrentMode_IsPveRanking() ? 10 : 5;
  IsTouchSkillEnable.assign(slots, false);
  m_lisTouchSkillUnit.assign(slots, nullptr);

  if (CurrentMode_IsGuildWar()) {
    m_fCutsceneCooltime = 0.0f;
    m_lisKillCutscene.clear();
    EnableHPMPGamge = DataStorage::Option_Game::LoadGuildBattleHpView();
    EnableBuffImage = DataStorage::Option_Game::LoadGuildBattleBuffView();
    EnableDamageFont = DataStorage::Option_Game::LoadGuildBattleDamageView();
  }

  // The guild boss's first reward step, for a damage of 0; a missing tier gives 0 and 0.
  if (CurrentGameMode() == GameModeType::GUILD_HUNT) {
    m_nGuildBossRwardStep = 0;
    m_lGuildBossStepUpDamage = 0;
    InGameServices* services = InGameServices::Installed;
    if (services == nullptr) return;
    if (BattleStageManager::Instance()->IsEventBoss1st()) {
      if (const auto* tier = services->GetEventBossHuntingRewardData(0)) {
        m_nGuildBossRwardStep = tier->EventBossRewardStep;
        m_lGuildBossStepUpDamage = tier->EventBossStepUpDamage;
      }
    } else if (const auto* tier = services->GetGuildHuntingRewardData(0)) {
      m_nGuildBossRwardStep = tier->HuntingRewardStep;
      m_lGuildBossStepUpDamage = tier->StepUpDamage;
    }
  }
}

// ---- Reset around the battle scene -------------------------------------------------------------

void InGameController::RemoveObjectAll(bool _bExceptUnit) {
  // 1. The units on the field, from the last to the first; entries already destroyed are skipped.
  if (!_bExceptUnit) {
    for (size_t k = Units_All_Current.size(); k-- > 0;) {
      if (k >= Units_All_Current.size()) continue;
      if (CharacterBase* unit = Units_All_Current[k].get()) RemoveCharacter(unit, false);
    }
  }
  // 2.
  RemoveEffectObjectsAll();
  InGamePools* pools = InGamePools::Installed;
  if (pools == nullptr) return;
  if (!_bExceptUnit) pools->DeleteAllPoolItems(Constants::UNIT_POOL_NAME);
  pools->ReturnAllPoolItems(Constants::PARTICLE_POOL_NAME);
  pools->ReturnAllPoolItems(Constants::PARTICLE_UI_POOL_NAME);
  pools->ReturnAllPoolItems(Constants::WORLD_UI_POOL_NAME);
  pools->ReturnAllPoolItems(Constants::PROJECTILE_POOL_NAME);
}

void InGameController::InitForGameReady() {
  IsPlayingBattle = false;
  IsGameStart = false;
  ChangeGameState(InGameStateType::NONE);
  RemoveObjectAll(false);
  DeltaTimeMult = DeltaTimeMultOrigin;
  if (InGamePools* pools = InGamePools::Installed) pools->DeleteAllItems();
  InitLocalEvent();
  OnGameExit.clear();
  OnCallSpawnUnits.clear();
  OnInitializeUI.clear();
  OnInitializeComplete.clear();
  OnTouchSkillEnable.clear();
  OnChangeTime.clear();
  m_GuildHuntBoss = nullptr;
  m_LastSurviveUnit = nullptr;
}

void InGameController::InitForGameExit() {
  OnGameExit.raise();
  OnSyncUpdate.clear();
  InGameServices* services = InGameServices::Installed;
  if (CameraSizeOrigin_Idle != 0.0f && services && services->HasMainCamera()) {
    services->SetMainCameraOrthographicSize(CameraSizeOrigin_Idle);
  }
}

// ---- Frames ------------------------------------------------------------------------------------

void InGameController::Update() {
  m_retiredStates.clear();
  if (InGameState* state = m_CurGameState) state->Update();
  UpdateUI();
}

void InGameController::UpdateUI() {
  if (CurGameState == InGameStateType::PLAY && CurrentGameMode() == GameModeType::GUILD_HUNT) {
    CheckGuildBossContent();
  } else if (CurGameState == InGameStateType::IDLE) {
    CheckIdleVoiceMousePosition();
  }
  InGameServices* services = InGameServices::Installed;
  if (services == nullptr || services->AllCameraDisabled()) return;
  const float frameTime = FrameDeltaTime();
  const float lerpTime =
      Constants::BattleConstants ? Constants::BattleConstants->VolumeChangeLerpTime : 0.0f;
  // A lerp time of 0 (or settings not loaded) would divide by zero: the volumes then move at
  // once.
  const float lerpDelta = lerpTime > 0.0f ? frameTime / lerpTime : 1.0f;
  services->UpdateForIngameVoice(lerpDelta, frameTime);
}

void InGameController::HandleCalcUpdateCount() {
  UpdateCount = CalcUpdateCount(m_fCurTotalDeltaTime, FrameDeltaTime(), GameSpeed());
}

void InGameController::HandleCalcUpdateCount_WorldBoss() {
  UpdateCount = CalcUpdateCount(m_fCurTotalDeltaTime, FrameDeltaTime(), 0.8f);
}

void InGameController::OnApplicationPause(bool pause) {
  if (!pause || !IsBattleScene() || !IsPlayingBattle || IsArena || IsGuildWar) return;
  InGameServices* services = InGameServices::Installed;
  if (services == nullptr || services->BlockEscapeKey()) return;
  services->ShowPausePopup();
}

// ---- Phases ------------------------------------------------------------------------------------

void InGameController::ChangeGameState(InGameStateType _nextState) {
  if (_nextState == CurGameState) return;
  auto found = m_dicInGameState.find(_nextState);
  if (found == m_dicInGameState.end()) return;
  InGameState* next = found->second.get();
  if (!next->CheckStateChangeable()) return;
  if (m_CurGameState != nullptr) {
    m_PrevGameState = m_CurGameState;
    PrevGameState = CurGameState;
    m_PrevGameState->Exit();
  }
  CurGameState = _nextState;
  m_CurGameState = next;
  next->Start();
}

void InGameController::HandleSetGameStateToPlay() {
  InGameStateType next = InGameStateType::PLAY;
  if (IsIdle) {
    next = InGameStateType::IDLE;
  } else {
    switch (CurrentGameMode()) {
      case GameModeType::DEMO:
        next = InGameStateType::PLAY_DEMO;
        break;
      case GameModeType::DPS:
        next = InGameStateType::PLAY_DPS;
        break;
      case GameModeType::IDLE:
        next = InGameStateType::IDLE;
        break;
      case GameModeType::WORLDBOSS:
        next = InGameStateType::WORLDBOSS_PREV;
        break;
      default:
        break;
    }
  }
  ChangeGameState(next);
}

void InGameController::HandleCheckStartGame() {
  if (IsGameStart) return;
  for (size_t k = 0; k < Units_All_Current.size(); ++k) {
    CharacterBase* unit = Units_All_Current[k].get();
    if (unit != nullptr && !unit->FlagEquals(Battle::CharacterFlag::START)) return;
  }
  IsGameStart = true;
  OnGameStart.raise();
  for (size_t k = 0; k < Units_All_Current.size(); ++k) {
    if (CharacterBase* unit = Units_All_Current[k].get()) unit->OnStart.raise();
  }
}
