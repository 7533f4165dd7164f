#pragma once
// The milestones of one ranking board: one row per quest of the board's quest group, with the
// first achiever the server recorded and the reward every player may take once somebody has
// reached it. Also RankRewardEntity, a reward row by place or by percentage range.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/quest/QuestPackage.h"
#include "engine/base/shared.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/QuestGroupType.h"
#include "model/content/RankingBoardType.h"
#include "model/content/pvp/ArenaRankType.h"
#include "model/define/PlayerRecords.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

class ScrollContent_RankBoardRewardSlot : public ScrollContent<ItemTableRewardSlot> {};

// One milestone row.
class RankBoardRewardEntity : public engine::Component {
 public:
  // Raised after any milestone reward was taken; the ranking screens re-check their rows and dots.
  static inline engine::Signal<> OnClickRewardEvent;

  engine::Ref<LocalizeString> m_Title, m_Nickname;
  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  engine::Ref<engine::SceneObject> m_ActiveIcon;
  engine::Ref<AtlasImage> m_BackFrame;
  engine::Ref<engine::ui::Button> m_RewardButton;
  engine::Ref<engine::SceneObject> m_CompleteRewardText;
  engine::Ref<ScrollContent_RankBoardRewardSlot> m_ScrollContent;
  RankingBoardType m_eBoardType = RankingBoardType::NONE;
  std::optional<QuestPackage> m_QuestInfo;
  Shared<ZKShare::Define::SBoardQuest> m_BoardInfo;
  RewardList m_liRewardInfo;

  // The board, the milestone's quest and its state: the quest group's rewards and the status.
  void InitializeEntity(RankingBoardType _eType, const QuestPackage& package,
                        Shared<ZKShare::Define::SBoardQuest> board);
  // A first achiever with a player id above 0 has reached it.
  bool IsReached() const;
  bool IsTaken() const { return m_BoardInfo && m_BoardInfo->recved; }
  int64_t GetPlayerID() const;
  Shared<ZKShare::Define::SMiniPlayer> GetPlayer() const;
  // Board/TakeReward; on the reply the row's rewards are shown and OnClickRewardEvent raised.
  void OnClickReward();

  static void Build(engine::SceneObject& root);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void SetStatusView();
};

class ScrollContent_RankBoardRewardEntity : public ScrollContent<RankBoardRewardEntity> {};

class RankingBoardRewardPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_RankBoardRewardEntity> m_ScrollContent;
  engine::Ref<LocalizeString> m_Title;
  RankingBoardType m_eBoardType = RankingBoardType::NONE;
  // The board's milestones in the quest cache's order.
  std::vector<QuestPackage> curQuestList;

  void InitializePopup(RankingBoardType eType);
  void OnExit() override;
  // The board's milestone states, a new list on every read.
  std::vector<Shared<ZKShare::Define::SBoardQuest>> curQuestState() const;
  // Row i: its quest and state (by position on faction boards, by quest index elsewhere; a quest
  // without a state is unreached).
  void HandleRow(int32_t index, RankBoardRewardEntity* row);

  // The quest group of a board with milestones; None for the others.
  static QuestGroupType BoardQuestGroup(RankingBoardType type);
  static std::string TitleKey(RankingBoardType type);
  // The first position shown: the one before the first state not received (clamped to the
  // states), or the last but one when every state is received or there are none.
  static int32_t FirstScrollIndex(std::vector<Shared<ZKShare::Define::SBoardQuest>> states);

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override { Unbind(); }
  void OnDelete() override { Unbind(); }

 private:
  void Unbind();
  void HandleRewardTaken();
  engine::Sequence CoInitializeSelectRankingBoard();
};

// A reward row by place (medals for 1..3, else the number) or by percentage range.
class RankRewardEntity : public engine::Component {
 public:
  std::vector<engine::Ref<ItemTableRewardSlot>> m_rewardSlotList;
  engine::Ref<AtlasImage> m_rankIcon;
  engine::Ref<LocalizeString> m_rankText;
  engine::Ref<engine::SceneObject> m_playerGroupFrame;
  RewardList m_rewardList;

  void InitEntity(int32_t rankValue, ArenaRankType rankType, RewardList rewardList,
                  bool isPlayerGroup);
};
