// The loopback game server's start-up data, as the client reads it, and the program that serves
// it for local runs.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/define/ServerEnums.h"
#include "net/DefineManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/AdminRecords.h"
#include "net/protocol/CampaignRecords.h"
#include "support/BankOnlyTableSource.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackAdminConsole.h"
#include "support/net/LoopbackGameServer.h"
#include "support/net/LoopbackStartupData.h"
#include "tables/BalanceConfig.h"
#include "tables/BalanceManager.h"
#include "tables/CSVBank.h"
#include "tables/CSVTableReader.h"
#include "tables/TableGroup.h"

extern char** environ;

namespace {

class LoopbackStartup : public nettest::NetTest {
 protected:
  void SetUp() override {
    temp_.emplace();
    NetTest::SetUp();
    auto made = gametest::MakeStartupData(2);
    ASSERT_TRUE(made.ok()) << made.error().message;
    data_ = std::move(made).value();
    gametest::ServeStartupData(game_, data_, server_.url(""));
    NetworkManager::InstallBalanceSenders();
  }
  void TearDown() override {
    NetTest::TearDown();
    CSVBank::Map.clear();
    temp_.reset();
  }

  // The admin console's reply to a line, once it arrived; null when the line was refused (the
  // error filter showed its toast).
  Shared<ServerProtocol::ResAdminConsole> ConsoleLine(const std::string& input) {
    Shared<ServerProtocol::ResAdminConsole> reply;
    ServerProtocol::ReqAdminConsole request;
    request.input = input;
    net().Send_AdminConsole(false, request,
                            [&](Shared<ServerProtocol::ResAdminConsole> r) { reply = r; });
    EXPECT_TRUE(Pump([&] { return reply != nullptr || !Toasts().empty(); }));
    return reply;
  }

  // The first data the server answers now, once it arrived (null when it did not).
  Shared<ServerProtocol::ResAccountFirst> AskFirst() {
    Shared<ServerProtocol::ResAccountFirst> r;
    net().Send_AccountFirst(
        false, ServerProtocol::ReqAccountFirst(engine::Secret("t"), ""),
        [&](Shared<ServerProtocol::ResAccountFirst> got) { r = got; },
        [](int32_t, std::optional<std::string>) {});
    EXPECT_TRUE(Pump([&] { return r != nullptr; }));
    return r;
  }
  // Its heroes (id:unit) and its gold and stars.
  std::string FirstData() {
    const Shared<ServerProtocol::ResAccountFirst> r = AskFirst();
    std::string out;
    if (r == nullptr || r->herolist == nullptr || r->currency == nullptr) return out;
    for (const auto& hero : *r->herolist)
      out += std::to_string(hero->heroid) + ":" + std::to_string(hero->tableid) + " ";
    return out + "gold " + std::to_string(r->currency->gold) + " star " +
           std::to_string(r->currency->star);
  }

  std::optional<testsupport::TempPaths> temp_;
  gametest::StartupData data_;
  gametest::LoopbackGameServer game_{server_};
};

TEST_F(LoopbackStartup, BalanceDataLoadsThroughTheBalanceManagerIntoATableGroup) {
  std::vector<bool> results;
  BalanceManager::Instance()->Send_BalanceData([&](bool ok) { results.push_back(ok); });
  ASSERT_TRUE(Pump([&] { return !results.empty(); }));
  ASSERT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(DataStorage::DATA_PLAYINFO::LoadBalanceMD5(), data_.balanceDigest);
  TableData::CSVTableReader::SetSource(std::make_shared<testsupport::BankOnlyTableSource>());
  auto group = TableData::TableGroup::Create();
  TableData::CSVTableReader::SetSource(nullptr);
  ASSERT_TRUE(group.ok()) << group.error().message;

  // The client now names the archive it holds: the one-byte reply keeps it.
  BalanceManager::Instance()->Send_BalanceData([&](bool ok) { results.push_back(ok); });
  ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
  EXPECT_TRUE(results[1]);
  const auto got = game_.requests();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].fields, (gametest::Fields{{"md5", data_.balanceDigest}}));
}

// A build whose settings name an archive password gets an encrypted archive it can open.
TEST_F(LoopbackStartup, AnArchivePasswordEncryptsTheTables) {
  DataStorage::PrefsManager::SetString(BalanceConfig::kArchivePasswordKey, "pw-loopback");
  auto made = gametest::MakeStartupData(1);
  ASSERT_TRUE(made.ok()) << made.error().message;
  gametest::ServeStartupData(game_, *made, server_.url(""));
  std::vector<bool> results;
  BalanceManager::Instance()->Send_BalanceData([&](bool ok) { results.push_back(ok); });
  ASSERT_TRUE(Pump([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<bool>{true});
  // The same archive read without the password fails.
  DataStorage::PrefsManager::SetString(BalanceConfig::kArchivePasswordKey, "other");
  DataStorage::DATA_PLAYINFO::SaveBalanceMD5("");
  BalanceManager::Instance()->Send_BalanceData([&](bool ok) { results.push_back(ok); });
  ASSERT_TRUE(Pump([&] { return results.size() == 2; }));
  EXPECT_FALSE(results[1]);
}

TEST_F(LoopbackStartup, GateAndLoginAnswerWithTheSampleSession) {
  std::optional<bool> inited;
  net().Send_GateInit(false, [&](bool ok, ZKShare::Define::ErrorCode) { inited = ok; });
  ASSERT_TRUE(Pump([&] { return inited.has_value(); }));
  EXPECT_TRUE(*inited);
  EXPECT_FALSE(GameServer::GuestID().empty());  // a random guest id was made
  EXPECT_EQ(GameServer::URL[GameServer::URL_TERMS], server_.url("") + "/terms");

  Shared<ServerProtocol::ResAccountLogin> login;
  ServerProtocol::ReqAccountLogin request;
  net().Send_AccountLogin(
      false, request, [&](Shared<ServerProtocol::ResAccountLogin> r) { login = r; },
      [](int32_t) {});
  ASSERT_TRUE(Pump([&] { return login != nullptr; }));
  ASSERT_EQ(login->kind, ServerProtocol::ResAccountLoginKind::ResAccountLogin_Normal);
  EXPECT_EQ(std::static_pointer_cast<ServerProtocol::ResAccountLogin_Normal>(login)->token,
            data_.token);
}

// An administrator's session: the login marks the player so, and the admin console answers the
// developer console's lines (help with the server's own commands; any other line with nothing
// changed, the line quoted back as typed).
TEST_F(LoopbackStartup, AnAdministratorsLoginAndAdminConsoleAnswerTheDeveloperConsole) {
  data_.admin = true;
  gametest::ServeStartupData(game_, data_, server_.url(""));
  Shared<ServerProtocol::ResAccountLogin> login;
  net().Send_AccountLogin(
      false, ServerProtocol::ReqAccountLogin{},
      [&](Shared<ServerProtocol::ResAccountLogin> r) { login = r; }, [](int32_t) {});
  ASSERT_TRUE(Pump([&] { return login != nullptr; }));
  ASSERT_EQ(login->kind, ServerProtocol::ResAccountLoginKind::ResAccountLogin_Normal);
  EXPECT_TRUE(std::static_pointer_cast<ServerProtocol::ResAccountLogin_Normal>(login)->admin);

  // A development build's console sends its lines; the mode is put back however the test ends.
  nettest::DebuggingModeScope development(DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING);
  const struct {
    const char* input;
    const char* key;
    const char* output;
  } cases[] = {
      {"help", "HELP",
       "The loopback game server runs genhero;<unit id>;<count>, gold;<amount>, star;<amount> "
       "and crystal;<amount>."},
      {"frobnicate;1001;\"a\"", "UNKNOWN",
       "The loopback game server does not run frobnicate;1001;\"a\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const Shared<ServerProtocol::ResAdminConsole> reply = ConsoleLine(c.input);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->result, 0);
    EXPECT_FALSE(reply->apply);
    EXPECT_EQ(reply->key, c.key);
    EXPECT_EQ(reply->output, c.output);
  }
}

// The administrator's console grants heroes and currency to the account the server serves: the
// hero grant's reply sends the client to the first data, which lists the new heroes after the
// others; a currency grant's reply carries the fourteen amounts, which the first data gives too.
// A line with a bad, empty or missing number, or a count out of range, is refused with its code
// and leaves the account as it was.
TEST_F(LoopbackStartup, TheAdminConsolesGrantsChangeTheAccountAndItsRefusalsDoNot) {
  data_.admin = true;
  gametest::ServeStartupData(game_, data_, server_.url(""));
  nettest::DebuggingModeScope development(DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING);
  const auto first = [&] { return FirstData(); };
  ASSERT_EQ(first(), "1:1 2:2 gold 10000 star 500");

  const struct {
    const char* input;
    const char* key;
    const char* arg1;
    const char* output;
    const char* account;  // the first data afterwards
  } grants[] = {
      {"genhero;7", "GENHERO", "", "Granted hero 3 of unit 7.", "1:1 2:2 3:7 gold 10000 star 500"},
      {"genhero;8;2", "GENHERO", "", "Granted heroes 4 to 5 of unit 8.",
       "1:1 2:2 3:7 4:8 5:8 gold 10000 star 500"},
      {"gold;250", "GOLD", "10250;500;0;0;0;0;0;0;0;0;0;0;0;0", "Gold is now 10250.",
       "1:1 2:2 3:7 4:8 5:8 gold 10250 star 500"},
      {"star;5", "STAR", "10250;505;0;0;0;0;0;0;0;0;0;0;0;0", "Star is now 505.",
       "1:1 2:2 3:7 4:8 5:8 gold 10250 star 505"},
  };
  for (const auto& c : grants) {
    SCOPED_TRACE(c.input);
    const Shared<ServerProtocol::ResAdminConsole> reply = ConsoleLine(c.input);
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(reply->apply);
    EXPECT_EQ(reply->key, c.key);
    EXPECT_EQ(reply->arg1, c.arg1);
    EXPECT_EQ(reply->output, c.output);
    EXPECT_EQ(first(), c.account);
  }

  using Code = ZKShare::Define::ErrorCode;
  const struct {
    const char* input;
    Code code;
  } refusals[] = {
      {"genhero", Code::WRONG_NUMBER},
      {"genhero;", Code::WRONG_NUMBER},
      {"genhero;abc", Code::WRONG_NUMBER},
      {"genhero;7;x", Code::WRONG_NUMBER},
      {"genhero;0", Code::WRONG_HERO_TABLEID},
      {"genhero;7;0", Code::WRONG_COUNT},
      {"genhero;7;1000000", Code::WRONG_COUNT},
      {"gold", Code::WRONG_NUMBER},
      {"gold;;", Code::WRONG_NUMBER},
      {"gold;-5", Code::WRONG_COUNT},
      {"gold;99999999999999999999", Code::WRONG_NUMBER},
      {"gold;1000000001", Code::WRONG_COUNT},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.input);
    ui_->Clear();
    const size_t before = game_.requests().size();
    const Shared<ServerProtocol::ResAdminConsole> reply = ConsoleLine(c.input);
    // A refusal reaches the error filter, which shows the code's toast, never the handler.
    EXPECT_EQ(reply, nullptr);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(game_.requests().size(), before + 1);
    EXPECT_EQ(Toasts().front().text, "ERROR_" + engine::enum_name(c.code));
    EXPECT_EQ(first(), "1:1 2:2 3:7 4:8 5:8 gold 10250 star 505");
  }
}

// An account that logs in again finds that login's first data, with what the console granted
// before: each Account/First moves on to the next login's data (the last one staying), but the
// one a hero grant makes the client ask for, which gives the account again with the new hero. A
// granted hero's id is above every login's, and a grant that would take a later login's amount
// past the console's limit is refused.
TEST_F(LoopbackStartup, TheAdminConsoleAnswersEachLoginsFirstDataWithTheGrantsBefore) {
  data_.admin = true;
  gametest::ServeStartupData(game_, data_, server_.url(""));
  const auto first = [&](const std::string& members) {
    return "{\"result\":0,\"table\":\"" + data_.balanceDigest + "\"," + members + "}";
  };
  gametest::ServeAdminConsole(
      game_, {first(R"("currency":{"gold":100,"star":5},"herolist":[{"heroid":1,"tableid":1}])"),
              first(R"("currency":{"gold":999999999999000,"star":7},)"
                    R"("herolist":[{"heroid":1,"tableid":1},{"heroid":4,"tableid":3}])")});
  nettest::DebuggingModeScope development(DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING);
  const struct {
    const char* line;   // a console line, or nullptr for the first data asked for
    const char* shown;  // the line's output (empty: refused), or the first data
  } steps[] = {
      {nullptr, "1:1 gold 100 star 5"},
      {"genhero;7", "Granted hero 5 of unit 7."},
      {nullptr, "1:1 5:7 gold 100 star 5"},
      {"gold;50", "Gold is now 150."},
      {"gold;1000", ""},
      {nullptr, "1:1 4:3 5:7 gold 999999999999050 star 7"},
      {"star;3", "Star is now 10."},
      {nullptr, "1:1 4:3 5:7 gold 999999999999050 star 10"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.line ? step.line : "Account/First");
    if (step.line == nullptr) {
      EXPECT_EQ(FirstData(), step.shown);
      continue;
    }
    ui_->Clear();
    const Shared<ServerProtocol::ResAdminConsole> reply = ConsoleLine(step.line);
    if (*step.shown == '\0') {
      EXPECT_EQ(reply, nullptr);
      ASSERT_FALSE(Toasts().empty());
      EXPECT_EQ(Toasts().front().text, "ERROR_WRONG_COUNT");
    } else {
      ASSERT_NE(reply, nullptr);
      EXPECT_EQ(reply->output, step.shown);
    }
  }
  ui_->Clear();
}

// The battle sample's campaign: the begin reply places the named heroes (unknown ids leave their
// slot empty) with the seed and the progress; each finish adds the stage's 300 gold and moves the
// progress on, the last stage staying current.
TEST_F(LoopbackStartup, TheBattleSampleCampaignBeginsWithTheNamedHeroesAndFinishesOnTheNextStage) {
  ASSERT_TRUE(gametest::UseBattleSamples(data_, 2, ZK_BATTLE_SAMPLE_TABLES_DIR).ok());
  gametest::ServeStartupData(game_, data_, server_.url(""));
  ASSERT_EQ(data_.stages.size(), 2u);

  Shared<ServerProtocol::ResCampaignBegin> begin;
  net().Send_BeginCampaign(false, ServerProtocol::ReqCampaignBegin(engine::Secret("t"), "1;;3;9;"),
                           [&](Shared<ServerProtocol::ResCampaignBegin> r) { begin = r; });
  ASSERT_TRUE(Pump([&] { return begin != nullptr; }));
  EXPECT_EQ(begin->randomseed, data_.campaignSeed);
  EXPECT_EQ(begin->campaign, "1-1");
  ASSERT_NE(begin->myheroes, nullptr);
  std::vector<std::vector<int32_t>> placed;  // slot, unit, level
  for (const auto& hero : *begin->myheroes)
    placed.push_back({hero->slot, hero->tableid, hero->level});
  EXPECT_EQ(placed, (std::vector<std::vector<int32_t>>{{0, 11, 30}, {2, 13, 30}}));

  struct Case {
    const char* progress;
    int64_t gold;
  };
  for (const Case& c : {Case{"1-2", 10300}, Case{"1-2", 10600}}) {
    SCOPED_TRACE(c.gold);
    Shared<ServerProtocol::ResCampaignFinish> finish;
    net().Send_FinishCampaign(
        false, ServerProtocol::ReqCampaignFinish(engine::Secret("t"), 0, "", "", ""),
        [&](Shared<ServerProtocol::ResCampaignFinish> r) { finish = r; },
        [](int32_t, std::optional<std::string>) {});
    ASSERT_TRUE(Pump([&] { return finish != nullptr; }));
    EXPECT_EQ(finish->campaign, c.progress);
    ASSERT_NE(finish->gain, nullptr);
    ASSERT_NE(finish->gain->currency, nullptr);
    EXPECT_EQ(finish->gain->currency->gold, 300);
    ASSERT_NE(finish->currency, nullptr);
    EXPECT_EQ(finish->currency->gold, c.gold);
  }
}

// A large account (--heroes): the first data's heroes cycle the data's units, each holding its two
// pieces of the equipment list, every field read by the client's records.
TEST_F(LoopbackStartup, ALargeAccountsFirstDataGivesEachHeroItsTwoPieces) {
  data_.accountHeroes = 3;
  gametest::ServeStartupData(game_, data_, server_.url(""));
  const Shared<ServerProtocol::ResAccountFirst> first = AskFirst();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->herolist, nullptr);
  ASSERT_NE(first->equiplist, nullptr);
  std::vector<std::vector<int32_t>> heroes;  // hero id, unit, grade, level, its pieces' ids
  for (const auto& hero : *first->herolist) {
    std::vector<int32_t> row{hero->heroid, hero->tableid, hero->grade, hero->level};
    ASSERT_NE(hero->equips, nullptr);
    for (const auto& piece : *hero->equips) row.push_back(piece->equipid);
    heroes.push_back(row);
  }
  EXPECT_EQ(heroes, (std::vector<std::vector<int32_t>>{
                        {1, 1, 1, 1, 1, 2}, {2, 2, 2, 2, 3, 4}, {3, 1, 3, 3, 5, 6}}));
  std::vector<std::vector<int32_t>> pieces;  // equip id, table id, level, experience, bonus
  for (const auto& piece : *first->equiplist)
    pieces.push_back({piece->equipid, piece->tableid, piece->lv, piece->exp, piece->bonusid});
  ASSERT_EQ(pieces.size(), 6u);
  EXPECT_EQ(pieces[5], (std::vector<int32_t>{6, 1, 6, 222, 6}));
}

// The program starts its chat hub, answers Gate/Init on the address it prints, and stops on
// SIGTERM.
TEST(LoopbackGameServerProgram, StartsAnswersGateInitAndStopsCleanly) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string program = LOOPBACK_GAME_SERVER_PROGRAM;
  std::vector<char*> args{program.data(), const_cast<char*>("--port"), const_cast<char*>("0"),
                          nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  FILE* lines = ::fdopen(out[0], "r");
  ASSERT_NE(lines, nullptr);
  char buffer[256] = {};
  // The chat hub's line first (it starts one unless told not to), then the serving address.
  ASSERT_NE(std::fgets(buffer, sizeof buffer, lines), nullptr);
  const std::string hubLine = buffer;
  EXPECT_NE(hubLine.find("chat hub on 127.0.0.1:"), std::string::npos) << hubLine;
  ASSERT_NE(std::fgets(buffer, sizeof buffer, lines), nullptr);
  const std::string first = buffer;
  const size_t at = first.find("http://127.0.0.1:");
  if (at == std::string::npos) ::kill(pid, SIGKILL);  // never left running for the test's runner
  ASSERT_NE(at, std::string::npos) << first;
  const std::string base = first.substr(at, first.find(' ', at) - at);

  // A plain HTTP/1.1 exchange on a socket of our own.
  const uint16_t port = static_cast<uint16_t>(std::stoi(base.substr(base.rfind(':') + 1)));
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  const std::string request =
      "GET /Gate/Init?ver=1& HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  ASSERT_EQ(::send(sock, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
  std::string reply;
  char chunk[4096];
  for (ssize_t n; (n = ::recv(sock, chunk, sizeof chunk, 0)) > 0;)
    reply.append(chunk, static_cast<size_t>(n));
  ::close(sock);
  EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply.substr(0, 40);
  EXPECT_NE(reply.find("\"randomguestid\":true"), std::string::npos);

  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_NE(std::fgets(buffer, sizeof buffer, lines), nullptr);
  EXPECT_NE(std::string(buffer).find("stopped"), std::string::npos);
  std::fclose(lines);
}

}  // namespace
