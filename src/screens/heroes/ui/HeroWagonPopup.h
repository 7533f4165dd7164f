#pragma once
// The dismantle popup: one tab group each for resetting a hero to level 1, reverting a hero one
// grade, dismissing low heroes for materials and dismantling stored furniture. Choosing a tab
// shows its group alone and initialises the tab's window.

#include <cstdint>
#include <vector>

#include "engine/core/scene_object.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupTemplates.h"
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
  HeroWagonType m_curType = HeroWagonType::Reset;

  // Selects the tab, which initialises it.
  void InitializePopup(HeroWagonType type);
  // A tab button: shows the tab's group alone and initialises its window.
  void OnClickTab(HeroWagonType type);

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
