#pragma once
// The name plates of a battle's two sides: the player icon shown in the battle HUD and the result
// screens (PlayerProfileInfo) and the arena opponent (ArenaTargetUser). Plain values; the battle
// set-up fills them from the account and from the opponent's records.

#include <cstdint>
#include <string>
#include <utility>

#include "core/Utils_Text.h"
#include "engine/base/enum.h"
#include "model/define/PlayerRecords.h"

// How a player icon is shown: which of level, gender and tier it hides or shows.
#define ZK_ENUM_PlayerProfileType(X)                                                       \
  X(NONE, 0) X(GENERIC, 1) X(HIDELEVEL, 2) X(HIDELEVELSHOWTIER, 3) X(HIDESEX, 4)            \
  X(HIDELEVELWITHSEX, 5) X(HIDELEVELWITHSEXSHOWTIER, 6) X(MONSTER, 7) X(USETOUCHEVENT_MONSTER, 8) \
  X(End, 9)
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
  // An opponent of the search, the records or the world arena: the icon is the first id of the
  // record's profile id text (0 when the text does not start with a number).
  template <class Player>
    requires requires(const Player& p) { p.profileids; p.playerid; }
  explicit ArenaTargetUser(const Player& target)
      : playerid(target.playerid),
        nickname(target.nickname),
        herotableid(FirstProfileID(target.profileids)),
        gender(target.gender),
        level(target.level) {}

 private:
  static int32_t FirstProfileID(const std::string& profileids) {
    const std::vector<int32_t> ids = Utils::ParseProfileIDs(profileids);
    return ids.empty() ? 0 : ids.front();
  }
};

// One player icon: the kind of display, the player, the profile id text ("icon;frame;background"),
// the level (or tier) and the gender.
struct PlayerProfileInfo {
  PlayerProfileType type = PlayerProfileType::NONE;
  int64_t playerid = 0;
  std::string detail;
  int32_t level = 0;
  int32_t gender = 0;

  PlayerProfileInfo() = default;
  PlayerProfileInfo(PlayerProfileType _type, int64_t _playerid, std::string _detail,
                    int32_t _level, int32_t _gender)
      : type(_type), playerid(_playerid), detail(std::move(_detail)), level(_level), gender(_gender) {}
  // A player record's icon.
  PlayerProfileInfo(PlayerProfileType _type, const ZKShare::Define::SMiniPlayer& player)
      : PlayerProfileInfo(_type, player.playerid, player.profileids, player.level, player.gender) {}
  // An arena opponent's icon: its hero as the picture, its level.
  PlayerProfileInfo(PlayerProfileType _type, const ArenaTargetUser& target)
      : PlayerProfileInfo(_type, target.playerid, std::to_string(target.herotableid), target.level,
                          target.gender) {}
  // An arena opponent's icon with a tier in place of the level.
  PlayerProfileInfo(PlayerProfileType _type, const ArenaTargetUser& target, int32_t tier)
      : PlayerProfileInfo(_type, target.playerid, std::to_string(target.herotableid), tier,
                          target.gender) {}

  bool operator==(const PlayerProfileInfo&) const = default;
};
