// The loopback world's chat script: its events become hub frames ([event id, argument] in
// MessagePack, records as arrays, instants as timestamps) and its sender the player's record, and
// a value it cannot write fails the load naming the event. The sample world's own script reads.
// A world's gate file adds the members of its record to the gate's reply; anything else fails the
// load. The sample world's replies show the player's own heroes as its first data has them, and its
// later logins are its first but for their time.

#include "support/net/LoopbackWorld.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/hash.h"
#include "engine/io/fs.h"
#include "engine/io/json.h"
#include "engine/io/msgpack.h"

namespace {

TEST(LoopbackWorldChat, EventsBecomeHubFramesAtTheirDelays) {
  auto script = gametest::ChatScriptOf(R"({"sender": [1, "Loopback", "1;1;1"], "on_login": [
      {"after": 2.5, "event": "OnAdminNotice", "argument": "hi"},
      {"after": 1, "event": "OnPrivateChat",
       "argument": [0, [{"$time": "2030-01-01T09:00:00"}, 7, "Kim", null, true]]}]})");
  ASSERT_TRUE(script.ok()) << script.error().message;
  ASSERT_TRUE(script.value().sender);
  EXPECT_EQ(script.value().sender->playerid, 1);
  EXPECT_EQ(script.value().sender->nickname, "Loopback");
  const std::vector<gametest::ChatEvent>& events = script.value().onLogin;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_DOUBLE_EQ(events[0].after, 2.5);
  EXPECT_DOUBLE_EQ(events[1].after, 1.0);
  std::string want;
  engine::mpack::Writer out(want);
  out.array(2);
  out.integer(static_cast<int32_t>(engine::fnv1a_32("OnAdminNotice")));
  out.str("hi");
  EXPECT_EQ(events[0].frame, want);
  want.clear();
  out.array(2);
  out.integer(static_cast<int32_t>(engine::fnv1a_32("OnPrivateChat")));
  out.array(2);
  out.integer(0);
  out.array(5);
  out.timestamp(*engine::DateTime::parse("2030-01-01T09:00:00"));
  out.integer(7);
  out.str("Kim");
  out.nil();
  out.boolean(true);
  EXPECT_EQ(events[1].frame, want);
}

TEST(LoopbackWorldChat, AValueItCannotWriteFailsNamingTheEvent) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {R"({"on_login": [{"event": "OnLucky", "argument": [1.5]}]})", "OnLucky"},
      {R"({"on_login": [{"event": "OnLucky", "argument": {"nick": "x"}}]})", "OnLucky"},
      {R"({"on_login": [{"event": "OnLucky"}]})", "OnLucky"},
      {R"({"on_login": [{"argument": 1}]})", "without a name"},
      {R"({"on_login": 3})", "not a list"},
      {R"([1])", "not an object"},
      {R"({"sender": [1, "Loopback"]})", "sender"},
  };
  for (const auto& c : cases) {
    auto script = gametest::ChatScriptOf(c.text);
    ASSERT_FALSE(script.ok()) << c.text;
    EXPECT_NE(script.error().message.find(c.fault), std::string::npos)
        << c.text << ": " << script.error().message;
  }
}

TEST(LoopbackWorldChat, TheSampleWorldsScriptReads) {
  auto world = gametest::LoadWorld(std::filesystem::path(ZK_SAMPLE_WORLD_DIR));
  ASSERT_TRUE(world.ok()) << world.error().message;
  EXPECT_EQ(world.value().chat.onLogin.size(), 3u);
  EXPECT_TRUE(world.value().chat.sender);
}

// A world folder of a test's own under the temporary folder, removed however the test ends.
struct ScratchWorld {
  explicit ScratchWorld(std::string_view name)
      : dir(std::filesystem::temp_directory_path() /
            ("loopback_world_" + std::string(name) + "_" + std::to_string(::getpid()))) {}
  ScratchWorld(const ScratchWorld&) = delete;
  ScratchWorld& operator=(const ScratchWorld&) = delete;
  ~ScratchWorld() { std::filesystem::remove_all(dir); }
  const std::filesystem::path dir;
};

TEST(LoopbackWorldGate, ARecordsMembersAreKeptAndAnythingElseFailsTheLoad) {
  const ScratchWorld scratch("gate");
  const std::filesystem::path& dir = scratch.dir;
  const struct {
    const char* text;
    const char* kept;  // the members kept, or nullptr when the load fails
  } cases[] = {
      {" {\"couponvisible\": true, \"zone\": \"EU\"}\n",
       "\"couponvisible\": true, \"zone\": \"EU\""},
      {"{}", ""},
      {"[1, 2]", nullptr},
      {"\"couponvisible\"", nullptr},
      {"{\"couponvisible\": }", nullptr},
  };
  std::filesystem::create_directories(dir / "calls");
  for (const auto& c : cases) {
    ASSERT_TRUE(engine::fs::write_all(dir / "gate.json", c.text).ok());
    auto world = gametest::LoadWorld(dir);
    if (c.kept == nullptr) {
      ASSERT_FALSE(world.ok()) << c.text;
      EXPECT_NE(world.error().message.find("gate.json"), std::string::npos)
          << world.error().message;
    } else {
      ASSERT_TRUE(world.ok()) << c.text << ": " << world.error().message;
      EXPECT_EQ(world.value().gate, c.kept);
    }
  }
}

// A call's reply to one of its times ("Inbox~2.json") answers that request, the call's own reply
// every other; a time that is no number from 1, a time without the call's own reply, and a call
// whose replies the world makes fail the load naming the file.
TEST(LoopbackWorldCalls, ARepliesTimeAnswersThatRequestAndTheCallsOwnEveryOther) {
  const ScratchWorld scratch("times");
  const std::filesystem::path& dir = scratch.dir;
  const auto write = [&](const std::vector<std::pair<std::string, std::string>>& files) {
    std::filesystem::remove_all(dir);
    for (const auto& [name, body] : files) {
      std::filesystem::create_directories((dir / "calls" / name).parent_path());
      ASSERT_TRUE(engine::fs::write_all(dir / "calls" / name, body).ok()) << name;
    }
  };
  using gametest::Action;
  using gametest::Area;
  write({{"Mail/Inbox.json", "{\"n\":0}"},
         {"Mail/Inbox~4.json", "{\"n\":4}"},
         {"Mail/Inbox~2.json", "{\"n\":2}"},
         {"Mail/Take.json", "{\"n\":0}"},
         {"Account/Login.ResAccountLogin_Normal.json", "{\"n\":0}"},
         {"Account/Login~1.ResAccountLogin_Ban.json", "{\"n\":1}"},
         {"Account/First.json", "{\"n\":0}"},
         {"Account/First~2.json", "{\"n\":2}"}});
  auto world = gametest::LoadWorld(dir);
  ASSERT_TRUE(world.ok()) << world.error().message;
  const auto bodies = [&](Area area, Action action) {
    std::vector<std::string> out;
    for (const gametest::WorldReply& r : gametest::RepliesInTurn(*world, area, action))
      out.push_back(r.body + (r.alternative.empty() ? "" : " " + r.alternative));
    return out;
  };
  EXPECT_EQ(
      bodies(Area::Mail, Action::Inbox),
      (std::vector<std::string>{"{\"n\":0}", "{\"n\":2}", "{\"n\":0}", "{\"n\":4}", "{\"n\":0}"}));
  EXPECT_EQ(bodies(Area::Mail, Action::Take), (std::vector<std::string>{"{\"n\":0}"}));
  EXPECT_EQ(bodies(Area::Account, Action::Login),
            (std::vector<std::string>{"{\"n\":1} ResAccountLogin_Ban",
                                      "{\"n\":0} ResAccountLogin_Normal"}));
  // A later login's first data (an administrator's console serves them in turn too).
  EXPECT_EQ(bodies(Area::Account, Action::First),
            (std::vector<std::string>{"{\"n\":0}", "{\"n\":2}", "{\"n\":0}"}));
  EXPECT_TRUE(bodies(Area::Mail, Action::Remove).empty());

  const struct {
    const char* file;
    const char* fault;
  } faults[] = {
      {"Mail/Inbox~0.json", "names no request's time"},
      {"Mail/Inbox~x.json", "names no request's time"},
      {"Mail/Inbox~1001.json", "names no request's time"},
      {"Mail/Remove~1.json",
       "Mail/Remove~1 answers one request of a call with no reply of its own"},
      {"Arena/Replay~1.json", "makes this call's replies itself"},
  };
  for (const auto& f : faults) {
    write({{"Mail/Inbox.json", "{}"}, {"Arena/Replay.json", "{}"}, {f.file, "{}"}});
    auto bad = gametest::LoadWorld(dir);
    ASSERT_FALSE(bad.ok()) << f.file;
    EXPECT_NE(bad.error().message.find(f.fault), std::string::npos) << bad.error().message;
  }
}

// A hero record of a reply (a member of a record with "heroid" and "tableid"), where it stands.
struct HeroRecord {
  int64_t heroid = 0;
  int64_t tableid = 0;
  int64_t grade = -1;  // -1: not given
  int64_t playerid = -1;
  std::string where;
};

void CollectHeroes(const engine::json::Value& v, const std::string& where,
                   std::vector<HeroRecord>& out) {
  using engine::json::Kind;
  if (v.kind() == Kind::Array) {
    v.for_each_element([&](const engine::json::Value& e) { CollectHeroes(e, where, out); });
    return;
  }
  if (v.kind() != Kind::Object) return;
  HeroRecord hero{.where = where};
  bool id = false, type = false;
  v.for_each_member([&](std::string_view key, const engine::json::Value& m) {
    if (m.kind() == Kind::Int || m.kind() == Kind::Uint) {
      const int64_t n = m.kind() == Kind::Int ? m.get_int() : static_cast<int64_t>(m.get_uint());
      if (key == "heroid") id = true, hero.heroid = n;
      if (key == "tableid") type = true, hero.tableid = n;
      if (key == "grade") hero.grade = n;
      if (key == "playerid") hero.playerid = n;
    }
    CollectHeroes(m, where + "/" + std::string(key), out);
  });
  if (id && type) out.push_back(hero);
}

std::vector<HeroRecord> HeroesOf(const std::string& body, const std::string& where) {
  std::pair<std::vector<HeroRecord>, std::string> ctx{{}, where};
  auto root = [](void* c, const engine::json::Value& doc, engine::json::Reader&) {
    auto& found = *static_cast<std::pair<std::vector<HeroRecord>, std::string>*>(c);
    CollectHeroes(doc, found.second, found.first);
    return true;
  };
  EXPECT_TRUE(engine::json::parse_document(body, &ctx, root).ok()) << where;
  return ctx.first;
}

// Every reply that lists a hero of the player's own (one the first data lists, with no other
// player's id on it) gives it the type and grade the first data gives it: the hero list, the
// guild war's line-ups and the resonance show one hero the same way.
TEST(LoopbackWorldData, TheRepliesShowThePlayersHeroesAsTheFirstDataHasThem) {
  constexpr int64_t kPlayer = 1;  // the world's player (Account/Login)
  auto world = gametest::LoadWorld(std::filesystem::path(ZK_SAMPLE_WORLD_DIR));
  ASSERT_TRUE(world.ok()) << world.error().message;
  const auto& replies = world.value().replies;
  const auto first = replies.find({gametest::Area::Account, gametest::Action::First});
  ASSERT_NE(first, replies.end());
  std::map<int64_t, HeroRecord> own;
  for (const HeroRecord& h : HeroesOf(first->second.body, "Account/First")) own[h.heroid] = h;
  ASSERT_EQ(own.size(), 6u) << "the five campaign heroes and the warden";
  size_t compared = 0;
  std::vector<std::pair<std::string, const gametest::WorldReply*>> all;
  for (const auto& [call, reply] : replies)
    all.emplace_back(engine::enum_name(call.first) + "/" + engine::enum_name(call.second), &reply);
  for (const auto& [call, times] : world.value().byTime)
    for (const auto& [time, reply] : times)
      all.emplace_back(engine::enum_name(call.first) + "/" + engine::enum_name(call.second) + "~" +
                           std::to_string(time),
                       &reply);
  for (const auto& [name, reply] : all) {
    for (const HeroRecord& h : HeroesOf(reply->body, name)) {
      const auto mine = own.find(h.heroid);
      if (mine == own.end() || (h.playerid != -1 && h.playerid != kPlayer)) continue;
      ++compared;
      EXPECT_EQ(h.tableid, mine->second.tableid) << h.where << ": hero " << h.heroid;
      if (h.grade != -1) EXPECT_EQ(h.grade, mine->second.grade) << h.where << ": hero " << h.heroid;
    }
  }
  EXPECT_GT(compared, 10u);  // the first data's own, the resonance's, the war's, ...
}

// A player who logs in again finds the account as they left it: the world's later logins are its
// first but for their clock (the login's time and the idle reward's last collection).
TEST(LoopbackWorldData, ALaterLoginIsTheFirstButForItsTime) {
  auto world = gametest::LoadWorld(std::filesystem::path(ZK_SAMPLE_WORLD_DIR));
  ASSERT_TRUE(world.ok()) << world.error().message;
  const std::pair call{gametest::Area::Account, gametest::Action::Login};
  const auto first = world.value().replies.find(call);
  ASSERT_NE(first, world.value().replies.end());
  const auto later = world.value().byTime.find(call);
  ASSERT_NE(later, world.value().byTime.end()) << "the tour's re-login";
  const auto withoutTime = [](std::string body) {
    static const std::regex kTime(R"re("(now|lastidle)": "[^"]*")re");
    return std::regex_replace(body, kTime, "\"$1\": TIME");
  };
  for (const auto& [time, reply] : later->second)
    EXPECT_EQ(withoutTime(reply.body), withoutTime(first->second.body)) << "Login~" << time;
}

// A whole number member of a reply's top record (nullopt without one).
std::optional<int64_t> TopNumber(const std::string& body, std::string_view name) {
  std::pair<std::string_view, std::optional<int64_t>> ctx{name, std::nullopt};
  auto root = [](void* c, const engine::json::Value& doc, engine::json::Reader&) {
    auto& found = *static_cast<std::pair<std::string_view, std::optional<int64_t>>*>(c);
    const std::string_view key = found.first;
    std::optional<int64_t>& out = found.second;
    if (doc.kind() != engine::json::Kind::Object) return true;
    doc.for_each_member([&](std::string_view k, const engine::json::Value& v) {
      if (k != key) return;
      if (v.kind() == engine::json::Kind::Int) out = v.get_int();
      if (v.kind() == engine::json::Kind::Uint) out = static_cast<int64_t>(v.get_uint());
    });
    return true;
  };
  EXPECT_TRUE(engine::json::parse_document(body, &ctx, root).ok());
  return ctx.second;
}

// An arena fight's finish moves the player from the rank its arena's entry gave by the move it
// names: the result shows the rank reached and whether it went up.
TEST(LoopbackWorldData, AnArenaFinishMovesThePlayerFromTheEntrysRank) {
  using gametest::Action;
  using gametest::Area;
  auto world = gametest::LoadWorld(std::filesystem::path(ZK_SAMPLE_WORLD_DIR));
  ASSERT_TRUE(world.ok()) << world.error().message;
  const auto& replies = world.value().replies;
  for (const Area arena : {Area::Arena, Area::WorldArena}) {
    SCOPED_TRACE(engine::enum_name(arena));
    const auto enter = replies.find({arena, Action::Enter});
    const auto finish = replies.find({arena, Action::Finish});
    ASSERT_NE(enter, replies.end());
    ASSERT_NE(finish, replies.end());
    const std::optional<int64_t> before = TopNumber(enter->second.body, "myrank");
    const std::optional<int64_t> after = TopNumber(finish->second.body, "myrank");
    const std::optional<int64_t> move = TopNumber(finish->second.body, "myrankmove");
    ASSERT_TRUE(before && after && move);
    EXPECT_EQ(*before - *move, *after) << "from " << *before << " up by " << *move;
  }
}

}  // namespace
