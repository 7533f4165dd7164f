#include "support/net/LoopbackWorld.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <system_error>

#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "engine/io/fs.h"
#include "engine/io/json.h"
#include "model/define/ServerEnums.h"
#include "tables/TableList.h"

namespace gametest {

namespace {

std::string PathOf(Area area, Action action) {
  return "/" + engine::enum_name(area) + "/" + engine::enum_name(action);
}

// The body with the running server's facts put in for their markers.
std::string WithFacts(std::string body, const StartupData& data, const std::string& files) {
  const std::pair<std::string_view, std::string> facts[] = {{"${table}", data.balanceDigest},
                                                            {"${now}", data.now.to_iso()},
                                                            {"${token}", data.token},
                                                            {"${chat}", data.chatip},
                                                            {"${files}", files}};
  for (const auto& [marker, value] : facts) {
    for (size_t at = body.find(marker); at != std::string::npos;
         at = body.find(marker, at + value.size()))
      body.replace(at, marker.size(), value);
  }
  return body;
}

std::set<std::string> TableNames() {
#define ZK_WORLD_TABLE_NAME(Name) #Name,
  return {ZK_TABLE_LIST(ZK_WORLD_TABLE_NAME)};
#undef ZK_WORLD_TABLE_NAME
}

bool IsJson(std::string_view text) {
  auto any = [](void*, const engine::json::Value&, engine::json::Reader&) { return true; };
  return engine::json::parse_document(text, nullptr, any).ok();
}

}  // namespace

bool ServedByStartup(Area area, Action action) {
  const std::pair<Area, Action> own[] = {
      {Area::Gate, Action::Zone},      {Area::Gate, Action::Init},
      {Area::Balance, Action::Data},   {Area::Balance, Action::Localize},
      {Area::Campaign, Action::Begin}, {Area::Campaign, Action::Finish},
  };
  return std::find(std::begin(own), std::end(own), std::pair{area, action}) != std::end(own);
}

engine::Result<World> LoadWorld(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path calls = folder / "calls";
  std::error_code ec;
  if (!fs::is_directory(calls, ec)) return engine::Error("world: no folder " + calls.string());
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(calls, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  if (ec) return engine::Error("world: " + calls.string() + ": " + ec.message());
  std::sort(files.begin(), files.end());
  World world;
  for (const fs::path& file : files) {
    const std::string name = fs::relative(file, calls).generic_string();
    const std::vector<std::string> parts = engine::split(name, '/');
    const std::string stem = file.stem().string();  // "Login.ResAccountLogin_Normal" or "First"
    const size_t dot = stem.find('.');
    const std::string actionName = stem.substr(0, dot);
    const Area* area = parts.size() == 2 ? engine::enum_table<Area>().find(parts[0]) : nullptr;
    const Action* action = engine::enum_table<Action>().find(actionName);
    if (area == nullptr || action == nullptr || ServerProtocol::FindCall(*area, *action) == nullptr)
      return engine::Error("world: " + name + " names no call");
    if (ServedByStartup(*area, *action))
      return engine::Error("world: " + name + " is the server's own start-up call");
    auto body = engine::fs::read_all(file);
    if (!body) return engine::Error("world: " + name + ": " + body.error().message);
    if (!IsJson(*body)) return engine::Error("world: " + name + " is not JSON");
    WorldReply reply{std::move(body).value(),
                     dot == std::string::npos ? std::string() : stem.substr(dot + 1)};
    if (!world.replies.emplace(std::pair{*area, *action}, std::move(reply)).second)
      return engine::Error("world: " + name + " answers a call another file answers");
  }
  const fs::path served = folder / "files";
  if (fs::is_directory(served, ec)) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(served, ec)) {
      if (!e.is_regular_file()) continue;
      const std::string name = fs::relative(e.path(), served).generic_string();
      auto bytes = engine::fs::read_all(e.path());
      if (!bytes) return engine::Error("world: files/" + name + ": " + bytes.error().message);
      world.files.emplace(name, std::move(bytes).value());
    }
    if (ec) return engine::Error("world: " + served.string() + ": " + ec.message());
  }
  const fs::path tables = folder / "tables";
  if (!fs::is_directory(tables, ec)) return world;
  std::vector<fs::path> csvs;
  for (const fs::directory_entry& e : fs::directory_iterator(tables, ec))
    if (e.is_regular_file() && e.path().extension() == ".csv") csvs.push_back(e.path());
  if (ec) return engine::Error("world: " + tables.string() + ": " + ec.message());
  std::sort(csvs.begin(), csvs.end());
  const std::set<std::string> known = TableNames();
  for (const fs::path& file : csvs) {
    const std::string name = file.stem().string();
    if (!known.contains(name))
      return engine::Error("world: tables/" + name + ".csv names no table");
    auto text = engine::fs::read_all(file);
    if (!text) return engine::Error("world: tables/" + name + ".csv: " + text.error().message);
    world.tables.emplace(name, std::move(text).value());
  }
  return world;
}

std::shared_ptr<UnknownCalls> ServeWorld(LoopbackGameServer& game, const StartupData& data,
                                         const World& world,
                                         std::function<void(const std::string&)> log) {
  using engine::testing::LoopbackServer;
  auto unknown = std::make_shared<UnknownCalls>();
  const int32_t code = static_cast<int32_t>(ZKShare::Define::ErrorCode::SYSTEM_ERROR);
  auto shared = std::make_shared<std::function<void(const std::string&)>>(std::move(log));
  const std::string files = game.http().url("/world/");
  for (const auto& [name, bytes] : world.files)
    game.http().route("GET", "/world/" + name, Reply(200, bytes));
  for (const ServerProtocol::CallRow& row : ServerProtocol::AllCalls()) {
    if (ServedByStartup(row.area, row.action)) continue;
    auto known = world.replies.find({row.area, row.action});
    if (known != world.replies.end()) {
      LoopbackServer::Headers headers;
      if (!known->second.alternative.empty()) headers.emplace_back(known->second.alternative, "1");
      game.answer(row.area, row.action,
                  Reply(200, WithFacts(known->second.body, data, files), std::move(headers)));
      continue;
    }
    const std::string path = PathOf(row.area, row.action);
    const std::string method = row.kind == ServerProtocol::CallKind::Post ? "POST" : "GET";
    game.http().route(
        method, path,
        LoopbackServer::Responder([unknown, shared, path, code](const LoopbackServer::Received&) {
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
