// The default failure handling and the balance-table check of the replies.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "NetTestSupport.h"
#include "engine/base/datetime.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetworkManager.h"

namespace nettest {
namespace {

// Adds to NetTest the saving of two GameServer statics that tests here overwrite, so one test's
// market address or maintenance end does not reach the next.
class ErrorFilter : public NetTest {
 protected:
  // The base set-up runs first, so the saved values are the ones the test body starts from.
  void SetUp() override {
    NetTest::SetUp();
    saved_url_ = GameServer::URL;
    saved_inspection_ = GameServer::InspectionTime;
  }
  // Undoes SetUp in reverse order: the statics go back before the base fixture is torn down.
  void TearDown() override {
    GameServer::URL = saved_url_;
    GameServer::InspectionTime = saved_inspection_;
    NetTest::TearDown();
  }
  // Calls the filter directly, with no request behind it. The argument is the text that may come
  // with a code; of the codes tested here only 246 is given one.
  static void Filter(int32_t code, std::optional<std::string> arg = std::nullopt) {
    NetworkManager::ToFiliterOutErrorCode(code, std::move(arg));
  }
  std::array<std::string, 5> saved_url_;
  engine::DateTime saved_inspection_;
};

// Runs the default handling code by code. A code without a row of its own in the filter still
// gives a toast, whose key is "ERROR_" plus the name or, for 123456, the digits.
TEST_F(ErrorFilter, EachCodeGetsItsToastOrRestartBox) {
  struct Case {
    int32_t code;
    std::optional<Kind> kind;       // none: nothing shown
    std::vector<std::string> keys;  // box: title and text; toast: the text
  };
  const std::vector<std::string> server = {"ui_localize_server_error_title"};
  const Case cases[] = {
      {0, std::nullopt, {}},
      {-404, Kind::MessageBox, {server[0], "ui_localize_common_http_error"}},
      {14, Kind::Toast, {"ui_localize_notice_max friend"}},
      {15, Kind::Toast, {"ui_localize_notice_another max friend"}},
      {16, Kind::Toast, {"ui_localize_notice_already request"}},
      {17, Kind::Toast, {"ERROR_ALREADY_FRIEND"}},
      {18, Kind::MessageBox, {server[0], "ui_localize_common_wrong_gametoken"}},
      {23, Kind::MessageBox, {server[0], "ui_localize_common_expired_token"}},
      {32, Kind::Toast, {"ui_localize_not_enought_currency"}},
      {33, Kind::Toast, {"ui_localize_not_enought_currency"}},
      {68, Kind::Toast, {"ui_localize_not_enought_fship"}},
      {86, Kind::Toast, {"ui_localize_outrange_heroinventory"}},
      {108, Kind::Toast, {"ui_localize_notice_max request friend"}},
      {109, Kind::Toast, {"ui_localize_notice_another max request friend"}},
      {163, Kind::MessageBox, {"ui_login_inspection", "ui_localize_modifier"}},
      {-1, Kind::Toast, {"ERROR_FAILED"}},
      {246, std::nullopt, {}},  // without an argument
      {123456, Kind::Toast, {"ERROR_123456"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ui_->Clear();
    // Records and restart count outlive a case, so without the reset a later box could pass on the
    // restart of an earlier one.
    restarts_ = 0;
    const std::string base = GameServer::curBaseAddress();
    Filter(c.code);
    // No code in this table may move the client, not even 246, which has no argument here to move
    // to.
    EXPECT_EQ(GameServer::curBaseAddress(), base);
    if (!c.kind) {
      EXPECT_TRUE(ui_->shown.empty());
      continue;
    }
    // Exactly one record: a code gives a toast or a box, not both.
    ASSERT_EQ(ui_->shown.size(), 1u);
    const auto& s = ui_->shown[0];
    EXPECT_EQ(s.kind, *c.kind);
    if (*c.kind == Kind::Toast) {
      EXPECT_EQ(s.text, c.keys[0]);
      EXPECT_FLOAT_EQ(s.duration, 1.0f);
    } else {
      EXPECT_EQ(s.layer, Layer::MostFront);
      EXPECT_EQ(s.params, c.keys);
      // The box has no second choice, so closing it leads to the restart.
      EXPECT_FALSE(s.isYesNo);
      EXPECT_TRUE(ui_->CloseMessageBox(true));
      EXPECT_TRUE(Restarted());
    }
  }
}

// Each row is checked twice, first as the action that FindErrorAction returns and then as what the
// filter puts on screen for the same code, so the two can't drift apart.
TEST_F(ErrorFilter, TheActionOfACodeNamesWhatTheFilterShows) {
  // A caller that handles a failure itself reads the same text and whether the filter's own
  // handling would end the session.
  using ActionKind = NetworkManager::ErrorAction::Kind;
  struct Case {
    int32_t code;
    ActionKind kind;
    bool endsSession;
    std::string key;
  };
  const Case cases[] = {
      {0, ActionKind::Nothing, false, "ERROR_SUCCESS"},
      {-404, ActionKind::RestartBox, true, "ui_localize_common_http_error"},
      {14, ActionKind::Toast, false, "ui_localize_notice_max friend"},
      {17, ActionKind::Toast, false, "ERROR_ALREADY_FRIEND"},
      {18, ActionKind::RestartBox, true, "ui_localize_common_wrong_gametoken"},
      {163, ActionKind::RestartBox, true, "ui_localize_modifier"},
      {193, ActionKind::StoreBox, true, "ui_localize_update_newversion"},
      {197, ActionKind::QuitBox, true, "ui_login_inspection_desc"},
      {246, ActionKind::BaseAddressSwitch, false, "ERROR_HIGH_CLIENT_VERSION"},
      {123456, ActionKind::Toast, false, "ERROR_123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const NetworkManager::ErrorAction action = NetworkManager::FindErrorAction(c.code);
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.EndsSession(), c.endsSession);
    // Key needs the code again because an action without its own text builds the key from it: 17
    // gives "ERROR_ALREADY_FRIEND".
    EXPECT_EQ(action.Key(c.code), c.key);
    // The filter shows that text: as its toast, or as its box's text.
    ui_->Clear();
    // Codes 0 and 246 match none of the branches below; what they show is checked in the other
    // tests.
    Filter(c.code);
    if (c.kind == ActionKind::Toast) {
      ASSERT_EQ(Toasts().size(), 1u);
      EXPECT_EQ(Toasts()[0].text, c.key);
    } else if (c.kind == ActionKind::RestartBox || c.kind == ActionKind::StoreBox) {
      ASSERT_EQ(Boxes().size(), 1u);
      // The title comes first and the text second. With at(), a box with too few texts throws
      // instead of reading past the end.
      EXPECT_EQ(Boxes()[0].params.at(1), c.key);
      EXPECT_EQ(Boxes()[0].params.at(0), action.titleKey);
    } else if (c.kind == ActionKind::QuitBox) {
      // Its text has no localized form here: the key itself, with the title beside it.
      const auto quit = ui_->Of(Kind::QuitGame);
      ASSERT_EQ(quit.size(), 1u);
      EXPECT_EQ(quit[0].params, (std::vector<std::string>{action.titleKey, c.key}));
      EXPECT_EQ(action.titleKey, "ui_login_inspection");
    }
  }
}

TEST_F(ErrorFilter, ToastsShowTheLocalizedText) {
  // The other toast tests install no text for their keys and so see the key itself; with an entry
  // in texts_ the toast must show that entry.
  texts_["ui_localize_notice_max friend"] = "Your friend list is full";
  Filter(14);
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0].text, "Your friend list is full");
}

// The market address decides only whether the store opens. The quit follows in each case, so a
// client that is too old can't play on.
TEST_F(ErrorFilter, AnOldClientIsSentToTheStoreOnTheFrontLayerAndQuits) {
  struct Case {
    const char* market;
    bool opened;
  };
  const Case cases[] = {{"market://details?id=zk.client", true},
                        {"https://store.test/app", true},
                        {"javascript:alert(1)", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.market);
    ui_->Clear();
    // The filter reads the address from this slot, which the gate's reply normally fills.
    GameServer::URL[GameServer::URL_MARKET] = c.market;
    Filter(193);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].layer, Layer::Front);
    EXPECT_EQ(boxes[0].params, (std::vector<std::string>{"ui_localize_server_error_title",
                                                         "ui_localize_update_newversion"}));
    // While the box is open nothing may happen yet; both the store and the quit wait for it to
    // close.
    EXPECT_TRUE(ui_->Of(Kind::Quit).empty());
    ASSERT_TRUE(ui_->CloseMessageBox());
    const auto opened = ui_->Of(Kind::OpenURL);
    // For the third row the address is neither a market nor a web one, so nothing is opened, yet
    // the quit below is still expected.
    ASSERT_EQ(opened.size(), c.opened ? 1u : 0u);
    if (c.opened) {
      EXPECT_EQ(opened[0].text, c.market);
    }
    EXPECT_EQ(ui_->Of(Kind::Quit).size(), 1u);
    // Quitting first could end the app before the store has been asked to open.
    EXPECT_EQ(ui_->shown.back().kind, Kind::Quit);  // after opening the store
  }
}

TEST_F(ErrorFilter, AMaintenanceShowsItsEndAndQuits) {
  // The time has a one-digit minute on purpose: month and day are padded in the shown text but the
  // minute is not, so 10:05 reads "10:5".
  GameServer::InspectionTime = *engine::DateTime::from_fields(2024, 5, 1, 10, 5, 0);
  // The placeholder includes its angle brackets, and all of it is replaced by the time.
  texts_["ui_login_inspection_desc"] = "Back at <%1%>";
  Filter(197);
  auto quit = ui_->Of(Kind::QuitGame);
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_EQ(quit[0].params,
            (std::vector<std::string>{"ui_login_inspection", "Back at 2024/05/01 10:5"}));
  EXPECT_TRUE(ui_->CloseMessageBox());
  EXPECT_EQ(ui_->Of(Kind::Quit).size(), 1u);

  // The device-clock form, once the account's clock provides it.
  NetworkEnvironment::MaintenanceEndText = [](engine::DateTime t) {
    return "device " + std::to_string(t.hour() + 9);
  };
  // Without the clear, the first maintenance box would still be counted below.
  ui_->Clear();
  Filter(197);
  quit = ui_->Of(Kind::QuitGame);
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_EQ(quit[0].params[1], "Back at device 19");
}

// Code 246 sends the client to the address in its argument, if that passes the checks; otherwise
// the current address stays and nothing is shown.
TEST_F(ErrorFilter, ANewerClientMovesOnlyToAnAbsoluteSecureAddress) {
  using Mode = DefineManager::SERVER_MODE;
  struct Case {
    Mode mode;
    std::optional<std::string> arg;
    const char* expected;  // the base address afterwards; nullptr: unchanged
  };
  // Only the first line of an argument counts, so two addresses split by a newline give the first.
  // The scheme is matched without regard to case, and the address is kept as it was written.
  const Case cases[] = {
      {Mode::USE_URL_LIVE, "https://new.test/api", "https://new.test/api"},
      {Mode::USE_URL_LIVE, "https://first.test\nhttps://second.test", "https://first.test"},
      {Mode::USE_URL_LIVE, "http://plain.test", nullptr},
      {Mode::USE_URL_LIVE, "javascript:alert(1)", nullptr},
      {Mode::USE_URL_LIVE, "/relative.test", nullptr},
      {Mode::USE_URL_LIVE, "https://bad.test\r\nx", nullptr},
      {Mode::USE_URL_LIVE, "", nullptr},
      {Mode::USE_URL_LIVE, std::nullopt, nullptr},
      {Mode::USE_URL_LIVE, "HTTPS://upper.test", "HTTPS://upper.test"},
      // Plain HTTP is refused in the developer modes too.
      {Mode::OPEN_SELECT_POPUP, "https://dev.test:40000", "https://dev.test:40000"},
      {Mode::OPEN_SELECT_POPUP, "http://10.0.0.1:40000", nullptr},
      {Mode::OPEN_SELECT_POPUP, "ftp://files.test", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arg.value_or("(none)"));
    // The mode has to be set before the address, because the setter picks the field it writes by
    // the mode, and the getter reads by it too.
    DefineManager::ServerMode = c.mode;
    GameServer::curBaseAddress("https://current.test");
    // Cleared after the set-up, so that only lines from this filter call are searched.
    log_.clear();
    Filter(246, c.arg);
    EXPECT_EQ(GameServer::curBaseAddress(), c.expected ? c.expected : "https://current.test");
    EXPECT_TRUE(ui_->shown.empty());
    for (const std::string& line : log_) {
      EXPECT_EQ(line.find(".test"), std::string::npos) << line;  // never the address
    }
    // A refused argument leaves a log line, an empty one included. A missing argument is not a
    // refusal, so no line is required for it.
    if (c.arg && !c.expected) {
      EXPECT_TRUE(engine::log::recent_contains("the current address is kept"));
    }
  }
}

// CheckBalanceUpdated compares the table checksum of a reply with the stored one and opens a box
// that restarts the client when they differ. It acts only in the server table mode and only on
// replies that carry the field.
TEST_F(ErrorFilter, TheTableBoxOpensWhenAReplysChecksumDiffersFromTheStoredOne) {
  // Both helpers return the common base type, so the check has to find the table field through the
  // object's real type. V2 and V3 are separate types, and each needs its own case.
  auto v2 = [](std::optional<std::string> table) {
    auto r = std::make_shared<ServerProtocol::IResponseCommonV2>();
    r->table = std::move(table);
    return std::shared_ptr<ServerProtocol::IResponseCommon>(r);
  };
  auto v3 = [](std::optional<std::string> table) {
    auto r = std::make_shared<ServerProtocol::IResponseCommonV3>();
    r->table = std::move(table);
    return std::shared_ptr<ServerProtocol::IResponseCommon>(r);
  };
  struct Case {
    const char* what;
    const char* stored;
    std::shared_ptr<ServerProtocol::IResponseCommon> reply;
    DefineManager::CSV_MODE csv;
    bool box;
  };
  const auto server = DefineManager::CSV_MODE::CSV_SERVER;
  // An absent checksum is not the same as an empty one. With nothing stored, a sent "" matches and
  // stays quiet, while a missing value differs and opens the box.
  const Case cases[] = {
      {"same checksum", "ABC", v2("ABC"), server, false},
      {"case counts", "ABC", v2("abc"), server, true},
      {"an absent checksum differs", "ABC", v2(std::nullopt), server, true},
      {"an empty checksum differs", "ABC", v2(""), server, true},
      {"derived from the second base", "ABC", v3("DEF"), server, true},
      {"no checksum stored, an empty one sent", "", v2(""), server, false},
      {"no checksum stored, none sent", "", v2(std::nullopt), server, true},
      {"a reply without the table field", "ABC",
       std::make_shared<ServerProtocol::IResponseCommon>(), server, false},
      {"a reply of another kind", "ABC", std::make_shared<ResTestEcho>(), server, false},
      {"no reply", "ABC", nullptr, server, false},
      {"built-in tables", "ABC", v2("DEF"), DefineManager::CSV_MODE::CSV_BUILTIN, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui_->Clear();
    DefineManager::CsvMode = c.csv;
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(c.stored);
    // In the "no reply" row this passes a null pointer, which must be taken as nothing to compare.
    NetworkManager::CheckBalanceUpdated(c.reply.get());
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u);
    if (!c.box) continue;
    EXPECT_EQ(boxes[0].layer, Layer::MostFront);
    EXPECT_EQ(boxes[0].params,
              (std::vector<std::string>{"ui_localize_Update Guide", "ui_localize_table_refresh"}));
    // The restart must come from closing this box, not from an earlier row.
    restarts_ = 0;
    ASSERT_TRUE(ui_->CloseMessageBox());
    EXPECT_TRUE(Restarted());
  }

  // Nothing is stored: every reply with the new checksum asks again.
  ui_->Clear();
  // The last row left the mode at built-in tables, where no box opens, so it has to be set back.
  // That row's "ABC" is still stored, and both calls compare "NEW" with it.
  DefineManager::CsvMode = server;
  NetworkManager::CheckBalanceUpdated(v2("NEW").get());
  NetworkManager::CheckBalanceUpdated(v2("NEW").get());
  EXPECT_EQ(Boxes().size(), 2u);
}

// Sends a real request whose reply both fails with 33 and carries a changed checksum, to fix the
// order of the two reactions.
TEST_F(ErrorFilter, AFailingReplyWithANewChecksumRunsTheFailurePathFirst) {
  DataStorage::DATA_PLAYINFO::SaveBalanceMD5("OLD");
  server_.route("GET", "/Gacha/Roll", Reply(200, Body("\"result\":33,\"table\":\"NEW\"")));
  std::vector<std::string> order;
  net().start(net().CoWebRequest<ResTestTable>(
      true,
      NetworkManager::SetURL(ServerProtocol::ProtocolType::Gacha,
                             ServerProtocol::ProtocolSubType::Roll),
      [&order](Shared<ResTestTable>) { order.push_back("ok"); },
      [&order, this](int32_t code, std::optional<std::string>) {
        // The box count is taken inside the handler: 0 shows that the table box had not opened yet
        // when the failure was reported.
        order.push_back("fail " + std::to_string(code) + " boxes " +
                        std::to_string(Boxes().size()));
      }));
  ASSERT_TRUE(Pump([&] { return !order.empty(); }));
  EXPECT_EQ(order, (std::vector<std::string>{"fail 33 boxes 0"}));
  // The box still opens afterwards, so a failing result does not hide the table change.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].params[0], "ui_localize_Update Guide");
}

}  // namespace
}  // namespace nettest
