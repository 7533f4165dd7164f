#pragma once
// The bounty level information: the current and the next level's descriptions and, for solo and
// for team quests, the clears the next level needs and how many the player has, from the
// manager's level and clear counts and the bounty level table.

#include <cstdint>

#include "content/bounty/BountyManager.h"
#include "engine/ui/controls.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class BountyLevelInfoPopup : public PopupBase {
 public:
  using BountyType = DefineBounty::BOUNTY_TYPE;

  static constexpr const char* kMaxLevelKey = "ui_localize_hero_maxlevel_desc";

  engine::Ref<LocalizeString> m_titleText;
  engine::Ref<LocalizeString> m_currentLevelText;
  engine::Ref<LocalizeString> m_nextLevelText;
  engine::Ref<engine::SceneObject> m_soloSliderParent;
  engine::Ref<engine::ui::Slider> m_soloBountySlider;
  engine::Ref<LocalizeString> m_soloRequireText;
  engine::Ref<LocalizeString> m_soloBountyText;
  engine::Ref<engine::SceneObject> m_raidSliderParent;
  engine::Ref<engine::ui::Slider> m_raidBountySlider;
  engine::Ref<LocalizeString> m_raidRequireText;
  engine::Ref<LocalizeString> m_raidBountyText;

  // The kind is not used: both kinds are shown.
  void InitPopup(BountyType bountyType);
  void OnExit() override;

  // The bar of `count` clears of `quantity` needed: full for a quantity of 0 or below (nothing is
  // needed).
  static float Progress(int32_t count, int32_t quantity);

  static void Register();

 private:
  void SetTitle(int32_t bountyLevel);
  void SetCurrentText(int32_t bountyLevel);
  void SetNextText(int32_t bountyLevel);
  void SetLevelupRequireData(int32_t bountyLevel);
};
