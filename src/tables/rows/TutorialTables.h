#pragma once
// The tutorial tables: every step of every tutorial (consecutive steps of one Group form one
// tutorial), and the heroes the player commands in the opening tutorial battle.

#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_Tutorial(C, A)                                                            \
  C(Int, Index) C(Int, Group) C(Float, DelayTime) C(Text, StartType) C(Text, BeginType)    \
  C(Text, TutorialType) C(Text, UnlockEffect) C(Int, BattleStage) C(Int, StageRequire)     \
  C(Int, ChapterRequire) C(Int, UnlockRequire) C(Bool, ReadyAnotherChapter)                \
  C(Bool, ReadyEquipUp) C(Text, ProcessType) C(Text, ButtonType) C(Text, selectUI)         \
  C(Text, CreateUI) C(Int, CursorRotaion) C(Text, ProcessSceneName) C(Bool, IsBattlePause) \
  C(Float, DialogTime) C(Text, DialogType) C(Bool, DialogClear) C(Bool, Dialog)            \
  C(Bool, DialogIsLeft) C(Text, DialogIcon) C(Text, DialogText) C(Float, DialogPositionY)  \
  C(Bool, Refeat) C(Bool, Skip) C(Int, Priority) C(Text, Voice)
// clang-format on
// clang-format off
#define ZK_TABLE_TutorialBattleHero(C, A)                                            \
  C(Int, Index) C(Int, Hero_POS) C(Int, Hero1_ID) C(Int, Hero_Grade) C(Int, Hero_LV) \
  A(Int, Hero_EquipN, "Hero_Equip{}", 1, 4)
// clang-format on

namespace TableData {

ZK_TABLE(Tutorial, Tutorial, ZK_TABLE_Tutorial)
ZK_TABLE(TutorialBattleHero, Tutorialbattlehero, ZK_TABLE_TutorialBattleHero)

}  // namespace TableData

#define ZK_TABLES_Tutorial(X) X(Tutorial) X(TutorialBattleHero)
