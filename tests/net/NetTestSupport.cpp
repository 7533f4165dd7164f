/*
 * Runs each test of the fixture against a loopback server by swapping process-wide client state.
 * SetUp keeps the server addresses, points them at the server and installs hooks that write into
 * the fixture. A test then ticks the world through Pump or Settle until its replies arrive.
 * TearDown searches the captured log for texts that must not be there, then unhooks and puts the
 * addresses back.
 */
#include "net/NetTestSupport.h"

namespace nettest {

NetTest::NetTest() = default;

NetTest::~NetTest() = default;

void NetTest::SetUp() {
  SingletonWorld::SetUp();
  time_ = dynamic_cast<engine::ManualTimeSource*>(&world().time_source());
  ASSERT_NE(time_, nullptr);
  time_->set_step(0.001);
  ASSERT_TRUE(server_.start());

  saved_regions_ = GameServer::regionDics;
  saved_live_ = GameServer::curLiveAddress;
  saved_initial_ = GameServer::initialLiveAddress;
  saved_set_ = GameServer::curSetBaseAddress;
  // Only ASIA2 leads to the loopback server; the other hosts are under .test, a domain reserved
  // for testing.
  GameServer::regionDics = {{ServerRegion::None, ""},
                            {ServerRegion::ASIA1, "https://asia1.test"},
                            {ServerRegion::ASIA2, server_.url("")},
                            {ServerRegion::NORTHAMERICA, "https://na.test"},
                            {ServerRegion::EUROPE, "https://eu.test"}};
  GameServer::curLiveAddress = server_.url("");
  GameServer::initialLiveAddress = server_.url("");
  DefineManager::ServerMode = DefineManager::SERVER_MODE::USE_URL_LIVE;
  DefineManager::CsvMode = DefineManager::CSV_MODE::CSV_SERVER;
  DataStorage::PrefsManager::Init(engine::Settings::in_memory());

  ui_ = std::make_shared<RecordingNetworkUi>();
  NetworkManager::SetUi(ui_);
  NetworkManager::TransportFactory = nullptr;
  // The language service: the texts of texts_ with "<%n%>" filled from parameter n (counted
  // from 1), nothing for any other key (the network client then shows the key itself).
  Localize::SetLookup([this](std::string_view key,
                             const std::vector<std::string>& params) -> std::optional<std::string> {
    auto found = texts_.find(std::string(key));
    if (found == texts_.end()) return std::nullopt;
    std::string text = found->second;
    // "<%1%> of <%2%>" with {"3", "5"} becomes "3 of 5".
    for (size_t i = 0; i < params.size(); ++i) {
      const std::string mark = "<%" + std::to_string(i + 1) + "%>";
      for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), params[i]);
        // Skips the text just put in: a parameter holding its own mark would otherwise be replaced
        // without end.
        at += params[i].size();
      }
    }
    return text;
  });
  GameRestart::SetHandler([this] { ++restarts_; });

  engine::log::set_echo(false);
  listener_ = engine::log::add_listener(
      [this](engine::log::Level, std::string_view text) { log_.emplace_back(text); });
}

void NetTest::TearDown() {
  // Comes first so that log_ no longer grows while the loop below walks it.
  engine::log::remove_listener(listener_);
  engine::log::set_echo(true);
  for (const std::string& line : log_) {
    EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    EXPECT_EQ(line.find(kBodyMark), std::string::npos) << line;
    // No address with its host or query.
    EXPECT_EQ(line.find('?'), std::string::npos) << line;
    EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
    for (const std::string& secret : secrets_) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
  SingletonWorld::TearDown();
  // The lookup and restart handlers capture this fixture, so they must not outlive it.
  Localize::SetLookup(nullptr);
  GameRestart::SetHandler(nullptr);
  server_.stop();
  NetworkManager::SetUi(nullptr);
  NetworkManager::TransportFactory = nullptr;
  NetworkEnvironment::UpdateServerTime = nullptr;
  NetworkEnvironment::DeviceUniqueIdentifier = nullptr;
  NetworkEnvironment::MaintenanceEndText = nullptr;
  GameServer::regionDics = saved_regions_;
  GameServer::curLiveAddress = saved_live_;
  GameServer::initialLiveAddress = saved_initial_;
  GameServer::curSetBaseAddress = saved_set_;
  DefineManager::ServerMode = DefineManager::SERVER_MODE::USE_URL_LIVE;
  DefineManager::CsvMode = DefineManager::CSV_MODE::CSV_SERVER;
  DataStorage::PrefsManager::Init(engine::Settings::in_memory());
}

// The limit is wall time because the server answers in real time; with at least 1 ms of sleep a
// frame, the default 2 s gives about 2000 frames at most, or 2 s on the manual clock. A pred that
// already holds returns true without a tick.
bool NetTest::Pump(const std::function<bool()>& pred, double wall_s) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_s);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
bool NetTest::Settle() {
  return Pump([this] { return net().HttpClient().pending() == 0; });
}

// Members come as JSON text without braces: "value":1 gives {"mark":"BODYMARK","value":1}, and an
// empty string leaves out the comma.
std::string NetTest::Body(std::string members) {
  return "{\"mark\":\"" + std::string(kBodyMark) + "\"" + (members.empty() ? "" : ",") + members +
         "}";
}

}  // namespace nettest
