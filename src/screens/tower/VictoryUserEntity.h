#pragma once
// One clear record of a tower floor or a campaign stage: the recorded player's icon, name and
// troop power, the relation marks of a campaign record, and the button that opens the battle
// statistics of that clear (the recorded troop against the stage's enemies), from where the
// battle can be watched as a replay.

#include <cstdint>
#include <string>

#include "battle/setup/BattleStageManager.h"
#include "engine/core/component.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

// The battle mode of the selected tower: TOWER for the general tower, TOWER_FACTION otherwise.
Battle::GameModeType GetTowerGameMode();

class VictoryUserEntity : public engine::Component {
 public:
  using GraphList = BattleGraphs::GraphList;
  using SpawnList = BattleStageManager::SpawnList;
  // The statistics popup shows five values a side.
  static constexpr size_t kGraphSide = 5;

  engine::Ref<AtlasImage> m_FriendIcon, m_GuildIcon;
  engine::Ref<LocalizeString> m_Nickname, m_CombatPower;
  engine::Ref<PlayerProfileSlot> m_PlayerSlot;
  Shared<ZKShare::Define::SCampaignRecord> m_tCampaignRecord;
  Shared<ZKShare::Define::STowerRecord> m_tTowerRecord;
  GraphList battleGraphValue;
  SpawnList m_tUnitStage;
  BattleGraph LeftBattleGraph, RightBattleGraph;
  int32_t m_nBattleID = 0;
  int64_t m_nPlayerID = 0;
  Battle::GameModeType m_eGameMode = Battle::GameModeType::NONE;

  virtual ~VictoryUserEntity() = default;
  // A tower record of the battle: the selected tower's mode, no relation mark.
  virtual void InitTowerUserInfo(int32_t battleID, Shared<ZKShare::Define::STowerRecord> record);
  // A campaign record of the battle: marked by its relation.
  void InitCampainUserInfo(int32_t battleID, Shared<ZKShare::Define::SCampaignRecord> record);
  // The statistics popup of the record, for a selected replay.
  void OnClick_Graph();

  // The friend mark for exactly FRIEND, the guild mark for exactly GUILD; FRIEND_GUILD neither.
  void SetRelation(ZKShare::Define::Relation relation);
  // The same rule on any pair of marks (the players popup's rows share it).
  static void ShowRelationMarks(const engine::Ref<AtlasImage>& friendMark,
                                const engine::Ref<AtlasImage>& guildMark,
                                ZKShare::Define::Relation relation);
  // The values read from a record's statistics: every value the two sides show exists, a missing
  // one (a statistics text too short or unreadable) as an empty value.
  static GraphList FillSides(GraphList values);
  // The map point the statistics popup names: the stage-battle row's StageName for the campaign,
  // the FloorID of the selected tower's floor with the battle for a tower mode; empty when there
  // is no such row.
  static std::string MapPointName(Battle::GameModeType mode, int32_t battleID);

 protected:
  // Mode, battle, player, enemy line-up, statistics, labels and icon of a record.
  void InitRecord(Battle::GameModeType mode, int32_t battleID,
                  const ZKShare::Define::SMiniPlayer& player, int64_t cp,
                  const std::string& statistics,
                  const SharedList<Shared<ZKShare::Define::SSmallHero>>& heroes);
  void InitGraphValue(int64_t cp, const std::string& nickname, const std::string& statistics,
                      const SharedList<Shared<ZKShare::Define::SSmallHero>>& heroes);
};

class ScrollContents_VictoryUserInfo : public ScrollContent<VictoryUserEntity> {};

namespace VictoryUserTemplates {
// The parts of a record row on `root` for the row component `row` of kRowSize: icon, name,
// power, marks and the statistics button.
inline constexpr engine::ui::Vec2 kRowSize{860, 150};
void BuildRow(engine::SceneObject& root, VictoryUserEntity& row);
}  // namespace VictoryUserTemplates
