/*
 * Plays the end of a race as two nested sequences. InitializePopup spreads the record's order over
 * the rows and starts the popup's sequence, which starts one row at a time and waits for that
 * row's bIsCompleteAnimation. A row sets its flag when the fall clip's completion event arrives,
 * or at once when that clip cannot play. After the last row the popup shows victory and rewards,
 * sends the claim and sets its own flag, which is what lets OnExit through.
 */
#include "screens/minigames/race/RaceResultPopup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "battle/BattleEventEnums.h"
#include "battle/Utils_Skeleton.h"
#include "battle/presentation/AudioManager.h"
#include "content/minigames/RaceManager.h"
#include "content/minigames/RaceRules.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "model/DefineAudio.h"
#include "screens/minigames/race/RaceGamePopup.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

// The blend, in seconds, from the fall into the win or lose clip.
constexpr float kFallMix = 0.2f;
// The result rows of the layout: the podium.
constexpr int32_t kResultRows = 3;

using PopupTemplates::Child;

void BuildRaceResultPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<RaceResultPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  engine::SceneObject* victory = Child(*frame, "Victory", {0, 560}, {700, 300});
  popup->m_Victory = victory->add_component<engine::anim::UiSkeleton>();
  // Victory and rewards start hidden; the popup's CoAnimation shows them once the rows are
  // through.
  victory->set_active(false);
  engine::SceneObject* rows = Child(*frame, "Results", {0, 100}, {900, 600});
  for (int32_t n = 0; n < kResultRows; ++n) {
    engine::SceneObject* o = Child(*rows, ("Place" + std::to_string(n)).c_str(),
                                   {-300.0f + 300.0f * static_cast<float>(n), 0}, {280, 500});
    auto* row = o->add_component<RaceResultEntity>();
    row->m_CanvasGroup = o->add_component<engine::ui::CanvasGroup>();
    row->m_Character =
        Child(*o, "Character", {0, 0}, {260, 400})->add_component<engine::anim::UiSkeleton>();
    // The position in this list is the place: row 0, at the left, is the winner.
    popup->m_liResultEntity.emplace_back(row);
  }
  engine::SceneObject* rewards = Child(*frame, "Rewards", {0, -400}, {600, 240});
  popup->m_RewardParent = rewards;
  for (int32_t place = 0; place < 3; ++place)
    popup->m_liRewardEntity.emplace_back(
        RaceRewardEntity::Build(*rewards, ("Place" + std::to_string(place)).c_str(),
                                {-200.0f + 200.0f * static_cast<float>(place), 0}));
  rewards->set_active(false);
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 640}, popup, &RaceResultPopup::OnExit);
}

}  // namespace

// ---- RaceResultEntity ----

void RaceResultEntity::InitializeEntity(Shared<RunRaceResultData> data, int32_t nIndex,
                                        int32_t nRank) {
  // The row object is active from the start but transparent, so it keeps its spot unseen until its
  // turn comes.
  if (engine::ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = 0.0f;
  bIsCompleteAnimation = false;
  dataInfo = std::move(data);
  nTrackIndex = nIndex;
  nRankIndex = nRank;
}

void RaceResultEntity::on_enable() {
  if (engine::anim::UiSkeleton* character = m_Character.get())
    character->object().set_active(false);
}

void RaceResultEntity::StartAnimation() {
  // A sequence still running is stopped first, so that two of them never write the row's alpha at
  // once.
  m_coAnimation.stop();
  m_coAnimation.start(*this, CoAnimation(), "RaceResultEntity::CoAnimation");
}

engine::Sequence RaceResultEntity::CoAnimation() {
  engine::anim::UiSkeleton* character = m_Character.get();
  const std::string fall = AnimState::StateToString(ANIMATION_CLIP::FALL);
  if (character) {
    // A missing record or a track without a unit passes a null unit on; the check of the playing
    // clip below then decides whether the row can wait for a fall.
    const int32_t* unit = dataInfo ? dataInfo->Unit.find(nTrackIndex) : nullptr;
    Utils::SetSkeletonGraphics(character, unit ? TableManager::Unit::Base::Find(*unit) : nullptr,
                               nullptr, false, fall, "", false, false, true);
    // Set before the fall ends, because OnCompleteFall changes the clip and the blend applies to
    // that change.
    if (engine::anim::AnimationState* state = character->state()) state->default_mix = kFallMix;
    // Removed before it is added: a sequence started over during a fall would otherwise leave the
    // handler attached twice.
    DetachFall();
    character->on_complete.add(this, &RaceResultEntity::OnCompleteFall);
  }
  // Asks the skeleton what it really plays. A missing skeleton, no clip at all and a clip other
  // than the fall are all treated alike.
  const engine::anim::AnimationData* playing = character ? character->current() : nullptr;
  if (!playing || playing->name != fall) {
    // Without the clip the fall never ends: the row would hold the result open for good.
    engine::log::error("race result: the runner of track " + std::to_string(nTrackIndex) +
                       " has no \"" + fall + "\" clip; its place is shown at once");
    DetachFall();
    bIsCompleteAnimation = true;
  }
  float t = 0.0f;
  // The fade runs beside the fall and does not decide when the row is complete. With 0.3 seconds,
  // a t of 0.15 gives an alpha of 0.5. The group is fetched anew each frame because it may go away
  // between frames.
  while (t <= kFadeSeconds) {
    if (engine::ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = t / kFadeSeconds;
    t += object().world().time().delta();
    co_await engine::next_frame();
  }
  if (engine::anim::UiSkeleton* shown = m_Character.get()) shown->color = {1, 1, 1, 1};
}

void RaceResultEntity::OnCompleteFall() {
  // Detached before the next clip starts: the winner's clip loops, and its own completions would
  // otherwise come back here and restart it.
  DetachFall();
  if (engine::anim::UiSkeleton* character = m_Character.get()) {
    const bool first = nRankIndex == 0;
    // The second argument is the loop flag: place 0 repeats its win, the other places play the
    // lose clip once.
    character->set_animation(
        AnimState::StateToString(first ? ANIMATION_CLIP::WIN : ANIMATION_CLIP::LOSE), first);
  }
  // Set even if the skeleton is gone, since the popup's sequence waits on this flag.
  bIsCompleteAnimation = true;
}

void RaceResultEntity::DetachFall() {
  if (engine::anim::UiSkeleton* character = m_Character.get())
    character->on_complete.remove(this, &RaceResultEntity::OnCompleteFall);
}

// ---- RaceResultPopup ----

void RaceResultPopup::InitializePopup(Shared<RunRaceResultData> data) {
  // The audio manager must not be fetched while the application shuts down.
  if (!AudioManager::IsQuitting()) {
    AudioManager* audio = AudioManager::Instance();
    audio->Stop(TrackPlayType::BGM);
    audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, std::string(DefineAudio::BGM_STAGE_CLEAR),
                false, false, 1.0f);
  }
  if (engine::SceneObject* rewards = m_RewardParent.get()) rewards->set_active(false);
  if (engine::anim::UiSkeleton* victory = m_Victory.get()) victory->object().set_active(false);
  // Cleared before anything is shown, so a popup used again cannot be closed on the strength of
  // its previous run.
  bIsCompleteAnimation = false;
  dataInfo = std::move(data);
  // Without a record the order is empty: the rows are hidden and the sequence goes straight to
  // victory and rewards.
  const std::vector<int32_t> rank = dataInfo ? dataInfo->Rank : std::vector<int32_t>{};
  const RaceManager& race = *RaceManager::Instance();
  if (const std::optional<RaceManager::Podium> podium =
          RaceManager::GetPodiumRewards(race.nCurrentIndex)) {
    const int32_t earned = RaceRules::EarnedPlace(rank, race.nMySelectTrack,
                                                  static_cast<int32_t>(m_liResultEntity.size()));
    for (size_t n = 0; n < m_liRewardEntity.size() && n < podium->size(); ++n) {
      RaceRewardEntity* row = m_liRewardEntity[n].get();
      if (!row || !(*podium)[n]) continue;
      row->InitializeEntity(static_cast<int32_t>(n), *(*podium)[n]);
      // Has to follow InitializeEntity, which clears the mark and the glow.
      row->SetActiveCheck(static_cast<int32_t>(n) == earned);
    }
  }
  for (size_t n = 0; n < m_liResultEntity.size(); ++n) {
    RaceResultEntity* row = m_liResultEntity[n].get();
    if (!row) continue;
    // A place the order does not reach shows no row.
    row->object().set_active(n < rank.size());
    // The order lists tracks by place: 4, 0, 2 puts track 4 in row 0, track 0 in row 1 and track 2
    // in row 2. With only two entries row 2 stays hidden, and CoAnimation skips it.
    if (n < rank.size()) row->InitializeEntity(dataInfo, rank[n], static_cast<int32_t>(n));
  }
  StartAnimation();
}

void RaceResultPopup::StartAnimation() {
  m_coAnimation.stop();
  m_coAnimation.start(*this, CoAnimation(), "RaceResultPopup::CoAnimation");
}

engine::Sequence RaceResultPopup::CoAnimation() {
  // Counts down so the winner comes last: with three rows the order is 2, 1, 0.
  for (auto n = static_cast<int32_t>(m_liResultEntity.size()) - 1; n >= 0; --n) {
    const engine::Ref<RaceResultEntity> row = m_liResultEntity[static_cast<size_t>(n)];
    if (!row || !row->object().active_self()) continue;
    row->StartAnimation();
    // The row is held by Ref and one that no longer exists counts as complete; otherwise the wait
    // would never end.
    const auto complete = [row] { return !row || row->IsCompleteAnimation(); };
    co_await engine::until(complete);
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Win);
  if (engine::anim::UiSkeleton* victory = m_Victory.get()) {
    victory->object().set_active(true);
    // Initialized only after its object is active, and only when it has skeleton data.
    if (victory->data) victory->initialize(true);
  }
  if (engine::SceneObject* rewards = m_RewardParent.get()) rewards->set_active(true);
  // The claim goes out when the rewards appear, not when the popup closes. Its reply is not
  // awaited: the popup can be closed from the next line on.
  RaceManager::Instance()->Send_RaceReward();
  bIsCompleteAnimation = true;
}

void RaceResultPopup::OnExit() {
  if (!bIsCompleteAnimation) return;
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // Without a replay beneath there is nothing to leave, so no new entry is sent.
  if (!GuiManager::Instance()->IsShowExistGUI<RaceGamePopup>()) return;
  RaceManager::Instance()->Send_RaceEnter([] {
    // The replay is looked up again when the reply arrives, because it may have closed in the
    // meantime.
    if (RaceGamePopup* replay = GuiManager::Instance()->Find<RaceGamePopup>())
      replay->OnUnconditionallyExit();
  });
}

void RaceResultPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/RaceResultPopup", BuildRaceResultPopup);
  GuiManager::RegisterWindow<RaceResultPopup>();
}
