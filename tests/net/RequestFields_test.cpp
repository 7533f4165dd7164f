// The query and form rules of the request records and the call addresses.

#include "net/protocol/RequestFields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NetTestSupport.h"
#include "engine/io/http.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkManager.h"
#include "net/protocol/BalanceRecords.h"
#include "net/protocol/GateRecords.h"
#include "net/protocol/ProtocolType.h"

namespace {

using nettest::ReqTestProfile;
using ServerProtocol::BuildForm;
using ServerProtocol::BuildQuery;
using ServerProtocol::ProtocolSubType;
using ServerProtocol::ProtocolType;

// Three levels: own fields, then the base's, then the token.
#define ZK_FIELDS_ReqTestBase(F, W) F(std::string, name, "") F(int32_t, slot, 0)
// Checks the wire form of requests: which fields of a record are sent, in what order and as what
// text, and how path and query join into a call address. `BuildQuery` and `BuildForm` work from
// the same field lists but treat empty text differently, so some records go through both. The
// structs declared here supply inheritance, a renamed field and a record without token. The last
// tests cover the defaults of a reply base and the numbering of the protocol enums.
struct ReqTestBase : ServerProtocol::IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTestBase, ServerProtocol::IRequestCommon, ZK_FIELDS_ReqTestBase)
};
// `new` is a C++ keyword, so the member is called `new_` and the W form supplies the name to send;
// F sends the member's own name.
#define ZK_FIELDS_ReqTestDerived(F, W) F(bool, fast, false) W(int32_t, new_, "new", 0)
struct ReqTestDerived : ReqTestBase {
  ENGINE_FIELDS_DERIVED(ReqTestDerived, ReqTestBase, ZK_FIELDS_ReqTestDerived)
};

// A record without token whose only text is optional.
#define ZK_FIELDS_ReqTestNoToken(F, W) F(std::optional<std::string>, note, std::nullopt)
// Not derived from `IRequestCommon`, which is where the token field comes from. With `note` at
// nullopt there is nothing left to send.
struct ReqTestNoToken {
  ENGINE_FIELDS(ReqTestNoToken, ZK_FIELDS_ReqTestNoToken)
};

ReqTestProfile Profile(std::string nickname, std::string message, std::string token) {
  ReqTestProfile r;
  r.nickname = std::move(nickname);
  r.level = 0;
  r.hidden = false;
  r.region = ServerRegion::NORTHAMERICA;
  r.message = std::move(message);
  // This value does not fit in 32 bits, so a `playerid` narrowed on its way to the query would
  // show up as different digits.
  r.playerid = -9000000000LL;
  r.token = engine::Secret(std::move(token));
  return r;
}

TEST(RequestQuery, TextFormsOrderAndEncoding) {
  struct Case {
    const char* what;
    ReqTestProfile record;
    const char* query;
  };
  // Numbers and booleans are sent even when zero or false; what drops out of a query is empty
  // text, the token included. The characters "-_.~" need no escape, while "K/+=" becomes
  // "K%2F%2B%3D".
  const Case cases[] = {
      {"zero, false, a negative long and a region by name", Profile("kim", "hi", "K"),
       "nickname=kim&level=0&hidden=False&region=NORTHAMERICA&message=hi&playerid=-9000000000&"
       "token=K&"},
      {"empty texts and an empty token are left out", Profile("", "", ""),
       "level=0&hidden=False&region=NORTHAMERICA&playerid=-9000000000&"},
      {"spaces, \";\" and UTF-8 as %XX", Profile("Kim Lee; \xEA\xB9\x80 \xC3\xA9", "", "K"),
       "nickname=Kim%20Lee%3B%20%EA%B9%80%20%C3%A9&level=0&hidden=False&region=NORTHAMERICA&"
       "playerid=-9000000000&token=K&"},
      {"query characters never split the query", Profile("a&b=c?d#e+f%g h", "-_.~", "K/+="),
       "nickname=a%26b%3Dc%3Fd%23e%2Bf%25g%20h&level=0&hidden=False&region=NORTHAMERICA&"
       "message=-_.~&playerid=-9000000000&token=K%2F%2B%3D&"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BuildQuery(c.record), c.query);
  }

  ReqTestProfile truthy = Profile("x", "", "K");
  truthy.hidden = true;
  truthy.region = static_cast<ServerRegion>(77);  // no member: its digits
  EXPECT_EQ(BuildQuery(truthy),
            "nickname=x&level=0&hidden=True&region=77&playerid=-9000000000&token=K&");
}

TEST(RequestQuery, OwnFieldsComeBeforeInheritedOnesClassByClass) {
  ReqTestDerived r;
  r.name = "n";
  r.slot = 3;
  r.fast = true;
  r.new_ = 5;
  r.token = engine::Secret("K");
  // The order runs from the most derived class towards the base: `fast` and `new`, then `name` and
  // `slot`, then the token.
  EXPECT_EQ(BuildQuery(r), "fast=True&new=5&name=n&slot=3&token=K&");
  const engine::http::Form form = BuildForm(r);
  const engine::http::Form expected{
      {"fast", "True"}, {"new", "5"}, {"name", "n"}, {"slot", "3"}, {"token", "K"}};
  EXPECT_EQ(form, expected);
}

TEST(RequestQuery, TheFormKeepsEmptyTextsButNotAbsentOnes) {
  // As a query this record would lose `nickname`, `message` and `token`; the form keeps the three
  // with empty values.
  const engine::http::Form form = BuildForm(Profile("", "", ""));
  const engine::http::Form expected{{"nickname", ""},    {"level", "0"},
                                    {"hidden", "False"}, {"region", "NORTHAMERICA"},
                                    {"message", ""},     {"playerid", "-9000000000"},
                                    {"token", ""}};
  EXPECT_EQ(form, expected);
  EXPECT_TRUE(BuildForm(ReqTestNoToken{}).empty());
  // For optional text, nullopt and "" differ: the first leaves no pair at all, the second a pair
  // with an empty value.
  ReqTestNoToken empty;
  empty.note = "";
  EXPECT_EQ(BuildForm(empty), (engine::http::Form{{"note", ""}}));
}

class CallAddress : public ::testing::Test {
 protected:
  void SetUp() override {
    // The address is shared by the whole program, so it is saved here and put back in `TearDown`,
    // which also runs after a failed assertion.
    saved_ = GameServer::curLiveAddress;
    DefineManager::ServerMode = DefineManager::SERVER_MODE::USE_URL_LIVE;
    GameServer::curLiveAddress = "https://base.test/v1";
  }
  void TearDown() override { GameServer::curLiveAddress = saved_; }
  std::string saved_;
};

TEST_F(CallAddress, PathAndQueryExamples) {
  // Passing nullptr or no record gives a bare path. Once a record is passed, the "?" is written
  // even if no field follows it.
  EXPECT_EQ(NetworkManager::SetURL(ProtocolType::Gate, ProtocolSubType::Zone, nullptr),
            "https://base.test/v1/Gate/Zone");
  EXPECT_EQ(NetworkManager::SetURL(ProtocolType::HousingObj, ProtocolSubType::Upgrade),
            "https://base.test/v1/HousingObj/Upgrade");
  EXPECT_EQ(NetworkManager::SetURL(ProtocolType::Gate, ProtocolSubType::Init,
                                   ServerProtocol::ReqGateInit(2507, 1)),
            "https://base.test/v1/Gate/Init?ver=2507&billingtype=1&");
  EXPECT_EQ(NetworkManager::SetURL(ProtocolType::Balance, ProtocolSubType::Data,
                                   ServerProtocol::ReqBalanceData("M")),
            "https://base.test/v1/Balance/Data?md5=M&");
  ServerProtocol::IRequestCommon tokenOnly;
  tokenOnly.token = engine::Secret("K");
  EXPECT_EQ(NetworkManager::SetURL(ProtocolType::AD, ProtocolSubType::VIPReward, tokenOnly),
            "https://base.test/v1/AD/VIPReward?token=K&");
  // Nothing to send: the address ends with a lone "?".
  EXPECT_EQ(NetworkManager::SetURL(ProtocolType::Mail, ProtocolSubType::Take, ReqTestNoToken{}),
            "https://base.test/v1/Mail/Take?");
}

TEST(ReplyBases, MissingMembersKeepTheirAbsentDefaults) {
  // Members that the text does not name stay null or nullopt, so a caller can tell "not sent" from
  // "sent empty".
  auto bare = engine::json::decode<ServerProtocol::IResponseCommonV3>("{\"result\":0}");
  ASSERT_TRUE(bare.ok());
  EXPECT_EQ(bare->result, 0);
  EXPECT_EQ(bare->table, std::nullopt);
  EXPECT_EQ(bare->currency, nullptr);
  EXPECT_EQ(bare->items, nullptr);

  // The counterpart: an empty string and an empty array count as present, so `table` holds "" and
  // `items` points to an empty list. Unknown members such as `extra` do not fail the decode.
  auto full = engine::json::decode<ServerProtocol::IResponseCommonV3>(
      R"({"RESULT":5,"table":"","currency":{"gold":7},"items":[],"extra":1,"items2":null})");
  ASSERT_TRUE(full.ok());
  EXPECT_EQ(full->result, 5);  // keys match ignoring case when no exact one exists
  EXPECT_EQ(full->table, std::optional<std::string>(""));
  ASSERT_NE(full->currency, nullptr);
  EXPECT_EQ(full->currency->gold, 7);
  ASSERT_NE(full->items, nullptr);
  EXPECT_TRUE(full->items->empty());
  EXPECT_EQ(ServerProtocol::ReplyClassName<ServerProtocol::IResponseCommonV3>(),
            "IResponseCommonV3");
}

TEST(ProtocolEnums, NamesAndNumbersAsDeclared) {
  // 45 members numbered from 0 end at 44, and 210 end at 209, which agrees with `End` and `Zone`
  // below. Adding a member means changing these counts.
  EXPECT_EQ(engine::enum_table<ProtocolType>().members().size(), 45u);
  EXPECT_EQ(engine::enum_table<ProtocolSubType>().members().size(), 210u);
  struct Case {
    ProtocolSubType sub;
    int32_t value;
    const char* name;
  };
  const Case subs[] = {{ProtocolSubType::None, 0, "None"},
                       {ProtocolSubType::Begin, 13, "Begin"},
                       {ProtocolSubType::VIPReward, 203, "VIPReward"},
                       {ProtocolSubType::Zone, 209, "Zone"}};
  for (const Case& c : subs) {
    EXPECT_EQ(engine::to_underlying(c.sub), c.value);
    EXPECT_EQ(engine::enum_name(c.sub), c.name);
  }
  EXPECT_EQ(engine::to_underlying(ProtocolType::HousingObj), 26);
  EXPECT_EQ(engine::enum_name(ProtocolType::AD), "AD");
  EXPECT_EQ(engine::to_underlying(ProtocolType::End), 44);
  // Consecutive numbering: every value from 0 to 209 has exactly one name.
  const auto& members = engine::enum_table<ProtocolSubType>().members();
  // Position and value must agree, so a gap, a repeated number or a member out of order shows at
  // the first index where they part.
  for (size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(engine::to_underlying(members[i].value), static_cast<int32_t>(i));
  }
}

}  // namespace
