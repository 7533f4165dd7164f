#pragma once
// The ranking boards' overview, opened from the camp menu: one entry per board with its first
// place and red dot (campaign, hard campaign, tower and the four faction boards). Tapping an
// entry fetches the board and opens its rank list behind the page wipe.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "model/content/RankingBoardType.h"
#include "model/define/PlayerRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"

// One board's entry: its title, first place and red dot.
class RankBoardCategoryEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Tilte, m_Nickname;
  engine::Ref<LocalizeString> m_Floor;  // the first place's value
  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  engine::Ref<engine::SceneObject> m_RedDot;
  RankingBoardType m_eBoardType = RankingBoardType::NONE;

  virtual ~RankBoardCategoryEntity() = default;
  virtual void InitializeEntity(RankingBoardType type);
  virtual void SetStatusView(RankingBoardType type);
  // Sends the board's call; the reply opens its rank popup.
  virtual void OnClick();
  // Behind the page wipe, the rank popup of the board with the player's place and value.
  virtual void CallbackOpenCategoryPopup(std::string floor, int32_t rank);

  // The rank popup of a board opened behind the page wipe.
  static void OpenRankPopup(RankingBoardType type, int32_t rank, std::string value);

 protected:
  void on_enable() override;
  void on_disable() override;
  // The first place's name, value and icon (whose tap opens the player's profile); the empty
  // view and the blank icon without one.
  void ShowFirstPlace(const ZKShare::Define::SMiniPlayer* player, std::string value);
  void RefreshRedDot();
};

// A faction board's entry: the faction's background, icon and title colour.
class RankBoardFactionCategoryEntity : public RankBoardCategoryEntity {
 public:
  engine::Ref<AtlasImage> m_factionBG, m_factionIcon;
  int32_t m_faction = 0;  // 1..4

  void InitializeEntity(RankingBoardType type) override;
  void SetStatusView(RankingBoardType type) override;
  void OnClick() override;
  void CallbackOpenCategoryPopup(std::string point, int32_t rank) override;
};

class RankingBoardPopup : public PopupBase {
 public:
  engine::Ref<RankBoardCategoryEntity> m_CampaignEntity, m_HardCampaignEntity, m_TowerEntity;
  std::vector<engine::Ref<RankBoardFactionCategoryEntity>> m_factionEntitys;

  // The boards of the entries, then the ranking boards' tutorial.
  void InitializePopup();
  void OnClick_Help();
  // Behind the page wipe, closed.
  void OnExit() override;

  // The templates of the ranking screens, their windows, and the camp menu's entry request and
  // red dot.
  static void Register();

 protected:
  // The camp menu shows the overview by its window key after Board/Enter: each showing
  // initializes it.
  void OnEnter() override { InitializePopup(); }
};
