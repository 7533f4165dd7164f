/*
 * Answers questions about a dungeon tile from its kind plus a handful of facts: does it stop the
 * party, what does it sound like, which colour does it take. The switches that decide work only on
 * the values passed in. The overloads taking a point collect those values from DungeonManager, the
 * popup switches and the tables, then hand over to the deciding form. Nothing is stored here, so
 * an answer can change as soon as the dungeon's records do. The three play methods share one
 * helper that looks the clip up and sends it to the audio manager.
 */
#include "screens/dungeon/DungeonFunction.h"

#include <string>

#include "battle/presentation/AudioManager.h"
#include "content/dungeon/DungeonManager.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/registry/Dungeon.h"
#include "tables/rows/DungeonTables.h"

using DefineDungeon::DungeonColorType;
using DefineDungeon::SHOWTYPE;
using DefineDungeon::TILETYPE;
using DefineDungeon::TILEVIEWTYPE;

namespace {

// Both ends are included, and the comparison follows the order in which TILETYPE declares its
// kinds. Moving or inserting a kind there changes which tiles StopRule catches.
bool DungeonFunctionBetween(TILETYPE kind, TILETYPE first, TILETYPE last) {
  return kind >= first && kind <= last;
}

void DungeonFunctionPlay(TILETYPE kind, DungeonFunction::SoundMoment moment) {
  const std::optional<DungeonFunction::TileSound> sound = DungeonFunction::GetSound(kind, moment);
  // A kind without a clip for this moment is silent. The quitting test comes before Instance() so
  // that the audio manager is not fetched during shutdown.
  if (!sound || AudioManager::IsQuitting()) return;
  AudioManager::Instance()->Play(sound->bundle, TrackPlayType::SFX, std::string(sound->name), false,
                                 false, 1.0f);
}

}  // namespace

// ---- Stop rule ----------------------------------------------------------------------------------

bool DungeonFunction::StopRule(TILETYPE kind, const StopFacts& facts) {
  // The two ranges stop the party whatever the facts say. A kind inside them never reaches the
  // switch, so a conditional case added below for such a kind would have no effect.
  if (DungeonFunctionBetween(kind, TILETYPE::BATTLE, TILETYPE::WALL)) return true;
  if (DungeonFunctionBetween(kind, TILETYPE::MATE, TILETYPE::CLIENT_FREEZE)) return true;
  switch (kind) {
    case TILETYPE::BOMBCLEAR:
      return true;
    case TILETYPE::BROKEN:
      // The party halts at a broken tile only while its explanation is still switched on;
      // afterwards it walks through.
      return facts.brokenPopupOn;
    case TILETYPE::BOMB:
      // A bomb tile stops the party only when no countdown is running. With three steps left,
      // bombRunning is true and the party passes.
      return !facts.bombRunning;
    case TILETYPE::WALL_FIRE:
    case TILETYPE::WALL_NATURAL:
    case TILETYPE::WALL_WATER:
    case TILETYPE::WALL_WIND:
      // An element wall blocks until a hero holds it at that point.
      return !facts.wallHeld;
    default:
      return false;
  }
}

bool DungeonFunction::IsStopTile(TILETYPE kind, GridPoint point) {
  // All three facts are gathered whatever the kind, although StopRule reads at most one of them
  // for a given tile.
  StopFacts facts;
  facts.brokenPopupOn = DataStorage::DATA_DUNGEON::IsShowTile(TILETYPE::BROKEN);
  const DungeonManager* dungeon = DungeonManager::Instance();
  // A count of 1 still counts as running; 0 means no bomb is active.
  facts.bombRunning = dungeon->m_bombCount >= 1;
  facts.wallHeld = dungeon->m_wallHeroDic.contains(point);
  return StopRule(kind, facts);
}

// ---- Sounds -------------------------------------------------------------------------------------

std::optional<DungeonFunction::TileSound> DungeonFunction::GetSound(TILETYPE kind,
                                                                    SoundMoment moment) {
  // The press sound, and the one after the effect, which is also the sound as a target.
  struct Row {
    std::string_view press;
    std::string_view after;
  };
  // Both names start out empty, and an empty name means silence at that moment.
  Row row;
  switch (kind) {
    case TILETYPE::BATTLE:
    case TILETYPE::BATTLEBOSS:
      row = {"Effect_Battle_Start", {}};
      break;
    case TILETYPE::REVIVAL:
      row = {{}, "Dungeon_Revival"};
      break;
    case TILETYPE::HEAL:
      row = {{}, "Dungeon_Heal"};
      break;
    case TILETYPE::BUFFATK:
    case TILETYPE::BUFFDEFENCE:
      row = {{}, "Dungeon_Buff"};
      break;
    case TILETYPE::DEBUFFATK:
    case TILETYPE::DEBUFFDEFENCE:
    case TILETYPE::BUFFRESET:
      row = {{}, "Dungeon_Debuff"};
      break;
    case TILETYPE::RANDOMREWARD:
      row = {"Effect_Reward", {}};
      break;
    case TILETYPE::ESCAPE:
    case TILETYPE::COINREWARD:
    case TILETYPE::CONDITIONREWARD:
      row = {{}, "Effect_Reward"};
      break;
    case TILETYPE::JAIL:
    case TILETYPE::CLIENT_FREEZE:
      row = {{}, "Dungeon_Jail_Frozen"};
      break;
    case TILETYPE::TRAP:
      row = {"Dungeon_Trap", {}};
      break;
    case TILETYPE::BOMB:
      row = {{}, "Hit_Expls"};
      break;
    default:
      return std::nullopt;
  }
  // As a target, a kind uses its press clip if it has one and its after clip otherwise. BATTLE as
  // a target gives "Effect_Battle_Start", HEAL gives "Dungeon_Heal", while HEAL on Press finds an
  // empty name and yields nothing.
  std::string_view name = moment == SoundMoment::Press ? row.press
                          : moment == SoundMoment::Target
                              ? (row.press.empty() ? row.after : row.press)
                              : row.after;
  if (name.empty()) return std::nullopt;
  // The bundle is chosen by clip name: the explosion comes from the unit effects, the other clips
  // from the UI effects. The returned name views a string literal, so it stays valid after the
  // local row is gone.
  return TileSound{name, name == "Hit_Expls" ? AssetBundleType::Sfx_Unit : AssetBundleType::Sfx_UI};
}

void DungeonFunction::PlayPressSoundTile(TILETYPE kind) {
  DungeonFunctionPlay(kind, SoundMoment::Press);
}
void DungeonFunction::PlayPressAfterSoundTile(TILETYPE kind) {
  DungeonFunctionPlay(kind, SoundMoment::PressAfter);
}
void DungeonFunction::PlaySoundTarget(TILETYPE kind) {
  DungeonFunctionPlay(kind, SoundMoment::Target);
}

// ---- Show type and records ----------------------------------------------------------------------

SHOWTYPE DungeonFunction::GetShowType(SHOWTYPE prevShowType) {
  // Applying this twice gives the same result as once: HIDE becomes LIGHT, and LIGHT falls to the
  // default and stays.
  switch (prevShowType) {
    case SHOWTYPE::SUPERLIGHT:
    case SHOWTYPE::DEEPHIDE:
    case SHOWTYPE::HIDE:
      return SHOWTYPE::LIGHT;
    default:
      return prevShowType;
  }
}

bool DungeonFunction::IsSeeTile(GridPoint point) {
  return DungeonManager::Instance()->IsSeeTile(point);
}

bool DungeonFunction::IsUsedTile(GridPoint point) {
  return DungeonManager::Instance()->IsUseTile(point);
}

bool DungeonFunction::IsBroken(TILETYPE kind, GridPoint point) {
  // The kind is tested first, so other tiles never cause a lookup in the used records.
  return kind == TILETYPE::BROKEN && IsUsedTile(point);
}

bool DungeonFunction::IsViewReward(GridPoint point) {
  const auto* rows =
      TableManager::Dungeon::DungeonReward::FindMany(DungeonManager::Instance()->GetDungeonID());
  // A dungeon without reward rows is an ordinary case and reads as not shown.
  if (!rows) return false;
  for (const auto& row : *rows) {
    // Null entries are skipped. The first row at the point settles the answer even when its flag
    // is false, so a second row for the same point is never consulted.
    if (row && row->PositionX == point.x && row->PositionY == point.y) return row->MiniMapView;
  }
  return false;
}

// ---- Colours ------------------------------------------------------------------------------------

engine::Color DungeonFunction::GetColor(TILETYPE kind, TILEVIEWTYPE viewType,
                                        DungeonColorType colorType, const ColorFacts& facts) {
  // A used tile is spent unless its row keeps it. With used and tileKeep both true, spent is false
  // and a good tile stays green in the seen views.
  const bool spent = facts.used && !facts.tileKeep;
  // In USEVIEW a colour needs all three: the tile was used, its row keeps it, and its row shows
  // the object after use.
  const bool keptView = facts.used && facts.usedViewType && facts.tileKeep;
  const bool seenView = viewType == TILEVIEWTYPE::NONE || viewType == TILEVIEWTYPE::AFTERVIEW;
  const bool useView = viewType == TILEVIEWTYPE::USEVIEW;
  // The good kinds show green while there is something to take, the bad ones red once seen.
  const auto good = [&] {
    if (seenView) return facts.seen && !spent ? GREEN_ALERT : BASE_COLOR;
    if (useView) return keptView ? GREEN_ALERT : BASE_COLOR;
    return BASE_COLOR;
  };
  const auto bad = [&] {
    // Unlike the good kinds, being spent does not matter here: a seen trap that was used and not
    // kept is still red, where a heal tile in the same state returns to the base colour.
    if (seenView) return facts.seen ? RED_ALERT : BASE_COLOR;
    if (useView) return keptView ? RED_ALERT : BASE_COLOR;
    return BASE_COLOR;
  };
  switch (kind) {
    case TILETYPE::JAIL:
    case TILETYPE::CLIENT_FREEZE:
      // Only the jailed hero counts. Neither the fog nor the view type is looked at.
      return facts.jailed ? FREEZE_ALERT : BASE_COLOR;
    case TILETYPE::CONDITIONREWARD:
      // On the full map a flagged reward is highlighted even when it is unseen or already taken,
      // because the flag is tested first. This branch also ignores the view type, which matters
      // again for the other colour types through good().
      if (colorType == DungeonColorType::FULLMAP) {
        if (facts.viewReward) return REWARD_VIEW_COLOR;
        return facts.seen && !spent ? GREEN_ALERT : BASE_COLOR;
      }
      return good();
    case TILETYPE::REVIVAL:
    case TILETYPE::HEAL:
    case TILETYPE::BUFFATK:
    case TILETYPE::BUFFDEFENCE:
    case TILETYPE::RANDOMREWARD:
    case TILETYPE::ESCAPE:
    case TILETYPE::EXPLORE:
    case TILETYPE::COINREWARD:
    case TILETYPE::MATE:
    case TILETYPE::BOMBCLEAR:
      return good();
    case TILETYPE::WALL:
    case TILETYPE::BLOCK:
      // The minimap draws walls and blocks without asking the fog. Elsewhere they must be seen,
      // unspent and in a NONE or AFTERVIEW view to stand out.
      if (colorType == DungeonColorType::MINIMAP) return WALL_COLOR;
      return seenView && facts.seen && !spent ? WALL_COLOR : BASE_COLOR;
    case TILETYPE::WALL_FIRE:
    case TILETYPE::WALL_NATURAL:
    case TILETYPE::WALL_WATER:
    case TILETYPE::WALL_WIND:
      return WALL_COLOR;
    case TILETYPE::BROKEN:
      // The clear colour has zero alpha, so a used broken tile is drawn fully transparent rather
      // than in the base colour.
      return facts.used ? CLEAR_COLOR : BASE_COLOR;
    case TILETYPE::BATTLE:
    case TILETYPE::BATTLEBOSS:
    case TILETYPE::DEBUFFATK:
    case TILETYPE::DEBUFFDEFENCE:
    case TILETYPE::MOVEUP:
    case TILETYPE::MOVEDOWN:
    case TILETYPE::MOVELEFT:
    case TILETYPE::MOVERIGHT:
    case TILETYPE::TRAP:
    case TILETYPE::BUFFRESET:
    case TILETYPE::BOMB:
      return bad();
    default:
      return BASE_COLOR;
  }
}

engine::Color DungeonFunction::GetColor(GridPoint point, int32_t tileId, TILEVIEWTYPE viewType,
                                        TILETYPE kind, DungeonColorType colorType) {
  ColorFacts facts;
  facts.seen = IsSeeTile(point);
  facts.used = IsUsedTile(point);
  // If no tile row exists both flags stay false, so a used tile then counts as spent.
  if (const TableData::TableData_Dungeontile* row =
          TableManager::Dungeon::DungeonTile::Find(tileId)) {
    facts.tileKeep = row->TileKeep;
    facts.usedViewType = row->UsedViewType;
  }
  facts.jailed = DungeonManager::Instance()->IsJailUnit(point);
  // The reward rows are searched one by one, so this is done only for the single combination in
  // which the colour rule reads the flag.
  facts.viewReward = colorType == DungeonColorType::FULLMAP && kind == TILETYPE::CONDITIONREWARD &&
                     IsViewReward(point);
  return GetColor(kind, viewType, colorType, facts);
}
