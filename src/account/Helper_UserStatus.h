#pragma once
// The player's total combat power as the client tracks it, the highest total ever reported to
// the chat server, and the guild-war hero whose power the guild war follows. The first data after
// login sets all three; hero, equipment and bonus changes move the total, and a new high (only a
// strictly higher total) is reported once.

#include <cstdint>

#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/define/HeroRecords.h"

class Helper_UserStatus {
 public:
  // The total changed through SetTotalPower(isAdd, hero, ...).
  static inline engine::Signal<> OnUpdateHelperUserStatus;

  static int64_t GetTotalPower() { return _totalPower; }
  static void SetTotalPower(int64_t value) { _totalPower = value; }
  static int64_t GetHighTotalPower() { return _highTotalPower; }
  static void SetHighTotalPower(int64_t value) { _highTotalPower = value; }
  static int32_t GetGuildWarHeroId() { return _guildwarHeroId; }
  static void SetGuildWarHeroId(int32_t heroId) { _guildwarHeroId = heroId; }

  // Adds (or removes) the hero's base and equipment power; the new total.
  static int64_t SetTotalPower(bool _isAdd, const ZKShare::Define::SHero& _hero,
                               bool sendHighTotalCP);
  // The account bonuses' power of every hero of the roster, removed before and added after a
  // change of the account's stat bonus.
  static void RemoveBonusStat();
  static void AddBonusStat();
  // One more training step of a stat (a CharacterStat::StatType value).
  static void AddTotalPower(int32_t type);
  // Reports the total when it is above the highest reported; whether it did.
  static bool SendHighTotalCP();
  // Sends the guild-war hero's power when heroId is that hero.
  static void SendGuildWarUpdateMyCP(int32_t heroId);
  static void SendGuildWarUpdateMyCP() { SendGuildWarUpdateMyCP(_guildwarHeroId); }

  // Back to the state before login (the restart).
  static void Reset();

 private:
  static inline int64_t _totalPower = 0;
  static inline int64_t _highTotalPower = 0;
  static inline int32_t _guildwarHeroId = 0;
};
