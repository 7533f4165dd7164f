/*
 * Keeps the client's local settings and progress marks in PrefsManager, with one namespace for
 * each feature. Keys are built from fixed words, often joined with an id, an enum name or the
 * player id, and most readers name the value that counts when nothing is stored. Some setters call
 * PrefsManager::Save() at once, while others only set the value. The key spellings are the storage
 * format: a changed word, separator or enum name leaves the values already stored out of reach.
 */
#include "model/DataStorage/DataAreas.h"

#include <cstdlib>

#include "engine/base/datetime.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "model/DataStorage/Encodings.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/battle/LineupEntry.h"

namespace DataStorage {
namespace {

using Encodings::GetIntFlag;
using Encodings::GetNonZeroFlag;
using Encodings::SetIntFlag;

// Puts the number directly after the word: "A" and 12 give "A12", where Pair gives "A_12". Stored
// keys use both forms, so one cannot replace the other.
std::string Join(std::string_view word, int64_t number) {
  return std::string(word) + std::to_string(number);
}

// The pattern "{0}_{1}".
std::string Pair(std::string_view first, int64_t second) {
  return std::string(first) + "_" + std::to_string(second);
}

// Gives each player on the device a separate entry. The player id is read on every call, so the
// same word leads to another entry once the current player changes.
std::string PlayerKey(std::string_view word) { return Pair(word, Environment::GetPlayerID()); }

}  // namespace

// ---------------------------------------------------------------------------------------------
namespace DATA_PLAYINFO {

// Called for its side effect of refilling liRepresentative; the returned reference is not needed.
void ApplyOption() { LoadRepresentative(); }

// Resets only the campaign mode of the current player. The checksums and the representatives stay
// as they are.
void Reset() { SaveCampaignModeIsHard(false); }

void SaveCampaignModeIsHard(bool isHard) {
  SetIntFlag(Join(KEY_CAMPAIGN_MODE, Environment::GetPlayerID()), isHard);
  PrefsManager::Save();
}

bool LoadCampaignModeIsHard() {
  return GetIntFlag(Join(KEY_CAMPAIGN_MODE, Environment::GetPlayerID()), false);
}

// The key carries no player id, so the checksum is shared by all players on the device.
void SaveBalanceMD5(std::string_view md5) {
  PrefsManager::SetString(KEY_BALANCE_MD5, md5);
  PrefsManager::Save();
}

std::string LoadBalanceMD5() { return PrefsManager::GetString(KEY_BALANCE_MD5); }

void SaveLocalizeMD5(std::string_view md5) {
  PrefsManager::SetString(KEY_LOCALIZE_MD5, md5);
  PrefsManager::Save();
}

// Rebuilds the shared list on every call and returns a reference to it, so a list obtained earlier
// changes too and iterators into it become invalid. Empty places are skipped: stored ids 5, 0, 7
// give {5, 7}, so an index in the list is not the stored place.
const std::vector<int32_t>& LoadRepresentative() {
  liRepresentative.clear();
  for (int32_t i = 0; i < REPRESENTATIVE_COUNT; ++i) {
    int32_t id = PrefsManager::GetInt(Join(KEY_REPRESENTATIVE, i));
    if (id != 0) liRepresentative.push_back(id);
  }
  return liRepresentative;
}

}  // namespace DATA_PLAYINFO

// ---------------------------------------------------------------------------------------------
namespace DATA_TUTORIAL {

std::string Key(int32_t index) { return "TutorialIndex " + std::to_string(index); }

// Packs the steps into one number, with step i in bit i: if only steps 0 and 2 are done, the
// result is 1 + 4 = 5.
int64_t GetTutorialBitData() {
  // Shifted in unsigned 64 bits: step 63 lands in the sign bit.
  uint64_t bits = 0;
  for (int32_t i = 0; i < STEP_COUNT; ++i) {
    // The whole stored number is shifted, not just its lowest bit, so each step must hold 0 or 1,
    // which is all that the setters in this namespace write.
    bits |= static_cast<uint64_t>(static_cast<int64_t>(LoadTutorial(i))) << i;
  }
  return static_cast<int64_t>(bits);
}

// The reverse of GetTutorialBitData. It writes every step, zeros included, so the given bits
// replace the local progress instead of adding to it: 5 marks steps 0 and 2 as done and all others
// as not done.
void SetTutorialBitData(int64_t bits) {
  const auto u = static_cast<uint64_t>(bits);
  for (int32_t i = 0; i < STEP_COUNT; ++i) {
    PrefsManager::SetInt(Key(i), ((u >> i) & 1u) != 0 ? 1 : 0);
  }
}

// Clearing means finishing here: the step is stored as 1 and its key is not removed.
void ClearTutorial(int32_t index) { PrefsManager::SetInt(Key(index), 1); }

int32_t LoadTutorial(int32_t index) { return PrefsManager::GetInt(Key(index)); }

}  // namespace DATA_TUTORIAL

// ---------------------------------------------------------------------------------------------
namespace DATA_BATTLE {

void ApplyOption() {}

void SetAuto(bool on) { SetIntFlag(PlayerKey(KEY_AUTO), on); }
bool GetAuto() { return GetIntFlag(PlayerKey(KEY_AUTO), false); }
// In battle the speed is a step number kept for each player, not an on/off flag as in the maze and
// the dungeon.
void SetFast(int32_t step) { PrefsManager::SetInt(PlayerKey(KEY_FAST), step); }
int32_t GetFast() { return PrefsManager::GetInt(PlayerKey(KEY_FAST)); }

// The key is the name of the mode, so the member names of TroopModeType are part of the saved
// format. For PVE_RANKING the challenge id is added, so challenge 7 gives "PVE_RANKING_7" and each
// challenge keeps its own troop.
std::optional<std::string> TroopKey(TroopModeType mode) {
  std::string name = engine::enum_name(mode);
  if (mode != TroopModeType::PVE_RANKING) return name;
  // A PvE troop belongs to its challenge; without a challenge set up there is no troop to read
  // or keep.
  std::optional<int32_t> challenge = Environment::GetCurrentPveChallengeID();
  if (!challenge) return std::nullopt;
  return Pair(name, *challenge);
}

// A null list, or a mode without a key, leaves the saved troop untouched. A list without slots
// does overwrite it, with an empty text.
void SetTroop(TroopModeType mode, const SharedList<std::optional<Battle::HeroSelectValue>>& slots) {
  if (!slots) return;
  std::optional<std::string> key = TroopKey(mode);
  if (!key) return;
  std::string text;
  for (size_t i = 0; i < slots->size(); ++i) {
    // The separator is written for empty slots too, so the slots keep their positions: hero A,
    // nothing, hero B becomes "A;;B".
    if (i > 0) text += ';';
    if (const auto& slot = (*slots)[i]) text += slot->ToString();
  }
  PrefsManager::SetString(*key, text);
}

// Reads what SetTroop wrote, one slot for each part and in the same order. No key or no saved text
// gives a list without slots, so callers cannot count on a fixed length.
TroopSlots GetTroop(TroopModeType mode) {
  TroopSlots troop;
  std::optional<std::string> key = TroopKey(mode);
  if (!key) return troop;
  std::string text = PrefsManager::GetString(*key);
  if (text.empty()) return troop;
  for (const std::string& part : engine::split(text, ';')) {
    troop.push_back(Battle::HeroSelectValue::StringToValue(part));
  }
  return troop;
}

// Turns the saved troop into lineup text without building HeroSelectValue objects. Only the first
// two comma-separated fields of each slot are used; further fields are ignored.
std::optional<std::string> GetTroopToString(TroopModeType mode) {
  std::optional<std::string> key = TroopKey(mode);
  if (!key) return std::nullopt;
  std::vector<std::string> parts = engine::split(PrefsManager::GetString(*key), ';');
  std::string result;
  for (size_t i = 0; i < parts.size(); ++i) {
    std::vector<std::string> fields = engine::split(parts[i], ',');
    // A slot with fewer than two fields gives up the whole result, so callers get either every
    // slot or nullopt, never a part of the troop.
    if (fields.size() < 2) return std::nullopt;
    if (i > 0) result += ';';
    // The saved ids are spelt as they were stored (hero, then player).
    Battle::AppendLineupEntry(result, fields[0], fields[1]);
  }
  return result;
}

}  // namespace DATA_BATTLE

// ---------------------------------------------------------------------------------------------
namespace DATA_GACHA {

// The chosen property does not outlast this call: applying the options puts it back to None, just
// as Reset does.
void ApplyOption() { ClearCurrentProperty(); }
void Reset() { ClearCurrentProperty(); }

void SetCurrentProperty(PropertyType type) {
  PrefsManager::SetInt(KEY_CURRENT_PROPERTY, engine::to_underlying(type));
}

// The stored number is cast straight back to the enum, so the numbers of the PropertyType members
// are part of the saved format.
PropertyType GetCurrentProperty() {
  return static_cast<PropertyType>(
      PrefsManager::GetInt(KEY_CURRENT_PROPERTY, engine::to_underlying(PropertyType::None)));
}

void ClearCurrentProperty() { SetCurrentProperty(PropertyType::None); }

}  // namespace DATA_GACHA

// ---------------------------------------------------------------------------------------------
namespace DATA_CHATTING {
namespace {

std::string CountKey(std::string_view key) {
  return std::string(KEY_READ_COUNT) + std::string(key);
}
// Extends the count key with a suffix, so each chat key owns two entries: the read count and the
// time it was written.
std::string TimeKey(std::string_view key) { return CountKey(key) + std::string(KEY_TIME_SUFFIX); }

void StoreTimeNow(std::string_view key) {
  // Ticks are a 64-bit number, too large for SetInt, so they are kept as decimal text and parsed
  // again in GetReadInChattingTime.
  PrefsManager::SetString(TimeKey(key), std::to_string(Environment::GetServerNow().ticks()));
}

}  // namespace

int32_t GetReadInChattingCount(std::string_view key) { return PrefsManager::GetInt(CountKey(key)); }

// Without a readable stored time the current server time is returned but not stored, so repeated
// calls give later and later values until a count is written.
int64_t GetReadInChattingTime(std::string_view key) {
  std::string stored = PrefsManager::GetString(TimeKey(key));
  if (std::optional<int64_t> ticks = engine::parse_int64(stored)) return *ticks;
  return Environment::GetServerNow().ticks();
}

// Count and time are written together, so the time always belongs to the latest write of the
// count, even if the number stayed the same.
void SetReadInChattingCount(std::string_view key, int32_t count) {
  PrefsManager::SetInt(CountKey(key), count);
  StoreTimeNow(key);
}

void AddReadInChattingCount(std::string_view key, int32_t count) {
  // The sum goes through wrap_add because overflow of a plain signed addition is undefined in C++.
  PrefsManager::SetInt(CountKey(key), engine::wrap_add(GetReadInChattingCount(key), count));
  StoreTimeNow(key);
}

}  // namespace DATA_CHATTING

// ---------------------------------------------------------------------------------------------
namespace DATA_CASHSHOP {
namespace {

// One flag for each shop tab, found by the tab's name: the enum's numbers may change without
// losing flags, its names may not.
std::string ReddotKey(DefineCashShop::CashShopTabType tab) {
  return std::string(KEY_NEW_ITEM_REDDOT) + engine::enum_name(tab);
}

}  // namespace

bool GetNewItemReddot(DefineCashShop::CashShopTabType tab) {
  return GetNonZeroFlag(ReddotKey(tab), false);
}

void SetNewItemReddot(DefineCashShop::CashShopTabType tab, bool on) {
  SetIntFlag(ReddotKey(tab), on);
}

std::string GetLastStartDateTime() { return PrefsManager::GetString(KEY_LIMITED_LAST_START); }

void SetLastStartDateTime(std::string_view text) {
  PrefsManager::SetString(KEY_LIMITED_LAST_START, text);
}

}  // namespace DATA_CASHSHOP

// ---------------------------------------------------------------------------------------------
namespace DATA_MAZE {

// The hints are on by default, so they appear until the player turns them off through the DontShow
// functions below.
bool IsShowHealTile() { return GetIntFlag(KEY_SHOW_HEAL_TILE, true); }
bool IsShowReviveTile() { return GetIntFlag(KEY_SHOW_REVIVE_TILE, true); }
void DontShowHealPopup() { SetIntFlag(KEY_SHOW_HEAL_TILE, false); }
void DontShowRevivePopup() { SetIntFlag(KEY_SHOW_REVIVE_TILE, false); }

// Brings back the two hints only; zoom and speed are the player's settings and stay.
void Reset() {
  SetIntFlag(KEY_SHOW_HEAL_TILE, true);
  SetIntFlag(KEY_SHOW_REVIVE_TILE, true);
}

float GetZoomValue() { return PrefsManager::GetFloat(KEY_ZOOM, 1.0f); }
void SetZoomValue(float zoom) { PrefsManager::SetFloat(KEY_ZOOM, zoom); }
bool GetFast() { return GetIntFlag(KEY_FAST, false); }
void SetFast(bool fast) { SetIntFlag(KEY_FAST, fast); }

}  // namespace DATA_MAZE

// ---------------------------------------------------------------------------------------------
namespace DATA_PLAYRECORD {
namespace {

void SetIntFlagNow(std::string_view key, bool value) {
  SetIntFlag(key, value);
  PrefsManager::Save();
}

// Removes the entry instead of storing false, so readers fall back to their default. Without an
// entry it returns early and spares a needless Save().
void DeleteNow(std::string_view key) {
  if (!PrefsManager::HasKey(key)) return;
  PrefsManager::DeleteKey(key);
  PrefsManager::Save();
}

}  // namespace

void SetReadReview(bool read) { SetIntFlagNow(KEY_REVIEW, read); }
bool GetReadReview() { return GetIntFlag(KEY_REVIEW, false); }
void SetReadFirstReview(bool read) { SetIntFlagNow(KEY_FIRST_REVIEW, read); }
bool GetReadFirstReview() { return GetIntFlag(KEY_FIRST_REVIEW, false); }

void AddReviewCount(int32_t count) {
  PrefsManager::SetInt(KEY_REVIEW_COUNT, engine::wrap_add(GetReviewCount(), count));
  PrefsManager::Save();
}

int32_t GetReviewCount() { return PrefsManager::GetInt(KEY_REVIEW_COUNT); }

void ClearReview() { DeleteNow(KEY_REVIEW); }
void ClearReviewCount() { DeleteNow(KEY_REVIEW_COUNT); }

// Forgets the review mark and its count. The first-review mark, the banner date and the notices
// are not touched.
void Reset() {
  ClearReview();
  ClearReviewCount();
}

// Stores the device's current date without the time of day, which GetEnableImageBanner compares
// with the date at the time of its call.
void SetIgnoreImageBanner() {
  PrefsManager::SetString(KEY_IMAGEBANNER,
                          std::to_string(Environment::GetDeviceNow().date().ticks()));
  PrefsManager::Save();
}

bool GetEnableImageBanner() {
  // Year 1 when nothing usable is stored: the banners show.
  engine::DateTime hidden;
  std::optional<int64_t> ticks = engine::parse_int64(PrefsManager::GetString(KEY_IMAGEBANNER));
  // The ticks are checked against the range of DateTime before one is built from them. Negative or
  // too large numbers are treated like a missing entry.
  if (ticks && *ticks >= 0 && *ticks <= engine::DateTime::max_value().ticks()) {
    hidden = engine::DateTime(*ticks);
  }
  // Only the dates count, so this is a rest-of-the-day switch: banners hidden at 23:50 show again
  // from 00:00, ten minutes later.
  const engine::TimeSpan apart = Environment::GetDeviceNow().date() - hidden.date();
  // The distance is taken without its sign, so a device clock set back by a day or more also
  // brings the banners back instead of hiding them until the stored date is reached again.
  return std::llabs(apart.ticks()) >= engine::TimeSpan::kTicksPerDay;
}

void SetReadNotice(int32_t id, bool read) { SetIntFlagNow(Join(KEY_NOTICE, id), read); }
// True as soon as a state was stored, even the unread one. GetReadNotice gives false for both
// unread and unknown notices, and this call tells them apart.
bool HasNotice(int32_t id) { return PrefsManager::HasKey(Join(KEY_NOTICE, id)); }

bool GetReadNotice(int32_t id) {
  const std::string key = Join(KEY_NOTICE, id);
  return PrefsManager::HasKey(key) && PrefsManager::GetInt(key) == 1;
}

}  // namespace DATA_PLAYRECORD

// ---------------------------------------------------------------------------------------------
namespace DATA_GUILD {

void SetLevel(int32_t level) {
  PrefsManager::SetInt(KEY_LAST_LEVEL, level);
  PrefsManager::Save();
}

// Without a stored level 1 is assumed, so a first report of 1 shows nothing while a first report
// of 3 turns the effect on. Any difference counts, a lower level included. The comparison has to
// come before SetLevel, which overwrites the old level.
void UpdateLevel(int32_t level) {
  if (level != PrefsManager::GetInt(KEY_LAST_LEVEL, 1)) EnableGuildLevelupEffect(true);
  SetLevel(level);
}

void EnableGuildLevelupEffect(bool on) {
  SetIntFlag(KEY_LEVEL_UP, on);
  PrefsManager::Save();
}

bool IsShowGuildLevelupEffect() { return GetIntFlag(KEY_LEVEL_UP, false); }
void SetShowGuildWarContentHelp(bool on) { SetIntFlag(KEY_WAR_CONTENT_HELP, on); }
bool IsShowGuildWarContentHelp() { return GetIntFlag(KEY_WAR_CONTENT_HELP, false); }

// Uses SetLevel rather than UpdateLevel, so going back to level 1 does not itself turn on the
// level-up effect.
void Reset() {
  SetLevel(1);
  EnableGuildLevelupEffect(false);
  SetShowGuildWarContentHelp(false);
}

}  // namespace DATA_GUILD

// ---------------------------------------------------------------------------------------------
namespace DATA_DUNGEON {
namespace {

std::string TileKey(DefineDungeon::TILETYPE tile) {
  return std::string(KEY_SHOW_POPUP) + engine::enum_name(tile);
}

}  // namespace

// Popups, clear popups and door hints all default to true: a missing entry means the player has
// not dismissed that one yet.
bool IsShowTile(DefineDungeon::TILETYPE tile) { return GetIntFlag(TileKey(tile), true); }
void DontShowPopup(DefineDungeon::TILETYPE tile) { SetIntFlag(TileKey(tile), false); }
bool IsShowClearPopup(int32_t id) { return GetIntFlag(Join(KEY_SHOW_CLEAR_POPUP, id), true); }
void DontShowClearPopup(int32_t id) { SetIntFlag(Join(KEY_SHOW_CLEAR_POPUP, id), false); }
bool IsShowOpenDoor(int32_t id) { return GetIntFlag(Join(KEY_SHOW_OPEN_DOOR, id), true); }
void DontShowOpenDoor(int32_t id) { SetIntFlag(Join(KEY_SHOW_OPEN_DOOR, id), false); }
float GetZoomValue() { return PrefsManager::GetFloat(KEY_ZOOM, 1.0f); }
void SetZoomValue(float zoom) { PrefsManager::SetFloat(KEY_ZOOM, zoom); }
float GetMinimapZoomValue() { return PrefsManager::GetFloat(KEY_MINIMAP_ZOOM, 1.0f); }
void SetMiniMapZoomValue(float zoom) { PrefsManager::SetFloat(KEY_MINIMAP_ZOOM, zoom); }
bool IsFast() { return GetIntFlag(KEY_FAST, false); }
void SetFast(bool fast) { SetIntFlag(KEY_FAST, fast); }

// Turns the tile popups back on. The clear popups and door hints are stored by id and keep their
// state, as do zoom and speed.
void Reset() {
  constexpr auto kFirst = engine::to_underlying(DefineDungeon::TILETYPE::NORMAL);
  constexpr auto kLast = engine::to_underlying(DefineDungeon::TILETYPE::WALL_WIND);
  // Walks the enum by number, so it covers the tiles from NORMAL to WALL_WIND. A tile added after
  // WALL_WIND is reset only if kLast is moved along.
  for (int32_t t = kFirst; t <= kLast; ++t) {
    SetIntFlag(TileKey(static_cast<DefineDungeon::TILETYPE>(t)), true);
  }
}

}  // namespace DATA_DUNGEON

// ---------------------------------------------------------------------------------------------
namespace DATA_RACE {

void SetLastedReplay(int32_t sequence) {
  PrefsManager::SetInt(KEY_LASTED_REPLAY, sequence);
  PrefsManager::Save();
}

int32_t GetLastedReplay() { return PrefsManager::GetInt(KEY_LASTED_REPLAY); }
void Reset() { SetLastedReplay(0); }

}  // namespace DATA_RACE

// ---------------------------------------------------------------------------------------------
namespace DATA_RESET_EQUIP {

void SetResetEquipData(int32_t equipId, int32_t factionId) {
  PrefsManager::SetInt(KEY_EQUIP, equipId);
  PrefsManager::SetInt(KEY_FACTION, factionId);
}

// True for the one equip remembered by SetResetEquipData. Both the default and the value after
// Reset are -1, so -1 must not be used as a real equip id.
bool IsDontSelectionEquip(int32_t equipId) {
  return equipId == PrefsManager::GetInt(KEY_EQUIP, -1);
}
// Gives 0 if nothing was ever stored but -1 after Reset, so callers have to be ready for both.
int32_t GetFaction() { return PrefsManager::GetInt(KEY_FACTION, 0); }
void Reset() { SetResetEquipData(-1, -1); }

}  // namespace DATA_RESET_EQUIP

// ---------------------------------------------------------------------------------------------
namespace DATA_WORLDBOSS {

// The stored sense is reversed here: 1 means hidden, and the banner shows while 0 is read. The
// tutorial entries below work the same way.
bool IsShowBanner(int32_t id) { return PrefsManager::GetInt(Join(KEY_SHOW_BANNER, id)) == 0; }
void DontShowBanner(int32_t id) { PrefsManager::SetInt(Join(KEY_SHOW_BANNER, id), 1); }
bool IsShowTutorial(int32_t id) { return PrefsManager::GetInt(Join(KEY_SHOW_TUTORIAL, id)) == 0; }
void DontShowTutorial(int32_t id) { PrefsManager::SetInt(Join(KEY_SHOW_TUTORIAL, id), 1); }

}  // namespace DATA_WORLDBOSS

// ---------------------------------------------------------------------------------------------
namespace DATA_HOUSING {

float GetZoomValue() { return PrefsManager::GetFloat(KEY_ZOOM, 1.0f); }
void SetZoomValue(float zoom) { PrefsManager::SetFloat(KEY_ZOOM, zoom); }

}  // namespace DATA_HOUSING

// ---------------------------------------------------------------------------------------------
namespace DATA_ABILITY {

// The underscore keeps hero and slot apart: hero 1 slot 12 gives "Ability_Lock1_12" and hero 11
// slot 2 gives "Ability_Lock11_2", which would both end in 112 without it.
std::string LockKey(int32_t heroId, int32_t slot) {
  return "Ability_Lock" + std::to_string(heroId) + "_" + std::to_string(slot);
}

void SetLock(int32_t heroId, int32_t slot, bool locked) {
  SetIntFlag(LockKey(heroId, slot), locked);
}
bool GetLock(int32_t heroId, int32_t slot) { return GetIntFlag(LockKey(heroId, slot), false); }

// Keeps a choice of abilities that still waits for confirmation, until EndConfirm. There is one
// such record for the device, not one for each player, so the player id is stored with it and a
// new call replaces the previous record.
void SetConfirmData(int32_t heroTableId, std::span<const int32_t> abilitys) {
  SetIntFlag(KEY_WAIT_CONFIRM, true);
  PrefsManager::SetString(KEY_WAIT_CONFIRM_USER, std::to_string(Environment::GetPlayerID()));
  SetSelectHeroTableId(heroTableId);
  // The count sets how many numbered entries are valid. After a list of 5, a list of 3 leaves
  // entries 3 and 4 stored, but they are no longer read.
  PrefsManager::SetInt(KEY_CONFIRM_COUNT, static_cast<int32_t>(abilitys.size()));
  for (size_t i = 0; i < abilitys.size(); ++i) {
    PrefsManager::SetInt(Join(KEY_CONFIRM, static_cast<int64_t>(i)), abilitys[i]);
  }
}

// The flag alone is not enough: the stored player must be the current one, so another player on
// the same device is not asked to confirm a foreign choice.
bool IsWaitConfirm() {
  return PrefsManager::GetString(KEY_WAIT_CONFIRM_USER) ==
             std::to_string(Environment::GetPlayerID()) &&
         GetIntFlag(KEY_WAIT_CONFIRM, false);
}

int32_t GetSelecHeroTableId() { return PrefsManager::GetInt(KEY_SELECT_HERO); }
void SetSelectHeroTableId(int32_t id) { PrefsManager::SetInt(KEY_SELECT_HERO, id); }

// Reads as many entries as the stored count says, in the order they were saved. It does not check
// the player, so IsWaitConfirm should be asked first.
std::vector<int32_t> GetConfirmAbilityList() {
  std::vector<int32_t> ids;
  const int32_t count = PrefsManager::GetInt(KEY_CONFIRM_COUNT);
  for (int32_t i = 0; i < count; ++i) ids.push_back(PrefsManager::GetInt(Join(KEY_CONFIRM, i)));
  return ids;
}

// Ends the wait by resetting the flag, the count and the owner. The numbered entries and the
// selected hero id remain stored.
void EndConfirm() {
  SetIntFlag(KEY_WAIT_CONFIRM, false);
  PrefsManager::SetInt(KEY_CONFIRM_COUNT, 0);
  PrefsManager::SetString(KEY_WAIT_CONFIRM_USER, "");
}

void SetAlarm(bool on) { SetIntFlag(KEY_ALARM, on); }
bool IsOnAlarm() { return GetIntFlag(KEY_ALARM, true); }

}  // namespace DATA_ABILITY

// ---------------------------------------------------------------------------------------------
namespace DATA_DISMISS {

// Here the id comes before the word, unlike in the keys built with Join or Pair. A table id
// without an entry counts as selected.
std::string Key(int32_t tableId) { return std::to_string(tableId) + "_DissmissSelect"; }
bool IsSelect(int32_t tableId) { return GetIntFlag(Key(tableId), true); }
void SetSelect(int32_t tableId, bool selected) { SetIntFlag(Key(tableId), selected); }

}  // namespace DATA_DISMISS

// ---------------------------------------------------------------------------------------------
namespace DATA_PVERANK {

// One difficulty for the device, since the key carries neither a player id nor a challenge id.
int32_t GetDifficult() { return PrefsManager::GetInt(KEY_DIFFICULTY); }
void SetDifficult(int32_t difficulty) { PrefsManager::SetInt(KEY_DIFFICULTY, difficulty); }

}  // namespace DATA_PVERANK

}  // namespace DataStorage
