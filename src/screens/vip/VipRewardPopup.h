#pragma once
// The VIP levels paged one by one: for the selected level the points at which it begins, its
// one-time reward with the claim button, and its benefits compared with the level below (new,
// changed, kept). It opens from the cash shop's VIP button and, with a one-second level-up
// presentation, by itself after a level-up to a level with a reward (VIPManager's popup wait).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class ParticleBase;
namespace engine::anim {
class UiSkeleton;
}

// One benefit line: the new mark for type 1, the up mark for type 2, neither for 0 (kept).
class VipInfoEntity : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_newImage;
  engine::Ref<engine::SceneObject> m_upImage;
  engine::Ref<LocalizeString> m_text;
  int32_t m_type = 0;

  void InitEntity(int32_t type, const std::string& str);
};

class ScrollContent_VipInfoEntity : public ScrollContent<VipInfoEntity> {};

class VipRewardPopup : public PopupBase {
 public:
  enum LineType : int32_t { Kept = 0, New = 1, Changed = 2 };
  using InfoLine = std::pair<int32_t, std::string>;

  static constexpr const char* kRewardRow = "UI/Slot/VipRewardSlot";
  static constexpr const char* kInfoRow = "UI/Slot/VipInfoEntity";
  // Game seconds the level-up presentation hides the main content.
  static constexpr float kUnlockSeconds = 1.0f;

  engine::Ref<engine::SceneObject> m_parent;
  engine::Ref<LocalizeString> m_vipTitleText;
  engine::Ref<LocalizeString> m_vipLvText;
  engine::Ref<LocalizeString> m_vipDescText;
  engine::Ref<ScrollContent_ItemInfoSlot> m_scrollContent;
  engine::Ref<ScrollContent_VipInfoEntity> m_vipScrollContent;
  engine::Ref<engine::SceneObject> m_prevBtnObject;
  engine::Ref<engine::SceneObject> m_nextBtnObject;
  engine::Ref<engine::ui::Button> m_rewardButton;
  engine::Ref<engine::SceneObject> m_rewardReddot;
  engine::Ref<engine::SceneObject> m_unlockObject;
  engine::Ref<engine::anim::UiSkeleton> m_unlockTitle;
  engine::Ref<ParticleBase> m_unlockEffect;
  std::optional<RewardList> m_rewardDataList;
  std::vector<InfoLine> m_infoList;
  int32_t m_selectLv = 0;

  // Right after the popup is shown on the front layer: the player's level selected, with the
  // level-up presentation or the opening sound.
  void InitializeVip(bool showUnlock);
  void UpdateUI();
  void OnClickPrevVip();
  void OnClickNextVip();
  void OnClickReward();
  void OnExit() override;

  // The benefit lines of a level against the level below, in the order new, changed, kept, each
  // pass over the benefit columns in the table's order; a line whose text is empty is left out.
  static std::vector<InfoLine> BenefitLines(int32_t level);

  // Registers the window class, its template and its rows' templates, and installs the VIP
  // manager's screens (the popup wait and the opening).
  static void Register();

 protected:
  void OnLeave() override;

 private:
  void HandleScrollContent(int32_t index, ItemInfoSlot* slot);
  void HandleInfoScrollContent(int32_t index, VipInfoEntity* entity);
  void SetButtonShown(engine::SceneObject* button, bool shown);
  engine::Sequence CoUnlock();

  engine::SequenceSlot m_unlockSequence;
};
