#pragma once
// The smaller screens around the guild boss popup: the guild's damage records of a boss and their
// rows (each opening the record's statistics), the best record of a boss with its daily best
// reward, the unlock confirmation and the sweep confirmation.

#include <cstdint>

#include "engine/base/shared.h"
#include "model/define/PlayerRecords.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

// A row of the damage records: the member's icon, nickname and damage.
class GuildBossRecordEntity : public engine::Component {
 public:
  engine::Ref<PlayerProfileSlot> m_playerProfileSlot;
  engine::Ref<LocalizeString> m_playerNameText, m_damageText;
  ZKShare::Define::SGuildBossHistory m_sHistory;
  int32_t m_bossIndex = 0;

  // Fill the row; the guild boss form clears the event manager's event-boss flag, the event boss
  // form sets it, so that the statistics and the result popup know the record's boss kind.
  void InitEntityByGuildBoss(const ZKShare::Define::SGuildBossHistory& sHistory, int32_t bossIndex);
  void InitEntityByEventBoss(const ZKShare::Define::SGuildBossHistory& sHistory, int32_t bossIndex);
  // Selects the row's boss and opens the record's statistics, then the battle-start sound.
  void OnClickShowRecord();

 private:
  void Fill(const ZKShare::Define::SGuildBossHistory& sHistory, int32_t bossIndex);
  // The statistics popup of the record against the battle of that id.
  void ShowStatistics(int32_t battleID) const;
};
class ScrollContent_GuildBossRecordEntity : public ScrollContent<GuildBossRecordEntity> {};

class GuildBossRecordPopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/GuildBossRecordEntity";
  engine::Ref<ScrollContent_GuildBossRecordEntity> m_scrollContent;
  engine::Ref<engine::SceneObject> m_emptyText;
  SharedList<Shared<ZKShare::Define::SGuildBossHistory>> m_historyList =
      MakeSharedList<Shared<ZKShare::Define::SGuildBossHistory>>();
  int32_t m_bossIndex = 0;

  void InitPopup(SharedList<Shared<ZKShare::Define::SGuildBossHistory>> historyList,
                 int32_t bossIndex);
  void HandleScrollContent(int32_t index, GuildBossRecordEntity* row);
  void OnExit() override;

 private:
  void SetScrollContent();
};

class GuildBossBestRecordPopup : public PopupBase {
 public:
  static constexpr const char* kRewardSlot = "UI/Slot/GuildBossBestRewardSlot";
  engine::Ref<LocalizeString> m_bestPlayerNameText, m_bestDamageText;
  engine::Ref<PlayerProfileSlot> m_bestPlayerProfile;
  engine::Ref<ScrollContent_ItemInfoSlot> m_scrollContent;
  int32_t m_bossIndex = 0;
  RewardList m_rewardList;
  Shared<ZKShare::Define::SGuildBoss> m_sGuildBoss;
  Shared<ZKShare::Define::SGuildMember> m_sGuildMemeber;

  // The best player's icon, nickname and damage, and the daily best reward of the step the best
  // damage reached (the last step's once it passed every threshold; none below the first).
  void InitPopup(int32_t bossIndex);
  void HandleScrollContent(int32_t index, ItemInfoSlot* slot);
  void OnExit() override;
};

class GuildBossOpenPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_desc, m_point;
  int32_t m_bossIndex = 0;

  void InitPopup(int32_t bossIndex);
  // Sends the unlock and closes at once; the reply refreshes the boss popup.
  void OnClickRelease();
  void OnClickExit();
};

class GuildBossFastHuntPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_prevDamageText, m_rewardCountText;
  Shared<ZKShare::Define::SGuildBoss> m_sGuildBoss;

  // The last damage and the number of steps it passed; nothing without the boss's record.
  void InitPopup(int32_t bossIndex);
  // Sends the sweep; its reply refreshes the boss popup and closes this one.
  void OnClickFastHunt();
};

namespace GuildBossPopups {
// The templates and window classes of the four popups and their rows.
void Register();
// The template of the damage records' row alone (the event boss's records list it too).
void RegisterRecordRow();
}  // namespace GuildBossPopups
