/*
 * Prepares the world a bounty test runs in and takes its global hooks down again. SetUp fills the
 * quest rows, lets the derived test add its own through AddTables, and only then builds the
 * registry, logs in and registers the windows. A test then reaches the board with OpenBoard and
 * checks the traffic with Sent.
 */
#include "BountyScreensTest.h"

namespace bountytest {

BountyScreensTest::BountyScreensTest() = default;
BountyScreensTest::~BountyScreensTest() = default;

void BountyScreensTest::SetUp() {
  RequestTestOn::SetUp();
  auto group = registrytest::MakeMinimalGroup();
  group->BountyQuestTable = std::make_shared<TableData::BountyQuestTable>();
  for (auto [index, kind, star, need] :
       {std::tuple{1, "SOLO", 3, 2}, std::tuple{2, "TEAM", 4, 1}}) {
    auto row = registrytest::AddRow(group->BountyQuestTable);
    row->Index = index;
    row->BountyType = kind;
    row->Star = star;
    row->StarUnitQty = need;
    row->Faction1Qty = 2;
    row->Faction2Qty = 1;
    row->Reward = "CURRENCY,GOLD,1000";
    row->SpendTime = 6;
  }
  AddTables(*group);
  ASSERT_TRUE(TableManager::Init(group).ok());
  contenttest::LogIn(game_);
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T12:00:00"));
  engine::ui::InputSim::reset();
  GuiManager::Instance();
  testsupport::PrepareUiSounds();
  MainUserWindow::Register();
  BountyPopup::Register();
  RewardEnvironment::SetUi(rewards);
  RedDotManager::Instance()->Initialize();
}

void BountyScreensTest::TearDown() {
  // These hooks are static and would outlive the test, so they are cleared before the windows and
  // the base fixture go.
  RewardEnvironment::SetUi(nullptr);
  LobbySources::BountyEnter = nullptr;
  BountyHooks::ClearNewBountyDot = nullptr;
  GuiManager::ClearAll();
  RequestTestOn::TearDown();
}

void BountyScreensTest::AddTables(TableData::TableGroup&) {}

// Meant to be called from AddTables, before the registry is built. It replaces the group's
// VipTable, so VIP rows added earlier are lost.
void BountyScreensTest::AllowAutoFill(TableData::TableGroup& group) {
  auto row = registrytest::AddRow(group.ConfigTable);
  row->Name = "VipShow";
  row->Value = "1";
  group.VipTable = std::make_shared<TableData::VipTable>();
  auto level = registrytest::AddRow(group.VipTable);
  level->VIPLevel = 0;
  level->UnlockBountyAutofill = true;
}

std::vector<gametest::ServerRequest> BountyScreensTest::Sent(const std::string& path) const {
  std::vector<gametest::ServerRequest> out;
  for (const auto& got : game_.requests())
    if (got.path == path) out.push_back(got);
  return out;
}

BountyPopup* BountyScreensTest::OpenBoard(const std::string& enterMembers) {
  EXPECT_NE(GuiManager::Instance()->Show<AreaMainWindow>(GuiManager::ELayerType::Back, true),
            nullptr);
  // The reply is queued before the click, because the click sends the request. The result can be
  // null, so callers check it.
  Answer(gametest::Area::Bounty, gametest::Action::Enter, enterMembers);
  EXPECT_TRUE(
      engine::ui::driver::click(engine::ui::driver::find("Back/AreaMainWindow/BountyBoard")));
  Done();
  world().tick();
  return GuiManager::Instance()->Find<BountyPopup>();
}

}  // namespace bountytest
