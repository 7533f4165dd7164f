/*
 * Loads a folder of JSON replies, served files, chat script, texts and tables into a World and
 * answers the loopback game server's calls from it. LoadWorld checks the folder as it reads and
 * stops at the first file that does not fit, so ServeWorld can rely on parsed names and valid JSON
 * bodies. ServeWorld then walks the protocol's call table: a call with a reply gets it with the
 * running server's facts filled in, and one without gets SYSTEM_ERROR and is noted in the shared
 * UnknownCalls. ServedByStartup draws the line to the start-up data's own calls for both steps,
 * and UseWorldTexts puts the world's texts into that data's localization archive.
 */
#include "support/net/LoopbackWorld.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <system_error>

#include "engine/base/enum.h"
#include "engine/base/hash.h"
#include "engine/base/strings.h"
#include "engine/io/fs.h"
#include "engine/io/json.h"
#include "engine/io/msgpack.h"
#include "model/define/ServerEnums.h"
#include "support/ZipTexts.h"
#include "support/net/LoopbackAdminConsole.h"
#include "tables/BalanceConfig.h"
#include "tables/TableList.h"

namespace gametest {

namespace {

// The highest request's time a reply file may name ("Info~1000"): a run's few visits, and a bound
// on the list of replies in turn a call is served from.
constexpr int32_t kMaxNamedTime = 1000;

// The route is built from the enum names, so Area::Account with Action::Login gives
// "/Account/Login".
std::string PathOf(Area area, Action action) {
  return "/" + engine::enum_name(area) + "/" + engine::enum_name(action);
}

// The body with the running server's facts put in for their markers.
std::string WithFacts(std::string body, const StartupData& data, const std::string& files) {
  // The values are taken when the routes are made, so later changes to the data do not reach a
  // reply already registered.
  const std::pair<std::string_view, std::string> facts[] = {{"${table}", data.balanceDigest},
                                                            {"${now}", data.now.to_iso()},
                                                            {"${token}", data.token},
                                                            {"${chat}", data.chatip},
                                                            {"${files}", files}};
  // The search resumes behind the inserted value, so a value that contains its own marker cannot
  // loop forever. With the token "abc", "${token}/${token}" becomes "abc/abc".
  for (const auto& [marker, value] : facts) {
    for (size_t at = body.find(marker); at != std::string::npos;
         at = body.find(marker, at + value.size()))
      body.replace(at, marker.size(), value);
  }
  return body;
}

// Each entry of the table list expands to its name as a string followed by a comma, so a table
// added to that list is known here without a change.
std::set<std::string> TableNames() {
#define ZK_WORLD_TABLE_NAME(Name) #Name,
  return {ZK_TABLE_LIST(ZK_WORLD_TABLE_NAME)};
#undef ZK_WORLD_TABLE_NAME
}

// The root callback accepts any document and touches no context, which is why null is passed: only
// the parser's verdict on the syntax counts.
bool IsJson(std::string_view text) {
  auto any = [](void*, const engine::json::Value&, engine::json::Reader&) { return true; };
  return engine::json::parse_document(text, nullptr, any).ok();
}

// Writes a JSON value of the chat script as MessagePack; false for one it cannot write.
bool WriteChatValue(const engine::json::Value& v, engine::mpack::Writer& out) {
  using engine::json::Kind;
  // On false the writer may already hold part of the value, such as an array's header, so the
  // caller must drop the whole buffer. Fractional numbers fall to the default case and are
  // refused.
  switch (v.kind()) {
    case Kind::Null:
      out.nil();
      return true;
    case Kind::Bool:
      out.boolean(v.get_bool());
      return true;
    case Kind::Int:
      out.integer(v.get_int());
      return true;
    case Kind::String:
      out.str(v.get_string());
      return true;
    case Kind::Array: {
      out.array(static_cast<uint32_t>(v.array_size()));
      bool ok = true;
      // The walk visits the remaining elements after a failure, but the short-circuit keeps them
      // from being written.
      v.for_each_element([&](const engine::json::Value& e) { ok = ok && WriteChatValue(e, out); });
      return ok;
    }
    case Kind::Object: {
      // Only an instant: {"$time": "ISO 8601"}.
      std::optional<engine::DateTime> time;
      // Members are counted so that an instant with company is refused: {"$time": "...", "x": 1}
      // counts 2 and returns false, as does a single member with another key or a time that does
      // not parse.
      int members = 0;
      v.for_each_member([&](std::string_view key, const engine::json::Value& e) {
        ++members;
        if (key == "$time" && e.kind() == Kind::String)
          time = engine::DateTime::parse(e.get_string());
      });
      if (members != 1 || !time) return false;
      out.timestamp(*time);
      return true;
    }
    default:
      return false;
  }
}

// The replay ids of the fights an arena history reply lists ("histories", each "replayid").
std::set<std::string> HistoryReplayIds(std::string_view history) {
  std::set<std::string> ids;
  auto root = [](void* ctx, const engine::json::Value& doc, engine::json::Reader&) {
    using engine::json::Kind;
    // The lambda captures nothing; the set to fill arrives through the context pointer given to
    // parse_document.
    auto& out = *static_cast<std::set<std::string>*>(ctx);
    // A document of another shape is not an error here: it lists no fights, so the set stays
    // empty.
    if (doc.kind() != Kind::Object) return true;
    doc.for_each_member([&](std::string_view key, const engine::json::Value& list) {
      if (key != "histories" || list.kind() != Kind::Array) return;
      list.for_each_element([&](const engine::json::Value& fight) {
        if (fight.kind() != Kind::Object) return;
        fight.for_each_member([&](std::string_view k, const engine::json::Value& v) {
          if (k == "replayid" && v.kind() == Kind::String) out.emplace(v.get_string());
        });
      });
    });
    return true;
  };
  (void)engine::json::parse_document(history, &ids, root);
  // The parse result is ignored because LoadWorld has already refused bodies that are not JSON. An
  // empty set means that no fight has a replay.
  return ids;
}

// Arena/Replay: the world's replay for a fight its arena history lists; any other id is refused
// with NO_ARCHIVE_DATA, as the game server refuses a replay it does not keep.
void ServeArenaReplays(LoopbackGameServer& game, std::string body, std::set<std::string> ids) {
  using engine::testing::LoopbackServer;
  const std::string refused =
      "{\"result\":" +
      std::to_string(static_cast<int32_t>(ZKShare::Define::ErrorCode::NO_ARCHIVE_DATA)) + "}";
  // The lambda owns the body and the ids, so the route does not depend on the World once it is
  // registered.
  game.http().route(
      "GET", PathOf(Area::Arena, Action::Replay),
      [body = std::move(body), ids = std::move(ids), refused](const LoopbackServer::Received& got) {
        // If the query names replayid more than once, the last one counts. Without it the id stays
        // empty and is looked up like any other. A refusal is still HTTP 200, with the error code
        // in "result".
        std::string asked;
        for (const auto& [name, value] : LoopbackGameServer::ParseQuery(got.query))
          if (name == "replayid") asked = value;
        return Reply(200, ids.contains(asked) ? body : refused);
      });
}

}  // namespace

// Reads the script in one pass over the document. Members other than "sender" and "on_login" are
// skipped, and both may be absent, which leaves their part of the script at its default.
engine::Result<ChatScript> ChatScriptOf(std::string_view text) {
  struct Read {
    ChatScript script;
    std::string fault;
  } read;
  // The callback reports the parse as good even when the content is wrong; the reason goes into
  // the fault text, which is checked after the parse. That keeps syntax errors and content errors
  // apart.
  auto root = [](void* ctx, const engine::json::Value& doc, engine::json::Reader&) {
    auto& r = *static_cast<Read*>(ctx);
    using engine::json::Kind;
    if (doc.kind() != Kind::Object) {
      r.fault = "not an object";
      return true;
    }
    doc.for_each_member([&](std::string_view key, const engine::json::Value& list) {
      if (key == "sender") {
        std::vector<engine::json::Value> parts;
        if (list.kind() == Kind::Array)
          list.for_each_element([&](const engine::json::Value& e) { parts.push_back(e); });
        // The size is tested first because the other tests index into the list. A sender that is
        // not a list leaves it empty and ends here too.
        if (parts.size() != 3 || parts[0].kind() != Kind::Int || parts[1].kind() != Kind::String ||
            parts[2].kind() != Kind::String) {
          r.fault = "the sender is not [player id, nickname, profile ids]";
          return;
        }
        r.script.sender = ChatScript::Sender{parts[0].get_int(), std::string(parts[1].get_string()),
                                             std::string(parts[2].get_string())};
        return;
      }
      if (key != "on_login") return;
      if (list.kind() != Kind::Array) {
        r.fault = "on_login is not a list";
        return;
      }
      list.for_each_element([&](const engine::json::Value& entry) {
        // The walk cannot be left early, so later entries are skipped once a fault is set, and the
        // message names the first bad event.
        if (!r.fault.empty()) return;
        ChatEvent event;
        std::string name;
        std::optional<engine::json::Value> argument;
        if (entry.kind() == Kind::Object) {
          entry.for_each_member([&](std::string_view k, const engine::json::Value& e) {
            // The delay may be written as 2 or 2.5; a value of another kind is ignored and the
            // event keeps its default delay.
            if (k == "after" && (e.kind() == Kind::Int || e.kind() == Kind::Double))
              event.after =
                  e.kind() == Kind::Int ? static_cast<double>(e.get_int()) : e.get_double();
            if (k == "event" && e.kind() == Kind::String) name = std::string(e.get_string());
            if (k == "argument") argument = e;
          });
        }
        // The writer fills the event's own frame, a two-element array of the method id and its
        // argument. The id is cast to a signed 32-bit number, so a hash of 0x80000000 or above is
        // written as a negative one.
        engine::mpack::Writer out(event.frame);
        out.array(2);
        // The hub's ids are the FNV-1a hashes of the method names.
        out.integer(static_cast<int32_t>(engine::fnv1a_32(name)));
        // The argument is optional so that a missing one differs from a null one: "argument": null
        // is written as nil, while an entry without the member is refused. An entry that is not an
        // object ends here as well, having no name.
        if (name.empty() || !argument || !WriteChatValue(*argument, out)) {
          r.fault = "the event " + (name.empty() ? std::string("without a name") : name) +
                    " does not read";
          return;
        }
        r.script.onLogin.push_back(std::move(event));
      });
    });
    return true;
  };
  if (auto parsed = engine::json::parse_document(text, &read, root); !parsed.ok())
    return engine::Error(parsed.error().message);
  if (!read.fault.empty()) return engine::Error(read.fault);
  return std::move(read.script);
}

// LoadWorld refuses reply files for these calls and ServeWorld registers nothing for them in its
// call loop, so both must use this one list. The world can add to Gate/Init only through
// gate.json.
bool ServedByStartup(Area area, Action action) {
  const std::pair<Area, Action> own[] = {
      {Area::Gate, Action::Zone},      {Area::Gate, Action::Init},
      {Area::Balance, Action::Data},   {Area::Balance, Action::Localize},
      {Area::Campaign, Action::Begin}, {Area::Campaign, Action::Finish},
  };
  return std::find(std::begin(own), std::end(own), std::pair{area, action}) != std::end(own);
}

// Only the "calls" folder is required; "files", "gate.json", "chat.json", "localize" and "tables"
// are read when present. The result is a complete World or the first error, never a partly filled
// one.
engine::Result<World> LoadWorld(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path calls = folder / "calls";
  std::error_code ec;
  if (!fs::is_directory(calls, ec)) return engine::Error("world: no folder " + calls.string());
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(calls, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  if (ec) return engine::Error("world: " + calls.string() + ": " + ec.message());
  // Directory order is unspecified; sorting makes the same folder report the same first error on
  // each run.
  std::sort(files.begin(), files.end());
  World world;
  for (const fs::path& file : files) {
    // The name uses forward slashes on every platform, so splitting it at '/' gives the area
    // folder and the file name. A file directly in "calls", or one nested deeper, does not give
    // two parts and is refused below as naming no call.
    const std::string name = fs::relative(file, calls).generic_string();
    const std::vector<std::string> parts = engine::split(name, '/');
    const std::string stem = file.stem().string();  // "Login.ResAccountLogin_Normal" or "First"
    // The first dot ends the action: "Login.ResAccountLogin_Normal" gives the action "Login" and
    // the alternative "ResAccountLogin_Normal". Without a dot the whole stem is the action and the
    // alternative is empty.
    const size_t dot = stem.find('.');
    std::string actionName = stem.substr(0, dot);
    // "Info~2": the reply to the call's second request.
    int time = 0;
    // "Info~2" gives the time 2 and the action "Info". "Info~", "Info~0" and "Info~1001" are
    // refused, so 0 can stand for a file without a time from here on.
    if (const size_t tilde = actionName.find('~'); tilde != std::string::npos) {
      const std::optional<int32_t> n = engine::parse_int32(actionName.substr(tilde + 1));
      if (!n || *n < 1 || *n > kMaxNamedTime)
        return engine::Error("world: " + name + " names no request's time (~1 to ~" +
                             std::to_string(kMaxNamedTime) + ")");
      time = *n;
      actionName.resize(tilde);
    }
    const Area* area = parts.size() == 2 ? engine::enum_table<Area>().find(parts[0]) : nullptr;
    const Action* action = engine::enum_table<Action>().find(actionName);
    if (area == nullptr || action == nullptr || ServerProtocol::FindCall(*area, *action) == nullptr)
      return engine::Error("world: " + name + " names no call");
    if (ServedByStartup(*area, *action))
      return engine::Error("world: " + name + " is the server's own start-up call");
    auto body = engine::fs::read_all(file);
    if (!body) return engine::Error("world: " + name + ": " + body.error().message);
    if (!IsJson(*body)) return engine::Error("world: " + name + " is not JSON");
    // The file is JSON before its markers are filled in, so a marker has to stand inside a JSON
    // string.
    WorldReply reply{std::move(body).value(),
                     dot == std::string::npos ? std::string() : stem.substr(dot + 1)};
    if (time != 0) {
      if (*area == Area::Arena && *action == Action::Replay)
        return engine::Error("world: " + name + ": the world makes this call's replies itself");
      // The key has no alternative in it, so "Info~2.A.json" and "Info~2.B.json" in one area
      // clash. The same holds for files without a time, which go into the plain replies.
      if (!world.byTime[{*area, *action}].emplace(time, std::move(reply)).second)
        return engine::Error("world: " + name + " answers a request another file answers");
    } else if (!world.replies.emplace(std::pair{*area, *action}, std::move(reply)).second) {
      return engine::Error("world: " + name + " answers a call another file answers");
    }
  }
  // A call's plain reply fills the turns that no file names, so a timed reply without one would
  // leave gaps. This can be checked only after all files are read, since their order does not
  // matter.
  for (const auto& [call, times] : world.byTime)
    if (!world.replies.contains(call))
      return engine::Error("world: " + engine::enum_name(call.first) + "/" +
                           engine::enum_name(call.second) + "~" +
                           std::to_string(times.begin()->first) +
                           " answers one request of a call with no reply of its own");
  const fs::path served = folder / "files";
  if (fs::is_directory(served, ec)) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(served, ec)) {
      if (!e.is_regular_file()) continue;
      // The path below "files" is the key and later the end of the route: files/img/a.png is
      // served as "/world/img/a.png".
      const std::string name = fs::relative(e.path(), served).generic_string();
      auto bytes = engine::fs::read_all(e.path());
      if (!bytes) return engine::Error("world: files/" + name + ": " + bytes.error().message);
      world.files.emplace(name, std::move(bytes).value());
    }
    if (ec) return engine::Error("world: " + served.string() + ": " + ec.message());
  }
  const fs::path gate = folder / "gate.json";
  if (fs::is_regular_file(gate, ec)) {
    auto text = engine::fs::read_all(gate);
    if (!text) return engine::Error("world: gate.json: " + text.error().message);
    const std::string_view record = engine::trim(*text);
    // Passing the JSON check and having both braces means at least two characters, so cutting off
    // the first and last is in range. A lone "{" has both by these tests but is not JSON.
    if (!IsJson(record) || !record.starts_with('{') || !record.ends_with('}'))
      return engine::Error("world: gate.json is not a JSON record");
    // The braces go because GateInitReply takes bare members: {"couponvisible":true} is kept as
    // "couponvisible":true. An empty record leaves the text empty, and ServeWorld then does not
    // replace the gate's reply.
    world.gate = std::string(engine::trim(record.substr(1, record.size() - 2)));
  }
  const fs::path chat = folder / "chat.json";
  if (fs::is_regular_file(chat, ec)) {
    auto text = engine::fs::read_all(chat);
    if (!text) return engine::Error("world: chat.json: " + text.error().message);
    auto script = ChatScriptOf(text.value());
    if (!script) return engine::Error("world: chat.json: " + script.error().message);
    world.chat = std::move(script).value();
  }
  const fs::path texts = folder / "localize";
  if (fs::is_directory(texts, ec)) {
    for (const fs::directory_entry& e : fs::directory_iterator(texts, ec)) {
      if (!e.is_regular_file() || e.path().extension() != ".csv") continue;
      // Texts are kept under the file name with its extension, as the archive's entries are named;
      // tables below are kept under the bare table name.
      const std::string name = e.path().filename().string();
      auto text = engine::fs::read_all(e.path());
      if (!text) return engine::Error("world: localize/" + name + ": " + text.error().message);
      world.texts.emplace(name, std::move(text).value());
    }
    if (ec) return engine::Error("world: " + texts.string() + ": " + ec.message());
  }
  const fs::path tables = folder / "tables";
  // A world without tables is finished here, so anything else read from the folder has to come
  // before this line.
  if (!fs::is_directory(tables, ec)) return world;
  std::vector<fs::path> csvs;
  for (const fs::directory_entry& e : fs::directory_iterator(tables, ec))
    if (e.is_regular_file() && e.path().extension() == ".csv") csvs.push_back(e.path());
  if (ec) return engine::Error("world: " + tables.string() + ": " + ec.message());
  std::sort(csvs.begin(), csvs.end());
  const std::set<std::string> known = TableNames();
  for (const fs::path& file : csvs) {
    const std::string name = file.stem().string();
    // A misspelt file name is an error rather than a table that silently has no effect.
    if (!known.contains(name))
      return engine::Error("world: tables/" + name + ".csv names no table");
    auto text = engine::fs::read_all(file);
    if (!text) return engine::Error("world: tables/" + name + ".csv: " + text.error().message);
    world.tables.emplace(name, std::move(text).value());
  }
  return world;
}

// Without texts the start-up data keeps its archive. Otherwise the world's texts replace the
// archive as a whole and are not merged with it, and a failed zip leaves the data as it was.
engine::Result<void> UseWorldTexts(StartupData& data, const World& world) {
  if (world.texts.empty()) return engine::ok();
  std::vector<std::pair<std::string, std::string>> files(world.texts.begin(), world.texts.end());
  // Since the old archive is dropped, its word filter would go with it; the default one is added
  // unless the world brings its own.
  if (!world.texts.contains("Prohibit.csv")) files.emplace_back("Prohibit.csv", kProhibitWords);
  auto archive = ZipTexts(files, BalanceConfig::ArchivePassword());
  if (!archive) return archive.error();
  data.localizeArchive = std::move(archive).value();
  return engine::ok();
}

// Lays out the replies by request, entry 0 for the first. With the plain reply O and the timed
// replies A at 2 and B at 4, the list is O, A, O, B, O. A call without a plain reply gives an
// empty list, which ServeWorld takes as unknown.
std::vector<WorldReply> RepliesInTurn(const World& world, Area area, Action action) {
  const auto own = world.replies.find({area, action});
  if (own == world.replies.end()) return {};
  std::vector<WorldReply> turns;
  if (const auto times = world.byTime.find({area, action}); times != world.byTime.end()) {
    for (const auto& [time, reply] : times->second) {
      // Growing to time - 1 entries fills the gap with the plain reply, so the timed one lands on
      // its own turn. This needs the times in ascending order, as a smaller one would cut off
      // entries already placed.
      turns.resize(static_cast<size_t>(time) - 1, own->second);
      turns.push_back(reply);
    }
  }
  // The plain reply closes the list, so it stands for the requests after the last named time and
  // is the sole entry of a call without timed replies.
  turns.push_back(own->second);
  return turns;
}

// Registers the world's routes and returns the record of unanswered calls, which the routes share
// and go on filling while the server runs. The log may be empty.
std::shared_ptr<UnknownCalls> ServeWorld(LoopbackGameServer& game, const StartupData& data,
                                         const World& world,
                                         std::function<void(const std::string&)> log) {
  using engine::testing::LoopbackServer;
  auto unknown = std::make_shared<UnknownCalls>();
  const int32_t code = static_cast<int32_t>(ZKShare::Define::ErrorCode::SYSTEM_ERROR);
  // The log is moved into one shared object because many routes use it and outlive this call.
  auto shared = std::make_shared<std::function<void(const std::string&)>>(std::move(log));
  // This address replaces "${files}" in replies, so "${files}img/a.png" points to the route
  // registered for that file just below.
  const std::string files = game.http().url("/world/");
  for (const auto& [name, bytes] : world.files)
    game.http().route("GET", "/world/" + name, Reply(200, bytes));
  // The gate's start-up reply with the world's own fields (its coupon entry, region move and
  // community pages).
  if (!world.gate.empty())
    game.answer(Area::Gate, Action::Init,
                GateInitReply(data, game.http().url(""), WithFacts(world.gate, data, files)));
  for (const ServerProtocol::CallRow& row : ServerProtocol::AllCalls()) {
    if (ServedByStartup(row.area, row.action)) continue;
    // An administrator's console is the start-up data's (ServeStartupData).
    if (data.admin && row.area == Area::Admin && row.action == Action::Console) continue;
    const std::vector<WorldReply> turns = RepliesInTurn(world, row.area, row.action);
    if (!turns.empty()) {
      std::vector<Reply> replies;
      for (const WorldReply& turn : turns) {
        // A reply's alternative travels as a header of that name with the value 1, next to the
        // body.
        LoopbackServer::Headers headers;
        if (!turn.alternative.empty()) headers.emplace_back(turn.alternative, "1");
        // The world's text stays untouched; facts and the administrator mark go into this copy.
        // The mark is put right after the opening brace, with a comma only when members follow: {}
        // becomes {"admin":true}, and {"id":1} becomes {"admin":true,"id":1}.
        std::string body = WithFacts(turn.body, data, files);
        // The world's player as the administrator the server was asked to make it.
        if (data.admin && row.area == Area::Account && row.action == Action::Login &&
            body.starts_with("{"))
          body.insert(1, body.find_first_not_of(" \t\r\n", 1) == body.find('}', 1)
                             ? "\"admin\":true"
                             : "\"admin\":true,");
        replies.emplace_back(200, std::move(body), std::move(headers));
      }
      // The arena's replays are those of the fights its history lists.
      if (row.area == Area::Arena && row.action == Action::Replay) {
        // LoadWorld allows no timed replies for this call, so the last reply is its only one. A
        // world without a history reply lists no fights, and each replay request is then refused.
        auto history = world.replies.find({Area::Arena, Action::History});
        ServeArenaReplays(game, std::move(replies.back().body),
                          history == world.replies.end() ? std::set<std::string>()
                                                         : HistoryReplayIds(history->second.body));
        continue;
      }
      // An administrator's console changes the world's account (each login's first data).
      if (data.admin && row.area == Area::Account && row.action == Action::First) {
        // The bodies keep their order of turns, so the console receives one first data for each
        // turn.
        std::vector<std::string> firsts;
        for (Reply& reply : replies) firsts.push_back(std::move(reply.body));
        ServeAdminConsole(game, std::move(firsts));
        continue;
      }
      if (replies.size() == 1)
        game.answer(row.area, row.action, std::move(replies.back()));
      else
        game.answer_in_turn(row.area, row.action, std::move(replies));
      continue;
    }
    // A call the world lacks gets a route of its own that fails visibly, instead of the server's
    // default success hiding the gap from the run.
    const std::string path = PathOf(row.area, row.action);
    const std::string method = row.kind == ServerProtocol::CallKind::Post ? "POST" : "GET";
    game.http().route(
        method, path,
        LoopbackServer::Responder([unknown, shared, path, code](const LoopbackServer::Received&) {
          // The call is recorded whether or not there is a log. The client gets HTTP 200 with the
          // error code in "result", so it sees a refusal by the game and not a transport failure.
          unknown->Add(path);
          if (*shared)
            (*shared)("loopback world: " + path + " is not in the world, answered " +
                      std::to_string(code) + " (SYSTEM_ERROR)");
          return Reply(200, "{\"result\":" + std::to_string(code) + "}");
        }));
  }
  return unknown;
}

}  // namespace gametest
