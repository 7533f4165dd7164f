// The player icon's records: the profile id text read into its three decorations and written
// back, and what each PlayerProfileInfo constructor takes from its record.

#include "model/ProfileSlotDetail.h"

#include <gtest/gtest.h>

#include <string>

#include "model/PlayerProfileInfo.h"

namespace {

namespace Rec = ZKShare::Define;
using Type = PlayerProfileType;

// Each of the first three parts is read on its own, so a bad one becomes 0 without moving its
// neighbours: "x;2;y" gives 0, 2, 0. A part must be a whole number that fits: "1.5" gives 0 and
// not 1, and 99999999999, above the 32-bit limit of 2147483647, gives 0 and is not clamped.
// Negative numbers are kept and a fourth part is dropped.
TEST(ProfileSlotDetail, TheTextGivesPortraitFrameAndBackgroundWithZerosForWhatIsMissingOrBad) {
  struct Case {
    const char* text;
    ProfileSlotDetail ids;
  } cases[] = {
      {nullptr, {0, 0, 0}},   {"", {0, 0, 0}},      {"7", {7, 0, 0}},
      {"7;2", {7, 2, 0}},     {"7;2;5", {7, 2, 5}}, {"7;2;5;9", {7, 2, 5}},
      {"7;;5", {7, 0, 5}},    {"7;x", {7, 0, 0}},   {";;4", {0, 0, 4}},
      {"x;2;y", {0, 2, 0}},   {"1.5;2", {0, 2, 0}}, {"99999999999;3", {0, 3, 0}},
      {"-4;0;1", {-4, 0, 1}}, {";", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // A null text is a valid case for the constructor but must not be streamed as a C string,
    // hence the substitute in the message.
    EXPECT_EQ(ProfileSlotDetail(c.text), c.ids) << (c.text ? c.text : "(null)");
  }
  // Writing always gives three parts, zeros included, so a text with fewer or more parts does not
  // come back unchanged.
  EXPECT_EQ(ProfileSlotDetail(7, 0, 5).GetProfileIds(), "7;0;5");
  EXPECT_EQ(ProfileSlotDetail(std::string("7;2;5;9")).GetProfileIds(), "7;2;5");
}

// The records carry different ids and levels, so a constructor that reads the wrong field shows up
// in the comparison.
TEST(PlayerProfileInfo, EachRecordGivesItsIdDecorationsLevelOrTierAndGender) {
  Rec::SFriend buddy;
  buddy.playerid = 41;
  buddy.profileids = "3;4;5";
  buddy.level = 60;
  buddy.gender = 2;
  Rec::SArenaTarget target;
  target.playerid = 42;
  target.profileids = "6;1;1";
  target.level = 70;
  target.gender = 1;
  Rec::SArenaHistory history;
  history.playerid = 43;
  history.profileids = "8";
  history.level = 75;
  history.gender = 0;
  Rec::SWorldArenaRanker ranker;
  ranker.playerid = 44;
  ranker.profileids = "9;2;3";
  // Level and tier are both set and differ; the expected 4 shows that the ranker's tier is taken,
  // not its level of 80.
  ranker.level = 80;
  ranker.tier = 4;
  ranker.gender = 1;
  // Its profile text stays unset, which must give three zeros.
  Rec::SWorldArenaTarget worldTarget;
  worldTarget.playerid = 45;
  worldTarget.level = 81;
  worldTarget.tier = 2;
  // The unit id 1201 becomes the portrait, 2 the gender and 55 the level.
  const ArenaTargetUser arena(46, "Rival", 1201, 2, 55);

  // An explicit tier argument replaces the record's level: the same target gives 70 without it and
  // 3 with it.
  struct Case {
    const char* what;
    PlayerProfileInfo info;
    PlayerProfileInfo expected;
  } cases[] = {
      {"default", PlayerProfileInfo(), {Type::NONE, 0, ProfileSlotDetail(), 0, 0}},
      {"the five values",
       PlayerProfileInfo(Type::HIDESEX, 9, "1;2;3", 4, -1),
       {Type::HIDESEX, 9, {1, 2, 3}, 4, -1}},
      {"a player record",
       PlayerProfileInfo(Type::GENERIC, buddy),
       {Type::GENERIC, 41, {3, 4, 5}, 60, 2}},
      {"an arena target",
       PlayerProfileInfo(Type::GENERIC, target),
       {Type::GENERIC, 42, {6, 1, 1}, 70, 1}},
      {"an arena target with a tier",
       PlayerProfileInfo(Type::HIDELEVELSHOWTIER, target, 3),
       {Type::HIDELEVELSHOWTIER, 42, {6, 1, 1}, 3, 1}},
      {"an arena history",
       PlayerProfileInfo(Type::GENERIC, history),
       {Type::GENERIC, 43, {8, 0, 0}, 75, 0}},
      {"an arena history with a tier",
       PlayerProfileInfo(Type::GENERIC, history, 5),
       {Type::GENERIC, 43, {8, 0, 0}, 5, 0}},
      {"a world-arena ranker",
       PlayerProfileInfo(Type::GENERIC, ranker),
       {Type::GENERIC, 44, {9, 2, 3}, 4, 1}},
      {"a world-arena target",
       PlayerProfileInfo(Type::GENERIC, worldTarget),
       {Type::GENERIC, 45, {}, 2, 0}},
      {"an arena opponent",
       PlayerProfileInfo(Type::GENERIC, arena),
       {Type::GENERIC, 46, {1201, 0, 0}, 55, 2}},
      {"an arena opponent with a tier",
       PlayerProfileInfo(Type::HIDELEVELWITHSEXSHOWTIER, arena, 6),
       {Type::HIDELEVELWITHSEXSHOWTIER, 46, {1201, 0, 0}, 6, 2}},
      {"a unit", PlayerProfileInfo(11, false), {Type::MONSTER, 0, {11, 0, 0}, 0, 0}},
      {"a touchable unit",
       PlayerProfileInfo(11, true),
       {Type::USETOUCHEVENT_MONSTER, 0, {11, 0, 0}, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.info, c.expected) << c.what;
  EXPECT_EQ(PlayerProfileInfo(Type::GENERIC, arena).detail.GetProfileIds(), "1201;0;0");
  // The other direction: the portrait, the first part of "9;2;3", becomes the hero's table id.
  EXPECT_EQ(ArenaTargetUser(ranker).herotableid, 9);
}

}  // namespace
