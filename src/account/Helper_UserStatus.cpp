/*
 * Keeps the running combat-power total by adding and subtracting contributions instead of summing
 * the roster anew. The amounts come from StatusEnvironment hooks, and a hook without an owner
 * contributes 0. Additions end in SendHighTotalCP, which reports new highs, while removals of the
 * account bonus do not. Because the total is incremental, every removal must see the same hero,
 * equipment and bonus values as the addition it undoes.
 */
#include "account/Helper_UserStatus.h"

#include "account/AccountManager.h"
#include "account/StatusEnvironment.h"
#include "engine/base/numeric.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

namespace env = StatusEnvironment;

int64_t Helper_UserStatus::SetTotalPower(bool _isAdd, const ZKShare::Define::SHero& _hero,
                                         bool sendHighTotalCP) {
  const TableData::TableData_Unitlv* levelRow = TableManager::Unit::Level::Find(_hero.level);
  // An unknown level still counts, with tier 0.
  const int32_t tier = levelRow ? levelRow->Tier : 0;
  auto apply = [_isAdd](int64_t power) {
    // Wrapping arithmetic lets a removal undo an addition exactly, even past the int64 range.
    _totalPower =
        _isAdd ? engine::wrap_add(_totalPower, power) : engine::wrap_sub(_totalPower, power);
  };
  apply(env::Value(env::BasePower, int64_t{0}, _hero.tableid, _hero.level, _hero.grade, tier));
  if (_hero.equips) {
    for (const auto& piece : *_hero.equips) {
      if (!piece) continue;
      apply(env::Value(env::EquipmentPower, int64_t{0}, piece->tableid, piece->lv,
                       piece->bonusid == _hero.factionid));
    }
  }
  // Listeners run before the report, so during the signal GetHighTotalPower() may still be the old
  // high.
  OnUpdateHelperUserStatus.raise();
  if (sendHighTotalCP) SendHighTotalCP();
  return _totalPower;
}

namespace {
// Calls f with the bonus power of each non-null hero; without a roster or a BonusPower hook it
// does nothing.
template <class F>
void ForEachBonusPower(F&& f) {
  const auto heroes = StatusEnvironment::Value(StatusEnvironment::HeroList,
                                               SharedList<Shared<ZKShare::Define::SHero>>());
  if (!heroes || !StatusEnvironment::BonusPower) return;
  const ZKShare::Define::SStatBonus& bonus = AccountManager::Instance()->StatBonus();
  for (const auto& hero : *heroes) {
    if (hero) f(StatusEnvironment::BonusPower(hero->tableid, hero->level, bonus));
  }
}
}  // namespace

// Reads the account's bonus at call time, so it must run while the old bonus is still in place;
// otherwise it subtracts an amount that was never added.
void Helper_UserStatus::RemoveBonusStat() {
  ForEachBonusPower([](int64_t power) { _totalPower = engine::wrap_sub(_totalPower, power); });
}

void Helper_UserStatus::AddBonusStat() {
  ForEachBonusPower([](int64_t power) { _totalPower = engine::wrap_add(_totalPower, power); });
  SendHighTotalCP();
}

void Helper_UserStatus::AddTotalPower(int32_t type) {
  _totalPower =
      engine::wrap_add(_totalPower, env::Value(env::RaiseTrainingStatPower, int64_t{0}, type));
  SendHighTotalCP();
}

bool Helper_UserStatus::SendHighTotalCP() {
  // With a high of 500, a total of 500 sends nothing and 501 is sent and becomes the new high.
  if (!(_highTotalPower < _totalPower)) return false;
  AccountManager::Instance()->Send_AccountUpdateCP(nullptr, _totalPower, -1, -1);
  _highTotalPower = _totalPower;
  return true;
}

void Helper_UserStatus::SendGuildWarUpdateMyCP(int32_t heroId) {
  if (heroId != _guildwarHeroId) return;
  const auto heroes = env::Value(env::HeroList, SharedList<Shared<ZKShare::Define::SHero>>());
  if (!heroes) return;
  for (const auto& hero : *heroes) {
    if (!hero || hero->heroid != heroId) continue;
    const int64_t power = env::Value(env::TotalPowerHero, int64_t{0}, hero,
                                     AccountManager::Instance()->StatBonus(), 0);
    if (env::SendGuildWarUpdateMyCp) env::SendGuildWarUpdateMyCp(power);
    return;
  }
}

void Helper_UserStatus::Reset() {
  _totalPower = 0;
  _highTotalPower = 0;
  _guildwarHeroId = 0;
}
