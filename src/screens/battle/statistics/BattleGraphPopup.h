#pragma once
// The battle statistics popup: per unit of each side its portrait, level, stars and faction and
// three bars with numbers for damage dealt, damage taken and healing, each the unit's share of its
// side's total; each side's header shows a win or lose flag, combat power, a name and a player
// icon. It shows the battle just fought (after the result popups) or a recorded one (a campaign
// or tower clear record, a guild-boss or event-boss record, an arena history entry) and replays
// the shown battle. BattleGraphPopup_WorldBoss is the same popup with its own layout (ten ally
// rows and the boss).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleValues.h"
#include "battle/setup/BattleStageManager.h"
#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "model/PlayerProfileInfo.h"
#include "model/define/PlayerRecords.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/windows/GuiBase.h"

namespace BattleGraphs {

using GraphList = std::vector<Shared<Battle::BattleGraphValue>>;

// What the statistics popups ask above the screens, installed by start-up: whether a load-task
// chain runs (closing is ignored then); an unset one answers no.
struct Services {
  static inline engine::Hook<bool()> IsLoading{"BattleGraphs::Services::IsLoading"};
};
bool IsLoading();

// A side header's flag: "Win_Flag1" or "Lose_Flag1" of the battle atlas, "WIN!" in the win
// colour or "LOSE" in the lose colour.
inline constexpr const char* WIN_TEXT = "WIN!";
inline constexpr const char* LOSE_TEXT = "LOSE";
inline constexpr engine::Color WIN_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr engine::Color LOSE_COLOR{0.5f, 0.5f, 0.5f, 1.0f};
void SetWinFlag(AtlasImage* image, LocalizeString* text, bool win);

// The shown number of a statistic: Helper_Currency::ChangeMeasureToNumber of the value truncated
// to a whole number.
std::string MeasureText(double value);

// The unit fields of a value on a hero slot: portrait, frame by grade, level, faction icon and
// grade - 10 stars.
void ShowUnit(HeroSlotCache* slot, const Battle::BattleGraphValue& value);

}  // namespace BattleGraphs

// A recorded battle's side as the record lists hand it over.
struct BattleGraph {
  std::string sCombatPower;
  std::string Representative_nickName;
  BattleGraphs::GraphList lisGraphValue;

  BattleGraph() = default;
  BattleGraph(std::string _sCombatPower, std::string _Representative_nickName,
              BattleGraphs::GraphList _lisGraphValue)
      : sCombatPower(std::move(_sCombatPower)),
        Representative_nickName(std::move(_Representative_nickName)),
        lisGraphValue(std::move(_lisGraphValue)) {}
};

// One unit's row.
class BattleGraphEntity : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> m_DamageSlider, m_HitSlider, m_HealSlider;
  engine::Ref<LocalizeString> m_DamageText, m_HitText, m_HealText;
  engine::Ref<HeroSlotCache> m_HeroSlot;

  // value / total, 0 when the total is 0.
  static float Ratio(double value, double total);
  // Hidden without a total or a value or for a unit id below 1; otherwise the three bars and
  // labels against the side's totals and the unit on the hero slot.
  void Init(const Battle::BattleGraphValue* totalGraphValue,
            const Battle::BattleGraphValue* battleGraphValue);
};

// One side: header and rows.
class BattleGraphWindow : public engine::Component {
 public:
  std::vector<engine::Ref<BattleGraphEntity>> m_lisGraphEntity;
  engine::Ref<LocalizeString> m_WinText;
  engine::Ref<AtlasImage> m_WinImage;
  engine::Ref<LocalizeString> m_TotalCPText, m_UserNameText;
  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  // The side's totals.
  Battle::BattleGraphValue m_TotalValue;

  // The sums of damage dealt, taken and healing over all values of the list.
  static Battle::BattleGraphValue Totals(const BattleGraphs::GraphList& values);
  // Nothing without a list. Header, totals, then the rows in list order with the values whose
  // unit id is 1 or more, without gaps; rows left over are hidden; the icon without a callback,
  // not greyed.
  void Init(bool bWin, const PlayerProfileInfo& playerProfileInfo, const std::string& sTotalPower,
            const std::string& sUserName, const BattleGraphs::GraphList* lisBattleGraphValue);
  void UpdateProfileSlot(const PlayerProfileInfo& playerProfileInfo);
};

class BattleGraphPopup : public GuiBase {
 public:
  using GameModeType = Battle::GameModeType;
  using GraphList = BattleGraphs::GraphList;

  engine::Ref<BattleGraphWindow> m_GraphWindowAlly, m_GraphWindowEnemy;
  engine::Ref<LocalizeString> m_MappointNameText;

  // The shown battle: NONE for the one just fought.
  GameModeType m_eGameMode = GameModeType::NONE;
  int64_t m_lSelectedPlayerID = 0;
  // Opened after a replay chosen from a list: closing leaves the battle scene.
  bool m_bRepaly = false;
  // The campaign stage key or the tower floor.
  std::string m_sMapPointName;
  // The stage-battle row id.
  int32_t m_nBattleID = 0;
  ZKShare::Define::SGuildBossHistory m_GuildBossHistory;
  ZKShare::Define::SArenaHistory m_ArenaHistory;

  // The representative unit of a side's values: the stage-battle row is the current stage for a
  // battle id below 1, else the row of the id. For a BOSS or GUILDBOSS row the value at BossPOS -
  // 1, else the first value with a unit id above 0; 1 when there is none. A BossPOS outside the
  // values falls back to the first value with a unit.
  static int32_t GetRepresentativeUnitID(const GraphList& value, int32_t nBattleID);
  // The representative's localized name: the same boss value, else the first value whose unit
  // has a unit row; empty when none. Unit ids 2000 to 2050 are prefixed with the "unit_name_H"
  // text and a blank.
  static std::string GetConvertUnitName(const GraphList& value, int32_t nBattleID);

  // The battle just fought: win, whether it was a replay chosen from a list, both sides' values.
  void InitForCurrent(bool bWin, bool bReplay, const GraphList& lisGraphValueAlly,
                      const GraphList& lisGraphValueEnemy);
  // A campaign or tower clear record.
  void InitForSelectReplay(GameModeType eGameMode, std::string sMapPointName, int32_t nBattleID,
                           int64_t lSelectedPlayerID, BattleGraph WinnerbattleGraph,
                           BattleGraph loserbattleGraph);
  // The record's player becomes the ally side's (nickname, icon).
  void UpdateCampaignProfileAlly(const ZKShare::Define::SMiniPlayer& record);
  void UpdateTowerProfileAlly(const ZKShare::Define::SMiniPlayer& record);
  // A guild-boss or event-boss record.
  void InitForGuildBoss(GameModeType eGameMode,
                        const ZKShare::Define::SGuildBossHistory& guildBossHistory,
                        int32_t nBattleID, BattleGraph WinnerbattleGraph,
                        BattleGraph loserbattleGraph);
  // An arena history entry: the attacker always on the left.
  void InitForArenaReplay(GameModeType eType, bool bWin,
                          const ZKShare::Define::SArenaHistory& history);
  // The title of a map point (a stage key or a floor) in a mode.
  void SetMappointNameView(const std::string& sMappointName, GameModeType eGameMode);

  // The replay button: the shown battle again, by mode; then the battle-start sound.
  void StartReplay();
  // Close and back key: ignored while a load runs.
  void OnExit() override;

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}

 private:
  void UpdateProfileAlly(const ZKShare::Define::SMiniPlayer& record);
  // The loser side of a record: its representative icon and name for the battle id.
  void InitEnemyOfRecord(const BattleGraph& loser);
  void Hide() { GuiBase::OnExit(); }
};

class BattleGraphPopup_WorldBoss : public BattleGraphPopup {};
