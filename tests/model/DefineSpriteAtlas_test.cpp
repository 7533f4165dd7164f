// The sprite and texture name lists: their lengths and index conventions, the names built from a
// prefix and parts, and the asset names that are spelled oddly on purpose.

#include "model/DefineSpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/HEROGRADE.h"
#include "model/PropertyType.h"

namespace {

using D = DefineSpriteAtlas;
using T = DefineTexture;
using Names = std::vector<std::string>;

// One expected row of the length table. The list is held by reference and not copied, so a row may
// only be used while the list it names exists; the lists here are reached as members of a class,
// which outlive the test.
struct Shape {
  // The list's name as text, because a vector can't tell a failure message which member it came
  // from.
  const char* member;
  const Names& names;
  // The full number of entries, repeated names included: HEROSLOTBACKGROUND counts ten although
  // its neighbouring grades may share a picture.
  size_t size;
  // The ends are compared with the std::string entries by content, case and trailing digits
  // included, not by pointer.
  const char* first;
  const char* last;
};

// Checks the length and the two ends of each list in the table. For a two-entry list such as COIN
// that fixes the whole content; in a longer list a wrong or swapped name in the middle still
// passes, which is why the next tests compare some lists in full or at chosen entries. Adding or
// removing an entry in a listed array means changing its row here too.
TEST(DefineSpriteAtlas, EveryListHasItsLengthAndEnds) {
  // The rows read from D come first and those read from T close the table, starting with
  // BOOKBACKGROUND.
  const Shape shapes[] = {
      {"PROPERTYICON", D::PROPERTYICON, 7, "Image_Font1", "Dark1"},
      {"ILLUSTBACKGROUND", D::ILLUSTBACKGROUND, 6, "Illust_Slot_Fire1", "Illust_Slot_Dark1"},
      {"ILLUSTFRAME", D::ILLUSTFRAME, 6, "Illust_Frame_Fire1", "Illust_Frame_Dark1"},
      {"CUTSCENEBACKGROUND", D::CUTSCENEBACKGROUND, 7, "", "cut_dark"},
      {"GACHAPROPERTYCARD_ENABLE", D::GACHAPROPERTYCARD_ENABLE, 4, "Card_Fire1", "Card_Water1"},
      {"GACHAPROPERTYCARD_DISABLE", D::GACHAPROPERTYCARD_DISABLE, 4, "Card_Fire1_Off",
       "Card_Water1_Off"},
      {"GACHAUNITFRAME", D::GACHAUNITFRAME, 7, "SummonCard_Item1", "SummonCard_Dark1"},
      {"GACHAUNITBACKGROUND", D::GACHAUNITBACKGROUND, 7, "SummonCard_Slot_Item1",
       "SummonCard_Slot_Dark1"},
      {"FACTION_RANK_BACKGROUND", D::FACTION_RANK_BACKGROUND, 4, "Ranking_List_Fire1",
       "Ranking_List_Water1"},
      {"FACTION_RANK_BANNER", D::FACTION_RANK_BANNER, 4, "Ranking_Banner_Fire1",
       "Ranking_Banner_Water1"},
      {"FACTION_GUILD_LINE_TOPTITLE", D::FACTION_GUILD_LINE_TOPTITLE, 7, "", "Guildwar_List_Dark1"},
      {"HEROSLOTFRAME", D::HEROSLOTFRAME, 10, "Character_Frame1", "Character_Frame6"},
      {"HEROSLOTBACKGROUND", D::HEROSLOTBACKGROUND, 10, "Character_Slot1", "Character_Slot6"},
      {"HEROBATTLESLOTFRAME", D::HEROBATTLESLOTFRAME, 10, "C_Frame1", "SSS_Frame1"},
      {"HEROBATTLESLOTBACKGROUND", D::HEROBATTLESLOTBACKGROUND, 10, "C_Slot1", "SSS_Slot1"},
      {"EQUIPSLOTFRAME", D::EQUIPSLOTFRAME, 11, "Character_Frame0", "Character_Frame6"},
      {"EQUIPSLOTBACKGROUND", D::EQUIPSLOTBACKGROUND, 11, "Character_Slot0", "Character_Slot6_2"},
      {"ITEMSLOTFRAME", D::ITEMSLOTFRAME, 6, "Character_Frame1", "Character_Frame6"},
      {"ITEMSLOTBACKGROUND", D::ITEMSLOTBACKGROUND, 6, "Character_Slot1_2", "Character_Slot6_2"},
      {"UNITGRADETITLEBACKGROUND", D::UNITGRADETITLEBACKGROUND, 10, "Gradation_Title1",
       "Gradation_Title6"},
      {"UNITGRADETEXTIMAGE", D::UNITGRADETEXTIMAGE, 10, "C", "SSS1"},
      {"HEROFOOTHOLD", D::HEROFOOTHOLD, 10, "Class_C1", "Class_SSS1"},
      {"FURNITURE_BACKGROUND", D::FURNITURE_BACKGROUND, 7, "Housing_B1", "Housing_SSS1"},
      {"ABILITY_GRADE", D::ABILITY_GRADE, 5, "A1", "SSS1"},
      {"ABILITY_GRADE_ICON", D::ABILITY_GRADE_ICON, 5, "Icon_Ability_A_Big1",
       "Icon_Ability_SSS_Big1"},
      {"ABILITY_BG", D::ABILITY_BG, 5, "Ability_A_Bar1", "Ability_SSS_Bar1"},
      {"ABILITY_BG2", D::ABILITY_BG2, 5, "Gradation_Title3", "Gradation_Title6"},
      {"PVEEMBLEM", D::PVEEMBLEM, 6, "Icon_PVE_Baron_Big1", "Icon_PVE_Duke_Big1"},
      {"ARENA_TIER_ICON_BIG", D::ARENA_TIER_ICON_BIG, 18, "Arena_Lock1", "Icon_Tier_Champion_Big1"},
      {"ARENA_TIER_ICON_SMALL", D::ARENA_TIER_ICON_SMALL, 18, "Arena_Lock1",
       "Icon_Tier_Champion_Small1"},
      {"COIN", D::COIN, 2, "Coin_Small1", "Coin_Big1"},
      {"EXP", D::EXP, 2, "EXP1", "EXP1_Big1"},
      {"CASH", D::CASH, 2, "Jewel1", "Jewel_Big1"},
      {"HEART", D::HEART, 2, "Heart_Point1", "Heart_Point1"},
      {"DISMISS", D::DISMISS, 2, "Icon_SlimeCoin_Small1", "Icon_SlimeCoin_Big1"},
      {"CRYSTAL", D::CRYSTAL, 2, "Crystal1_Small1", "Crystal1_Big1"},
      {"HEROEXP", D::HEROEXP, 2, "Material1_Small1", "Material1_Big1"},
      {"FEATHER", D::FEATHER, 2, "Material2_Small1", "Material2_Big1"},
      {"VIP", D::VIP, 2, "VipPoint_Small1", "VipPoint_Big1"},
      {"MAZECOIN", D::MAZECOIN, 2, "MazeCoin1_Small1", "MazeCoin1_Big1"},
      {"HEROCARD", D::HEROCARD, 2, "EpicSoulCard_Small1", "EpicSoulCard_Big1"},
      {"GUILDCOIN", D::GUILDCOIN, 2, "GuildCoin_Small1", "GuildCoin_Big1"},
      {"ARENACOIN", D::ARENACOIN, 2, "Icon_ArenaCoin_Small1", "Icon_ArenaCoin_Big1"},
      {"WORLDCOIN", D::WORLDCOIN, 2, "Icon_TrainingStamp_Small1", "Icon_TrainingStamp_Big1"},
      {"DUNGEONCOIN", D::DUNGEONCOIN, 2, "Icon_DungeonCoin_Small1", "Icon_DungeonCoin_Big1"},
      {"PVECOIN1", D::PVECOIN1, 2, "Icon_PVECOIN1_Small1", "Icon_PVECOIN1_Big1"},
      {"PVECOIN2", D::PVECOIN2, 2, "Icon_PVECOIN2_Small1", "Icon_PVECOIN2_Big1"},
      {"BATTLEPASSEXP", D::BATTLEPASSEXP, 2, "BattlePass_Exp_Big1", "BattlePass_Exp_Big1"},
      {"ROYALPASSEXP", D::ROYALPASSEXP, 2, "RoyalPass_Exp_Big1", "RoyalPass_Exp_Big1"},
      {"RESETQUESTPOINT", D::RESETQUESTPOINT, 2, "Icon_Medal1", "Icon_Medal1"},
      {"HEROSKINFRAME", D::HEROSKINFRAME, 2, "Skin_Frame1", "Skin_Frame2"},
      {"UNITSHADE", D::UNITSHADE, 2, "Character_Shadow2", "Character_Shadow1"},
      {"UNITFROZEN", D::UNITFROZEN, 2, "Character_Ice2", "Character_Ice1"},
      {"BATTLEHEALTHBAR", D::BATTLEHEALTHBAR, 2, "Gauge1", "Gauge3"},
      {"BATTLESTEMINABAR", D::BATTLESTEMINABAR, 2, "Gauge2", "Gauge2"},
      {"BATTLESHIELDBAR", D::BATTLESHIELDBAR, 2, "Gauge4", "Gauge4"},
      {"BUTTON", D::BUTTON, 5, "Button1", "Button5"},
      {"MAILICON", D::MAILICON, 2, "Message_Closed1", "Message_Open1"},
      {"LOCKICON", D::LOCKICON, 2, "Lock_Locked1", "Lock_Open1"},
      {"DEFAULTSLOTFRAME", D::DEFAULTSLOTFRAME, 2, "SlotFrame1", "SlotFrame3"},
      {"SUMMONSMALLFRAME", D::SUMMONSMALLFRAME, 2, "Small_Frame1", "Small_Frame_Select1"},
      {"STATUSTYPEICON", D::STATUSTYPEICON, 3, "int", "str"},
      {"CLASSTYPEICON", D::CLASSTYPEICON, 5, "knight", "warrior"},
      {"PROMOTE", D::PROMOTE, 2, "Ascent1", "Ascent2"},
      {"FORMATION", D::FORMATION, 2, "Formation1", "Formation2"},
      {"SAVEICON", D::SAVEICON, 2, "Save1", "Save2"},
      {"STATCOLORARROWICON", D::STATCOLORARROWICON, 2, "Common_Arrow_Green1", "Common_Arrow_Red1"},
      {"DEFAULTSQUARE", D::DEFAULTSQUARE, 2, "Square1", "Square2"},
      {"DEFAULTSQUAREBACKGROUND", D::DEFAULTSQUAREBACKGROUND, 2, "Square_Slot1", "Square_Slot1_2"},
      {"ARROW", D::ARROW, 2, "Arrow2", "Arrow_Shine1"},
      {"GENDER", D::GENDER, 3, "No_Gender1", "Female1"},
      {"SENDFSHIPICON", D::SENDFSHIPICON, 2, "Heart_Give_Gray1", "Heart_Give1"},
      {"RECEIVEFSHIPICON", D::RECEIVEFSHIPICON, 2, "Heart_Get_Gray1", "Heart_Get1"},
      {"STAGESTATUS", D::STAGESTATUS, 3, "Point1", "Flag_Clear1"},
      {"RANKING_MAINICON", D::RANKING_MAINICON, 2, "Ranking1", "Ranking1_Small1"},
      {"RANK", D::RANK, 3, "1Rank1", "3Rank1"},
      {"QUESTBOXICON", D::QUESTBOXICON, 2, "Quest_Chest_Close1", "Quest_Chest_Open"},
      {"UPDOWNARROW", D::UPDOWNARROW, 2, "Up1", "Down1"},
      {"INFOILLUSTVIEWICON", D::INFOILLUSTVIEWICON, 2, "Hero_Camera1", "Hero_Camera2"},
      {"GUILD_BUILDING", D::GUILD_BUILDING, 3, "Building_Normal1", "Building_GM1"},
      {"PLATFORM_ICON", D::PLATFORM_ICON, 4, "", "Option_Apple1"},
      {"GUILD_BOSS_REWARD_BOX", D::GUILD_BOSS_REWARD_BOX, 4, "GuildReward_1", "GuildReward_4"},
      {"FAST_ICON_NAME", D::FAST_ICON_NAME, 2, "Fast1", "Fastest1"},
      {"DUNGEON_ITEM_ICON_SMALL", D::DUNGEON_ITEM_ICON_SMALL, 2, "Icon_Escape_Small1",
       "Icon_Key_Small1"},
      {"DUNGEON_ITEM_ICON_BIG", D::DUNGEON_ITEM_ICON_BIG, 2, "Icon_Escape_Big1", "Icon_Key_Big1"},
      {"GUILDWAR_FORMATION_BACKGROUND", D::GUILDWAR_FORMATION_BACKGROUND, 2,
       "Guildwar_Formation_BG1", "Guildwar_Formation_BG2"},
      {"PVECHECK", D::PVECHECK, 2, "PVE_Star_Slot1", "PVE_Star1"},
      {"PVEFRAME", D::PVEFRAME, 4, "PVE_Frame1", "PVE_Frame4"},
      {"PVETOP3", D::PVETOP3, 3, "Icon_PVE_Top1", "Icon_PVE_Top3"},
      {"STAR_SLOT_SMALL", D::STAR_SLOT_SMALL, 2, "Star_Slot1", "Star1"},
      {"STAR_SLOT_BIG", D::STAR_SLOT_BIG, 2, "Star_Big_Slot1", "Star1_Big1"},
      {"ROULETTE_BG", D::ROULETTE_BG, 2, "Roulette_List1", "Roulette_List2"},
      {"PASS_BUTTON", D::PASS_BUTTON, 3, "Button2", "Button3"},
      {"BATTLEPASS_LINE_DISABLE", D::BATTLEPASS_LINE_DISABLE, 3, "Pass_Royal_Stick1",
       "Pass_Battle_Stick1"},
      {"BATTLEPASS_LINE_ENABLE", D::BATTLEPASS_LINE_ENABLE, 3, "Pass_Royal_Stick2",
       "Pass_Battle_Stick2"},
      {"BATTLEPASS_SLOT_DISABLE", D::BATTLEPASS_SLOT_DISABLE, 3, "Pass_Royal_Slot1",
       "Pass_Battle_Slot1"},
      {"BATTLEPASS_SLOT_ENABLE", D::BATTLEPASS_SLOT_ENABLE, 3, "Pass_Royal_Slot2",
       "Pass_Battle_Slot2"},
      {"BOOKBACKGROUND", T::BOOKBACKGROUND, 6, "Big_Illust_Slot_Fire1", "Big_Illust_Slot_Dark1"},
      {"BOOKFRAME", T::BOOKFRAME, 6, "Big_Illust_Frame_Fire1", "Big_Illust_Frame_Dark1"},
      {"HEROINFOBACKGROUND", T::HEROINFOBACKGROUND, 6, "Hero_Fire1", "Hero_Dark1"},
      {"HEROINFOSLOT", T::HEROINFOSLOT, 6, "Hero_Slot_Fire1", "Hero_Slot_Dark1"},
      {"HEROINFOFRAME", T::HEROINFOFRAME, 2, "Hero_Frame_Normal1", "Hero_Frame_Special1"},
      {"HEROBOOKFRAME", T::HEROBOOKFRAME, 2, "Big_illust_Frame_Normal1",
       "Big_illust_Frame_Special1"},
      {"GACHAFACTIONBACKGROUND", T::GACHAFACTIONBACKGROUND, 5, "", "BackGround_Water_Big1"},
      {"GACHAFACTIONBANNER", T::GACHAFACTIONBANNER, 5, "", "BackGround_Water_Small1"},
      {"ARENALISTBACKGROUND", T::ARENALISTBACKGROUND, 2, "Arena_List1", "Arena_List2"},
  };
  for (const Shape& s : shapes) {
    // Adds the list's name to each failure reported in this pass; without it, all rows would fail
    // at the same source line with nothing to tell them apart.
    SCOPED_TRACE(s.member);
    // Must come before the reads of the ends, since front() and back() on an empty vector are
    // undefined. Each expected size is at least 2, so a row that gets past this line has both
    // ends. A failed ASSERT leaves the test function, so the rows after a wrong length are not
    // examined in that run.
    ASSERT_EQ(s.names.size(), s.size);
    // A wrong end is only recorded, and the loop goes on to the remaining rows.
    EXPECT_EQ(s.names.front(), s.first);
    EXPECT_EQ(s.names.back(), s.last);
  }
}

// The ten-entry lists give the lowest and highest grade one entry and the four grades between them
// two each, the plain grade and its half step: 1 + 4 * 2 + 1 = 10. The lists are compared whole,
// because a dropped or doubled half step would shift every later grade to the wrong picture.
TEST(DefineSpriteAtlas, GradeListsRepeatTheirHalfSteps) {
  // Frames have a picture of their own for a half step, marked by a plus: entry 1 is
  // Character_Frame2 and entry 2 is Character_Frame2+.
  EXPECT_EQ(D::HEROSLOTFRAME,
            (Names{"Character_Frame1", "Character_Frame2", "Character_Frame2+", "Character_Frame3",
                   "Character_Frame3+", "Character_Frame4", "Character_Frame4+", "Character_Frame5",
                   "Character_Frame5+", "Character_Frame6"}));
  // Backgrounds have none, so the same name stands twice and ten entries hold six different names.
  // The repeats keep the index equal to that of the frame list and must not be merged.
  EXPECT_EQ(D::HEROBATTLESLOTBACKGROUND,
            (Names{"C_Slot1", "B_Slot1", "B_Slot1", "A_Slot1", "A_Slot1", "S_Slot1", "S_Slot1",
                   "SS_Slot1", "SS_Slot1", "SSS_Slot1"}));
  // The eleven-entry form has one more entry in front, which moves each grade up by one: the pair
  // Character_Slot2_2 sits at entries 2 and 3 here, while the B pair of the ten-entry list above
  // sits at 1 and 2.
  EXPECT_EQ(
      D::EQUIPSLOTBACKGROUND,
      (Names{"Character_Slot0", "Character_Slot1_2", "Character_Slot2_2", "Character_Slot2_2",
             "Character_Slot3_2", "Character_Slot3_2", "Character_Slot4_2", "Character_Slot4_2",
             "Character_Slot5_2", "Character_Slot5_2", "Character_Slot6_2"}));
  // The lowest grade is the bare letter without the trailing 1 that the other nine names have, and
  // in a half step the plus stands before that digit, as in B+1.
  EXPECT_EQ(D::UNITGRADETEXTIMAGE,
            (Names{"C", "B1", "B+1", "A1", "A+1", "S1", "S+1", "SS1", "SS+1", "SSS1"}));
  // Not a half-step list: the first three entries share one picture, and from entry 3 on each one
  // has its own.
  EXPECT_EQ(D::FURNITURE_BACKGROUND, (Names{"Housing_B1", "Housing_B1", "Housing_B1", "Housing_A1",
                                            "Housing_S1", "Housing_SS1", "Housing_SSS1"}));
  // One locked entry, five tiers of three steps each and two single top tiers: 1 + 5 * 3 + 2 = 18.
  // The Gold steps, for example, are entries 7 to 9.
  EXPECT_EQ(D::ARENA_TIER_ICON_BIG,
            (Names{"Arena_Lock1", "Icon_Tier_Brons_Big1", "Icon_Tier_Brons_Big1",
                   "Icon_Tier_Brons_Big1", "Icon_Tier_Silver_Big1", "Icon_Tier_Silver_Big1",
                   "Icon_Tier_Silver_Big1", "Icon_Tier_Gold_Big1", "Icon_Tier_Gold_Big1",
                   "Icon_Tier_Gold_Big1", "Icon_Tier_Platinum_Big1", "Icon_Tier_Platinum_Big1",
                   "Icon_Tier_Platinum_Big1", "Icon_Tier_Diamond_Big1", "Icon_Tier_Diamond_Big1",
                   "Icon_Tier_Diamond_Big1", "Icon_Tier_Master_Big1", "Icon_Tier_Champion_Big1"}));
}

// Ties the enum values to the list positions, so renumbering an enum or reordering a list fails
// here even when the lengths and ends stay the same.
TEST(DefineSpriteAtlas, IndexConventionsOfPropertyAndGradeLists) {
  // Seven-entry property lists are read at the property value itself, six-entry ones at − 1.
  EXPECT_EQ(D::PROPERTYICON[static_cast<int>(PropertyType::Fire)], "Fire1");
  // Dark1 is entry 6, the last of seven; in a six-entry property list the Dark picture is entry 5,
  // so mixing up the two conventions gives a neighbour's picture or reads past the end.
  EXPECT_EQ(D::PROPERTYICON[static_cast<int>(PropertyType::Dark)], "Dark1");
  // The six-entry list has nothing for a property value of 0: subtracting 1 would give -1, which
  // turns into a huge unsigned index, and operator[] does not check it. Natrue is the enumerator's
  // own spelling, while the asset name says Nature.
  EXPECT_EQ(D::ILLUSTBACKGROUND[static_cast<int>(PropertyType::Natrue) - 1], "Illust_Slot_Nature1");
  // Grade SSS is entry 9 of a ten-entry list and entry 10 of an eleven-entry one; C entry 0 and 1.
  const int sss = static_cast<int>(HEROGRADE::SSS), c = static_cast<int>(HEROGRADE::C);
  // SSS has the value 10, so the ten-entry list is read at 9; the unshifted value would be one
  // past its end.
  EXPECT_EQ(D::HEROSLOTFRAME[sss - 1], "Character_Frame6");
  // The same grade reaches the same picture without the shift, since the extra front entry takes
  // up the difference.
  EXPECT_EQ(D::EQUIPSLOTFRAME[sss], "Character_Frame6");
  // C has the value 1 and is the lowest grade that may be used with the shifted index.
  EXPECT_EQ(D::HEROSLOTFRAME[c - 1], "Character_Frame1");
  // Entry 0 of the eleven-entry list, Character_Frame0, lies below C, so this list also has a
  // picture for a grade value of 0.
  EXPECT_EQ(D::EQUIPSLOTFRAME[c], "Character_Frame1");
}

// Checks lists that follow from other lists by comparing them with their source, so a change to
// one side alone fails, and pins single names whose exact text matters.
TEST(DefineSpriteAtlas, BuiltListsAndOddSpellings) {
  // Entry by entry the pressed picture is the normal one's name with a suffix: Button1 gives
  // Button1_Press.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(D::BUTTONPRESS[i], D::BUTTON[i] + "_Press");
  // The loop looks at five entries; the size shows that there is no sixth.
  EXPECT_EQ(D::BUTTONPRESS.size(), 5u);
  // Rebuilds the eleven-entry frame list as Character_Frame0 followed by the ten hero frames. For
  // a grade g, EQUIPSLOTFRAME[g] therefore equals HEROSLOTFRAME[g - 1]: with g = 3 both are
  // Character_Frame2+.
  Names equip{"Character_Frame0"};
  equip.insert(equip.end(), D::HEROSLOTFRAME.begin(), D::HEROSLOTFRAME.end());
  EXPECT_EQ(D::EQUIPSLOTFRAME, equip);
  // This entry begins with Guiudwar although the last one of the same list begins with Guildwar.
  // The odd text is the asset's name, so tidying the spelling in the list would make it name
  // something else.
  EXPECT_EQ(D::FACTION_GUILD_LINE_TOPTITLE[4], "Guiudwar_List_Water1");
  // Has no trailing 1, unlike its partner Quest_Chest_Close1.
  EXPECT_EQ(D::QUESTBOXICON[1], "Quest_Chest_Open");
  EXPECT_EQ(D::ARENA_TIER_ICON_SMALL[1], "Icon_Tier_Brons_Small1");
  // The lower-case i in illust is part of the name; BOOKFRAME writes Big_Illust with a capital,
  // and the comparison is case-sensitive.
  EXPECT_EQ(T::HEROBOOKFRAME[0], "Big_illust_Frame_Normal1");
  // Here the odd spelling is in the constant's name and not in its text.
  EXPECT_EQ(D::ARENA_POINT_CION, "ArenaPoint1_Small1");
  // A single name outside the grade lists, whose frames end at Character_Frame6, so no grade index
  // leads to it.
  EXPECT_EQ(D::ARTIFACTFRAME, "Character_Frame7+");
  EXPECT_EQ(D::GUILD_EMBLEM, "GuildEmblem_Slot");
  EXPECT_EQ(D::NAMECARD_HERO_GRADE_SLIME, "Hero_Slime1");
  EXPECT_EQ(D::NAMECARD_HERO_GRADE_NORMAL, "Hero_Normal1");
  EXPECT_EQ(D::NAMECARD_HERO_GRADE_ELITE, "Hero_Elite1");
  EXPECT_EQ(D::CUTSCENEBACKGROUND[0], "");
  EXPECT_EQ(D::PLATFORM_ICON[0], "");
}

}  // namespace
