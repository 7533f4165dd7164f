#pragma once
// The run mini game's state outside the run: the chosen runner, the last runner's type, whether
// the game's state arrived, each resting hero type's rest time, today's reward amounts with their
// daily reset, the rewards of one pickup and of a run by the player's level, the pickups of the
// run under way (the run's controller counts them), the red-dot hint and the last ranking reply.
//
// Renewing the timers takes off the server time elapsed since the last renewal and hands the
// rest list to the listening hero picker; InitTimer repeats that once a second of game time on a
// host component, with the time to the daily reset.
//
// The manager is also the controller of the run: a scene-object singleton whose frame callback
// steps the run in fixed steps of 0.0166 s. The runner stands still on the screen while the track
// root moves under it by the negative of its motion; every step tracks the tile under the runner,
// opens the branch choice before a fork, reacts to obstacles and pickups, and the state machine
// (RunGameState) takes the runner from READY through RUN, RUN_CROSS, JUMP, FALL and FEAR to WIN or
// DEATH, whose animation's end reports the run to the game server once. Around the run: the
// set-up when the run game popup opens (Initialize), the chosen hero and its runner (SetUnit,
// InitUnit), the start, leaving (ExitRun) and restarting (Restart). The popup is reached through
// RunGameHud, the windows around it through RunGameWindows (RunGameHud.h).
//
// Throughout, P is m_vUnitPosition and B m_vBottomToUnit; the runner has passed the centre of a
// tile when P.x >= its centre's x + B.x.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/Helper_Skin.h"
#include "battle/BattleEventEnums.h"
#include "content/minigames/RunGameRules.h"
#include "core/AssetBundleType.h"
#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "model/content/minigames/RunGameTypes.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"
#include "net/protocol/RunGameRecords.h"
#include "tables/rewards/Rewards.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace TableData {
struct TableData_Runlife;
}
class ParticleBase;
class RunGameHud;
class RunGameTile;
class RunGameTileSet;
class RunGameUnit;

class RunGameManager : public Singleton::Component::SingletonComponent<RunGameManager> {
 public:
  using SingletonComponent<RunGameManager>::Initialize;
  using RunHeroSpanTime = RunGameRules::RunHeroSpanTime;

  // Raised by RenewTimers with the rest list when server time has passed.
  static inline engine::Signal<const std::vector<RunHeroSpanTime>&> OnRenewTimers;
  // Raised by RenewTimerUTC with the time to the daily reset (the run game popup shows it).
  static inline engine::Signal<engine::TimeSpan> OnRenewTimerUTC;

  int32_t m_nUnitID = 0;  // the unit id of the chosen runner
  bool Initialized = false;
  int32_t PrevSelectHeroTableID = 0;
  std::vector<RunHeroSpanTime> liRunHeroSpanTime;
  // Today's amounts of the four reward kinds as the server reports them, and those before the
  // last run; the server time at which CurrentReward was last known to be of today.
  std::vector<int32_t> CurrentReward = std::vector<int32_t>(4, 0);
  std::vector<int32_t> PrevReward = std::vector<int32_t>(4, 0);
  engine::DateTime LatestDateTime;
  // The heroes' run records last received; none before the first.
  SharedList<Shared<ZKShare::Define::SRunHero>> m_isReddotData;
  // The pickups of the run under way by kind (REWARD_01 .. REWARD_04).
  std::map<RunRewardType, int32_t> m_dicRewardCount;
  // The last ranking reply; none before the first.
  Shared<ServerProtocol::ResRunGameRanking> m_rankData;

  // ---- The run: its state ----

  int32_t CurrentRewardCount = 0;                  // pickups of this run, life pickups included
  Shared<ZKShare::Define::SProperty> CurrentGain;  // the gain of the last reward reply
  bool IsStartRun = false;        // from the start of the run until the next Initialize
  bool IsLockBackButton = false;  // the last life is being lost, until the reply is handled
  RunGameState CurrentState = RunGameState::NONE;
  RunGameState NextState = RunGameState::NONE;
  RunGameState PrevState = RunGameState::NONE;
  int32_t m_nSkinID = 0;
  int32_t m_nUnitGrade = 0;
  int32_t m_nCurrentLife = 0;
  int32_t m_nCurrentTilesetIndex = 0;
  float m_fCurrentDeltaTime = 0;  // frame time not yet stepped
  float m_fCurrentTargetDeltaTime = 0;
  float m_fRunSpeed = 0;
  float m_fAnimationSpeed_Jump = 0;
  float m_fAnimationSpeed_Run = 0;
  float m_fFallReduceSpeed = 0;  // from 1 down to 0 during a fall
  float m_fJumpCoolTime = 0;
  float m_fCurPlayTime = 0;
  float m_fInvincibleTime = 0;
  float m_fCurInvincibleTime = 0;
  bool m_bIgnoreJump = false;  // near forks and in the last stretch
  bool m_bPrevJump = false;    // past the current tile's centre when a jump ended
  bool m_bPrevRun = false;     // past the current tile's centre when the runner left the ground
  RunDirectionType m_eSelectDirection = RunDirectionType::CENTER;  // the next crossing's branch
  RunDirectionType m_eCurrentDirection = RunDirectionType::CENTER;
  RunDirectionType m_eCurrentCrossDirection = RunDirectionType::CENTER;
  const TableData::TableData_Runlife* m_tRunLife = nullptr;

  // ---- The run: the track and the runner ----

  engine::Ref<engine::SceneObject> m_TilesetParent;  // the track root
  engine::Ref<RunGameUnit> m_RunGameUnit;
  engine::Ref<RunGameTileSet> m_StartpointTileset, m_DestinationTileset;
  std::vector<engine::Ref<RunGameTileSet>> m_lisTrackTileset;  // in running order
  std::vector<engine::Ref<ParticleBase>> m_lisRewardParticle;  // live pickup effects
  engine::ui::Vec2 m_vUnitPosition;                            // P, fixed after set-up
  engine::Vec3 m_vUnitOriginPosition;                          // restored after every step
  engine::ui::Vec2 m_vCurrentDirection;             // the track root's motion per speed and second
  engine::ui::Vec2 m_vStraightDirection;            // along the track
  engine::ui::Vec2 m_vBottomDirection;              // its vertical part
  engine::ui::Vec2 m_vRightDirection;               // its horizontal part
  engine::ui::Vec2 m_vBottomToUnit;                 // B: P minus the track root at set-up
  engine::Ref<RunGameTileSet> m_UnitParentTileset;  // whose rows hold the runner for drawing
  engine::Ref<RunGameTileSet> m_CurrentTileset, m_NextTileset;
  engine::Ref<RunGameTile> m_CurrentTile;
  engine::Ref<RunGameTile> m_NextTile;  // 2.1 steps ahead of the runner
  engine::Ref<RunGameTile> m_TmpCrossTile;
  engine::Ref<RunGameTile> m_RecentObstacleTile;
  engine::Ref<RunGameTile> m_StartTile, m_DestinationTile;

  // ---- The run: set-up, start, leaving ----

  // Sets a game up for the popup: a new track, no runner, the counts cleared. The branch choice,
  // the crossing directions and the jump cool-down keep their values. Nothing without a popup.
  void Initialize(RunGameHud* popup);
  // Records the chosen hero (nothing for none), plays its entry voice and shows it on the HUD.
  void SetUnit(const Shared<ZKShare::Define::SHero>& hero);
  // Destroys the runner, then creates one for the recorded hero and enters READY. A hero with a
  // table id of 0 or less, or without a RunLife row, gets none.
  void InitUnit();
  // The run starts (RUN, its music, the life group shown, the score at 0); nothing without a
  // runner.
  void StartRun();
  // Ends the game: NONE, the runner and the track destroyed, the effects back in their pool and
  // the run game's pools emptied.
  void ExitRun();
  // The popup closed and opened again (RunGameWindows::Restart).
  void Restart();

  // ---- The run: the frame loop and its step ----

  // Adds the frame's time and runs one step for every 0.0166 s of it, then advances the pickup
  // effects, last to first, by the frame's time.
  void UpdateFrame(float frameTime);
  // One step of 0.0166 s.
  void UpdateRun();
  // The first track tile, set by set in running order, whose box holds p; nullptr for none. A set
  // whose tiles' boxes all lie apart from p is passed over without testing its tiles.
  RunGameTile* FindTrackTile(engine::ui::Vec2 p) const;
  void SetCurrentTile();

  // ---- The run: the state machine ----

  // Changes the state when CheckChangeStateEnable allows it: the leaving actions, then the
  // entry actions.
  void SetState(RunGameState state);
  bool CheckChangeStateEnable(RunGameState state) const;
  // The leaving actions of CurrentState for NextState.
  void OnExitState();
  // The end of each pass of the runner's animation.
  void OnExitAnimation();
  void ReadyRun() { SetState(RunGameState::READY); }
  void Jump() { SetState(RunGameState::JUMP); }
  void Up() { m_eSelectDirection = RunDirectionType::RIGHT; }
  void Down() { m_eSelectDirection = RunDirectionType::LOWER; }
  void SetActiveRunGameUnit(bool b);
  void SetActiveSelectButtons(bool b);

  // ---- The run: pickups and the report ----

  void SetRewardCount(RunRewardType kind);
  // The pickup effect "run_eat" at t, high (floating pickup) or low.
  void SpawnRewardParticle(engine::Transform* t, bool up);
  // The pickups of REWARD_01 .. REWARD_04, in that order.
  void GetTotalRewardCounts(std::vector<int32_t>& counts) const;
  int32_t RunGameUnitTableID() const { return m_nUnitID; }
  // The popup given to Initialize while it exists; nullptr otherwise.
  RunGameHud* Popup() const;

  // ---- Rewards by the player's level ----

  // What one pickup of kind k gives (column Reward{k}_One): the first reward of the level's row;
  // none for another column, a level without a row or a text without a reward.
  std::optional<Rewards> GetRewards(RunRewardColumn column) const;
  // Today's maximum of kind k (column Reward{k}_Max); 0 for another column or without a row.
  int64_t GetMaxRewards(RunRewardColumn column) const;
  // Entry k - 1 of CurrentReward, PrevReward and of this run's pickups (column Reward{k}_One);
  // 0 for other columns.
  int32_t GetCurrentReward(RunRewardColumn column) const;
  int32_t GetPrevReward(RunRewardColumn column) const;
  int32_t GetRewardCount(RunRewardColumn column) const;
  // The per-pickup rewards times this run's pickups.
  void GetTotalRewards(RewardList& rewards) const;
  // The run's rewards and its clear bonus ("Run.ClearBonus" times in all for a win).
  void GetResultRewards(RewardList& rewards, RewardList& bonus) const;

  // ---- The day ----

  // The time to the next daily reset; clears today's amounts when the day has changed.
  engine::TimeSpan GetRemainTimeSpan();

  // ---- Rest times ----

  // Keeps the records; with a list, replaces the rest times by "Run.HeroInitTime" seconds after
  // each run, counting from the server time now. No list changes nothing more.
  void SetTimers(SharedList<Shared<ZKShare::Define::SRunHero>> records);
  // Replaces the rest list, counting from the server time now.
  void SetRestTimes(std::vector<RunHeroSpanTime> rests);
  // Counts the rest times down by the server time elapsed since the last count; nothing when
  // none passed.
  void RenewTimers();
  // Raises OnRenewTimerUTC with GetRemainTimeSpan.
  void RenewTimerUTC();
  // Both, then the once-a-second refresh started anew on the host.
  void InitTimer(engine::Component& host);
  engine::Sequence CoRenewTimers();
  // Stop the refresh if it runs.
  void InitTimer_StartRun() { m_CoRenewTimer.stop(); }
  void ExitRun_Timer() { m_CoRenewTimer.stop(); }
  bool IsTimerRunning() const { return m_CoRenewTimer.running(); }

  // The red-dot hint: the server reported no hero run records.
  bool IsReddot() const { return !m_isReddotData || m_isReddotData->empty(); }

  // The login's part: today's amounts, the run records and the time they are of.
  void SetLoginData(SharedList<int32_t> amounts,
                    SharedList<Shared<ZKShare::Define::SRunHero>> records, engine::DateTime now);

  // ---- Ranking ----

  // RunGame/Ranking with the loading indicator: the reply kept as the ranking, then the callback
  // with it.
  void Send_Rank(std::function<void(Shared<ServerProtocol::ResRunGameRanking>)> callback);
  const Shared<ServerProtocol::ResRunGameRanking>& GetRankData() const { return m_rankData; }

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    m_CoRenewTimer.stop();
    OnRenewTimers.clear();
    OnRenewTimerUTC.clear();
  }
  void on_update() override;

 private:
  // Moves the track root by v and the background by v.x times the settings' speed.
  void MoveTilesetParent(engine::ui::Vec2 v);
  void EnterState(RunGameState state);
  void RunningStep(float dt);
  void CrossingStep(float dt);
  void FloatingPickup();
  void LoseLife();
  // The runner's clip with OnExitAnimation at the end of each pass.
  void SetAnimation(ANIMATION_CLIP clip, bool loop);
  bool PassedCentre(const RunGameTile& tile) const;
  // The runner is past the centre of a fork's last tile or of a turn inside a cross line: where
  // the running step starts a crossing.
  bool CrossingReached() const;
  void ShowTilesetsAround(int32_t index);
  // RunGame/Reward with the run's counts; the reply applied in order.
  void SendReward(bool clear);
  void ReturnRewardParticles();
  // The runner and the track destroyed, the pickup effects back in their pool.
  void DestroyTrackAndRunner();
  void PlaySound(const std::string& name) const;
  // The music track stopped, then the named music played (nothing more for no name).
  void PlayMusic(const std::string& name, bool loop) const;
  // The voice track stopped and the unit's voice of that kind played, when it has one.
  void PlayVoice(int32_t unitId, SkinKeyType key, AssetBundleType bundle) const;

  // The box around the track tiles of a set, from the set's world position when the track was
  // built: the tiles move with their set, so a point outside it (by more than a rounding margin)
  // is in none of them. A cache of the search, one per set of m_lisTrackTileset.
  struct TrackSetBounds {
    engine::Ref<RunGameTileSet> set;
    engine::ui::Vec2 min, max;
  };
  void CacheTrackSetBounds();

  std::vector<TrackSetBounds> m_trackSetBounds;
  std::optional<engine::DateTime> m_lastRenew;  // the server time of the last count
  engine::SequenceSlot m_CoRenewTimer;
  RunGameHud* m_RunGamePopup = nullptr;
  engine::Ref<engine::SceneObject> m_RunGamePopupObject;  // the popup's object, for its life
};
