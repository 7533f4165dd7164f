#pragma once
// The dismantle popup: one tab group each for resetting a hero to level 1, reverting a hero one
// grade, dismissing low heroes for materials and dismantling stored furniture. Turning a tab's
// toggle on shows its group alone, initialises the tab's window and matches the top currency bar
// to the tab. Two shortcuts lead behind the wipe to the dismissal's content shop and to the
// housing shop; closing hides the popup behind the wipe.

#include <cstdint>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/ItemRewardGroup.h"

enum class HeroWagonType : int32_t { Reset = 0, Revert = 1, Dismiss = 2, FurnitrueDismiss = 3 };

class HeroDismissSubWindow;
class HeroResetSubWindow;
class FurnitureDismissWindow;

class HeroWagonPopup : public PopupBase {
 public:
  static constexpr int32_t kTabCount = 4;

  // The groups by tab value; reset and revert share one window.
  std::vector<engine::Ref<engine::SceneObject>> m_groups;
  engine::Ref<HeroResetSubWindow> m_resetWindow;
  engine::Ref<HeroDismissSubWindow> m_dismissWindow;
  engine::Ref<FurnitureDismissWindow> m_furnitureWindow;
  engine::Ref<CurrencyTopWindow> m_CurrencyTopWindow;
  // The tab toggles, by tab value.
  std::vector<engine::Ref<engine::ui::Toggle>> m_liTapToggle;
  engine::Ref<engine::ui::Button> m_housingButton;
  HeroWagonType m_curType = HeroWagonType::Reset;
  // Whether a tab change plays its sound: off while the toggles are set up.
  bool m_isPlayToggleSound = true;

  // Rebuilds the tab toggles' listeners and builds the tab, silently, even when it is current;
  // then starts the hero reset tutorial.
  void InitializePopup(HeroWagonType type);
  // A tab turned on: its sound, its group alone, its window initialised and the top bar matched.
  void OnClickTab(HeroWagonType type);
  // The top bar's entries for a tab: GOLD, HERO_EXP, item 1 and the tab's own fourth entry.
  static std::vector<TopCurrencyInfo> TopBarOf(HeroWagonType type);
  // The dismissal's content shop: its stock is fetched first, then behind the wipe the wagon
  // gives way to the shop on its DISMISS category; a failed fetch keeps the wagon.
  void OnClick_SlimeStore();
  // Behind the wipe the wagon gives way to the housing shop.
  void OnClick_HousingShop();
  // Hides behind the wipe, silently.
  void OnExit() override;

  // Registers the window class and its template "UI/Popup/HeroWagonPopup".
  static void Register();
};

namespace HeroWagonTemplates {

// The template of a dismantle confirmation T on the root: its dimming background, and in "Main"
// the reward preview list (T::m_rewardGroup), "Confirm" (T::OnClick_Confirm) and "Cancel"
// (T::OnExit).
template <class T>
void BuildRewardConfirm(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<T>(root);
  engine::SceneObject* main = PopupTemplates::Child(root, "Main", {0, 0}, {1000, 700});
  auto* boxes = PopupTemplates::ScrollList<ScrollContent_ItemReward>(
      *main, "Rewards", {0, 50}, {900, 400}, "UI/Slot/ItemRewardBox", 6);
  auto* group = boxes->object().template add_component<ItemRewardGroup>();
  group->m_cScrollContentItemReward = boxes;
  popup->m_rewardGroup = group;
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*main, "Confirm", {150, -280}, &label)
      ->on_click.add(popup, &T::OnClick_Confirm);
  label->SetLocaleKey("ui_localize_confirm");
  PopupTemplates::ButtonWithLabel(*main, "Cancel", {-150, -280}, &label)
      ->on_click.add(popup, &T::OnExit);
}

}  // namespace HeroWagonTemplates
