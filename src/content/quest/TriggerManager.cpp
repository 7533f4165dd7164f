/*
 * Groups the trigger table's rows by kind and answers for a trigger which texts it shows, whether
 * it is unlocked and where its go-to leads. InitInstance builds the groups and publishes the
 * answers as DefineEvent hooks, and ReleaseInstance withdraws them. Title, description and unlock
 * queries start at GetTableData, which picks the most specific row for the trigger's parts.
 * MoveTrigger does the same except for purchases, which go to a cash shop tab without a row. The
 * screens and the quest title are reached through hooks that other code installs.
 */
#include "content/quest/TriggerManager.h"

#include <array>
#include <string_view>

#include "account/AccountManager.h"
#include "account/Helper_UserStatus.h"
#include "content/campaign/StageManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/quest/QuestManager.h"
#include "content/quest/QuestPackage.h"
#include "content/quest/UnlockManager.h"
#include "content/tower/StagetowerManager.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "model/ContentType.h"
#include "tables/registry/Content.h"

namespace {

using DefineEvent::TRIGGERS;
namespace Shop = DefineCashShop;

// Columns holding nothing but whitespace count as empty.
bool TriggerIsBlank(std::string_view text) { return engine::trim(text).empty(); }

bool TriggerIsPurchase(TRIGGERS kind) {
  return kind == TRIGGERS::PURCHASE_STORE || kind == TRIGGERS::PURCHASE_GOODS ||
         kind == TRIGGERS::FIRST_PURCHASE_STORE || kind == TRIGGERS::FIRST_PURCHASE_GOODS;
}

void TriggerLogMove(const std::string& what) { engine::log::info("trigger go-to: " + what); }

}  // namespace

// ---- Lifecycle ----------------------------------------------------------------------------------

namespace {
// At namespace scope, so that its hooks are in the registry from the program's start.
TriggerMoveHooks g_moveHooks;
}  // namespace

// Returns the shared object itself, so installers such as QuestServices assign its fields
// directly. ReleaseInstance does not reset these hooks.
TriggerMoveHooks& TriggerManager::MoveHooks() {
  TriggerMoveHooks& hooks = g_moveHooks;
  return hooks;
}

// The hooks ask the other managers when they are called, not here, so this step reads none of
// their state. The progress and conditionReward hooks are left alone because they are not this
// manager's.
bool TriggerManager::InitInstance() {
  InitManager();
  DefineEvent::TriggerHooks& hooks = DefineEvent::Hooks();
  hooks.accountLevel = [] { return AccountManager::Instance()->Level(); };
  hooks.highTotalPower = [] { return Helper_UserStatus::GetHighTotalPower(); };
  hooks.firstHeroLevel = [] {
    const auto& heroes = HeroManager::Instance()->m_liHeroList;
    // The checks run in this order so that a missing list, an empty list and a null first entry
    // each give level 0 without a dereference.
    return heroes && !heroes->empty() && heroes->front() ? heroes->front()->level : 0;
  };
  hooks.currentNormalStage = [] {
    const StageManager::StageRow stage = StageManager::Instance()->GetCurrentNormalStage();
    // Without a current stage both numbers are 0.
    return stage ? std::pair{stage->ChapterID, stage->StageID} : std::pair{0, 0};
  };
  hooks.currentNormalChapter = [] {
    return StageManager::Instance()->GetCurrentNormalChapterNumber();
  };
  hooks.towerFloor = [] {
    const StagetowerManager::Floor* floor = StagetowerManager::Instance()->GetCurStageTower();
    return floor ? floor->FloorID : 0;
  };
  hooks.resonanceSlots = [] { return ResonanceManager::Instance()->nResonanceSlot; };
  hooks.stageIndex = [](int32_t chapter, int32_t stage) {
    const StageManager::StageRow row = StageManager::FindStage(chapter, stage);
    return row ? row->Index : 0;
  };
  // This hook and the four below capture this, so they must not outlive the manager;
  // ReleaseInstance drops them.
  hooks.isUnlock = [this](const DefineEvent::TriggerData& t) { return IsUnlock(t); };
  hooks.isMoveDest = [this](const DefineEvent::TriggerData& t) { return IsMoveDest(t); };
  hooks.moveTrigger = [this](const DefineEvent::TriggerData& t) { MoveTrigger(t); };
  hooks.localizeDesc = [this](const DefineEvent::TriggerData& t) { return GetLocalizeDesc(t); };
  hooks.localizeTitle = [this](const DefineEvent::TriggerData& t) { return GetLocalizeTitle(t); };
  return true;
}

void TriggerManager::ReleaseInstance() {
  // The dungeon percents are the dungeon manager's; every other hook is this manager's.
  DefineEvent::TriggerHooks& hooks = DefineEvent::Hooks();
  // Saves the two foreign hooks and replaces the whole set, so a hook added later is cleared
  // without further work. One that belongs to another manager has to be added to kept, or it is
  // lost here.
  DefineEvent::TriggerHooks kept;
  kept.progress = std::move(hooks.progress);
  kept.conditionReward = std::move(hooks.conditionReward);
  hooks = std::move(kept);
  m_triggerDatas.clear();
  // Makes the next lookup group the rows again instead of searching an empty map.
  m_grouped = false;
}

void TriggerManager::InitManager() {
  // Without this, a second call would append the same rows again.
  m_triggerDatas.clear();
  for (const RowRef& row : TableManager::TriggerData::FindAll()) {
    // Null rows are left out here because FindFirst dereferences its entries without a test.
    if (!row) continue;
    // Rows whose Trigger does not parse are collected under NULL_. Within a kind the rows keep the
    // order of the table, which decides which one FindFirst meets first.
    m_triggerDatas[Utils::ParseEnum_Upper<TRIGGERS>(row->Trigger, TRIGGERS::NULL_)].push_back(row);
  }
  // Set even when the table gave no rows, so an empty table is not read again on each lookup.
  m_grouped = true;
}

// ---- Rows ---------------------------------------------------------------------------------------

const TriggerManager::Row* TriggerManager::FindFirst(
    TRIGGERS trigger, const std::function<bool(const Row&)>& matches) {
  // Lets a lookup work before InitInstance or after ReleaseInstance.
  if (!m_grouped) InitManager();
  const auto found = m_triggerDatas.find(trigger);
  if (found == m_triggerDatas.end()) return nullptr;
  for (const RowRef& row : found->second) {
    // The pointer refers to a row held by the map, so use it at once and do not keep it across a
    // regrouping or release.
    if (matches(*row)) return row.get();
  }
  return nullptr;
}

const TriggerManager::Row* TriggerManager::FindData(TRIGGERS trigger) {
  // A blank Main marks the general row of a kind, used when no more specific one fits.
  return FindFirst(trigger, [](const Row& row) { return TriggerIsBlank(row.Main); });
}

const TriggerManager::Row* TriggerManager::FindData(TRIGGERS trigger, std::string_view main) {
  // Sub is not compared, so the first row with this Main is taken even when its Sub is filled.
  return FindFirst(trigger, [main](const Row& row) { return row.Main == main; });
}

const TriggerManager::Row* TriggerManager::FindData(TRIGGERS trigger, std::string_view main,
                                                    std::string_view sub) {
  return FindFirst(trigger,
                   [main, sub](const Row& row) { return row.Main == main && row.Sub == sub; });
}

// Goes from specific to general. With three parts it tries Main and Sub together, then Main alone,
// then the kind's general row; with two parts it starts at Main, and with fewer it takes the
// general row. Parts beyond the third do not affect the choice. The result is null when none of
// these exists, so callers have to test it.
const TriggerManager::Row* TriggerManager::GetTableData(
    const DefineEvent::TriggerData& triggerData) {
  if (!m_grouped) InitManager();
  const TRIGGERS kind = triggerData.TriggerEnum;
  if (!m_triggerDatas.contains(kind)) return nullptr;
  const Row* base = FindData(kind);
  const size_t parts = triggerData.TriggerSplits.size();
  if (parts < 2) return base;
  const Row* byMain = FindData(kind, triggerData.Part(1));
  if (parts == 2) return byMain ? byMain : base;
  if (const Row* bySub = FindData(kind, triggerData.Part(1), triggerData.Part(2))) return bySub;
  return byMain ? byMain : base;
}

bool TriggerManager::IsMoveDest(const DefineEvent::TriggerData& triggerData) {
  const Row* row = GetTableData(triggerData);
  return row && !TriggerIsBlank(row->MoveContentsType);
}

// ---- Texts --------------------------------------------------------------------------------------

std::string TriggerManager::GetLocalizeTitle(std::string_view trigger) {
  return GetLocalizeTitle(DefineEvent::TriggerData(trigger, {}));
}

std::string TriggerManager::GetLocalizeTitle(const DefineEvent::TriggerData& triggerData) {
  const Row* row = GetTableData(triggerData);
  if (!row) return {};
  // The same row can give different titles, since isGte takes part in choosing the key.
  return Localize::TextOrKey(TableData::TriggerTitleKey(*row, triggerData.isGte));
}

std::string TriggerManager::GetLocalizeDesc(std::string_view trigger) {
  return GetLocalizeDesc(DefineEvent::TriggerData(trigger, {}));
}

std::string TriggerManager::GetLocalizeDesc(const DefineEvent::TriggerData& triggerData) {
  const Row* row = GetTableData(triggerData);
  if (!row) return {};
  const auto [key, params] = DescParams(*row, triggerData);
  return Localize::TextOrKey(key, params);
}

std::string TriggerManager::GetLocalizeDesc(const DefineEvent::TriggerData& triggerData,
                                            int64_t& missionCount) {
  const Row* row = GetTableData(triggerData);
  // Returns before DescParams runs, so missionCount keeps the caller's value when there is no row.
  if (!row) return {};
  const auto [key, params] = DescParams(*row, triggerData, missionCount);
  return Localize::TextOrKey(key, params);
}

// ---- Unlock -------------------------------------------------------------------------------------

std::string TriggerManager::GetLocalizeUnlock(const DefineEvent::TriggerData& triggerData) {
  // Follows a chain from the row's UnlockContent to the content unlock row, its quest group and
  // the title of that group's first package. A break at any link gives an empty text.
  const Row* row = GetTableData(triggerData);
  if (!row || TriggerIsBlank(row->MoveContentsType)) return {};
  const auto content = Utils::ParseEnum<ContentType>(row->UnlockContent, ContentType::None);
  if (content == ContentType::None) return {};
  const TableData::TableData_Contentunlock* unlock = TableManager::ContentUnlock::Find(content);
  if (!unlock) return {};
  const std::vector<QuestPackage>& packages =
      QuestManager::Instance()->FindCacheQuestGroupID(unlock->QuestGroupId);
  // Without the unlocking quest there is nothing to name.
  if (packages.empty()) return {};
  const auto& title = MoveHooks().questTitle;
  return title ? title(packages.front()) : std::string();
}

bool TriggerManager::IsUnlock(const DefineEvent::TriggerData& triggerData) {
  const Row* row = GetTableData(triggerData);
  // A trigger without a row or without an UnlockContent has nothing to wait for and counts as
  // unlocked.
  if (!row || TriggerIsBlank(row->UnlockContent)) return true;
  const TRIGGERS kind = triggerData.TriggerEnum;
  // These guild triggers depend on membership instead of a content unlock. The test comes after
  // the blank check, so their rows need a filled UnlockContent to get here.
  if ((kind == TRIGGERS::TRY && row->Main == "GUILDBOSS") ||
      (kind == TRIGGERS::CURRENCY && row->Main == "GUILDCOIN") ||
      kind == TRIGGERS::CLEAN_GUILDROOM) {
    return GuildManager::Instance()->IsHaveGuild();
  }
  return UnlockManager::Instance()->IsUnlockContent(
      Utils::ParseEnum<ContentType>(row->UnlockContent, ContentType::None));
}

// ---- Go-to --------------------------------------------------------------------------------------

std::optional<TriggerManager::ShopPlace> TriggerManager::CashShopPlaceOf(
    Shop::CashShopTabType tab) {
  using C = Shop::CashShopCategoryType;
  using T = Shop::CashShopTabType;
  // Assigns each tab the category it is shown under. The default also takes Null, which is what a
  // missing or unknown tab text parses to, and opens the Daily tab.
  switch (tab) {
    case T::Weekly:
    case T::Monthly:
    case T::Cash:
    case T::Hero:
      return ShopPlace{C::Advenced, tab};
    case T::Limited:
    case T::Beginner:
    case T::Growth:
      return ShopPlace{C::Pumpkin, tab};
    case T::Subscription:
      return ShopPlace{C::Owl, tab};
    case T::Skein:
    case T::Skin:
      return ShopPlace{C::Skin, tab};
    case T::Special:
      // No place at all, which makes MoveTrigger's open step return without opening the shop.
      return std::nullopt;
    default:
      return ShopPlace{C::Advenced, T::Daily};
  }
}

void TriggerManager::MoveTrigger(const DefineEvent::TriggerData& triggerData) {
  const TriggerMoveHooks& hooks = MoveHooks();
  // Handled before the row lookup, so a purchase trigger needs no table row to have a go-to.
  if (TriggerIsPurchase(triggerData.TriggerEnum)) {
    const auto tab =
        Utils::ParseEnum<Shop::CashShopTabType>(triggerData.Part(1), Shop::CashShopTabType::Null);
    // Captures the tab by value because the lobby hook receives the function and may run it after
    // triggerData is gone. For the same reason the shop hook is fetched inside, when the function
    // runs.
    auto open = [tab] {
      const std::optional<ShopPlace> place = CashShopPlaceOf(tab);
      if (!place) return;
      const auto& openShop = MoveHooks().openCashShop;
      if (openShop) {
        openShop(place->category, place->tab);
      } else {
        TriggerLogMove(std::string("CashShopPopup ") +
                       std::string(engine::enum_name(place->category)) + " " +
                       std::string(engine::enum_name(place->tab)));
      }
    };
    if (hooks.showLobbyBehindWipe) {
      hooks.showLobbyBehindWipe(std::move(open));
    } else {
      TriggerLogMove("lobby behind the wipe");
      // Without the lobby hook the shop step still runs, at once.
      open();
    }
    return;
  }
  const Row* row = GetTableData(triggerData);
  if (!row || TriggerIsBlank(row->MoveContentsType)) return;
  const auto dest = Utils::ParseEnum<DefineQuest::MoveContentsType>(
      row->MoveContentsType, DefineQuest::MoveContentsType::None);
  // A filled column that names no known destination ends here, so MoveContent is not called with
  // None.
  if (dest == DefineQuest::MoveContentsType::None) return;
  // Shares the quests' way of moving, so one installed hook serves both.
  QuestPackage::MoveContent(dest);
}
