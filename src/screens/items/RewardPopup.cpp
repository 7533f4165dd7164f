/*
 * Builds the reward popup's layout, plays its entrance and registers the templates its rows are
 * made from. BuildLayout creates the title, the effect and three lists, and stores them in the
 * refs that the entrance and the RewardPopupBase views work with. On entering, the title is hidden
 * and CoAnimate brings it back after the effect has started. Register must have run before the
 * popup is asked for, since it adds the window, the row templates and the function that fills the
 * hero view.
 */
#include "screens/items/RewardPopup.h"

#include <string>

#include "battle/skills/fx/ParticleBase.h"
#include "engine/assets/templates.h"
#include "engine/media/particles.h"
#include "model/DefineObjectPool.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/items/HeroRewardController.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/GuiServices.h"

namespace {

// Shared by the three lists, which lie at the same position with the same size because only one of
// them is shown at a time.
constexpr engine::ui::Vec2 kListSize{720, 400};
constexpr int32_t kRowLength = 5;

void BuildRewardPopup(engine::SceneObject& root) {
  RewardPopup::BuildLayout(root, *PopupTemplates::DimmedWindow<RewardPopup>(root));
}

}  // namespace

void RewardPopup::BuildLayout(engine::SceneObject& root, RewardPopup& window) {
  using PopupTemplates::Child;
  RewardPopup* popup = &window;

  engine::SceneObject* title = Child(root, "Title", {0, 420}, {600, 120});
  PopupTemplates::Label(*title, "Text", {0, 0}, {600, 120})->SetLocaleKey("ui_localize_reward");
  popup->m_RewardTitleParent = title;

  engine::SceneObject* effect = Child(root, "Effect", {0, 420}, {600, 300});
  auto* fx = effect->add_component<ParticleBase>();
  engine::create_object("Main", effect)->add_component<engine::ParticleSystem>()->duration = 1.0f;
  popup->m_RewardEffect = fx;

  auto* boxes = PopupTemplates::ScrollList<ScrollContent_ItemReward>(
      root, "Rewards", {0, 0}, kListSize, RewardPopup::kRewardBoxRow, kRowLength);
  // The controller sits on the same object as its list. The table and hero lists below are built
  // the same way.
  auto* group = boxes->object().add_component<ItemRewardGroup>();
  group->m_cScrollContentItemReward = boxes;
  popup->m_ItemRewardGroup = group;

  auto* singles = PopupTemplates::ScrollList<ScrollContent_StageReward>(
      root, "Singles", {0, 0}, kListSize, RewardPopup::kTableRewardRow, kRowLength);
  auto* table = singles->object().add_component<TableRewardController>();
  table->m_ScrollContent = singles;
  popup->m_TableRewardController = table;

  auto* heroes = PopupTemplates::ScrollList<ScrollContents_HeroRewards>(
      root, "Heroes", {0, 0}, kListSize, HeroRewardController::kRowTemplate, kRowLength);
  heroes->object().add_component<HeroRewardController>()->scrollContentsHeroRewards = heroes;
  // The hero view is kept as a plain scene object, unlike the other two; the filler set in
  // Register finds the controller on it with get_component.
  popup->m_HeroRewradController = &heroes->object();

  engine::SceneObject* close = Child(root, "Close", {0, -500}, {260, 110});
  close->add_component<engine::ui::Image>();
  close->add_component<engine::ui::Button>()->on_click.add(popup, &RewardPopup::OnExit);
}

void RewardPopup::OnEnter() {
  // Hiding comes first because CoAnimate only shows the title. Without it, a popup entered again
  // would have its title visible from the start.
  SetActiveRewardTitle(false);
  StartAnimate();
}

void RewardPopup::StartAnimate() { m_ieAnimate.start(*this, CoAnimate(), "CoAnimate"); }

engine::Sequence RewardPopup::CoAnimate() {
  // A missing effect is skipped, and the title still appears after the delay.
  if (ParticleBase* fx = m_RewardEffect.get()) fx->InitParticleForUI(nullptr, false, 1.0f);
  co_await engine::real_seconds(kTitleDelay);
  SetActiveRewardTitle(true);
}

void RewardPopup::SetActiveRewardTitle(bool active) {
  if (engine::SceneObject* title = m_RewardTitleParent.get()) title->set_active(active);
}

// Kept apart from Register, which also calls it, so the pooled slot can be registered without the
// popup itself.
void RewardPopup::RegisterPooledSlot() {
  engine::TemplateRegistry::add(std::string(DefineObjectPool::ITEM_TABLE_BOX),
                                ItemSlotTemplate::BuildRow<ItemTableRewardSlot>);
}

void RewardPopup::Register() {
  // The reward UI refers to this popup by a string, so a changed name stops the build here instead
  // of failing when a reward is shown.
  static_assert(std::string_view(GuiRewardUi::kRewardPopup) == "RewardPopup");
  // This template and the next build the same slot layout and differ only in the component placed
  // on it.
  engine::TemplateRegistry::add(kRewardBoxRow, [](engine::SceneObject& root) {
    ItemSlotTemplate::Build(root);
    root.add_component<ItemRewardBox>();
  });
  engine::TemplateRegistry::add(kTableRewardRow, [](engine::SceneObject& root) {
    ItemSlotTemplate::Build(root);
    root.add_component<ItemTableRewardSlot>();
  });
  engine::TemplateRegistry::add(HeroRewardController::kRowTemplate, [](engine::SceneObject& root) {
    HeroSlotTemplates::Build<HeroSlotRewrad>(root);
  });
  RegisterPooledSlot();
  engine::TemplateRegistry::add("UI/Popup/RewardPopup", BuildRewardPopup);
  GuiManager::RegisterWindow<RewardPopup>();
  // Set as a function on the base class, so the base can fill the hero view without knowing
  // HeroRewardController. A view without that controller is left as it is.
  RewardPopupBase::InitHeroRewards = [](engine::SceneObject& view,
                                        const std::vector<ZKShare::Define::SHero>& heroes,
                                        bool scrollLimit) {
    HeroRewardController* controller = view.get_component<HeroRewardController>();
    if (!controller) return;
    controller->InitRewards(heroes);
    if (scrollLimit) controller->SetScrollLimit();
  };
}
