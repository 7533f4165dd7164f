#pragma once
// The remembered choices of the feature screens, one namespace per area: campaign mode and
// checksums, tutorial steps, battle auto, speed and troops, the property gacha, chat read counts,
// cash shop red dots, labyrinth, store reviews and notices, guild, dungeon, race, equipment reset,
// world boss, housing, abilities, bulk dismissal and PvE ranking.
//
// Almost every key is per device. The battle auto and speed keys and the campaign mode key carry
// the logged-in player's id; the pending ability re-roll keeps the player's id as a value. Numbers
// inside keys are decimal without padding.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "model/PropertyType.h"
#include "model/battle/HeroSelectValue.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "model/content/shop/DefineCashShop.h"

namespace DataStorage {

namespace DATA_PLAYINFO {

inline constexpr std::string_view KEY_CAMPAIGN_MODE = "USER_CAMPAIGN_MODE";  // + player id
inline constexpr std::string_view KEY_BALANCE_MD5 = "BalanceMD5Key";
inline constexpr std::string_view KEY_LOCALIZE_MD5 = "localizeMD5";
// + 0 to 4
inline constexpr std::string_view KEY_REPRESENTATIVE = "option_data_playerinfo_user_key_";
inline constexpr int32_t REPRESENTATIVE_COUNT = 5;

// The representative hero ids last loaded.
inline std::vector<int32_t> liRepresentative;

// Reloads the representative list.
void ApplyOption();
// Stores normal mode for the campaign.
void Reset();

// Whether the campaign screen shows hard mode, per player; saved at once.
void SaveCampaignModeIsHard(bool isHard);
bool LoadCampaignModeIsHard();
// The checksum of the balance tables last loaded; saved at once.
void SaveBalanceMD5(std::string_view md5);
std::string LoadBalanceMD5();
// The checksum of the localization download; saved at once.
void SaveLocalizeMD5(std::string_view md5);
// Refills liRepresentative with the non-zero representative hero ids, in key order.
const std::vector<int32_t>& LoadRepresentative();

}  // namespace DATA_PLAYINFO

namespace DATA_TUTORIAL {

inline constexpr int32_t STEP_COUNT = 64;

// The key of a tutorial step: "TutorialIndex " and the step.
std::string Key(int32_t index);
// Step i's stored flag as bit i.
int64_t GetTutorialBitData();
// Stores 1 for every step whose bit is set and 0 for the others.
void SetTutorialBitData(int64_t bits);
// Marks the step done.
void ClearTutorial(int32_t index);
// The step's stored integer; 0 when absent.
int32_t LoadTutorial(int32_t index);

}  // namespace DATA_TUTORIAL

namespace DATA_BATTLE {

// The troop keys: a troop is stored under its mode's name.
// clang-format off
#define ZK_ENUM_DataStorage_DATA_BATTLE_TroopModeType(X)                                      \
  X(NONE, 0) X(CAMPAIN, 1) X(CAMPAIN_CLEAR, 2) X(DEMO, 3) X(TOWER, 4) X(TOWER_FIRE, 5)        \
  X(TOWER_WIND, 6) X(TOWER_NATURE, 7) X(TOWER_WATER, 8) X(ARENA, 9) X(ARENA_HIGH, 10)         \
  X(MAZE, 11) X(GUILD_HUNT, 12) X(GUILD_BATTLE, 13) X(DUNGEON, 14) X(WORLDBOSS, 15)           \
  X(PVE_RANKING, 16) X(EVENT_BOSS, 17) X(LAST, 18)
// clang-format on
ENGINE_ENUM(TroopModeType, int32_t, ZK_ENUM_DataStorage_DATA_BATTLE_TroopModeType)

// A troop's slots in order; an entry without a value is a slot that named nothing.
using TroopSlots = std::vector<std::optional<Battle::HeroSelectValue>>;

inline constexpr std::string_view KEY_AUTO = "auto";  // "{0}_{1}" with the player id
inline constexpr std::string_view KEY_FAST = "fast";  // "{0}_{1}" with the player id

// Nothing to apply at login.
void ApplyOption();

// Whether battles run on auto, per player.
void SetAuto(bool on);
bool GetAuto();
// The battle speed step, per player.
void SetFast(int32_t step);
int32_t GetFast();

// The key of a mode's troop: the mode's name, for PVE_RANKING "{0}_{1}" of the name and the id
// of the PvE challenge being set up; none for PVE_RANKING while no challenge is set up.
std::optional<std::string> TroopKey(TroopModeType mode);
// Stores the slots' texts joined by ";"; a missing slot list stores nothing, and so does
// PVE_RANKING without a challenge.
void SetTroop(TroopModeType mode, const SharedList<std::optional<Battle::HeroSelectValue>>& slots);
// The stored troop; an empty list when none is stored.
TroopSlots GetTroop(TroopModeType mode);
// The stored troop as request text: per slot the empty text for hero 0, the hero id for an own
// hero and "r", lender, ".", hero id for a lent one, joined by ";". None when no troop is stored
// or a slot does not have both ids.
std::optional<std::string> GetTroopToString(TroopModeType mode);

}  // namespace DATA_BATTLE

namespace DATA_GACHA {

inline constexpr std::string_view KEY_CURRENT_PROPERTY = "current_property";

// Forgets the property chosen last, at every login.
void ApplyOption();
void Reset();

void SetCurrentProperty(PropertyType type);
PropertyType GetCurrentProperty();
void ClearCurrentProperty();

}  // namespace DATA_GACHA

namespace DATA_CHATTING {

inline constexpr std::string_view KEY_READ_COUNT = "read_in_chatcount";  // + channel key
inline constexpr std::string_view KEY_TIME_SUFFIX = "_TIME";

// The messages already read in the channel; 0 when absent.
int32_t GetReadInChattingCount(std::string_view key);
// The ticks of the last change of that count; the current server time when none is stored (or
// the stored text is not a number).
int64_t GetReadInChattingTime(std::string_view key);
// Stores the count and the current server time.
void SetReadInChattingCount(std::string_view key, int32_t count);
// Adds to the stored count and stores the current server time.
void AddReadInChattingCount(std::string_view key, int32_t count);

}  // namespace DATA_CHATTING

namespace DATA_CASHSHOP {

inline constexpr std::string_view KEY_NEW_ITEM_REDDOT = "CashShopNewItemReddot";  // + tab name
inline constexpr std::string_view KEY_LIMITED_LAST_START = "LimitedLastStartDateTime";

// Whether the tab shows its new-item red dot; off by default.
bool GetNewItemReddot(DefineCashShop::CashShopTabType tab);
void SetNewItemReddot(DefineCashShop::CashShopTabType tab, bool on);
// The start time of the last limited offer seen, as the cash shop formats it; empty by default.
std::string GetLastStartDateTime();
void SetLastStartDateTime(std::string_view text);

}  // namespace DATA_CASHSHOP

namespace DATA_MAZE {

inline constexpr std::string_view KEY_SHOW_HEAL_TILE = "ShowHealTilePopup";
inline constexpr std::string_view KEY_SHOW_REVIVE_TILE = "ShowReviveTilePopup";
inline constexpr std::string_view KEY_ZOOM = "MazeZoomValue";
inline constexpr std::string_view KEY_FAST = "MazeFast";

bool IsShowHealTile();
bool IsShowReviveTile();
void DontShowHealPopup();
void DontShowRevivePopup();
// Shows both popups again.
void Reset();
float GetZoomValue();
void SetZoomValue(float zoom);
bool GetFast();
void SetFast(bool fast);

}  // namespace DATA_MAZE

namespace DATA_PLAYRECORD {

inline constexpr std::string_view KEY_REVIEW = "play_record_review";
inline constexpr std::string_view KEY_FIRST_REVIEW = "play_record_first_review";
inline constexpr std::string_view KEY_REVIEW_COUNT = "play_record_review_count";
inline constexpr std::string_view KEY_IMAGEBANNER = "play_record_imagebanner_enable";
inline constexpr std::string_view KEY_NOTICE = "play_record_notice_";  // + notice id

// Every writer saves the store at once.
void SetReadReview(bool read);
bool GetReadReview();
void SetReadFirstReview(bool read);
bool GetReadFirstReview();
void AddReviewCount(int32_t count);
int32_t GetReviewCount();
// Delete their key when it is present.
void ClearReview();
void ClearReviewCount();
void Reset();
// Hides the login image banners for the rest of the device's day.
void SetIgnoreImageBanner();
// Whether the banners may show: not hidden on the device's current day.
bool GetEnableImageBanner();
void SetReadNotice(int32_t id, bool read);
// Whether anything is stored for the notice, read or not.
bool HasNotice(int32_t id);
// Whether the notice is stored as read.
bool GetReadNotice(int32_t id);

}  // namespace DATA_PLAYRECORD

namespace DATA_GUILD {

inline constexpr std::string_view KEY_LAST_LEVEL = "GuildLastLevel";
inline constexpr std::string_view KEY_LEVEL_UP = "IsGuildLevelUp";
inline constexpr std::string_view KEY_WAR_CONTENT_HELP = "guildwarcontenthelp";

// The guild level last seen; saved at once.
void SetLevel(int32_t level);
// Marks the level-up effect pending when the level differs from the one last seen (1 by
// default), then stores the level.
void UpdateLevel(int32_t level);
void EnableGuildLevelupEffect(bool on);
bool IsShowGuildLevelupEffect();
void SetShowGuildWarContentHelp(bool on);
bool IsShowGuildWarContentHelp();
// Level 1, no effect pending, help not seen.
void Reset();

}  // namespace DATA_GUILD

namespace DATA_DUNGEON {

inline constexpr std::string_view KEY_SHOW_POPUP = "ShowDungeonPopup";  // + tile kind name
inline constexpr std::string_view KEY_ZOOM = "DungeonZoomValue";
inline constexpr std::string_view KEY_MINIMAP_ZOOM = "DungeonMiniMapZoomValue";
inline constexpr std::string_view KEY_SHOW_CLEAR_POPUP = "ShowDungeonClearPopup";  // + dungeon id
inline constexpr std::string_view KEY_SHOW_OPEN_DOOR = "ShowOpenDoor";             // + dungeon id
inline constexpr std::string_view KEY_FAST = "DungeonFast";

bool IsShowTile(DefineDungeon::TILETYPE tile);
void DontShowPopup(DefineDungeon::TILETYPE tile);
bool IsShowClearPopup(int32_t id);
void DontShowClearPopup(int32_t id);
bool IsShowOpenDoor(int32_t id);
void DontShowOpenDoor(int32_t id);
float GetZoomValue();
void SetZoomValue(float zoom);
float GetMinimapZoomValue();
void SetMiniMapZoomValue(float zoom);
bool IsFast();
void SetFast(bool fast);
// Shows the popups of the tile kinds NORMAL to WALL_WIND again.
void Reset();

}  // namespace DATA_DUNGEON

namespace DATA_RACE {

inline constexpr std::string_view KEY_LASTED_REPLAY = "race_lasted_replay";

// The sequence number of the last race replay watched; saved at once.
void SetLastedReplay(int32_t sequence);
int32_t GetLastedReplay();
void Reset();

}  // namespace DATA_RACE

namespace DATA_RESET_EQUIP {

inline constexpr std::string_view KEY_EQUIP = "ResetEquipID";
inline constexpr std::string_view KEY_FACTION = "ResetFactionID";

void SetResetEquipData(int32_t equipId, int32_t factionId);
// Whether the equipment is the one stored (none, -1, by default).
bool IsDontSelectionEquip(int32_t equipId);
int32_t GetFaction();
// Stores -1 for both.
void Reset();

}  // namespace DATA_RESET_EQUIP

namespace DATA_WORLDBOSS {

inline constexpr std::string_view KEY_SHOW_BANNER = "ShowWorldBossBanner";      // + boss id
inline constexpr std::string_view KEY_SHOW_TUTORIAL = "ShowWorldBossTutorial";  // + boss id

bool IsShowBanner(int32_t id);
void DontShowBanner(int32_t id);
bool IsShowTutorial(int32_t id);
void DontShowTutorial(int32_t id);

}  // namespace DATA_WORLDBOSS

namespace DATA_HOUSING {

inline constexpr std::string_view KEY_ZOOM = "HousingZoomValue";

float GetZoomValue();
void SetZoomValue(float zoom);

}  // namespace DATA_HOUSING

namespace DATA_ABILITY {

inline constexpr std::string_view KEY_WAIT_CONFIRM = "AbilityWaitConfirm";
inline constexpr std::string_view KEY_WAIT_CONFIRM_USER = "AbilityWaitConfirmUserKey";
inline constexpr std::string_view KEY_SELECT_HERO = "AbilitySelectHeroKey";
inline constexpr std::string_view KEY_CONFIRM_COUNT = "AbilityConfirmCount";
inline constexpr std::string_view KEY_CONFIRM = "AbilityConfirm";  // + index
inline constexpr std::string_view KEY_ALARM = "AbilityAlarmKey";

// The key of a hero's ability slot lock: "Ability_Lock{0}_{1}" with hero id and slot.
std::string LockKey(int32_t heroId, int32_t slot);
void SetLock(int32_t heroId, int32_t slot, bool locked);
bool GetLock(int32_t heroId, int32_t slot);

// Keeps a re-roll that awaits confirmation: the flag, the current player, the hero and the ids.
void SetConfirmData(int32_t heroTableId, std::span<const int32_t> abilitys);
// Whether a re-roll of the current player awaits confirmation.
bool IsWaitConfirm();
int32_t GetSelecHeroTableId();
void SetSelectHeroTableId(int32_t id);
// The ids of the pending re-roll, in order.
std::vector<int32_t> GetConfirmAbilityList();
// Ends the wait; the ids stay stored.
void EndConfirm();

void SetAlarm(bool on);
bool IsOnAlarm();

}  // namespace DATA_ABILITY

namespace DATA_DISMISS {

// The key of a hero kind: "{0}_DissmissSelect" with the hero table id.
std::string Key(int32_t tableId);
// Whether the hero kind is selected for bulk dismissal; selected by default.
bool IsSelect(int32_t tableId);
void SetSelect(int32_t tableId, bool selected);

}  // namespace DATA_DISMISS

namespace DATA_PVERANK {

inline constexpr std::string_view KEY_DIFFICULTY = "PveDifficulty";

int32_t GetDifficult();
void SetDifficult(int32_t difficulty);

}  // namespace DATA_PVERANK

}  // namespace DataStorage
