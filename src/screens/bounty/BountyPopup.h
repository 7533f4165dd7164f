#pragma once
// The bounty board: the quests of one kind at a time (a solo tab and a team tab) as rows of a
// recycled list, with the top menu (the bounty level, the countdown to the next reset of the
// solo quests or addition of team quests, the reset for STAR, help, support heroes, level
// information) and, when the VIP row allows it, automatic dispatch and claim-all. All data come
// from BountyManager; the board redraws on its OnRefreshBounty event. The lobby's adventure
// window fetches the board (Bounty/Enter) and opens it on the solo tab.

#include <cstdint>
#include <optional>

#include "content/bounty/BountyManager.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class ParticleBase;

namespace BountyScreens {

inline constexpr const char* kTimeOutKey = "ui_localize_instant_purchase_time_out";
// The seconds between two fetches of the board while a countdown has no time left.
inline constexpr float kRefetchSeconds = 2.0f;

// The time left of a reset cycle of `hours` hours counted from the base date: none for a value
// of 0 or below (no countdown), else the time to the end of the current period of that many hours
// (always more than zero).
std::optional<engine::TimeSpan> CycleLeft(int32_t hours, engine::DateTime now);
// "HH", "MM", "SS" of a span: its hours within the day, minutes and seconds, two digits each.
std::vector<std::string> ClockParams(engine::TimeSpan left);
// Shows the star images up to the most stars a quest has: "Star1" for each of the quest's stars,
// "Star_Slot1" for the rest.
void SetStars(const std::vector<engine::Ref<AtlasImage>>& stars, int32_t bountyStar);

}  // namespace BountyScreens

// One quest row: title in its star colour, stars, reward preview, the duration of an offered
// quest or the countdown of one under way, the lifetime of an offered team quest, and the
// dispatch or claim button.
class BountyQuestEntity : public engine::Component {
 public:
  using BountyType = DefineBounty::BOUNTY_TYPE;

  std::vector<engine::Ref<AtlasImage>> m_stars;
  engine::Ref<LocalizeString> m_questNameText;
  engine::Ref<engine::ui::Slider> m_progressSlider;
  engine::Ref<LocalizeString> m_progressText;
  engine::Ref<LocalizeString> m_questTimeText;
  engine::Ref<LocalizeString> m_expireText;
  engine::Ref<ItemTableRewardSlot> m_itemTableRewardSlot;
  engine::Ref<engine::SceneObject> m_dispatchButtonObject;
  engine::Ref<engine::SceneObject> m_rewardButtonObject;
  Shared<DefineBounty::BountyData> m_bountyData;
  BountyType m_bountyType = BountyType::NULL_;
  bool m_isBountyExpire = false;

  void InitEntity(Shared<DefineBounty::BountyData> bountyData, BountyType bountyType);
  void HandleRefresh();
  void OnClickDispath();
  void OnClickReward();
  // Hides title, bar and countdown text.
  void WarningPass();

 protected:
  void on_disable() override;

 private:
  void BindEvent();
  void RemoveEvent();
  void SetBountyTitle();
  void SetExpireTime();
  void SetButton();
  void SetBountyStar();
  void SetRewardSlot();
  void SetBountyTime();
  void PlaySlideCoroutine();
  engine::Sequence CoUpdateBountySlider();

  engine::SequenceSlot m_sliderSequence;
};

class ScrollContent_BountyQuestEntity : public ScrollContent<BountyQuestEntity> {};

// The board's top menu.
class BountyTopMenu : public engine::Component {
 public:
  using BountyType = DefineBounty::BOUNTY_TYPE;

  engine::Ref<engine::ui::Button> m_resetButton;
  engine::Ref<engine::ui::Button> m_helpButton;
  engine::Ref<LocalizeString> m_levelText;
  engine::Ref<LocalizeString> m_resetTimeTitleText;
  engine::Ref<LocalizeString> m_resetTimeText;
  engine::Ref<ParticleBase> m_levelupParticle;
  BountyType m_currencyBountyTab = BountyType::NULL_;

  void InitMenu(BountyType bountyType);
  void StartUpdateTimer();
  void StopTimer();
  void UpdateButton();
  void UpdateLevelText();
  void UpdateLeftTime(engine::TimeSpan timeSpan);
  void HandleShowLevelupParticle();
  void OnClickReset();
  void OnClickDispatchSupport();
  void OnClickLevel();
  void OnClickHelp();

 protected:
  void on_disable() override;

 private:
  engine::Sequence CoUpdateTimer();

  engine::SequenceSlot m_timerSequence;
  bool m_subscribed = false;
  // The end of the period whose board was fetched last: a cycle is fetched once.
  std::optional<engine::DateTime> m_fetchedEnd;
};

class BountyPopup : public PopupBase {
 public:
  using BountyType = DefineBounty::BOUNTY_TYPE;

  // The quest list's bottom inset with and without the two VIP buttons under it.
  static constexpr float kVipListBottom = 150.0f;
  static constexpr float kListBottom = 12.5f;

  engine::Ref<engine::SceneObject> m_bountyQuestRectTransform;
  engine::Ref<ScrollContent_BountyQuestEntity> m_scrollContent;
  engine::Ref<LocalizeString> m_emptyText;
  std::vector<engine::Ref<engine::SceneObject>> m_selectButtons;
  std::vector<engine::Ref<engine::SceneObject>> m_unSelectButtons;
  engine::Ref<BountyTopMenu> m_bountyTopMenu;
  engine::Ref<engine::ui::Button> m_autoDispatchButton;
  engine::Ref<engine::ui::Button> m_fastRewardButton;
  const BountyManager::DataList* m_bountyDataList = nullptr;
  BountyType m_currencyBountyTab = BountyType::NULL_;
  bool m_isUnlockVip = false;

  void InitBountyPopup(BountyType showTab);
  void UpdateBountyPopup(BountyType bountyType);
  void HandleRefreshPopup();
  void HandleScrollContent(int32_t index, BountyQuestEntity* bountyQuestEntity);
  void OnClickTabChange(int32_t tabIndex);
  void OnClickAllReward();
  void OnClickAutoDispatch();
  void OnExit() override;

  // Registers the window class, its template and its row's, and installs the lobby's entry
  // request and the manager's red-dot hook.
  static void Register();

 protected:
  // Opened by key from the lobby: the solo tab.
  void OnEnter() override;
  void OnLeave() override;

 private:
  void BindEvent();
  void RemoveEvent();
  void UpdateTab();
  void UpdateBountyData();
  void UpdateBountyScrollSize();
  void UpdateBountyScrollContent();
  void UpdateEmptyText();
  void UpdateButton();
};
