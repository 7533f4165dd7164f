#pragma once
// The guild war's result and record views: the season result of the player (contribution rank,
// the guild points of the guild's tier and the rank's rewards), the guild's battle history with
// each fight's score change and statistics, and the ranking row of a guild or of the own guild.

#include <cstdint>

#include "engine/base/shared.h"
#include "model/define/PlayerRecords.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/GuildWarTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

// A row of the war ranking: "----" unranked, the medals for the first three, the place after.
class GuildWarRankEntity : public engine::Component {
 public:
  engine::Ref<GuildEmblemSlot> m_EmblemSlot;
  engine::Ref<GuildLevelSlot> m_LevelSlot;
  engine::Ref<LocalizeString> m_GuildName, m_RankNumber, m_PointAmount, m_TotalPower;
  engine::Ref<AtlasImage> m_RankIcon;
  Shared<ZKShare::Define::SGuildWar> guildInfo;
  int32_t nRank = -1;

  // A ranked guild (0-based rank), or the own guild with its rank and points.
  void InitializeEntity(int32_t rank, Shared<ZKShare::Define::SGuildWar> data);
  void InitializeEntity(int32_t rank, int32_t point);
  void SetRanks();
  void Release() { guildInfo = nullptr; }
  // The guild information popup: the own guild at once (no entry record), a ranked guild after
  // its details arrive, with the row's power and without the join button.
  void OnClick_GuildInfomation();
  void CallbackGuildDetail(Shared<ZKShare::Define::SGuild> sGuild,
                           SharedList<Shared<ZKShare::Define::SGuildMember>> guildMember);

 private:
  void ShowGuild(int32_t emblem, int32_t frame, int32_t level, const std::string& name,
                 int64_t point, int64_t cp);
};
class ScrollContent_GuildWarRankEntity : public ScrollContent<GuildWarRankEntity> {};

class GuildWarRecordEntity : public engine::Component {
 public:
  engine::Ref<GuildEmblemSlot> m_EmblemSlot_Ally, m_EmblemSlot_Enemy;
  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  engine::Ref<LocalizeString> m_AllyName, m_EnemyName, m_Point, m_LastedTime;
  Shared<ZKShare::Define::SGuildWarHistory> historyInfo;

  void InitializeEntity(Shared<ZKShare::Define::SGuildWarHistory> data);
  // The fight's statistics with both guilds on their panels.
  void OnClick_Graph();
  void OnClick_GuildInfomation(bool /*ally*/) {}
  // "<color=#FF5429>-30</color>" for a loss of points, "<color=#C2F442>+12</color>" otherwise.
  static std::string ScoreText(int32_t scoreadd);
  // Whether the attacking guild won: the guild was attacked and lost points, or attacked and won
  // some.
  static bool AttackerWon(const ZKShare::Define::SGuildWarHistory& history);
};
class ScrollContent_GuildWarRecordEntity : public ScrollContent<GuildWarRecordEntity> {};

class GuildWarRecordPopup : public PopupBase {
 public:
  static constexpr const char* kRow = "UI/Slot/GuildWarRecordEntity";
  engine::Ref<ScrollContent_GuildWarRecordEntity> m_ScrollContent;
  engine::Ref<engine::SceneObject> m_emptyText;
  SharedList<Shared<ZKShare::Define::SGuildWarHistory>> liHistory =
      MakeSharedList<Shared<ZKShare::Define::SGuildWarHistory>>();

  // GuildWar/History, then the list.
  void InitializePopup();
  void InitializeScroll();
  void HandlerScrollContent(int32_t nIndex, GuildWarRecordEntity* entity);
  void Release();

 protected:
  void OnEnter() override;
  void OnLeave() override;
};

class GuildWarResultPopup : public PopupBase {
 public:
  static constexpr const char* kRewardSlot = "UI/Slot/GuildWarResultRewardSlot";
  engine::Ref<LocalizeString> m_guildPoint, m_rankCount, m_rewardTitle;
  engine::Ref<AtlasImage> m_rankIcon;
  engine::Ref<ScrollContent_StageReward> m_rewardScroll;
  const TableData::TableData_Guildwarrank* rankInfo = nullptr;
  const TableData::TableData_Guildwarrankreward* rankRewardInfo = nullptr;
  RewardList liReward;

  // The guild manager's new reward of the season; nothing is shown without a rank, a tier row of
  // the season or a reward entry for the rank.
  void InitializePopup();
  void InitializeScroll();
  void HandlerScrollContent(int32_t nIndex, ItemTableRewardSlot* entity);

 protected:
  void OnEnter() override;
  void OnLeave() override;
};

namespace GuildWarRecords {
// The templates and window classes of the result and record popups and their rows.
void Register();
}  // namespace GuildWarRecords
