// The quest titles and the unlock link of a quest package.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/quest/QuestConditionKinds.h"
#include "content/quest/QuestHooks.h"
#include "content/quest/QuestManager.h"
#include "content/quest/QuestPackage.h"
#include "content/quest/UnlockManager.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "tables/Hooks.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/BattleStageTables.h"

namespace {

using QuestTitleArgs = std::vector<std::string>;

std::string QuestTitleNumber(int64_t value) { return std::to_string(value); }

// The order of args has to fit the text behind the key, so changing an argument list below also
// affects the localized texts.
std::string QuestTitleText(const std::string& key, const QuestTitleArgs& args) {
  return Localize::TextOrKey(key, args);
}

// A name hook of the localization manager; empty without it.
std::string QuestTitleName(const std::function<std::string(int32_t)>& hook, int32_t value) {
  return Hooks::Value(hook, std::string(), value);
}

// The text of "quest_floor" with the floor (or the stage name of a tower battle).
std::string QuestTitleFloor(const std::string& floor) {
  return Localize::TextOrKey("quest_floor", {floor});
}

// Whether a stage battle row's BattleType names the tower battle (TOWER, 4 as a number).
bool QuestTitleIsTowerBattle(std::string_view battleType) {
  constexpr int32_t kTowerBattleType = 4;
  const std::string_view text = engine::trim(battleType);
  // The comparison is case-sensitive after trimming: " TOWER " and "4" match, "tower" does not and
  // leaves the stage name without the floor text.
  return text == "TOWER" || text == std::to_string(kTowerBattleType);
}

// The argument of a StageClear title: the battle's stage name, a tower battle's through
// "quest_floor"; empty for a battle without stage battle row.
std::string QuestTitleStageName(int32_t battleId) {
  // When the row is missing, the StageClear title is still built, with an empty argument in place
  // of the name.
  const TableData::TableData_Stagebattle* battle = TableManager::GetStageBattle(battleId);
  if (!battle) return {};
  // The BattleType column decides here, not the battle ID ranges that GetConditionAmount uses for
  // the target.
  return QuestTitleIsTowerBattle(battle->BattleType) ? QuestTitleFloor(battle->StageName)
                                                     : battle->StageName;
}

// The name of the one reward a GetItem row names; empty for a kind without a name here.
std::string QuestTitleRewardName(const TableData::TableData_Questgetitem& row) {
  // Writes the row as a one-reward text so that the common reward parser can resolve it. ItemType
  // ITEM, ItemId 1001 and Count 5 become ["ITEM", "1001", "5"], with the numbers quoted too.
  const std::string text = engine::format(R"(["{0}", "{1}", "{2}"])", row.ItemType, row.ItemId,
                                          QuestTitleNumber(row.Count));
  const std::optional<RewardList> rewards = Helper_Reward::ReturnRewards(text, 0, 0);
  // Covers both a text that gives no list and a list without entries; front() on an empty list
  // would be undefined.
  if (!rewards || rewards->empty()) return {};
  const Rewards& reward = rewards->front();
  // Generic because the reward kinds hold different table row types; it needs a Name member and a
  // reference that can be tested for null. A reward whose table row is missing gets an empty name.
  const auto named = [](const auto& table) -> std::string {
    return table ? Localize::TextOrKey(table->Name) : std::string();
  };
  using ZKShare::Define::Wealth;
  switch (reward.wealth) {
    case Wealth::CURRENCY:
      // Currencies get their name from a hook instead of a table row. Without the hook the
      // enumerator's own name is shown, so the title still says which currency is meant.
      return Hooks::Value(RewardEnvironment::CurrencyName,
                          std::string(engine::enum_name(reward.Currency.CurrencyType)),
                          reward.Currency.CurrencyType);
    case Wealth::ITEM:
      return named(reward.Item.tItem);
    case Wealth::HERO:
      return named(reward.Hero.tUnit);
    case Wealth::EQUIP:
      return named(reward.Equip.tEquipment);
    case Wealth::ARTIFACT:
      return named(reward.Artifact.tEquipment);
    default:
      return {};
  }
}

std::string QuestTitleEquipUpgrade(const TableData::TableData_Questequipupgrade& row) {
  const std::string count = QuestTitleNumber(row.Count);
  // A Group that does not parse is treated like All. The count is then the first argument, while a
  // graded row puts the grade name first and the count second, so a row's QuestName text has to
  // suit its Group.
  if (Utils::ParseEnum(row.Group, DefineQuest::UpgradeGroup::All) == DefineQuest::UpgradeGroup::All)
    return QuestTitleText(row.QuestName, {count});
  return QuestTitleText(row.QuestName,
                        {QuestTitleName(QuestHooks::EquipGradeName, row.Grade), count});
}

std::string QuestTitleHeroGet(const TableData::TableData_Questheroget& row) {
  const std::string count = QuestTitleNumber(row.Count);
  using G = DefineQuest::HeroGetGroupType;
  // Group also decides what GroupDetail means: a faction number for Faction, a unit grade for
  // Grade, and nothing for All, which leaves it unread. Unknown text counts as All.
  switch (Utils::ParseEnum(row.Group, G::All)) {
    case G::All:
      return QuestTitleText(row.QuestName, {count});
    case G::Faction:
      return QuestTitleText(row.QuestName,
                            {QuestTitleName(QuestHooks::PropertyName, row.GroupDetail), count});
    case G::Grade:
      return QuestTitleText(row.QuestName,
                            {QuestTitleName(QuestHooks::UnitGradeName, row.GroupDetail), count});
  }
  // Reached when Group parses to a value that none of the cases lists.
  return {};
}

std::string QuestTitleGetItem(const TableData::TableData_Questgetitem& row) {
  const std::string count = QuestTitleNumber(row.Count);
  using G = DefineQuest::GetContentType;
  // All and StageIdle name the reward before the count. Stage passes the count alone, so the
  // reward text is neither built nor parsed for it.
  switch (Utils::ParseEnum(row.GetGroup, G::All)) {
    case G::All:
    case G::StageIdle:
      return QuestTitleText(row.QuestName, {QuestTitleRewardName(row), count});
    case G::Stage:
      return QuestTitleText(row.QuestName, {count});
  }
  return {};
}

// The title of a kind whose only argument is its Count.
template <class Row>
std::string QuestTitleCount(const Row* row) {
  // Works for row types that have both QuestName and Count. The null test here is what lets
  // GetTitle pass its pointers on unchecked.
  return row ? QuestTitleText(row->QuestName, {QuestTitleNumber(row->Count)}) : std::string();
}

}  // namespace

// Chooses the row by QuestType as GetConditionAmount does, but a missing row gives an empty title
// without a warning. A new kind needs a case in both methods, or it ends up with an empty title
// and a target of 1.
std::string QuestPackage::GetTitle() const {
  using T = QuestAdvanceType;
  switch (QuestType) {
    case T::ChapterClear:
      return ChapterClear ? QuestTitleText(ChapterClear->QuestName,
                                           {QuestTitleNumber(ChapterClear->ChapterID)})
                          : std::string();
    case T::HardMode:
      // Uses the same row as ChapterClear and marks the difficulty in the argument: chapter 7 is
      // passed as "7(Hard)".
      return ChapterClear ? QuestTitleText(ChapterClear->QuestName,
                                           {engine::format("{0}(Hard)", ChapterClear->ChapterID)})
                          : std::string();
    case T::PropertyPoint:
      return PropertyPoint
                 ? QuestTitleText(
                       PropertyPoint->QuestName,
                       {QuestTitleName(QuestHooks::PropertyName, PropertyPoint->FactionID),
                        QuestTitleNumber(PropertyPoint->ClearPoint)})
                 : std::string();
    case T::StageClear:
      return StageClear ? QuestTitleText(StageClear->QuestName,
                                         {QuestTitleStageName(StageClear->BattleID)})
                        : std::string();
    case T::Gacha:
      return Gacha ? QuestTitleText(Gacha->QuestName,
                                    {QuestTitleName(QuestHooks::PropertyName, Gacha->FactionID),
                                     QuestTitleNumber(Gacha->Count)})
                   : std::string();
    case T::StageIdle:
      return QuestTitleCount(StageIdle);
    case T::StageTry:
      return QuestTitleCount(StageTry);
    case T::HeroUpgrade:
      return QuestTitleCount(HeroUpgrade);
    case T::Friend:
      return QuestTitleCount(Friend);
    case T::PrizeBoard:
      return QuestTitleCount(PrizeBoard);
    case T::Buy:
      return QuestTitleCount(Buy);
    case T::Arena:
      return QuestTitleCount(Arena);
    case T::Level:
      return QuestTitleCount(Level);
    case T::Move:
      return QuestTitleCount(Move);
    case T::Resonance:
      return QuestTitleCount(Resonance);
    case T::EquipUpgrade:
      return EquipUpgrade ? QuestTitleEquipUpgrade(*EquipUpgrade) : std::string();
    case T::HeroGet:
      return HeroGet ? QuestTitleHeroGet(*HeroGet) : std::string();
    case T::GetItem:
      return GetItem ? QuestTitleGetItem(*GetItem) : std::string();
    case T::Labyrinth:
      // The floor comes first and the count second, although progress is measured against Count
      // alone.
      return Labyrinth
                 ? QuestTitleText(Labyrinth->QuestName, {QuestTitleNumber(Labyrinth->ClearFloor),
                                                         QuestTitleNumber(Labyrinth->Count)})
                 : std::string();
    case T::SpiritTowerClear:
      // Localized in two steps: floor 12 first goes through "quest_floor", and the resulting text
      // becomes the argument of the quest's own title.
      return SpiritTower ? QuestTitleText(SpiritTower->QuestName,
                                          {QuestTitleFloor(QuestTitleNumber(SpiritTower->Floor))})
                         : std::string();
    default:
      return {};
  }
}

const QuestPackage* QuestPackage::GetUnlockContent() const {
  // Keeps an empty group ID from being looked up in the cache.
  if (!IsUnlockContents()) return nullptr;
  // Has to stay a reference. With a local copy of the vector, the pointer returned below would
  // dangle as soon as the method ends. Callers should likewise not hold that pointer across a
  // change of the quest manager's cache.
  const std::vector<QuestPackage>& packages =
      QuestManager::Instance()->FindCacheQuestGroupID(QuestParent.RequireQuestGroupId);
  return packages.empty() ? nullptr : &packages.front();
}

bool QuestPackage::IsUnlocked() const {
  if (!IsUnlockContents()) return true;
  const QuestPackage* required = GetUnlockContent();
  // The null test comes first because the right side dereferences the pointer. Counting a group
  // without packages as unlocked keeps a gap in the tables from locking the quest for good.
  return !required || UnlockManager::IsUnLockContent(*required);
}
