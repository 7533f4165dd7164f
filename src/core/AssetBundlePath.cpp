/*
 * Turns an enum value into the fixed text used for bundle folders and sound file extensions. One
 * lookup finds an asset-bundle type's folder in a table, an overload gives the bundle scenes their
 * common folder, and a separate function picks the extension for a sound type. None of them keeps
 * state, and they hand out views of string constants, so a result stays valid for the whole run. A
 * value without a folder gives an empty view instead of an error, so callers must be ready for
 * one.
 */
#include "core/AssetBundlePath.h"

#include <utility>

namespace AssetBundlePath {

// Returns the folder as written in the table; lower-casing happens when the bundle name is built.
// Sfx_Unit gives "Sounds/SFX/UnitSound" here, and its bundle without a sub-name is
// sounds/sfx/unitsound.pak.
std::string_view GetPath(AssetBundleType type) {
  using T = AssetBundleType;
  // Rows are matched by value, not by position, so their order is free and the jump from
  // SkeletonUI_03 (73) to Prefab_Particle_BG (100) needs no filler rows. A new enum member
  // compiles without a row and then has an empty folder. Editing a folder also changes the bundle
  // name, which must still match the manifest records.
  static constexpr std::pair<AssetBundleType, std::string_view> kFolders[] = {
      {T::GameBinData, MAPDATA},
      {T::Localize, LOCALIZE},
      {T::Font, FONT},
      {T::Bgm, BGM},
      {T::Sfx_Unit, SFX_UNIT},
      {T::MapData, MAPDATA},
      {T::Sfx_UI, SFX_UI},
      {T::Texture_Book, TEXTURE_BOOK},
      {T::Texture_Illust, TEXTURE_ILLUST},
      {T::Texture_Ingame, TEXTURE_INGAME},
      {T::Texture_Main, TEXTURE_MAIN},
      {T::Prefab_Popup, PREFAB_POPUP},
      {T::SkelectonData, UNIT},
      {T::Atlas, ATLAS},
      {T::Chat, PREFAB_UI_CHAT},
      {T::Prefab_UI_Hero, PREFAB_UI_HERO},
      {T::Prefab_UNIT, PREFAB_INGAME_UNIT},
      {T::Prefab_Projectile, PREFAB_INGAME_PROJECTILE},
      {T::Prefab_Particle, PREFAB_INGAME_PARTICLE},
      {T::Prefab_Particle_UI, PREFAB_INGAME_PARTICLE_UI},
      {T::Prefab_WorldUI, PREFAB_INGAME_WORLDUI},
      {T::Prefab_UI_Tooltip, PREFAB_UI_TOOLTIP},
      {T::Tutorial, TUTORIAL},
      {T::AnimSyncData, ANIM_SYNC_DATA},
      {T::Voice_Tutorial, VOICE_TUTORIAL},
      {T::Voice_UnitSkill, VOICE_UNITSKILL},
      {T::Voice_UnitGeneral, VOICE_UNITGENERAL},
      {T::Prefab_UI_Common, PREFAB_UI_COMMON},
      {T::Prefab_UI_Mail, PREFAB_UI_MAIL},
      {T::Texture_HeroInfomation, TEXTURE_HEROINFOMATION},
      {T::Prefab_UI_Campain, PREFAB_UI_CAMPAIN},
      {T::ScriptableData, SCRIPTABLEDATA},
      {T::Texture_Chapter, TEXTURE_CHAPTER},
      {T::SkeletonUI_01, SKELETON_UI_01},
      {T::Prefab_CashShop, PREFAB_UI_CASHSHOP},
      {T::LoadPage, LOAD_PAGE},
      {T::Texture_Shop, TEXTURE_SHOP},
      {T::Prefab_ContentShop, PREFAB_UI_CONTENTSHOP},
      {T::SkeletonUI_02, SKELETON_UI_02},
      {T::Prefab_UI_BattleBackground, PREFAB_UI_BATTLEBACKGROUND},
      {T::SkeletonUI_ILLUST, SkeletonUI_ILLUST},
      {T::Prefab_UI_Event, PREFAB_UI_EVENT},
      {T::Skill_Animation, SKILLANIMATION},
      {T::CutSceneData, CUTSCENEDATA},
      {T::Texture_Event, TEXTURE_EVENT},
      {T::Texture_Illust_Monster, TEXTURE_ILLUST_MONSTER},
      {T::Prefeb_UI_Arena, PREFEB_UI_ARENA},
      {T::Prefeb_UI_Battle, PREFEB_UI_BATTLE},
      {T::Prefeb_UI_Debug, PREFEB_UI_DEBUG},
      {T::Prefeb_UI_Equipment, PREFEB_UI_EQUIPMENT},
      {T::Prefeb_UI_Friend, PREFEB_UI_FRIEND},
      {T::Prefeb_UI_Getcha, PREFEB_UI_GETCHA},
      {T::Prefeb_UI_Graph, PREFEB_UI_GRAPH},
      {T::Prefeb_UI_Guild, PREFEB_UI_GUILD},
      {T::Prefeb_UI_Inventory, PREFEB_UI_INVENTORY},
      {T::Prefeb_UI_Main, PREFEB_UI_MAIN},
      {T::Prefeb_UI_Maze, PREFEB_UI_MAZE},
      {T::Prefeb_UI_Notice, PREFEB_UI_NOTICE},
      {T::Prefeb_UI_Option, PREFEB_UI_OPTION},
      {T::Prefeb_UI_Profile, PREFEB_UI_PROFILE},
      {T::Prefeb_UI_Quest, PREFEB_UI_QUEST},
      {T::Prefeb_UI_Rankboard, PREFEB_UI_RANKBOARD},
      {T::Prefeb_UI_Reddot, PREFEB_UI_REDDOT},
      {T::Prefeb_UI_Resonating, PREFEB_UI_RESONATING},
      {T::Prefeb_UI_Stage, PREFEB_UI_STAGE},
      {T::Prefeb_UI_Status, PREFEB_UI_STATUS},
      {T::Prefeb_UI_Tower, PREFEB_UI_TOWER},
      {T::Prefeb_UI_Troop, PREFEB_UI_TROOP},
      {T::Texture_Arena, TEXTURE_ARENA},
      {T::SkeletonUI_03, SKELETON_UI_03},
      {T::Prefab_Particle_BG, PREFAB_INGAME_PARTICLE_BG},
      {T::Prefab_UI_Bounty, PREFEB_UI_BOUNTY},
      {T::Prefab_UI_Rungame, PREFAB_UI_RUNGAME},
      {T::Prefab_UI_Race, PREFAB_UI_RACE},
      {T::Prefab_UI_Dungeon, PREFAB_UI_DUNGEON},
      {T::Texture_Dungeon, TEXTURE_DUNGEON},
      {T::Prefab_UI_Relation, PREFAB_UI_RELATION},
      {T::Texture_Relation, TEXTURE_RELATION},
      {T::Sfx_MiniContents, SFX_MINICONTENTS},
      {T::Prefab_UI_Artifact, PREFAB_UI_ARTIFACT},
      {T::Texture_Minigame, TEXTURE_MINIGAME},
      {T::SkeletonUI_04, SKELETON_UI_04},
      {T::SkeletonUI_05, SKELETON_UI_05},
      {T::Prefab_UI_Pve, PREFAB_UI_PVE},
      {T::Prefab_UI_Housing, PREFAB_UI_Housing},
      {T::Texture_Housing, TEXTURE_HOUSING},
      {T::Prefab_UI_Ads, PREFAB_UI_ADS},
  };
  for (const auto& [t, folder] : kFolders) {
    // The first matching row wins, so a second row for the same type would have no effect.
    if (t == type) return folder;
  }
  return {};
}

// The four scenes share one bundle, so the result does not tell them apart; a new scene value gets
// an empty path until it is added to the cases.
std::string_view GetPath(AssetBundleSceneType type) {
  switch (type) {
    case AssetBundleSceneType::Battle:
    case AssetBundleSceneType::Main:
    case AssetBundleSceneType::Maze:
    case AssetBundleSceneType::Dungeon:
      return ASSET_BUNDLE_SCENE_PATH;
    default:
      return {};
  }
}

}  // namespace AssetBundlePath

namespace ResExtension {

std::string_view GetAudioResExtension(AssetBundleType type) {
  switch (type) {
    case AssetBundleType::Bgm:
    case AssetBundleType::Voice_Tutorial:
    case AssetBundleType::Voice_UnitSkill:
    case AssetBundleType::Voice_UnitGeneral:
      // Inside this namespace BGM is the extension "ogg", not the folder "Sounds/BGM" of
      // AssetBundlePath. The voice types use it too, so changing VOICE alone does not alter their
      // result.
      return BGM;
    default:
      // Types that hold no sound also end here: Font gives "wav", so the result only means
      // something for a sound type.
      return SOUND_EFFECT;
  }
}

}  // namespace ResExtension
