#pragma once
// Two guild popups no screen offers yet. GuildPostPopup composes a guild mail that goes nowhere
// (its texts are the developers' placeholders, shown as they stand). GuildCalanderPopup is an
// attendance calendar with a reward view, empty since nothing fills its rewards, and a member
// view; a day waiting for its attendance becomes attended on a tap, without a request.

#include <cstdint>
#include <vector>

#include "content/guild/GuildManager.h"
#include "engine/ui/controls.h"
#include "screens/guild/membership/GuildMemberEntity.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class GuildPostPopup : public PopupBase {
 public:
  engine::Ref<engine::ui::InputField> m_mailName, m_mailDesc;

  void InitPopup() {}
  void OnClickConfirm();
  void OnClickCancel();

  static void Register();
};

class GuildCalanderEntity : public engine::Component {
 public:
  enum class CONDITION : int32_t { RECEIVE = 0, RECEIVE_WAIT = 1, NONE = 2 };

  engine::Ref<ItemTableRewardSlot> m_itemRewardSlot;
  engine::Ref<LocalizeString> m_attendConditionText, m_attendDayText, m_attendRewardText;
  engine::Ref<AtlasImage> m_backGround;
  int32_t m_attendDay = 0;
  CONDITION m_condition = CONDITION::NONE;

  void InitEntity(int32_t attendDay, const Rewards& reward, CONDITION condition);
  void SetAttendDayText(int32_t day);
  void UpdateCondition();
  // A waiting day becomes attended; any other plays the lock sound.
  void OnClickCalander();

  static constexpr const char* kTemplate = "UI/Slot/GuildCalanderEntity";
};

class ScrollContent_GuildCalanderEntity : public ScrollContent<GuildCalanderEntity> {};

class GuildCalanderPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_attendCountText, m_changeButtonText;
  engine::Ref<engine::SceneObject> m_attendRewardListObject, m_attendMemberListObject;
  engine::Ref<ScrollContent_GuildMemberEntity> m_scrollContentMemberEntity;
  engine::Ref<ScrollContent_GuildCalanderEntity> m_scrollContentAttendEntity;
  GuildManager::MemberList m_attendList = MakeSharedList<Shared<ZKShare::Define::SGuildMember>>();
  std::vector<Rewards> m_attendRewardList;
  int32_t m_attendDay = 0;
  bool m_isNowReceiveReward = false;
  bool m_isViewReward = true;

  void InitPopup();
  void UpdatePopup();
  void UpdateAttendRewardList();
  void UpdateMemberList();
  void UpdateAttendCountText() {}
  void OnClickCalanderViewChange();
  // The condition of reward row i against the attendance day.
  GuildCalanderEntity::CONDITION ConditionOf(int32_t index) const;

  static void Register();

 protected:
  void OnEnter() override { BindEvent(); }
  void OnLeave() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
};
