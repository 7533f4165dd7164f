// The names of game values and relative times, from the fixed key tables.

#include "core/TimeManager.h"
#include "core/Utils.h"
#include "localization/DefineLocalize.h"
#include "localization/Helper_Localize.h"
#include "localization/LocalizeManager.h"
#include "tables/registry/Arena.h"
#include "tables/rewards/Rewards.h"

// Looks a number up as a position in a table of localization keys and returns the localized text.
// N is deduced from the table passed in, so each table is bounded by its own length: with 7
// entries, 0 to 6 are looked up, while -1 and 7 give an empty string without a lookup.
template <size_t N>
std::string LocalizeManager::FromTable(const std::array<std::string_view, N>& table,
                                       int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= N) return {};
  return GetLocalizeStr(table[static_cast<size_t>(index)]);
}

// Like the other wrappers around FromTable, this takes the raw number, so a value the table does
// not cover gives an empty string and callers need no range check of their own.
std::string LocalizeManager::GetPropertyName(int32_t _type) {
  return FromTable(DefineLocalize::PROPERTYNAME, _type);
}

std::string LocalizeManager::GetCurrencyName(int32_t _type) {
  return FromTable(DefineLocalize::CURRENCYNAME, _type);
}

std::string LocalizeManager::GetUnitGradeName(int32_t _grade) {
  return FromTable(DefineLocalize::UNITGRADENAME, _grade);
}

std::string LocalizeManager::GetEquipGradeName(int32_t _grade) {
  return FromTable(DefineLocalize::EQUIPGRADENAME, _grade);
}

std::string LocalizeManager::GetStatusName(int32_t _type) {
  return FromTable(DefineLocalize::STATUSNAME, _type);
}

// Both tables are indexed by the number of the StatType member, so the short and the long table
// must keep the same order as the enum. With _bIsShort false the result is the same as from the
// int32_t overload.
std::string LocalizeManager::GetStatusName(StatType _type, bool _bIsShort) {
  const int32_t index = engine::to_underlying(_type);
  return _bIsShort ? FromTable(DefineLocalize::STATUSNAME_SHORT, index)
                   : FromTable(DefineLocalize::STATUSNAME, index);
}

std::string LocalizeManager::GetHeroStateTypeName(int32_t _type) {
  return FromTable(DefineLocalize::HEROTYPENAME, _type);
}

std::string LocalizeManager::GetEquipTypeName(int32_t _type) {
  return FromTable(DefineLocalize::EQUIPTYPENAME, _type);
}

// Tells how long ago _time was by the server clock, in the largest unit that fits, with the count
// rounded down. 400 days give 1 year, 45 days give 1 month and 3 days stay 3 days.
std::string LocalizeManager::GetConvertTimeString(engine::DateTime _time) {
  const engine::TimeSpan span = TimeManager::Instance()->GetServerNow() - _time;
  const int32_t days = span.days();
  // The count becomes the single parameter of the localized text, so each key used below needs a
  // text that takes one number.
  const auto text = [&](std::string_view key, int32_t count) {
    const std::string param[] = {std::to_string(count)};
    return GetLocalizeStr(key, param);
  };
  // The tests run from the largest unit down, and each has only a lower bound, so their order
  // matters: 400 days would also pass the month test. At 364 days the result is still in months,
  // 364 / 30 = 12; from 365 on it is 1 year.
  if (days > 364) return text("ui_localize_year later", days / 365);
  if (days > 29) return text("ui_localize_month later", days / 30);
  if (days >= 1) return text("ui_localize_day later", days);
  // A moment ahead of the server clock lands here with a count of 0 or below.
  if (span.hours() < 1 && span.minutes() < 1)
    return text("ui_localize_second later", span.seconds());
  // Minutes are at least 1 here, because the test above has already taken every span with both
  // hours and minutes below 1.
  if (span.hours() < 1) return text("ui_localize_minute later", span.minutes());
  return text("ui_localize_hour later", span.hours());
}

// The meaning of value depends on type: the name of a stat for Status, the name of a currency for
// Auto. A type without a case leaves the switch and gives an empty string.
std::string LocalizeManager::GetTrainningStatusLocalize(TrainningStatusType type,
                                                        std::string_view value) {
  using ZKShare::Define::Currency;
  switch (type) {
    case TrainningStatusType::Status:
      return GetStatusName(Utils::ParseEnum<StatType>(value, StatType::NONE), false);
    case TrainningStatusType::Auto:
      // GOLD is handed over as the fallback, so text that names no currency is meant to end in the
      // gold line. The empty result is for currencies that are read properly but have no training
      // text.
      switch (Utils::ParseEnum_Upper<Currency>(value, Currency::GOLD)) {
        case Currency::HERO_EXP:
          return GetLocalizeStr("ui_localize_training_hunting_hero_exp");
        case Currency::GOLD:
          return GetLocalizeStr("ui_localize_training_hunting_gold");
        default:
          return {};
      }
  }
  return {};
}

// Accepts 0 up to and including TierCount(). Passing the range test does not prove that a row
// exists, so the pointer is still checked before TierName is read.
std::string LocalizeManager::GetTierName(int32_t _nTier) {
  if (_nTier < 0 || _nTier > TableManager::WorldArena::TierCount()) return {};
  const TableData::TableData_Worldarenatier2* tier = TableManager::WorldArena::GetTier(_nTier);
  if (!tier) return {};
  return GetLocalizeStr(tier->TierName);
}

// Gives the unit to show after a stat's value. These are finished texts, not localization keys,
// and a stat without a unit gives an empty string that can be appended as it is.
std::string LocalizeManager::GetMeasureString(StatType eType) {
  switch (eType) {
    case StatType::MPR:
    case StatType::PCRI:
    case StatType::MCRI:
    case StatType::SPD:
    case StatType::PRDC:
    case StatType::MRDC:
    case StatType::SHP:
    case StatType::HP_P:
    case StatType::ATK_P:
    case StatType::DEF_P:
    case StatType::MR_P:
      return "%";
    case StatType::RGHP:
      return "HP/s";
    default:
      return {};
  }
}

// Returns the localization key, not the text, so the caller still has to look it up. Factions 1 to
// 4 have their own title; any other number, 0 included, gets the general tower title.
std::string LocalizeManager::GetPropertyTowerTitleKey(int32_t _faction) {
  switch (_faction) {
    case 1:
      return "ui_localize_area_cromanyon_fire";
    case 2:
      return "ui_localize_area_cromanyon_wind";
    case 3:
      return "ui_localize_area_cromanyon_nature";
    case 4:
      return "ui_localize_area_cromanyon_water";
    default:
      return "ui_localize_area_cromanyon";
  }
}

// Days count from Sunday: 0 gives Sunday, 6 gives Saturday, and 7 gives an empty string. The order
// of kDays is what ties the numbers to the names.
std::string LocalizeManager::GetDayString(int32_t dayOfWeek) {
  static constexpr std::array<std::string_view, 7> kDays = {
      "ui_localize_sunday_abbreviation",   "ui_localize_monday_abbreviation",
      "ui_localize_tuesday_abbreviation",  "ui_localize_wednesday_abbreviation",
      "ui_localize_thursday_abbreviation", "ui_localize_friday_abbreviation",
      "ui_localize_saturday_abbreviation"};
  return FromTable(kDays, dayOfWeek);
}

// Returns a key to be localized by the caller, unlike GetRewardName, which returns finished text.
// A board type without a case gives an empty string, so callers should expect to have no key.
std::string LocalizeManager::GetRankingBoardTitle(RankingBoardType rankingBoardType) {
  switch (rankingBoardType) {
    case RankingBoardType::FACTION_FIRE:
      return "ui_localize_rank_fire_property_point";
    case RankingBoardType::FACTION_WIND:
      return "ui_localize_rank_wind_property_point";
    case RankingBoardType::FACTION_NATURE:
      return "ui_localize_rank_nature_property_point";
    case RankingBoardType::FACTION_WATER:
      return "ui_localize_rank_water_property_point";
    case RankingBoardType::CAMPAIGN:
      return "ui_localize_rank_stageprocess";
    case RankingBoardType::TOWER:
      return "ui_localize_rank_cromanyontower";
    case RankingBoardType::HARDCAMPAIGN:
      return "ui_localize_rankingboard_hardmode";
    case RankingBoardType::ARENA:
      return "ui_localize_rank_arena";
    case RankingBoardType::WORLDARENA:
      return "ui_localize_rank_worldarena";
    case RankingBoardType::GUILDBOSS:
      return "ui_localize_guildboss_guildrank";
    case RankingBoardType::GUILDBOSS_PERSON:
      return "ui_localize_guildboss_userrank";
    case RankingBoardType::MINIGAME_RACE:
      return "ui_localize_race_title";
    case RankingBoardType::MINIGAME_RUN:
      return "ui_localize_run_title";
    default:
      return {};
  }
}

// The wealth value decides which part of the reward is read; the other parts are left alone, so
// wealth must agree with the part that was filled in.
std::string LocalizeManager::GetRewardName(const Rewards& reward) {
  using ZKShare::Define::Wealth;
  // A reward without its table row has no name.
  const auto named = [&](const auto& row, auto field) -> std::string {
    // The column comes in as a member pointer, so this one null check serves all the row types
    // below. The row is tested before it is dereferenced.
    return row ? GetLocalizeStr((*row).*field) : std::string();
  };
  switch (reward.wealth) {
    case Wealth::CURRENCY:
      return GetCurrencyName(reward.Currency.CurrencyType);
    case Wealth::ITEM:
      return named(reward.Item.tItem, &TableData::TableData_Item::Name);
    case Wealth::HERO:
      return named(reward.Hero.tUnit, &TableData::TableData_Unitbase::Name);
    case Wealth::EQUIP:
      return named(reward.Equip.tEquipment, &TableData::TableData_Equipment::Name);
    case Wealth::USEREXP:
      // User experience and VIP points have no table row to take a name from, so their keys are
      // fixed constants.
      return GetLocalizeStr(Helper_Localize::USEREXP_NAME);
    case Wealth::VIPPOINT:
      return GetLocalizeStr(Helper_Localize::VIPPOINT_NAME);
    case Wealth::SKIN:
      return named(reward.Skin.tSkin, &TableData::TableData_Skinbasic::Name);
    case Wealth::FRAME:
      return named(reward.Frame.tFrame, &TableData::TableData_Profileskin::ProfileSkinName);
    case Wealth::FURNITURE:
      return named(reward.Furniture.tFurniture, &TableData::TableData_Furniture::FurnitureName);
    default:
      return {};
  }
}
