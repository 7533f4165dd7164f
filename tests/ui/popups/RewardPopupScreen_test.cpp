// A reward popup opened with the bag of a loopback game server's reply and worked only through
// the UI driver: the bag opens the group view laid out by its box count, a tap on a box asks for
// its information popup, and closing calls the exit callback once, after the popup is hidden.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/settings.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkManager.h"
#include "net/RecordingNetworkUi.h"
#include "net/protocol/AccountRecords.h"
#include "support/RegistryFixture.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/RewardPopupBase.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotWorld.h"

// Takes one server reply through to an open reward popup and on to its exit callback. The popup
// class supplies the hooks its base demands and a close button, and the builder functions assemble
// its window by hand. The fixture serves the reply from a local HTTP server and shows the popup
// inside the network callback while the world is being ticked. The order matters: address, tables
// and templates must be in place before the request is sent, because the callback uses them as
// soon as the reply arrives.
class RewardTestPopup : public RewardPopupBase {
 public:
  engine::Ref<CustomButton> m_Close;

 protected:
  void OnCreate() override {
    // Dereferences m_Close, so the window template must have assigned the button before this hook
    // runs.
    m_Close->AddEvent([this] { OnExit(); });
  }
  void OnEnter() override {}
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}
};

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

constexpr float kViewWidth = 720.0f;

// The slot's own parts are built first, so the box component joins an object that already has
// them.
void BuildRewardBox(engine::SceneObject& root) {
  ItemSlotTemplate::Build(root);
  root.add_component<ItemRewardBox>();
}

// A scroll view 720 wide whose list is on the view's own object.
template <class List>
List* RewardList(engine::SceneObject& parent, const char* name, const char* row) {
  return PopupTemplates::ScrollList<List>(parent, name, {0, 0}, {kViewWidth, 400}, row, 5);
}

// Sets by hand the references the popup and its controllers work through. The child names are also
// part of the driver paths in the tests, such as Front/RewardTestPopup/Close, so renaming a child
// here breaks those lookups.
void BuildRewardTestPopup(engine::SceneObject& root) {
  BuildTraceWindow<RewardTestPopup>(root);
  auto* popup = root.get_component<RewardTestPopup>();
  auto* boxes = RewardList<ScrollContent_ItemReward>(root, "Rewards", "UI/Test/RewardBox");
  // The group sits on the same object as the list, so the visibility of "Rewards" stands for both.
  auto* group = boxes->object().add_component<ItemRewardGroup>();
  group->m_cScrollContentItemReward = boxes;
  popup->m_ItemRewardGroup = group;
  auto* singles = RewardList<ScrollContent_StageReward>(root, "Singles", "UI/Test/RewardBox");
  auto* table = singles->object().add_component<TableRewardController>();
  table->m_ScrollContent = singles;
  popup->m_TableRewardController = table;
  popup->m_HeroRewradController = PopupTemplates::Child(root, "Heroes", {0, 0}, {kViewWidth, 400});
  engine::SceneObject* close = PopupTemplates::Child(root, "Close", {0, -600}, {200, 100});
  close->add_component<engine::ui::Image>();
  popup->m_Close = close->add_component<CustomButton>();
}

class RewardPopupScreenTest : public ItemSlotWorld {
 protected:
  void SetUp() override {
    ItemSlotWorld::SetUp();
    // A failed ASSERT leaves SetUp at once. GoogleTest then skips the test body but still runs
    // TearDown, which may therefore meet a half-finished setup.
    ASSERT_TRUE(http.start());
    // Both live addresses point at the local server and the mode selects the live one, so the
    // request below ends up there.
    GameServer::curLiveAddress = http.url("");
    GameServer::initialLiveAddress = http.url("");
    DefineManager::ServerMode = DefineManager::SERVER_MODE::USE_URL_LIVE;
    // Settings are kept in memory, so a test neither reads nor leaves stored preferences.
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5("0");
    NetworkManager::SetUi(std::make_shared<RecordingNetworkUi>());
    auto group = registrytest::MakeMinimalGroup();
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    // The hero in the first test's reply refers to this row by its ID 15. INITGrade is 3 while the
    // reply says grade 5, so the expected "(15,5)" can only be met with the grade of the reply.
    unit->ID = 15, unit->Enable = true, unit->UnitType = "HERO", unit->INITGrade = 3;
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    engine::TemplateRegistry::add("UI/Test/RewardBox", BuildRewardBox);
    engine::TemplateRegistry::add("UI/Popup/RewardTestPopup", BuildRewardTestPopup);
    GuiManager::RegisterWindow<RewardTestPopup>();
    // The log is static and outlives a test. It is emptied here and in TearDown because the test
    // compares the whole list.
    InfoPopups::OpenedLog.clear();
  }
  void TearDown() override {
    // Windows go first, while their templates are still registered; the base fixture is torn down
    // last.
    GuiManager::ClearAll();
    NetworkManager::SetUi(nullptr);
    engine::TemplateRegistry::remove("UI/Test/RewardBox");
    engine::TemplateRegistry::remove("UI/Popup/RewardTestPopup");
    InfoPopups::OpenedLog.clear();
    http.stop();
    ItemSlotWorld::TearDown();
  }

  // Asks for the idle preview and opens the popup with the bag of the reply.
  RewardTestPopup* OpenWithReply(const std::string& gain) {
    // The answer is set before the request goes out. The gain text is pasted in as raw JSON, so
    // "null" gives {"result":0,"gain":null}.
    game.answer(Area::Account, Action::PreviewIdle,
                gametest::Reply(200, R"({"result":0,"gain":)" + gain + "}"));
    RewardTestPopup* popup = nullptr;
    NetworkManager::Instance()->Send_AccountPreviewIdle(
        false, ServerProtocol::ReqAccountPreviewIdle(engine::Secret("token")),
        [this, &popup](Shared<ServerProtocol::ResAccountPreviewIdle> res) {
          popup = gui->Show<RewardTestPopup>(GuiManager::ELayerType::Front, true);
          // The callback notes whether the window still counts as shown at the moment it runs. One
          // list thus records both how often it was called and whether hiding came first.
          popup->InitializePopup(res->gain, true, [this] {
            exits.push_back(gui->IsShowExistGUI<RewardTestPopup>() ? "exit while shown"
                                                                   : "exit after hiding");
          });
        });
    // Ticks the world until the callback has set popup, for at most 3000 rounds with a pause of at
    // least 1 ms each. On a timeout popup stays null, which the tests assert against.
    for (int i = 0; i < 3000 && !popup; ++i) {
      world().tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Gives the opened popup one more tick before a test reads its layout.
    world().tick();
    return popup;
  }
  // Null entries and hidden instances are passed over, so the result can be shorter than the
  // list's own instances.
  std::vector<ItemRewardBox*> ShownBoxes(RewardTestPopup& popup) {
    std::vector<ItemRewardBox*> out;
    for (const auto& row : popup.m_ItemRewardGroup->m_cScrollContentItemReward->GetInstnaceList()) {
      if (row && drv::visible(&row->object())) out.push_back(row.get());
    }
    return out;
  }

  // Must stay declared before game, which is initialised with a reference to it; members are
  // constructed in order of declaration and destroyed in reverse.
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game{http};
  std::vector<std::string> exits;
};

TEST_F(RewardPopupScreenTest,
       AServerBagOpensTheGroupViewATapAsksForTheHeroAndClosingCallsBackOnce) {
  RewardTestPopup* popup = OpenWithReply(
      R"({"userexp":30,"currency":{"gold":100,"star":5},"heroes":[{"tableid":15,"grade":5,"level":1}]})");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(drv::visible(drv::find("Front/RewardTestPopup/Rewards")));
  EXPECT_FALSE(drv::visible(drv::find("Front/RewardTestPopup/Singles")));
  EXPECT_FALSE(drv::visible(drv::find("Front/RewardTestPopup/Heroes")));
  ItemRewardGroup& group = *popup->m_ItemRewardGroup;
  ASSERT_EQ(group.Count(), 4);  // gold, star, experience, the hero
  auto& list = *group.m_cScrollContentItemReward;
  // Four boxes fit in one row, so the content is one item high and the row is centred.
  EXPECT_FLOAT_EQ(engine::ui::rect_of(list.object()).size_delta.y, list.GetItemHeight());
  EXPECT_EQ(list.itemAlignType, ScrollContent<>::AlignType::Center);

  std::vector<ItemRewardBox*> boxes = ShownBoxes(*popup);
  ASSERT_EQ(boxes.size(), 4u);
  // Searches by type, so the test does not depend on where the hero stands among the boxes.
  auto hero = std::find_if(boxes.begin(), boxes.end(), [](ItemRewardBox* b) {
    return b->m_eRewardType == ItemRewardBoxType::Hero;
  });
  ASSERT_NE(hero, boxes.end());
  EXPECT_TRUE(drv::click(&(*hero)->object()));
  EXPECT_EQ(InfoPopups::OpenedLog, std::vector<std::string>{"HeroManagePopup.InitalizeInfo(15,5)"});

  EXPECT_TRUE(drv::click("Front/RewardTestPopup/Close"));
  world().tick();
  // Comparing the whole list also fails if the callback ran twice.
  EXPECT_EQ(exits, std::vector<std::string>{"exit after hiding"});
  EXPECT_FALSE(gui->IsShowExistGUI<RewardTestPopup>());
}

TEST_F(RewardPopupScreenTest, SixBoxesTakeTwoLeftAlignedRowsAndAnAbsentBagAnEmptyView) {
  RewardTestPopup* popup = OpenWithReply(
      R"({"currency":{"gold":1,"star":2,"heroexp":3,"fship":4,"crystal":5,"dismiss":6}})");
  ASSERT_NE(popup, nullptr);
  auto& list = *popup->m_ItemRewardGroup->m_cScrollContentItemReward;
  EXPECT_EQ(popup->m_ItemRewardGroup->Count(), 6);
  // Six currencies make six boxes, which wrap into a second row: the height doubles and the
  // alignment changes from centred to left.
  EXPECT_FLOAT_EQ(engine::ui::rect_of(list.object()).size_delta.y, 2 * list.GetItemHeight());
  EXPECT_EQ(list.itemAlignType, ScrollContent<>::AlignType::Left);
  EXPECT_EQ(ShownBoxes(*popup).size(), 6u);
  // Hides the window so that the second reply opens it again from a hidden state.
  gui->Show<RewardTestPopup>(GuiManager::ELayerType::Front, false);
  // A null bag must still open the popup, and none of the six boxes of the first reply may remain
  // visible.
  popup = OpenWithReply("null");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_ItemRewardGroup->Count(), 0);
  EXPECT_TRUE(ShownBoxes(*popup).empty());
}

}  // namespace
}  // namespace uitest
