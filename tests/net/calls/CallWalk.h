#pragma once
// The walk over the call table: every call is sent through its NetworkManager method to the
// loopback game server, which reads the request back; the handler must get the declared reply
// type (each alternative of a call with several), and a failure must reach the call's failure
// handler, or the error filter when it has none. Each walk test file covers a group of areas:
//
//   ZK_CALLS_Mail(ZK_WALK_ROW)     // one test per call: CallWalk.Mail_Take, ...

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/io/json.h"
#include "model/DataStorage/DataAreas.h"
#include "net/DefineManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/Calls.h"
#include "support/net/LoopbackGameServer.h"

namespace calltest {

using ServerProtocol::CallKind;
using ServerProtocol::CallRow;
using ServerProtocol::FailForm;

// A failure code with no name of its own: the error filter toasts "ERROR_" and its digits.
inline constexpr int32_t kFailCode = 9999;
inline constexpr std::string_view kFailArgs = "arg 1";
inline constexpr std::string_view kDigest = "5d41402abc4b2a76b9719d911017c592";

// A request with a value in every field that is not its default: texts with characters a query
// must escape, the last member of each enumeration, numbers beyond 32 bits in long fields.
template <class Req>
Req FullRequest() {
  Req request{};
  int i = 0;
  engine::json::for_each_field(request, [&](std::string_view name, auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    ++i;
    if constexpr (std::is_same_v<T, bool>) {
      value = true;
    } else if constexpr (engine::NamedEnum<T>) {
      value = engine::enum_table<T>().members().back().value;
    } else if constexpr (std::is_same_v<T, int64_t>) {
      value = int64_t{5'000'000'000} + i;
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(100 + i);
    } else if constexpr (std::is_same_v<T, engine::Secret>) {
      value = engine::Secret(std::string(nettest::kToken));
    } else {
      value = std::string(name) + " " + std::to_string(i) + " &=?%+;\xEC\x95\x88";
    }
  });
  return request;
}

// The request's fields as "name=value" texts, in the record's order, for comparisons, and how
// many of them the wire carries for a call of that kind (an empty text is left out of a query
// and kept in a form).
struct RequestTexts {
  std::vector<std::string> texts;
  size_t sent = 0;
};
template <class Req>
RequestTexts TextsOf(const Req& request, CallKind kind) {
  RequestTexts out;
  const bool post = kind == CallKind::Post;
  engine::json::for_each_field(request, [&](std::string_view name, const auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    std::string text;
    bool sent = true;
    if constexpr (std::is_same_v<T, bool>) {
      text = value ? "true" : "false";
    } else if constexpr (engine::NamedEnum<T>) {
      text = engine::enum_name(value);
    } else if constexpr (std::is_integral_v<T>) {
      text = std::to_string(value);
    } else if constexpr (std::is_same_v<T, engine::Secret>) {
      text = value.reveal();
      sent = post || !text.empty();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      text = value.value_or("<none>");
      sent = value && (post || !value->empty());
    } else {
      text = value;
      sent = post || !text.empty();
    }
    out.texts.push_back(std::string(name) + "=" + text);
    if (sent) ++out.sent;
  });
  return out;
}

// The request as a console build sends it: spaces of its texts as ";".
template <class Req>
Req WithSeparators(Req request) {
  engine::json::for_each_field(request, [](std::string_view, auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    auto separate = [](std::string s) {
      for (char& c : s) c = c == ' ' ? ';' : c;
      return s;
    };
    if constexpr (std::is_same_v<T, std::string>) value = separate(value);
    if constexpr (std::is_same_v<T, engine::Secret>)
      value = engine::Secret(separate(value.reveal()));
  });
  return request;
}

class CallWalk : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    saved_debugging_ = DefineManager::DebuggingMode;
    DefineManager::DebuggingMode = DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING;
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(std::string(kDigest));
    game_.set_table_digest(std::string(kDigest));
  }
  void TearDown() override {
    DefineManager::DebuggingMode = saved_debugging_;
    NetTest::TearDown();
  }

  static const CallRow& Row(gametest::Area area, gametest::Action action) {
    const CallRow* row = ServerProtocol::FindCall(area, action);
    EXPECT_NE(row, nullptr);
    return *row;
  }

  // The last request the server got: the call's method and path, and the sent request read back
  // (`sent` as the wire carries it). The record's part is the only one made per request type.
  template <class Req>
  void ExpectArrived(const CallRow& row, const Req& sent) {
    const std::vector<gametest::ServerRequest> got = game_.requests();
    ASSERT_FALSE(got.empty());
    const Req* read = got.back().as<Req>();
    const Req expected =
        row.note == ServerProtocol::CallNote::DebuggingSpaces ? WithSeparators(sent) : sent;
    ExpectArrivedTexts(row, got.back(), TextsOf(expected, row.kind),
                       read != nullptr ? std::optional(TextsOf(*read, row.kind)) : std::nullopt);
  }
  void ExpectArrivedTexts(const CallRow& row, const gametest::ServerRequest& last,
                          const RequestTexts& expected, const std::optional<RequestTexts>& read) {
    ASSERT_EQ(last.row, &row) << last.path;
    EXPECT_EQ(last.method, row.kind == CallKind::Post ? "POST" : "GET");
    if (row.kind == CallKind::Post) {
      // A form goes to the path address alone.
      EXPECT_EQ(server_.received().back().target, last.path);
    }
    ASSERT_TRUE(read.has_value()) << last.error;
    EXPECT_EQ(read->texts, expected.texts);
    EXPECT_EQ(last.fields.size(), expected.sent);
  }

  // Sends until the server has one request more; the handlers' calls are then in `calls_`.
  void SendOnce(const std::function<void()>& send) {
    const size_t before = server_.received_count();
    calls_.events.clear();
    ui_->Clear();
    send();
    ASSERT_TRUE(Pump([&] { return server_.received_count() > before; }));
    ASSERT_TRUE(Settle());
  }

  // After a failed reply: the failure handler's call, or, without one, the filter's toast.
  void ExpectFailureReached(const CallRow& row) {
    const std::string code = std::to_string(kFailCode);
    switch (row.fail) {
      case FailForm::CodeArgs:
        EXPECT_EQ(calls_.events,
                  std::vector<std::string>{"fail " + code + " " + std::string(kFailArgs)});
        break;
      case FailForm::Code:
        EXPECT_EQ(calls_.events, std::vector<std::string>{"fail " + code + " -"});
        break;
      case FailForm::None: {
        EXPECT_TRUE(calls_.events.empty());
        std::vector<RecordingNetworkUi::Shown> toasts = Toasts();
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_NE(toasts[0].text.find("ERROR_" + code), std::string::npos);
        break;
      }
    }
  }

  template <class Fail>
  Fail FailHandler() {
    if constexpr (std::is_same_v<Fail, NetworkManager::FailWithArgs>) {
      return [this](int32_t code, std::optional<std::string> args) { calls_.Fail(code, args); };
    } else {
      return [this](int32_t code) { calls_.Fail(code); };
    }
  }

  // A call with one reply record (plain GET or form POST), with or without a failure handler.
  template <class Res, class Req, class... Fail>
  void WalkSingle(void (NetworkManager::*send)(bool, Req, NetworkManager::Callback<Res>, Fail...),
                  const CallRow& row) {
    const Req full = FullRequest<Req>();
    Shared<Res> got;
    SendOnce([&] {
      (net().*send)(
          true, full, [&](Shared<Res> r) { got = std::move(r); }, FailHandler<Fail>()...);
    });
    ExpectArrived(row, full);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(typeid(*got), typeid(Res));
    EXPECT_TRUE(Boxes().empty());

    // Defaults (empty texts) on the wire, and a failed reply.
    game_.answer_result(row.area, row.action, kFailCode, std::string(kFailArgs));
    SendOnce([&] {
      (net().*send)(
          false, Req{}, [&](Shared<Res>) { calls_.Ok(); }, FailHandler<Fail>()...);
    });
    ExpectArrived(row, Req{});
    ExpectFailureReached(row);
    game_.reset(row.area, row.action);
  }

  // A call with several reply kinds: each alternative reaches the handler as its own type, a
  // reply that names none as nothing.
  template <class Req, class T0, class... Tn, class... Fail>
  void WalkMulti(void (NetworkManager::*send)(bool, Req, NetworkManager::Callback<T0>, Fail...),
                 const CallRow& row, ServerProtocol::ReplyTypes<T0, Tn...>) {
    const Req full = FullRequest<Req>();
    auto walk_one = [&](std::string_view alternative, const std::type_info& expected) {
      SCOPED_TRACE(std::string(alternative));
      game_.choose(row.area, row.action, alternative);
      bool called = false;
      Shared<T0> got;
      SendOnce([&] {
        (net().*send)(
            true, full,
            [&](Shared<T0> r) {
              called = true;
              got = std::move(r);
            },
            FailHandler<Fail>()...);
      });
      ExpectArrived(row, full);
      ASSERT_TRUE(called);
      if (alternative.empty()) {
        EXPECT_EQ(got, nullptr);
      } else {
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(typeid(*got), expected);
      }
    };
    (walk_one(ServerProtocol::ReplyClassName<Tn>(), typeid(Tn)), ...);
    walk_one({}, typeid(void));
    EXPECT_EQ(row.replies.size(), 1 + sizeof...(Tn));

    game_.answer_result(row.area, row.action, kFailCode);
    SendOnce([&] {
      (net().*send)(
          false, Req{}, [&](Shared<T0>) { calls_.Ok(); }, FailHandler<Fail>()...);
    });
    ExpectArrived(row, Req{});
    ExpectFailureReached(row);
    game_.reset(row.area, row.action);
  }

  // A raw download: the body's bytes unchanged; a failed try goes to the error filter.
  template <class Req>
  void WalkRaw(void (NetworkManager::*send)(bool, Req, NetworkManager::RawCallback),
               const CallRow& row) {
    const Req full = FullRequest<Req>();
    std::optional<std::string> bytes;
    SendOnce([&] { (net().*send)(false, full, [&](std::string b) { bytes = std::move(b); }); });
    ExpectArrived(row, full);
    EXPECT_EQ(bytes, game_.default_body(row.area, row.action));

    game_.answer(row.area, row.action, gametest::Reply(500, "down"));
    bytes.reset();
    SendOnce([&] { (net().*send)(false, full, [&](std::string b) { bytes = std::move(b); }); });
    EXPECT_FALSE(bytes.has_value());
    EXPECT_EQ(server_.received_count(), 2u) << "a raw download makes one try";
    EXPECT_FALSE(Boxes().empty() && Toasts().empty());
    game_.reset(row.area, row.action);
  }

  nettest::Calls calls_;
  gametest::LoopbackGameServer game_{server_};

 private:
  DefineManager::DEBUGGING_MODE saved_debugging_ = DefineManager::DEBUGGING_MODE::EXCLUDE_DEBUGGING;
};

}  // namespace calltest

#define ZK_WALK_Get(M, Req, Res) WalkSingle(&NetworkManager::M, row)
#define ZK_WALK_Post(M, Req, Res) WalkSingle(&NetworkManager::M, row)
#define ZK_WALK_Raw(M, Req, Res) WalkRaw(&NetworkManager::M, row)
#define ZK_WALK_MultiGet(M, Req, Res) WalkMulti(&NetworkManager::M, row, ZK_REPLY_TYPES(Res){})
#define ZK_WALK_TEST(A, S, M, K, Req, Res)                            \
  TEST_F(CallWalk, A##_##S) {                                         \
    const CallRow& row = Row(gametest::Area::A, gametest::Action::S); \
    ZK_WALK_##K(M, Req, Res);                                         \
  }
#define ZK_WALK_ROW_Usual(...) ZK_WALK_TEST(__VA_ARGS__)
#define ZK_WALK_ROW_NoCaller(...) ZK_WALK_TEST(__VA_ARGS__)
#define ZK_WALK_ROW_Debugging(...) ZK_WALK_TEST(__VA_ARGS__)
#define ZK_WALK_ROW_DebuggingSpaces(...) ZK_WALK_TEST(__VA_ARGS__)
// The hand-written gate and balance methods have tests of their own.
#define ZK_WALK_ROW_HandWritten(...)
#define ZK_WALK_ROW(A, S, M, Kind, Req, Res, Fail, Ind, Note) \
  ZK_WALK_ROW_##Note(A, S, M, Kind, Req, Res)
