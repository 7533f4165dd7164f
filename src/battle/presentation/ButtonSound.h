#pragma once
// The UI sounds, each played from the clip of the same name in the UI sound bundle. None plays
// nothing. The list grows with the screens that play them.

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_ButtonSound(X)                                                          \
  X(None, 0) X(Effect_Game_Entry, 1) X(Btn_Main, 2) X(Effect_Popup_Open, 3) X(Effect_Back, 4) X(Btn_Normal, 5) \
  X(Effect_Equip_Upgrade, 6) X(Effect_Lock, 7) X(Btn_Tap, 8) X(Effect_Maze_Entry, 9)       \
  X(Effect_Battle_Start, 10) X(Effect_Placement_Hero, 11) X(Effect_Clear, 12) X(Effect_Select, 13) \
  X(Effect_Scoll, 14) X(Effect_GaugeUp, 15) X(Effect_Reward, 19) X(Effect_Battle_Win, 30)                               \
  X(Effect_Battle_Lose, 31) X(Effect_Levelup_User, 40) \
  X(Effect_Levelup_Hero, 41) X(Effect_Hero_Equip, 42) X(Effect_Hero_Equip_Clear, 43) \
  X(Effect_Buy, 44) X(Effect_Dice_Btn, 45) X(Effect_UnitGrade_Success, 46) X(ArtifactUpgrade, 60) \
  X(Effect_Gacha_Item, 26) X(Effect_Gacha_SS, 27) X(Effect_Gacha_SSS, 28) \
  X(Effect_Maze_Tile_Light, 61) X(Effect_Dialog, 62)
// clang-format on
ENGINE_ENUM(ButtonSound, int32_t, ZK_ENUM_ButtonSound)
