/*
 * Builds the level-up window and plays its entrance as a coroutine. InitializePopup fills the
 * labels and the reward table, then starts CoAnimate, which raises m_bIsPlayingAnimate for as long
 * as it runs. OnExit reads that flag to refuse closing, so every way out of the animation has to
 * lower it: the coroutine at its end, OnLeave when it is cut short. OnEnter puts a window that is
 * shown again back to its starting state.
 */
#include "screens/lobby/LevelupPopup.h"

#include <memory>
#include <string>
#include <string_view>

#include "account/AccountManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/assets/templates.h"
#include "engine/media/particles.h"
#include "profile/ProfileChoices.h"
#include "screens/items/RewardPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/GuiServices.h"

namespace {

constexpr int32_t kRewardRowLength = 5;

// The title's skeleton: "in" once, then "idle" looping.
std::shared_ptr<const engine::anim::SkeletonData> LevelupTitleSkeleton() {
  // Built on the first call and shared by every later one, so the data must stay unchanged after
  // this.
  static const std::shared_ptr<const engine::anim::SkeletonData> data = [] {
    auto d = std::make_shared<engine::anim::SkeletonData>();
    d->name = "LevelupTitle";
    d->bones.push_back({"root"});
    // CoAnimate waits for this clip to finish, so its 0.6 s plus the 0.1 s title delay keep the
    // popup from closing for about 0.7 s.
    d->animations.push_back({LevelupPopup::kTitleIn, 0.6f, {}});
    d->animations.push_back({LevelupPopup::kTitleIdle, 1.0f, {}});
    (void)engine::anim::validate_skeleton(*d);
    return d;
  }();
  return data;
}

void BuildLevelupPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<LevelupPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1100});
  engine::SceneObject* effect = Child(*frame, "Effect", {0, 380}, {600, 300});
  auto* fx = effect->add_component<ParticleBase>();
  engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  popup->m_LevelEffect = fx;
  auto* title =
      Child(*frame, "Title", {0, 380}, {600, 200})->add_component<engine::anim::UiSkeleton>();
  title->data = LevelupTitleSkeleton();
  title->initialize(true);
  // Stays hidden until CoAnimate shows it, after the delay.
  title->object().set_active(false);
  popup->m_LevelupTitle = title;
  popup->m_BeforeLevel = PopupTemplates::Label(*frame, "Before", {-200, 200}, {300, 80});
  popup->m_AfterLevel = PopupTemplates::Label(*frame, "After", {200, 200}, {300, 80});
  auto* rewards = PopupTemplates::ScrollList<ScrollContent_StageReward>(
      *frame, "Rewards", {0, -100}, {720, 400}, RewardPopup::kTableRewardRow, kRewardRowLength);
  auto* table = rewards->object().add_component<TableRewardController>();
  table->m_ScrollContent = rewards;
  popup->m_TableRewardController = table;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {0, -450}, popup, &LevelupPopup::OnExit,
                                  "ui_localize_Close");
}

}  // namespace

void LevelupPopup::Register() {
  // The reward helpers open the window by this name; the build fails if the constant stops
  // matching the class.
  static_assert(std::string_view(GuiRewardUi::kLevelupPopup) == "LevelupPopup");
  engine::TemplateRegistry::add("UI/Popup/LevelupPopup", BuildLevelupPopup);
  GuiManager::RegisterWindow<LevelupPopup>().method("InitializePopup",
                                                    &LevelupPopup::InitializePopup);
}

void LevelupPopup::OnEnter() {
  m_bIsPlayingAnimate = false;
  if (engine::anim::UiSkeleton* title = m_LevelupTitle.get()) title->object().set_active(false);
}

// A coroutine stopped halfway never reaches its last line, so the flag is cleared here; left set,
// it would make OnExit refuse to close.
void LevelupPopup::OnLeave() {
  m_ieAnimate.stop();
  m_bIsPlayingAnimate = false;
}

// The account must already hold the new level, as "after" is read from it. With before = 4 and an
// account at level 6, the labels read "Lv 4" and "Lv 6" and the rewards are those between the two.
void LevelupPopup::InitializePopup(int32_t before) {
  m_liReward.clear();
  const int32_t after = AccountManager::Instance()->Level();
  if (LocalizeString* label = m_BeforeLevel.get())
    label->SetCustomText("Lv " + std::to_string(before));
  if (LocalizeString* label = m_AfterLevel.get())
    label->SetCustomText("Lv " + std::to_string(after));
  m_liReward = ProfileChoices::LevelupRewards(before, after);
  if (TableRewardController* table = m_TableRewardController.get())
    table->InitTableReward(m_liReward, true);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Levelup_User);
  m_ieAnimate.start(*this, CoAnimate(), "LevelupPopup.Animate");
}

engine::Sequence LevelupPopup::CoAnimate() {
  m_bIsPlayingAnimate = true;
  if (ParticleBase* fx = m_LevelEffect.get()) fx->InitParticleForUI(nullptr, false, 1.0f);
  co_await engine::real_seconds(kTitleDelay);
  engine::anim::UiSkeleton* title = m_LevelupTitle.get();
  engine::anim::AnimationState* state = nullptr;
  if (title) {
    title->object().set_active(true);
    state = title->state();
  }
  // Without a title, or a title without its "in" clip, there is no clip to wait for.
  if (state) {
    // Starts from empty tracks, so that a clip left from an earlier showing does not mix with the
    // entrance.
    state->clear_tracks();
    if (state->set_animation(0, kTitleIn, false)) {
      title->time_scale = 1.0f;
      // The condition looks up the popup and the title again on each check, since either may
      // disappear during the wait; a missing one gives a null entry, which ends the wait.
      co_await engine::until([self = engine::Ref<LevelupPopup>(this)] {
        LevelupPopup* p = self.get();
        engine::anim::UiSkeleton* t = p ? p->m_LevelupTitle.get() : nullptr;
        engine::anim::AnimationState* s = t ? t->state() : nullptr;
        const engine::anim::TrackEntry* entry = s ? s->current(0) : nullptr;
        // Also ends when another clip has taken the track, as "in" would then never report
        // completion.
        return !entry || entry->animation().name != kTitleIn || entry->is_complete();
      });
    }
    // Fetched again rather than reusing the pointer from before the wait.
    if (engine::anim::UiSkeleton* t = m_LevelupTitle.get()) t->set_animation(kTitleIdle, true);
  }
  // Reached without a title too, so a popup lacking one can still be closed.
  m_bIsPlayingAnimate = false;
}

void LevelupPopup::OnExit() {
  if (m_bIsPlayingAnimate) return;
  GuiBase::OnExit();
}
