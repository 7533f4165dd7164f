#pragma once
// The names of the sprites in the UI atlases and of the large textures that screens pick by a
// value they show. These are asset names: spelled as the art is, odd spellings included.
//
// Index conventions of the lists:
//   - by property: six entries start at Fire (Fire, Wind, Nature, Water, Light, Dark); seven
//     start with the entry of no property and are read at the PropertyType value itself;
//   - by faction: four entries hold Fire, Wind, Nature, Water; five or seven start with an empty
//     entry;
//   - by hero grade: ten entries for C to SSS are read at grade − 1; eleven start with the entry
//     of no grade and are read at the grade itself;
//   - two entries are pairs (small, big), (off, on), (closed, open), as the names show.

#include <string>
#include <string_view>
#include <vector>

class DefineSpriteAtlas {
 public:
  using Names = std::vector<std::string>;

  // ---- Single names ----
  static constexpr std::string_view PROFILE_BORDER_DEFAULT = "Profile_Frame_0";
  static constexpr std::string_view PROFILE_BACKGROUND_DEFAULT = "Profile_Background_0";
  static constexpr std::string_view HEROSKINBACKGROUND = "Skin_Slot1";
  static constexpr std::string_view ARTIFACTBACKGROUND = "Character_Slot7_2";
  static constexpr std::string_view ARTIFACTFRAME = "Character_Frame7+";
  static constexpr std::string_view TRAININGICON = "Icon_Training1";
  static constexpr std::string_view DEFAULTSQUAREFRAME = "Square_Frame1";
  static constexpr std::string_view TIME = "Time1";
  static constexpr std::string_view REDDOT = "New1";
  static constexpr std::string_view PLUS = "Plus1";
  static constexpr std::string_view POWER = "Power1";
  static constexpr std::string_view GUILDPOINT = "GuildContri_Small1";
  static constexpr std::string_view CARDEFFECT_1 = "Effect1";
  static constexpr std::string_view CARDEFFECT_2 = "Effect2";
  static constexpr std::string_view Flag_Friend = "Friend2";
  static constexpr std::string_view Flag_Guild = "Guild1";
  static constexpr std::string_view Flag_Support = "Icon_Mercenary_Mark1";
  static constexpr std::string_view WIN_IMAGE_NAME = "Win_Flag1";
  static constexpr std::string_view LOSE_IMAGE_NAME = "Lose_Flag1";
  static constexpr std::string_view FREE_WORLDTICKET_NAME = "Icon_WorldArenaTicket_Free1_Small1";
  static constexpr std::string_view ARENA_POINT_CION = "ArenaPoint1_Small1";
  static constexpr std::string_view GUILD_MASTER_ICON = "Guild_Master1";
  static constexpr std::string_view GUILD_ELDER_ICON = "Guild_Elder1";
  static constexpr std::string_view GUILD_MERCENARY_ICON = "Guild_MercenaryCaptain1";
  static constexpr std::string_view GUILD_ATTACKCAPTAIN_ICON = "Icon_Guildwar_AttackCaptain1";
  static constexpr std::string_view GUILD_DEFENSECAPTAIN_ICON = "Icon_Guildwar_DefenseCaptain1";
  static constexpr std::string_view ADS_PACKAGE_ICON = "AD_AD";
  static inline const std::string GUILD_EMBLEM = "GuildEmblem_Slot";
  static inline const std::string NAMECARD_HERO_GRADE_SLIME = "Hero_Slime1";
  static inline const std::string NAMECARD_HERO_GRADE_NORMAL = "Hero_Normal1";
  static inline const std::string NAMECARD_HERO_GRADE_ELITE = "Hero_Elite1";

  // ---- By property, faction or grade ----
  static const Names PROPERTYICON;
  static const Names ILLUSTBACKGROUND;
  static const Names ILLUSTFRAME;
  static const Names CUTSCENEBACKGROUND;
  static const Names GACHAPROPERTYCARD_ENABLE;
  static const Names GACHAPROPERTYCARD_DISABLE;
  static const Names GACHAUNITFRAME;
  static const Names GACHAUNITBACKGROUND;
  static const Names FACTION_RANK_BACKGROUND;
  static const Names FACTION_RANK_BANNER;
  static const Names FACTION_GUILD_LINE_TOPTITLE;
  static const Names HEROSLOTFRAME;
  static const Names HEROSLOTBACKGROUND;
  static const Names HEROBATTLESLOTFRAME;
  static const Names HEROBATTLESLOTBACKGROUND;
  static const Names EQUIPSLOTFRAME;
  static const Names EQUIPSLOTBACKGROUND;
  static const Names ITEMSLOTFRAME;
  static const Names ITEMSLOTBACKGROUND;
  static const Names UNITGRADETITLEBACKGROUND;
  static const Names UNITGRADETEXTIMAGE;
  static const Names HEROFOOTHOLD;
  static const Names FURNITURE_BACKGROUND;
  static const Names ABILITY_GRADE;
  static const Names ABILITY_GRADE_ICON;
  static const Names ABILITY_BG;
  static const Names ABILITY_BG2;
  static const Names PVEEMBLEM;
  static const Names ARENA_TIER_ICON_BIG;
  static const Names ARENA_TIER_ICON_SMALL;

  // ---- Currency and point icons (small, big) ----
  static const Names COIN;
  static const Names EXP;
  static const Names CASH;
  static const Names HEART;
  static const Names DISMISS;
  static const Names CRYSTAL;
  static const Names HEROEXP;
  static const Names FEATHER;
  static const Names VIP;
  static const Names MAZECOIN;
  static const Names HEROCARD;
  static const Names GUILDCOIN;
  static const Names ARENACOIN;
  static const Names WORLDCOIN;
  static const Names DUNGEONCOIN;
  static const Names PVECOIN1;
  static const Names PVECOIN2;
  static const Names BATTLEPASSEXP;
  static const Names ROYALPASSEXP;
  static const Names RESETQUESTPOINT;

  // ---- Widget states and other small lists ----
  static const Names HEROSKINFRAME;
  static const Names UNITSHADE;
  static const Names UNITFROZEN;
  static const Names BATTLEHEALTHBAR;
  static const Names BATTLESTEMINABAR;
  static const Names BATTLESHIELDBAR;
  static const Names BUTTON;
  static const Names BUTTONPRESS;  // each of BUTTON with "_Press" appended
  static const Names MAILICON;
  static const Names LOCKICON;
  static const Names DEFAULTSLOTFRAME;
  static const Names SUMMONSMALLFRAME;
  static const Names STATUSTYPEICON;
  static const Names CLASSTYPEICON;
  static const Names PROMOTE;
  static const Names FORMATION;
  static const Names SAVEICON;
  static const Names STATCOLORARROWICON;
  static const Names DEFAULTSQUARE;
  static const Names DEFAULTSQUAREBACKGROUND;
  static const Names ARROW;
  static const Names GENDER;  // by ZKShare::Define::Gender
  static const Names SENDFSHIPICON;
  static const Names RECEIVEFSHIPICON;
  static const Names STAGESTATUS;
  static const Names RANKING_MAINICON;
  static const Names RANK;
  static const Names QUESTBOXICON;
  static const Names UPDOWNARROW;
  static const Names INFOILLUSTVIEWICON;
  static const Names GUILD_BUILDING;
  static const Names PLATFORM_ICON;
  static const Names GUILD_BOSS_REWARD_BOX;
  static const Names FAST_ICON_NAME;
  static const Names DUNGEON_ITEM_ICON_SMALL;
  static const Names DUNGEON_ITEM_ICON_BIG;
  static const Names GUILDWAR_FORMATION_BACKGROUND;
  static const Names PVECHECK;
  static const Names PVEFRAME;
  static const Names PVETOP3;
  static const Names STAR_SLOT_SMALL;
  static const Names STAR_SLOT_BIG;
  static const Names ROULETTE_BG;
  static const Names PASS_BUTTON;
  static const Names BATTLEPASS_LINE_DISABLE;
  static const Names BATTLEPASS_LINE_ENABLE;
  static const Names BATTLEPASS_SLOT_DISABLE;
  static const Names BATTLEPASS_SLOT_ENABLE;
};

// The large textures of the hero book, hero screens, gacha and arena lists.
class DefineTexture {
 public:
  using Names = std::vector<std::string>;
  static const Names BOOKBACKGROUND;
  static const Names BOOKFRAME;
  static const Names HEROINFOBACKGROUND;
  static const Names HEROINFOSLOT;
  static const Names HEROINFOFRAME;
  static const Names HEROBOOKFRAME;
  static const Names GACHAFACTIONBACKGROUND;
  static const Names GACHAFACTIONBANNER;
  static const Names ARENALISTBACKGROUND;
};
