// Server addresses per build mode, regions, the two gate calls and the battle version.

#include "net/GameServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "NetTestSupport.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/NetworkManager.h"
#include "tables/TableManager.h"
#include "tables/registry/ConfigFields.h"

namespace nettest {
namespace {

namespace OG = DataStorage::Option_Game;
using DataStorage::PrefsManager;
using Mode = DefineManager::SERVER_MODE;
using ZKShare::Define::ErrorCode;

// Uses no fixture on purpose: the NetTest cases below see test hosts as region addresses, while
// this one must read the built-in table and modes.
TEST(GameServerDefaults, EveryRegionHasASecureAddressAndNoneHasNone) {
  // Five entries are None and the four real regions. End has none, so looking it up with at()
  // would throw.
  EXPECT_EQ(GameServer::regionDics.size(), 5u);
  EXPECT_EQ(GameServer::regionDics.at(ServerRegion::None), "");
  EXPECT_EQ(GameServer::regionDics.count(ServerRegion::End), 0u);
  for (ServerRegion r : {ServerRegion::ASIA1, ServerRegion::ASIA2, ServerRegion::NORTHAMERICA,
                         ServerRegion::EUROPE}) {
    EXPECT_TRUE(engine::http::is_absolute_http_url(GameServer::regionDics.at(r)));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(GameServer::regionDics.at(r).rfind("https://", 0), 0u);
  }
  // The build starts at ASIA2. The initial address is kept apart from the live one, so that the
  // client can return to it after the live one has moved.
  EXPECT_EQ(GameServer::curLiveAddress, GameServer::regionDics.at(ServerRegion::ASIA2));
  EXPECT_EQ(GameServer::initialLiveAddress, GameServer::curLiveAddress);
  EXPECT_EQ(DefineManager::ServerMode, Mode::USE_URL_LIVE);
  EXPECT_EQ(DefineManager::CsvMode, DefineManager::CSV_MODE::CSV_SERVER);
}

class Addresses : public NetTest {};

// curBaseAddress writes when given an argument and reads when given none. The mode picks the field
// for both, and the two need not agree.
TEST_F(Addresses, TheBaseAddressFollowsTheServerMode) {
  struct Case {
    Mode mode;
    std::string written;
    std::string read;  // after the write
    bool keepsSet;     // the write went to the set address
  };
  const std::string test = std::string(ZK_SERVER_TEST_HOST);
  // In the test modes a write lands in the set address, but the read ignores it and gives the test
  // host with the mode's port: THREE gives 40300. A mode outside the enum drops the write and
  // reads as empty.
  const Case cases[] = {
      {Mode::USE_URL_LIVE, "https://a.test\nhttps://b.test", "https://a.test", false},
      {Mode::OPEN_SELECT_POPUP, "http://dev.test:40000", "http://dev.test:40000", true},
      {Mode::USE_URL_TEST_ONE, "https://ignored.test", test + ":40100", true},
      {Mode::USE_URL_TEST_THREE, "https://ignored.test", test + ":40300", true},
      {Mode::USE_URL_TEST_NINE, "x", test + ":40900", true},
      {Mode::USE_URL_INSPECTION, "y", ZK_SERVER_URL_INSPECTION, true},
      {static_cast<Mode>(99), "z", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.mode));
    DefineManager::ServerMode = c.mode;
    // Different markers in the two fields show which one a write touched and that the other kept
    // its value.
    GameServer::curLiveAddress = "https://live.test";
    GameServer::curSetBaseAddress = "https://set.test";
    GameServer::curBaseAddress(c.written);
    EXPECT_EQ(GameServer::curBaseAddress(), c.read);
    // Only the first line is stored. Without a newline, find gives npos and substr keeps the whole
    // text.
    const std::string firstLine = c.written.substr(0, c.written.find('\n'));
    EXPECT_EQ(GameServer::curSetBaseAddress, c.keepsSet ? firstLine : "https://set.test");
    EXPECT_EQ(GameServer::curLiveAddress,
              c.mode == Mode::USE_URL_LIVE ? firstLine : "https://live.test");
  }
}

// Text is taken as an exact name or a number. Other case, spaces, a list or an empty text give the
// fallback, ASIA2.
TEST_F(Addresses, RegionsParseByExactNameOrNumber) {
  struct Case {
    const char* text;
    ServerRegion region;  // default ASIA2
    std::string url;
  };
  // The fixture's local server plays the part of ASIA2, which is why the fallback address is its
  // own.
  const std::string asia2 = server_.url("");
  const Case cases[] = {
      {"EUROPE", ServerRegion::EUROPE, "https://eu.test"},
      {"NORTHAMERICA", ServerRegion::NORTHAMERICA, "https://na.test"},
      {"None", ServerRegion::None, ""},
      {"3", ServerRegion::NORTHAMERICA, "https://na.test"},
      {"europe", ServerRegion::ASIA2, asia2},
      {" EUROPE", ServerRegion::ASIA2, asia2},
      {"ASIA1,ASIA2", ServerRegion::ASIA2, asia2},
      {"XYZ", ServerRegion::ASIA2, asia2},
      {"", ServerRegion::ASIA2, asia2},
      {"-", ServerRegion::ASIA2, asia2},
      {"5", ServerRegion::End, asia2},  // no address: the current base address
  };
  // "5" parses to End, which has no entry in the region table, so its lookup gives the live
  // address set here.
  GameServer::curLiveAddress = asia2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GameServer::ParseRegion(c.text, ServerRegion::ASIA2), c.region);
    // The text form falls back to ASIA2 by itself, as ParseRegion does when it is given that
    // default.
    EXPECT_EQ(GameServer::GetRegionServerURL(std::string_view(c.text)), c.url);
  }
  EXPECT_EQ(GameServer::GetRegionServerURL(ServerRegion::End), asia2);  // the live address
  EXPECT_EQ(GameServer::GetRegionServerURL(ServerRegion::ASIA1), "https://asia1.test");
}

// Saving does two things at once: it writes the region's name to the preferences and moves the
// base address to that region.
TEST_F(Addresses, StoringARegionStoresItsNameAndPointsTheBaseAddressNeverAtAnEmptyOne) {
  struct Case {
    ServerRegion region;
    const char* stored;
    std::string base;
  };
  const Case cases[] = {
      {ServerRegion::EUROPE, "EUROPE", "https://eu.test"},
      {ServerRegion::ASIA1, "ASIA1", "https://asia1.test"},
      // None has no address: the client goes back to the build's initial live address.
      {ServerRegion::None, "None", server_.url("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // A marker that no row expects, so a save that left the address alone would fail, above all
    // for None.
    GameServer::curLiveAddress = "https://before.test";
    GameServer::SaveUserRegionServer(c.region);
    // The name is stored, not the number, so what is read back does not depend on the order of the
    // enum.
    EXPECT_EQ(PrefsManager::GetString(OG::KEY_REGION_SERVER), c.stored);
    EXPECT_EQ(OG::LoadUserRegion(), c.region);
    EXPECT_EQ(GameServer::curBaseAddress(), c.base);
  }
}

// An empty result tells the caller to ask the gate. A missing key and a stored "None" both give
// it, while an unknown name gives ASIA2's address and so no question.
TEST_F(Addresses, TheStoredRegionsAddressIsLookedUpByItsText) {
  struct Case {
    std::optional<std::string> stored;
    std::string url;
  };
  const Case cases[] = {
      {std::nullopt, ""},  // no region stored: ask the gate
      {"None", ""},
      {"NORTHAMERICA", "https://na.test"},
      {"XYZ", server_.url("")},  // names no region: ASIA2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(absent)"));
    // Removes what the row before has stored; otherwise the row without a region would never be
    // without one.
    PrefsManager::DeleteKey(OG::KEY_REGION_SERVER);
    if (c.stored) PrefsManager::SetString(OG::KEY_REGION_SERVER, *c.stored);
    EXPECT_EQ(GameServer::LoadUserRegionServer(), c.url);
  }
}

TEST_F(Addresses, TheBattleVersionJoinsCodeTableAndAssetVersions) {
  // The table is shared by the whole process, so it is emptied before and after. Without the entry
  // its part is simply left out, and with it "10057" becomes "10057B42".
  TableManager::mConfig1.clear();
  EXPECT_EQ(GameServer::BattleVersion(), "10057");
  TableManager::mConfig1.try_add("verifybalancetableversion", "B42");
  EXPECT_EQ(GameServer::BattleVersion(), "10057B42");
  TableManager::mConfig1.clear();
}

class GateZone : public NetTest {
 protected:
  // Returns the count right after the call, without a tick, so 1 means that the callback came at
  // once. The callback refers to a local of this method, so use it only where the callback comes
  // at once or not at all; the tests that wait for a reply keep their own counter.
  int Run() {
    int called = 0;
    net().Send_GateZone([&called] { ++called; });
    return called;
  }
};

// Only live mode without a stored region needs the gate. In the other cases the callback runs
// straight away, and a stored region also sets the base address.
TEST_F(GateZone, AStoredRegionOrAnotherServerModeNeedsNoGateCall) {
  struct Case {
    Mode mode;
    std::optional<std::string> stored;
    std::string base;  // afterwards; empty: unchanged
  };
  const std::string asia2 = server_.url("");
  const Case cases[] = {
      {Mode::OPEN_SELECT_POPUP, std::nullopt, ""},
      {Mode::USE_URL_TEST_TWO, std::nullopt, ""},
      {Mode::USE_URL_LIVE, "NORTHAMERICA", "https://na.test"},
      {Mode::USE_URL_LIVE, "XYZ", asia2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(engine::enum_name(c.mode)));
    // The mode comes first because the base address read into "before" depends on it.
    DefineManager::ServerMode = c.mode;
    GameServer::curLiveAddress = "https://before.test";
    PrefsManager::DeleteKey(OG::KEY_REGION_SERVER);
    if (c.stored) PrefsManager::SetString(OG::KEY_REGION_SERVER, *c.stored);
    const std::string before = GameServer::curBaseAddress();
    EXPECT_EQ(Run(), 1);  // at once
    EXPECT_EQ(GameServer::curBaseAddress(), c.base.empty() ? before : c.base);
  }
  // A request sent by mistake would need ticks to arrive, so the count is checked only after some
  // have passed. It covers all rows together.
  tick(5);
  EXPECT_EQ(server_.received_count(), 0u);
}

// The gate's answer is handled like a stored text: an exact name is taken, while an empty or
// lower-case one becomes ASIA2, and that name is what gets stored.
TEST_F(GateZone, WithoutARegionTheGateNamesOneAndItIsStored) {
  struct Case {
    const char* zone;
    const char* stored;
    std::string base;
  };
  const Case cases[] = {{"EUROPE", "EUROPE", "https://eu.test"},
                        {"", "ASIA2", server_.url("")},
                        {"europe", "ASIA2", server_.url("")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    // Each row leaves a region stored and the address moved. With the region still there no call
    // would be made, and with the address still there it would go to another host than the local
    // server.
    PrefsManager::DeleteKey(OG::KEY_REGION_SERVER);
    GameServer::curLiveAddress = server_.url("");
    server_.route("GET", "/Gate/Zone",
                  Reply(200, Body("\"zone\":\"" + std::string(c.zone) + "\"")));
    // Requests pile up over the rows, so the count before the call is the index of this row's
    // request.
    const size_t before = server_.received_count();
    int called = 0;
    net().Send_GateZone([&called] { ++called; });
    // Unlike the cases without a gate call, the callback must wait for the reply.
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(Pump([&] { return called == 1; }));
    EXPECT_EQ(server_.received()[before].target, "/Gate/Zone");
    EXPECT_EQ(PrefsManager::GetString(OG::KEY_REGION_SERVER), c.stored);
    EXPECT_EQ(GameServer::curBaseAddress(), c.base);
  }
  const auto loading = ui_->Of(Kind::Loading);
  ASSERT_FALSE(loading.empty());
  EXPECT_TRUE(loading[0].isView);

  // A failed gate goes to the error filter and never calls back.
  PrefsManager::DeleteKey(OG::KEY_REGION_SERVER);
  GameServer::curLiveAddress = server_.url("");
  server_.route("GET", "/Gate/Zone", Reply(500));
  // Run's counter is gone when the reply arrives, which is fine only because a failed gate does
  // not call back.
  EXPECT_EQ(Run(), 0);
  ASSERT_TRUE(Pump([&] { return !Boxes().empty(); }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Boxes()[0].params[1], "ui_localize_common_http_error");
  // With nothing stored, the next start asks the gate again.
  EXPECT_FALSE(PrefsManager::HasKey(OG::KEY_REGION_SERVER));
}

// After a logout the base address may still be that of the old region, whose server should not be
// the one to name the next region.
TEST_F(GateZone, AfterALogoutTheGateOfTheInitialLiveAddressNamesTheRegion) {
  struct Case {
    const char* zone;
    const char* stored;
    std::string base;
  };
  const Case cases[] = {
      {"ASIA1", "ASIA1", "https://asia1.test"},
      // A zone of no address leaves the initial live address, where the next start asks again.
      {"None", "None", server_.url("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    GameServer::SaveUserRegionServer(ServerRegion::EUROPE);
    ASSERT_EQ(GameServer::curBaseAddress(), "https://eu.test");
    // This removes the stored region, so the call below can't take the short way of a known
    // region.
    OG::Reset(false);  // the logout: no region is stored
    server_.route("GET", "/Gate/Zone",
                  Reply(200, Body("\"zone\":\"" + std::string(c.zone) + "\"")));
    const size_t before = server_.received_count();
    int called = 0;
    net().Send_GateZone([&called] { ++called; });
    ASSERT_TRUE(Pump([&] { return called == 1; }));
    // The base address was Europe's before the logout, so a request arriving at the local server
    // shows that the call went to the initial live address.
    ASSERT_EQ(server_.received_count(), before + 1);
    EXPECT_EQ(server_.received()[before].target, "/Gate/Zone");
    EXPECT_EQ(PrefsManager::GetString(OG::KEY_REGION_SERVER), c.stored);
    EXPECT_EQ(GameServer::curBaseAddress(), c.base);
  }
  EXPECT_TRUE(Boxes().empty());
}

// Replaces two hooks of the network layer: the server time is recorded instead of setting a clock,
// and the device identifier is a fixed text.
class GateInit : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    NetworkEnvironment::UpdateServerTime = [this](engine::DateTime t) {
      serverTimes_.push_back(t);
    };
    NetworkEnvironment::DeviceUniqueIdentifier = [] { return std::string("device-7Hq2"); };
    secrets_.push_back("device-7Hq2");
  }
  // Sends Gate/Init and ticks until its routine has ended.
  void Run(std::function<void(bool, ErrorCode)> response = nullptr) {
    // The default handler keeps the outcome as text, such as "ok SUCCESS". A test that passes its
    // own handler leaves responses_ empty.
    if (!response) {
      response = [this](bool ok, ErrorCode code) {
        responses_.push_back(std::string(ok ? "ok " : "fail ") + engine::enum_name(code));
      };
    }
    net().Send_GateInit(true, std::move(response));
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function returning void.
    ASSERT_TRUE(Settle());
    tick();
  }
  // Gives each field a value that can be told from an unset one, so a field that is not read shows
  // up. Only the result changes, so the same data can come with a success or a failure.
  static std::string FullReply(int32_t result) {
    return Body("\"result\":" + std::to_string(result) +
                ",\"now\":\"2024-05-01T09:00:00\",\"stopendplan\":\"2024-05-01T12:30:00\","
                "\"ip\":\"203.0.113.9\",\"protocolver\":2006,\"randomguestid\":true,"
                "\"couponvisible\":true,\"zoneselect\":true,\"zone\":\"ASIA1\","
                "\"privacyurl\":\"https://p.test\",\"termsurl\":\"https://t.test\","
                "\"customerurl\":\"https://c.test\",\"marketurl\":\"market://m\","
                "\"bundleurl\":\"https://b.test\",\"communityurl\":{\"forum\":\"https://f.test\"},"
                "\"refundurl\":\"https://r.test\"");
  }
  std::vector<engine::DateTime> serverTimes_;
  std::vector<std::string> responses_;
};

TEST_F(GateInit, TheReplyFillsTheServerSettingsAndMakesAGuestId) {
  server_.route("GET", "/Gate/Init", Reply(200, FullReply(0)));
  Run();
  EXPECT_EQ(responses_, (std::vector<std::string>{"ok SUCCESS"}));
  ASSERT_EQ(server_.received_count(), 1u);
  // The trailing "&" is part of what is sent.
  EXPECT_EQ(server_.received()[0].target, "/Gate/Init?ver=2507&billingtype=1&");
  EXPECT_EQ(GameServer::InspectionTime, *engine::DateTime::from_fields(2024, 5, 1, 12, 30));
  EXPECT_EQ(GameServer::UserIP, "203.0.113.9");
  EXPECT_EQ(GameServer::ProtocolVersion, 2006);
  EXPECT_TRUE(GameServer::UseCouponSystem);
  EXPECT_TRUE(GameServer::UseMoveRegion);
  EXPECT_EQ(GameServer::CurrentZone, ServerRegion::ASIA1);
  // The order of the slots matters, since others read them by index: privacy, terms, customer,
  // market, bundle. The reply's refund address has no slot here.
  EXPECT_EQ(GameServer::URL,
            (std::array<std::string, 5>{"https://p.test", "https://t.test", "https://c.test",
                                        "market://m", "https://b.test"}));
  ASSERT_TRUE(GameServer::CommunityURL);
  ASSERT_NE(GameServer::CommunityURL->find("forum"), nullptr);
  EXPECT_EQ(*GameServer::CommunityURL->find("forum"), "https://f.test");
  // The reply's "now" is handed on exactly once.
  EXPECT_EQ(serverTimes_,
            (std::vector<engine::DateTime>{*engine::DateTime::from_fields(2024, 5, 1, 9, 0)}));
  // randomguestid: 64 characters of the guest-id alphabet.
  const std::string guest = GameServer::GuestID().reveal();
  secrets_.push_back(guest);
  ASSERT_EQ(guest.size(), 64u);
  EXPECT_EQ(guest.find_first_not_of(OG::GUEST_ID_CHARACTERS), std::string::npos);
  EXPECT_TRUE(Boxes().empty());

  // A stored guest id survives every later reply; a zone of no region reads as None.
  server_.route("GET", "/Gate/Init", Reply(200, Body("\"randomguestid\":true,\"zone\":\"Mars\"")));
  // This reply leaves out most fields. The settings are replaced and not merged, so the protocol
  // number drops to 0 and the community list goes away; the guest id is the exception.
  Run();
  EXPECT_EQ(GameServer::GuestID().reveal(), guest);
  EXPECT_EQ(GameServer::CurrentZone, ServerRegion::None);
  EXPECT_FALSE(GameServer::CommunityURL);  // absent in this reply
  EXPECT_EQ(GameServer::ProtocolVersion, 0);
}

TEST_F(GateInit, WithoutARandomIdTheDeviceIdentifierBecomesTheGuestId) {
  server_.route("GET", "/Gate/Init", Reply(200, Body("\"randomguestid\":false")));
  Run();
  EXPECT_EQ(GameServer::GuestID().reveal(), "device-7Hq2");
}

// The device identifier is used only if the gate does not ask for a random id and the device
// really has one. In the other cases a random id is made, so the client always ends up with a
// guest id.
TEST_F(GateInit, AnEmptyGuestIdIsNeverStored) {
  struct Case {
    const char* what;
    bool randomguestid;
    std::function<std::string()> device;
    const char* guest;  // nullptr: a random id of 64 characters of the guest-id alphabet
  };
  const Case cases[] = {
      {"the device's identifier", false, [] { return std::string("device-7Hq2"); }, "device-7Hq2"},
      {"a device without an identifier gets a random id", false, [] { return std::string(); },
       nullptr},
      {"no identifier source installed: a random id", false, nullptr, nullptr},
      {"the gate asks for a random id", true, [] { return std::string("device-7Hq2"); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A stored id survives later replies, so without this each row would see the id of the first
    // one.
    GameServer::GuestID(engine::Secret());
    // The third row installs an empty function. Calling it would throw, so it has to be tested
    // before use.
    NetworkEnvironment::DeviceUniqueIdentifier = c.device;
    server_.route(
        "GET", "/Gate/Init",
        Reply(200, Body(std::string("\"randomguestid\":") + (c.randomguestid ? "true" : "false"))));
    Run();
    const std::string guest = GameServer::GuestID().reveal();
    if (!guest.empty()) secrets_.push_back(guest);
    if (c.guest) {
      EXPECT_EQ(guest, c.guest);
    } else {
      ASSERT_EQ(guest.size(), 64u);
      EXPECT_EQ(guest.find_first_not_of(OG::GUEST_ID_CHARACTERS), std::string::npos);
    }
  }
}

// The order is data, then handler, then filter. The maintenance box shows InspectionTime, which
// comes from this same reply, so the data has to be written before the filter builds the box.
TEST_F(GateInit, AFailingResultStillWritesTheDataBeforeTheFilterActs) {
  std::vector<std::string> order;
  server_.route("GET", "/Gate/Init", Reply(200, FullReply(197)));
  Run([&order, this](bool ok, ErrorCode code) {
    // Counting the boxes inside the handler shows that the filter has not acted yet.
    order.push_back(std::string(ok ? "ok " : "fail ") + engine::enum_name(code) + " quit boxes " +
                    std::to_string(ui_->Of(Kind::QuitGame).size()));
  });
  EXPECT_EQ(order, (std::vector<std::string>{"fail MAINTENANCE quit boxes 0"}));
  const auto quit = ui_->Of(Kind::QuitGame);
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_EQ(quit[0].params[0], "ui_login_inspection");
  EXPECT_EQ(GameServer::UserIP, "203.0.113.9");
}

TEST_F(GateInit, ANewerClientSwitchesAfterTheHandlerSoARepeatedCallUsesTheOldAddress) {
  const std::string old = server_.url("");
  // The new address travels in a response header beside the result, not in the body.
  server_.route("GET", "/Gate/Init",
                Reply(200, Body("\"result\":246"), {{"zkargs", "https://newer.invalid/api"}}));
  std::vector<std::string> seen;
  bool repeated = false;
  Run([&](bool ok, ErrorCode code) {
    seen.push_back(std::string(ok ? "ok " : "fail ") + engine::enum_name(code) + " at " +
                   GameServer::curBaseAddress());
    if (!repeated) {
      repeated = true;
      // The route is changed before the repeat is sent, so the second reply succeeds and does not
      // ask for another switch.
      server_.route("GET", "/Gate/Init", Reply(200, Body("\"result\":0")));
      // Sent from inside the handler, while the base address is still the old one. The filter
      // moves it only after the handler has returned, and this request must not follow it.
      net().Send_GateInit(true, [&seen](bool ok2, ErrorCode) {
        seen.push_back(ok2 ? "repeat ok" : "repeat fail");
      });
    }
  });
  ASSERT_TRUE(Pump([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"fail HIGH_CLIENT_VERSION at " + old, "repeat ok"}));
  EXPECT_EQ(server_.received_count(), 2u);  // the repeat still reached the previous server
  // The repeat's success does not take the switch back.
  EXPECT_EQ(GameServer::curBaseAddress(), "https://newer.invalid/api");
}

// The body here is complete and has result 0, yet the status 503 alone makes the call fail. None
// of it is used, as the empty guest id shows, although the body asks for a random one.
TEST_F(GateInit, OneTryAndNoHandlerWhenTheGateFailsOrItsReplyCannotBeRead) {
  server_.route("GET", "/Gate/Init", Reply(503, FullReply(0)));
  Run();
  EXPECT_TRUE(responses_.empty());
  EXPECT_EQ(server_.received_count(), 1u);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].params[1], "ui_localize_common_http_error");
  EXPECT_EQ(GameServer::GuestID().reveal(), "");
}

// Start-up waits for both gate calls, which have no failure handler: a reply that cannot be read
// must end in the restart box as a failed request does, not in a toast that leaves it waiting.
TEST_F(GateInit, AnUnreadableGateReplyGetsTheHttpErrorRestartBox) {
  struct Case {
    const char* call;
    const char* body;
  };
  // Three ways to be unreadable: no JSON at all, JSON that is not an object, and an object whose
  // result has the wrong type.
  const Case cases[] = {
      {"Zone", "BODYMARK is not JSON"}, {"Zone", "null"}, {"Zone", "[\"BODYMARK\"]"},
      {"Init", "BODYMARK is not JSON"}, {"Init", "null"}, {"Init", "{\"result\":{\"x\":1}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + c.body);
    ui_->Clear();
    responses_.clear();
    // With a region stored, the Zone call would return at once and never read the broken reply.
    PrefsManager::DeleteKey(OG::KEY_REGION_SERVER);
    const size_t before = server_.received_count();
    server_.route("GET", "/Gate/" + std::string(c.call), Reply(200, c.body));
    int zoned = 0;
    // Compared as a string_view because comparing the bare pointers would compare addresses, not
    // text.
    if (std::string_view(c.call) == "Zone") {
      net().Send_GateZone([&zoned] { ++zoned; });
      ASSERT_TRUE(Settle());
      tick();
    } else {
      Run();
    }
    EXPECT_EQ(server_.received_count(), before + 1);
    EXPECT_EQ(zoned, 0);
    EXPECT_TRUE(responses_.empty());
    EXPECT_TRUE(Toasts().empty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].params, (std::vector<std::string>{"ui_localize_server_error_title",
                                                           "ui_localize_common_http_error"}));
  }
  // The box of the last row is still open here: showing it does not restart anything, closing it
  // does.
  EXPECT_FALSE(Restarted());
  ui_->CloseMessageBox(true);
  EXPECT_TRUE(Restarted());
  EXPECT_FALSE(PrefsManager::HasKey(OG::KEY_REGION_SERVER));
}

}  // namespace
}  // namespace nettest
