#pragma once
// The guild war's reward tables: the season's tiers with the guild points each pays and the
// guild's own tier, the members' contribution places with the rewards of each place, and the
// detail of a tier's place rewards.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "engine/ui/controls.h"
#include "model/define/PlayerRecords.h"
#include "screens/guild/war/GuildWarSeasonTime.h"
#include "tables/rows/GuildWarTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

using GuildWarTier = TableData::TableData_Guildwarrank;
using GuildWarTierRewards = TableData::TableData_Guildwarrankreward;

// A tier row: its medal or bound, its guild points, and the buttons to its place rewards.
class GuildWarRewardEntity : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_Selected, m_PointParent, m_ButtonParent;
  engine::Ref<AtlasImage> m_RankIcon;
  engine::Ref<LocalizeString> m_RankCount, m_PointAmount;
  int32_t nRankIndex = 0;
  const GuildWarTier* rankInfo = nullptr;

  void InitializeEntity(int32_t nIndex, const GuildWarTier* data, bool bSelected);
  void Release();
  void OnClick_RewardDetail();
  // The guild's own tier opens the places, another tier its rewards.
  void OnClick_RewardDetailSelf();
};
class ScrollContent_GuildWarRewardEntity : public ScrollContent<GuildWarRewardEntity> {};

// A place row: the place, the member (when given) and the place's rewards in the row's slots.
class GuildWarRewardDetailEntity : public engine::Component {
 public:
  static constexpr size_t kRewardSlots = 4;
  engine::Ref<engine::SceneObject> m_profileParent;
  engine::Ref<PlayerProfileSlot> m_profileSlot;
  engine::Ref<AtlasImage> m_rankIcon;
  engine::Ref<LocalizeString> m_rankCount, m_nickname, m_score;
  std::array<engine::Ref<ItemTableRewardSlot>, kRewardSlots> m_liRewardSlot;

  void InitializeEntity(int32_t rank, const Shared<ZKShare::Define::SContribution>& player,
                        const std::string& rewards);
  void InitializeEntity(int32_t rank, const std::string& rewards) {
    InitializeEntity(rank, nullptr, rewards);
  }
  void SetRewards(const std::string& rewards);
  void SetRanks(int32_t rank);
  void Release();
};
class ScrollContent_GuildWarRewardDetailEntity : public ScrollContent<GuildWarRewardDetailEntity> {
};

class GuildWarRewardPopup : public PopupBase {
 public:
  engine::Ref<engine::SceneObject> m_rankParent, m_rewardParent;
  std::array<engine::Ref<engine::ui::Toggle>, 2> m_liToggles;
  engine::Ref<ScrollContent_GuildWarRewardEntity> m_ScrollContent;
  engine::Ref<ScrollContent_GuildWarRewardDetailEntity> m_ScrollContent_Rank;
  engine::Ref<GuildWarRewardEntity> m_MyRank;
  engine::Ref<GuildWarRewardDetailEntity> m_MyContributionRank;
  engine::Ref<GuildWarSeasonTime> m_SeasonText;
  int32_t nContributionRewardIndex = 0;
  SharedList<Shared<ZKShare::Define::SContribution>> liContribution;
  const GuildWarTier* currentRankTableData = nullptr;

  void InitializePopup(int32_t rewardIndex,
                       SharedList<Shared<ZKShare::Define::SContribution>> list);
  void InitializeToggles();
  // The season's tier rows (none without them).
  static std::vector<const GuildWarTier*> GuildWarRanks();
  void HandlerScrollContent(int32_t index, GuildWarRewardEntity* row);
  void HandlerScrollContent_Rank(int32_t index, GuildWarRewardDetailEntity* row);
  // The season ended: the war entered again, the detail and this popup closed, the war screen
  // initialized again.
  void OnEndTimeCallback();
  void OnExit() override;

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void ShowTiers(bool on);
  void ShowContributions(bool on);
};

class GuildWarRewardDetailPopup : public PopupBase {
 public:
  engine::Ref<engine::SceneObject> m_rankParent, m_rewardParent;
  engine::Ref<ScrollContent_GuildWarRewardDetailEntity> m_scrollContent_Rank,
      m_scrollContent_Reward;
  engine::Ref<GuildWarRewardDetailEntity> m_myRankEntity;
  const GuildWarTierRewards* rewardInfo = nullptr;

  void InitializePopup_Rank(const GuildWarTierRewards* row);
  void InitializePopup_Reward(const GuildWarTierRewards* row);
  void HandlerScrollContent_Rank(int32_t index, GuildWarRewardDetailEntity* row);
  void HandlerScrollContent_Reward(int32_t index, GuildWarRewardDetailEntity* row);
  void OnExit() override;

 protected:
  void OnEnter() override;
};

namespace GuildWarRewards {
void Register();
// The reward string of a place (0-based) of a tier's rewards; "" outside its places.
std::string PlaceReward(const GuildWarTierRewards* row, int32_t place);
// The player's place in the contribution list; -1 when absent.
int32_t OwnPlace(const SharedList<Shared<ZKShare::Define::SContribution>>& list);
}  // namespace GuildWarRewards
