#pragma once
// The trigger table's answers for any mission trigger: which row applies to it, its localized
// title and description with parameters, whether its content is unlocked (and the text naming the
// quest that unlocks it), whether it has a go-to destination, and the go-to itself.
//
// The rows are grouped by kind once, when first used. The manager also installs the trigger
// judges' facts and its own answers into DefineEvent::Hooks() when it starts, and removes them
// when released. The go-to opens windows, which live above this layer: a purchase goes through
// TriggerMoveHooks, which the trigger screens install (until then every step is logged), any other
// destination through the quests' move (QuestPackage::MoveContent).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/content/events/TriggerData.h"
#include "model/content/shop/DefineCashShop.h"
#include "tables/rows/ClientConfigTables.h"

class QuestPackage;

// What the go-to and the unlock text ask of the layers above.
struct TriggerMoveHooks {
  // The purchase kinds' way to the lobby: hide every shown window (cached ones kept), show the
  // lobby's main window on its campaign menu with its entry events, play the popup-open sound,
  // then the page wipe; `onWipe` runs on the wipe's event.
  engine::Hook<void(std::function<void()> onWipe)> showLobbyBehindWipe{
      "TriggerMoveHooks::showLobbyBehindWipe"};
  // The cash shop on the Front layer, filled on a category and tab.
  engine::Hook<void(DefineCashShop::CashShopCategoryType, DefineCashShop::CashShopTabType)>
      openCashShop{"TriggerMoveHooks::openCashShop"};
  // The localized title of a quest package (QuestPackage::GetTitle).
  engine::Hook<std::string(const QuestPackage&)> questTitle{"TriggerMoveHooks::questTitle"};
};

class TriggerManager : public Singleton::Component::SingletonComponent<TriggerManager> {
 public:
  using Row = TableData::TableData_Triggerdata;
  using RowRef = Shared<const Row>;
  using TRIGGERS = DefineEvent::TRIGGERS;

  // The category and tab the cash shop opens on for a purchase trigger's tab; none for Special.
  // A tab that names no entry (Null included) opens the Daily tab.
  struct ShopPlace {
    DefineCashShop::CashShopCategoryType category;
    DefineCashShop::CashShopTabType tab;
    bool operator==(const ShopPlace&) const = default;
  };
  static std::optional<ShopPlace> CashShopPlaceOf(DefineCashShop::CashShopTabType tab);

  static TriggerMoveHooks& MoveHooks();

  // By kind, the trigger rows of that kind in table order.
  std::map<TRIGGERS, std::vector<RowRef>> m_triggerDatas;

  // Groups the trigger table by kind (a name that is no kind groups under NULL).
  void InitManager();

  // The first row of the kind with a blank Main; with Main `main`; with Main `main` and Sub `sub`.
  const Row* FindData(TRIGGERS trigger);
  const Row* FindData(TRIGGERS trigger, std::string_view main);
  const Row* FindData(TRIGGERS trigger, std::string_view main, std::string_view sub);

  // The row that applies: the kind's general row with fewer than two parts; with two parts the
  // row of its Main, else the general row; with more the row of Main and Sub, else of Main, else
  // the general row.
  const Row* GetTableData(const DefineEvent::TriggerData& triggerData);
  bool IsMoveDest(const DefineEvent::TriggerData& triggerData);

  // The localized title (GTE_Title for a GTE trigger when not blank); empty without a row.
  std::string GetLocalizeTitle(std::string_view trigger);
  std::string GetLocalizeTitle(const DefineEvent::TriggerData& triggerData);
  // The localized description with the parameters UsedParam names; empty without a row.
  std::string GetLocalizeDesc(std::string_view trigger);
  std::string GetLocalizeDesc(const DefineEvent::TriggerData& triggerData);
  // The description of a mission with a target count, which the trigger's count part
  // (OutMissionCountParam) replaces when it names one.
  std::string GetLocalizeDesc(const DefineEvent::TriggerData& triggerData, int64_t& missionCount);
  // The title of the first quest of the group that unlocks the row's content; empty without a
  // row, a destination or an unlock content.
  std::string GetLocalizeUnlock(const DefineEvent::TriggerData& triggerData);
  // Whether the player may pursue the trigger now: no row or no unlock content, yes; the guild
  // boss tries, guild coins and guild room cleaning need a guild; else the content's unlock.
  bool IsUnlock(const DefineEvent::TriggerData& triggerData);
  // Goes to the trigger's destination: the purchase kinds to the cash shop behind the lobby and
  // the wipe, the others to the row's MoveContentsType by QuestPackage::MoveContent.
  void MoveTrigger(const DefineEvent::TriggerData& triggerData);

  // The description's key and parameters without resolving them: UsedParam's entries that are
  // valid part indices replaced by those parts ("F" removed for MAZE_CLEAR and TOWER_CLEAR, an
  // integer BATTLEPOWER part shortened), other entries as written; no parameters for a blank
  // UsedParam.
  static std::pair<std::string, std::vector<std::string>> DescParams(
      const Row& row, const DefineEvent::TriggerData& triggerData);
  // The same for a mission with a count, which may be replaced by the count part.
  static std::pair<std::string, std::vector<std::string>> DescParams(
      const Row& row, const DefineEvent::TriggerData& triggerData, int64_t& missionCount);

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  // The first row of the kind's group that matches.
  const Row* FindFirst(TRIGGERS trigger, const std::function<bool(const Row&)>& matches);

  bool m_grouped = false;
};
