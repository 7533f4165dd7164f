/*
 * Fills a row with one clear record and opens the battle statistics from it. InitTowerUserInfo and
 * InitCampainUserInfo each keep their own record, drop the other kind and hand the shared fields
 * to InitRecord, which looks up the enemy line-up and builds both graph sides before it sets
 * labels and icon. OnClick_Graph works from that stored state, so a row does nothing on a tap
 * until a record has been set. BuildRow creates the widgets which those methods fill, and each
 * widget is checked before use, so a row may lack some of them.
 */
#include "screens/tower/VictoryUserEntity.h"

#include <string>
#include <utility>

#include "battle/Helper_Hero.h"
#include "content/tower/StagetowerManager.h"
#include "core/Localize.h"
#include "engine/ui/controls.h"
#include "tables/registry/Campaign.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

using Battle::GameModeType;
using ZKShare::Define::Relation;

Battle::GameModeType GetTowerGameMode() {
  return StagetowerManager::Instance()->GetCurFactionToInt() == 0 ? GameModeType::TOWER
                                                                  : GameModeType::TOWER_FACTION;
}

void VictoryUserEntity::ShowRelationMarks(const engine::Ref<AtlasImage>& friendMark,
                                          const engine::Ref<AtlasImage>& guildMark,
                                          Relation relation) {
  // Both marks are written on each call, so a row reused for another player loses the mark of the
  // earlier one.
  if (AtlasImage* mark = friendMark.get()) mark->object().set_active(relation == Relation::FRIEND);
  if (AtlasImage* mark = guildMark.get()) mark->object().set_active(relation == Relation::GUILD);
}

void VictoryUserEntity::SetRelation(Relation relation) {
  ShowRelationMarks(m_FriendIcon, m_GuildIcon, relation);
}

VictoryUserEntity::GraphList VictoryUserEntity::FillSides(GraphList values) {
  // Two sides of 5 need 10 values. A list of 7 gets 3 empty slots, which the loop below then
  // fills; a longer list keeps its extra values, which InitGraphValue doesn't read.
  if (values.size() < 2 * kGraphSide) values.resize(2 * kGraphSide);
  for (auto& value : values) {
    if (!value) value = std::make_shared<Battle::BattleGraphValue>();
  }
  return values;
}

std::string VictoryUserEntity::MapPointName(GameModeType mode, int32_t battleID) {
  if (mode == GameModeType::CAMPAIN) {
    const TableData::TableData_Stagebattle* row = TableManager::GetStageBattle(battleID);
    return row ? row->StageName : std::string();
  }
  // The faction is read at the time of the call. For a tower record the floor is therefore
  // searched in the tower selected when the statistics open, not the one selected when the row was
  // filled.
  const TableData::TableData_Towerfloor* floor = TableManager::Tower::FindByBattleID(
      StagetowerManager::Instance()->GetCurFactionToInt(), battleID);
  return floor ? std::to_string(floor->FloorID) : std::string();
}

// Needs m_tUnitStage to be set already: the statistics are read against that line-up, and the
// enemy's name and power come from it.
void VictoryUserEntity::InitGraphValue(
    int64_t cp, const std::string& nickname, const std::string& statistics,
    const SharedList<Shared<ZKShare::Define::SSmallHero>>& heroes) {
  battleGraphValue =
      FillSides(Helper_Hero::ReturnBattleGraphView(statistics, heroes, m_tUnitStage));
  // Copies five values from `first` on: side(0) takes indices 0 to 4, side(kGraphSide) takes 5 to
  // 9. The range stays inside the list only because FillSides has made it at least 10 long.
  const auto side = [this](size_t first) {
    return GraphList(battleGraphValue.begin() + static_cast<std::ptrdiff_t>(first),
                     battleGraphValue.begin() + static_cast<std::ptrdiff_t>(first + kGraphSide));
  };
  LeftBattleGraph = BattleGraph(Helper_Currency::ChangeMeasureToNumber(cp), nickname, side(0));
  std::string enemyName;
  // The enemy side carries the name of the line-up's first unit. Without a line-up, a first entry
  // or a unit row the name stays empty.
  if (m_tUnitStage && !m_tUnitStage->empty() && m_tUnitStage->front()) {
    if (const auto* unit = TableManager::Unit::Base::Find(m_tUnitStage->front()->unitID))
      enemyName = Localize::TextOrKey(unit->Name);
  }
  RightBattleGraph =
      BattleGraph(Helper_Hero::GetTotalPowerbyUnitStage(
                      m_tUnitStage, BattleStageManager::Instance()->GetCurrentStatBonus(false)),
                  enemyName, side(kGraphSide));
}

void VictoryUserEntity::InitRecord(GameModeType mode, int32_t battleID,
                                   const ZKShare::Define::SMiniPlayer& player, int64_t cp,
                                   const std::string& statistics,
                                   const SharedList<Shared<ZKShare::Define::SSmallHero>>& heroes) {
  m_nBattleID = battleID;
  m_nPlayerID = player.playerid;
  m_eGameMode = mode;
  // Has to come before InitGraphValue, which would otherwise use the line-up of the row's previous
  // battle.
  m_tUnitStage = BattleStageManager::FindUnitStageByTableID(battleID);
  InitGraphValue(cp, player.nickname, statistics, heroes);
  if (LocalizeString* label = m_CombatPower.get())
    label->SetCustomText(Helper_Currency::ChangeMeasureToNumber(cp));
  // Another player's nickname is shown as it is, never read as a key.
  if (LocalizeString* label = m_Nickname.get())
    label->SetCustomText(RichText::Escape(player.nickname));
  if (PlayerProfileSlot* slot = m_PlayerSlot.get()) {
    // The tap handler captures nothing from the row and takes the player from the info it is
    // given.
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::GENERIC, player),
        [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
        false);
  }
}

void VictoryUserEntity::InitTowerUserInfo(int32_t battleID,
                                          Shared<ZKShare::Define::STowerRecord> record) {
  m_tTowerRecord = std::move(record);
  // Only one kind of record may remain: OnClick_Graph tests the campaign record first, so one left
  // over from earlier use would win over the new tower record.
  m_tCampaignRecord = nullptr;
  // With a null record the labels keep their old content, but both records are now null and the
  // statistics button does nothing.
  if (!m_tTowerRecord) return;
  const ZKShare::Define::STowerRecord& r = *m_tTowerRecord;
  InitRecord(GetTowerGameMode(), battleID, r, r.cp, r.statistics, r.myheroes);
  // Tower records carry no relation.
  SetRelation(Relation::NO_RELATION);
}

void VictoryUserEntity::InitCampainUserInfo(int32_t battleID,
                                            Shared<ZKShare::Define::SCampaignRecord> record) {
  m_tCampaignRecord = std::move(record);
  m_tTowerRecord = nullptr;
  if (!m_tCampaignRecord) return;
  const ZKShare::Define::SCampaignRecord& r = *m_tCampaignRecord;
  InitRecord(GameModeType::CAMPAIN, battleID, r, r.cp, r.statistics, r.myheroes);
  SetRelation(static_cast<Relation>(r.relation));
}

void VictoryUserEntity::OnClick_Graph() {
  if (!m_tCampaignRecord && !m_tTowerRecord) return;
  auto* popup = GuiManager::Instance()->Show<BattleGraphPopup>(GuiManager::ELayerType::Front, true);
  if (!popup) return;
  popup->InitForSelectReplay(m_eGameMode, MapPointName(m_eGameMode, m_nBattleID), m_nBattleID,
                             m_nPlayerID, LeftBattleGraph, RightBattleGraph);
  // The Init methods leave at most one record set, and the check at the top ensures there is one,
  // so the tower record exists in the else branch.
  if (m_tCampaignRecord) {
    popup->UpdateCampaignProfileAlly(*m_tCampaignRecord);
  } else {
    popup->UpdateTowerProfileAlly(*m_tTowerRecord);
  }
}

void VictoryUserTemplates::BuildRow(engine::SceneObject& root, VictoryUserEntity& row) {
  engine::ui::rect_of(root).size_delta = kRowSize;
  row.m_PlayerSlot = PlayerProfileSlot::Build(root, "Profile", {-350, 0}, 120);
  row.m_Nickname = PopupTemplates::Label(root, "Nickname", {-60, 30}, {360, 50});
  row.m_CombatPower = PopupTemplates::Label(root, "CombatPower", {-60, -30}, {360, 50});
  // The marks are 50 wide and 60 apart (170 and 230), which leaves a gap of 10 between them.
  const auto mark = [&root](const char* name, engine::ui::Vec2 pos) {
    return PopupTemplates::Child(root, name, pos, {50, 50})->add_component<AtlasImage>();
  };
  row.m_FriendIcon = mark("Friend", {170, 30});
  row.m_GuildIcon = mark("Guild", {230, 30});
  // ButtonWithLabel hands the button's label back through this pointer, so that its text can be
  // set afterwards.
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "Graph", {330, 0}, &label)
      ->on_click.add(&row, &VictoryUserEntity::OnClick_Graph);
  label->SetLocaleKey("ui_localize_battle_graph");
}
