// The request records of the account, advertisement, console, balance and gate calls: the
// queries and forms they become, and the builders of their packed texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Utils_Text.h"
#include "engine/base/secret.h"
#include "engine/io/http.h"
#include "net/protocol/ADRecords.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/AdminRecords.h"
#include "net/protocol/BalanceRecords.h"
#include "net/protocol/GateRecords.h"
#include "net/protocol/RequestFields.h"

namespace {

using namespace ServerProtocol;
using engine::Secret;

// Each field becomes name=value& with a trailing separator, and the token comes after the record's
// own fields. Empty texts are left out, but zeros and false are sent: a detail request with no
// campaign still writes faction=0&floor=0&arena=0. A request without fields to send gives an empty
// query.
TEST(AccountGateRecordsRequests, RequestQueriesListOwnFieldsInOrderWithTheTokenLast) {
  const Secret k("K");
  struct Case {
    const char* what;
    // The query is built while the table is filled, so the loop below only compares finished
    // texts.
    std::string query;
    const char* expected;
  };
  // Reserved characters are percent-encoded, as "/" to %2F, ";" to %3B and a space to %20, while
  // "." and "-" stay. The profile message is changed before that: its "&", "=" and "?" become
  // full-width characters, which are then encoded as three bytes each, such as %EF%BC%86. The
  // target id 9000000001 does not fit in 32 bits, and the tutorial mask is written as a signed
  // number, so that all bits set read as -1.
  const Case cases[] = {
      {"a guest login leaves the empty provider token out",
       BuildQuery(ReqAccountLogin("203.0.113.7", "G-77", "", "PUSH", 2)),
       "ip=203.0.113.7&guestid=G-77&pushtoken=PUSH&billingtype=2&"},
      {"a linked login leaves the empty guest id out",
       BuildQuery(ReqAccountLogin("203.0.113.7", "", "eyJ.a-b", "PUSH", 1)),
       "ip=203.0.113.7&firebasetoken=eyJ.a-b&pushtoken=PUSH&billingtype=1&"},
      {"logout", BuildQuery(ReqAccountLogout(k)), "token=K&"},
      {"attach", BuildQuery(ReqAccountAttach(k, "ID/TOKEN")), "firebasetoken=ID%2FTOKEN&token=K&"},
      {"detach", BuildQuery(ReqAccountDetach(k, "G-77")), "guestid=G-77&token=K&"},
      {"new", BuildQuery(ReqAccountNew(k)), "token=K&"},
      {"first", BuildQuery(ReqAccountFirst(k, "1.4.2")), "battlever=1.4.2&token=K&"},
      {"profile: ids joined by \";\", the message made safe, no language",
       BuildQuery(ReqUpdateProfile(k, "3;1;7", 2, "hi&you=me?", "")),
       "profileids=3%3B1%3B7&gender=2&message=hi%EF%BC%86you%EF%BC%9Dme%EF%BC%9F&token=K&"},
      {"profile with a language and an empty message",
       BuildQuery(ReqUpdateProfile(k, "3;1;7", 0, "", "KR")),
       "profileids=3%3B1%3B7&gender=0&language=KR&token=K&"},
      {"nickname", BuildQuery(ReqUpdateNickname(k, "Kim Lee")), "nickname=Kim%20Lee&token=K&"},
      {"move area", BuildQuery(ReqAccountMoveArea(k, 12)), "area=12&token=K&"},
      {"players", BuildQuery(ReqAccountPlayers(k)), "token=K&"},
      {"fast idle is True", BuildQuery(ReqAccountIdle(k, true)), "fast=True&token=K&"},
      {"accumulated idle is False", BuildQuery(ReqAccountIdle(k, false)), "fast=False&token=K&"},
      {"all 64 tutorial bits", BuildQuery(ReqAccountTutorial(k, -1)), "tutorial=-1&token=K&"},
      {"the highest tutorial bit alone",
       BuildQuery(ReqAccountTutorial(k, std::numeric_limits<int64_t>::min())),
       "tutorial=-9223372036854775808&token=K&"},
      {"detail from a campaign stage",
       BuildQuery(ReqAccountDetail(k, 9000000001LL, "3-12", 0, 0, 0)),
       "targetid=9000000001&campaign=3-12&faction=0&floor=0&arena=0&token=K&"},
      {"detail from the world arena", BuildQuery(ReqAccountDetail(k, 5, "", 0, 0, 2)),
       "targetid=5&faction=0&floor=0&arena=2&token=K&"},
      {"quit", BuildQuery(ReqAccountQuit(k)), "token=K&"},
      {"withdrawing a deletion carries no token", BuildQuery(ReqAccountCancelQuit("G-77", "")),
       "guestid=G-77&"},
      {"notice", BuildQuery(ReqAccountNotice(k)), "token=K&"},
      {"language", BuildQuery(ReqAccountLanguage(k)), "token=K&"},
      {"preview idle", BuildQuery(ReqAccountPreviewIdle(k)), "token=K&"},
      {"attendance", BuildQuery(ReqAccountUpdateAttend(k)), "token=K&"},
      {"advertisement reward", BuildQuery(ReqADFinalReward(k)), "token=K&"},
      {"console: spaces stay spaces in the record", BuildQuery(ReqAdminConsole(k, "hero add 5")),
       "input=hero%20add%205&token=K&"},
      {"export", BuildQuery(ReqAdminExport(k)), "token=K&"},
      {"balance tables", BuildQuery(ReqBalanceData("9e107d9d372bb682")), "md5=9e107d9d372bb682&"},
      {"first balance download", BuildQuery(ReqBalanceData("")), ""},
      {"language texts", BuildQuery(ReqBalanceLocalize("JP")), "code=JP&"},
      {"gate zone sends nothing", BuildQuery(ReqGateZone()), ""},
      {"gate init", BuildQuery(ReqGateInit(2507, 1)), "ver=2507&billingtype=1&"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.query, c.expected) << c.what;
  }
}

// The replacement happens in the constructor of the profile request, so the stored field already
// differs from the argument before any query is built.
TEST(AccountGateRecordsRequests, OnlyTheProfileMessageIsMadeSafe) {
  const ReqUpdateProfile profile(Secret("K"), "1;2;3", 1, "a&b", "JP");
  EXPECT_EQ(profile.message, Utils::SafeHttlString("a&b"));
  // Without this line the check above would also pass if SafeHttlString returned its input
  // unchanged.
  EXPECT_NE(profile.message, "a&b");
  // Other free texts are stored as given.
  EXPECT_EQ(ReqUpdateNickname(Secret("K"), "a&b").nickname, "a&b");
  EXPECT_EQ(ReqAdminConsole(Secret("K"), "a&b").input, "a&b");
  EXPECT_EQ(profile.language, "JP");
  // The token is held as a Secret, and reveal gives back its text for the comparison.
  EXPECT_EQ(profile.token.reveal(), "K");
}

// The separator stands only between entries: {3, 1, 7} gives "3;1;7", {5} gives "5" without one,
// and no ids give an empty text. Negative numbers and the largest 32-bit value are written in
// plain decimal.
TEST(AccountGateRecordsRequests, JoinProfileIDsJoinsInOrderAndReadsBack) {
  struct Case {
    std::vector<int32_t> ids;
    const char* text;
  };
  const Case cases[] = {
      {{3, 1, 7}, "3;1;7"},
      {{110001, 1}, "110001;1"},  // a frame-only change keeps the two entries
      {{5}, "5"},
      {{}, ""},
      {{0, -1, 2147483647}, "0;-1;2147483647"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinProfileIDs(c.ids), c.text);
    // An empty list is joined but not read back, so this test sets no rule for what
    // ParseProfileIDs returns for an empty text.
    if (!c.ids.empty()) {
      EXPECT_EQ(Utils::ParseProfileIDs(c.text), c.ids) << c.text;
    }
  }
}

// A form differs from a query in two ways seen here: its values are not percent-encoded, and an
// empty text stays as an entry. An empty import file is therefore still sent as file with no
// content.
TEST(AccountGateRecordsRequests, TheImportFileTravelsAsBase64InAFormWithEmptyTextsKept) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* text;
  };
  // The first case reaches the special characters of the alphabet. The bytes 00 01 FE split into
  // the 6-bit values 0, 0, 7 and 62, which are "AAH+", and the remaining FF gives 63 and 48, "/w",
  // padded with "==". The cases of three, one and zero bytes cover no padding, two padding signs
  // and no output.
  const Case cases[] = {
      {{0x00, 0x01, 0xFE, 0xFF}, "AAH+/w=="},  // "+", "/" and "=" reach the form unchanged
      {{'a', 'b', 'c'}, "YWJj"},
      {{'a'}, "YQ=="},
      {{}, ""},
  };
  for (const Case& c : cases) {
    const std::string file = AdminImportFileText(c.bytes);
    EXPECT_EQ(file, c.text);
    const engine::http::Form form = BuildForm(ReqAdminImport(Secret("K"), file));
    // The whole form is compared, so an additional or a dropped entry fails as well as a wrong
    // value.
    EXPECT_EQ(form, (engine::http::Form{{"file", c.text}, {"token", "K"}}));
  }
}

}  // namespace
