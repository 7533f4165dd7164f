// The run game around one run: the set-up when the run game popup opens, the chosen hero and its
// runner, the start, the report of the finished run and its reply, leaving and restarting.

#include <array>
#include <string>
#include <utility>

#include "battle/presentation/AudioManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/ContentRequests.h"
#include "content/items/ItemManager.h"
#include "content/minigames/Define_RunGame.h"
#include "core/AssetBundleType.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RunGameHud.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameTileSet.h"
#include "screens/minigames/run/RunGameUnit.h"
#include "screens/minigames/run/RunTrack.h"
#include "tables/Hooks.h"
#include "tables/registry/Config.h"
#include "tables/registry/MiniGame.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "ui/service/RedDotManager.h"

namespace {

using S = RunGameState;
using R = RunRewardType;

// A reply's amounts as kept: a missing list keeps the amounts before, a short one reads the
// missing kinds as 0.
void TakeAmounts(const SharedList<int32_t>& from, std::vector<int32_t>& to) {
  if (!from) return;
  to = *from;
  if (to.size() < 4) to.resize(4, 0);
}

}  // namespace

// ---- Set-up ----

void RunGameManager::Initialize(RunGameHud* popup) {
  if (!popup) return;
  IsStartRun = false;
  IsLockBackButton = false;
  m_RunGamePopup = popup;
  m_RunGamePopupObject = &popup->PopupObject();
  popup->SetActiveSelectButtons(false);

  // A game set up again without leaving the last one first: its track, runner and effects go.
  DestroyTrackAndRunner();
  m_StartpointTileset = m_DestinationTileset = m_CurrentTileset = nullptr;
  m_CurrentTile = m_NextTile = m_TmpCrossTile = m_RecentObstacleTile = nullptr;
  m_lisTrackTileset.clear();

  m_bIgnoreJump = false;
  m_fCurPlayTime = m_fCurrentDeltaTime = m_fCurrentTargetDeltaTime = m_fCurInvincibleTime = 0;
  m_dicRewardCount = {{R::REWARD_01, 0}, {R::REWARD_02, 0}, {R::REWARD_03, 0}, {R::REWARD_04, 0}};
  popup->UpdateReward();

  const std::optional<RunTrack::Track> track =
      RunTrack::Build(popup->PopupObject(), Define_RunGame::Settings(),
                      TableManager::Config::FindInt("Run.MapPattern"), object().world().random(),
                      RunTrack::PoolSets());
  if (track) {
    m_TilesetParent = track->root;
    for (RunGameTileSet* set : track->sets) m_lisTrackTileset.emplace_back(set);
    m_StartpointTileset = track->sets.front();
    m_DestinationTileset = track->sets.back();
    m_StartTile = track->startTile;
    m_DestinationTile = track->endTile;
    m_vStraightDirection = track->directions.straight;
    m_vRightDirection = track->directions.right;
    m_vBottomDirection = track->directions.bottom;
  }
  m_CurrentTileset = m_UnitParentTileset =
      m_lisTrackTileset.empty() ? engine::Ref<RunGameTileSet>{} : m_lisTrackTileset[0];
  m_NextTileset =
      m_lisTrackTileset.size() > 1 ? m_lisTrackTileset[1] : engine::Ref<RunGameTileSet>{};
  m_nCurrentTilesetIndex = 0;
  CacheTrackSetBounds();

  InitTimer(*this);
  Initialized = true;
}

void RunGameManager::SetUnit(const Shared<ZKShare::Define::SHero>& hero) {
  if (!hero) return;
  m_nUnitID = hero->tableid;
  m_nSkinID = hero->GetSkinID();
  m_nUnitGrade = hero->grade;
  PlayVoice(m_nSkinID, SkinKeyType::ENTRY, AssetBundleType::Voice_UnitGeneral);
  if (RunGameHud* hud = Popup()) {
    hud->SetSelectSkeletonGraphic(*hero);
    hud->SetActiveUnitSpecs(true);
    hud->SetPreviewUnit(m_nSkinID);
  }
}

void RunGameManager::InitUnit() {
  if (RunGameUnit* old = m_RunGameUnit.get())
    old->object().world().destroy_immediate(&old->object());
  m_RunGameUnit = nullptr;
  if (m_nUnitID <= 0) return;
  // A hero the life table does not know gets no runner, so the run cannot start, rather than a
  // runner without speed or lives.
  const TableData::TableData_Runlife* life = TableManager::Run::FindLife(m_nUnitID);
  if (!life) {
    engine::log::warning("run game: hero " + std::to_string(m_nUnitID) +
                         " has no RunLife row; no runner");
    return;
  }
  auto* unit = ResourceManager::Instance()->GetObjectFromPool<RunGameUnit>(
      AssetBundleType::Prefab_UI_Rungame, Define_RunGame::RUNGAME_UNIT_NAME, true, 1);
  if (!unit) {
    engine::log::warning("run game: no runner template; no runner");
    return;
  }
  engine::SceneObject& o = unit->object();
  if (RunGameHud* hud = Popup()) o.set_parent(&hud->PopupObject(), false);
  o.set_active(false);
  o.transform().set_local_scale(Define_RunGame::RUNGAME_UNIT_SCALE);
  o.transform().set_local_position(Define_RunGame::RUNGAME_UNIT_LOCAL_POSITION());
  unit->Initialize(m_nSkinID);
  unit->SetDirection(false);
  m_RunGameUnit = unit;

  const engine::Vec3 at = o.transform().position();
  m_vUnitPosition = {at.x, at.y};
  m_vUnitOriginPosition = at;
  const engine::Vec3 root =
      m_TilesetParent ? m_TilesetParent->transform().position() : engine::Vec3{};
  m_vBottomToUnit = {at.x - root.x, at.y - root.y};

  m_tRunLife = life;
  m_fRunSpeed = life->Mov_Spd;
  m_fAnimationSpeed_Run = life->MovAni_Spd;
  m_fAnimationSpeed_Jump = life->JumpAni_Spd;
  m_fInvincibleTime = life->Inv_Time;
  m_nCurrentLife = TableData::RunLifeOfGrade(*life, m_nUnitGrade);
  if (RunGameHud* hud = Popup()) hud->SetLife(m_nCurrentLife);
  SetState(S::READY);
}

void RunGameManager::StartRun() {
  if (!m_RunGameUnit) {
    engine::log::warning("run game: no runner; the run does not start");
    return;
  }
  IsStartRun = true;
  SetState(S::RUN);
  PlayMusic(Define_RunGame::Settings().BGM_Default, true);
  InitTimer_StartRun();
  if (RunGameHud* hud = Popup()) hud->SetActiveLifeParent(true);
  CurrentRewardCount = 0;
}

// ---- Leaving ----

void RunGameManager::ExitRun() {
  Initialized = false;
  SetState(S::NONE);
  DestroyTrackAndRunner();
  ResourceManager::Instance()->DeleteAllPoolItems(AssetBundleType::Prefab_UI_Rungame);
  ExitRun_Timer();
}

void RunGameManager::DestroyTrackAndRunner() {
  if (RunGameUnit* unit = m_RunGameUnit.get()) unit->object().world().destroy(&unit->object());
  if (engine::SceneObject* root = m_TilesetParent.get()) root->world().destroy(root);
  m_RunGameUnit = nullptr;
  m_TilesetParent = nullptr;
  ReturnRewardParticles();
}

void RunGameManager::ReturnRewardParticles() {
  for (const auto& ref : m_lisRewardParticle) {
    if (ParticleBase* effect = ref.get())
      ObjectPoolManager::Instance()->ReturnItem(&effect->object(),
                                                AssetBundleType::Prefab_Particle_UI, false);
  }
  m_lisRewardParticle.clear();
}

void RunGameManager::Restart() { Hooks::Call(RunGameWindows::Restart); }

// ---- The report ----

void RunGameManager::SendReward(bool clear) {
  std::vector<int32_t> counts;
  GetTotalRewardCounts(counts);
  std::array<int32_t, 4> four{};
  for (size_t k = 0; k < four.size() && k < counts.size(); ++k) four[k] = counts[k];
  using namespace ContentRequests;  // Net, Account
  engine::Ref<RunGameManager> self = this;
  Net().Send_RunGameReward(
      true,
      ServerProtocol::ReqRunGameReward(Account().UserToken(), m_nUnitID,
                                       ServerProtocol::BuildRunGameRecvsText(four), clear),
      [self, clear](Shared<ServerProtocol::ResRunGameReward> res) {
        RunGameManager* manager = self.get();
        if (!manager || !res) return;
        Account().UpdateSAsset(res->currency);
        ItemManager::Instance()->ImportItem(res->items);
        TakeAmounts(res->rungameamounts, manager->CurrentReward);
        // The reply's amounts are of the server's day now: a run that crossed midnight must not
        // have them cleared as the day before's.
        if (res->rungameamounts) manager->LatestDateTime = TimeManager::Instance()->GetServerNow();
        TakeAmounts(res->prevamounts, manager->PrevReward);
        manager->CurrentGain = res->gain;
        // A missing list keeps the run records, as the amounts do.
        if (res->runheroes) manager->SetTimers(res->runheroes);
        RedDotManager::Refresh(RedDotType::MINIGAME);
        Hooks::Call(RunGameWindows::ShowRewardPopup, clear);
        manager->IsLockBackButton = false;
      },
      // A run lost with its last life keeps the way out locked until the reply; a failed report
      // unlocks it, so the popup can be left or restarted. The server's state is unchanged.
      [self](int32_t code) {
        if (RunGameManager* manager = self.get()) manager->IsLockBackButton = false;
        NetworkManager::ToFiliterOutErrorCode(code);
      });
}
