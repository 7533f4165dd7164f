#pragma once
// The kinds of asset bundles. Each kind names a folder of the bundle build, and pools and bundle
// loads are keyed by it. The values 74 to 99 have no member.

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_AssetBundleType(X)                                                              \
  X(None, 0) X(GameBinData, 1) X(Localize, 2) X(Effect, 3) X(Scene, 4) X(Font, 5) X(Bgm, 6)     \
  X(Sfx_Unit, 7) X(MapData, 8) X(Sfx_UI, 9) X(Texture_Book, 10) X(Texture_Illust, 11)           \
  X(Texture_Ingame, 12) X(Texture_Main, 13) X(Prefab_Popup, 14) X(ui, 15) X(SkelectonData, 16)  \
  X(Atlas, 17) X(Chat, 18) X(Prefab_UI_Hero, 19) X(Prefab_UNIT, 20) X(Prefab_Projectile, 21)    \
  X(Prefab_Particle, 22) X(Prefab_Particle_UI, 23) X(Prefab_WorldUI, 24)                        \
  X(Prefab_UI_Tooltip, 25) X(Tutorial, 26) X(AnimSyncData, 27) X(Voice_Tutorial, 28)            \
  X(Voice_UnitSkill, 29) X(Voice_UnitGeneral, 30) X(Prefab_UI_Common, 31)                       \
  X(Prefab_UI_Mail, 32) X(Texture_HeroInfomation, 33) X(Prefab_UI_Campain, 34)                  \
  X(ScriptableData, 35) X(Texture_Chapter, 36) X(SkeletonUI_01, 37) X(Prefab_CashShop, 38)      \
  X(LoadPage, 39) X(Texture_Shop, 40) X(Prefab_ContentShop, 41) X(SkeletonUI_02, 42)            \
  X(Prefab_UI_BattleBackground, 43) X(SkeletonUI_ILLUST, 44) X(Prefab_UI_Event, 45)             \
  X(Skill_Animation, 46) X(CutSceneData, 47) X(Texture_Event, 48)                               \
  X(Texture_Illust_Monster, 49) X(Prefeb_UI_Arena, 50) X(Prefeb_UI_Battle, 51)                  \
  X(Prefeb_UI_Debug, 52) X(Prefeb_UI_Equipment, 53) X(Prefeb_UI_Friend, 54)                     \
  X(Prefeb_UI_Getcha, 55) X(Prefeb_UI_Graph, 56) X(Prefeb_UI_Guild, 57)                         \
  X(Prefeb_UI_Inventory, 58) X(Prefeb_UI_Main, 59) X(Prefeb_UI_Maze, 60)                        \
  X(Prefeb_UI_Notice, 61) X(Prefeb_UI_Option, 62) X(Prefeb_UI_Profile, 63)                      \
  X(Prefeb_UI_Quest, 64) X(Prefeb_UI_Rankboard, 65) X(Prefeb_UI_Reddot, 66)                     \
  X(Prefeb_UI_Resonating, 67) X(Prefeb_UI_Stage, 68) X(Prefeb_UI_Status, 69)                    \
  X(Prefeb_UI_Tower, 70) X(Prefeb_UI_Troop, 71) X(Texture_Arena, 72) X(SkeletonUI_03, 73)       \
  X(Prefab_Particle_BG, 100) X(Prefab_UI_Bounty, 101) X(Prefab_UI_Rungame, 102)                 \
  X(Prefab_UI_Race, 103) X(Prefab_UI_Dungeon, 104) X(Texture_Dungeon, 105)                      \
  X(Prefab_UI_Relation, 106) X(Texture_Relation, 107) X(Sfx_MiniContents, 108)                  \
  X(Prefab_UI_Artifact, 109) X(Texture_Minigame, 110) X(SkeletonUI_04, 111)                     \
  X(SkeletonUI_05, 112) X(Prefab_UI_Pve, 113) X(Prefab_UI_Housing, 114) X(Texture_Housing, 115) \
  X(Prefab_UI_Ads, 116) X(End, 117)
// clang-format on
ENGINE_ENUM(AssetBundleType, int32_t, ZK_ENUM_AssetBundleType)

// The scenes that live in the scenes bundle; None names no bundle scene.
#define ZK_ENUM_AssetBundleSceneType(X) X(None, 0) X(Battle, 1) X(Main, 2) X(Maze, 3) X(Dungeon, 4)
ENGINE_ENUM(AssetBundleSceneType, int32_t, ZK_ENUM_AssetBundleSceneType)
