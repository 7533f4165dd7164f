/*
 * Tables that turn a numeric game value into the key of its display text by plain indexing. Each
 * is a constexpr array of views on string literals, so reading one allocates nothing and the views
 * stay valid for the whole run. Position is the contract: inserting or removing an entry shifts
 * the names of the values after it. The sizes are written out, so an entry too many fails to
 * compile, while one too few compiles and leaves the last slot an empty view. Square-bracket
 * indexing checks no bounds, so a value must be tested against the array's size first.
 */
#pragma once
// The text keys of game values, indexed by the value: the name of a property, grade, currency,
// stat, hero type, equipment kind, login provider and world-arena tier. An empty entry has no
// name (it formats to the empty text). The keys are stored data and stay as they are written.

#include <array>
#include <string_view>

namespace DefineLocalize {

// Value 0 has a name of its own, "all", so the elements start at 1: fire 1, wind 2, nature 3,
// water 4, light 5 and dark 6.
inline constexpr std::array<std::string_view, 7> PROPERTYNAME = {
    "ui_localize_property_all",    "ui_localize_property_fire",  "ui_localize_property_wind",
    "ui_localize_property_nature", "ui_localize_property_water", "ui_localize_property_light",
    "ui_localize_property_dark"};

// The first slot holds a place so that grade n is read at index n without subtracting: index 3
// gives "unit_grade_3". The highest valid grade is 10, one less than the size.
inline constexpr std::array<std::string_view, 11> UNITGRADENAME = {"",
                                                                   "unit_grade_1",
                                                                   "unit_grade_2",
                                                                   "unit_grade_3",
                                                                   "unit_grade_4",
                                                                   "unit_grade_5",
                                                                   "unit_grade_6",
                                                                   "unit_grade_7",
                                                                   "unit_grade_8",
                                                                   "unit_grade_9",
                                                                   "unit_grade_10"};

// The grade is the index, as in UNITGRADENAME, but this table is one grade longer: 11 is valid
// here and past the end there, so a range check made for one does not fit the other.
inline constexpr std::array<std::string_view, 12> EQUIPGRADENAME = {"",
                                                                    "equip_grade_1",
                                                                    "equip_grade_2",
                                                                    "equip_grade_3",
                                                                    "equip_grade_4",
                                                                    "equip_grade_5",
                                                                    "equip_grade_6",
                                                                    "equip_grade_7",
                                                                    "equip_grade_8",
                                                                    "equip_grade_9",
                                                                    "equip_grade_10",
                                                                    "equip_grade_11"};

// Counts from 0 with no slot held free: gold is 0, crystal 3 and the second pve coin 13. Some keys
// carry capitals, such as "ui_localize_MazeCoin"; LocalizeManager::GetLocalizeStr lower-cases a
// key before it searches, so they are found as spelled here.
inline constexpr std::array<std::string_view, 14> CURRENCYNAME = {
    "ui_localize_gold",      "ui_localize_star",      "ui_localize_fship",
    "ui_localize_crystal",   "ui_localize_heroexp",   "ui_localize_dismiss",
    "ui_localize_herocard",  "ui_localize_MazeCoin",  "ui_localize_GuildCoin",
    "ui_localize_arenacoin", "ui_localize_worldcoin", "ui_localize_dungeoncoin",
    "ui_localize_pvecoin1",  "ui_localize_pvecoin2"};

// Indices 17 to 20 repeat the keys of health (1), attack (4), defense (5) and mr (6), so two
// values can show one name and a key cannot be turned back into a single value. STATUSNAME_SHORT
// has the same order and size: a stat added here needs its entry at the same index there.
inline constexpr std::array<std::string_view, 21> STATUSNAME = {"",
                                                                "ui_localize_hero_health",
                                                                "ui_localize_hero_mp",
                                                                "ui_localize_hero_mpr",
                                                                "ui_localize_hero_attack",
                                                                "ui_localize_hero_defense",
                                                                "ui_localize_hero_mr",
                                                                "ui_localize_hero_pcri",
                                                                "ui_localize_hero_mcri",
                                                                "ui_localize_hero_dodg",
                                                                "ui_localize_hero_spd",
                                                                "ui_localize_hero_hast",
                                                                "ui_localize_hero_acc",
                                                                "ui_localize_hero_rghp",
                                                                "ui_localize_hero_prdc",
                                                                "ui_localize_hero_mrdc",
                                                                "ui_localize_hero_shp",
                                                                "ui_localize_hero_health",
                                                                "ui_localize_hero_attack",
                                                                "ui_localize_hero_defense",
                                                                "ui_localize_hero_mr"};

// The short forms; MP and MP recovery have none and keep the long key.
inline constexpr std::array<std::string_view, 21> STATUSNAME_SHORT = {
    "",
    "ui_localize_hero_health_abbreviation",
    "ui_localize_hero_mp",
    "ui_localize_hero_mpr",
    "ui_localize_hero_attack_abbreviation",
    "ui_localize_hero_defense_abbreviation",
    "ui_localize_hero_mr_abbreviation",
    "ui_localize_hero_pcri_abbreviation",
    "ui_localize_hero_mcri_abbreviation",
    "ui_localize_hero_dodg_abbreviation",
    "ui_localize_hero_spd_abbreviation",
    "ui_localize_hero_hast_abbreviation",
    "ui_localize_hero_acc_abbreviation",
    "ui_localize_hero_rghp_abbreviation",
    "ui_localize_hero_prdc_abbreviation",
    "ui_localize_hero_mrdc_abbreviation",
    "ui_localize_hero_shp_abbreviation",
    "ui_localize_hero_health_abbreviation",
    "ui_localize_hero_attack_abbreviation",
    "ui_localize_hero_defense_abbreviation",
    "ui_localize_hero_mr_abbreviation"};

// Counts from 0 in the order int, dex, str, so a value is in range below 3.
inline constexpr std::array<std::string_view, 3> HEROTYPENAME = {
    "ui_localize_hero_int", "ui_localize_hero_dex", "ui_localize_hero_str"};

// After artifact (1) and signature (2) the kinds come in threes: weapons at 3 to 5, headgear at 6
// to 8, body armour at 9 to 11 and boots at 12 to 14. Armour and boots run heavy, light, cloth, so
// 10 is light armour and 13 light boots.
inline constexpr std::array<std::string_view, 15> EQUIPTYPENAME = {"",
                                                                   "item_type_artifact",
                                                                   "item_type_signature",
                                                                   "item_type_heavyweapon",
                                                                   "item_type_lightweapon",
                                                                   "item_type_staff",
                                                                   "item_type_helm",
                                                                   "item_type_hood",
                                                                   "item_type_hat",
                                                                   "item_type_heavyarmor",
                                                                   "item_type_lightarmor",
                                                                   "item_type_clotharmor",
                                                                   "item_type_heavyboots",
                                                                   "item_type_lightboots",
                                                                   "item_type_clothboots"};

// By login provider minus 1: a guest has no provider name.
inline constexpr std::array<std::string_view, 4> PLATFORMNAME = {
    "", "ui_platform_google", "ui_platform_facebook", "ui_platform_apple"};

// From 1 to 15 three neighbouring tiers share a name, so the band of tier n is (n - 1) / 3 in
// whole numbers: tier 8 gives 7 / 3 = 2, the third band, gold. Master (16) and champ (17) stand
// alone. The spellings "sliver" and "platium" are part of the keys; altering one here alone would
// make the lookup miss and show the key itself.
inline constexpr std::array<std::string_view, 18> ARENATIERNAME = {
    "",
    "ui_localize_worldarena_tier_bronze",
    "ui_localize_worldarena_tier_bronze",
    "ui_localize_worldarena_tier_bronze",
    "ui_localize_worldarena_tier_sliver",
    "ui_localize_worldarena_tier_sliver",
    "ui_localize_worldarena_tier_sliver",
    "ui_localize_worldarena_tier_gold",
    "ui_localize_worldarena_tier_gold",
    "ui_localize_worldarena_tier_gold",
    "ui_localize_worldarena_tier_platium",
    "ui_localize_worldarena_tier_platium",
    "ui_localize_worldarena_tier_platium",
    "ui_localize_worldarena_tier_dia",
    "ui_localize_worldarena_tier_dia",
    "ui_localize_worldarena_tier_dia",
    "ui_localize_worldarena_tier_master",
    "ui_localize_worldarena_tier_champ"};

}  // namespace DefineLocalize
