#pragma once
// The battle controller: one battle at a time, in the battle scene for every game mode and behind
// the lobby as the endless idle battle. It holds the phase machine, turns speed-scaled frame time
// into fixed steps, owns the battle's seeded generator and the record of manual special-skill
// casts that replays play back, and keeps the battle's object lists.
//
// Determinism: a fixed step reads no frame time and no clock; every draw that can change the
// outcome comes from the battle generator (GetRandom, GetRandomInt, GetRandomKeyValue,
// GetRandomCircle); only ordered containers are walked.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleRandom.h"
#include "battle/BattleValues.h"
#include "battle/ColliderData.h"
#include "battle/InGameEnums.h"
#include "battle/setup/BattleStageManager.h"
#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "model/battle/SkillEnums.h"
#include "model/define/ServerEnums.h"

class CharacterBase;
class ObjectBase;
class InGameState;
class ProjectileBase;
class ParticleBase;
class DamageMarker;
class DropCoin;
class BossDropItem;

class InGameController : public Singleton::Component::SingletonComponent<InGameController> {
 public:
  InGameController();
  ~InGameController() override;

  // Kinds of one-shot battle timers: counted down by DeltaTime, DeltaTimeReal or
  // DeltaTimeReal_Sync.
  enum class InGameTimerType : int32_t { DELTATIME = 0, DELTATIME_REAL = 1, DELTATIME_REAL_SYNC = 2 };
  // Guild-war support state of one side.
  struct GuildBattleSupportInfo {
    bool isAlly = false;
    // Seconds until the next support unit may come.
    float supportUnitCooltime = 0.0f;
    // Main units of the side that have died, and support units called so far.
    int32_t curCountMainUnitDeath = 0;
    int32_t curCountSpawnSupportUnit = 0;
  };
  // The phases of the world-boss intro.
  enum class WorldBossPrevPhase : int32_t { PHASE1 = 0, PHASE2 = 1 };
  struct InGameTimerInfo {
    InGameTimerType timerType = InGameTimerType::DELTATIME;
    float cooltime = 0.0f;
    std::function<void()> completeAction;
  };

  // ---- Class-wide state, shared by all battle code -------------------------------------------
  // Counter behind the unique numbers of battle objects.
  static inline int64_t m_nUniqueNumberCount = std::numeric_limits<int64_t>::min();
  // Fixed steps to run in the current frame.
  static inline int32_t UpdateCount = 0;
  // Index of the current fixed step of the play phase (the replay clock).
  static inline int32_t CurrentUpdateCount = 0;
  // The seed of the current battle and its generator.
  static inline int32_t m_nRandomSeed = 0;
  static inline Battle::BattleRandom m_RandomClass{0};

  static inline engine::Signal<> OnCallSpawnUnits;
  static inline engine::Signal<> OnInitializeUI;
  static inline engine::Signal<> OnInitializeComplete;
  static inline engine::Signal<bool> OnChangeSpriteActive;
  static inline engine::Signal<bool, int32_t> OnTouchSkillEnable;
  static inline engine::Signal<float> OnChangeTime;
  static inline engine::Signal<> OnGameEnd;

  static inline Battle::BattleSpeedType GameSpeedType = Battle::BattleSpeedType::TOGGLE_FAST_X2;
  static inline float GameSpeedPerFrame_Origin = 0.0f;
  static inline float GameSpeedMult = 1.0f;
  static inline float DeltaTimeMult = 1.0f;
  static inline float DeltaTimeMultOrigin = 1.0f;

  // The speed factor: the tier's factor times the extra multiplier.
  static float GameSpeed() { return GameSpeedPerFrame_Origin * GameSpeedMult; }
  // The battle time one fixed step advances.
  static float DeltaTime();
  static float DeltaTimeReal();
  // DeltaTimeReal scaled so that the steps of one real second sum to one second at every tier.
  static float DeltaTimeReal_Sync() { return DeltaTimeReal() * 0.8f / GameSpeed(); }

  // The step count of one frame: the accumulator grows by frameTime x speed; once it holds one
  // step time, the whole steps it holds are taken and the remainder is kept. No upper bound.
  static int32_t CalcUpdateCount(float& accumulator, float frameTime, float speed);

  // ---- The battle generator --------------------------------------------------------------------
  // One unit draw rounded to single precision.
  static float GetRandomKeyValue();
  // GetRandom(0, 1) in the float form.
  static float GetRandom();
  // (_max - _min) x a unit draw + _min, in single precision. Used for chances.
  static float GetRandom(float _min, float _max);
  // The int form only takes floats: GetRandom(0, 1) with int literals would otherwise pick a
  // different draw formula. Call GetRandomInt for picks.
  template <class A, class B>
  static float GetRandom(A, B) = delete;
  // A unit draw x (_max - _min) + _min in single precision, truncated toward zero: a pick in
  // [_min, _max). A draw that rounds to 1.0 would give _max, one past the list being picked
  // from; it gives _max - 1 instead (when _max > _min), without another draw.
  static int32_t GetRandomInt(int32_t _min, int32_t _max);
  // A point on (radius 1) or inside (random radius, a second draw) the unit circle.
  static engine::ui::Vec2 CalcRandomInsideCirclePoint(bool _bRandomRadius);
  static engine::ui::Vec2 GetRandomCircle(float _fRadius, bool _bRandomRadius);

  // ---- Instance state --------------------------------------------------------------------------
  // Orthographic size of the main camera at the first normal and the first idle battle; 0 until
  // taken.
  float CameraSizeOrigin = 0.0f;
  float CameraSizeOrigin_Idle = 0.0f;

  // Scratch lists of targeting and collisions.
  std::vector<int32_t> m_lisCollisionUnitIndex;
  std::vector<int32_t> m_listRandomTargetIndex;
  std::vector<std::pair<float, int32_t>> m_lisCollisionUnitValue;
  std::vector<float> m_lisTargetPosition;
  std::vector<engine::Ref<CharacterBase>> m_lisCheckTargetCollider;
  std::vector<engine::Ref<CharacterBase>> m_lisCheckTargetTargetType2;

  // The DPS test meter.
  float DPS_Time = 0.0f;
  int64_t DPS_MaxDamage = 0, DPS_TotalDamage = 0, DPS_TotalDamage_ATK = 0, DPS_TotalDamage_ULT = 0,
          DPS_TotalDamage_SP01 = 0, DPS_TotalDamage_SP02 = 0, DPS_TotalDamage_SP03 = 0;
  int32_t DPS_RecentSecond = 0;

  float CurrentGuildWarSupportInitMP = 0.0f;
  float m_fGuildWarSupportAddMPCooltime = 0.0f;

  // Live battle objects.
  std::vector<engine::Ref<ProjectileBase>> Projectiles;
  std::vector<engine::Ref<ParticleBase>> Particles;
  std::vector<engine::Ref<ParticleBase>> Particles_Sync;
  std::vector<engine::Ref<DamageMarker>> DamageMarkers;
  std::vector<engine::Ref<DropCoin>> DropCoins;
  std::vector<engine::Ref<BossDropItem>> BossDropItems;
  double GuildBossTotalHitDamage = 0.0;

  // The main camera's position when the battle's objects were set up.
  engine::Vec3 m_CameraPosOrigin;

  // Units on the field, all and per side ("Allies" is always the player's side), and the slot
  // units of the battle.
  std::vector<engine::Ref<CharacterBase>> Units_All_Current, Units_Allies_Current,
      Units_Enemies_Current;
  std::vector<engine::Ref<CharacterBase>> Units_All_Main, Units_Allies_Main, Units_Enemies_Main;
  engine::Ref<CharacterBase> m_GuildHuntBoss;
  engine::Ref<CharacterBase> m_LastSurviveUnit;
  float m_fColliderCheckDelay = 0.0f;
  // Enemy spawn positions, the hero demo's spawn alternation and the developer level of demo
  // units (0 = not set).
  std::vector<engine::Vec3> m_vecSpawnEnemy;
  bool m_bSpawnDemoUnitSwitch = false;
  GuildBattleSupportInfo m_SupportInfoAlly, m_SupportInfoEnemy;
  int32_t CheatDemoUnitLevel = 0;

  // The phase machine.
  Battle::InGameStateType CurGameState = Battle::InGameStateType::NONE;
  Battle::InGameStateType PrevGameState = Battle::InGameStateType::NONE;
  InGameState* m_CurGameState = nullptr;
  InGameState* m_PrevGameState = nullptr;
  std::map<Battle::InGameStateType, std::unique_ptr<InGameState>> m_dicInGameState;

  // The record of manual special-skill casts: pairs of (step index, HUD position). None while no
  // record exists (a replay whose text gave no list).
  std::optional<std::vector<int32_t>> m_lisSkillRecord;
  // Read position in the record during a replay.
  int32_t m_nCurSkillRecordIndex = 0;

  // Requested speed factor and auto setting, waiting for the end of the step.
  float m_fGameSpeedTmp = 0.0f;
  bool m_bAutoTmp = false;
  // The frame-time accumulator of the step count.
  float m_fCurTotalDeltaTime = 0.0f;
  float m_fCurPauseTime = 0.0f, m_fCurCasterPauseTime = 0.0f, m_fCurSkillFadeTime = 0.0f;
  float m_fCurLimitTime = 0.0f;
  float m_fCurPlayTime = 0.0f;
  float m_fCurEnemyWaveCD_Ally = 0.0f, m_fCurEnemyWaveCD_Enemy = 0.0f;
  float m_fCurBattleResultDelay = 0.0f, m_fCurEndToIdleDelay = 0.0f;
  // 1 when the player's side won.
  int32_t m_nCurBattleWin = 0;
  bool m_bCheckEndToIdleDelay = false;
  int32_t m_nSkillPauseCount = 0;
  // Statistics slots, shared with the lists handed out, and their copy after an arena simulation.
  std::vector<Shared<Battle::BattleGraphValue>> m_lisGraphValue, m_lisGraphValue_ArenaSimulation;
  // Delayed sound effects.
  std::vector<float> m_lisSoundPlayDelay;
  std::vector<Battle::SoundDelayInfo> m_lisSoundPlayDelayInfo;
  std::vector<int32_t> m_lisSoundDelayDeleteIndex;
  bool m_bDefeatSlowMotion = false;

  engine::Signal<> OnChangeGameSpeed;
  engine::Signal<engine::Ref<CharacterBase>, bool> OnPauseGame;
  engine::Signal<bool> OnPauseGame_PasuePopup;
  engine::Signal<> OnEndPause;
  // Raised after the slots of every fixed step.
  engine::Signal<> OnSyncUpdate;
  engine::Signal<> OnGameStart;
  engine::Signal<> OnGameExit;
  engine::Signal<engine::Ref<CharacterBase>> OnUnitDeath, OnAddBuff, OnAddBuff_CC;
  engine::Signal<engine::Ref<CharacterBase>, float> OnHealHP;

  // Per HUD slot: the special skill may be fired by touch, and the slot's unit.
  std::vector<bool> IsTouchSkillEnable;
  std::vector<engine::Ref<CharacterBase>> m_lisTouchSkillUnit;

  // Damage of the next guild-boss reward step, and the reward steps reached.
  int64_t m_lGuildBossStepUpDamage = 0;
  int32_t m_nGuildBossRwardStep = 0;
  bool m_bGetAllRewardWithLimitTime = false, m_bGetAllRewardWithLimitTime_2 = false;
  // Guild-war display options.
  bool EnableHPMPGamge = false, EnableBuffImage = false, EnableDamageFont = false;
  double SpawnedUnitTotalHP_Ally = 0.0, SpawnedUnitTotalHP_Enemy = 0.0;
  float m_fCutsceneCooltime = 0.0f, m_fSupportCutSceneCooltime = 0.0f;
  // Queued support cut scenes: (skin id, ally).
  std::vector<std::pair<int32_t, bool>> m_lisSupportCutSceneSkinID;
  // Timer of the idle battle's random dialogue.
  float m_fCurrentIdleDialogueCooltime = 0.0f;
  // Developer speed multiplier.
  float Encryt_MultSpeed = 1.0f;
  int32_t IsCheatEnable_OneKill = 0, IsCheatEnable_Invincible = 0;

  bool IsPlayingBattle = false;
  bool IsGameStart = false;
  bool IsGameEnd = false;
  bool IsBattleWin_SavedForSkip = false;
  bool IsArenaSkip = false;
  bool IsReplay = false, IsIdle = false;
  bool IsAuto = false, IsAutoButtonDisable = false, IsFullAuto = false;
  bool IsSyncTool = false;
  bool IsArena = false, IsGuildWar = false, IsGuildWarTest = false, IsWorldBossMode = false,
       IsSimulation = false;
  std::vector<InGameTimerInfo> m_lisTimerInfo;
  // Cache of GetEquipmentTypeWithUnitID, for the controller's lifetime.
  std::map<int32_t, ZKShare::Define::EquipmentType> m_DicEquipmentTypeWithUnitID;
  double WorldBossTotalHitDamage = 0.0;
  // Developer switch: a world-boss battle without its begin and finish requests.
  bool WorldCheatBattle = false;
  WorldBossPrevPhase m_eCurrentWorldBossPhase = WorldBossPrevPhase::PHASE1;
  bool m_bSkippedStartAnimation = false;

  // ---- Queries ---------------------------------------------------------------------------------
  static Battle::GameModeType CurrentGameMode();
  static bool CurrentMode_IsGuildWar() { return CurrentGameMode() == Battle::GameModeType::GUILD_WAR; }
  static bool CurrentMode_IsWorldBoss() { return CurrentGameMode() == Battle::GameModeType::WORLDBOSS; }
  static bool CurrentMode_IsPveRanking() { return CurrentGameMode() == Battle::GameModeType::PVE_RANKING; }
  // The active scene is "Battle".
  static bool IsBattleScene();
  // The unit row's equipment type; NONE (-1) when the text names none or the row is missing (a
  // missing row is not cached).
  ZKShare::Define::EquipmentType GetEquipmentTypeWithUnitID(int32_t _nUnitID);
  bool IsBattleWin() const { return m_nCurBattleWin == 1; }
  bool IsPaused() const { return m_fCurPauseTime > 0.0f; }

  // ---- Targeting and collision queries of skill effects: completed by the battlefield work ----
  enum class GetTargetState : int32_t { NONE = 0, SKILLFX_PASSIVE = 1 };
  // The unit the caster's query chooses (skipping the listed units), or none.
  CharacterBase* GetTarget(ObjectBase* caster, Battle::TargetType1 type1, Battle::TargetType2 type2,
                           Battle::TargetType3 type3, const Battle::ColliderData& sightCollider,
                           GetTargetState state, const std::vector<CharacterBase*>& exceptList);
  // The units of the side named by type1 inside the collider around the centre, in the side's list
  // order (FORWARD leaves out those behind the centre in the facing); the list is the
  // controller's scratch list, valid until the next query.
  const std::vector<CharacterBase*>& CheckAttackCollision(
      ObjectBase* caster, Battle::TargetType1 type1, Battle::RangeDirectionType dirType,
      Battle::Direction facing, engine::ui::Vec2 centre, const Battle::ColliderData& collider,
      bool checkCharm, const std::vector<CharacterBase*>& exceptList, bool projectile);
  std::vector<CharacterBase*> m_lisAttackCollisionResult;
  // Whether the target is valid for the caster's side and touches the sight collider; the point a
  // unit moves to before using a skill on the target, and the one near the world boss.
  bool IsTargetInSight(CharacterBase* caster, CharacterBase* target, const Battle::ColliderData& sightCollider);
  engine::ui::Vec2 GetSidePosition(CharacterBase* caster, const Battle::ColliderData& collider, CharacterBase* target);
  engine::ui::Vec2 GetWorldBossNearPosition(engine::ui::Vec2 position);
  // ---- The ultimate's pause: completed by the controller work ---------------------------------
  void PauseGameForSpecialSkillStart(CharacterBase* unit, float seconds);
  void CompletePauseSkillAnimation();

  // ---- Entry and reset -------------------------------------------------------------------------
  // Initializes a battle and enters the INITIALIZE phase.
  void Init(bool _bReplay, bool _bIdle, int32_t _nRandomSeed);
  // Reset before the battle scene is loaded.
  void InitForGameReady();
  // The battle scene is left for another scene.
  void InitForGameExit();
  // Removes the battle objects (the units too unless _bExceptUnit).
  void RemoveObjectAll(bool _bExceptUnit);
  // The engine's per-frame callback: the current phase, then the UI-side work.
  void Update();
  void UpdateCollision() {}
  void OnApplicationPause(bool pause);

  // ---- Phases ----------------------------------------------------------------------------------
  void ChangeGameState(Battle::InGameStateType _nextState);
  void HandleSetGameStateToPlay();
  void HandleCalcUpdateCount();
  void HandleCalcUpdateCount_WorldBoss();
  void HandleCheckStartGame();
  // INITIALIZE's start slots: the spawn request and the end of the initialization.
  void HandleCallSpawnUnits() { OnCallSpawnUnits.raise(); }
  void HandleInitializeComplete() { OnInitializeComplete.raise(); }

  // ---- Cast record and touch skills --------------------------------------------------------------
  void AddSkillRecord(int32_t _nPositionNumber);
  std::optional<std::string> GetReplayData() const;
  // Replay text to record: none for no text or a part that is not a decimal integer (logged as
  // a data fault), an empty list for "NoAutoNoSkill".
  static std::optional<std::vector<int32_t>> ConvertReplayDataToList(
      const std::optional<std::string>& _sRecord);
  void HandleUpdateSkillRecord();
  void CheckSkillRecord();
  bool TouchSkillUI(int32_t _nPositionNumber, bool _bTouch);
  void SetTouchSkillUI(bool _isOn, int32_t _nPositionNumber);
  bool CheckPositionNumberEnable(int32_t _nPositionNumber) const;
  void HandleRegistTouchSkillUI();

  // ---- Speed, auto, pause and timers (deferred to the end of a step) -----------------------------
  float SetGameSpeed(Battle::BattleSpeedType _eSpeedType);
  float SetGameSpeed(float _timeScale);
  void HandleSetGameSpeed();
  void SetGameSpeedType();
  bool SetAuto(bool _boolean);
  bool ToggleAuto() { return SetAuto(!IsAuto); }
  void HandleSetAuto();
  void PauseGameState(bool _isPause);
  void HandleSetPauseWithPopup_Pause();
  void PauseGameWithInGameState(bool _bPause);
  void AddTimer(float _fCooltime, InGameTimerType _eTimerType, std::function<void()> _CompleteAction);
  void InitTimer() { m_lisTimerInfo.clear(); }
  void HandleUpdateInGameTimer();


  // ---- Handlers the phases bind whose work belongs to the battle's clock, objects, end checks,
  // modes and scheduling. They do nothing until that work is built on them.
  void HandleUpdateObject() {}
  void HandleCheckPauseTime() {}
  void HandleCheckSkillFadeTime() {}
  void HandleUpdateSyncObject() {}
  void HandleUpdateSyncObjectGameEnd() {}
  void CheckLastAllySurviveUnit() {}
  void HandleCheckLimitTime() {}
  void HandleCheckAllUnitDeath() {}
  void HandleCheckEndToIdleDelay() {}
  void HandleCheckKillCutscene_Ally() {}
  void HandleUpdateSupportCutscene() {}
  void HandleCheckGuildBattleSpawnSupportUnitCooltime() {}
  void HandleCheckSupportCutSceneCooltime() {}
  void HandleCheckGuildWarSupportAddMPCooltime() {}
  void HandleCheckDemoWave() {}
  void DPS_HandleAddTime() {}
  void HandleCheckIdleWave() {}
  void HandleCheckIdleDialogueTime() {}
  void CheckGuildBossContent() {}
  void CheckIdleVoiceMousePosition() {}
  void HandleStartGameOver() {}
  void HandleUpdateDelayBattleResultPopup() {}
  void HandleSpawnBackgroundParticles() {}
  void WorldBoss_Prev_Phase1() {}
  void WorldBoss_UpdateAnimation() {}
  void HandleSetGameSpeedObject() {}
  void HandlePauseObjects(engine::Ref<CharacterBase>, bool) {}
  void HandlePauseParticles_ForPausePopup(bool) {}

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
  void on_update() override { Update(); }
  void on_application_pause(bool pause) override { OnApplicationPause(pause); }

 private:
  // Phase objects replaced by an Init while one of them may still be running its frame.
  std::vector<std::unique_ptr<InGameState>> m_retiredStates;

  void InitState();
  void InitSystem(int32_t _nRandomSeed);
  void InitObject();
  void InitSpawn();
  void InitCollision();
  void InitUI();
  void InitLocalEvent();
  void UpdateUI();
  // The frame time the step count adds up.
  static float FrameDeltaTime();
  // The factor of a stored speed step; 0.8 for any step outside 1 to 4.
  static float SpeedFactorOfStep(int32_t step);
  // Binds a deferred-input handler into the last per-step slot of the current phase object.
  void BindDeferred(void (InGameController::*method)());
  // Unbinds a deferred-input handler from every phase object it may have been bound to.
  void UnbindDeferred(void (InGameController::*method)());
};
