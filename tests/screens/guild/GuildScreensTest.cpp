/*
 * Prepares tables, login, clock, windows and guild manager so that a test can start by entering a
 * guild. SetUp changes the table group first, lets AddTables add a test's own rows, and only then
 * passes it to TableManager::Init, with the guild manager initialized last. Enter and the tests
 * stage a server reply, trigger the request and call Done(). Much of the state sits in singletons
 * and static hooks that outlive a test, so TearDown empties them before the windows and the base
 * fixture go.
 */
#include "GuildScreensTest.h"

namespace guildtest {

GuildScreensTest::GuildScreensTest() = default;
GuildScreensTest::~GuildScreensTest() = default;

void GuildScreensTest::SetUp() {
  RequestTestOn::SetUp();
  auto group = registrytest::MakeMinimalGroup();
  // The row is copied, changed and put back in the first place, so the row MakeMinimalGroup
  // supplied stays as it was. The friend row below is treated the same way.
  auto settings = std::make_shared<TableData::TableData_Guild>(*group->GuildTable->List.front());
  settings->HuntingCount = 2;
  settings->GuildReSignUpTime = 24;
  settings->GuildSignupLvMin = 10;
  settings->GuildSignupLvMax = 60;
  settings->GuildSignupLvExt = 5;
  settings->GuildCreateCost = "CURRENCY,GOLD,300";
  group->GuildTable->List.front() = settings;
  auto friends = std::make_shared<TableData::TableData_Friend>(*group->FriendTable->List.front());
  friends->OfflineTime = 30;
  group->FriendTable->List.front() = friends;
  for (int level = 1; level <= 10; ++level) {
    auto row = registrytest::AddRow(group->GuildLevelTable);
    row->index = row->GuildLV = level;
    row->GuildPointLvUp = 1000 * level;
    row->GuildMemberCount = 3;
  }
  for (int index : {1, 2, 3}) {
    auto row = registrytest::AddRow(group->GuildBossTable);
    row->index = index;
    row->BossID = 500 + index;
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->ID = 500 + index;
    unit->Enable = true;
  }
  AddTables(*group);
  ASSERT_TRUE(TableManager::Init(group).ok());
  contenttest::LogIn(game_);
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-02-20T12:00:00"));
  engine::ui::InputSim::reset();
  GuiManager::Instance();
  PopupTemplates::RegisterCommonPopups();
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  testsupport::PrepareUiSounds();
  RedDotManager::Instance()->Initialize();
  DataStorage::DATA_GUILD::EnableGuildLevelupEffect(false);
  DialogManager::OpenedLog.clear();
  RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
  GuildScreenUi::Install();
  ASSERT_TRUE(GuildManager::Instance()->Initialize());
}

void GuildScreensTest::TearDown() {
  // FixDraws stores a lambda that captures this fixture, so the hook must be emptied before the
  // fixture is destroyed.
  GuildHomeScreens::FixedDraw = nullptr;
  RewardEnvironment::Wallet = nullptr;
  GuildManager::SetUi(nullptr);
  GuildManager::OnChangeGuild.clear();
  GuildManager::OnRefreshReddot.clear();
  GuildManagePopup::OnChangeMemberData.clear();
  GuildManagePopup::OnChangeNotify.clear();
  GuildWantRegisterPopup::OnChangeRequesters.clear();
  GuildCreateWithSettingPopup::OnChangeGuildEmblem.clear();
  GuildCreateWithSettingPopup::OnChangeGuildName.clear();
  GuildCreateWithSettingPopup::OnChangeGuildJoinGuide.clear();
  GuildCreateWithSettingPopup::OnChangeGuildLanguage.clear();
  DialogManager::OpenedLog.clear();
  GuiManager::ClearAll();
  RequestTestOn::TearDown();
}

void GuildScreensTest::AddTables(TableData::TableGroup&) {}

GuildManager& GuildScreensTest::guild() { return *GuildManager::Instance(); }

void GuildScreensTest::Enter(const std::vector<std::string>& members, const std::string& extra,
                             int level) {
  std::string list;
  // The comma goes before each record but the first, so an empty vector gives a valid empty array.
  for (const std::string& m : members) list += (list.empty() ? "" : ",") + m;
  Answer(gametest::Area::Guild, gametest::Action::Enter,
         R"("info":{"guildid":9,"name":"Nine","level":)" + std::to_string(level) +
             R"(,"emblemid":3,"frameid":4,"notice":"hello","exp":500,"point":77},"members":[)" +
             list + "]" + (extra.empty() ? "" : "," + extra));
  guild().Send_GuildEnter(nullptr);
  Done();
}

size_t GuildScreensTest::Sent(const std::string& path) const {
  size_t n = 0;
  for (const auto& got : game_.requests()) n += got.path == path ? 1 : 0;
  return n;
}

void GuildScreensTest::Wipe() { world().run_seconds(0.7); }

void GuildScreensTest::WipeEnds() {
  // Steps of 0.01 seconds, 300 at most, so a wipe that never ends costs 3 seconds of game time and
  // not an endless loop.
  for (int i = 0; i < 300 && UIScreenEffectManager::Instance()->IsPlayingEffect(); ++i)
    world().run_seconds(0.01);
}

ConfirmPopup* GuildScreensTest::Box() { return GuiManager::Instance()->Find<ConfirmPopup>(); }

std::string GuildScreensTest::ToastKey() {
  auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
  // A toast that exists but is hidden counts as none and gives "".
  return toast && engine::ui::driver::visible(&toast->object()) ? toast->m_ViewText->key : "";
}

bool GuildScreensTest::Shown(const std::string& key) {
  return GuiManager::Instance()->IsShowExistGUI(key);
}

void GuildScreensTest::FixDraws(std::vector<int32_t> values) {
  fixedDraws_.assign(values.begin(), values.end());
  // After FixDraws({4, 2}) the draws return 4, then 2, then the lower bound of each further call.
  // The values are not checked against the bounds, so a test must pick ones in range.
  GuildHomeScreens::FixedDraw = [this](int32_t lo, int32_t) {
    if (fixedDraws_.empty()) return lo;
    const int32_t v = fixedDraws_.front();
    fixedDraws_.pop_front();
    return v;
  };
}

// False means the screens drew fewer times than the test had prepared for.
bool GuildScreensTest::AllDrawsUsed() const { return fixedDraws_.empty(); }

std::string Member(int64_t id, int position, const std::string& extra) {
  return R"({"playerid":)" + std::to_string(id) + R"(,"nickname":"m)" + std::to_string(id) +
         R"(","position":)" + std::to_string(position) + (extra.empty() ? "" : "," + extra) + "}";
}

}  // namespace guildtest
