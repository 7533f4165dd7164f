// The battle statistics: per-slot totals of damage dealt, damage taken, healing and kills, the
// statistics text and the HP/MP text the finish requests carry, and the statistics popups.

#include <string>

#include "battle/BattleResultServices.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "engine/base/numeric.h"
#include "model/define/Versions.h"

using Battle::BattleGraphType;
using Battle::GameModeType;

namespace {

// Joins numbers in decimal with ";", appending to text.
template <class T>
void AppendNumber(std::string& text, T value) {
  // The separator goes in only when the text already holds something, so there is never a leading
  // ";": appending 5 and then 7 to an empty text gives "5;7".
  if (!text.empty()) text += ';';
  text += std::to_string(value);
}

}  // namespace

// Both ranges are half-open: the end slot no longer belongs to the side. In WORLDBOSS the allies
// hold slots 0 to 9 and the enemy side is the single slot 10. Both the statistics and the HP/MP
// text use these ranges, so changing one moves slots in both.
InGameController::GraphSideRanges InGameController::GraphRangesOf(GameModeType _eMode) {
  switch (_eMode) {
    case GameModeType::GUILD_WAR:
      return {0, 20, 20, 40};
    case GameModeType::PVE_RANKING:
      return {0, 10, 10, 20};
    case GameModeType::WORLDBOSS:
      return {0, 10, 10, 11};
    default:
      return {0, 5, 5, 10};
  }
}

double InGameController::GetBattleGraphFloatValue(int32_t _nPosition,
                                                  BattleGraphType _eType) const {
  // A position outside the list, a null slot and a type without a total all read as 0.0, so
  // callers need no check of their own.
  if (_nPosition < 0 || static_cast<size_t>(_nPosition) >= m_lisGraphValue.size()) return 0.0;
  const Battle::BattleGraphValue* slot = m_lisGraphValue[static_cast<size_t>(_nPosition)].get();
  if (slot == nullptr) return 0.0;
  switch (_eType) {
    case BattleGraphType::DAMAGE:
      return slot->TotalDamage;
    case BattleGraphType::HEAL:
      return slot->TotalHeal;
    case BattleGraphType::HIT:
      return slot->TotalHit;
    default:
      return 0.0;
  }
}

namespace {

// The entries are copied as pointers, so the slice shares its records with the source and later
// changes to the totals show in both. Null entries stay in place. A range past the end is cut
// short: 5 to 10 over a list of 7 gives two entries.
InGameController::GraphList SliceOf(const InGameController::GraphList& all, int32_t first,
                                    int32_t end) {
  InGameController::GraphList out;
  for (int32_t k = first; k < end && static_cast<size_t>(k) < all.size(); ++k) {
    out.push_back(all[static_cast<size_t>(k)]);
  }
  return out;
}

}  // namespace

namespace {

// One side's slots of the mode's layout.
InGameController::GraphList SideOf(const InGameController::GraphList& all, GameModeType mode,
                                   bool player) {
  const InGameController::GraphSideRanges r = InGameController::GraphRangesOf(mode);
  return player ? SliceOf(all, r.allyFirst, r.allyEnd) : SliceOf(all, r.enemyFirst, r.enemyEnd);
}

}  // namespace

InGameController::GraphList InGameController::GetBattleGraphValueList(bool _bPlayer) const {
  // CAMPAIN has no case in GraphRangesOf and takes the default layout, allies 0 to 4 and enemies 5
  // to 9, whatever mode is running.
  return SideOf(m_lisGraphValue, GameModeType::CAMPAIN, _bPlayer);
}
InGameController::GraphList InGameController::GetBattleGraphValueList_ForPveRanking(
    bool _bPlayer) const {
  return SideOf(m_lisGraphValue, GameModeType::PVE_RANKING, _bPlayer);
}
InGameController::GraphList InGameController::GetBattleGraphValueList_ForGuildWar(
    bool _bPlayer) const {
  return SideOf(m_lisGraphValue, GameModeType::GUILD_WAR, _bPlayer);
}
InGameController::GraphList InGameController::GetBattleGraphValueList_ForWorldBoss(
    bool _bPlayer) const {
  return SideOf(m_lisGraphValue, GameModeType::WORLDBOSS, _bPlayer);
}

// The numbers run flat, slot by slot: damage, hit, heal, with kills in front in guild war. Nothing
// in the list marks which form it has, so a reader must know the mode to split it.
std::vector<int64_t> InGameController::GetBattleGraphIntValueList() const {
  const bool guildWar = CurrentMode_IsGuildWar();
  std::vector<int64_t> out;
  out.reserve(m_lisGraphValue.size() * (guildWar ? 4 : 3));
  for (const auto& record : m_lisGraphValue) {
    // A null slot still writes its numbers, taken from a default record. Skipping it would shift
    // the later slots, which begin at index times 3, or times 4 in guild war.
    const Battle::BattleGraphValue empty;
    const Battle::BattleGraphValue& v = record ? *record : empty;
    if (guildWar) out.push_back(v.Kills);
    out.push_back(engine::trunc_to_int64(v.TotalDamage));
    out.push_back(engine::trunc_to_int64(v.TotalHit));
    out.push_back(engine::trunc_to_int64(v.TotalHeal));
  }
  return out;
}

std::string InGameController::GetBattleGraphData() const {
  std::string text;
  for (int64_t n : GetBattleGraphIntValueList()) AppendNumber(text, n);
  return text;
}

// The two lists must be different objects, because the paste list is cleared before the source is
// read. A null source leaves the paste list as it was.
void InGameController::CopyGraphList(const GraphList* _listCopy, GraphList& _listPaste) {
  if (_listCopy == nullptr) return;
  // The paste list is a reference: a list that did not exist yet is the one filled here, so the
  // copy is never lost.
  _listPaste.clear();
  // Each record is made anew, so later changes to the source do not reach the copy. A null entry
  // becomes a default record, which leaves no nulls in the paste list.
  for (const auto& record : *_listCopy) {
    _listPaste.push_back(
        std::make_shared<Battle::BattleGraphValue>(record ? *record : Battle::BattleGraphValue{}));
  }
}

namespace {

// The first unit of the list at the slot, or none.
const CharacterBase* UnitAtSlot(const std::vector<engine::Ref<CharacterBase>>& list, int32_t slot) {
  for (const auto& ref : list) {
    const CharacterBase* unit = ref.get();
    if (unit != nullptr && unit->PositionNumber == slot) return unit;
  }
  return nullptr;
}

// ratio x scale in single precision, truncated toward zero; 0 for a maximum of 0.
int32_t RatioOf(float cur, float max, int32_t scale) {
  // Written as two negated comparisons, the test also catches a NaN maximum, which would otherwise
  // reach the conversion to an integer. For example, 1 of 3 at scale 1000 is 333.3 and returns
  // 333.
  if (!(max > 0.0f) && !(max < 0.0f)) return 0;
  return engine::trunc_to_int32(static_cast<double>(cur / max * static_cast<float>(scale)));
}

}  // namespace

// Writes an HP ratio and an MP ratio for each slot, allies first, then enemies. Empty slots write
// their pair too, so the count depends on the mode alone: 20 numbers in the default layout, 80 in
// guild war.
std::string InGameController::GetUnitHPMPString() const {
  using ZKShare::Define::GameValue::MAX_HP_RATIO;
  using ZKShare::Define::GameValue::MAX_MP_RATIO;
  const GraphSideRanges r = GraphRangesOf(CurrentGameMode());
  const bool guildWar = CurrentMode_IsGuildWar();
  const BattleStageManager* stage = BattleStageManager::Instance();
  std::string text;
  auto side = [&](bool ally, int32_t first, int32_t end) {
    const auto& units = ally ? Units_Allies_Main : Units_Enemies_Main;
    const auto& supportUse =
        ally ? stage->CurrentSupportSlotUseInfo_Ally : stage->CurrentSupportSlotUseInfo_Enemy;
    for (int32_t slot = first; slot < end; ++slot) {
      // Units are matched by PositionNumber, not by their index in the list, so enemy units are
      // found only if their numbers start at the side's first slot.
      if (const CharacterBase* unit = UnitAtSlot(units, slot)) {
        AppendNumber(text, RatioOf(unit->CurHP, unit->MaxHP(), MAX_HP_RATIO));
        AppendNumber(text, RatioOf(unit->CurMP, unit->MaxMP(), MAX_MP_RATIO));
        continue;
      }
      // A used guild-war support slot whose unit has left the main list reports full HP.
      const int32_t supportIndex = slot - first - 10;
      // The support slots are those from the eleventh of a side on. Ally slot 12 gives index 2 and
      // enemy slot 30, with its side starting at 20, gives 0; the first ten slots give a negative
      // index and never count as support.
      const bool usedSupport = guildWar && supportIndex >= 0 &&
                               static_cast<size_t>(supportIndex) < supportUse.size() &&
                               supportUse[static_cast<size_t>(supportIndex)];
      AppendNumber(text, usedSupport ? MAX_HP_RATIO : 0);
      AppendNumber(text, 0);
    }
  };
  side(true, r.allyFirst, r.allyEnd);
  side(false, r.enemyFirst, r.enemyEnd);
  return text;
}

void InGameController::ShowBattleGraph(bool _bWin) {
  BattleResultServices* services = BattleResultServices::Installed;
  // Without installed services there is nobody to show the popup, and the call does nothing.
  if (services == nullptr) return;
  const BattleStageManager* stage = BattleStageManager::Instance();
  const bool selectReplay =
      stage->CurrentBattleState_Origin == Battle::BattleStateType::REPLAY_SELECT;
  const GameModeType mode = CurrentGameMode();
  BattleResultServices::GraphPopup popup;
  popup.win = _bWin;
  popup.selectReplay = selectReplay;
  switch (mode) {
    case GameModeType::WORLDBOSS:
      popup.name = "BattleGraphPopup_WorldBoss";
      break;
    case GameModeType::GUILD_WAR:
      popup.name = "BattleGraphPopup_GuildWar";
      break;
    // PVE_RANKING also lands here; its larger sides reach the popup through the lists, not through
    // the name.
    default:
      popup.name = "BattleGraphPopup";
      break;
  }
  if (mode == GameModeType::GUILD_WAR) {
    // The ally panel is the player's own when the ally guild is unnamed or is the player's guild.
    const auto& ally = stage->CurrentGuildWarGuildInfo_Ally;
    const bool allyIsOurs = ally.guildName.empty() || ally.guildName == services->PlayerGuildName();
    // The second flag is the negation of the first, so exactly one panel is marked as the player's
    // own. Guild war hands over guild records only and leaves the two slot lists unfilled.
    popup.guilds = {{ally, allyIsOurs}, {stage->CurrentGuildWarGuildInfo_Enemy, !allyIsOurs}};
  } else {
    popup.ally = SideOf(m_lisGraphValue, mode, true);
    popup.enemy = SideOf(m_lisGraphValue, mode, false);
  }
  services->ShowBattleGraph(popup);
}
