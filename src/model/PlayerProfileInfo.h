#pragma once
// What a player icon shows (PlayerProfileInfo), built from any of the game server's player
// records, and the arena opponent as the arena screens hand it to the battle (ArenaTargetUser).
// Plain values. The local player's icon and the area character's, which read the account, are
// made by account/AccountProfile.h.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/enum.h"
#include "model/ProfileSlotDetail.h"
#include "model/define/PlayerRecords.h"

// How a player icon is shown: which of level, gender and tier it hides or shows; the two monster
// kinds are a unit's bare portrait, MONSTER ignoring taps.
// clang-format off
#define ZK_ENUM_PlayerProfileType(X)                                                         \
  X(NONE, 0)                                                                                 \
  X(GENERIC, 1) X(HIDELEVEL, 2) X(HIDELEVELSHOWTIER, 3) X(HIDESEX, 4) X(HIDELEVELWITHSEX, 5) \
      X(HIDELEVELWITHSEXSHOWTIER, 6) X(MONSTER, 7) X(USETOUCHEVENT_MONSTER, 8) X(End, 9)
// clang-format on
ENGINE_ENUM(PlayerProfileType, int32_t, ZK_ENUM_PlayerProfileType)

// An arena opponent as the arena screens hand it to the battle.
struct ArenaTargetUser {
  int64_t playerid = 0;
  std::string nickname;
  int32_t herotableid = 0;
  int32_t gender = 0;
  int32_t level = 0;

  ArenaTargetUser() = default;
  ArenaTargetUser(int64_t _playerid, std::string _nickname, int32_t _herotableid, int32_t _gender,
                  int32_t _level)
      : playerid(_playerid),
        nickname(std::move(_nickname)),
        herotableid(_herotableid),
        gender(_gender),
        level(_level) {}
  // An opponent of the search, the records or the world arena: the icon is the portrait of the
  // record's profile id text.
  template <class Player>
  requires requires(const Player& p) {
    p.profileids;
    p.playerid;
  }
  explicit ArenaTargetUser(const Player& target)
      : playerid(target.playerid),
        nickname(target.nickname),
        herotableid(ProfileSlotDetail(target.profileids).tableid),
        gender(target.gender),
        level(target.level) {}
};

// One player icon: the kind of display, the player (0 for a unit), the decorations, the level (or
// the tier, for the tier records) and the gender (ZKShare::Define::Gender; negative when unknown).
struct PlayerProfileInfo {
  PlayerProfileType type = PlayerProfileType::NONE;
  int64_t playerid = 0;
  ProfileSlotDetail detail;
  int32_t level = 0;
  int32_t gender = 0;

  PlayerProfileInfo() = default;
  PlayerProfileInfo(PlayerProfileType _type, int64_t _playerid, ProfileSlotDetail _detail,
                    int32_t _level, int32_t _gender)
      : type(_type), playerid(_playerid), detail(_detail), level(_level), gender(_gender) {}
  // A player record's icon (SPlayer, SFriend, SSearchPlayer, SGuildMember, SGuildWarPlayer, the
  // tower, campaign, board and history records, SArenaTarget): its SMiniPlayer part.
  PlayerProfileInfo(PlayerProfileType _type, const ZKShare::Define::SMiniPlayer& player)
      : PlayerProfileInfo(_type, player.playerid, player.profileids, player.level, player.gender) {}
  // An arena opponent or arena record with a tier in place of the level.
  PlayerProfileInfo(PlayerProfileType _type, const ZKShare::Define::SArenaTarget& target,
                    int32_t tier)
      : PlayerProfileInfo(_type, target.playerid, target.profileids, tier, target.gender) {}
  PlayerProfileInfo(PlayerProfileType _type, const ZKShare::Define::SArenaHistory& history,
                    int32_t tier)
      : PlayerProfileInfo(_type, history.playerid, history.profileids, tier, history.gender) {}
  // A world-arena ranker: its tier in place of the level.
  PlayerProfileInfo(PlayerProfileType _type, const ZKShare::Define::SWorldArenaRanker& ranker)
      : PlayerProfileInfo(_type, ranker.playerid, ranker.profileids, ranker.tier, ranker.gender) {}
  // An arena opponent's icon: its hero as the portrait, frame and background 0.
  PlayerProfileInfo(PlayerProfileType _type, const ArenaTargetUser& target)
      : PlayerProfileInfo(_type, target, target.level) {}
  PlayerProfileInfo(PlayerProfileType _type, const ArenaTargetUser& target, int32_t tier)
      : PlayerProfileInfo(_type, target.playerid, ProfileSlotDetail(target.herotableid, 0, 0), tier,
                          target.gender) {}
  // A unit's bare portrait: USETOUCHEVENT_MONSTER when it takes taps, else MONSTER.
  PlayerProfileInfo(int32_t tableId, bool useTouchEvent)
      : PlayerProfileInfo(
            useTouchEvent ? PlayerProfileType::USETOUCHEVENT_MONSTER : PlayerProfileType::MONSTER,
            0, ProfileSlotDetail(tableId, 0, 0), 0, 0) {}

  bool operator==(const PlayerProfileInfo&) const = default;
};
