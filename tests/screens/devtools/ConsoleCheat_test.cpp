// The developer console against the loopback game server: the order in which a line finds its
// command and the arguments each command reads, the snapshot files (names, signatures, export and
// import with their refusals), the furniture set listing, the admin console's replies per key and
// the help list, and the console window through the UI driver (the button only for
// administrators, the back-quote key, a typed line and its result in the log).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/InGameController.h"
#include "content/RequestFixture.h"
#include "content/heroes/HeroManager.h"
#include "core/Debug.h"
#include "core/GameRestart.h"
#include "engine/base/device_clock.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/DefineManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AdminRecords.h"
#include "screens/devtools/CheatKeyWindow.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace fs = std::filesystem;
using gametest::Action;
using gametest::Area;
using Lines = std::vector<std::string>;

class ConsoleTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    savedMode_ = DefineManager::DebuggingMode;
    DefineManager::DebuggingMode = DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING;
    auto group = registrytest::MakeMinimalGroup();
    for (auto [id, set, grade] :
         {std::tuple{102, "sofa", "A"}, std::tuple{101, "SOFA", "A"}, std::tuple{103, "Sofa", "SS"},
          std::tuple{104, "bed", "B"}, std::tuple{105, "odd", "Z"}}) {
      auto row = registrytest::AddRow(group->FurnitureTable);
      row->FurnitureID = id;
      row->FurnitureSet = set;
      row->Furniture_Grade = grade;
    }
    // Units 11 (normal grade, faction 1), 12 (elite, faction 2), 13 (starting grade, left out).
    for (auto [id, grade, faction, percent] :
         {std::tuple{11, 2, 1, 60.f}, std::tuple{12, 3, 2, 40.f}, std::tuple{13, 1, 1, 99.f}}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->Index = unit->ID = id;
      unit->UnitType = "HERO";
      unit->Enable = true;
      unit->INITGrade = grade;
      unit->FactionID = faction;
      auto rate = registrytest::AddRow(group->GachaUnitPercentTable);
      rate->Index = id;
      rate->UnitDropPercent1 = percent;
    }
    for (auto [index, grades, percents] : {std::tuple{1, "2,3", "40,60"}, std::tuple{2, "3", ""}}) {
      auto pattern = registrytest::AddRow(group->GachaDropPatternTable);
      pattern->index = index;
      pattern->DropGrade = grades;
      pattern->DropPercent = percents;
    }
    // Rows 1 (matching), 2 (per faction), 3 (column 4: skipped), 4 (elite only, but no unit has
    // a percentage in its column).
    for (auto [index, faction, pattern, column] : {std::tuple{1, "Random", 1, "UnitDropPercent1"},
                                                   {2, "Rotation", 1, "UnitDropPercent1"},
                                                   {3, "Random", 1, "UnitDropPercent4"},
                                                   {4, "Random", 2, "UnitDropPercent2"}}) {
      auto gacha = registrytest::AddRow(group->GachaTable);
      gacha->Index = index;
      gacha->Category = 1;
      gacha->FactionType = faction;
      gacha->DropPattern = pattern;
      gacha->UnitDropPercent = column;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    PopupTemplates::RegisterCommonPopups();
    folder_ = fs::temp_directory_path() /
              ("zk_console_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(folder_);
    ConsoleCheatManager::SnapshotFolderOverride = folder_.string();
    ConsoleCheatManager::OnCallReturnMessage.add(this, &ConsoleTest::Heard);
  }
  void TearDown() override {
    ConsoleCheatManager::OnCallReturnMessage.remove(this, &ConsoleTest::Heard);
    ConsoleCheatManager::SnapshotFolderOverride.clear();
    CheatKeyWindow::Uninstall();
    Debug::CurrentDebugType = Debug::DebugType::None;
    Debug::DebugModeMaxTextLine = 10;
    DefineManager::DebuggingMode = savedMode_;
    std::error_code ec;
    fs::remove_all(folder_, ec);
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }

 public:
  void Heard(const std::string& text) { heard.push_back(text); }

 protected:
  void Run(const std::string& line) {
    ConsoleCheatManager::Instance()->Send_ConsoleCheat(line);
    Done();
  }
  // The admin console's requests since `before`, their input as the server read it.
  Lines ConsoleInputs(size_t before) const {
    Lines out;
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i)
      if (const auto* r = got[i].as<ServerProtocol::ReqAdminConsole>()) out.push_back(r->input);
    return out;
  }
  void AnswerConsole(const std::string& members) {
    game_.answer(Area::Admin, Action::Console, gametest::GoodReply(members));
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }

  Lines heard;
  fs::path folder_;
  DefineManager::DEBUGGING_MODE savedMode_{};
};

// The line is lower-cased and the first matching command wins; "contains" commands catch any
// line holding their word, equality commands only the word itself.
TEST_F(ConsoleTest, EachLineFindsItsCommandInOrder) {
  struct Case {
    const char* line;
    float speed;          // the battle speed afterwards
    const char* message;  // the last message, or the input the server read
    bool toServer;
  };
  const Case cases[] = {
      {"speed", 1.f, "게임 배속모드 : 1배속", false},
      {"SPEED;2.5", 2.5f, "게임 배속모드 : 2.5배속", false},
      {"speed;0", 1.f, "게임 배속모드 : 1배속", false},
      {"speed;-2", 1.f, "게임 배속모드 : 1배속", false},
      {"speed;-1e999", 1.f, "게임 배속모드 : 1배속", false},
      {"speed;x", 1.f, "게임 배속모드 : 1배속", false},
      {"nospeedx", 1.f, "게임 배속모드 : 1배속", false},
      {"speed;100", 100.f, "게임 배속모드 : 100배속", false},
      // What is not a finite speed the battle can step is refused: the speed stays.
      {"speed;inf", 7.f, "SPEED;<FLOAT up to 100>", false},
      {"speed;-inf", 7.f, "SPEED;<FLOAT up to 100>", false},
      {"speed;nan", 7.f, "SPEED;<FLOAT up to 100>", false},
      {"speed;1e30", 7.f, "SPEED;<FLOAT up to 100>", false},
      {"speed;100.5", 7.f, "SPEED;<FLOAT up to 100>", false},
      {"render;0", 1.f, "현재 렌더링 프레임 : 60", false},
      {"render;x", 1.f, "현재 렌더링 프레임 : 60", false},
      {"render;3", 1.f, "현재 렌더링 프레임 : 20", false},
      {"demo;1", 1.f, "DEMO;유닛ID;레벨 순서로 입력해주세요", false},
      {"login", 1.f, "login;<GUEST ID>", false},
      {"login;abc", 1.f, "튜토리얼 패스 계정만 이용하실 수 있습니다.", false},
      {"rewards", 1.f, "rewards", true},
      {"Gold 100", 1.f, "gold;100", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    InGameController::Instance()->SetCheatMultSpeed(7.f);
    heard.clear();
    const size_t before = game_.requests().size();
    Run(c.line);
    if (c.toServer) {
      EXPECT_EQ(ConsoleInputs(before), Lines{c.message});
      EXPECT_FLOAT_EQ(InGameController::Instance()->Encryt_MultSpeed, 7.f);
      continue;
    }
    EXPECT_TRUE(ConsoleInputs(before).empty());
    if (std::string(c.line).find("peed") != std::string::npos)
      EXPECT_FLOAT_EQ(InGameController::Instance()->Encryt_MultSpeed, c.speed);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), c.message);
  }
}

// The debug mode reads only numbers (names never match a lower-cased line); "clean" clears.
TEST_F(ConsoleTest, DebugLinesSetTheOverlayMode) {
  struct Case {
    const char* line;
    Debug::DebugType mode;
    int lines;
    const char* message;
  };
  const Case cases[] = {
      {"debug;1;20", Debug::DebugType::Normal, 20, "디버그 모드 : Normal, line 개수 : 20"},
      {"debug;normal", Debug::DebugType::None, 10, "디버그 모드 : None, line 개수 : 10"},
      {"debug", Debug::DebugType::None, 10, "디버그 모드 : None, line 개수 : 10"},
      {"debug;2;0", Debug::DebugType::Warning, 1, "디버그 모드 : Warning, line 개수 : 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Run(c.line);
    EXPECT_EQ(Debug::CurrentDebugType, c.mode);
    EXPECT_EQ(Debug::DebugModeMaxTextLine, c.lines);
    EXPECT_EQ(heard.back(), c.message);
  }
  for (const char* clean : {"debug;clean", "debug; clean"}) {
    Run(clean);
    EXPECT_EQ(heard.back(), "현재 디버그 모드 기록 삭제 완료");
  }
}

// "speed;" does nothing; the toggles work without a listener; the hero screen's signature line
// sends nothing while the screen is closed; a hero generation line has "+" as "P".
TEST_F(ConsoleTest, QuietLinesAndServerRewrites) {
  InGameController::Instance()->SetCheatMultSpeed(3.f);
  heard.clear();
  Run("speed;");
  EXPECT_FLOAT_EQ(InGameController::Instance()->Encryt_MultSpeed, 3.f);
  EXPECT_TRUE(heard.empty());

  ConsoleCheatManager::OnCallReturnMessage.remove(this, &ConsoleTest::Heard);
  const int32_t oneKill = InGameController::Instance()->IsCheatEnable_OneKill;
  Run("onekill");
  EXPECT_NE(InGameController::Instance()->IsCheatEnable_OneKill, oneKill);
  ConsoleCheatManager::OnCallReturnMessage.add(this, &ConsoleTest::Heard);

  const size_t sent = game_.requests().size();
  Run("unequipsignature");
  EXPECT_EQ(game_.requests().size(), sent);
  Run("genhero;1001;a+");
  EXPECT_EQ(ConsoleInputs(sent), Lines{"genhero;1001;aP"});
}

// A client command with a missing or empty field, or a number that is no number or too large for
// one, answers with its usage line and changes nothing: no request, the battle speed and the debug
// overlay's mode as they were.
TEST_F(ConsoleTest, BadArgumentsAnswerWithTheUsageLineAndChangeNothing) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"replay_arena", "REPLAY_ARENA;<REPLAY ID>"},
      {"replay_arena;", "REPLAY_ARENA;<REPLAY ID>"},
      {"furniture_set", "FURNITURE_SET;<SET NAME>"},
      {"furniture_set;", "FURNITURE_SET;<SET NAME>"},
      {"gacha_per;", "GACHA_PER;<FACTION ID>"},
      {"gacha_per;99999999999", "GACHA_PER;<FACTION ID>"},
      {"import;", "import;<NUMBER or FILE NAME>"},
      {"import;99999999999", "import: no snapshot named 99999999999"},
      {"speed;1e300", "SPEED;<FLOAT up to 100>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    InGameController::Instance()->SetCheatMultSpeed(7.f);
    Debug::CurrentDebugType = Debug::DebugType::Warning;
    heard.clear();
    const size_t before = game_.requests().size();
    Run(c.line);
    EXPECT_EQ(heard, Lines{c.message});
    EXPECT_EQ(game_.requests().size(), before);
    EXPECT_FLOAT_EQ(InGameController::Instance()->Encryt_MultSpeed, 7.f);
    EXPECT_EQ(Debug::CurrentDebugType, Debug::DebugType::Warning);
  }
}

TEST_F(ConsoleTest, SnapshotNamesAndSignatures) {
  const auto at = *engine::DateTime::parse("2024-03-01T09:05:07");
  EXPECT_EQ(ConsoleCheatManager::SnapshotPath("/c", at, "Big Boss"),
            "/c/20240301_090507_BigBoss.sss");
  EXPECT_EQ(ConsoleCheatManager::SnapshotPath("/c", at, "a/b\\c:..\x01"),
            "/c/20240301_090507_a_b_c____.sss");
  struct Case {
    std::vector<uint8_t> bytes;
    bool snapshot;
  };
  const Case cases[] = {{{0x14, 0x14, 0x0B, 0x11, 9}, true}, {{0x14, 0x15, 0x0A, 0x0F}, true},
                        {{0x14, 0x15, 0x0A, 0x14}, true},    {{0x14, 0x15, 0x0A, 0x15}, false},
                        {{0x14, 0x14, 0x0B}, false},         {{}, false}};
  for (const Case& c : cases) EXPECT_EQ(ConsoleCheatManager::IsSnapshot(c.bytes), c.snapshot);
  EXPECT_EQ(ConsoleCheatManager::NormalizeAndroidPath("/storage/emulated/0/x/y"), "/x/y");
  EXPECT_EQ(ConsoleCheatManager::NormalizeAndroidPath("/data/x"), "/data/x");
}

// The export writes the server's bytes under the nickname; a reply that is no snapshot is the
// server's error text. The import takes the numbered or named file of the sorted list and sends
// it as Base64; names outside the list are refused.
TEST_F(ConsoleTest, ExportWritesAFileAndImportSendsItBack) {
  engine::DeviceClock::set_local_now(*engine::DateTime::parse("2024-03-01T09:05:07"));
  const std::string body(
      "\x14\x15\x0A\x14"
      "body",
      8);
  game_.answer(Area::Admin, Action::Export, gametest::Reply(200, body));
  Run("EXPORT");
  const std::string name = "20240301_090507_" + AccountManager::Instance()->NickName() + ".sss";
  ASSERT_TRUE(fs::exists(folder_ / name)) << heard.back();
  EXPECT_EQ(heard.back(), (folder_ / name).string() + " 파일이 생성되었습니다.");
  std::ifstream in(folder_ / name, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), body);

  game_.answer(Area::Admin, Action::Export, gametest::Reply(200, "not yours"));
  Run("export");
  EXPECT_EQ(heard.back(), "Export 실패 : not yours");
  engine::DeviceClock::use_system();

  WriteFile("00_first.sss", "first");
  WriteFile("notes.txt", "x");
  Run("ssslist");
  EXPECT_EQ(heard.back(), "\n1) 00_first.sss\n2) " + name);

  game_.answer(Area::Admin, Action::Import, gametest::GoodReply(R"("output":"imported")"));
  for (const std::string& line : Lines{"import 2", "import;2", "import;" + name}) {
    SCOPED_TRACE(line);
    const size_t before = game_.requests().size();
    Run(line);
    const auto got = game_.requests();
    ASSERT_GT(got.size(), before);
    const auto* sent = got[before].as<ServerProtocol::ReqAdminImport>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->file, ServerProtocol::AdminImportFileText(std::span<const uint8_t>(
                              reinterpret_cast<const uint8_t*>(body.data()), body.size())));
    EXPECT_EQ(heard.back(), "imported");
  }
  for (const char* refused :
       {"import;3", "import;0", "import;../00_first.sss", "import;notes.txt", "import"}) {
    SCOPED_TRACE(refused);
    const size_t before = game_.requests().size();
    Run(refused);
    EXPECT_EQ(game_.requests().size(), before);
  }
}

TEST_F(ConsoleTest, FurnitureSetListing) {
  EXPECT_EQ(ConsoleCheatManager::FurnitureSetListing("sofa"),
            R"(["furniture","103","1","furniture","101","1","furniture","102","1"])");
  EXPECT_EQ(ConsoleCheatManager::FurnitureSetListing("none"), "[]");
  EXPECT_EQ(ConsoleCheatManager::FurnitureSetListing("odd"), std::nullopt);
  Run("furniture_set;bed");
  EXPECT_EQ(heard.back(), R"(["furniture","104","1"])");
}

// Expected percentages four times over for a per-faction row checked for all factions; with a
// faction only its units count.
TEST_F(ConsoleTest, GachaCheckListsTheMisses) {
  Run("gacha_per");
  EXPECT_EQ(heard, (Lines{"GachaData.csv index : 2 Noraml Percent Miss",
                          "GachaData.csv index : 2 Elite Percent Miss",
                          "GachaData.csv index : 4 Elite Percent Miss"}));
  heard.clear();
  Run("GACHA_PER;1");
  EXPECT_EQ(heard, (Lines{"GachaData.csv index : 2 Elite Percent Miss",
                          "GachaData.csv index : 4 Elite Percent Miss"}));
  heard.clear();
  Run("gacha_per;x");
  EXPECT_EQ(heard, Lines{"GACHA_PER;<FACTION ID>"});
}

TEST_F(ConsoleTest, HelpListText) {
  EXPECT_EQ(ConsoleCheatManager::HelpText("deb", 12),
            "13) DEBUG;int;int or ;clean\n int 모드로 디버그 모드를 실행하고 마지막 기록부터 int "
            "개수만큼 출력한다. clean 입력시 현재 모드 모든 기록 삭제\n");
  const std::string all = ConsoleCheatManager::HelpText("", 0);
  EXPECT_TRUE(all.starts_with("1) RESTART\n 게임을 재시작한다.\n\n2) ONEKILL\n"));
  EXPECT_TRUE(all.ends_with("17) CHECK_DUNGEON\n 지하던전 데이터 체크합니다.\n"));
  EXPECT_EQ(ConsoleCheatManager::HelpText("nothing", 0), "");
}

TEST_F(ConsoleTest, CurrencyListsNeedFourteenIntegers) {
  EXPECT_EQ(ConsoleCheatManager::ParseCurrencies("1;2;3;4;5;6;7;8;9;10;11;12;13;14"),
            (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(ConsoleCheatManager::ParseCurrencies("1;2;3"), std::nullopt);
  EXPECT_EQ(ConsoleCheatManager::ParseCurrencies("1;2;3;4;5;6;7;8;9;10;11;12;13;x"), std::nullopt);
  EXPECT_EQ(ConsoleCheatManager::ParseCurrencies(""), std::nullopt);
}

// An unknown line goes to the admin console as typed (lower case); the reply's output arrives
// after the refresh, with the key's change: a GOLD reply replaces the whole bag, a short list
// keeps it, a HELP reply appends the help list, an unknown key only shows the output.
TEST_F(ConsoleTest, AdminRepliesUpdateTheClient) {
  int refreshed = 0;
  auto refresh = ConsoleCheatManager::OnCheatRefreshEvent.add_scoped([&] { ++refreshed; });
  AnswerConsole(R"("apply":true,"key":"GOLD","output":"gold set",)"
                R"("arg1":"100;2;3;4;5;6;7;8;9;10;11;12;13;14")");
  const size_t before = game_.requests().size();
  Run("Gold 100");
  EXPECT_EQ(ConsoleInputs(before), Lines{"gold;100"});
  EXPECT_EQ(heard.back(), "gold set");
  EXPECT_EQ(refreshed, 1);
  auto* account = AccountManager::Instance();
  EXPECT_EQ(account->Gold(), 100);
  EXPECT_EQ(account->GetCurrency()->pvecoin2, 14);
  EXPECT_EQ(account->GetCurrency()->crystal, 5);

  AnswerConsole(R"("apply":true,"key":"GOLD","output":"short","arg1":"7;8")");
  Run("gold 7");
  EXPECT_EQ(account->Gold(), 100);
  EXPECT_TRUE(heard.back().starts_with("short"));

  AnswerConsole(R"("key":"HELP","output":"server:","arg1":"deb","arg2":12)");
  Run("help");
  EXPECT_TRUE(heard.back().starts_with("server:13) DEBUG;int;int or ;clean\n"));

  AnswerConsole(R"("key":"NOSUCHKEY","output":"as is")");
  Run("whatever");
  EXPECT_EQ(heard.back(), "as is");
  EXPECT_EQ(refreshed, 4);
}

// The other reply groups: the request each one sends, the restart and the run game's reset it
// asks for, and the account fields it sets.
TEST_F(ConsoleTest, ASignatureRemovalIsAppliedToTheHeroItWasSentFor) {
  const auto hero = [](int32_t id) {
    auto h = std::make_shared<ZKShare::Define::SHero>();
    h->heroid = id;
    h->tableid = 101;
    h->signature = 5;
    return h;
  };
  HeroManager::Instance()->SetHeroList(
      MakeSharedList<Shared<ZKShare::Define::SHero>>({hero(11), hero(12)}));
  // The hero screen is closed (or shows another hero) when the reply arrives.
  for (const int32_t id : {12, 11}) {
    SCOPED_TRACE(id);
    AnswerConsole(R"("apply":true,"key":"UNEQUIPSIGNATURE","output":"done")");
    Run("unequipsignature;" + std::to_string(id));
    EXPECT_EQ(HeroManager::Instance()->FindHerobyHeroID(id)->signature, -1);
    EXPECT_EQ(heard.back(), "done");
  }
  // A hero not in the roster changes nothing, and says so.
  AnswerConsole(R"("apply":true,"key":"UNEQUIPSIGNATURE","output":"done")");
  Run("unequipsignature;99");
  EXPECT_EQ(heard.back(), "done\n(no hero 99 in the roster)");
  HeroManager::Instance()->SetHeroList(nullptr);
}

TEST_F(ConsoleTest, ReplyGroupsReachTheirManagers) {
  int restarts = 0, runResets = 0;
  GameRestart::SetHandler([&] { ++restarts; });
  ConsoleCheatHooks::ResetRunGame = [&] { ++runResets; };
  ConsoleCheatHooks::SceneName = [] { return std::string("Main"); };
  int mainScenes = 0;
  ConsoleCheatHooks::GotoMainScene = [&] { ++mainScenes; };
  struct Case {
    const char* reply;
    const char* sent;  // the path of the request it sends, "" for none
    int restarts, runResets;
  };
  const Case cases[] = {
      {R"("key":"ALLHERO")", "/Account/First", 0, 0},
      {R"("key":"GENMAIL")", "/Mail/Inbox", 0, 0},
      {R"("key":"FUTURE","apply":true)", "", 1, 0},
      {R"("key":"FUTURE","apply":false)", "", 0, 0},
      {R"("key":"NEWRUNGAME")", "", 0, 1},
      {R"("key":"MOVELAST")", "", 0, 0},
      {R"("key":"VERIFY")", "", 0, 0},
      {R"("key":"help","output":"x")", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    restarts = runResets = 0;
    heard.clear();
    const size_t before = game_.requests().size();
    ConsoleCheatManager::HandleConsoleReply(testsupport::Decode<ServerProtocol::ResAdminConsole>(
        std::string("{\"result\":0,") + c.reply + "}"));
    Done();
    const Lines paths = PathsSince(before);
    EXPECT_EQ(paths.empty() ? "" : paths.front(), std::string(c.sent));
    EXPECT_EQ(restarts, c.restarts);
    EXPECT_EQ(runResets, c.runResets);
    ASSERT_EQ(heard.size(), 1u);
  }
  EXPECT_EQ(heard.back(), "x");  // "help" is no key: the output alone
  EXPECT_EQ(mainScenes, 0);

  auto* account = AccountManager::Instance();
  ConsoleCheatManager::HandleConsoleReply(testsupport::Decode<ServerProtocol::ResAdminConsole>(
      R"({"result":0,"key":"USERLEVEL","apply":true,"arg1":"1234","arg2":33})"));
  EXPECT_EQ(account->Level(), 33);
  EXPECT_EQ(account->Exp(), 1234);
  ConsoleCheatManager::HandleConsoleReply(testsupport::Decode<ServerProtocol::ResAdminConsole>(
      R"({"result":0,"key":"USERLEVEL","apply":true,"arg1":"lots","arg2":40})"));
  EXPECT_EQ(account->Level(), 33);
  ConsoleCheatManager::HandleConsoleReply(testsupport::Decode<ServerProtocol::ResAdminConsole>(
      R"({"result":0,"key":"IDLE","arg0":"2024-03-01T11:30:00"})"));
  EXPECT_EQ(account->GetUserData().lastidle, *engine::DateTime::parse("2024-03-01T11:30:00"));
  ConsoleCheatHooks::SceneName = [] { return std::string("Maze"); };
  ConsoleCheatManager::HandleConsoleReply(
      testsupport::Decode<ServerProtocol::ResAdminConsole>(R"({"result":0,"key":"NEWMAZE"})"));
  EXPECT_EQ(mainScenes, 1);
  ConsoleCheatHooks::SceneName = nullptr;
  ConsoleCheatHooks::GotoMainScene = nullptr;
  ConsoleCheatHooks::ResetRunGame = nullptr;
  GameRestart::SetHandler(nullptr);
}

// The console window: no button for a plain account; an administrator's back-quote opens it, a
// line typed with Return is sent once and its result read in the log.
TEST_F(ConsoleTest, WindowThroughTheDriver) {
  CheatKeyWindow* window = CheatKeyWindow::Install();
  ASSERT_NE(window, nullptr);
  world().tick();
  EXPECT_FALSE(drv::visible(&window->m_ButtonParent.get()->object()));
  engine::ui::InputSim::key(engine::ui::Key::BackQuote);
  tick(2);
  EXPECT_FALSE(window->IsOpen());

  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"token":")" + std::string(nettest::kToken) +
          R"(","admin":true,"now":"2024-03-01T12:00:00","basic":{"playerid":7}})"));
  AccountManager::OnChangeUserInfo.raise();  // as the account's first data does after a login
  world().tick();
  EXPECT_TRUE(drv::visible(&window->m_ButtonParent.get()->object()));
  engine::ui::InputSim::key(engine::ui::Key::BackQuote);
  tick(2);
  ASSERT_TRUE(window->IsOpen());

  engine::ui::InputSim::key(engine::ui::Key::Return);
  world().tick();
  ASSERT_TRUE(drv::type(&window->m_InputField.get()->object(), "speed;2"));
  Done();
  EXPECT_EQ(window->m_InputField.get()->text(), "");
  const Lines pages = window->Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].ends_with(" - 게임 배속모드 : 2배속\n")) << pages[0];

  engine::ui::InputSim::key(engine::ui::Key::BackQuote);
  tick(2);
  EXPECT_FALSE(window->IsOpen());
  // The button dragged along the edge opens nothing; a click right after the drag opens it.
  engine::SceneObject* button = &window->m_ButtonParent.get()->object();
  ASSERT_TRUE(drv::drag(button, {0, -200}, 3));
  EXPECT_FALSE(window->IsOpen()) << "the drag's release is no click";
  ASSERT_TRUE(drv::click(button));
  EXPECT_TRUE(window->IsOpen());
  engine::ui::InputSim::key(engine::ui::Key::BackQuote);
  tick(2);
  ASSERT_FALSE(window->IsOpen());
  // A result while closed still goes into the log.
  ConsoleCheatManager::Instance()->Send_ConsoleCheat("render;2");
  EXPECT_EQ(window->Pages().back().find("현재 렌더링 프레임 : 30") != std::string::npos, true);
}

}  // namespace
