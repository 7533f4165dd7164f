/*
 * Plays the opening of a reward box, for one prize or several, and serves two popups that differ
 * in their titles and in the button they refresh. InitPopup stores the rewards, picks the box and
 * plays its intro; a tap then starts the opening animation, and its completion starts the
 * coroutine that throws the prizes out, shows the reward list and closes the popup. One completion
 * handler serves both animations, and m_animEndCallBack holds what it does next. m_isGacha is the
 * shared lock: while it is set, taps are ignored.
 */
#include "screens/gacha/AtticBuyPopup.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "battle/skills/fx/ParticleBase.h"
#include "core/ResourceManager.h"
#include "core/Utils_Object.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"
#include "engine/tween/jump.h"
#include "engine/tween/tween.h"
#include "screens/gacha/AtticPopup.h"
#include "screens/gacha/FurnitureGachaPopup.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

constexpr const char* kSingleBoxName = "AtticBox_SkeletonData";
constexpr const char* kMultiBoxName = "AtticBoxGacha_SkeletonData";

// Gives a box skeleton its data when it has none; whether it has data now.
bool BoxLoad(engine::anim::UiSkeleton* box, bool single) {
  // Data already on the skeleton is kept, so a reopened popup does not load it again. When
  // BoxSkeletonSource is set it alone supplies the data: a null from it is not followed by a
  // bundle load. A failed load leaves the data null, and the next InitPopup tries again.
  if (!box) return false;
  if (!box->data) {
    if (BoxOpeningPopup::BoxSkeletonSource) {
      box->data = BoxOpeningPopup::BoxSkeletonSource(single);
    } else {
      auto asset = ResourceManager::Instance()->LoadAsset<engine::anim::SkeletonDataAsset>(
          AssetBundleType::SkeletonUI_01, single ? kSingleBoxName : kMultiBoxName, {"asset"});
      if (asset) box->data = asset->data();
    }
  }
  return box->data != nullptr;
}

// A float between the range's minimum and maximum, from the world's presentation generator.
float BoxBetween(engine::World& world, engine::ui::Vec2 range) {
  return world.random().range(range.x, range.y);
}

}  // namespace

// ---- BoxOpeningPopup ----

void BoxOpeningPopup::InitPopup(bool single, RewardList rewards) {
  // Locked from the start, so a tap cannot cut the intro short; the intro's completion unlocks it.
  m_isGacha = true;
  // Slots may still be visible from an earlier opening that was left midway.
  for (const auto& ref : m_itemList) {
    if (ItemTableRewardSlot* slot = ref.get()) slot->object().set_active(false);
  }
  m_isSingle = single;
  m_rewardList = std::move(rewards);
  engine::anim::UiSkeleton* singleBox = m_singleSkel.get();
  engine::anim::UiSkeleton* multiBox = m_multiSkel.get();
  // A box without its skeleton data is no box animation.
  if (BoxLoad(singleBox, true) && BoxLoad(multiBox, false)) {
    // Both boxes must have loaded to get here, so exactly one of the pair ends up visible.
    singleBox->object().set_active(single);
    multiBox->object().set_active(!single);
    m_curSkel = single ? singleBox : multiBox;
  }
  engine::anim::UiSkeleton* box = m_curSkel.get();
  const bool animated = box != nullptr;
  if (animated) {
    box->initialize(true);
    box->set_animation(kIn, false);
    // Removing before adding keeps a single subscription when the popup is prepared again before
    // the last animation completed.
    box->on_complete.remove(this, &BoxOpeningPopup::HandleComplete);
    box->on_complete.add(this, &BoxOpeningPopup::HandleComplete);
  } else if (WorksWithoutBox()) {
    // With no intro to wait for, the popup accepts a tap at once.
    m_isGacha = false;
  }
  if (animated || !WorksWithoutBox()) {
    m_animEndCallBack = [this] {
      m_isGacha = false;
      if (engine::anim::UiSkeleton* b = m_curSkel.get()) b->set_animation(kIdle, true);
    };
  }
  for (ParticleBase* fx : {m_singleParticle.get(), m_multiParticle.get()}) {
    if (fx) fx->object().set_active(false);
  }
  // Runs last, so that an override can rely on m_isSingle and the chosen box.
  OnPrepared();
}

void BoxOpeningPopup::HandleComplete() {
  if (m_animEndCallBack) {
    // The action may replace itself; the one running is kept until it returns.
    std::function<void()> action = m_animEndCallBack;
    action();
  }
  // One subscription covers one animation. Without this, the looping idle started by the intro's
  // action could run that action again on a later completion. OnClick subscribes anew for the
  // opening.
  if (engine::anim::UiSkeleton* box = m_curSkel.get())
    box->on_complete.remove(this, &BoxOpeningPopup::HandleComplete);
}

void BoxOpeningPopup::OnClick() {
  // Rejects taps during the intro and after the first accepted tap. The lock taken below is held
  // until OnExit, so one preparation gives its prizes once.
  if (m_isGacha) return;
  engine::anim::UiSkeleton* box = m_curSkel.get();
  if (!box) {
    if (!WorksWithoutBox()) return;
    m_isGacha = true;
    // Without a box there is no animation to wait for, so the prizes start straight from the tap.
    m_prizes.stop();
    m_prizes.start(*this, CoPrizes(), "BoxOpeningPopup.Prizes");
    return;
  }
  m_isGacha = true;
  m_sound.stop();
  m_sound.start(*this, CoSound(m_isSingle), "BoxOpeningPopup.Sound");
  box->set_animation(m_isSingle ? "open_box" : "open_box_gacha", false);
  if (ParticleBase* fx = (m_isSingle ? m_singleParticle : m_multiParticle).get()) {
    fx->object().set_active(true);
    fx->InitParticleForUI(nullptr, 1.0f);
  }
  // Replaces the intro's action, so this completion throws the prizes instead of returning to
  // idle.
  m_animEndCallBack = [this] {
    m_prizes.stop();
    m_prizes.start(*this, CoPrizes(), "BoxOpeningPopup.Prizes");
  };
  box->on_complete.remove(this, &BoxOpeningPopup::HandleComplete);
  box->on_complete.add(this, &BoxOpeningPopup::HandleComplete);
}

engine::Sequence BoxOpeningPopup::CoSound(bool single) {
  if (single) {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Dice_Btn);
    co_await engine::seconds(0.4f);
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Equip_Upgrade);
    co_return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Equip_Upgrade);
  co_await engine::seconds(1.0f);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Hero_Equip);
  co_await engine::seconds(0.8f);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_UnitGrade_Success);
}

engine::Sequence BoxOpeningPopup::CoPrizes() {
  // Rewards beyond the slot count are not thrown, but the list shown at the end still has them: 12
  // rewards with 10 slots throw 10 and list 12.
  const size_t n = std::min(m_rewardList.size(), m_itemList.size());
  engine::World& world = object().world();
  for (size_t i = 0; i < n; ++i) {
    // Staggers the prizes: with ten, the first appears after 0.1 seconds and the tenth after 1.0.
    co_await engine::seconds(0.1f);
    ItemTableRewardSlot* slot = m_itemList[i].get();
    if (!slot) continue;
    slot->object().set_active(true);
    slot->InitializeBox(m_rewardList[i]);
    slot->SetAlpha(0.0f);
    // The tweens outlive this loop step, so their callbacks look the slot up on each call and do
    // nothing once it is gone.
    const engine::Ref<ItemTableRewardSlot> ref(slot);
    const auto getter = [ref] {
      ItemTableRewardSlot* s = ref.get();
      engine::ui::CanvasGroup* group = s ? s->GetCanvasGroup() : nullptr;
      return group ? group->alpha : 0.0f;
    };
    const auto setter = [ref](float a) {
      if (ItemTableRewardSlot* s = ref.get()) s->SetAlpha(a);
    };
    engine::tween::to(getter, setter, 1.0f, 0.1f).target(slot);
    // The fade-out begins 0.5 seconds after the prize appears, well after the 0.1 second fade-in
    // has ended, so the two do not compete for the alpha.
    engine::tween::to(getter, setter, 0.0f, 0.6f).delay(0.5f).target(slot);
    engine::ui::RectTransform& rect = engine::ui::rect_of(slot->object());
    // Puts the slot back at the jump's starting point, since it still stands where its last jump
    // landed.
    rect.set_local_position({0, 0});
    const float x = BoxBetween(world, m_posMinMaxX);
    const float y = BoxBetween(world, m_posMinMaxY);
    const float power = BoxBetween(world, m_jumpPowerMinMax);
    const float duration = BoxBetween(world, m_jumpDurationMinMax);
    const engine::Ref<engine::ui::RectTransform> at(&rect);
    engine::tween::jump(slot, {0, 0, 0}, {x, y, 0}, power, m_jumpCount, duration,
                        [at](engine::Vec3 p) {
                          if (engine::ui::RectTransform* r = at.get())
                            r->set_local_position({p.x, p.y});
                        });
  }
  // Counted from the last prize. With the ranges set in BuildParts a jump takes at most 0.6
  // seconds, so it lands before the slots are hidden.
  co_await engine::seconds(0.75f);
  for (const auto& ref : m_itemList) {
    if (ItemTableRewardSlot* slot = ref.get()) slot->object().set_active(false);
  }
  Helper_Reward::ShowReward(m_rewardList, false, nullptr);
  OnExit();
}

void BoxOpeningPopup::OnExit() {
  GuiBase::OnExit();
  m_isGacha = false;
  // Each popup raises its own button's signal here, after the base exit and the unlock.
  RaiseRefresh();
}

// Stops both coroutines and drops the subscription, so a late completion cannot start prizes on a
// popup that has been left.
void BoxOpeningPopup::OnLeave() {
  m_sound.stop();
  m_prizes.stop();
  if (engine::anim::UiSkeleton* box = m_curSkel.get())
    box->on_complete.remove(this, &BoxOpeningPopup::HandleComplete);
}

void BoxOpeningPopup::BuildParts(engine::SceneObject& root, BoxOpeningPopup& popup, int32_t slots) {
  using PopupTemplates::Child;
  engine::SceneObject* tap = PopupTemplates::Stretched(root, "Tap");
  // Fully transparent: it gives the stretched tap button a graphic without covering the view.
  tap->add_component<engine::ui::Image>()->color = {0, 0, 0, 0};
  tap->add_component<engine::ui::Button>()->on_click.add(&popup, &BoxOpeningPopup::OnClick);
  // Builds both variants up front; InitPopup later shows the one it needs.
  for (bool single : {true, false}) {
    engine::SceneObject* box = Child(root, single ? "SingleBox" : "MultiBox", {0, 0}, {600, 600});
    auto* skeleton = box->add_component<engine::anim::UiSkeleton>();
    (single ? popup.m_singleSkel : popup.m_multiSkel) = skeleton;
    engine::SceneObject* fx = Child(*box, "Effect", {0, 0}, {600, 600});
    (single ? popup.m_singleParticle : popup.m_multiParticle) = fx->add_component<ParticleBase>();
    engine::create_object("Main", fx)->add_component<engine::ParticleSystem>()->duration = 1.0f;
    fx->set_active(false);
  }
  engine::SceneObject* prizes = Child(root, "Prizes", {0, 100}, {0, 0});
  // The number of slots made here is the most prizes CoPrizes can throw.
  for (int32_t i = 0; i < slots; ++i) {
    auto* slot = ItemSlotTemplate::Create<ItemTableRewardSlot>(
        *prizes, ("Prize" + std::to_string(i)).c_str());
    slot->object().set_active(false);
    popup.m_itemList.emplace_back(slot);
  }
  // Landing points are relative to the Prizes object, where each jump starts, so every prize lands
  // 100 to 400 above its start.
  popup.m_posMinMaxX = {-400, 400};
  popup.m_posMinMaxY = {100, 400};
  popup.m_jumpPowerMinMax = {50, 150};
  popup.m_jumpDurationMinMax = {0.4f, 0.6f};
}

// ---- AtticBuyPopup ----

void AtticBuyPopup::RaiseRefresh() { AtticGachaButton::OnRefresh.raise(); }

// ---- FurnitureGachaResultPopup ----

void FurnitureGachaResultPopup::RaiseRefresh() { FurnitureGachaButton::OnRefresh.raise(); }

// Called from InitPopup on each preparation, so a reused popup switches its titles to the current
// mode.
void FurnitureGachaResultPopup::OnPrepared() {
  for (const auto& ref : m_singleEnables) Utils::SafeActive(ref, m_isSingle);
  for (const auto& ref : m_multiEnables) Utils::SafeActive(ref, !m_isSingle);
}

// ---- Templates ----

namespace BoxOpeningPopups {

// The prizes a box can pop at once.
constexpr int32_t kSlots = 10;

void Register() {
  engine::TemplateRegistry::add("UI/Popup/AtticBuyPopup", [](engine::SceneObject& root) {
    BoxOpeningPopup::BuildParts(root, *PopupTemplates::DimmedWindow<AtticBuyPopup>(root), kSlots);
  });
  engine::TemplateRegistry::add(
      "UI/Popup/FurnitureGachaResultPopup", [](engine::SceneObject& root) {
        // The two title objects are added after the shared parts, and OnPrepared shows one of
        // them.
        auto* popup = PopupTemplates::DimmedWindow<FurnitureGachaResultPopup>(root);
        BoxOpeningPopup::BuildParts(root, *popup, kSlots);
        popup->m_singleEnables.emplace_back(
            PopupTemplates::Child(root, "SingleTitle", {0, 700}, {600, 80}));
        popup->m_multiEnables.emplace_back(
            PopupTemplates::Child(root, "MultiTitle", {0, 700}, {600, 80}));
      });
  GuiManager::RegisterWindow<AtticBuyPopup>();
  GuiManager::RegisterWindow<FurnitureGachaResultPopup>();
}

}  // namespace BoxOpeningPopups
