#pragma once
// The ranked PvE board and reward lists, each over a recycled list with the player's own row on
// top: the league's rankers (PveRankingBoardPopup), its reward bands (PveRankRewardInfoPopup) and
// the clear rewards by wins (PveRankClearRewardPopup).
//
// A league with more reward strings than readable band limits shows 0 for the missing limits.

#include <cstdint>
#include <string>
#include <vector>

#include "model/define/PlayerRecords.h"
#include "net/protocol/PveRankingRecords.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/pveranking/PveStageEntity.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"
#include "ui/widgets/SeasonTimeText.h"

class PveRankingBoardEntity : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_RankIcon;
  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  engine::Ref<LocalizeString> m_Nickname, m_Rank, m_Score, m_GuildName, m_rankPercent;
  engine::Ref<GuildEmblemSlot> m_GuildEmblemSlot;
  int64_t m_lPlayerid = 0;
  std::string m_strNickname, m_strDetail;
  int32_t m_nLevel = 0, m_nGender = 0;
  Shared<ZKShare::Define::SRanker> m_rankInfo;

  // A board row of that rank.
  void InitializeEntity(int32_t rank, Shared<ZKShare::Define::SRanker> ranker);
  // The player's own row: the account's player, the manager's percent text.
  void InitializeEntity_Self(int32_t rank, int32_t score, float rankPercent,
                             Shared<ZKShare::Define::SGuildMini> guild, bool showPercent);
  void SetRankPer(float percent);
  void HandleChangeUserInfo();

  // A rank as its label reads: "----" below 1, else the number.
  static std::string RankText(int32_t rank);
  // A score as its label reads: "-" below 1, else the number.
  static std::string ScoreText(int32_t score);

  static void Build(engine::SceneObject& root);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void SetProfile();
  void SetRank(int32_t rank);
  void SetGuild(const ZKShare::Define::SGuildMini* guild);
};

class PveRankInfoEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_rankTitle;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_rewardSlotList;
  engine::Ref<engine::SceneObject> m_myFrame;

  void InitEntity(int32_t rewardIndex, float percent, const std::string& reward);
};

class PveRankClearRewardEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_countText;
  engine::Ref<engine::SceneObject> m_checkMarker;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_itemRewardBoxList;
  RewardList m_rewardList;

  void InitEntity(const TableData::TableData_Pveclearreward* row);
};

class ScrollContent_PveRankingBoardEntity : public ScrollContent<PveRankingBoardEntity> {};
class ScrollContent_PveRankInfoEntity : public ScrollContent<PveRankInfoEntity> {};
class ScrollContent_PveRankClearRewardEntity : public ScrollContent<PveRankClearRewardEntity> {};

class PveRankingBoardPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_PveRankingBoardEntity> m_scrollContent;
  engine::Ref<PveRankingBoardEntity> m_my;
  engine::Ref<PveRankEmblemSlot> m_emblemSlot;
  Shared<ServerProtocol::ResPveRankingRanking> m_data;

  void InitPopup(Shared<ServerProtocol::ResPveRankingRanking> reply);
  void OnClick_RewardInfo();
  // The ranked PvE's help.
  void OnClick_Help();

 protected:
  void OnLeave() override;
};

class PveRankRewardInfoPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_PveRankInfoEntity> m_scrollContent;
  engine::Ref<SeasonTimeText> m_seasonTime;
  engine::Ref<PveRankingBoardEntity> m_my;
  std::vector<std::string> m_rewardList;
  std::vector<float> m_percentList;

  void InitPopup();

 protected:
  void OnLeave() override;
};

class PveRankClearRewardPopup : public PopupBase {
 public:
  engine::Ref<SeasonTimeText> m_seasonTime;
  engine::Ref<ScrollContent_PveRankClearRewardEntity> m_scrollContent;
  engine::Ref<PveRankEmblemSlot> m_emblem;
  engine::Ref<PveRankingBoardEntity> m_my;
  std::vector<const TableData::TableData_Pveclearreward*> m_data;

  void InitPopup();
  // The ranked PvE's help.
  void OnClick_Help();

 protected:
  void OnLeave() override;
};

namespace PveRankingBoardScreens {
// The rows' templates and the three popups.
void Register();
}  // namespace PveRankingBoardScreens
