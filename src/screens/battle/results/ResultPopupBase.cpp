/*
 * Runs the parts the battle result popups share: the outcome frame with its title, the rewards,
 * the quest grid, and the ways to retry or leave. ShowLiveWin and ShowReplayWin both begin with
 * ShowWinFrame, which sets m_bWin, switches the groups and starts the title; m_bWin is later
 * handed to the statistics. The title plays in two stages, the second started by a coroutine that
 * watches track 0. Closing goes through CloseUnlessLoading, which refuses while a load runs.
 */
#include "screens/battle/results/ResultPopupBase.h"

#include <utility>

#include "battle/InGameController.h"
#include "content/campaign/StageManager.h"
#include "content/heroes/HeroManager.h"
#include "content/quest/QuestManager.h"
#include "screens/battle/hud/PausePopup.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"

using Battle::GameModeType;

void ResultPopupBase::OnShowGraph() { InGameController::Instance()->ShowBattleGraph(m_bWin); }

void ResultPopupBase::ShowTitle(const engine::Ref<engine::anim::UiSkeleton>& title,
                                const std::string& startAnim, const std::string& endAnim,
                                bool loop) {
  engine::anim::UiSkeleton* graphic = title.get();
  if (graphic == nullptr) return;
  engine::anim::AnimationState* state = graphic->state();
  if (state == nullptr) return;
  // Clearing first makes startAnim the clip at the head of track 0, which is the track
  // CoAnimationUpdate watches.
  state->clear_tracks();
  state->add_animation(0, startAnim, false, 0.0f);
  // A popup that is not active and enabled starts no sequence, so its title gets startAnim without
  // the follow-up.
  if (is_active_and_enabled())
    m_titleSequence.start(*this, CoAnimationUpdate(title, endAnim, loop), "ResultTitle");
}

void ResultPopupBase::ShowWinSkeleton(const std::string& startAnim, const std::string& endAnim,
                                      bool loop) {
  ShowTitle(m_WinTitle, startAnim, endAnim, loop);
}

void ResultPopupBase::ShowLoseSkeleton(const std::string& startAnim, const std::string& endAnim,
                                       bool loop) {
  ShowTitle(m_LoseTitle, startAnim, endAnim, loop);
}

// The parameters are taken by value because the coroutine outlives the call that starts it:
// references to the strings ShowWinFrame makes from "in" and "idle" would dangle after the first
// wait.
engine::Sequence ResultPopupBase::CoAnimationUpdate(engine::Ref<engine::anim::UiSkeleton> graphic,
                                                    std::string endAnim, bool loop) {
  // Frame by frame until the clip on track 0 has played to its end.
  for (;;) {
    // Looked up again each frame, as the graphic may be destroyed during the wait.
    engine::anim::UiSkeleton* g = graphic.get();
    if (g == nullptr) co_return;
    const engine::anim::TrackEntry* entry = g->state() ? g->state()->current(0) : nullptr;
    // With a 0.5 second clip, a frame at 0.48 waits on and one at 0.51 leaves the loop. An empty
    // track also waits.
    if (entry != nullptr && entry->track_time() >= entry->animation().duration) break;
    co_await engine::next_frame();
  }
  if (endAnim.empty()) co_return;
  if (engine::anim::UiSkeleton* g = graphic.get()) g->state()->set_animation(0, endAnim, loop);
}

void ResultPopupBase::StartWinAnimation() {
  WinAnimation* animation = m_WinAnimation.get();
  if (animation != nullptr && animation->is_active_and_enabled()) animation->ShowAnimation();
}

void ResultPopupBase::InitializeQuestGrid(GameModeType mode, bool refresh) {
  QuestGrid* grid = m_QuestGrid.get();
  if (grid == nullptr) return;
  // The hard flag counts for the campaign alone; in another mode the grid shows even while it is
  // set.
  if (StageManager::Instance()->IsDifficultHard() && mode == GameModeType::CAMPAIN) {
    grid->object().set_active(false);
    return;
  }
  grid->object().set_active(true);
  if (!refresh) {
    grid->InitializeGrid(mode);
    return;
  }
  grid->ClearQuest();
  // The reply may arrive after the grid is gone, so the callback holds a Ref and tests it instead
  // of keeping the raw pointer.
  engine::Ref<QuestGrid> kept = grid;
  QuestManager::Instance()->Send_EnterQuest([kept, mode] {
    if (QuestGrid* g = kept.get()) g->InitializeGrid(mode);
  });
}

std::string ResultPopupBase::IdleRateText(int32_t perMinute) {
  // Zero gives no digits, so the result is "+  /m" with two spaces. A negative rate is widened to
  // 64 bits before its sign is turned, because the lowest int32_t has no positive counterpart.
  std::string digits =
      perMinute == 0 ? std::string()
                     : std::to_string(perMinute < 0 ? -static_cast<int64_t>(perMinute) : perMinute);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in 12345 that is at index 2,
    // giving "12,345". The test on i keeps 123 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  // The sign is added after grouping so that it does not count as a digit: -1500 becomes "+ -1,500
  // /m".
  if (perMinute < 0) grouped = "-" + grouped;
  return "+ " + grouped + " /m";
}

void ResultPopupBase::ShowWinFrame() {
  m_bWin = true;
  if (engine::SceneObject* o = m_WinGroup.get()) o->set_active(true);
  if (engine::SceneObject* o = m_LoseGroup.get()) o->set_active(false);
  ShowWinSkeleton("in", "idle", true);
}

void ResultPopupBase::ShowLoseFrame() {
  m_bWin = false;
  if (engine::SceneObject* o = m_WinGroup.get()) o->set_active(false);
  if (engine::SceneObject* o = m_LoseGroup.get()) o->set_active(true);
  ShowLoseSkeleton("in", "idle", true);
}

void ResultPopupBase::ShowRewards(const RewardBag& reward) {
  ItemRewardGroup* group = m_ItemRewardGroup.get();
  if (group == nullptr) return;
  group->object().set_active(true);
  group->InitRewardGroup(reward, false, 0, {});
}

void ResultPopupBase::HideRewards() {
  if (ItemRewardGroup* group = m_ItemRewardGroup.get()) group->object().set_active(false);
}

void ResultPopupBase::RaiseNewHero() {
  HeroManager* heroes = HeroManager::Instance();
  if (!heroes->OnShowNewHero.empty()) heroes->OnShowNewHero.raise(-1);
}

void ResultPopupBase::PlaySound(ButtonSound sound) { PopupTemplates::PlayUiSound(sound); }

void ResultPopupBase::ShowLiveWin(const RewardBag& reward) {
  ShowWinFrame();
  ShowRewards(reward);
  RaiseNewHero();
  // A live win may have changed the quest state, so the grid is requested anew; ShowReplayWin
  // fills it without a request.
  InitializeQuestGrid(BattleMode(), true);
}

void ResultPopupBase::ShowReplayWin(GameModeType mode) {
  ShowWinFrame();
  HideRewards();
  InitializeQuestGrid(mode, false);
}

bool ResultPopupBase::Retry() { return BattleStageManager::Instance()->StartRetryFromResult(); }

void ResultPopupBase::RetryWithClick() {
  if (Retry()) PlaySound(ButtonSound::Btn_Normal);
}

void ResultPopupBase::ExitToMainScene() {
  if (!CloseUnlessLoading()) return;
  if (BattleSceneExits::GotoMainScene) BattleSceneExits::GotoMainScene();
  PlaySound(ButtonSound::Effect_Back);
}

bool ResultPopupBase::CloseUnlessLoading() {
  // An unset hook counts as no load running.
  if (IsLoading && IsLoading()) return false;
  GuiBase::OnExit();
  return true;
}

void IdleRewardLabels::Show() const {
  // These locals have the names of the label members and hide them, hence the this-> below. The
  // values are bound by position, so their order must stay that of the returned rates.
  const auto [gold, heroExp, userExp] = Helper_Reward::GetIdleMinutesRewards();
  const std::pair<const engine::Ref<LocalizeString>*, int32_t> lines[] = {
      {&this->gold, gold}, {&this->heroExp, heroExp}, {&this->userExp, userExp}};
  for (const auto& [label, rate] : lines) {
    if (LocalizeString* l = label->get()) l->SetCustomText(ResultPopupBase::IdleRateText(rate));
  }
}
