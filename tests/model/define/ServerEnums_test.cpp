/*
 * Pins the numbers and spellings of the enums whose values travel between client and server.
 * Numbers are checked from member to integer and from integer back to an optional member, so gaps
 * are covered as well as hits. Text goes through an exact-case and an upper-casing parser, and
 * each call passes a fallback member that comes back when the text names nothing.
 */
#include "model/define/ServerEnums.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Utils.h"

namespace ZKShare::Define {
namespace {

TEST(ServerEnums, ErrorCodesKeepTheServerNumbers) {
  struct Case {
    ErrorCode code;
    int32_t value;
    const char* name;
  };
  const Case cases[] = {
      {ErrorCode::HTTPERROR, -404, "HTTPERROR"},
      {ErrorCode::FAILED, -1, "FAILED"},
      {ErrorCode::SUCCESS, 0, "SUCCESS"},
      {ErrorCode::HTTP_PARAMETER_FORMAT, 1, "HTTP_PARAMETER_FORMAT"},
      {ErrorCode::WRONG_GAMETOKEN, 18, "WRONG_GAMETOKEN"},
      {ErrorCode::EXPIRED_TOKEN, 23, "EXPIRED_TOKEN"},
      {ErrorCode::RELOGIN, 163, "RELOGIN"},
      {ErrorCode::MAINTENANCE, 197, "MAINTENANCE"},
      {ErrorCode::NEED_PURCHASE_JSON, 201, "NEED_PURCHASE_JSON"},
      {ErrorCode::NOT_ENOUGH_GUILDCOIN, 203, "NOT_ENOUGH_GUILDCOIN"},
      {ErrorCode::HIGH_CLIENT_VERSION, 246, "HIGH_CLIENT_VERSION"},
      {ErrorCode::NO_PURCHASE_APPLE, 294, "NO_PURCHASE_APPLE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::to_underlying(c.code), c.value) << c.name;
    EXPECT_EQ(engine::enum_name(c.code), c.name);
  }
  // 202 is a gap: a reply carrying it still has a key made of its digits.
  EXPECT_EQ(Utils::GetEnum<ErrorCode>(202), std::nullopt);
  // The cast skips the lookup that GetEnum does, so the enum holds 202 although no member has it,
  // and enum_name then gives the digits.
  EXPECT_EQ("ERROR_" + engine::enum_name(static_cast<ErrorCode>(202)), "ERROR_202");
  EXPECT_EQ(Utils::GetEnum<ErrorCode>(295), std::nullopt);
  // Every value from 1 to 294 but 202 has a name, and no two names share one.
  EXPECT_EQ(engine::enum_table<ErrorCode>().members().size(), 3u + 201u + 92u);
  // The size counts -404, -1 and 0, then 201 values from 1 to 201 and 92 from 203 to 294, 296 in
  // all. A size can't tell which value is missing, so the loop shows that 202 is the one hole.
  for (int32_t v = 1; v <= 294; ++v) {
    EXPECT_EQ(Utils::GetEnum<ErrorCode>(v).has_value(), v != 202) << v;
  }
}

TEST(ServerEnums, ValuesWithGapsAndOffsets) {
  EXPECT_EQ(Utils::GetEnum<Faction>(7), std::nullopt);
  EXPECT_EQ(engine::to_underlying(Faction::DARK), 6);
  EXPECT_EQ(engine::to_underlying(Currency::HERO_EXP), 4);
  EXPECT_EQ(engine::to_underlying(Currency::FSHIP), 2);
  // Numbering starts at 1 here, so a zero does not read as NONE.
  EXPECT_EQ(Utils::GetEnum<LockAbilityType>(0), std::nullopt);
  EXPECT_EQ(engine::to_underlying(LockAbilityType::NONE), 1);
  EXPECT_EQ(Utils::GetEnum<AbilityOptionType>(0), std::nullopt);
  EXPECT_EQ(engine::to_underlying(AbilityOptionType::mp_restore_up_per), 28);
  EXPECT_EQ(engine::to_underlying(ContentEffectType::Bounty_team_tiara), 32);
  EXPECT_EQ(engine::enum_table<ServerCheatKey>().members().size(), 78u);
  EXPECT_EQ(engine::to_underlying(ServerCheatKey::JUMPH), 77);
  EXPECT_EQ(engine::to_underlying(ServerCheatKey::VERIFY_REPLAY), 35);
}

// Names that travel as text: reward strings (upper-cased first), trigger texts and console
// commands (as written).
TEST(ServerEnums, ParsesNamesAsSent) {
  struct Case {
    const char* text;
    bool upper;
    int32_t expected;
    // A plain function pointer is enough because the lambdas below capture nothing, and it lets
    // one table mix parsers of different enums.
    int32_t (*parse)(const char*, bool);
  };
  auto wealth = [](const char* t, bool up) {
    return engine::to_underlying(up ? Utils::ParseEnum_Upper(t, Wealth::CURRENCY)
                                    : Utils::ParseEnum(t, Wealth::CURRENCY));
  };
  auto currency = [](const char* t, bool up) {
    return engine::to_underlying(up ? Utils::ParseEnum_Upper(t, Currency::GOLD)
                                    : Utils::ParseEnum(t, Currency::GOLD));
  };
  // The flag is ignored from here on: these names are matched only as written, so "Fire" falls
  // back to NONE.
  auto faction = [](const char* t, bool) {
    return engine::to_underlying(Utils::ParseEnum(t, Faction::NONE));
  };
  auto cheat = [](const char* t, bool) {
    return engine::to_underlying(Utils::ParseEnum(t, ServerCheatKey::UNKNOWN));
  };
  // With DAY as the fallback, a "NULL" that was not found would show DAY's number and not -1.
  auto check = [](const char* t, bool) {
    return engine::to_underlying(Utils::ParseEnum(t, EventCheckType::DAY));
  };
  const Case cases[] = {
      {"furniture", true, 11, wealth}, {"furniture", false, 0, wealth},
      {"hero_exp", true, 4, currency}, {"fship", true, 2, currency},
      {"13", true, 13, currency},      {"DARK", false, 6, faction},
      {"7", false, 7, faction},  // a number is taken as it is, named or not
      {"Fire", false, 0, faction},     {"VERIFY_REPLAY", false, 35, cheat},
      {"verify", false, 0, cheat},     {"JUMPH", false, 77, cheat},
      {"NULL", false, -1, check},      {"CONTINUE", false, 2, check},
  };
  for (const Case& c : cases) EXPECT_EQ(c.parse(c.text, c.upper), c.expected) << c.text;
  // The member spelled NULL_ keeps its name "NULL".
  EXPECT_EQ(engine::enum_name(EventCheckType::NULL_), "NULL");
}

}  // namespace
}  // namespace ZKShare::Define
