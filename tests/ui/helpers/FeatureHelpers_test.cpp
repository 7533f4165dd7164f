// The feature helpers: the profile request and popup, colour groups, the
// faction-buff flags and the screen stacks queued for the next scene load.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/TableManager.h"
#include "tables/registry/Unit.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/UiWorld.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/helpers/Helper_FactionBuff.h"
#include "ui/helpers/Helper_GuiAction.h"
#include "ui/helpers/Helper_Handler.h"
#include "ui/popups/PopupBase.h"

// The profile popup of these tests, shown under the key of the real one.
class FakeProfilePopup : public PopupBase, public IOtherProfileInfomationPopup {
 public:
  // Static, so the test can read it without reaching for the popup the window manager made. It
  // outlives each popup and must be cleared before a reply is checked.
  static inline std::vector<std::string> filled;  // by every instance, oldest first
  // The two overrides differ only in their prefix, which shows the one the helper chose; the
  // number shows which response reached it.
  void InitializeWindow(Shared<ServerProtocol::ResAccountDetail> res) override {
    filled.push_back("window:" + std::to_string(res->acclikerecv));
  }
  void InitializeWindowGuild(Shared<ServerProtocol::ResAccountDetail> res) override {
    filled.push_back("guild:" + std::to_string(res->acclikerecv));
  }
};

namespace uitest {
namespace {

using ServerProtocol::ResAccountDetail;

// Adds to the UI world what the helpers read: preferences, a small table registry and the helpers'
// static state, which is put back both before and after each test.
class FeatureHelpers : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // Settings held in memory, so a test neither reads nor leaves a preferences file.
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    auto group = registrytest::MakeMinimalGroup();
    // The two units the screen stacks name: 15 as the unit passed in, 27 as the last one shown.
    // Any other id, such as 999, is unknown to the registry.
    for (int32_t id : {15, 27}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = id;
      unit->Enable = true;
      unit->UnitType = "HERO";
    }
    // Three rows with no values set: the faction-buff lists take their length from the number of
    // rows, so the valid indices are 0 to 2.
    for (int i = 0; i < 3; ++i) registrytest::AddRow(group->FactionBuffTable);
    // Comes after all rows are added, so the registry is built from the full group. A failed build
    // ends the setup, and the test body does not run.
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    // These helpers keep their state in statics, which would otherwise carry over from the test
    // before.
    Helper_FactionBuff::Reset();
    Helper_Color::Clear();
    Helper_GuiAction::lastUnitID = 0;
  }
  void TearDown() override {
    // The profile test's function captures that test's local variables by reference; left in
    // place, it would point to variables that are gone.
    Helper_Account::SendDetail = nullptr;
    Helper_FactionBuff::Reset();
    Helper_Color::Clear();
    UiWorld::TearDown();
  }
  // Gives each test its own folders; the colour test packs its bundle into the shipped one.
  testsupport::TempPaths temp;
};

// ---- Profile ----

struct SentDetail {
  // The arguments of one profile request, in the order SendDetail receives them after the
  // callback.
  int64_t target;
  std::string campaign;
  int32_t faction, floor, arena;
  // Compares all five fields, so a case also proves that the arguments it does not use stay empty
  // or 0.
  friend bool operator==(const SentDetail&, const SentDetail&) = default;
};

// The test plays the server: it records the request, keeps the callback, and calls it later with a
// response of its own. This splits each case into the time before the reply and the time after it.
TEST_F(FeatureHelpers, ProfileRequestsAndThePopupTheyFill) {
  using L = GuiManager::ELayerType;
  // The template gives the popup its object and the type registration below gives its key the fake
  // class; the helper then opens the fake under the real popup's name.
  engine::TemplateRegistry::add("UI/Popup/OtherProfileInfomationPopup",
                                [](engine::SceneObject& root) {
                                  engine::ui::rect_of(root).stretch();
                                  root.add_component<FakeProfilePopup>();
                                });
  engine::TypeRegistry::add<FakeProfilePopup>(Helper_Account::kProfilePopup);
  std::vector<SentDetail> sent;
  std::function<void(Shared<ResAccountDetail>)> reply;
  // Stands in for the network call. The callback is stored and not run, so the reply comes when
  // the test decides.
  Helper_Account::SendDetail = [&](auto cb, int64_t target, std::string campaign, int32_t faction,
                                   int32_t floor, int32_t arena) {
    sent.push_back({target, campaign, faction, floor, arena});
    reply = std::move(cb);
  };
  struct Case {
    const char* what;
    std::function<void()> open;
    SentDetail request;
    // The fill method expected, as the prefix the fake popup writes.
    const char* filled;
  };
  // The arena and world arena requests differ only in the last number, 1 and 2. The guild request
  // has the same form as the player's, so only the fill method tells them apart. In the tower case
  // 2 is the faction and 40 the floor.
  const Case cases[] = {
      {"player", [] { Helper_Account::HandlerOpenProfile(11); }, {11, "", 0, 0, 0}, "window"},
      {"campaign",
       [] { Helper_Account::HandlerOpenProfile(12, std::string("3-7")); },
       {12, "3-7", 0, 0, 0},
       "window"},
      {"tower floor",
       [] { Helper_Account::HandlerOpenProfile(13, 2, 40); },
       {13, "", 2, 40, 0},
       "window"},
      {"arena", [] { Helper_Account::HandlerOpenProfile_Arena(14); }, {14, "", 0, 0, 1}, "window"},
      {"world arena",
       [] { Helper_Account::HandlerOpenProfile_WorldArena(15); },
       {15, "", 0, 0, 2},
       "window"},
      {"guild", [] { Helper_Account::HandlerOpenProfile_Guild(16); }, {16, "", 0, 0, 0}, "guild"},
  };
  // Raised for each case, giving 101 for the player up to 106 for the guild, so a popup filled
  // with an earlier case's response would show the wrong number.
  int likes = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sent.clear();
    // Drops the previous case's callback, so that the reply below cannot go to it.
    reply = nullptr;
    c.open();
    // Stops the case when nothing was sent, since sent[0] and the stored callback would then not
    // exist.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], c.request);
    EXPECT_TRUE(gui->ShownStack().empty());  // nothing opens before the reply
    FakeProfilePopup::filled.clear();
    auto res = std::make_shared<ResAccountDetail>();
    res->acclikerecv = ++likes;
    reply(res);
    // The whole list is compared, so a popup filled twice, or by both methods, fails as well.
    EXPECT_EQ(FakeProfilePopup::filled,
              std::vector<std::string>{std::string(c.filled) + ":" + std::to_string(likes)});
    EXPECT_EQ(gui->ShownStack(), std::vector<std::string>{"OtherProfileInfomationPopup"});
    EXPECT_EQ(gui->GetCanvasChildCount(L::Front, false), 1);  // on the Front layer
    EXPECT_EQ(gui->GetCanvasChildCount(L::Back, false), 0);
    // Closes the popup and runs a frame before the next case, which begins by expecting an empty
    // stack.
    gui->HideGuiBaseAll(true);
    world().tick();
  }
  // A floor of 0 or less sends nothing and opens nothing.
  sent.clear();
  Helper_Account::HandlerOpenProfile(17, 2, 0);
  Helper_Account::HandlerOpenProfile(17, 2, -3);
  EXPECT_TRUE(sent.empty());
}

// ---- Colours ----

TEST_F(FeatureHelpers, ColourGroupsByOneBasedIndexWhiteOutside) {
  const engine::Color white{1, 1, 1, 1};
  // No bundle yet: no group, white, and the failure is not kept.
  EXPECT_EQ(Helper_Color::GetColorGroup("Rarity"), nullptr);
  EXPECT_EQ(Helper_Color::GetColors("Rarity", 1), white);
  // Packed only after the failed lookups above; done earlier, it would leave the case of the
  // missing bundle untested. The second colour has no "a" on purpose.
  ASSERT_TRUE(engine::pack_bundle(temp.paths().shipped / "AssetBundle" / "scriptabledata.pak",
                                  {{"Rarity", "data", "asset",
                                    R"({"ColorValues": [{"r": 0.1, "g": 0.2, "b": 0.3, "a": 0.4},
                                                        {"r": 0, "g": 0, "b": 1}]})"}})
                  .ok());
  Shared<const ColorGroup> group = Helper_Color::GetColorGroup("Rarity");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Helper_Color::GetColorGroup("Rarity"), group);  // cached
  struct Case {
    int32_t index;
    engine::Color want;
  };
  // Index 1 is the first colour and 2 the second, whose missing alpha reads as 1. With two
  // colours, 0, 3 and -1 lie outside and give white.
  for (const Case& c : {Case{1, {0.1f, 0.2f, 0.3f, 0.4f}}, Case{2, {0, 0, 1, 1}}, Case{0, white},
                        Case{3, white}, Case{-1, white}}) {
    EXPECT_EQ(Helper_Color::GetColors("Rarity", c.index), c.want) << c.index;
  }
  // Here the bundle is present and only the group is missing, which gives white just as the
  // missing bundle did.
  EXPECT_EQ(Helper_Color::GetColors("NoSuchGroup", 1), white);
}

// ---- Faction buffs ----

TEST_F(FeatureHelpers, FactionBuffListsAreMadeByTheFirstSetOnly) {
  using T = Helper_FactionBuff::FactionBuffType;
  // From -1 to 3, which takes in the three valid indices and one on either side, for each list.
  for (T t : {T::Ally, T::Ally2, T::Enemy})
    for (int i = -1; i < 4; ++i) EXPECT_FALSE(Helper_FactionBuff::GetFactionBuffEnable(i, t));
  EXPECT_FALSE(Helper_FactionBuff::m_bStartInit);  // a read never makes the lists
  EXPECT_TRUE(Helper_FactionBuff::FactionBuffEnableListAlly.empty());

  // This one set makes the lists of all three types, each with an entry per table row, and then
  // turns on index 2 of Ally2 alone.
  Helper_FactionBuff::SetFactionBuffEnable(2, true, T::Ally2);
  EXPECT_TRUE(Helper_FactionBuff::m_bStartInit);
  EXPECT_EQ(Helper_FactionBuff::m_nBuffDataCount, 3);
  // Made by the set for another type: full length, with every flag off.
  EXPECT_EQ(Helper_FactionBuff::FactionBuffEnableListAlly,
            (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Helper_FactionBuff::FactionBuffEnableListAlly2,
            (std::vector<bool>{false, false, true}));
  EXPECT_EQ(Helper_FactionBuff::FactionBuffEnableListEnemy,
            (std::vector<bool>{false, false, false}));
  Helper_FactionBuff::SetFactionBuffEnable(3, true, T::Enemy);  // outside: nothing
  Helper_FactionBuff::SetFactionBuffEnable(-1, true, T::Enemy);
  Helper_FactionBuff::SetFactionBuffEnable(0, true, T::Enemy);
  // Still three entries: the set at index 3 did not lengthen the list, and of the three calls only
  // the one for index 0 left a mark.
  EXPECT_EQ(Helper_FactionBuff::FactionBuffEnableListEnemy,
            (std::vector<bool>{true, false, false}));
  // The same index reads true for Ally2 and false for Ally, so the flags of the two are kept
  // apart.
  EXPECT_TRUE(Helper_FactionBuff::GetFactionBuffEnable(2, T::Ally2));
  EXPECT_FALSE(Helper_FactionBuff::GetFactionBuffEnable(2, T::Ally));
  EXPECT_TRUE(Helper_FactionBuff::GetFactionBuffEnable(0, T::Enemy));
  EXPECT_FALSE(Helper_FactionBuff::GetFactionBuffEnable(3, T::Enemy));
  // Turns off a flag in a list that exists already, so a set writes the value given and does not
  // merely switch on.
  Helper_FactionBuff::SetFactionBuffEnable(2, false, T::Ally2);
  EXPECT_FALSE(Helper_FactionBuff::GetFactionBuffEnable(2, T::Ally2));
  Helper_Handler::HandleDragScrollSound({3, 4});  // no effect
}

// ---- Screen stacks ----

using Queue = std::vector<std::pair<std::string, GuiManager::ELayerType>>;
using Calls = std::map<std::string, std::vector<GuiManager::QueuedCall>>;
using L = GuiManager::ELayerType;
using V = std::vector<engine::Value>;
using C = GuiManager::QueuedCall;

// Leaves a window and a call in the queue before a builder runs. A builder that starts a new stack
// must drop both; one that only adds must keep both, with the window still first.
void Earlier() {
  GuiManager::AddKey("SomeOtherWindow", L::Back);
  GuiManager::AddActionKey("SomeOtherWindow", "Init", V{int64_t{1}});
}

// Each row runs one builder and compares both static queues whole: the windows in their opening
// order, and the calls each window gets once it is there.
TEST_F(FeatureHelpers, EachScreenStackQueuesItsWindowsAndCalls) {
  // Different from the unit passed in, 15, so an expected 27 can only have come from the last
  // unit.
  Helper_GuiAction::lastUnitID = 27;
  const TableData::TableData_Unitbase* unit15 = TableManager::Unit::Base::Find(15);
  ASSERT_NE(unit15, nullptr);
  TableData::TableData_Relation relation;
  // A number used nowhere else in the rows; it comes back as the argument of RelationDetailPopup.
  relation.Relation_Idx = 8;
  ZKShare::Define::SHero hero;
  // The hero's own id, not its unit's. It is expected only in the owned hero's row, where
  // InitalizeHero takes 501 while the skin popup takes unit 15.
  hero.heroid = 501;
  struct Case {
    const char* what;
    std::function<void()> build;
    // True for a builder that replaces the queue, false for one that adds to it.
    bool clears;
    Queue queue;
    // Keyed by window and so without an order between windows; the order is in the queue. A call
    // without arguments is still listed, as for RelationListPopup.
    Calls calls;
  };
  // In the shop rows the tabs come out as numbers, 6 for Hero and 0 for Daily, and hero 999,
  // having no table row, is passed on as 0. The skin room's last argument picks the way back: true
  // gives menu 2 and the book of the last unit, 27, though the skin popup itself gets 15; false
  // gives menu 0 and the owned hero.
  const Case cases[] = {
      {"main window",
       [] { Helper_GuiAction::AddMainUserWindowInitalizeMenu(MainMenuType::ChatMainWindow); },
       false,
       {{"MainUserWindow", L::Front}},
       {{"MainUserWindow", {C{"InitalizeMenu", V{int64_t{2}, true}}}}}},
      {"hero book of the last unit",
       [] { Helper_GuiAction::AddHeroManagePopup_Book(); },
       false,
       {{"HeroManagePopup", L::Front}},
       {{"HeroManagePopup", {C{"InitalizeBook", V{int64_t{27}, true}}}}}},
      {"hero book with arguments",
       [] {
         // Arguments given here replace the default ones, the last unit and true, as a whole.
         Helper_GuiAction::AddHeroManagePopup_Book(V{int64_t{15}, false});
       },
       false,
       {{"HeroManagePopup", L::Front}},
       {{"HeroManagePopup", {C{"InitalizeBook", V{int64_t{15}, false}}}}}},
      {"hero book screen",
       [] { Helper_GuiAction::OpenHeroInfo_HeroBook(); },
       true,
       {{"MainUserWindow", L::Front}, {"HeroMainWindow", L::Back}, {"HeroManagePopup", L::Front}},
       {{"MainUserWindow", {C{"InitalizeMenu", V{int64_t{4}, true}}}},
        {"HeroMainWindow", {C{"SetCurrentMenu", V{int64_t{2}}}}},
        {"HeroManagePopup", {C{"InitalizeBook", V{int64_t{27}, true}}}}}},
      {"relation",
       [&] { Helper_GuiAction::OpenHeroInfo_Relation(unit15, false, &relation); },
       true,
       {{"MainUserWindow", L::Front},
        {"RelationListPopup", L::Front},
        {"RelationDetailPopup", L::Front},
        {"HeroManagePopup", L::Front}},
       {{"MainUserWindow", {C{"InitalizeMenu", V{int64_t{5}, true}}}},
        {"RelationListPopup", {C{"InitializePopup", V{}}}},
        {"RelationDetailPopup", {C{"InitializePopup", V{int64_t{8}}}}},
        {"HeroManagePopup", {C{"InitalizeBook", V{int64_t{15}, false}}}}}},
      {"shop",
       [] { Helper_GuiAction::OpenHeroInfo_Shop(3, DefineCashShop::CashShopTabType::Hero, 15); },
       true,
       {{"MainUserWindow", L::Front}, {"CashShopPopup", L::Front}, {"HeroManagePopup", L::Front}},
       {{"MainUserWindow", {C{"InitalizeMenu", V{int64_t{1}, true}}}},
        {"CashShopPopup", {C{"InitializePopup", V{int64_t{3}, int64_t{6}}}}},
        {"HeroManagePopup", {C{"InitalizeBook", V{int64_t{15}, true}}}}}},
      {"shop of an unknown hero",
       [] { Helper_GuiAction::OpenHeroInfo_Shop(0, DefineCashShop::CashShopTabType::Daily, 999); },
       true,
       {{"MainUserWindow", L::Front}, {"CashShopPopup", L::Front}, {"HeroManagePopup", L::Front}},
       {{"MainUserWindow", {C{"InitalizeMenu", V{int64_t{1}, true}}}},
        {"CashShopPopup", {C{"InitializePopup", V{int64_t{0}, int64_t{0}}}}},
        {"HeroManagePopup", {C{"InitalizeBook", V{int64_t{0}, true}}}}}},
      {"skin room of the book",
       [&] { Helper_GuiAction::OpenHeroInfo_SkinRoom(unit15, &hero, 2, true); },
       true,
       {{"MainUserWindow", L::Front},
        {"HeroMainWindow", L::Back},
        {"HeroManagePopup", L::Front},
        {"HeroSkinPopup", L::Front}},
       {{"MainUserWindow", {C{"InitalizeMenu", V{int64_t{4}, true}}}},
        {"HeroMainWindow", {C{"SetCurrentMenu", V{int64_t{2}}}}},
        {"HeroManagePopup", {C{"InitalizeBook", V{int64_t{27}, true}}}},
        {"HeroSkinPopup", {C{"InitializeFastSkin", V{int64_t{15}, int64_t{2}, true}}}}}},
      {"skin room of an owned hero",
       [&] { Helper_GuiAction::OpenHeroInfo_SkinRoom(unit15, &hero, 1, false); },
       true,
       {{"MainUserWindow", L::Front},
        {"HeroMainWindow", L::Back},
        {"HeroManagePopup", L::Front},
        {"HeroSkinPopup", L::Front}},
       {{"MainUserWindow", {C{"InitalizeMenu", V{int64_t{4}, true}}}},
        {"HeroMainWindow", {C{"SetCurrentMenu", V{int64_t{0}}}}},
        {"HeroManagePopup", {C{"InitalizeHero", V{int64_t{501}, int64_t{0}, false, true}}}},
        {"HeroSkinPopup", {C{"InitializeFastSkin", V{int64_t{15}, int64_t{1}, false}}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The queues are static, so without this each row would also hold the windows of the row
    // before.
    GuiManager::ClearAll();
    Earlier();
    c.build();
    // Copies, because the rows are const and the earlier entry may have to be added to what they
    // expect.
    Queue queue = c.queue;
    Calls calls = c.calls;
    if (!c.clears) {  // the earlier entry stays in front
      queue.insert(queue.begin(), {"SomeOtherWindow", L::Back});
      calls["SomeOtherWindow"] = {C{"Init", V{int64_t{1}}}};
    }
    // Both are checked, since a window may be queued rightly and still get the wrong call, or the
    // call of an entry that should have been dropped.
    EXPECT_EQ(GuiManager::GuiList, queue);
    EXPECT_EQ(GuiManager::GuiActionList, calls);
  }
}

}  // namespace
}  // namespace uitest
