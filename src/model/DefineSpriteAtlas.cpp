/*
 * Builds the lookup tables that turn a small index, such as a property, a grade or an on/off
 * state, into a sprite or texture name. Some tables are written out, others are assembled at
 * start-up by the helpers from a prefix or suffix, the six property names or an earlier table.
 * Position is the whole contract: inserting, removing or reordering an entry changes what each
 * later index means. Tables are initialized from top to bottom, so one built from another must
 * stay below it. Static initializers in other source files have no guaranteed order relative to
 * these and must not read them.
 */
#include "model/DefineSpriteAtlas.h"

namespace {

using Names = DefineSpriteAtlas::Names;

// The six properties as sprite names end them, Fire to Dark.
const Names& SixProperties() {
  // A function-local static is built on the first call, so the tables below can use it during
  // their own initialization. The order fixes the index of each property in every table derived
  // from it.
  static const Names parts{"Fire1", "Wind1", "Nature1", "Water1", "Light1", "Dark1"};
  return parts;
}

// Keeps the order and count of the parts: "Illust_Slot_" with "Fire1" gives "Illust_Slot_Fire1" at
// the same index. An empty list gives an empty table.
Names Prefixed(const std::string& prefix, const Names& parts) {
  Names out;
  for (const std::string& p : parts) out.push_back(prefix + p);
  return out;
}
// Returns a new list and leaves the source unchanged, so index i names the same item in both:
// "Card_Fire1" becomes "Card_Fire1_Off".
Names Suffixed(const Names& names, const std::string& suffix) {
  Names out;
  for (const std::string& n : names) out.push_back(n + suffix);
  return out;
}
// The head is taken by value, so appending changes a copy and not the caller's table. Each tail
// entry moves up by the head's length: after a head of one, tail index 0 is found at 1.
Names Joined(Names head, const Names& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Makes 18 names: index 0 is the lock, 1 to 15 are five tiers of three steps each, 16 is Master
// and 17 is Champion. The lock name takes no size suffix, so it is the same in both sizes.
Names ArenaTiers(const std::string& size) {
  Names out{"Arena_Lock1"};
  auto add = [&](const char* tier, int times) {
    for (int i = 0; i < times; ++i) out.push_back(std::string("Icon_Tier_") + tier + size);
  };
  // The three steps of a tier share one icon but need an entry each, so that a step can be used
  // directly as an index: 1 to 3 are Brons, 4 to 6 Silver.
  add("Brons", 3);
  add("Silver", 3);
  add("Gold", 3);
  add("Platinum", 3);
  add("Diamond", 3);
  add("Master", 1);
  add("Champion", 1);
  return out;
}

}  // namespace

using D = DefineSpriteAtlas;

// The extra first entry puts Fire at 1 and Dark at 6.
const Names D::PROPERTYICON = Joined({"Image_Font1"}, SixProperties());
// With no entry in front, Fire is at 0 here and in ILLUSTFRAME, one lower than in PROPERTYICON.
const Names D::ILLUSTBACKGROUND = Prefixed("Illust_Slot_", SixProperties());
const Names D::ILLUSTFRAME = Prefixed("Illust_Frame_", SixProperties());
// The empty name holds index 0, so Fire starts at 1.
const Names D::CUTSCENEBACKGROUND{"",          "cut_fire",  "cut_wind", "cut_nature",
                                  "cut_water", "cut_light", "cut_dark"};
const Names D::GACHAPROPERTYCARD_ENABLE{"Card_Fire1", "Card_Wind1", "Card_Nature1", "Card_Water1"};
// Derived from the enabled cards, so a card added there gets its "_Off" name here at the same
// index.
const Names D::GACHAPROPERTYCARD_DISABLE = Suffixed(D::GACHAPROPERTYCARD_ENABLE, "_Off");
const Names D::GACHAUNITFRAME =
    Joined({"SummonCard_Item1"}, Prefixed("SummonCard_", SixProperties()));
const Names D::GACHAUNITBACKGROUND =
    Joined({"SummonCard_Slot_Item1"}, Prefixed("SummonCard_Slot_", SixProperties()));
// Four properties from index 0; Light and Dark have no entry, so indices 4 and 5 are out of range.
const Names D::FACTION_RANK_BACKGROUND{"Ranking_List_Fire1", "Ranking_List_Wind1",
                                       "Ranking_List_Nature1", "Ranking_List_Water1"};
const Names D::FACTION_RANK_BANNER =
    Prefixed("Ranking_Banner_", {"Fire1", "Wind1", "Nature1", "Water1"});
const Names D::FACTION_GUILD_LINE_TOPTITLE{"",
                                           "Guildwar_List_Fire1",
                                           "Guildwar_List_Wind1",
                                           "Guildwar_List_Nature1",
                                           "Guiudwar_List_Water1",
                                           "Guildwar_List_Light1",
                                           "Guildwar_List_Dark1"};
// Ten grade steps, with a "+" form for the middle four frames: index 1 is Frame2, 2 is Frame2+, 9
// is Frame6. The hero tables down to HEROFOOTHOLD that have ten entries follow the same steps.
const Names D::HEROSLOTFRAME{"Character_Frame1",  "Character_Frame2",  "Character_Frame2+",
                             "Character_Frame3",  "Character_Frame3+", "Character_Frame4",
                             "Character_Frame4+", "Character_Frame5",  "Character_Frame5+",
                             "Character_Frame6"};
// A "+" step repeats the background of its base step, which keeps the indices equal to those of
// HEROSLOTFRAME: 1 and 2 both give Slot2.
const Names D::HEROSLOTBACKGROUND{
    "Character_Slot1", "Character_Slot2", "Character_Slot2", "Character_Slot3", "Character_Slot3",
    "Character_Slot4", "Character_Slot4", "Character_Slot5", "Character_Slot5", "Character_Slot6"};
const Names D::HEROBATTLESLOTFRAME{"C_Frame1",   "B_Frame1",  "B+_Frame1", "A_Frame1",
                                   "A+_Frame1",  "S_Frame1",  "S+_Frame1", "SS_Frame1",
                                   "SS+_Frame1", "SSS_Frame1"};
const Names D::HEROBATTLESLOTBACKGROUND{"C_Slot1", "B_Slot1", "B_Slot1",  "A_Slot1",  "A_Slot1",
                                        "S_Slot1", "S_Slot1", "SS_Slot1", "SS_Slot1", "SSS_Slot1"};
// One entry longer than HEROSLOTFRAME, with Frame0 in front, so equipment indices are one higher:
// Frame2+ is at 3 here and at 2 there. EQUIPSLOTBACKGROUND has the same 11 positions.
const Names D::EQUIPSLOTFRAME = Joined({"Character_Frame0"}, D::HEROSLOTFRAME);
const Names D::EQUIPSLOTBACKGROUND{"Character_Slot0",   "Character_Slot1_2", "Character_Slot2_2",
                                   "Character_Slot2_2", "Character_Slot3_2", "Character_Slot3_2",
                                   "Character_Slot4_2", "Character_Slot4_2", "Character_Slot5_2",
                                   "Character_Slot5_2", "Character_Slot6_2"};
// Six steps without "+" forms, so a hero grade index does not fit: index 2 is Frame3 here but
// Frame2+ in HEROSLOTFRAME.
const Names D::ITEMSLOTFRAME{"Character_Frame1", "Character_Frame2", "Character_Frame3",
                             "Character_Frame4", "Character_Frame5", "Character_Frame6"};
const Names D::ITEMSLOTBACKGROUND{"Character_Slot1_2", "Character_Slot2_2", "Character_Slot3_2",
                                  "Character_Slot4_2", "Character_Slot5_2", "Character_Slot6_2"};
const Names D::UNITGRADETITLEBACKGROUND{"Gradation_Title1", "Gradation_Title2", "Gradation_Title2",
                                        "Gradation_Title3", "Gradation_Title3", "Gradation_Title4",
                                        "Gradation_Title4", "Gradation_Title5", "Gradation_Title5",
                                        "Gradation_Title6"};
const Names D::UNITGRADETEXTIMAGE{"C",  "B1",  "B+1", "A1",   "A+1",
                                  "S1", "S+1", "SS1", "SS+1", "SSS1"};
const Names D::HEROFOOTHOLD{"Class_C1", "Class_B1",  "Class_B+1", "Class_A1",   "Class_A+1",
                            "Class_S1", "Class_S+1", "Class_SS1", "Class_SS+1", "Class_SSS1"};
// The first three indices share the B background; A starts at 3.
const Names D::FURNITURE_BACKGROUND{"Housing_B1", "Housing_B1",  "Housing_B1",  "Housing_A1",
                                    "Housing_S1", "Housing_SS1", "Housing_SSS1"};
// Indexed by the ability grade number itself, 1 to 4 for A to SSS. Index 0 repeats A, which agrees
// with ConvertAbilityGrade giving "A" for a number it does not know.
const Names D::ABILITY_GRADE{"A1", "A1", "S1", "SS1", "SSS1"};
const Names D::ABILITY_GRADE_ICON{"Icon_Ability_A_Big1", "Icon_Ability_A_Big1",
                                  "Icon_Ability_S_Big1", "Icon_Ability_SS_Big1",
                                  "Icon_Ability_SSS_Big1"};
const Names D::ABILITY_BG{"Ability_A_Bar1", "Ability_A_Bar1", "Ability_S_Bar1", "Ability_SS_Bar1",
                          "Ability_SSS_Bar1"};
// Reuses the unit grade title images, where Title3 belongs to A and Title6 to SSS.
const Names D::ABILITY_BG2{"Gradation_Title3", "Gradation_Title3", "Gradation_Title4",
                           "Gradation_Title5", "Gradation_Title6"};
// The last two indices both show the Duke emblem.
const Names D::PVEEMBLEM{"Icon_PVE_Baron_Big1",   "Icon_PVE_Viscount_Big1", "Icon_PVE_Count_Big1",
                         "Icon_PVE_Marquis_Big1", "Icon_PVE_Duke_Big1",     "Icon_PVE_Duke_Big1"};
// Both sizes come from the same builder, so one tier index fits either table.
const Names D::ARENA_TIER_ICON_BIG = ArenaTiers("_Big1");
const Names D::ARENA_TIER_ICON_SMALL = ArenaTiers("_Small1");

// From here to RESETQUESTPOINT, index 0 is the small icon and 1 the big one. Where one image
// serves both sizes, as for HEART, it is listed twice so that either index stays valid.
const Names D::COIN{"Coin_Small1", "Coin_Big1"};
const Names D::EXP{"EXP1", "EXP1_Big1"};
const Names D::CASH{"Jewel1", "Jewel_Big1"};
const Names D::HEART{"Heart_Point1", "Heart_Point1"};
const Names D::DISMISS{"Icon_SlimeCoin_Small1", "Icon_SlimeCoin_Big1"};
const Names D::CRYSTAL{"Crystal1_Small1", "Crystal1_Big1"};
const Names D::HEROEXP{"Material1_Small1", "Material1_Big1"};
const Names D::FEATHER{"Material2_Small1", "Material2_Big1"};
const Names D::VIP{"VipPoint_Small1", "VipPoint_Big1"};
const Names D::MAZECOIN{"MazeCoin1_Small1", "MazeCoin1_Big1"};
const Names D::HEROCARD{"EpicSoulCard_Small1", "EpicSoulCard_Big1"};
const Names D::GUILDCOIN{"GuildCoin_Small1", "GuildCoin_Big1"};
const Names D::ARENACOIN{"Icon_ArenaCoin_Small1", "Icon_ArenaCoin_Big1"};
const Names D::WORLDCOIN{"Icon_TrainingStamp_Small1", "Icon_TrainingStamp_Big1"};
const Names D::DUNGEONCOIN{"Icon_DungeonCoin_Small1", "Icon_DungeonCoin_Big1"};
const Names D::PVECOIN1{"Icon_PVECOIN1_Small1", "Icon_PVECOIN1_Big1"};
const Names D::PVECOIN2{"Icon_PVECOIN2_Small1", "Icon_PVECOIN2_Big1"};
const Names D::BATTLEPASSEXP{"BattlePass_Exp_Big1", "BattlePass_Exp_Big1"};
const Names D::ROYALPASSEXP{"RoyalPass_Exp_Big1", "RoyalPass_Exp_Big1"};
const Names D::RESETQUESTPOINT{"Icon_Medal1", "Icon_Medal1"};

const Names D::HEROSKINFRAME{"Skin_Frame1", "Skin_Frame2"};
// Here and in UNITFROZEN the image numbered 2 comes first, so index 0 is not the image numbered 1.
const Names D::UNITSHADE{"Character_Shadow2", "Character_Shadow1"};
const Names D::UNITFROZEN{"Character_Ice2", "Character_Ice1"};
const Names D::BATTLEHEALTHBAR{"Gauge1", "Gauge3"};
// Both entries are equal, so the index that picks between two health bars can be used here too.
const Names D::BATTLESTEMINABAR{"Gauge2", "Gauge2"};
const Names D::BATTLESHIELDBAR{"Gauge4", "Gauge4"};
const Names D::BUTTON{"Button1", "Button2", "Button3", "Button4", "Button5"};
// Needs BUTTON to be initialized first; "Button3" at index 2 gives "Button3_Press".
const Names D::BUTTONPRESS = Suffixed(D::BUTTON, "_Press");
const Names D::MAILICON{"Message_Closed1", "Message_Open1"};
const Names D::LOCKICON{"Lock_Locked1", "Lock_Open1"};
const Names D::DEFAULTSLOTFRAME{"SlotFrame1", "SlotFrame3"};
const Names D::SUMMONSMALLFRAME{"Small_Frame1", "Small_Frame_Select1"};
const Names D::STATUSTYPEICON{"int", "dex", "str"};
const Names D::CLASSTYPEICON{"knight", "mage", "supporter", "ranger", "warrior"};
const Names D::PROMOTE{"Ascent1", "Ascent2"};
const Names D::FORMATION{"Formation1", "Formation2"};
const Names D::SAVEICON{"Save1", "Save2"};
const Names D::STATCOLORARROWICON{"Common_Arrow_Green1", "Common_Arrow_Red1"};
const Names D::DEFAULTSQUARE{"Square1", "Square2"};
const Names D::DEFAULTSQUAREBACKGROUND{"Square_Slot1", "Square_Slot1_2"};
const Names D::ARROW{"Arrow2", "Arrow_Shine1"};
const Names D::GENDER{"No_Gender1", "Male1", "Female1"};
// The gray icon is at 0 and the coloured one at 1, as in RECEIVEFSHIPICON.
const Names D::SENDFSHIPICON{"Heart_Give_Gray1", "Heart_Give1"};
const Names D::RECEIVEFSHIPICON{"Heart_Get_Gray1", "Heart_Get1"};
const Names D::STAGESTATUS{"Point1", "Flag_Enemy1", "Flag_Clear1"};
const Names D::RANKING_MAINICON{"Ranking1", "Ranking1_Small1"};
const Names D::RANK{"1Rank1", "2Rank1", "3Rank1"};
const Names D::QUESTBOXICON{"Quest_Chest_Close1", "Quest_Chest_Open"};
const Names D::UPDOWNARROW{"Up1", "Down1"};
const Names D::INFOILLUSTVIEWICON{"Hero_Camera1", "Hero_Camera2"};
const Names D::GUILD_BUILDING{"Building_Normal1", "Building_Elder1", "Building_GM1"};
// Google is at 1 here but has the value 2 in DravLoginType, so that enum's value is not an index
// into this table.
const Names D::PLATFORM_ICON{"", "Option_Google1", "Option_Facebook1", "Option_Apple1"};
const Names D::GUILD_BOSS_REWARD_BOX{"GuildReward_1", "GuildReward_2", "GuildReward_3",
                                     "GuildReward_4"};
const Names D::FAST_ICON_NAME{"Fast1", "Fastest1"};
const Names D::DUNGEON_ITEM_ICON_SMALL{"Icon_Escape_Small1", "Icon_Key_Small1"};
const Names D::DUNGEON_ITEM_ICON_BIG{"Icon_Escape_Big1", "Icon_Key_Big1"};
const Names D::GUILDWAR_FORMATION_BACKGROUND{"Guildwar_Formation_BG1", "Guildwar_Formation_BG2"};
const Names D::PVECHECK{"PVE_Star_Slot1", "PVE_Star1"};
const Names D::PVEFRAME{"PVE_Frame1", "PVE_Frame2", "PVE_Frame3", "PVE_Frame4"};
const Names D::PVETOP3{"Icon_PVE_Top1", "Icon_PVE_Top2", "Icon_PVE_Top3"};
const Names D::STAR_SLOT_SMALL{"Star_Slot1", "Star1"};
const Names D::STAR_SLOT_BIG{"Star_Big_Slot1", "Star1_Big1"};
const Names D::ROULETTE_BG{"Roulette_List1", "Roulette_List2"};
// Indices 0 and 1 give the same entry and 2 a different one. The four pass tables below follow
// this pattern: Royal at 0 and 1, Battle at 2.
const Names D::PASS_BUTTON{"Button2", "Button2", "Button3"};
const Names D::BATTLEPASS_LINE_DISABLE{"Pass_Royal_Stick1", "Pass_Royal_Stick1",
                                       "Pass_Battle_Stick1"};
const Names D::BATTLEPASS_LINE_ENABLE{"Pass_Royal_Stick2", "Pass_Royal_Stick2",
                                      "Pass_Battle_Stick2"};
const Names D::BATTLEPASS_SLOT_DISABLE{"Pass_Royal_Slot1", "Pass_Royal_Slot1", "Pass_Battle_Slot1"};
const Names D::BATTLEPASS_SLOT_ENABLE{"Pass_Royal_Slot2", "Pass_Royal_Slot2", "Pass_Battle_Slot2"};

using T = DefineTexture;

// The property tables of DefineTexture also start with Fire at 0.
const Names T::BOOKBACKGROUND = Prefixed("Big_Illust_Slot_", SixProperties());
const Names T::BOOKFRAME = Prefixed("Big_Illust_Frame_", SixProperties());
const Names T::HEROINFOBACKGROUND = Prefixed("Hero_", SixProperties());
const Names T::HEROINFOSLOT = Prefixed("Hero_Slot_", SixProperties());
const Names T::HEROINFOFRAME{"Hero_Frame_Normal1", "Hero_Frame_Special1"};
const Names T::HEROBOOKFRAME{"Big_illust_Frame_Normal1", "Big_illust_Frame_Special1"};
// Index 0 is empty and the four factions take 1 to 4, unlike the gacha property cards, which start
// at 0.
const Names T::GACHAFACTIONBACKGROUND{"", "BackGround_Fire_Big1", "BackGround_Wind_Big1",
                                      "BackGround_Nature_Big1", "BackGround_Water_Big1"};
const Names T::GACHAFACTIONBANNER{"", "BackGround_Fire_Small1", "BackGround_Wind_Small1",
                                  "BackGround_Nature_Small1", "BackGround_Water_Small1"};
const Names T::ARENALISTBACKGROUND{"Arena_List1", "Arena_List2"};
