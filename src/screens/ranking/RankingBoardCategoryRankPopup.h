#pragma once
// The rank list of one board with the player's own row: the ranking boards', the guild boss's
// two damage rankings (switched by two tabs) and the mini games'. Boards with milestones offer
// the reward popup.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "model/content/RankingBoardType.h"
#include "screens/ranking/RankBoardRankEntity.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class RankingBoardCategoryRankPopup : public PopupBase {
 public:
  // The top inset of the list area on the campaign, tower and hard-campaign boards.
  static constexpr float kBoardListTop = 116.0f;

  engine::Ref<ScrollContent_RankBoardRankEntity> m_ScrollContent;
  engine::Ref<RankBoardRankEntity> m_MyRankEntity;
  engine::Ref<LocalizeString> m_Title, m_MyRankText;
  engine::Ref<engine::SceneObject> m_reddot;
  engine::Ref<engine::ui::RectTransform> m_boardRect;
  engine::Ref<engine::SceneObject> m_factionParent;
  engine::Ref<AtlasImage> m_factionBanner;
  engine::Ref<engine::ui::Button> m_rankingButton;
  engine::Ref<engine::SceneObject> m_guildMenus;
  engine::Ref<AtlasImage> m_guildPersonIcon, m_guildPersonFrame, m_guildIcon, m_guildFrame;
  RankingBoardType m_eBoardType = RankingBoardType::NONE;

  // The own row, the list, title, list inset, faction banner, menus, red dot, own caption and
  // tab looks of the board.
  void InitializePopup(RankingBoardType eType, int32_t nMyRank, std::string strFloor);
  // Behind the page wipe, closed.
  void OnExit() override;
  // Board/RewardList; the reply opens the board's milestones.
  void OnClickReward();
  // The guild boss's tabs: 0 the guilds, 1 the members; the shown tab does nothing.
  void OnClickBoss(int32_t index);
  // The row count of the board's source list; 0 for a board without one.
  int32_t SourceCount() const;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override { Unbind(); }
  void OnDelete() override { Unbind(); }

 private:
  void BindList();
  void HandleRow(int32_t index, RankBoardRankEntity* row);
  void RefreshRedDot();
  void Unbind();
};
