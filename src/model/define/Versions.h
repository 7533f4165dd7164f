#pragma once
// Constants the client and the game server must agree on: the protocol version, mission trigger
// names, push topics, chat room kinds, item ids with a fixed meaning, text and buffer limits, the
// HP and MP ratio scales and the headers of exported account files. All are fixed for the run.

#include <array>
#include <cstdint>
#include <string>

namespace ZKShare::Define {

namespace Ver {
// The source line the build comes from.
inline const std::string Tag = "trunk";
// The protocol version of this client; the title sequence compares it with the gate's.
inline constexpr int32_t PROTOCOL_VERSION = 2006;
}  // namespace Ver

// Mission trigger names; each text equals its name. A trigger text is a name, optionally
// followed by ";" and arguments separated by ";".
namespace GTrigger {
inline const std::string ARENA_BATTLE = "ARENA_BATTLE";
inline const std::string ARENA_BATTLE_WIN = "ARENA_BATTLE_WIN";
inline const std::string ASCEND = "ASCEND";
inline const std::string EQUIPMENT_UPGRADE = "EQUIPMENT_UPGRADE";
inline const std::string FRIENDSHIP = "FRIENDSHIP";
inline const std::string GACHA = "GACHA";
inline const std::string MAZE_CLEAR = "MAZE_CLEAR";
inline const std::string SHOP_BUY = "SHOP_BUY";
inline const std::string TAKE_IDLE = "TAKE_IDLE";
inline const std::string TRY = "TRY";
inline const std::string CAMPAIGN_CLEAR = "CAMPAIGN_CLEAR";
inline const std::string HARDCAMPAIGN_CLEAR = "HARDCAMPAIGN_CLEAR";
inline const std::string TOWER_CLEAR = "TOWER_CLEAR";
inline const std::string TOWER_SPIRIT_CLEAR = "TOWER_SPIRIT_CLEAR";
inline const std::string TOWER_FIRE_CLEAR = "TOWER_FIRE_CLEAR";
inline const std::string TOWER_WIND_CLEAR = "TOWER_WIND_CLEAR";
inline const std::string TOWER_NATURAL_CLEAR = "TOWER_NATURAL_CLEAR";
inline const std::string TOWER_WATER_CLEAR = "TOWER_WATER_CLEAR";
inline const std::string USER_LEVEL = "USER_LEVEL";
inline const std::string CHAPTER_CLEAR = "CHAPTER_CLEAR";
inline const std::string HARDCHAPTER_CLEAR = "HARDCHAPTER_CLEAR";
inline const std::string PVERANKING_CLEAR = "PVERANKING_CLEAR";
inline const std::string DISPATCH = "DISPATCH";
inline const std::string HERO_LEVELUP = "HERO_LEVELUP";
inline const std::string VOTE_RACE = "VOTE_RACE";
inline const std::string CLEAN_GUILDROOM = "CLEAN_GUILDROOM";
inline const std::string PURCHASE_STORE = "PURCHASE_STORE";
inline const std::string PURCHASE_GOODS = "PURCHASE_GOODS";
inline const std::string FIRST_PURCHASE_STORE = "FIRST_PURCHASE_STORE";
inline const std::string FIRST_PURCHASE_GOODS = "FIRST_PURCHASE_GOODS";
inline const std::string GUILDBOSS_BATTLE_FINISH = "GUILDBOSS_BATTLE_FINISH";
inline const std::string SPEND = "SPEND";
inline const std::string FURNITURE_BUY = "FURNITURE_BUY";
inline const std::string FURNITURE_GACHA = "FURNITURE_GACHA";
inline const std::string FURNITURE_GET = "FURNITURE_GET";
inline const std::string LOGIN = "LOGIN";
inline const std::string HOUSING = "HOUSING";
inline const std::string TAKE = "TAKE";
}  // namespace GTrigger

// Push-notification topics. NODAWN is a prefix that the publisher layer completes with the
// device's time-zone offset (notifications outside the night hours).
namespace AppPushTopic {
inline const std::string ALWAYS = "Always";
inline const std::string NODAWN = "NoDawn-";
inline const std::string ADVERTISE = "Advertise";
}  // namespace AppPushTopic

// Chat room kinds; chat channel names contain them.
namespace ChatId {
inline const std::string Area = "Area";
inline const std::string Lang = "Lang";
inline const std::string Guild = "Guild";
inline const std::string Talk = "Talk";
}  // namespace ChatId

// Item table ids with a fixed meaning.
namespace ItemId {
inline constexpr int32_t Jewel = 1;
inline constexpr int32_t VelorinTiara = 203;
inline constexpr int32_t AbilityGoldCube = 12;
inline constexpr int32_t AbilityRubyCube = 13;
inline constexpr int32_t AbilityCrystalCube = 14;
inline constexpr int32_t AbilityDiamondCube = 15;
}  // namespace ItemId

// Text, chat and buffer limits. Letter lengths count 16-bit characters.
namespace SizeInfo {
inline constexpr int32_t MAX_UTF8_ALLCHAR_LENGTH = 4;
inline constexpr int32_t MAX_UTF8_ENGLISH_LENGTH = 1;
inline constexpr int32_t MAX_GROUPID_HAVE_COUNT = 5;
inline constexpr int32_t MAX_GROUPID_LETTER_LENGTH = 20;
inline constexpr int32_t MAX_GROUPID_BYTE_LENGTH = 20;
inline constexpr int32_t MAX_TOKEN_LETTER_LENGTH = 40;
inline constexpr int32_t MAX_TOKEN_BYTE_LENGTH = 40;
inline constexpr int32_t MAX_CHAT_LETTER_LENGTH = 100;
inline constexpr int32_t MAX_CHAT_BYTE_LENGTH = 400;
inline constexpr int32_t MIN_NICKNAME_LETTER_LENGTH = 2;
inline constexpr int32_t MAX_NICKNAME_LETTER_LENGTH = 12;
inline constexpr int32_t MIN_GUILDNAME_LETTER_LENGTH = 2;
inline constexpr int32_t MAX_GUILDNAME_LETTER_LENGTH = 12;
inline constexpr int32_t MAX_NICKNAME_BYTE_LENGTH = 48;
inline constexpr int32_t DATETIME_LENGTH = 8;
inline constexpr int32_t MAX_PAST_CHAT_COUNT = 30;
inline constexpr int32_t MAX_PAST_ROOM_COUNT = 20;
inline constexpr int32_t RECV_BUFFER_BYTE_LENGTH = 65536;
inline constexpr int32_t MIN_RECV_BUFFER_BYTE_LENGTH = 1024;
inline constexpr int32_t MESSAGE_STRUCT_LENGTH = 468;
}  // namespace SizeInfo

// HP and MP travel as integer ratios: full HP is 100000 (thousandths of a percent), full MP is
// 10000 (hundredths of a percent); the factors turn a ratio into percent.
namespace GameValue {
inline constexpr int32_t MAX_HP_RATIO = 100000;
inline constexpr int32_t MAX_MP_RATIO = 10000;
inline constexpr float CONVERT_VALUE_HP = 0.001f;
inline constexpr float CONVERT_VALUE_MP = 0.01f;
}  // namespace GameValue

// The accepted 4-byte headers (signed bytes) of an exported account file (".sss").
namespace SSSFile {
inline constexpr std::array<int8_t, 4> Header = {20, 20, 11, 17};
inline constexpr std::array<int8_t, 4> HeaderV2 = {20, 21, 10, 15};
inline constexpr std::array<int8_t, 4> HeaderV3 = {20, 21, 10, 20};
}  // namespace SSSFile

}  // namespace ZKShare::Define

// An editor-only switch; the client neither sets nor reads it.
struct DefineEditorUtils {
  static inline bool IsCampaignPathMakerOpened = false;
};
