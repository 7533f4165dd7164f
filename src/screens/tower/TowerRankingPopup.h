#pragma once
// The ranking of the selected tower: the players who climbed highest, each with rank, medal, icon,
// name, the floor last cleared and the date of that clear, in the game server's order, and below
// them the player's own row. Every entry asks the tower manager for a new ranking and shows the
// reply only while the popup is entered.

#include <cstdint>
#include <string>

#include "account/UserData.h"
#include "engine/base/datetime.h"
#include "engine/core/signal.h"
#include "net/protocol/TowerRecords.h"
#include "screens/tower/TowerStageInformationPopup.h"

class TowerRankEntity : public TowerUserSlotBase {
 public:
  static constexpr const char* kNoRank = "-----";

  engine::Ref<LocalizeString> m_cRank, m_cLastFloor, m_cClearLocalize;
  engine::Ref<AtlasImage> m_RankImage;

  using TowerUserSlotBase::InitUserInfo;
  // The common part with the floor last cleared (floor - 1), then the floor, clear date and rank.
  void InitUserInfo(int64_t playerID, int32_t iconTableID, const std::string& nickname,
                    int32_t level, int32_t floor, engine::DateTime clear, int32_t rank,
                    const std::string& profileIDs);
  // "ui_localize_floor" with the floor.
  void LoadFloor(int32_t floor);
  // "ui_localize_clear_time" with the date as "yyyy/MM/dd".
  void LoadClearTime(engine::DateTime date);
  // "-----" below rank 0, else the number; the medal "<rank>Rank1" for ranks 1 to 3 only.
  void SetRankImage(int32_t rank);

  static std::string ClearDate(engine::DateTime date);
  static std::string RankText(int32_t rank);
  // The medal sprite of a rank; empty for a rank without medal.
  static std::string MedalSprite(int32_t rank);
};

class ScrollContent_TowerUserRank : public ScrollContent<TowerRankEntity> {};

class TowerRankingPopup : public PopupBase {
 public:
  static constexpr const char* kRankRow = "UI/Slot/TowerRankEntity";

  engine::Ref<ScrollContent_TowerUserRank> m_cScrollContentTowerUserRank;
  engine::Ref<TowerRankEntity> m_cTowerRankEntity;
  engine::Ref<engine::SceneObject> m_NoRecordText;
  std::vector<Shared<ZKShare::Define::STowerRanker>> m_STowerUser;

  // The reply's rankers, the own row from the account and the reply, the no-record label exactly
  // without rankers.
  void HandlerLoadTowerRankingUser(const ServerProtocol::ResTowerRanking& res);
  // Row `index` from ranker `index`, ranked index + 1.
  void HandlerTowerUserRank(int32_t index, TowerRankEntity* row);
  void OnExit() override;

  // The templates and the window class.
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  engine::Connection m_rankingConnection;
};
