#pragma once
// The enumerations the client shares with the game server. Their numbers travel in JSON records
// and request parameters, and several names travel as text (reward strings, trigger texts,
// localization keys such as "ERROR_" + an ErrorCode name), so names and values are fixed.
// Every enumeration is a signed 32-bit integer type.

#include <cstdint>

#include "engine/base/enum.h"

namespace ZKShare::Define {

// Kinds of things a player can own, gain or pay.
// clang-format off
#define ZK_ENUM_Wealth(X) \
  X(CURRENCY, 0) X(ITEM, 1) X(HERO, 2) X(EQUIP, 3) X(USEREXP, 4) X(VIPPOINT, 5) \
  X(RESETPOINT, 6) X(SKIN, 7) X(ARTIFACT, 8) X(DUNGEONITEM, 9) X(FRAME, 10) X(FURNITURE, 11)
// clang-format on
ENGINE_ENUM(Wealth, int32_t, ZK_ENUM_Wealth)

// The fourteen currencies. The currency record keeps its fields in another order (hero
// experience third), so access by kind always goes through the record's own mapping.
// clang-format off
#define ZK_ENUM_Currency(X) \
  X(GOLD, 0) X(STAR, 1) X(FSHIP, 2) X(CRYSTAL, 3) X(HERO_EXP, 4) X(DISMISS, 5) \
  X(HEROCARD, 6) X(MAZECOIN, 7) X(GUILDCOIN, 8) X(ARENACOIN, 9) X(WORLDCOIN, 10) \
  X(DUNGEONCOIN, 11) X(PVECOIN1, 12) X(PVECOIN2, 13)
// clang-format on
ENGINE_ENUM(Currency, int32_t, ZK_ENUM_Currency)

// Points that are reset periodically.
// clang-format off
#define ZK_ENUM_ResetPointType(X) \
  X(DAILYQUESTPOINT, 0) X(WEEKLYQUESTPOINT, 1) X(ROYALEXP, 2) X(BATTLEEXP, 3)
// clang-format on
ENGINE_ENUM(ResetPointType, int32_t, ZK_ENUM_ResetPointType)

// How an attendance event counts days.
// `NULL` is a macro in C++, so the member is spelled NULL_; its name in texts and on the wire
// stays "NULL", which is what the name table holds.
enum class EventCheckType : int32_t { NULL_ = -1, DAY = 0, FIXDAY = 1, CONTINUE = 2 };
inline const ::engine::EnumTable<EventCheckType>& engine_enum_table(EventCheckType*) {
  static const ::engine::EnumTable<EventCheckType> table({{"NULL", EventCheckType::NULL_},
                                                          {"DAY", EventCheckType::DAY},
                                                          {"FIXDAY", EventCheckType::FIXDAY},
                                                          {"CONTINUE", EventCheckType::CONTINUE}},
                                                         "EventCheckType");
  return table;
}

// Store of the client's purchases, sent at login.
// clang-format off
#define ZK_ENUM_BillingType(X) \
  X(NONE, 0) X(GOOGLE, 1) X(APPLE, 2) X(ONESTORE, 3)
// clang-format on
ENGINE_ENUM(BillingType, int32_t, ZK_ENUM_BillingType)

// Player gender.
// clang-format off
#define ZK_ENUM_Gender(X) \
  X(NONE, 0) X(MALE, 1) X(FEMALE, 2)
// clang-format on
ENGINE_ENUM(Gender, int32_t, ZK_ENUM_Gender)

// Relation of another player to the player (bit 0 friend, bit 1 guild mate).
// clang-format off
#define ZK_ENUM_Relation(X) \
  X(NO_RELATION, 0) X(FRIEND, 1) X(GUILD, 2) X(FRIEND_GUILD, 3)
// clang-format on
ENGINE_ENUM(Relation, int32_t, ZK_ENUM_Relation)

// Quest lists.
// clang-format off
#define ZK_ENUM_QuestType(X) \
  X(DAILY, 0) X(WEEKLY, 1) X(MAIN, 2)
// clang-format on
ENGINE_ENUM(QuestType, int32_t, ZK_ENUM_QuestType)

// Hero classes.
// clang-format off
#define ZK_ENUM_ClassType(X) \
  X(KNIGHT, 0) X(RANGER, 1) X(WARRIOR, 2) X(MAGE, 3) X(SUPPORTER, 4)
// clang-format on
ENGINE_ENUM(ClassType, int32_t, ZK_ENUM_ClassType)

// Friendship points from a friend: none, received, taken.
// clang-format off
#define ZK_ENUM_FriendShipRecvState(X) \
  X(NO_RECV, 0) X(RECVED, 1) X(TAKED, 2)
// clang-format on
ENGINE_ENUM(FriendShipRecvState, int32_t, ZK_ENUM_FriendShipRecvState)

// Friendship points to a friend.
// clang-format off
#define ZK_ENUM_FriendShipSendState(X) \
  X(NO_SEND, 0) X(SENDED, 1)
// clang-format on
ENGINE_ENUM(FriendShipSendState, int32_t, ZK_ENUM_FriendShipSendState)

// Reward of a ranking-board quest.
// clang-format off
#define ZK_ENUM_RankingBoardRewardState(X) \
  X(INCOMPLETE, 0) X(NO_RECV, 1) X(RECVED, 2)
// clang-format on
ENGINE_ENUM(RankingBoardRewardState, int32_t, ZK_ENUM_RankingBoardRewardState)

// How a guild accepts members.
// clang-format off
#define ZK_ENUM_GuildAcceptType(X) \
  X(IMMEDIATELY, 0) X(CERTIFICATION, 1) X(IMMPOSSIBLE, 2)
// clang-format on
ENGINE_ENUM(GuildAcceptType, int32_t, ZK_ENUM_GuildAcceptType)

// Equipment slots.
// clang-format off
#define ZK_ENUM_EquipParts(X) \
  X(NONE, -1) X(HELMET, 0) X(ARMOR, 1) X(WEAPON, 2) X(BOOTS, 3) X(SIGNATURE, 4) \
  X(ARTIFACT, 5) X(MAX, 6)
// clang-format on
ENGINE_ENUM(EquipParts, int32_t, ZK_ENUM_EquipParts)

// Equipment families.
// clang-format off
#define ZK_ENUM_EquipmentType(X) \
  X(NONE, -1) X(INT, 0) X(DEX, 1) X(STR, 2)
// clang-format on
ENGINE_ENUM(EquipmentType, int32_t, ZK_ENUM_EquipmentType)

// Hero factions.
// clang-format off
#define ZK_ENUM_Faction(X) \
  X(NONE, 0) X(FIRE, 1) X(WIND, 2) X(NATURAL, 3) X(WATER, 4) X(LIGHT, 5) X(DARK, 6)
// clang-format on
ENGINE_ENUM(Faction, int32_t, ZK_ENUM_Faction)

// Battle kinds known to the server.
// clang-format off
#define ZK_ENUM_BattleType(X) \
  X(CAMPAIGN, 0) X(TOWER, 1) X(MAZE, 2) X(ARENA, 3) X(GUILDBOSS, 4) X(DUNGEON, 5) \
  X(WORLDBOSS, 6) X(PVERANKING, 7) X(EVENTBOSS, 8) X(HARDCAMPAIGN, 9)
// clang-format on
ENGINE_ENUM(BattleType, int32_t, ZK_ENUM_BattleType)

// Chat channels.
// clang-format off
#define ZK_ENUM_ChannelType(X) \
  X(GROUP, 0) X(WHISPER, 1)
// clang-format on
ENGINE_ENUM(ChannelType, int32_t, ZK_ENUM_ChannelType)

// State of a main quest.
// clang-format off
#define ZK_ENUM_MainQuestStatus(X) \
  X(NOT_COMPLETE, 0) X(COMPLETED, 1) X(INDISTINGUISHABLE, 2) X(NO_MORE, 3)
// clang-format on
ENGINE_ENUM(MainQuestStatus, int32_t, ZK_ENUM_MainQuestStatus)

// A member's guild-war role.
// clang-format off
#define ZK_ENUM_GuildWarAuth(X) \
  X(NONE, 0) X(DEFEND, 1) X(ATTACK, 2)
// clang-format on
ENGINE_ENUM(GuildWarAuth, int32_t, ZK_ENUM_GuildWarAuth)

// Languages of the localization tables.
// clang-format off
#define ZK_ENUM_LanguageCode(X) \
  X(KR, 0) X(EN, 1) X(JP, 2) X(CNS, 3) X(CNT, 4) X(FR, 5) X(DE, 6) X(RU, 7) X(TH, 8) \
  X(VI, 9) X(AR, 10) X(ES, 11) X(IN, 12) X(IT, 13) X(BR, 14)
// clang-format on
ENGINE_ENUM(LanguageCode, int32_t, ZK_ENUM_LanguageCode)

// Which rewards of a pass step are taken: none, the free one, the paid one, both.
// clang-format off
#define ZK_ENUM_REWARD_STATE(X) \
  X(NONE, -1) X(FREE, 0) X(CHARGE, 1) X(ALL, 2)
// clang-format on
ENGINE_ENUM(REWARD_STATE, int32_t, ZK_ENUM_REWARD_STATE)

// Arena kinds.
// clang-format off
#define ZK_ENUM_ArenaSubType(X) \
  X(NONE, 0) X(GENERAL, 1) X(WORLD, 2)
// clang-format on
ENGINE_ENUM(ArenaSubType, int32_t, ZK_ENUM_ArenaSubType)

// Bounty dispatch kinds.
// clang-format off
#define ZK_ENUM_BountyType(X) \
  X(SOLO, 0) X(TEAM, 1)
// clang-format on
ENGINE_ENUM(BountyType, int32_t, ZK_ENUM_BountyType)

// Community pages (End closes the list).
// clang-format off
#define ZK_ENUM_CommunityType(X) \
  X(None, 0) X(Facebook, 1) X(Discord, 2) X(NaverCafe, 3) X(Twitter, 4) X(Lobi, 5) X(End, 6)
// clang-format on
ENGINE_ENUM(CommunityType, int32_t, ZK_ENUM_CommunityType)

// Guild-war positions.
// clang-format off
#define ZK_ENUM_GuildWarPosition(X) \
  X(None, 0) X(General, 1) X(AttackCaptain, 2) X(Attacker, 3) X(DefendCaptain, 4) \
  X(Defender, 5)
// clang-format on
ENGINE_ENUM(GuildWarPosition, int32_t, ZK_ENUM_GuildWarPosition)

// The arena kind a guild war position is recorded for.
#define ZK_ENUM_ArenaType(X) X(None, 0) X(Arena, 1) X(GuildWar, 2) X(End, 3)
ENGINE_ENUM(ArenaType, int32_t, ZK_ENUM_ArenaType)

// State of a guild-war hero.
// clang-format off
#define ZK_ENUM_LegionStatus(X) \
  X(ATTACK, 0) X(DEFENSE, 1) X(NORMAL, 2) X(USING, 3)
// clang-format on
ENGINE_ENUM(LegionStatus, int32_t, ZK_ENUM_LegionStatus)

// Labyrinth enemy kinds.
// clang-format off
#define ZK_ENUM_MazeEnemies(X) \
  X(NONE, 0) X(SEMI, 1) X(BOSS, 2)
// clang-format on
ENGINE_ENUM(MazeEnemies, int32_t, ZK_ENUM_MazeEnemies)

// State of a housing object.
// clang-format off
#define ZK_ENUM_HousingObjState(X) \
  X(NONE, 0) X(LEVEL_UP, 1)
// clang-format on
ENGINE_ENUM(HousingObjState, int32_t, ZK_ENUM_HousingObjState)

// Furniture gacha prices: one or ten draws, paid with currency or with items.
// clang-format off
#define ZK_ENUM_HousingGachaPriceType(X) \
  X(GachaCost_x1, 0) X(GachaCost_x10, 1) X(Gachaitem_x1, 2) X(Gachaitem_x10, 3)
// clang-format on
ENGINE_ENUM(HousingGachaPriceType, int32_t, ZK_ENUM_HousingGachaPriceType)

// Locked ability lines; the values are powers of two and there is no value 0.
// clang-format off
#define ZK_ENUM_LockAbilityType(X) \
  X(NONE, 1) X(FIRST, 2) X(SECOND, 4) X(THIRD, 8)
// clang-format on
ENGINE_ENUM(LockAbilityType, int32_t, ZK_ENUM_LockAbilityType)

// Ability grades.
// clang-format off
#define ZK_ENUM_AbilityGrade(X) \
  X(A, 1) X(S, 2) X(SS, 3) X(SSS, 4)
// clang-format on
ENGINE_ENUM(AbilityGrade, int32_t, ZK_ENUM_AbilityGrade)

// Effects of furniture and other content on the game's economy.
// clang-format off
#define ZK_ENUM_ContentEffectType(X) \
  X(None, 0) X(Time, 1) X(Gold, 2) X(Jewel, 3) X(Hero_exp, 4) X(Hero_inven, 5) X(Crystal, 6) \
  X(Ruby, 7) X(Equipment, 8) X(Tombstone, 9) X(Element_Growth, 10) X(Element_Evolution, 11) \
  X(Element_Element, 12) X(FurnitureLevelUpSpeed, 13) X(WasteSpeed, 14) \
  X(Furniture_Upgrade, 15) X(Furniture_Sell, 16) X(Maze_gold, 17) X(Maze_heroexp, 18) \
  X(Bounty_Reward, 19) X(Guildboss_gold, 20) X(CrystalRoom, 21) X(Arena_Reward_Jewel, 22) \
  X(Arena_Reward_Gold, 23) X(WorldArena_Reward_Jewel, 24) X(WorldArena_Reward_Gold, 25) \
  X(WorldArena_Reward_trainning, 26) X(Bounty_Solo_gold, 27) X(Bounty_Solo_jewel, 28) \
  X(Bounty_Solo_tiara, 29) X(Bounty_team_gold, 30) X(Bounty_team_jewel, 31) \
  X(Bounty_team_tiara, 32)
// clang-format on
ENGINE_ENUM(ContentEffectType, int32_t, ZK_ENUM_ContentEffectType)

// The stat a hero ability raises. There is no value 0.
// clang-format off
#define ZK_ENUM_AbilityOptionType(X) \
  X(hp_up, 1) X(atk_up, 2) X(def_up, 3) X(dodg_up, 4) X(acc_up, 5) X(rghp_up, 6) \
  X(shp_up, 7) X(hp_up_per, 8) X(atk_up_per, 9) X(def_up_per, 10) X(level_up_hp_up, 11) \
  X(level_up_atk_up, 12) X(level_up_def_up, 13) X(debuff_atk_dmg_up, 14) X(buff_time_up, 15) \
  X(mp_heal_up, 16) X(faction_dmg_penalty_down, 17) X(bossmonster_dmg, 18) \
  X(skill_cooltime_down, 19) X(sig_level_atk_up_per, 20) X(sig_level_def_up_per, 21) \
  X(sig_level_hp_up_per, 22) X(crir_up, 23) X(cridmg_up, 24) X(cridmg_down, 25) \
  X(ccr_up, 26) X(hp_restore_up_per, 27) X(mp_restore_up_per, 28)
// clang-format on
ENGINE_ENUM(AbilityOptionType, int32_t, ZK_ENUM_AbilityOptionType)

// Result codes of the game server (the `result` of every reply). HTTPERROR is set by the client
// itself when the transport fails (no reply, time-out or HTTP error). There is no code 202.
// clang-format off
#define ZK_ENUM_ErrorCode(X) \
  X(HTTPERROR, -404) X(FAILED, -1) X(SUCCESS, 0) X(HTTP_PARAMETER_FORMAT, 1) \
  X(WRONG_GOOGLE_TOKEN, 2) X(WRONG_GOOGLE_LOGIN_RESPONSE_DATA, 3) X(WRONG_GOOGLE_APPID, 4) \
  X(FACEBOOK1, 5) X(FACEBOOK2, 6) X(ALREADY_PLAYER_EXIST, 7) X(ALREADY_GOOGLEID_EXIST, 8) \
  X(ALREADY_FACEBOOKID_EXIST, 9) X(NOT_ADMIN_ACCOUNT, 10) X(NO_HERO, 11) \
  X(DUPLICATE_HERO, 12) X(WRONG_ID, 13) X(MAX_MY_FRIEND_SLOT, 14) \
  X(MAX_TARGET_FRIEND_SLOT, 15) X(ALREADY_REQUESTED, 16) X(ALREADY_FRIEND, 17) \
  X(WRONG_GAMETOKEN, 18) X(CANNOT_ALLOW_CONNECT, 19) X(DUPLICATE_CONNECT, 20) \
  X(CHATCORE_FIRST, 21) X(MONGO_DB_ERROR, 22) X(EXPIRED_TOKEN, 23) X(NO_PLAYER, 24) \
  X(NO_SEND_SHIPPOINT, 25) X(ALREADY_TAKE_SHIPPOINT, 26) X(ALREADY_SEND_SHIPPOINT, 27) \
  X(ALREADY_HAVE_GUILD, 28) X(NAME_DUPLICATE, 29) X(MAX_GUILD_REQUEST_SLOT, 30) \
  X(DONT_HAVE_GUILD, 31) X(NOT_ENOUGH_GOLD, 32) X(NOT_ENOUGH_STAR, 33) \
  X(NOT_ENOUGH_HEROEXP, 34) X(NO_MATCH_KEY, 35) X(EXCEED_CHAT_MAX_LENGTH, 36) \
  X(EXCEED_NICKNAME_MAX_LENGTH, 37) X(REDIS_DB_ERROR, 38) X(FAIL_LEAVE_GROUP, 39) \
  X(FAIL_ENTER_GROUP, 40) X(WRONG_GOOGLE_PURCHASE_TOKEN, 41) X(TARGET_NO_PLAYER, 42) \
  X(NOT_FRIEND, 43) X(ALREADY_IN_GUILD, 44) X(NOT_MY_HERO, 45) X(WRONG_EQUIPID, 46) \
  X(WRONG_HEROID, 47) X(NOT_MY_EQUIP, 48) X(ALREADY_EQUIPED, 49) \
  X(ALREADY_OTHER_HERO_EQUIPED, 50) X(ALREADY_UNEQUIPED, 51) X(MAX_STAR, 52) \
  X(MAX_GRADE, 53) X(WRONG_ITEM_TABLEID, 54) X(NOT_ENOUGH_ITEM_COUNT, 55) X(NO_ACCOUNT, 56) \
  X(MY_ACCOUNT_ID, 57) X(ALREADY_REGISTERED_COUPON, 58) X(WRONG_BATTLETYPE, 59) \
  X(TOO_LONGTIME, 60) X(NO_DEFENSE_DECK, 61) X(ERROR_APPLE_VERIFY, 62) X(WRONG_MAILID, 63) \
  X(ALREADY_RECVED, 64) X(NOT_RECVED_YET, 65) X(NO_ATTACHED, 66) X(ALREADY_DELETED, 67) \
  X(NOT_ENOUGH_FRIENDSHIP, 68) X(NOT_ENOUGH_CRYSTAL, 69) X(NO_AUTH, 70) X(WRONG_GUILDID, 71) \
  X(GUILD_CLOSED, 72) X(NOT_ENOUGH_LEVEL, 73) X(ALREADY_TAKED, 74) X(NOT_ENOUGH_COUNT, 75) \
  X(ATTACHED_MAIL, 76) X(ALREADY_READ, 77) X(ALREADY_EXCHANGED, 78) \
  X(NOT_ENOUGH_QUESTPOINT, 79) X(EXCEED_NICKNAME_MIN_LENGTH, 80) X(WRONG_SERVER_INDEX, 81) \
  X(SAME_SERVER_INDEX, 82) X(NOT_ALLOW_NICKNAME, 83) X(NOT_ENOUGH_DISMISSCOIN, 84) \
  X(MAX_HERO_SLOT, 85) X(NOT_ENOUGH_HERO_SLOT, 86) X(MAX_LEVEL, 87) \
  X(WRONG_FEED_QUANTITY, 88) X(WRONG_FEED_FACTION, 89) X(DIFFERENT_FEED_TABLEID, 90) \
  X(WRONG_FEED_GRADE, 91) X(UNUSABLE_ITEM, 92) X(NOT_ENOUGH_HEROCARD, 93) \
  X(WRONG_FACTION, 94) X(WRONG_SLOTID, 95) X(NO_ARCHIVE_DATA, 96) X(WRONG_USE_COUNT, 97) \
  X(WRONG_NUMBER, 98) X(WRONG_COUNT, 99) X(SERVER_EXCEPTION, 100) X(WRONG_CHOICE_COUNT, 101) \
  X(WRONG_CHOICE_ID, 102) X(WRONG_HERO_TABLEID, 103) X(EXCESS_HERO_ID, 104) \
  X(TOO_LOW_LEVEL, 105) X(NO_COUNT, 106) X(NO_NEXT_YET, 107) \
  X(MAX_MY_REQUEST_FRIEND_SLOT, 108) X(MAX_HIS_REQUEST_FRIEND_SLOT, 109) \
  X(NO_RESET_EQUIP, 110) X(NO_PROMOTE_EQUIP_A, 111) X(WRONG_CLASS_TYPE, 112) \
  X(NO_REINFORCE_EQUIP, 113) X(NO_PROMOTE_EQUIP_B, 114) X(NO_PROMOTE_EQUIP_C, 115) \
  X(MAX_TODAY_RECV_COUNT, 116) X(MAX_TODAY_SEND_COUNT, 117) \
  X(MAX_TODAY_RECV_SEND_COUNT, 118) X(BLACKLIST, 119) X(ALREADY_LEND, 120) \
  X(NOT_MY_LEND, 121) X(MAX_RENT_COUNT, 122) X(NO_RENT_REQUESTED, 123) \
  X(NOT_RECENT_FRIEND, 124) X(HTTP_PARAMETER_FORMAT_B, 125) X(HTTP_PARAMETER_FORMAT_C, 126) \
  X(ONLY_ALLOW_ONE_HERO_RENT, 127) X(FAIL_RENT_AUTH, 128) X(ALREADY_USED_MERCENARY, 129) \
  X(ALREADY_BLACKLIST, 130) X(WRONG_FLOOR, 131) X(ALREADY_CLEARED, 132) \
  X(NOT_CLEARED_YET, 133) X(NO_BEGIN, 134) X(WRONG_STATISTICS, 135) X(NO_BOSS_CAMPAIGN, 136) \
  X(INCOMPLETE_QUEST, 137) X(NO_MYSELF, 138) X(DIFFERENT_CHAPTER, 139) \
  X(UNLOCK_CONTENT, 140) X(DIFFERENT_TAG, 141) X(NOT_COMPLETED_YET, 142) \
  X(NO_MORE_QUEST, 143) X(WRONG_PACKAGEID, 144) X(NO_PURCHASE_TIME, 145) \
  X(NO_PURCHASE_OVER_COUNT, 146) X(ALREADY_SUBSCRIPTION, 147) X(NOBODY, 148) \
  X(ERROR_GOOGLE_VERIFY, 149) X(SEASON_REST_TIME, 150) X(NO_CHOICE, 151) \
  X(ALREADY_CONFIRMED, 152) X(WRONG_MAZE_TILE, 153) X(NO_BATTLE_DEADHERO, 154) \
  X(NO_HEAL_TARGET, 155) X(NO_ENEMY_DATA, 156) X(SLOT_CLEANING, 157) \
  X(SYNCHRONIZING_LEVEL, 158) X(NOT_PUSHED_HERO, 159) X(NOT_ENOUGH_MAZECOIN, 160) \
  X(LOW_RESONANCE_LEVEL, 161) X(NO_ENHANCE_ITEM, 162) X(RELOGIN, 163) X(NO_NORMAL_TILE, 164) \
  X(ALREADY_LAST, 165) X(BALANCE_TABLE_ERROR, 166) X(LOCKING_HERO, 167) \
  X(WRONG_BORDER_ID, 168) X(WRONG_BACKGROUND_ID, 169) X(NO_BLACKLIST, 170) \
  X(SYSTEM_ERROR, 171) X(NO_SSS_FILE, 172) X(NO_PASS_PREMIUM, 173) X(NOT_ALLOW_RECV, 174) \
  X(NOT_EXPIRED_YET, 175) X(EXPIRED_EVENT, 176) X(WRONG_IP, 177) X(MAX_RESONANCE_SLOT, 178) \
  X(ALREADY_USED_UID, 179) X(ALREADY_USED, 180) X(WRONG_PURCHSAGE_STATE, 181) \
  X(WRONG_CONSUMPTION_STATE, 182) X(NOT_YET_OPEN, 183) X(CLOSED, 184) X(NO_SERIAL, 185) \
  X(REMOVED_ACCOUNT, 186) X(NO_QUITTING, 187) X(NOT_START_YET, 188) X(NO_MORE_STAGE, 189) \
  X(EXPIRED_GOODS, 190) X(ALREADY_PREMIUM, 191) X(NO_GROWTH_PURCHASE, 192) \
  X(LOW_CLIENT_VERSION, 193) X(WRONG_LANGUAGE_CODE, 194) X(TARGET_HAS_NO_ARENAPOINT, 195) \
  X(ALREADY_USED_NICKNAME, 196) X(MAINTENANCE, 197) X(WRONG_HPMP, 198) \
  X(DIFF_REPLAY_VERSION, 199) X(NEED_FIREBASE_JSON, 200) X(NEED_PURCHASE_JSON, 201) \
  X(NOT_ENOUGH_GUILDCOIN, 203) X(NOT_ENOUGH_ARENACOIN, 204) X(NOT_ENOUGH_WORLDCOIN, 205) \
  X(NO_TIER_YET, 206) X(NO_WORLDARENA_DATA, 207) X(MAX_SUPPORTER, 208) \
  X(NO_NEED_SUPPORTER, 209) X(ALREADY_OTHER_SUPPORTING, 210) X(NOT_ENOUGH_FACTION, 211) \
  X(NOT_ENOUGH_GRADE, 212) X(NOT_ENOUGH_SUPPORTER, 213) X(NO_DISPATCH, 214) \
  X(NO_RECEIVE_DATA, 215) X(NO_REVERT_GRADE, 216) X(FULL_GUILD_MEMBER, 217) \
  X(SOMEONE_EXIST, 218) X(OUT_OF_LOCATION, 219) X(NO_CHANGED, 220) \
  X(FULL_GUILD_SUBMASTER, 221) X(FULL_GUILD_GENERAL, 222) X(NO_JOIN_REQUEST, 223) \
  X(WRONG_CREATE_VALUE, 224) X(WRONG_UPDATE_VALUE, 225) X(LIMIT_GUILD_RESIGNUP, 226) \
  X(NO_WASTE, 227) X(NOT_MY_GROUPID, 228) X(INVALID_GROUPID, 229) \
  X(NO_MORE_HUNTING_COUNT, 230) X(NOT_OPENED, 231) X(ALREADY_OPENED, 232) \
  X(NOT_ENOUGH_CONTRIBUTION, 233) X(NO_DAMAGE_RECORD, 234) X(YET_SUPPORTING, 235) \
  X(NO_MEMBER, 236) X(SOMEONE_CAMP_EXISTS, 237) X(NOT_SET_AUTH_YET, 238) \
  X(NOT_VOTE_TIME, 239) X(ALREADY_VOTED, 240) X(NO_VOTE, 241) X(NO_REWARD, 242) \
  X(EXCEED_GUILDNAME_MIN_LENGTH, 243) X(EXCEED_GUILDNAME_MAX_LENGTH, 244) \
  X(COMPLETE_ALL_TODAY, 245) X(HIGH_CLIENT_VERSION, 246) X(NO_TILE, 247) \
  X(NO_PLAYING_DATA, 248) X(ALREADY_HAVE, 249) X(NOT_ENOUGH_HAMMER, 250) \
  X(NOT_ENOUGH_DUNGEONCOIN, 251) X(JAIL_HERO, 252) X(NEED_TWO_OVER_HEROES, 253) \
  X(NO_LOWEST_HERO, 254) X(WRONG_MOVE, 255) X(NOT_ENOUGH_DOORKEY, 256) X(MUST_FIGHT, 257) \
  X(WRONG_DAY_OF_WEEK, 258) X(EXCEED_DAILY_CHALLENGE_TOWER, 259) X(NOT_ENOUGH_CURRENY, 260) \
  X(NOT_ENOUGH_GUILDPOINT, 261) X(NO_REVENGE, 262) X(ALREADY_SAME_HERO, 263) \
  X(NOT_ENOUGH_GUILDWAR_TICKET, 264) X(DEFAULT_TACTIC, 265) X(DONT_HAVE_TACTIC, 266) \
  X(INVALID_FORMAT, 267) X(DATA_CHANGED, 268) X(EXCEED_ENTRY_COUNT, 269) \
  X(TARGET_HAS_NO_GUILDWARPOINT, 270) X(GUILDWAR_BATTLE_TERM, 271) X(NO_DUAL_CAPTAIN, 272) \
  X(NOT_PURCHASE_GUILDMEMBER, 273) X(ALREADY_ATTACK_FORM, 274) X(ALREADY_DEFENSE_FORM, 275) \
  X(ALREADY_UNLOCKED, 276) X(MAX_STEP, 277) X(NOT_ENOUGH_STEP, 278) X(EXPIRED_BORDER, 279) \
  X(EXPIRED_BACKGROUND, 280) X(EXPIRED_GUILDBORDER, 281) X(TIME_ERROR, 282) \
  X(ON_BROKEN_TILE, 283) X(ALREADY_PLACED_HERO, 284) X(NO_PLACE_DEADHERO, 285) \
  X(SEASON_CHANGED, 286) X(NOT_ENOUGH_PVECOIN1, 287) X(NOT_ENOUGH_PVECOIN2, 288) \
  X(GRADE_OVERLAP, 289) X(NO_HOUSE_YET, 290) X(NOT_USED_COUPON, 291) X(NOT_ALLOWED, 292) \
  X(HIDE_HERO_MAX, 293) X(NO_PURCHASE_APPLE, 294)
// clang-format on
ENGINE_ENUM(ErrorCode, int32_t, ZK_ENUM_ErrorCode)

// Developer-console commands that the game server executes: a console word that parses as one
// of these names is sent to the server.
// clang-format off
#define ZK_ENUM_ServerCheatKey(X) \
  X(UNKNOWN, 0) X(HELP, 1) X(ALLHERO, 2) X(BOUNTYLV, 3) X(BOUNTYTEAMRESET, 4) X(CURRENCY, 5) \
  X(FORMAT, 6) X(FUTURE, 7) X(GACHA, 8) X(GACHACOUNT, 9) X(GAIN, 10) X(GENEQUIP, 11) \
  X(GENHERO, 12) X(GENITEM, 13) X(GENMAIL, 14) X(GETEQUIP, 15) X(CALLEQUIP, 16) \
  X(GETITEM, 17) X(GETUNIT, 18) X(GMOFF, 19) X(HEROSLOT, 20) X(IDLE, 21) X(JUMP, 22) \
  X(JUMPT, 23) X(JUMPFIRE, 24) X(JUMPWIND, 25) X(JUMPNATURAL, 26) X(JUMPWATER, 27) \
  X(MOVELAST, 28) X(NEWMAZE, 29) X(NEXTHEAL, 30) X(NEXTREVIVAL, 31) X(FASTMAZE, 32) \
  X(NOW, 33) X(VERIFY, 34) X(VERIFY_REPLAY, 35) X(GOLD, 36) X(STAR, 37) X(FSHIP, 38) \
  X(CRYSTAL, 39) X(HERO_EXP, 40) X(DISMISS, 41) X(HEROCARD, 42) X(MAZECOIN, 43) \
  X(GUILDCOIN, 44) X(ARENACOIN, 45) X(WORLDCOIN, 46) X(DUNGEONCOIN, 47) X(PVECOIN1, 48) \
  X(PVECOIN2, 49) X(EXPORT, 50) X(IMPORT, 51) X(PUSH, 52) X(QUIT, 53) X(QUITCANCEL, 54) \
  X(TUTORIALSKIP, 55) X(PASSEXP, 56) X(JOINWORLDARENA, 57) X(GUILDPOINT, 58) \
  X(PASSPURCHASE, 59) X(TRAINING, 60) X(ARTIFACT, 61) X(SHOWWELLCOME, 62) X(RLEVEL, 63) \
  X(DARAK, 64) X(UNEQUIPSIGNATURE, 65) X(USERLEVEL, 66) X(NEWRUNGAME, 67) \
  X(GENFURNITURE, 68) X(NEWHOUSING, 69) X(SETHERO, 70) X(SETEQUIP, 71) X(NEWRELATION, 72) \
  X(NEWABILITY, 73) X(SETABILITY, 74) X(CPLV, 75) X(SETWORLDARENAPOINT, 76) X(JUMPH, 77)
// clang-format on
ENGINE_ENUM(ServerCheatKey, int32_t, ZK_ENUM_ServerCheatKey)

}  // namespace ZKShare::Define
