// Guild-war line-ups: the decks of both guilds with their owners' nicknames and stat bonuses, the
// 27-cell grid of the tactic's formation, the supporters, the replay of a recorded battle with
// its statistics, the MVP, and the developer test battle between the player's own guild decks.
//
// Outside data never indexes unchecked: a short statistics or output text, a part that is no
// number and a formation cell outside the grid give zeros or a skipped cell and a data-fault line.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/setup/GuildWarHistoryText.h"
#include "battle/setup/SetupAccess.h"
#include "content/guild/GuildManager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "net/protocol/GuildWarRecords.h"
#include "tables/registry/Config.h"
#include "tables/registry/Guild.h"
#include "tables/registry/Unit.h"
#include "tables/rows/GuildWarTables.h"
#include "tables/rows/UnitTables.h"

using Battle::BattleStateType;
using Battle::GameModeType;
namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using GuildWarHeroList = BattleStageManager::GuildWarHeroList;

namespace {

// Cells are indexed 0 to 26 here, while the tactic table's text counts them from 1 to 27.
constexpr int32_t kGridCells = 27;

void DataFault(const std::string& what) { engine::log::warning("data fault: " + what); }

using BattleSetup::Controller;

// A configuration value read as a float; 0 when missing or not a number.
double ConfigFactor(std::string_view name) {
  // A factor that falls back to 0 removes its part from the MVP score and leaves the other parts
  // as they are.
  const std::optional<std::string> text = TableManager::Config::Find(name);
  if (!text) return 0.0;
  return engine::parse_float(*text).value_or(0.0f);
}

// Ids 0 and 1 both mean tactic 1, and other ids pass unchanged. SetGuildWarReplayDatas relies on
// this when it passes 0 for a side that is missing.
int32_t TacticID(int32_t id) { return id == 0 || id == 1 ? 1 : id; }

}  // namespace

// ---- Entry
// ----------------------------------------------------------------------------------------

void BattleStageManager::GoToBattleSceneForGuildWar(const Shared<Proto::ResGuildWarChoice>& reply) {
  if (!reply) return;
  // Both sides are checked before anything is stored, so an incomplete reply leaves the earlier
  // battle setup whole.
  if (!reply->attack || !reply->defense) {
    DataFault("guild-war choice without both sides");
    return;
  }
  // The flag lives in the controller and would otherwise stay set after an earlier test battle.
  Controller().IsGuildWarTest = false;
  // Only the tactic ids are stored here. The cell lists that SetUnitSpawnInfoList reads are filled
  // by SetFormation.
  CurrentFormationID_Ally = reply->attack->tacticid;
  CurrentFormationID_Enemy = reply->defense->tacticid;
  CurrentGuildWarDefenseCaptainID = reply->defense->tableid;
  SetRandomSeed(reply->randomseed);
  // The bonuses have to be in place before the spawn lists are built, because the power of each
  // supporter is worked out with them.
  SetGuildWarStatBonusAndNickname(reply->attack->heroes, true);
  SetGuildWarStatBonusAndNickname(reply->defense->heroes, false);
  SetGuildWarHeroListForBattle(true, reply->attack->heroes);
  SetGuildWarHeroListForBattle(false, reply->defense->heroes);
  CurrentGameMode = GameModeType::GUILD_WAR;
  CurrentBattleState = BattleStateType::NORMAL;
  // The scene change comes last, after seed, decks, owners and mode are stored.
  SceneChange(GameModeType::GUILD_WAR, false);
}

void BattleStageManager::GoToBattleSceneForGuildWarTest() {
  Controller().IsGuildWarTest = true;
  SetRandomSeed(0);  // a draw in 1..2147483646
  GuildManager& guild = *GuildManager::Instance();
  // Both sides get the player's own guild data, so GuildWar_AllyIsAttacker returns true in a test
  // battle and nicknames are looked up without swapping sides.
  for (bool ally : {true, false}) {
    SetGuildWarGuildInfos(guild.GetGuildEmblemIndex(), guild.GetGuildFrameIndex(),
                          guild.GetGuildLevel(), guild.GetGuildName(), ally);
  }
  // The flag decides which captain's deck plays on the ally side; the other captain's deck becomes
  // the enemy. When it is true, the requests below use 0 and then 1, otherwise 1 and then 0.
  const bool attacker = GuildWarTest_IsAttackCaptain;
  const auto own = guild.GetCurrentMostHeroList(attacker ? D::GuildWarPosition::AttackCaptain
                                                         : D::GuildWarPosition::DefendCaptain);
  const auto other = guild.GetCurrentMostHeroList(attacker ? D::GuildWarPosition::DefendCaptain
                                                           : D::GuildWarPosition::AttackCaptain);
  // The second deck is requested from inside the first reply, so the scene changes only after both
  // decks are stored. The bonus lists are captured by value because the callbacks can outlive this
  // call.
  guild.Send_GuildWarDeck_ForGuildWarTest(
      attacker ? 0 : 1, [this, attacker, own, other](Shared<Proto::ResGuildWarDeck> mine) {
        CurrentFormationID_Ally = mine->tacticid;
        SetGuildWarNickname_GuildWarTest(mine->heroes, own, true);
        SetGuildWarHeroList(mine->heroes, true);
        GuildManager::Instance()->Send_GuildWarDeck_ForGuildWarTest(
            attacker ? 1 : 0, [this, other](Shared<Proto::ResGuildWarDeck> theirs) {
              CurrentFormationID_Enemy = theirs->tacticid;
              SetGuildWarNickname_GuildWarTest(theirs->heroes, other, false);
              SetGuildWarHeroList(theirs->heroes, false);
              CurrentGameMode = GameModeType::GUILD_WAR;
              CurrentBattleState = BattleStateType::NORMAL;
              SceneChange(GameModeType::GUILD_WAR, false);
            });
      });
}

// ---- Owners and decks
// ---------------------------------------------------------------------------------

// Owner data of a side: each hero's bonus (by `bonusOf`) and nickname by table id, a later record
// of the same table id replacing an earlier one; on the ally side the first hero whose owner is
// the player is the player's own.
template <class Hero, class BonusOf>
void BattleStageManager::SetOwners(const SharedList<Shared<Hero>>& heroes, bool ally,
                                   BonusOf bonusOf) {
  // Both maps are built aside and then replace the members, so no owner of a former battle
  // remains. A null hero list therefore empties them.
  std::map<int32_t, Shared<D::SStatBonus>> bonuses;
  std::map<int32_t, std::string> nicknames;
  // Only the ally call resets the player's own unit, so a following call for the enemy side
  // doesn't lose it.
  if (ally) CurrentGuildWarMyUnitID = 0;
  const std::string own = AccountManager::Instance()->NickName();
  if (heroes) {
    for (const auto& hero : *heroes) {
      if (!hero) continue;
      // The bonus may be null and is stored as such; FindGuildWarStatBonusWithUnitID turns it into
      // an empty bonus when it is read.
      bonuses[hero->tableid] = bonusOf(*hero);
      nicknames[hero->tableid] = hero->nickname;
      // The value 0 stands for "not found yet", which is what keeps the first match when the
      // player owns several heroes. Ownership is decided by nickname alone.
      if (ally && CurrentGuildWarMyUnitID == 0 && hero->nickname == own) {
        CurrentGuildWarMyUnitID = hero->tableid;
      }
    }
  }
  (ally ? CurrentGuildWarBonusStatDic_Ally : CurrentGuildWarBonusStatDic_Enemy) =
      std::move(bonuses);
  (ally ? CurrentGuildWarNicknameDic_Ally : CurrentGuildWarNicknameDic_Enemy) =
      std::move(nicknames);
}

// These records carry their own bonus, so no second list has to be searched as in the test battle.
void BattleStageManager::SetGuildWarStatBonusAndNickname(
    const SharedList<Shared<D::SGuildWarBattleHero>>& heroes, bool ally) {
  SetOwners(heroes, ally, [](const D::SGuildWarBattleHero& hero) { return hero.statbonus; });
}

void BattleStageManager::SetGuildWarNickname_GuildWarTest(
    const GuildWarHeroList& heroes, const SharedList<Shared<D::SStatBonusHero>>& bonusHeroes,
    bool ally) {
  // Each hero's bonus is that of the first bonus record of the same owner.
  SetOwners(heroes, ally, [&bonusHeroes](const D::SGuildWarHero& hero) -> Shared<D::SStatBonus> {
    if (!bonusHeroes) return nullptr;
    // The search stops at the first record of the owner, even if that record's bonus is null.
    for (const auto& owner : *bonusHeroes) {
      if (owner && owner->playerid == hero.playerid) return owner->bonus;
    }
    return nullptr;
  });
}

// Replaces just the nicknames of one side. Bonuses and the player's own unit id keep their values,
// unlike with SetOwners.
void BattleStageManager::SetGuildWarNicknameForReplayGraph(
    const SharedList<Shared<D::SGuildWarBattleHero>>& heroes, bool ally) {
  std::map<int32_t, std::string> nicknames;
  if (heroes) {
    for (const auto& hero : *heroes) {
      if (hero) nicknames[hero->tableid] = hero->nickname;
    }
  }
  (ally ? CurrentGuildWarNicknameDic_Ally : CurrentGuildWarNicknameDic_Enemy) =
      std::move(nicknames);
}

void BattleStageManager::SetGuildWarHeroList(const GuildWarHeroList& heroes, bool ally) {
  // A null list keeps the side's former deck, while an empty one clears both the deck and its
  // index.
  if (!heroes) return;
  // Sorting works on a new list of pointers, so the caller's list keeps its order, though the hero
  // records themselves are shared.
  auto sorted = std::make_shared<std::vector<Shared<D::SGuildWarHero>>>();
  for (const auto& hero : *heroes) {
    if (hero) sorted->push_back(hero);
  }
  // The stable sort leaves heroes with equal deckid in the order they came, which also settles
  // which duplicate is indexed first.
  std::stable_sort(sorted->begin(), sorted->end(),
                   [](const auto& a, const auto& b) { return a->deckid < b->deckid; });
  std::map<GuildWarHeroKey, Shared<D::SGuildWarHero>> byKey;
  for (const auto& hero : *sorted) {
    // The key needs the player as well, since two guild members can field the same hero. For a
    // true duplicate emplace keeps the earlier entry: with one hero at deckid 3 and 12, the index
    // holds the record at 3, while the sorted list still holds both.
    if (!byKey.emplace(GuildWarHeroKey{hero->heroid, hero->playerid}, hero).second) {
      DataFault("guild-war deck holds hero " + std::to_string(hero->heroid) + " of player " +
                std::to_string(hero->playerid) + " twice");
    }
  }
  (ally ? CurrentSGuildWarHero_Ally : CurrentSGuildWarHero_Enemy) = std::move(sorted);
  (ally ? m_DicSGuildWarHero_Ally : m_DicSGuildWarHero_Enemy) = std::move(byKey);
}

void BattleStageManager::SetGuildWarHeroListForBattle(
    bool ally, const SharedList<Shared<D::SGuildWarBattleHero>>& heroes) {
  // Without this check a null list would be converted to an empty one, and SetGuildWarHeroList
  // would clear the deck instead of keeping it.
  if (!heroes) return;
  auto converted = std::make_shared<std::vector<Shared<D::SGuildWarHero>>>();
  for (const auto& hero : *heroes) {
    if (hero) converted->push_back(Helper_Hero::ConvertSGuildWarHero(*hero));
  }
  SetGuildWarHeroList(converted, ally);
}

// Recorded heroes are converted to the same type as live ones, so replay and battle share the
// sorting, the index and the spawn code.
void BattleStageManager::SetGuildWarHeroListForReplay(
    const SharedList<Shared<D::SBattleHero>>& heroes, bool ally) {
  if (!heroes) return;
  auto converted = std::make_shared<std::vector<Shared<D::SGuildWarHero>>>();
  for (const auto& hero : *heroes) {
    if (hero) converted->push_back(Helper_Hero::ConvertSGuildWarHero(*hero));
  }
  SetGuildWarHeroList(converted, ally);
}

// ---- Grid and supporters
// ------------------------------------------------------------------------------

void BattleStageManager::SetSpawnUnitListWithGuildWarHeros(bool ally) {
  // The deck is split by deckid: 0 to 9 stand on the grid, 10 and above are supporters, negative
  // ones are left out. Without a deck both lists are empty but not null, so the setters still
  // replace the former line-up.
  const GuildWarHeroList& deck = ally ? CurrentSGuildWarHero_Ally : CurrentSGuildWarHero_Enemy;
  auto field = std::make_shared<std::vector<Shared<D::SGuildWarHero>>>();
  auto support = std::make_shared<std::vector<Shared<D::SGuildWarHero>>>();
  if (deck) {
    for (const auto& hero : *deck) {
      if (!hero || hero->deckid < 0) continue;
      (hero->deckid <= 9 ? field : support)->push_back(hero);
    }
  }
  SetUnitSpawnInfoList(field, ally);
  SetSupportUnitSpawnInfoList(support, ally);
}

void BattleStageManager::SetUnitSpawnInfoList(const GuildWarHeroList& heroes, bool ally) {
  if (!heroes) return;
  // SetFormation must have run for this side first; with an empty cell list no hero is placed.
  const std::vector<int32_t>& cells = ally ? CurrentFormationList_My : CurrentFormationList_VS;
  // The set drops repeated cells. The loop below then visits cells in ascending order, whatever
  // order the tactic names them in.
  const std::set<int32_t> formation(cells.begin(), cells.end());
  const auto& byKey = ally ? m_DicSGuildWarHero_Ally : m_DicSGuildWarHero_Enemy;
  // The list starts with 27 null entries, and its index is the cell. Cells without a hero stay
  // null, so readers must check each entry.
  auto list = std::make_shared<std::vector<Shared<UnitSpawnInfo>>>(kGridCells);
  // Counts the formation cells passed so far and is matched against deckid. With cells 4, 13 and
  // 22, deckid 0 goes to cell 4, deckid 1 to 13 and deckid 2 to 22.
  int32_t k = 0;
  for (int32_t c = 0; c < kGridCells; ++c) {
    if (!formation.contains(c)) continue;
    const auto record = std::find_if(heroes->begin(), heroes->end(),
                                     [k](const auto& h) { return h && h->deckid == k; });
    if (record != heroes->end()) {
      // The spawn data comes from the indexed deck record, so a hero that isn't in the side's
      // index is not placed even if it is in the given list.
      const auto deck = byKey.find(GuildWarHeroKey{(*record)->heroid, (*record)->playerid});
      if (deck != byKey.end() && deck->second) {
        (*list)[static_cast<size_t>(c)] = std::make_shared<UnitSpawnInfo>(*deck->second);
      }
    }
    // Advances also when no hero has this deckid, so a gap in the deck leaves its own cell empty
    // and doesn't shift the heroes after it.
    ++k;
  }
  StoreSpawnList(std::move(list), ally, true);
}

void BattleStageManager::SetSupportUnitSpawnInfoList(const GuildWarHeroList& heroes, bool ally) {
  if (!heroes) return;
  auto list = std::make_shared<std::vector<Shared<UnitSpawnInfo>>>();
  int64_t best = 0;
  int32_t bestSkin = 0;
  for (const auto& hero : *heroes) {
    if (!hero || hero->tableid <= 0) continue;
    auto info = std::make_shared<UnitSpawnInfo>(*hero);
    // Uses the bonuses stored for this side, so SetOwners has to run before this for the power to
    // include them.
    const int64_t power = Helper_Hero::GetTotalPowerHero(
        hero, FindGuildWarStatBonusWithUnitID(hero->tableid, ally), 0);
    // Starting from 0 with a strict comparison, the first of equally strong supporters wins, and
    // the skin id stays 0 when none has positive power.
    if (power > best) {
      best = power;
      bestSkin = info->GetSkinID();
    }
    list->push_back(std::move(info));
  }
  // Ten support slots, for deckid 10 to 19: a hero with deckid 13 marks slot 3. The range check
  // keeps higher ids from writing past the end.
  std::vector<bool> used(10, false);
  for (const auto& hero : *heroes) {
    if (hero && hero->deckid >= 10 && hero->deckid <= 19)
      used[static_cast<size_t>(hero->deckid - 10)] = true;
  }
  (ally ? CurrentSupportSpawnInfo_Ally : CurrentSupportSpawnInfo_Enemy) = std::move(list);
  (ally ? CurrentMaxCPSupportUnitSkinID_Ally : CurrentMaxCPSupportUnitSkinID_Enemy) = bestSkin;
  (ally ? CurrentSupportSlotUseInfo_Ally : CurrentSupportSlotUseInfo_Enemy) = std::move(used);
  if (CheckUseStageData()) UpdateAllyUnitSpawnDataWithStageData();
}

// ---- Lookups
// -------------------------------------------------------------------------------------------

Shared<D::SGuildWarHero> BattleStageManager::FindGuildWarHero(int32_t heroID, int64_t playerID,
                                                              bool ally) const {
  const auto& byKey = ally ? m_DicSGuildWarHero_Ally : m_DicSGuildWarHero_Enemy;
  const auto it = byKey.find(GuildWarHeroKey{heroID, playerID});
  return it != byKey.end() ? it->second : nullptr;
}

Shared<D::SStatBonus> BattleStageManager::FindGuildWarStatBonusWithUnitID(int32_t unitID,
                                                                          bool ally) const {
  const auto& bonuses = ally ? CurrentGuildWarBonusStatDic_Ally : CurrentGuildWarBonusStatDic_Enemy;
  const auto it = bonuses.find(unitID);
  // Callers get an object in every case. The empty bonus is created for the call and not stored,
  // so changing it has no effect on the side's data.
  if (it != bonuses.end() && it->second) return it->second;
  return std::make_shared<D::SStatBonus>();
}

std::string BattleStageManager::FindGuildWarNicknameWithUnitID(int32_t unitID, bool ally) const {
  // When the ally side isn't the player's own guild, the sides are swapped: asking for ally then
  // reads the enemy nicknames. The bonus lookup above does no such swap.
  const bool own = GuildWar_AllyIsAttacker() ? ally : !ally;
  const auto& names = own ? CurrentGuildWarNicknameDic_Ally : CurrentGuildWarNicknameDic_Enemy;
  const auto it = names.find(unitID);
  return it != names.end() ? it->second : std::string();
}

GuildWarHeroList BattleStageManager::FindGuildWarHeroListWithProperty(int32_t property) const {
  // Property 0 returns the deck itself, which may be null and must not be changed by the caller.
  // Other values give a new list, empty when nothing matches.
  if (property == 0) return CurrentSGuildWarHero_Ally;
  auto list = std::make_shared<std::vector<Shared<D::SGuildWarHero>>>();
  if (CurrentSGuildWarHero_Ally) {
    for (const auto& hero : *CurrentSGuildWarHero_Ally) {
      if (hero && hero->factionid == property) list->push_back(hero);
    }
  }
  return list;
}

bool BattleStageManager::GuildWar_AllyIsAttacker() const {
  // With no guild name stored there is nothing to compare, and the answer true means that
  // nicknames are read unswapped.
  if (CurrentGuildWarGuildInfo_Ally.guildName.empty()) return true;
  return CurrentGuildWarGuildInfo_Ally.guildName == GuildManager::Instance()->GetGuildName();
}

// ---- Formations and counts
// -------------------------------------------------------------------------------

void BattleStageManager::SetFormation(std::vector<int32_t> cells, int32_t tacticID, bool ally) {
  (ally ? CurrentFormationID_Ally : CurrentFormationID_Enemy) = TacticID(tacticID);
  (ally ? CurrentFormationList_My : CurrentFormationList_VS) = std::move(cells);
}

void BattleStageManager::SetFormation(int32_t tacticID, bool ally) {
  const int32_t id = TacticID(tacticID);
  const TableData::TableData_Guildwartactic* row = TableManager::Guild::GuildTactic::Find(id);
  // An unknown tactic leaves the side's former id and cells together, so the two don't get out of
  // step.
  if (!row) return;
  std::vector<int32_t> cells;
  // Positions are comma-separated and count from 1. The text "5, 14,23" is trimmed part by part
  // and becomes cells 4, 13 and 22.
  for (const std::string& part : engine::split(row->Position, ',')) {
    const std::optional<int32_t> n = engine::parse_int32(engine::trim(part));
    if (!n) continue;
    // This bound, with the subtraction below, keeps stored cells within 0 to 26, the indexes of
    // the spawn grid. A bad cell is skipped and the rest of the tactic still applies.
    if (*n < 1 || *n > kGridCells) {
      DataFault("guild-war tactic " + std::to_string(id) + " names cell " + std::to_string(*n));
      continue;
    }
    cells.push_back(*n - 1);
  }
  SetFormation(std::move(cells), id, ally);
}

// Counts field units and supporters together, so both spawn lists must be built first. Empty grid
// cells are null and don't count.
void BattleStageManager::SetGuildBattleUnitCount() {
  auto count = [](const SpawnList& list) {
    int32_t n = 0;
    if (list) {
      for (const auto& entry : *list) n += entry && entry->unitID > 0 ? 1 : 0;
    }
    return n;
  };
  CurrentGuildBattleUnitCount_Ally =
      count(CurrentSpawnInfo_Ally) + count(CurrentSupportSpawnInfo_Ally);
  CurrentGuildBattleUnitCount_Enemy =
      count(CurrentSpawnInfo_Enemy) + count(CurrentSupportSpawnInfo_Enemy);
}

// Returns the count after the subtraction, so the last counted unit gives 0.
// SetGuildBattleUnitCount has to set the starting value.
int32_t BattleStageManager::DiscountGuildBattleUnitCount(bool ally) {
  int32_t& count = ally ? CurrentGuildBattleUnitCount_Ally : CurrentGuildBattleUnitCount_Enemy;
  return --count;
}

void BattleStageManager::SetGuildWarGuildInfos(int32_t emblemID, int32_t frameID, int32_t level,
                                               std::string guildName, bool ally) {
  (ally ? CurrentGuildWarGuildInfo_Ally : CurrentGuildWarGuildInfo_Enemy) =
      GuildWarGuildInfo(emblemID, frameID, level, std::move(guildName));
}

// ---- Recorded battles
// ------------------------------------------------------------------------------------

void BattleStageManager::SetGuildWarReplayDatasWithHistory(
    const Shared<D::SGuildWarHistory>& history) {
  // Stored before the null check, so passing null clears the current history but leaves the
  // remaining replay data untouched.
  CurrentGuildWarHistory = history;
  if (!history) return;
  const auto lheroes = history->lside ? history->lside->heroes : nullptr;
  const auto rheroes = history->rside ? history->rside->heroes : nullptr;
  CurrentGuildWarMyProfileUnitID = history->lside ? history->lside->tableid : 0;
  CurrentGuildWarDefenseCaptainID = history->rside ? history->rside->tableid : 0;

  const GuildWarHistoryText::Output output = GuildWarHistoryText::ReadOutput(history->output);
  // Both numbers are needed, otherwise the former HP totals stay. They are set this early because
  // the MVP score at the end divides healing by them.
  if (output.allyHP && output.enemyHP) {
    Controller().SpawnedUnitTotalHP_Ally = *output.allyHP;
    Controller().SpawnedUnitTotalHP_Enemy = *output.enemyHP;
  } else if (output.fault) {
    DataFault("guild-war history output \"" + history->output + "\" is not two numbers");
  }
  SetGuildWarStatBonusAndNickname(lheroes, true);
  SetGuildWarStatBonusAndNickname(rheroes, false);
  CurrentGuildWarMyUnitID = 0;
  const std::string own = AccountManager::Instance()->NickName();
  if (lheroes) {
    for (const auto& hero : *lheroes) {
      if (hero && hero->nickname == own) {
        CurrentGuildWarMyUnitID = hero->tableid;
        break;
      }
    }
  }

  // One reader serves both sides and is asked about a shortage only after both have been read.
  GuildWarHistoryText::Statistics stats(history->statistics);
  auto graphs = [&](const SharedList<Shared<D::SGuildWarBattleHero>>& heroes, size_t start) {
    std::vector<Shared<D::SGuildWarBattleHero>> sorted;
    if (heroes) {
      for (const auto& hero : *heroes) {
        if (hero) sorted.push_back(hero);
      }
    }
    // Statistics are read by position, not by hero id, so heroes must be in slot order: slots 7, 2
    // and 5 read entries 2, 0 and 1. Null heroes are removed first and take no entry.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->slot < b->slot; });
    std::vector<Shared<Battle::BattleGraphValue>> list;
    for (size_t h = 0; h < sorted.size(); ++h) {
      const GuildWarHistoryText::HeroStatistics read = stats.Hero(start, h);
      auto value = std::make_shared<Battle::BattleGraphValue>();
      value->Kills = read.kills;
      value->TotalDamage = read.damage;
      value->TotalHit = read.hit;
      value->TotalHeal = read.heal;
      const D::SGuildWarBattleHero& hero = *sorted[h];
      // A hero without a table row still gets its graph, with an empty skeleton name and faction
      // 0, so the recorded numbers aren't lost.
      const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(hero.tableid);
      value->UpdateUnitInfo(unit ? unit->SkeletonDataName : std::string(), hero.tableid,
                            unit ? unit->FactionID : 0, hero.level, hero.grade);
      list.push_back(std::move(value));
    }
    return list;
  };
  const auto allyGraphs = graphs(lheroes, 0);
  const auto enemyGraphs = graphs(rheroes, GuildWarHistoryText::kEnemyStatisticsStart);
  if (stats.Short()) {
    DataFault("guild-war history statistics hold " + std::to_string(stats.Parts()) +
              " parts, fewer than its heroes need");
  }

  // Sums one side's power with the bonuses stored above, so it has to run after
  // SetGuildWarStatBonusAndNickname. A missing side counts as 0.
  auto power = [this](const SharedList<Shared<D::SGuildWarBattleHero>>& heroes, bool ally) {
    int64_t total = 0;
    if (!heroes) return total;
    for (const auto& hero : *heroes) {
      if (!hero || hero->tableid <= 0) continue;
      total +=
          Helper_Hero::GetTotalPowerHero(Helper_Hero::ConvertSBattleHeroToSHero(*hero),
                                         FindGuildWarStatBonusWithUnitID(hero->tableid, ally), 0);
    }
    return total;
  };
  SetTotalPower(power(lheroes, true), power(rheroes, false));
  // With false as the last argument the graph lists and maxima are set, but the stored MVP info
  // isn't touched.
  SortBattleGraphValueAndSelectMVP(true, &allyGraphs, false);
  SortBattleGraphValueAndSelectMVP(false, &enemyGraphs, false);
}

void BattleStageManager::SetGuildWarReplayDatas(const Shared<Proto::ResGuildWarReplay>& reply) {
  if (!reply || !reply->replay) {
    DataFault("guild-war replay reply without its replay");
    return;
  }
  const D::SArenaReplay& replay = *reply->replay;
  SetRandomSeed(replay.randomseed);
  // A missing side passes 0 and so gets the formation of tactic 1.
  SetFormation(replay.left ? replay.left->tacticid : 0, true);
  SetFormation(replay.right ? replay.right->tacticid : 0, false);
  SetGuildWarHeroListForReplay(replay.left ? replay.left->heroes : nullptr, true);
  SetGuildWarHeroListForReplay(replay.right ? replay.right->heroes : nullptr, false);
  // The spawn lists combine the formation cells with the deck index, so they are built only after
  // both have been set for their side.
  SetSpawnUnitListWithGuildWarHeros(true);
  SetSpawnUnitListWithGuildWarHeros(false);
}

// ---- MVP
// --------------------------------------------------------------------------------------------------

double BattleStageManager::GuildWarMVPScore(const Battle::BattleGraphValue& value,
                                            double totalDamage, double totalHit, double totalKills,
                                            double spawnedHP) {
  // The score is a sum of four parts, each a percentage weighted by its configured factor.
  const double atk = ConfigFactor("GB.AtkDmgCf");
  const double get = ConfigFactor("GB.GetDmgCf");
  const double heal = ConfigFactor("GB.HealCf");
  const double kill = ConfigFactor("GB.KillCf");
  // The hero's share of its side's total: 300 of 1200 damage is 25 percent, which a factor of 0.5
  // turns into 12.5. A total of 0 gives 0 and avoids the division.
  const double damagePart = totalDamage > 0 ? value.TotalDamage / totalDamage * 100.0 * atk : 0.0;
  const double hitPart = totalHit > 0 ? value.TotalHit / totalHit * 100.0 * get : 0.0;
  // Both shares need a positive total: without spawned HP the heal share is 0, not a division
  // by zero whose NaN would break the sort.
  const double healPart =
      totalHit > 0 && spawnedHP > 0
          ? (value.TotalHeal / totalHit) * (value.TotalHeal / spawnedHP) * 100.0 * heal
          : 0.0;
  // The total is a double, so the share keeps its fraction: 1 of 4 kills gives 25 before the
  // factor.
  const double killPart = totalKills > 0 ? value.Kills / totalKills * 100.0 * kill : 0.0;
  return damagePart + hitPart + healPart + killPart;
}

void BattleStageManager::SortBattleGraphValueAndSelectMVP(
    bool ally, const std::vector<Shared<Battle::BattleGraphValue>>* list, bool setMVP) {
  // A null list changes nothing, whereas an empty one clears the side's graph list and sets its
  // maxima to 0.
  if (!list) return;
  std::vector<Shared<Battle::BattleGraphValue>> graphs;
  for (const auto& value : *list) {
    if (value) graphs.push_back(value);
  }
  // Totals must be complete before the first score is computed, since each score is a share of
  // them. The maxima are kept per side for the stored values at the end.
  double td = 0, th = 0, tk = 0, maxDamage = 0, maxHit = 0, maxHeal = 0;
  for (const auto& value : graphs) {
    td += value->TotalDamage;
    th += value->TotalHit;
    tk += value->Kills;
    maxDamage = std::max(maxDamage, value->TotalDamage);
    maxHit = std::max(maxHit, value->TotalHit);
    maxHeal = std::max(maxHeal, value->TotalHeal);
  }
  const double spawned =
      ally ? Controller().SpawnedUnitTotalHP_Ally : Controller().SpawnedUnitTotalHP_Enemy;
  // Each score is computed once and kept beside its hero, so the sort compares fixed numbers and
  // reads no configuration.
  std::vector<std::pair<double, Shared<Battle::BattleGraphValue>>> scored;
  for (const auto& value : graphs) {
    scored.emplace_back(GuildWarMVPScore(*value, td, th, tk, spawned), value);
  }
  // Highest first; equal scores keep the list's order.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  graphs.clear();
  for (auto& [score, value] : scored) graphs.push_back(std::move(value));
  (ally ? GW_CurrentGraphList_Ally : GW_CurrentGraphList_Enemy) = graphs;

  // The list is sorted by now, so its front is the best hero. If the list is empty or the unit
  // isn't found below, the former MVP info stays.
  if (setMVP && !graphs.empty()) {
    const int32_t unitID = graphs.front()->unitID;
    Shared<UnitSpawnInfo> found;
    // Field units are searched before supporters, and a hit on the field skips the second list.
    for (const SpawnList& side :
         {ally ? CurrentSpawnInfo_Ally : CurrentSpawnInfo_Enemy,
          ally ? CurrentSupportSpawnInfo_Ally : CurrentSupportSpawnInfo_Enemy}) {
      if (found || !side) continue;
      for (const auto& entry : *side) {
        if (entry && entry->unitID == unitID) {
          found = entry;
          break;
        }
      }
    }
    if (found) {
      // If the hero record can't be produced, the MVP is still stored with nickname and skin but a
      // null hero, so readers must check it.
      auto hero = found->GetSHero();
      CurrentGuildWarMVPInfo =
          GuildWarMVPInfo{hero.ok() ? hero.value() : nullptr,
                          FindGuildWarNicknameWithUnitID(unitID, ally), found->GetSkinID()};
    }
  }
  (ally ? GW_CurrentMaxValueDamage_Ally : GW_CurrentMaxValueDamage_Enemy) = maxDamage;
  (ally ? GW_CurrentMaxValueHit_Ally : GW_CurrentMaxValueHit_Enemy) = maxHit;
  (ally ? GW_CurrentMaxValueHeal_Ally : GW_CurrentMaxValueHeal_Enemy) = maxHeal;
}
