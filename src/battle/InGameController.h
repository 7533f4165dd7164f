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
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleConstants.h"
#include "battle/BattleRandom.h"
#include "battle/BattleValues.h"
#include "battle/ColliderData.h"
#include "battle/InGameEnums.h"
#include "battle/character/CharacterEnums.h"
#include "battle/character/PoolRef.h"
#include "battle/setup/BattleStageManager.h"
#include "core/AssetBundleType.h"
#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "model/battle/SkillEnums.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"

class CharacterBase;
class UnitSpawnInfo;
class ObjectBase;
class InGameState;
class ProjectileBase;
class ParticleBase;
class DamageMarkerBase;
class DropCoinBase;
class BossDropItemBase;
class BattleSystemInit;
class UnitSpawnInfo;
class BattleSceneManager;
// Battle presentation above this layer: the HUD windows and the guild-war cut scenes. The
// controller keeps their handles; the presentation reads them.
class BattleMainWindow;
class BattleMainWindow_GuildWar;
class BattleMainWindow_WorldBoss;
class KillCutsceneBase;
class SupportCutSceneBase;
class BuffIconBase;
class ObjectBase;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class InGameController : public Singleton::Component::SingletonComponent<InGameController> {
 public:
  InGameController();
  ~InGameController() override;

  // Kinds of one-shot battle timers: counted down by DeltaTime, DeltaTimeReal or
  // DeltaTimeReal_Sync.
  enum class InGameTimerType : int32_t {
    DELTATIME = 0,
    DELTATIME_REAL = 1,
    DELTATIME_REAL_SYNC = 2
  };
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
  static float DeltaTime() { return DeltaTimeMult * Battle::Constants::DELTA_TIME_SYNC; }
  static float DeltaTimeReal() { return DeltaTimeMult * Battle::Constants::DELTA_TIME_REAL; }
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
  std::vector<engine::ui::Vec2> m_lisStandingPoints;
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
  std::vector<engine::Ref<DamageMarkerBase>> DamageMarkers;
  std::vector<engine::Ref<DropCoinBase>> DropCoins;
  std::vector<engine::Ref<BossDropItemBase>> BossDropItems;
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
  static bool CurrentMode_IsGuildWar() {
    return CurrentGameMode() == Battle::GameModeType::GUILD_WAR;
  }
  static bool CurrentMode_IsWorldBoss() {
    return CurrentGameMode() == Battle::GameModeType::WORLDBOSS;
  }
  static bool CurrentMode_IsPveRanking() {
    return CurrentGameMode() == Battle::GameModeType::PVE_RANKING;
  }
  // The active scene is "Battle".
  static bool IsBattleScene();
  // The unit row's equipment type; NONE (-1) when the text names none or the row is missing (a
  // missing row is not cached).
  ZKShare::Define::EquipmentType GetEquipmentTypeWithUnitID(int32_t _nUnitID);
  bool IsBattleWin() const { return m_nCurBattleWin == 1; }
  bool IsPaused() const { return m_fCurPauseTime > 0.0f; }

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

  // ---- Cast record and touch skills
  // --------------------------------------------------------------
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

  // ---- Speed, auto, pause and timers (deferred to the end of a step)
  // -----------------------------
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
  void AddTimer(float _fCooltime, InGameTimerType _eTimerType,
                std::function<void()> _CompleteAction);
  void InitTimer() { m_lisTimerInfo.clear(); }
  void HandleUpdateInGameTimer();

  // ---- Battle clock, special-skill pauses and the shade
  // ------------------------------------------ Elapsed seconds, elapsed milliseconds and remaining
  // seconds, each truncated toward zero.
  int32_t CurPlayTimeSeconds() const;
  int32_t CurPlayTimeMS() const;
  int32_t CurLimitTimeSeconds() const;
  // Counts the limit down by DeltaTimeReal while at least one second is left and no special-skill
  // pause runs; true when less than one second was left before the count.
  bool CheckLimitTimeOver();
  // The freeze of a special skill's start: every unit but the caster is paused.
  void PauseGameForSpecialSkillStart(CharacterBase* _caster, float _fDuration);
  // The freeze while a special skill's cut-in plays; with no caster it releases every pause.
  // _onComplete joins OnEndPause, raised once when the pause ends (closures cannot be compared,
  // so a handler given twice runs twice).
  void PauseGameForSpecialSkill(CharacterBase* _caster, bool _bPause, float _fDuration,
                                bool _bSetShade, std::function<void()> _onComplete);
  // A special skill's state ended: the shade goes off SkillFadeDelay seconds after the last one.
  void CompletePauseSkillAnimation();
  void SetShade(bool _bShade);
  // Installs the units' special-skill pause hook (CharacterBase::PauseForSpecialSkill).
  static void InstallSpecialSkillPause();
  // Installs the controller's CombatPresentation (the pause's end at its caster's death, the
  // combat sounds) unless the presentation installed its own.
  static void InstallCombatPresentation();
  // Developer switches.
  void SetCheatMultSpeed(float _fSpeed) { Encryt_MultSpeed = _fSpeed; }
  bool ToggleCheatOneKill();
  bool ToggleCheatInvincible();

  // ---- Handlers the phases bind whose work belongs to the battle's clock, objects, end checks,
  // modes and scheduling. They do nothing until that work is built on them.
  void HandleUpdateObject();
  void HandleCheckPauseTime();
  void HandleCheckSkillFadeTime();
  void HandleUpdateSyncObject();
  void HandleUpdateSyncObjectGameEnd();
  void CheckLastAllySurviveUnit();
  void HandleCheckLimitTime();
  void HandleCheckAllUnitDeath();
  void HandleCheckEndToIdleDelay();
  void HandleCheckKillCutscene_Ally();
  void HandleUpdateSupportCutscene();
  void HandleCheckGuildBattleSpawnSupportUnitCooltime();
  void HandleCheckSupportCutSceneCooltime();
  void HandleCheckGuildWarSupportAddMPCooltime();
  void HandleCheckDemoWave();
  void DPS_HandleAddTime();
  void HandleCheckIdleWave();
  void HandleCheckIdleDialogueTime();
  void CheckGuildBossContent();
  void CheckIdleVoiceMousePosition();
  void HandleStartGameOver();
  void HandleUpdateDelayBattleResultPopup();
  void HandleSpawnBackgroundParticles();
  void WorldBoss_Prev_Phase1();
  void WorldBoss_UpdateAnimation();
  void HandleSetGameSpeedObject();
  void HandlePauseObjects(engine::Ref<CharacterBase> _caster, bool _bPause);
  void HandlePauseParticles_ForPausePopup(bool _bPause);

  // ---- Battle end and results -------------------------------------------------------------------
  // Every unit of the side's current list is dead (true for an empty list).
  bool CheckAllUnitDeath(bool _bPlayer) const;
  void SetEndStateAllUnits();
  // Releases the pauses and puts every current unit into its victory or defeat pose.
  void SetBattleEndIdleStateAllUnits(bool _bPlayerWin);
  void PlayBgm(bool _bPlayerWin);
  // Every boss reward box still waiting on the field is collected.
  void GetAllBossRewardItems();
  void ShowVictoryPopup();
  void ShowDefeatPopup();
  void ShowResultPopup();
  void ShowCampainResultPopup();
  void ShowTowerResultPopup();
  void ShowArenaResultPopup();
  void ShowWorldArenaResultPopup();
  void ShowMazeResultPopup();
  void ShowFriendBattleResultPopup();
  void ShowGuildWarResultPopup();
  void ShowGuildHuntResultPopup();
  void ShowDungeonResultPopup();
  void ShowWorldBossResultPopup();
  void ShowPveRankingResultPopup();
  // The HUD's skip of the shown fight after a simulation: its statistics and result, then GAMEOVER.
  void SkipArena();
  void HandleAfterArenaFastAndReturnProtocalResult();
  void HandleAfterGuildWarFastAndReturnProtocalResult();
  bool IsSelectReplay() const { return BattleStageManager::Instance()->IsSelectReplay(); }
  // The guild-war finish reply of the last simulation (the set-up's CurrentResGuildWarFinish).
  std::shared_ptr<const void> CurrentResGuildWarFinish;
  // The end delay before GAMEOVER once the end is decided, in battle seconds.
  static constexpr float kEndToIdleDelay = 2.0f;

  // ---- Targeting and sight ---------------------------------------------------------------------
  // Whether a target choice is made for a passive's skill effect (a charmed asker then keeps its
  // side).
  enum class GetTargetState : int32_t { NONE = 0, SKILLFX_PASSIVE = 1 };
  // The world boss of a world-boss battle (measured at its nearest body point).
  engine::Ref<CharacterBase> WorldBoss;
  // The list of the kind; any other value gives Units_All_Current.
  std::vector<engine::Ref<CharacterBase>>& GetUnitList(Battle::UnitListType _eType);
  // The current (or main) list an asker of the side looks for enemies or allies in.
  std::vector<engine::Ref<CharacterBase>>& GetTargetList_Current(bool _bPlayer, bool _bEnemy);
  std::vector<engine::Ref<CharacterBase>>& GetTargetList_Main(bool _bPlayer, bool _bEnemy);
  // Whether an asker of the side may choose the target (missing, outside the idle field, dead or
  // removed: no; invisible: only for its own side).
  static bool CheckTargetEnable(const CharacterBase* _target, bool _bPlayer);
  // Whether the target may be hit: the same tests without invisibility.
  static bool CheckAttackEnable(const CharacterBase* _target, bool _bPlayer);
  bool IsTargetInSight(const CharacterBase* _caster, const CharacterBase* _target,
                       const Battle::ColliderData& _sightCollider);
  // IsTargetInSight without its choice test, for a present target the caller has just found
  // choosable by the caster's side.
  bool IsChoosableTargetInSight(const CharacterBase* _caster, const CharacterBase* _target,
                                const Battle::ColliderData& _sightCollider);
  bool IsEnemyInSight(const CharacterBase* _caster, const Battle::ColliderData& _sightCollider);
  // The unit that taunts the asker's owner, when it may be chosen by side _bPlayer and stands on
  // the other side (and within the range collider, in the second form).
  CharacterBase* GetProvokeTarget(const ObjectBase* _caster, bool _bPlayer);
  CharacterBase* GetProvokeTarget(const ObjectBase* _caster, bool _bPlayer,
                                  const Battle::ColliderData& _rangeCollider);
  CharacterBase* GetTarget(ObjectBase* _caster, Battle::TargetType1 _t1, Battle::TargetType2 _t2,
                           Battle::TargetType3 _t3);
  CharacterBase* GetTarget(ObjectBase* _caster, Battle::TargetType1 _t1, Battle::TargetType2 _t2,
                           Battle::TargetType3 _t3, const Battle::ColliderData& _sightCollider,
                           GetTargetState _eState, const std::vector<CharacterBase*>* _exceptList);
  // The units of the list whose hit collider meets the collider at the position (a scratch list).
  const std::vector<engine::Ref<CharacterBase>>& GetMatchListSightCollider(
      const std::vector<engine::Ref<CharacterBase>>& _list, engine::ui::Vec2 _casterPos,
      const Battle::ColliderData& _collider);
  // The units of the preferred attack kind, or the input list when none (or no kind) is wanted.
  const std::vector<engine::Ref<CharacterBase>>& GetMatchListTargetType2(
      const std::vector<engine::Ref<CharacterBase>>& _list, Battle::TargetType2 _t2);
  // The units an attack shape hits, in list order; none for TargetType1 NONE. The list is the
  // caller's to keep: it comes from a store whose lists are handed out again only once no caller
  // holds them, so a step of attacks allocates nothing after the first.
  SharedList<CharacterBase*> CheckAttackCollision(
      const ObjectBase* _caster, Battle::TargetType1 _t1, Battle::RangeDirectionType _eRangeDir,
      Battle::Direction _eDir, engine::ui::Vec2 _casterPos,
      const Battle::ColliderData& _attackCollider, bool _bCheckCharm,
      const std::vector<CharacterBase*>* _exceptList, bool _bProjectile);
  // The asker's side: its owning unit's, the other side without one.
  static bool IsPlayerObject(const ObjectBase* _object);
  // The lists CheckAttackCollision handed out; at most kAttackCollisionStoreMax are kept for reuse.
  static constexpr size_t kAttackCollisionStoreMax = 32;
  std::vector<SharedList<CharacterBase*>> m_lisAttackCollisionStore;

  // ---- Collisions, overlap and battle bounds ---------------------------------------------------
  // Two circles kept as they are, the common test of the target search, are compared here;
  // every other pair is reshaped first, out of line.
  bool IsColliderBump(Battle::ColliderData _colliderA, engine::ui::Vec2 _posA,
                      Battle::ColliderData _colliderB, engine::ui::Vec2 _posB,
                      bool _bCircleToRectangle) {
    if (!IsIdle && !_bCircleToRectangle && _colliderA.Type == Battle::ColliderType::CIRCLE &&
        _colliderB.Type == Battle::ColliderType::CIRCLE) {
      const float dx = _posB.x - _posA.x, dy = _posB.y - _posA.y;
      return std::sqrt(dx * dx + dy * dy) <= _colliderA.X + _colliderB.X;
    }
    return IsReshapedColliderBump(_colliderA, _posA, _colliderB, _posB, _bCircleToRectangle);
  }
  bool IsReshapedColliderBump(Battle::ColliderData _colliderA, engine::ui::Vec2 _posA,
                              Battle::ColliderData _colliderB, engine::ui::Vec2 _posB,
                              bool _bCircleToRectangle) const;
  // The periodic push that keeps idle units from standing inside each other.
  void CheckUnitCollider();
  engine::ui::Vec2 GetSidePosition(const CharacterBase* _caster,
                                   Battle::ColliderData _casterCollider,
                                   const CharacterBase* _target);
  void CheckPositionOverlap(engine::ui::Vec2& _pos, const CharacterBase* _caster, float _fStartY,
                            float _fFirstBound, float _fSecondBound);
  void CheckAndRewriteBattleLimitPosition(engine::ui::Vec2& _pos) const;
  bool IsCatchBattleLimitPosition(engine::ui::Vec2 _pos) const;
  engine::ui::Vec2 GetWorldBossNearPosition(engine::ui::Vec2 _startPos,
                                            const CharacterBase* _boss) const;
  engine::ui::Vec2 GetWorldBossNearPosition(engine::ui::Vec2 _startPos) const;
  engine::ui::Vec2 GetWorldBossNearPositionOffset(engine::ui::Vec2 _startPos) const;
  static engine::ui::Vec2 GetDir(engine::ui::Vec2 _start, engine::ui::Vec2 _target);
  engine::Vec3 GetDestPosStartHAST(engine::Vec3 _pos) const;
  static float GetDistanceFloat(float _a, float _b) { return _a < _b ? _b - _a : _a - _b; }

  // ---- Effect objects and the per-step object update -------------------------------------------
  // The next unique number of a battle object, never 0; the counter wraps from the largest value.
  static int64_t GetUniqueNumber();
  ProjectileBase* SpawnProjectile(const std::string& _sName, CharacterBase* _owner,
                                  engine::Vec3 _spawnPos, engine::ui::Vec2 _targetPos,
                                  int32_t _nSkillLevel, const std::vector<int32_t>& _skillFXIDs);
  void RemoveProjectile(ProjectileBase* _projectile);
  ParticleBase* SpawnParticleToTransformAllOptions(bool _bUI, AssetBundleType _eBundleType,
                                                   const std::string& _sName, CharacterBase* _owner,
                                                   CharacterBase* _caster,
                                                   engine::Transform* _target,
                                                   CharacterBase* _ownerDeath, engine::Vec3 _offset,
                                                   bool _bLoop, bool _bSync);
  ParticleBase* SpawnParticleToTransform(const std::string& _sName, CharacterBase* _owner,
                                         CharacterBase* _caster, engine::Transform* _target,
                                         engine::Vec3 _offset, bool _bLoop, bool _bSync);
  ParticleBase* SpawnParticleToCenter(const std::string& _sName, CharacterBase* _owner,
                                      CharacterBase* _caster, engine::Vec3 _offset,
                                      CharacterBase* _ownerDeath, bool _bLoop, bool _bSync);
  ParticleBase* SpawnParticleToCenter_Background(const std::string& _sName, CharacterBase* _owner,
                                                 CharacterBase* _caster, engine::Vec3 _offset,
                                                 CharacterBase* _ownerDeath, bool _bLoop,
                                                 bool _bSync);
  ParticleBase* SpawnParticleToUnit(const std::string& _sName, CharacterBase* _owner,
                                    CharacterBase* _caster, CharacterBase* _unit,
                                    engine::Vec3 _offset, CharacterBase* _ownerDeath, bool _bLoop,
                                    bool _bSync);
  ParticleBase* SpawnParticleToPosition(const std::string& _sName, CharacterBase* _owner,
                                        CharacterBase* _caster, engine::Vec3 _pos,
                                        CharacterBase* _ownerDeath, bool _bLoop, bool _bSync,
                                        bool _ignoreCameraOff);
  void RemoveParticle(ParticleBase* _particle);
  // The skill cut-in of the unit at the field centre.
  void SpawnCutScene(CharacterBase* _owner);
  // For the use it was spawned in: once given back (the battle's end returns every effect) it is
  // another effect's.
  PoolRef<ParticleBase> m_SkillCutsceneParticle;
  DamageMarkerBase* SpawnDamageMarker(engine::Transform* _parent, float _fUnitSize, float _fDamage,
                                      bool _bCritical, bool _bDelayed);
  void RemoveDamageMarker(DamageMarkerBase* _marker);
  BuffIconBase* SpawnBuffIcon(const std::string& _sIconName, int32_t _nBuffID);
  BuffIconBase* SpawnBuffIconForWorldBoss(const std::string& _sIconName, int32_t _nBuffID);
  void RemoveBuffIcon(BuffIconBase* _icon);
  // The world-boss HUD's container of buff icons (BattleMainWindow_WorldBoss::m_BuffIconTrans),
  // set by the HUD while it is shown.
  engine::Transform* m_WorldBossBuffIconTrans = nullptr;
  void SpawnDropCoin(engine::Vec3 _pos, int32_t _nCount);
  void RemoveDropCoin(DropCoinBase* _coin);
  void SpawnBossDropItem(engine::Vec3 _pos, int32_t _nStep);
  void RemoveBossDropItem(BossDropItemBase* _item);
  // Walks of one step (the sync ones) and of one frame (UpdateParticles); each walks by index and
  // reads the length again, so an object that removes itself makes the next one miss the walk.
  void UpdateUnits();
  void UpdateProjectiles();
  void UpdateParticlesSync();
  void UpdateParticles();
  void UpdateSoundDelay();
  // Pauses or resumes the fixed-step particles of the caster only.
  void SetPasueParticlesWithCaster(CharacterBase* _caster, bool _bPause);
  void SetAllParticlesSpeedMult(float _fMult);
  void SetCameraPositionToOrigin();
  // Every projectile, particle (frame and fixed-step), damage marker and drop coin still there,
  // each list from its last entry, through its remove operation.
  void RemoveEffectObjectsAll();
  // Every particle object found under the scene object (a removed unit's), through RemoveParticle.
  void RemoveParticlesUnder(engine::SceneObject& root);
  void InitDPS();
  void DPS_AddDamage(Battle::SkillSlotType _eSlot, int64_t _lDamage);
  float DPS_TotalDamage_Skills() const;

  // ---- Voices and guild-war kill cut scenes ----------------------------------------------------
  // Plays a voice through the audio manager's in-battle voice play; the clip's length in seconds,
  // 0 when the cameras are off or the name is empty.
  static float PlaySoundVoice(AssetBundleType _eBundleType, std::string_view _sAudioName,
                              bool _bLoop);
  // A guild-war kill cut scene to show: the killer's and the killed unit's skins, the killer's
  // side and its kill count.
  struct KillCutsceneInfo {
    int32_t killUnitSkinID = 0;
    int32_t deathUnitSkinID = 0;
    bool isAlly = false;
    int32_t killCount = 0;
  };
  // Queues a kill cut scene, unless the cameras are off.
  void SetKillCutscene(int32_t _nKillSkinID, int32_t _nDeathSkinID, bool _bAlly,
                       int32_t _nKillCount);
  std::vector<KillCutsceneInfo> m_lisKillCutscene;
  // Sound effects of battle code: nothing with the cameras off, in the idle battle or for an
  // empty name; a delay of 0 plays now, a positive one queues the sound on the fixed step
  // (UpdateSoundDelay), a negative one plays nothing. Guild war plays them at Volume_SFX.
  void PlaySoundSFX(AssetBundleType _eBundleType, const std::string& _sAudioName, float _fPlayDelay,
                    bool _bLoop);
  // Stops the music, then plays the clip on the music track unless the cameras are off.
  static void PlaySoundBGM(AssetBundleType _eBundleType, const std::string& _sAudioName,
                           bool _bLoop);
  // The track of a bundle type: the voice bundles play on the voice track, every other on SFX
  // (InGameServices::kTrackVoice, kTrackSFX).
  static int32_t GetTrackPlayType(AssetBundleType _eBundleType);
  // A sound effect played now on its bundle's track (the guild-war volume in guild war).
  static void PlaySoundSFXNow(AssetBundleType _eBundleType, const std::string& _sAudioName,
                              bool _bLoop);
  // Queues a support cut scene: (skin id, ally).
  void AddSupportCutSceneForList(int32_t _nSkinID, bool _bAlly);
  // The cut scene on screen is given back when it is done: it returns to the pool and the next
  // queued one waits KillCutsceneCooltime (0.1 s for support cut scenes).
  void RemoveKillCutscene();
  void RemoveSupportCutScene();
  // The cut-ins' spawns from the world-UI pool, for the cut-scene services: the kill
  // cut-in (the settings' KILL_CUTSCENE object) initialized with the kill, placed under the parent
  // of the guild-war HUD at local z 0 and anchored at (0, its anchorY); the support cut-in of the
  // side initialized with the skin, placed on the HUD's rectangle at the origin with scale 1 and
  // anchored at its AnchorPosition. Each is kept as the controller's shown cut-in; nothing when
  // the pool's object has no cut-in (it stays taken), the HUD's place is left unchanged without
  // a HUD.
  KillCutsceneBase* SpawnKillCutscene(const KillCutsceneInfo& info);
  SupportCutSceneBase* SpawnSupportCutScene(int32_t _nSkinID, bool _bAlly);
  // The guild-war HUD's rectangle, set by the HUD when it starts (none outside guild war).
  engine::Transform* m_GuildWarHudTrans = nullptr;
  static constexpr float kSupportCutSceneGap = 0.1f;
  // The idle battle's dialogue cycle: a random main ally speaks (engine generator); the unit sets
  // the next delay when its bubble has gone, -1 asking for a random one between DialogueDelayMin
  // and DialogueDelayMax.
  void SetRandomDialogue();
  void SetDialogueCoolTime(float _fCoolTime);
  // m_fCurrentIdleDialogueCooltime while a dialogue runs.
  static constexpr float kIdleDialogueDisarmed = std::numeric_limits<float>::lowest();
  // A touch on a hero in the lobby answers within this distance of its centre.
  static constexpr float kIdleVoiceTouchRadius = 0.4f;
  // The cut scenes on screen (the special-skill cut-in particle is kept with the effect objects).
  engine::Ref<KillCutsceneBase> m_KillCutscene;
  engine::Ref<SupportCutSceneBase> m_SupportCutScene;
  // The caster of the current special-skill pause.
  engine::Ref<CharacterBase> CurrentPauseCharacter;

  // ---- Battle statistics -----------------------------------------------------------------------
  // Adds to the statistics slot of a HUD position (nothing in the idle battle or outside the
  // slots), then raises OnAddBattleGraph.
  void AddBattleGraphValue(Battle::BattleGraphType _eBattleGraphType, int32_t _nPositionNumber,
                           float _fValue);
  engine::Signal<Battle::BattleGraphType, int32_t> OnAddBattleGraph;
  // A slot's DAMAGE, HEAL or HIT total; 0 for other types and positions out of range.
  double GetBattleGraphFloatValue(int32_t _nPosition, Battle::BattleGraphType _eType) const;
  using GraphList = std::vector<Shared<Battle::BattleGraphValue>>;
  // One side's slots as a new list sharing the records: the player's side has the lower indices.
  GraphList GetBattleGraphValueList(bool _bPlayer) const;
  GraphList GetBattleGraphValueList_ForPveRanking(bool _bPlayer) const;
  GraphList GetBattleGraphValueList_ForGuildWar(bool _bPlayer) const;
  GraphList GetBattleGraphValueList_ForWorldBoss(bool _bPlayer) const;
  // The statistics text: per slot (kills in guild war,) damage, hit and heal, truncated toward
  // zero, joined by ";".
  std::vector<int64_t> GetBattleGraphIntValueList() const;
  std::string GetBattleGraphData() const;
  // Replaces the content of _listPaste by copies of _listCopy's records (nothing without a copy).
  static void CopyGraphList(const GraphList* _listCopy, GraphList& _listPaste);
  // Every slot's remaining HP and MP as whole-number ratios, the player's side first.
  std::string GetUnitHPMPString() const;
  // The slot ranges of the mode's two sides: [first, end) for the player's side, then the enemy's.
  struct GraphSideRanges {
    int32_t allyFirst, allyEnd, enemyFirst, enemyEnd;
  };
  static GraphSideRanges GraphRangesOf(Battle::GameModeType _eMode);
  // Opens the statistics popup of the mode.
  void ShowBattleGraph(bool _bWin);

  // ---- Mode start-ups and guild war ------------------------------------------------------------
  // Each battle starts through its mode's operation: Init with the replay and idle flags and the
  // seed, then what the mode forces (auto, the simulation speed, the cameras, the camera size,
  // the battle area, the boss hooks).
  void InitForIdle();
  void InitForDemo();
  void InitForCampaign(int32_t _nRandomSeed);
  void InitForTower(int32_t _nRandomSeed);
  void InitForMaze(int32_t _nRandomSeed);
  void InitForFriendBattle(int32_t _nRandomSeed);
  void InitForDungeon(int32_t _nRandomSeed);
  void InitForCustom(int32_t _nRandomSeed);
  void InitForArenaSimulation(int32_t _nRandomSeed);
  void InitForArenaResult(int32_t _nRandomSeed);
  void InitForArenaReplay(int32_t _nRandomSeed);
  void InitForGuildWarSimulation(int32_t _nRandomSeed);
  void InitForGuildWarResult(int32_t _nRandomSeed);
  void InitForGuildWarReplay(int32_t _nRandomSeed);
  void InitForGuildHunt(int32_t _nRandomSeed);
  void InitForGuildHuntReplay(int32_t _nRandomSeed);
  void InitForWorldBoss(int32_t _nRandomSeed);
  void InitForWorldBossReplay(int32_t _nRandomSeed);
  void InitForPveRanking(int32_t _nRandomSeed);
  // A replay of the current mode's battle.
  void InitForReplay(int32_t _nRandomSeed);
  // The simulated fights run at factor 1 times this.
  static constexpr float kSimulationSpeedMult = 100.0f;
  // The shown guild-war and world-boss fights widen the camera by this.
  static constexpr float kWideCameraScale = 1.3f;
  // Seconds after the start of a ranked battle at which the season break is checked.
  static constexpr float kPveRankingBreakCheckDelay = 10.0f;
  // The support MP stops growing at this value.
  static constexpr float kGuildWarSupportMPMax = 100.0f;
  // The guild-war display options; the first two also show or hide every current unit's gauge
  // or buff images.
  void SetActiveHPMPGage(bool _bActive);
  void SetActiveBuffImage(bool _bActive);
  void SetActiveDamageFont(bool _bActive) { EnableDamageFont = _bActive; }
  // The support MP starts again from 0, its next increment in a second.
  void InitGuildWar();
  // The next support unit of a side: counted, the side's cool-down restarted, its HUD slots
  // spread, and (while the spawn list has one) spawned in the next step by the scene initializer,
  // its cut scene queued when it is the side's strongest supporter.
  void StartSpawnGuildSupportUnit(GuildBattleSupportInfo* _supportInfo);
  // A main unit of the side died: the HUD's remaining count of the side drops by one.
  void SetUnitCountForGuildBattle(bool _bAlly);

  // ---- Guild boss and world boss ----------------------------------------------------------------
  // The HUD position of the first main unit flagged as guild boss (dead ones skipped with
  // _bIgnoreDeath), -1 when none; the first main unit at a position (living with _bIgnoreDeath).
  int32_t GetGuildBossPositionNumber(bool _bIgnoreDeath) const;
  CharacterBase* GetUnitWithPositionNumber(int32_t _nPositionNumber, bool _bIgnoreDeath) const;
  // The guild boss's position; (0, 0) without one.
  engine::ui::Vec2 GetBossPosition() const;
  // Every HP change of the guild boss: its hit total, the reward steps reached and their boxes,
  // the HUD's damage and step.
  void HandleCheckGuildBossHitDamage(CharacterBase* _caster);
  // A touch collects the waiting box within this distance; all are collected once at 60 s and
  // once at 30 s remaining.
  static constexpr float kBossRewardTouchRadius = 0.5f;
  static constexpr float kBossRewardAllAt = 60.0f, kBossRewardAllAt_2 = 30.0f;
  // The world boss's HP on its HUD slider.
  void SetWorldBoss(CharacterBase* _boss);
  void HandleCheckWorldBossHP();
  // The boss's death animation ended: released, marked removed, its particles gone.
  void RemoveCharacter_WorldBoss(CharacterBase* _character);
  // The world-boss intro: the allies idle and the boss plays its IN clip (its "voice1" and
  // "voice2" events speak); after 2 s the allies cower and the boss's first event "event1" sets
  // them idle again; the clip's end (or the skip button) starts the fight.
  void WorldBoss_Prev_Phase2();
  void WorldBoss_SkipStartAnimation();
  static constexpr float kWorldBossPhase1Time = 2.0f;
  // The intro's handlers on the boss's animation: voices, IN event, IN completion.
  engine::Connection m_WorldBossVoice1, m_WorldBossVoice2, m_WorldBossEventIN,
      m_WorldBossCompleteIN;
  void HandleEventBossAnimationIN(const std::string& _sEventName);
  void HandleCompleteBossAnimationIN();

 private:
  void InitGuildHuntBoss();
  void InitWorldBossMode();

 public:
  // ---- Scene-local objects and HUD windows -----------------------------------------------------
  // The battle scene's initializer and background manager, none outside that scene.
  engine::Ref<BattleSystemInit> CurrentBattleSystemInit;
  engine::Ref<BattleSceneManager> m_CurrentBattleSceneManager;
  void SetBattleSystemInit(const engine::Ref<BattleSystemInit>& init) {
    CurrentBattleSystemInit = init;
  }
  void SetBattleSceneManager(const engine::Ref<BattleSceneManager>& manager) {
    m_CurrentBattleSceneManager = manager;
  }
  // Forgets both (the scene switch to the battle scene).
  void SetNullBattleSceneLocalScripts();
  // Starts the scene manager, then the scene initializer, each when present (a battle restarted
  // inside the loaded battle scene).
  void StartBattleSceneLocalScripts();
  // The battle HUD windows, set by the windows when they start.
  engine::Ref<BattleMainWindow> CurrentBattleMainWindow;
  engine::Ref<BattleMainWindow_GuildWar> CurrentBattleMainWindow_GuildBattle;
  engine::Ref<BattleMainWindow_WorldBoss> CurrentBattleMainWindow_WorldBoss;
  void SetBattleMainWindow(const engine::Ref<BattleMainWindow>& window) {
    CurrentBattleMainWindow = window;
  }
  void SetBattleMainWindow_GuildBattle(const engine::Ref<BattleMainWindow_GuildWar>& window) {
    CurrentBattleMainWindow_GuildBattle = window;
  }
  void SetBattleMainWindow_WorldBoss(const engine::Ref<BattleMainWindow_WorldBoss>& window) {
    CurrentBattleMainWindow_WorldBoss = window;
  }
  // Releases the instance (ReleaseInstance, which does nothing).
  void Destroy() { ReleaseInstance(); }

  // ---- Units: spawning, removal and the unit lists
  // ------------------------------------------------
  enum class SpawnModeType : int32_t { NORMAL = 0, DEMO = 1, IDLE = 2, SYNCTOOL = 3 };
  enum class SpawnUnitType : int32_t {
    NORMAL = 0,
    MAIN = 1,
    SUMMONER = 2,
    IDLE_ALLY = 3,
    IDLE_EMEMY = 4,
    BOSS_BIG = 5
  };
  using EquipList = std::vector<ZKShare::Define::SEquip>;

  // The general spawn: a pooled unit object initialized, placed (no area check), equipped, at
  // full HP and 0 SP, entered into the unit lists; none for unit 0 or a failed Init. A unit the
  // client cannot show is replaced (player side: 1; other side: 2001 to 2007 by class).
  CharacterBase* SpawnCharacterAllOptions(int32_t unitID, int32_t skinID, int32_t level,
                                          int32_t grade, int32_t tier, int32_t signatureLV,
                                          bool player, engine::ui::Vec2 position,
                                          const EquipList* equips,
                                          const std::vector<int32_t>* abilities, float size,
                                          SpawnModeType mode, SpawnUnitType kind,
                                          const std::vector<std::string>& parameters = {});
  CharacterBase* SpawnCharacterMainPosition(const EquipList* equips,
                                            const std::vector<int32_t>* abilities, int32_t unitID,
                                            int32_t skinID, int32_t level, int32_t grade,
                                            int32_t tier, int32_t signatureLV, bool player,
                                            engine::ui::Vec2 position, float size);
  CharacterBase* SpawnCharacterGuildBattleSupporter(const EquipList* equips,
                                                    const std::vector<int32_t>* abilities,
                                                    int32_t unitID, int32_t skinID, int32_t level,
                                                    int32_t grade, int32_t tier,
                                                    int32_t signatureLV, bool player,
                                                    engine::ui::Vec2 position, float size);
  CharacterBase* SpawnCharacterForIdleAlly(const EquipList* equips, int32_t unitID, int32_t skinID,
                                           int32_t level, int32_t grade, int32_t tier, bool player,
                                           engine::ui::Vec2 position, float size);
  CharacterBase* SpawnCharacterForIdleEnemy(int32_t unitID, int32_t level, int32_t grade,
                                            int32_t tier, bool player, engine::ui::Vec2 position,
                                            float size);
  CharacterBase* SpawnCharacterForSummoner(const EquipList* equips, int32_t unitID, int32_t skinID,
                                           int32_t level, int32_t grade, int32_t tier, bool player,
                                           engine::ui::Vec2 position, float size);
  CharacterBase* SpawnCharacterForWorldBoss(int32_t unitID, int32_t level, int32_t grade,
                                            engine::ui::Vec2 position);
  CharacterBase* SpawnCharacterForDemoSpawnUnit(int32_t unitID, int32_t level, int32_t grade,
                                                int32_t tier, bool player,
                                                engine::ui::Vec2 position);
  CharacterBase* SpawnCharacterForDemoMaxLevelAlly(int32_t unitID, int32_t skinID, bool player,
                                                   engine::ui::Vec2 position);
  CharacterBase* SpawnCharacterForSyncTool(int32_t unitID, int32_t skinID, int32_t level,
                                           int32_t grade, bool player, engine::ui::Vec2 position,
                                           float size);
  // A summon's equipment in its own class: helmet, armour, weapon and boots only, each the piece
  // of the same slot and grade of the summon's equipment type.
  static EquipList ConvertSummonerEquipments(const EquipList& equips, int32_t unitID);

  // Takes the unit out of the current lists (the main lists keep it) and returns it to its pool,
  // parked while still referenced; with onlyDead, only a dead unit.
  void RemoveCharacter(CharacterBase* unit, bool onlyDead);
  void RemoveUnitOnCurrentUnitList(CharacterBase* unit);

  void SpawnIdleEnemy();
  void SpawnDemoUnit(bool ally, bool positionLock);
  void HandleSetSpawnEenemyPosIdle(const std::vector<engine::Transform*>& points);
  int32_t GetUnitCount(bool ally, bool exceptSummoner) const;
  void AddSPtoAllTeamUnits(Battle::UnitListType listType, float amount);
  void AddHPtoAllTeamUnits(Battle::UnitListType listType, float ratio);
  float GetHPRatioAllUnits(bool ally) const;
  void HandleFlipAllUnits();
  void HandleSetSkillEnableAllUnits(bool enable);
  void SpawnGuildBattleSupportUnit(bool player);
  std::optional<std::vector<ZKShare::Define::SHero>> GetGuildBattleSupportUnitSHeroList(
      bool ally) const;

  // A statistics slot takes its unit's fields; positions out of range are ignored.
  void SetGraphicPositionInfo(int32_t _nPosition, std::string _sSkinName, int32_t _nUnitID,
                              int32_t _nFactionID, int32_t _nLevel, int32_t _nGrade);
  // The idle battle's enemies of the current stage, without the empty slots.
  std::vector<Shared<UnitSpawnInfo>> tmp_lisUnitIdleEnemy;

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
