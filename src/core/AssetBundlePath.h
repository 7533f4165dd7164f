#pragma once
// The folder of each asset-bundle type inside the bundle build. A type's bundle is named after
// its folder (lower-cased when the name is built), so two types with one folder share a bundle.

#include <string_view>

#include "core/AssetBundleType.h"

namespace AssetBundlePath {

// The root of the bundle sources inside the project, and the scenes and sound folders.
inline constexpr std::string_view ASSET_BUNDLE_PATH = "Drav_Assets/";
inline constexpr std::string_view ROOT_PATH = "Assets/Drav_Assets/";
inline constexpr std::string_view ASSET_BUNDLE_SCENE_PATH = "Scenes";
inline constexpr std::string_view SOUND_PATH = "Sounds/";
// A folder of the bundle build without a type of its own.
inline constexpr std::string_view SEQUENCE = "Sequence";

// The folder of each type, named after its role (GameBinData and MapData share MAPDATA; UNIT is
// the skeleton data of the units).
inline constexpr std::string_view MAPDATA = "MapData";
inline constexpr std::string_view LOCALIZE = "Localize";
inline constexpr std::string_view FONT = "Font";
inline constexpr std::string_view BGM = "Sounds/BGM";
inline constexpr std::string_view SFX_UNIT = "Sounds/SFX/UnitSound";
inline constexpr std::string_view SFX_UI = "Sounds/SFX/UISound";
inline constexpr std::string_view TEXTURE_BOOK = "Texture/Hero/Book";
inline constexpr std::string_view TEXTURE_ILLUST = "Texture/Hero/Illust";
inline constexpr std::string_view TEXTURE_INGAME = "Texture/Ingame";
inline constexpr std::string_view TEXTURE_MAIN = "Texture/Main";
inline constexpr std::string_view PREFAB_POPUP = "Prefabs/UI/Popup";
inline constexpr std::string_view UNIT = "Arts/Animation/SkeletonData";
inline constexpr std::string_view ATLAS = "Atlas";
inline constexpr std::string_view PREFAB_UI_CHAT = "Prefabs/UI/Chatting";
inline constexpr std::string_view PREFAB_UI_HERO = "Prefabs/UI/Hero";
inline constexpr std::string_view PREFAB_INGAME_UNIT = "Prefabs/InGame/Unit";
inline constexpr std::string_view PREFAB_INGAME_PROJECTILE = "Prefabs/InGame/Projectile";
inline constexpr std::string_view PREFAB_INGAME_PARTICLE = "Arts/Effect/effect";
inline constexpr std::string_view PREFAB_INGAME_PARTICLE_UI = "Arts/Effect/effect_ui";
inline constexpr std::string_view PREFAB_INGAME_WORLDUI = "Prefabs/InGame/WorldUI";
inline constexpr std::string_view PREFAB_UI_TOOLTIP = "Prefabs/UI/Tooltip";
inline constexpr std::string_view TUTORIAL = "Tutorial";
inline constexpr std::string_view ANIM_SYNC_DATA = "Arts/Animation/SyncTool";
inline constexpr std::string_view VOICE_TUTORIAL = "Sounds/VOICE/Tutorial";
inline constexpr std::string_view VOICE_UNITSKILL = "Sounds/VOICE/UnitSkill";
inline constexpr std::string_view VOICE_UNITGENERAL = "Sounds/VOICE/UnitGeneral";
inline constexpr std::string_view PREFAB_UI_COMMON = "Prefabs/UI/Common";
inline constexpr std::string_view PREFAB_UI_MAIL = "Prefabs/UI/Mail";
inline constexpr std::string_view TEXTURE_HEROINFOMATION = "Texture/Hero/Infomation";
inline constexpr std::string_view PREFAB_UI_CAMPAIN = "Prefabs/UI/Campain";
inline constexpr std::string_view SCRIPTABLEDATA = "ScriptableData";
inline constexpr std::string_view TEXTURE_CHAPTER = "Texture/Chapter";
inline constexpr std::string_view SKELETON_UI_01 = "Arts/ui_01";
inline constexpr std::string_view PREFAB_UI_CASHSHOP = "Prefabs/UI/CashShop";
inline constexpr std::string_view LOAD_PAGE = "Prefabs/LoadPage";
inline constexpr std::string_view TEXTURE_SHOP = "Texture/Shop";
inline constexpr std::string_view PREFAB_UI_CONTENTSHOP = "Prefabs/UI/ContentShop";
inline constexpr std::string_view SKELETON_UI_02 = "Arts/ui_02";
inline constexpr std::string_view PREFAB_UI_BATTLEBACKGROUND = "Prefabs/UI/BattleBackground";
inline constexpr std::string_view SkeletonUI_ILLUST = "Arts/ui_illust";
inline constexpr std::string_view PREFAB_UI_EVENT = "Prefabs/UI/Event";
inline constexpr std::string_view SKILLANIMATION = "Arts/Animation/SkillAnimation";
inline constexpr std::string_view CUTSCENEDATA = "CutSceneData";
inline constexpr std::string_view TEXTURE_EVENT = "Texture/Event";
inline constexpr std::string_view TEXTURE_ILLUST_MONSTER = "Texture/Hero/illustMonster";
inline constexpr std::string_view PREFEB_UI_ARENA = "Prefabs/UI/Arena";
inline constexpr std::string_view PREFEB_UI_BATTLE = "Prefabs/UI/Battle";
inline constexpr std::string_view PREFEB_UI_DEBUG = "Prefabs/UI/Debug";
inline constexpr std::string_view PREFEB_UI_EQUIPMENT = "Prefabs/UI/Equipment";
inline constexpr std::string_view PREFEB_UI_FRIEND = "Prefabs/UI/Friend";
inline constexpr std::string_view PREFEB_UI_GETCHA = "Prefabs/UI/Getcha";
inline constexpr std::string_view PREFEB_UI_GRAPH = "Prefabs/UI/Graph";
inline constexpr std::string_view PREFEB_UI_GUILD = "Prefabs/UI/Guild";
inline constexpr std::string_view PREFEB_UI_INVENTORY = "Prefabs/UI/Inventory";
inline constexpr std::string_view PREFEB_UI_MAIN = "Prefabs/UI/Main";
inline constexpr std::string_view PREFEB_UI_MAZE = "Prefabs/UI/Maze";
inline constexpr std::string_view PREFEB_UI_NOTICE = "Prefabs/UI/Notice";
inline constexpr std::string_view PREFEB_UI_OPTION = "Prefabs/UI/Option";
inline constexpr std::string_view PREFEB_UI_PROFILE = "Prefabs/UI/Profile";
inline constexpr std::string_view PREFEB_UI_QUEST = "Prefabs/UI/Quest";
inline constexpr std::string_view PREFEB_UI_RANKBOARD = "Prefabs/UI/RankBoard";
inline constexpr std::string_view PREFEB_UI_REDDOT = "Prefabs/UI/RedDot";
inline constexpr std::string_view PREFEB_UI_RESONATING = "Prefabs/UI/Resonating";
inline constexpr std::string_view PREFEB_UI_STAGE = "Prefabs/UI/Stage";
inline constexpr std::string_view PREFEB_UI_STATUS = "Prefabs/UI/Status";
inline constexpr std::string_view PREFEB_UI_TOWER = "Prefabs/UI/Tower";
inline constexpr std::string_view PREFEB_UI_TROOP = "Prefabs/UI/Troop";
inline constexpr std::string_view TEXTURE_ARENA = "Texture/Arena";
inline constexpr std::string_view SKELETON_UI_03 = "Arts/ui_03";
inline constexpr std::string_view PREFAB_INGAME_PARTICLE_BG = "Arts/Effect/effect_bg";
inline constexpr std::string_view PREFEB_UI_BOUNTY = "Prefabs/UI/Bounty";
inline constexpr std::string_view PREFAB_UI_RUNGAME = "Prefabs/UI/Rungame";
inline constexpr std::string_view PREFAB_UI_RACE = "Prefabs/UI/Race";
inline constexpr std::string_view PREFAB_UI_DUNGEON = "Prefabs/UI/Dungeon";
inline constexpr std::string_view TEXTURE_DUNGEON = "Texture/Dungeon";
inline constexpr std::string_view PREFAB_UI_RELATION = "Prefabs/UI/Relation";
inline constexpr std::string_view TEXTURE_RELATION = "Texture/Relation";
inline constexpr std::string_view SFX_MINICONTENTS = "Sounds/SFX/MiniContentsSound";
inline constexpr std::string_view PREFAB_UI_ARTIFACT = "Prefabs/UI/Artifact";
inline constexpr std::string_view TEXTURE_MINIGAME = "Texture/Minigame";
inline constexpr std::string_view SKELETON_UI_04 = "Arts/ui_04";
inline constexpr std::string_view SKELETON_UI_05 = "Arts/ui_05";
inline constexpr std::string_view PREFAB_UI_PVE = "Prefabs/UI/Pve";
inline constexpr std::string_view PREFAB_UI_Housing = "Prefabs/UI/Housing";
inline constexpr std::string_view TEXTURE_HOUSING = "Texture/Housing";
inline constexpr std::string_view PREFAB_UI_ADS = "Prefabs/UI/Ads";

// The folder of the type, in its mixed case; empty for None, End, the values without a member
// and the types that have no folder (Effect, Scene, ui).
std::string_view GetPath(AssetBundleType type);

// "Scenes" for the bundle scenes (Battle, Main, Maze, Dungeon); empty for None and any other value.
std::string_view GetPath(AssetBundleSceneType type);

}  // namespace AssetBundlePath

// File extensions of bundle assets.
namespace ResExtension {

inline constexpr std::string_view ASSET_BUNDLE = "pak";
inline constexpr std::string_view PREFAB = "prefab";
// The scene entries of the scenes bundle.
inline constexpr std::string_view SCENE = "scene";
inline constexpr std::string_view DB_SCRIPT = "bytes";
inline constexpr std::string_view UI_SPRITE = "png";
inline constexpr std::string_view SYNC_DATA = "bytes";
inline constexpr std::string_view JSON_DATA = "json";
inline constexpr std::string_view PROJECTILE_DATA = "bytes";
inline constexpr std::string_view SOUND_EFFECT = "wav";
inline constexpr std::string_view LOCALIZE_FILE = "bytes";
inline constexpr std::string_view TXT_DATA = "txt";
inline constexpr std::string_view BGM = "ogg";
inline constexpr std::string_view VOICE = "ogg";
inline constexpr std::string_view FONT = "ttf";
inline constexpr std::string_view ASSET = "asset";
inline constexpr std::string_view CSV_DATA = "csv";
inline constexpr std::string_view ATLAS = "spriteatlas";

// "ogg" for the music and the three voice types, "wav" for every other type.
std::string_view GetAudioResExtension(AssetBundleType type);

}  // namespace ResExtension
