/*
 * Builds the run game's result popup and plays it through. Register makes its template and window
 * known; Open shows the window and passes the outcome to InitializePopup, which fetches the earned
 * rewards, fills the slots and starts the victory or defeat intro. The intro's end leads to
 * OnIntroComplete, which starts the count-down coroutine. The earned lists stay unchanged during
 * it, while the shown lists are rebuilt from them at each step. bIsPlayingAnimation is set from
 * initialization to the last step and holds back OnExit, but not a restart.
 */
#include "screens/minigames/run/RunGameRewardPopup.h"

#include <memory>
#include <string>
#include <utility>

#include "content/minigames/RunGameScreenRules.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/minigames/run/RunGamePopup.h"
#include "screens/minigames/run/RunRewardLimit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/windows/GuiManager.h"

namespace {

using PopupTemplates::Child;
using ZKShare::Define::Wealth;

constexpr const char* kIntro = "intro";
constexpr const char* kIdle = "idle";

// The victory and defeat animations: an intro played once, then an idle loop.
std::shared_ptr<const engine::anim::SkeletonData> ResultSkeleton(const char* name) {
  // The clips carry only a name and a length here, so what they give is timing: the intro's 0.8 s
  // is how long the count-down waits.
  engine::anim::SkeletonData data;
  data.name = name;
  data.bones.push_back({});
  data.bones.back().name = "root";
  engine::anim::AnimationData intro;
  intro.name = kIntro;
  intro.duration = 0.8f;
  engine::anim::AnimationData idle;
  idle.name = kIdle;
  idle.duration = 1.0f;
  data.animations = {intro, idle};
  return std::make_shared<const engine::anim::SkeletonData>(std::move(data));
}

// Both views stand at the same place and start hidden; InitializePopup then activates the one that
// fits the outcome.
engine::anim::UiSkeleton* View(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = Child(parent, name, {0, 500}, {700, 300});
  auto* view = o->add_component<engine::anim::UiSkeleton>();
  view->data = ResultSkeleton(name);
  o->set_active(false);
  return view;
}

// Spreads the slots 200 apart around the parent's middle: with four slots, x is -300, -100, 100
// and 300. A change of kSlots needs a new start value to stay centred.
void Slots(engine::SceneObject& parent, const char* prefix,
           std::vector<engine::Ref<ItemTableRewardSlot>>& slots) {
  for (int32_t i = 0; i < RunGameRewardPopup::kSlots; ++i) {
    engine::SceneObject* at = Child(parent, (prefix + std::to_string(i)).c_str(),
                                    {-300.0f + 200.0f * static_cast<float>(i), 0}, {160, 160});
    slots.emplace_back(ItemSlotTemplate::Create<ItemTableRewardSlot>(*at));
  }
}

void BuildRunGameRewardPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<RunGameRewardPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1400});
  popup->m_Victory = View(*frame, "Victory");
  popup->m_Lose = View(*frame, "Lose");
  engine::SceneObject* rewards = Child(*frame, "Rewards", {0, 200}, {900, 200});
  Slots(*rewards, "Reward", popup->m_liRewardSlot);
  engine::SceneObject* clear = Child(*frame, "ClearRewards", {0, 0}, {900, 200});
  popup->m_ClearRewardSlotParent = clear;
  popup->m_ClearBounsText =
      Child(*clear, "Title", {0, 110}, {400, 40})->add_component<engine::ui::Text>();
  Slots(*clear, "Reward", popup->m_liClearRewardSlot);
  engine::SceneObject* limits = Child(*frame, "Limits", {0, -350}, {900, 500});
  auto* group = limits->add_component<RunRewardLimitGroup>();
  // The entities are numbered from 1 and stacked downwards, at y 180, 60, -60 and -180.
  for (int32_t k = 1; k <= 4; ++k)
    group->m_liRewardLinitEntity.emplace_back(
        RunRewardLimitEntity::Build(*limits, k, 180.0f - 120.0f * static_cast<float>(k - 1)));
  popup->m_VictoryGroup = group;
  PopupTemplates::ButtonWithLabel(*frame, "Restart", {-250, -640}, popup,
                                  &RunGameRewardPopup::OnClick_Restart, "ui_localize_restart");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {250, -640}, popup, &RunGameRewardPopup::OnExit);
}

// The amount must belong to the kind named by wealth: a currency reward with only an item amount
// counts as empty.
bool HasAmount(const Rewards& r) {
  return (r.wealth == Wealth::ITEM && r.Item.Amount > 0) ||
         (r.wealth == Wealth::CURRENCY && r.Currency.Amount > 0);
}

}  // namespace

// The outcome is stored first because ShownView and RenewRewardSlots read it. A count-down left
// from an earlier result is stopped before the lists it reads are replaced.
void RunGameRewardPopup::InitializePopup(bool win) {
  bIsWin = win;
  bIsPlayingAnimation = true;
  m_countDown.stop();
  if (RunRewardLimitGroup* group = m_VictoryGroup.get()) group->InitializeEntity(0);
  if (m_Victory) m_Victory->object().set_active(win);
  if (m_Lose) m_Lose->object().set_active(!win);
  if (engine::SceneObject* clear = m_ClearRewardSlotParent.get()) clear->set_active(win);
  RunGameManager::Instance()->GetResultRewards(liRewards_Original, liClearRewards_Original);
  // Empty rewards are hidden in this first fill; the count-down passes false, so that a slot which
  // reaches zero stays visible with its zero.
  RenewRewardSlots(liRewards_Original, liClearRewards_Original, true);
  engine::anim::UiSkeleton* view = ShownView();
  if (!view || !view->data) {
    // Without an animation the count-down starts at once.
    OnIntroComplete();
    return;
  }
  view->starting_animation = kIntro;
  view->starting_loop = false;
  view->initialize(true);
  // The handlers are added once per popup. If it is initialized again, a second registration would
  // run OnIntroComplete twice for one intro. Both views get the handler, since a later result may
  // show the other one.
  if (!m_introHandlers) {
    m_introHandlers = true;
    for (auto* v : {m_Victory.get(), m_Lose.get()})
      if (v) v->on_complete.add(this, &RunGameRewardPopup::OnIntroComplete);
  }
}

engine::anim::UiSkeleton* RunGameRewardPopup::ShownView() const {
  return bIsWin ? m_Victory.get() : m_Lose.get();
}

void RunGameRewardPopup::OnIntroComplete() {
  engine::anim::UiSkeleton* view = ShownView();
  // Only the intro's end may start the count-down. A completion reported while the idle clip is
  // current would otherwise start it over.
  if (view && view->current() && view->current()->name != kIntro) return;
  if (view && view->data) view->set_animation(kIdle, true);
  m_countDown.stop();
  m_countDown.start(*this, CoDecreaseReward(), "RunGameRewardPopup::CoDecreaseReward");
}

// Runs r through 2, 4, ... 100: fifty steps with a wait between them, so about one second in all.
// The slots and the limit bars get the same r, which keeps them in step.
engine::Sequence RunGameRewardPopup::CoDecreaseReward() {
  for (int32_t r = kCountStep; r <= 100; r += kCountStep) {
    // Each step works from the earned amounts and not from the previous step's result, so rounding
    // doesn't add up over the fifty steps.
    DecreaseRewardCount(liRewards_Original, liRewards, r);
    DecreaseRewardCount(liClearRewards_Original, liClearRewards, r);
    RenewRewardSlots(liRewards, liClearRewards, false);
    if (RunRewardLimitGroup* group = m_VictoryGroup.get()) group->InitializeEntity(r);
    // The last step needs no wait after it, so back works as soon as the zeros are shown.
    // kCountStep has to divide 100, or the loop would end before the amounts reach zero.
    if (r == 100) break;
    co_await engine::seconds(kCountWait);
  }
  bIsPlayingAnimation = false;
}

// An earned amount of 7 at r = 50 loses ceil(3.5) = 4 and shows 3; at r = 100 it shows 0. A reward
// is left out by its earned amount, not by the reduced one, so an entry keeps its index through
// all steps even when it has run down to zero.
void RunGameRewardPopup::DecreaseRewardCount(const RewardList& earned, RewardList& shown,
                                             int32_t r) {
  shown.clear();
  for (const Rewards& reward : earned) {
    // A currency amount takes precedence; the item amount is read only when there is none. The
    // same choice decides which field of the copy is written.
    const bool currency = reward.Currency.Amount > 0;
    const int64_t amount = currency ? reward.Currency.Amount : reward.Item.Amount;
    if (amount <= 0) continue;
    Rewards copy = reward;
    (currency ? copy.Currency.Amount : copy.Item.Amount) =
        RunGameScreenRules::CountDownAmount(amount, r);
    shown.push_back(std::move(copy));
  }
}

void RunGameRewardPopup::RenewRewardSlots(const RewardList& rewards, const RewardList& clear,
                                          bool hideZero) {
  // The loop runs over the slots, not the list: slots beyond the list's end are hidden, and
  // rewards beyond the last slot aren't shown.
  const auto fill = [hideZero](const std::vector<engine::Ref<ItemTableRewardSlot>>& slots,
                               const RewardList& list) {
    for (size_t i = 0; i < slots.size(); ++i) {
      ItemTableRewardSlot* slot = slots[i].get();
      if (!slot) continue;
      if (i >= list.size()) {
        slot->object().set_active(false);
      } else if (HasAmount(list[i])) {
        slot->object().set_active(true);
        slot->InitializeBox(list[i]);
      } else if (hideZero) {
        slot->object().set_active(false);
      } else {
        slot->InitializeBox(list[i]);
      }
    }
  };
  fill(m_liRewardSlot, rewards);
  // After a defeat the clear slots' parent is inactive, so they are left as they are.
  if (bIsWin) fill(m_liClearRewardSlot, clear);
}

void RunGameRewardPopup::OnExit() {
  // The flag is cleared only by the count-down's last step or by a restart, so whoever stops the
  // coroutine early must clear it too.
  if (bIsPlayingAnimation) return;
  GuiBase::OnExit();
  if (RunGamePopup* run = GuiManager::Instance()->Find<RunGamePopup>()) run->OnExit();
}

// Unlike back, this works during the count-down. The coroutine is stopped before the popup closes,
// and the flag is cleared here because the stopped coroutine no longer gets to do it.
void RunGameRewardPopup::OnClick_Restart() {
  m_countDown.stop();
  bIsPlayingAnimation = false;
  GuiBase::OnExit();
  if (RunGamePopup* run = GuiManager::Instance()->Find<RunGamePopup>()) run->Restart();
}

void RunGameRewardPopup::Open(bool win) {
  if (auto* result =
          GuiManager::Instance()->Show<RunGameRewardPopup>(GuiManager::ELayerType::Front, true))
    result->InitializePopup(win);
}

void RunGameRewardPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/RunGameRewardPopup", BuildRunGameRewardPopup);
  GuiManager::RegisterWindow<RunGameRewardPopup>();
}
