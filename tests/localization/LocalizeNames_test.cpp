// The names of game values from the fixed key tables, relative times and the code keys.

#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "localization/DefineLocalize.h"
#include "localization/LocalizeFixture.h"
#include "localization/LocalizeKeyManager.h"
#include "localization/LocalizeManager.h"
#include "support/TableGroups.h"
#include "tables/Hooks.h"
#include "tables/TableGroup.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

namespace {

using StatType = LocalizeManager::StatType;

// A table in which every key's text is "<key>!", so a test sees which key was picked.
class LocalizeNames : public loctest::LocalizeWorld {
 protected:
  // Builds an English server table from the key tables in DefineLocalize and loads it, so the
  // tests can compare whole texts. A key without a row here would come back as the bare key,
  // without the "!", and fail the comparison.
  void SetUp() override {
    LocalizeWorld::SetUp();
    std::string rows;
    const auto add = [&](std::string_view key) {
      // Some table entries are empty, meaning a value without a name; they get no row.
      if (!key.empty()) rows += std::string(key) + "," + std::string(key) + "!\n";
    };
    for (auto k : DefineLocalize::PROPERTYNAME) add(k);
    for (auto k : DefineLocalize::UNITGRADENAME) add(k);
    for (auto k : DefineLocalize::EQUIPGRADENAME) add(k);
    for (auto k : DefineLocalize::CURRENCYNAME) add(k);
    for (size_t i = 0; i < DefineLocalize::STATUSNAME.size(); ++i) {
      // Status rows stop at index 16, the highest one the tests ask for by number.
      if (i < 17) add(DefineLocalize::STATUSNAME[i]);
      // The short keys at 2 and 3 get no row from this loop. A lookup of a key with no row at all
      // would show up as a text without "!".
      if (i < 17 && i != 2 && i != 3) add(DefineLocalize::STATUSNAME_SHORT[i]);
    }
    for (auto k : DefineLocalize::HEROTYPENAME) add(k);
    for (auto k : DefineLocalize::EQUIPTYPENAME) add(k);
    for (auto k :
         {"ui_localize_sunday_abbreviation", "ui_localize_saturday_abbreviation",
          "ui_localize_training_hunting_hero_exp", "ui_localize_training_hunting_gold",
          "ui_localize_userexp", "ui_localize_vippoint", "item_name_1", "tier_one", "tier_two"}) {
      add(k);
    }
    for (auto k :
         {"ui_localize_year later", "ui_localize_month later", "ui_localize_day later",
          "ui_localize_hour later", "ui_localize_minute later", "ui_localize_second later"}) {
      // These texts carry a placeholder for the count. The angle brackets go away with it, so the
      // count 2 turns "ui_localize_hour later <%1%>" into "ui_localize_hour later 2". The blank is
      // part of the key.
      rows += std::string(k) + "," + std::string(k) + " <%1%>\n";
    }
    StoreLanguage(LocaleLanguageType::English);
    // The rows must be in the bank before InitLocalize, which reads them once.
    Bank("LangEN.csv", "Key,Value\nstring,string\n" + rows);
    Manager().InitLocalize(false);
  }
};

TEST_F(LocalizeNames, EveryTableGivesItsKeyAndNothingOutsideIt) {
  struct Case {
    const char* name;
    // Filled while the array is built, so every lookup has run before the first comparison.
    std::string got;
    const char* expected;
  };
  LocalizeManager& m = Manager();
  // An expected value ending in "!" was looked up in the language table; one without it, such as a
  // tower or board title, is the key itself, and the measures are fixed strings. Values just past
  // a table give an empty text and not a neighbouring entry: unit grade 11, equip grade 12,
  // currency 14, day 7. HP_P takes the name of HP. The reward currency goes through a hook with
  // the fallback "none", so a currency text there proves that the hook is installed.
  const Case cases[] = {
      {"property none", m.GetPropertyName(PropertyType::None), "ui_localize_property_all!"},
      {"property natrue", m.GetPropertyName(PropertyType::Natrue), "ui_localize_property_nature!"},
      {"property 7", m.GetPropertyName(7), ""},
      {"currency maze", m.GetCurrencyName(ZKShare::Define::Currency::MAZECOIN),
       "ui_localize_MazeCoin!"},
      {"currency 14", m.GetCurrencyName(14), ""},
      {"currency -1", m.GetCurrencyName(-1), ""},
      // The services the manager installs name currencies for the rewards and toasts the same.
      {"reward currency star",
       Hooks::Value(RewardEnvironment::CurrencyName, std::string("none"),
                    ZKShare::Define::Currency::STAR),
       "ui_localize_star!"},
      {"unit grade 0", m.GetUnitGradeName(0), ""},
      {"unit grade 10", m.GetUnitGradeName(10), "unit_grade_10!"},
      {"unit grade 11", m.GetUnitGradeName(11), ""},
      {"equip grade 11", m.GetEquipGradeName(11), "equip_grade_11!"},
      {"equip grade 12", m.GetEquipGradeName(12), ""},
      {"status HP_P is HP", m.GetStatusName(StatType::HP_P, false), "ui_localize_hero_health!"},
      {"status MR_P short", m.GetStatusName(StatType::MR_P, true),
       "ui_localize_hero_mr_abbreviation!"},
      {"status MP short is long", m.GetStatusName(StatType::MP, true), "ui_localize_hero_mp!"},
      {"status MPR short is long", m.GetStatusName(StatType::MPR, true), "ui_localize_hero_mpr!"},
      {"status PCRIR", m.GetStatusName(StatType::PCRIR, false), ""},
      {"status by number", m.GetStatusName(16), "ui_localize_hero_shp!"},
      {"status NONE", m.GetStatusName(StatType::NONE, true), ""},
      {"hero type STR", m.GetHeroStateTypeName(ZKShare::Define::EquipmentType::STR),
       "ui_localize_hero_str!"},
      {"hero type NONE", m.GetHeroStateTypeName(ZKShare::Define::EquipmentType::NONE), ""},
      {"equip type NONE", m.GetEquipTypeName(EquipSubType::NONE), ""},
      {"equip type boots", m.GetEquipTypeName(EquipSubType::CLOTHBOOTS), "item_type_clothboots!"},
      {"equip type End", m.GetEquipTypeName(EquipSubType::End), ""},
      {"day 0", m.GetDayString(0), "ui_localize_sunday_abbreviation!"},
      {"day 6", m.GetDayString(6), "ui_localize_saturday_abbreviation!"},
      {"day 7", m.GetDayString(7), ""},
      {"measure RGHP", LocalizeManager::GetMeasureString(StatType::RGHP), "HP/s"},
      {"measure SHP", LocalizeManager::GetMeasureString(StatType::SHP), "%"},
      {"measure ATK", LocalizeManager::GetMeasureString(StatType::ATK), ""},
      {"measure PCRIR", LocalizeManager::GetMeasureString(StatType::PCRIR), ""},
      {"tower 0", LocalizeManager::GetPropertyTowerTitleKey(0), "ui_localize_area_cromanyon"},
      {"tower 3", LocalizeManager::GetPropertyTowerTitleKey(3),
       "ui_localize_area_cromanyon_nature"},
      {"board NONE", LocalizeManager::GetRankingBoardTitle(RankingBoardType::NONE), ""},
      {"board run", LocalizeManager::GetRankingBoardTitle(RankingBoardType::MINIGAME_RUN),
       "ui_localize_run_title"},
      {"board guild boss", LocalizeManager::GetRankingBoardTitle(RankingBoardType::GUILDBOSS),
       "ui_localize_guildboss_guildrank"},
      {"training stat", m.GetTrainningStatusLocalize(TrainningStatusType::Status, "ATK"),
       "ui_localize_hero_attack!"},
      {"training bad stat", m.GetTrainningStatusLocalize(TrainningStatusType::Status, "what"), ""},
      {"training hero exp", m.GetTrainningStatusLocalize(TrainningStatusType::Auto, "hero_exp"),
       "ui_localize_training_hunting_hero_exp!"},
      {"training unknown currency is gold",
       m.GetTrainningStatusLocalize(TrainningStatusType::Auto, "coins"),
       "ui_localize_training_hunting_gold!"},
      {"training star", m.GetTrainningStatusLocalize(TrainningStatusType::Auto, "star"), ""},
      {"training other type",
       m.GetTrainningStatusLocalize(static_cast<TrainningStatusType>(5), "ATK"), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST_F(LocalizeNames, TheFixedTablesKeepTheirStoredKeys) {
  // Keys are compared letter by letter, "sliver" and "platium" included, because a text is found
  // only when the language table has the same spelling. A key changed on one side alone would be
  // shown to the player as itself.
  EXPECT_EQ(DefineLocalize::ARENATIERNAME[4], "ui_localize_worldarena_tier_sliver");
  EXPECT_EQ(DefineLocalize::ARENATIERNAME[12], "ui_localize_worldarena_tier_platium");
  EXPECT_EQ(DefineLocalize::ARENATIERNAME[17], "ui_localize_worldarena_tier_champ");
  EXPECT_EQ(DefineLocalize::PLATFORMNAME[0], "");
  EXPECT_EQ(DefineLocalize::PLATFORMNAME[3], "ui_platform_apple");
  // This entry lies past the 17 that SetUp loads, so the key is checked here and not a text.
  EXPECT_EQ(DefineLocalize::STATUSNAME_SHORT[17], "ui_localize_hero_health_abbreviation");
}

TEST_F(LocalizeNames, RewardsAreNamedByTheirKind) {
  using ZKShare::Define::Wealth;
  // The kind is left at its default, and such a reward is named by its currency.
  Rewards currency;
  currency.Currency.CurrencyType = ZKShare::Define::Currency::STAR;
  EXPECT_EQ(Manager().GetRewardName(currency), "ui_localize_star!");
  Rewards item;
  item.wealth = Wealth::ITEM;
  EXPECT_EQ(Manager().GetRewardName(item), "") << "no row, no name";
  auto row = std::make_shared<TableData::TableData_Item>();
  // The row's Name is itself a key, so it goes through the language table and comes back as
  // "item_name_1!".
  row->Name = "item_name_1";
  item.Item.tItem = row;
  EXPECT_EQ(Manager().GetRewardName(item), "item_name_1!");
  Rewards exp;
  exp.wealth = Wealth::USEREXP;
  EXPECT_EQ(Manager().GetRewardName(exp), "ui_localize_userexp!");
  Rewards vip;
  vip.wealth = Wealth::VIPPOINT;
  EXPECT_EQ(Manager().GetRewardName(vip), "ui_localize_vippoint!");
  Rewards artifact;
  artifact.wealth = Wealth::ARTIFACT;
  // An artifact gets an empty name even though its kind is set.
  EXPECT_EQ(Manager().GetRewardName(artifact), "");
}

TEST_F(LocalizeNames, TierNamesComeFromTheWorldArenaTable) {
  Shared<TableData::TableGroup> group = registrytest::MakeMinimalGroup();
  for (int32_t step : {1, 2}) {
    auto row = registrytest::AddRow(group->WorldArenaTier2Table);
    // The lookup goes by this number and not by the row's position: a position would make 0 return
    // the first tier, but it gives an empty text.
    row->TierStep = step;
    row->TierName = step == 1 ? "tier_one" : "tier_two";
  }
  // The rows are added before the group is handed to the table manager, from which GetTierName
  // reads them.
  ASSERT_TRUE(TableManager::Init(group).ok());
  EXPECT_EQ(Manager().GetTierName(1), "tier_one!");
  EXPECT_EQ(Manager().GetTierName(2), "tier_two!");
  EXPECT_EQ(Manager().GetTierName(0), "") << "no row of that number";
  EXPECT_EQ(Manager().GetTierName(3), "");
  EXPECT_EQ(Manager().GetTierName(-1), "");
  // Puts a minimal group back, so the two tier rows do not stay in the table manager after this
  // test.
  ASSERT_TRUE(TableManager::Init(registrytest::MakeMinimalGroup()).ok());
}

TEST_F(LocalizeNames, RelativeTimesPickTheFirstFittingUnit) {
  const engine::DateTime now = *engine::DateTime::from_fields(2030, 6, 1, 12, 0, 0);
  TimeManager::Instance()->SetBaseTime(now);
  // Read back from the time manager, so that the cases are offsets from the server's clock and not
  // from the base time just set.
  const engine::DateTime serverNow = TimeManager::Instance()->GetServerNow();
  struct Case {
    engine::TimeSpan ago;
    const char* expected;
  };
  using engine::TimeSpan;
  // Turns whole seconds into a time span, which counts in ticks.
  const auto s = [](int64_t seconds) { return TimeSpan(seconds * TimeSpan::kTicksPerSecond); };
  // Units are tried from the largest down and the rest is cut off, in line with a year of 365 days
  // and a month of 30: 364 days are no full year, and 364 / 30 gives 12 months; 45 days give 1
  // month. 2 hours and 10 minutes are 7800 seconds, which gives 2 hours, and 3599 seconds give 59
  // minutes. A time 30 seconds ahead fits no larger unit and ends in seconds with its sign kept.
  const Case cases[] = {
      {s(400 * 86400), "ui_localize_year later 1"},
      {s(365 * 86400), "ui_localize_year later 1"},
      {s(364 * 86400), "ui_localize_month later 12"},
      {s(45 * 86400), "ui_localize_month later 1"},
      {s(30 * 86400), "ui_localize_month later 1"},
      {s(29 * 86400), "ui_localize_day later 29"},
      {s(86400), "ui_localize_day later 1"},
      {s(2 * 3600 + 10 * 60), "ui_localize_hour later 2"},
      {s(59 * 60 + 59), "ui_localize_minute later 59"},
      {s(60), "ui_localize_minute later 1"},
      {s(59), "ui_localize_second later 59"},
      {s(0), "ui_localize_second later 0"},
      {s(-30), "ui_localize_second later -30"},
  };
  for (const Case& c : cases) {
    // The cases have no names, so the ticks tell which one failed.
    EXPECT_EQ(Manager().GetConvertTimeString(serverNow - c.ago), c.expected) << c.ago.ticks();
  }
}

TEST_F(LocalizeNames, CodeKeysComeFromTheEnumerationNames) {
  LocalizeKeyManager* keys = LocalizeKeyManager::Instance();
  // The first part of a key follows the hundred its code lies in: 0 is Common, 101 is Login and
  // 200 is Account. The rest is the enumeration's own name, so renaming an entry changes its key.
  EXPECT_EQ(keys->FindActionKey(0), "Common_QuitGame");
  EXPECT_EQ(keys->FindActionKey(101), "Login_AlreadyLogin");
  EXPECT_EQ(keys->FindActionKey(200), "Account_Expand_Unit_inven");
  // A number without an enumeration entry gives an empty key.
  EXPECT_EQ(keys->FindActionKey(3), "");
  EXPECT_EQ(keys->FindErrorKey(1), "Common_err__invalid_network_state");
  EXPECT_EQ(keys->FindErrorKey(200), "Account_err__not_enough_gold");
  // 101 is an action code but no error code: the two enumerations are searched apart, even though
  // both use 200 for an Account entry.
  EXPECT_EQ(keys->FindErrorKey(101), "");
  // The width of one group of codes; the keys above rely on it, since 101 and 200 must fall into
  // different groups.
  EXPECT_EQ(CodeMask::mask_interval, 100);
}

}  // namespace
