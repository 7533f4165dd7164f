// The quest popup in a logged-in lobby against the loopback game server: the opening after
// Quest/Enter, the daily rows and their claim, the reward boxes and their opening, the main lines
// and their claim, the tab dots, a refused claim that changes nothing, and the close that asks
// for the new-quest flag.

#include "screens/quest/QuestPopup.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../lobby/LobbyServerWorld.h"
#include "content/events/EventManager.h"
#include "content/quest/QuestHooks.h"
#include "content/quest/QuestManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/media/audio.h"
#include "engine/ui/driver.h"
#include "model/DefineObjectPool.h"
#include "screens/items/RewardPopup.h"
#include "screens/lobby/MainButtonWindow.h"
#include "screens/quest/QuestMove.h"
#include "support/AudioClips.h"
#include "support/PoolBundle.h"
#include "support/TempPaths.h"
#include "tables/registry/Event.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/QuestTables.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/ItemBoxCache.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/MenuSpread.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiServices.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using Texts = std::vector<std::string>;
using gametest::Action;
using gametest::Area;
using registrytest::AddRow;

// A quest of a board or the main lines, each step a Level condition of `count`.
// Answers the Quest row.
auto AddQuestRows(TableData::TableGroup& g, int32_t index, const char* board, bool listed,
                  const char* move, int32_t steps, int32_t count, const char* rewards = "",
                  int32_t vipPoint = 0) {
  // The Quest row ties to its steps by QuestGroupID, and each step to its condition by QuestID.
  // Index 301 with two steps gives group G301, step rows 3011 and 3012, and conditions L3011 and
  // L3012. The index must be unique or these keys would collide.
  auto quest = AddRow(g.QuestTable);
  quest->Index = index;
  quest->Content = "Quest";
  quest->Group = board;
  quest->QuestGroupID = "G" + std::to_string(index);
  // Unlisted quests are how the tests below define the reward boxes: they belong to a board but
  // are no rows of it.
  quest->QuestListView = listed;
  quest->Move = move;
  for (int32_t step = 1; step <= steps; ++step) {
    auto row = AddRow(g.QuestGroupTable);
    row->Index = index * 10 + step;
    row->TYPE = "Level";
    row->QuestGroupID = quest->QuestGroupID;
    row->QuestID = "L" + std::to_string(index * 10 + step);
    row->QuestStep = step;
    row->Rewards = rewards;
    row->VipPoint = vipPoint;
    auto level = AddRow(g.QuestLevelTable);
    level->QuestID = row->QuestID;
    level->Count = count;
    level->QuestName = "title_" + row->QuestID;
  }
  // The row is handed back so that a caller can set a further field, as the line with a required
  // group does.
  return quest;
}

// Starts a lobby with a small set of quests and drives the popup through real clicks. A test sets
// the server's reply, acts, runs Done to let the reply arrive, and then checks the requests sent
// since its mark together with the widgets.
class QuestPopupTest : public uitest::LobbyServerTest {
 protected:
  void SetUp() override {
    LobbyServerTest::SetUp();
    StartLobby([](TableData::TableGroup& g) {
      AddQuestRows(g, 101, "DAILY", true, "", 1, 10);
      AddQuestRows(g, 102, "DAILY", true, "Main", 1, 10);
      AddQuestRows(g, 201, "WEEKLY", true, "", 1, 10);
      // Box 1 gives 5 VIP points and 100 gold, box 4 400 gold, the others nothing.
      AddQuestRows(g, 111, "DAILY", false, "", 1, 1, "CURRENCY,GOLD,100", 5);
      // Daily box n is quest 110 + n, so the third box is 113, the index its exchange reply must
      // carry.
      for (int32_t box = 2; box <= 5; ++box) {
        AddQuestRows(g, 110 + box, "DAILY", false, "", 1, 1, box == 4 ? "CURRENCY,GOLD,400" : "");
      }
      // Two steps leave the line something to move on to once its first step is claimed.
      AddQuestRows(g, 301, "MAIN", true, "", 2, 5);
      // A main line waiting for the first one's group, which a Level quest never unlocks.
      AddQuestRows(g, 303, "MAIN", true, "", 1, 5)->RequireQuestGroupId = "G301";
      // A main line whose one step is two visits of a site.
      auto visit = AddRow(g.QuestTable);
      visit->Index = 302, visit->Content = "Quest", visit->Group = "MAIN";
      visit->QuestGroupID = "G302", visit->QuestListView = true, visit->Move = "URL";
      auto step = AddRow(g.QuestGroupTable);
      step->Index = 3021, step->TYPE = "Move", step->QuestGroupID = "G302";
      step->QuestID = "M3021", step->QuestStep = 1;
      auto site = AddRow(g.QuestMoveTable);
      site->QuestID = "M3021", site->MoveContent = "https://site.example/visit", site->Count = 2;
      site->QuestName = "title_M3021";
      // The lobby's quest button.
      auto menu = AddRow(g.MenuSettingBaseTable);
      menu->Index = 10, menu->Key = "QUEST", menu->Component = "TopMenuQuest";
      // A hot-time event that adds 7 gold to the first daily box while it runs.
      auto event = AddRow(g.EventTable);
      // The extra reward is joined by TypeEventID 9, not by the event's own id 60, and the 1 after
      // the semicolon in its trigger names the first box.
      event->EventID = 60, event->EventType = "HOTTIME", event->TypeEventID = 9;
      auto extra = AddRow(g.EventCurrencyLocalTable);
      extra->index = 1, extra->Type = "HotTime", extra->EventID = 9;
      extra->Trigger = "DAILY_QUEST_EXCHANGE;1", extra->Reward = "CURRENCY,GOLD,7";
    });
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    QuestManager::Instance()->InitializeQuest();
    QuestPopup::Register();
    QuestMove::Register();
  }
  // The reward UI and the hooks are static and would outlive this test, so they are cleared before
  // the lobby is torn down.
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    QuestHooks::MoveContent = nullptr;
    TopMenuSources::OpenQuest = nullptr;
    LobbyServerTest::TearDown();
  }
  // Opens the popup on this Quest/Enter reply.
  QuestPopup* Open(const std::string& members) {
    // The reply must be set before the popup asks for it. The request mark is taken before the
    // opening too, so a test can still see the Enter request. The result is null if the popup did
    // not open, which callers check first.
    Answer(Area::Quest, Action::Enter, members);
    before = game_.requests().size();
    QuestPopup::Open();
    Done();
    world().tick();
    return GuiManager::Instance()->Find<QuestPopup>();
  }
  // The shown rows of a list, by their quest's Index.
  template <class Row>
  static Row* RowOf(QuestPopup& popup, int32_t index) {
    // Null means no shown row holds the quest, which the tests also use to prove that a quest is
    // left out. After a reply the row is looked up again, since a redraw may give the quest
    // another row.
    for (Row* row : popup.object().components_in_children<Row>(false)) {
      if (row->m_PackageInfo.QuestParent.Index == index) return row;
    }
    return nullptr;
  }
  static bool Dot(const engine::Ref<engine::SceneObject>& dot) { return drv::visible(dot.get()); }

  // The number of requests at the last mark; PathsSince lists those sent after it. Tests move it
  // forward just before the action they check.
  size_t before = 0;
};

constexpr const char* kBoards =
    R"("daily":{"point":60,"exchanges":[1],"list":[{"index":101,"score":10},{"index":102,"score":3}]},)"
    R"("weekly":{"point":0,"list":[{"index":201,"score":1}]},)"
    R"("main":[{"index":301,"step":1,"score":5,"status":1}])";

TEST_F(QuestPopupTest, TheQuestButtonEntersAndShowsTheDailyRows) {
  QuestPopup* popup = Open(kBoards);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PathsSince(before), Texts{"/Quest/Enter"});
  auto* claimable = RowOf<QuestDailyEntity>(*popup, 101);
  auto* going = RowOf<QuestDailyEntity>(*popup, 102);
  ASSERT_NE(claimable, nullptr);
  ASSERT_NE(going, nullptr);
  // An achieved quest offers its claim and no go button. Quest 102 is short of its target but has
  // a destination, so it shows the go button in place of the claim.
  EXPECT_TRUE(drv::visible(&claimable->m_Button->object()));
  EXPECT_TRUE(claimable->m_Button->interactable);
  EXPECT_FALSE(drv::visible(&claimable->m_MoveButton->object()));
  EXPECT_FALSE(drv::visible(&going->m_Button->object()));
  EXPECT_TRUE(drv::visible(&going->m_MoveButton->object()));
  // The selected daily tab hides its dot; the weekly and main ones show.
  EXPECT_FALSE(Dot(popup->m_RedDot_Daily));
  EXPECT_FALSE(Dot(popup->m_RedDot_Weekly));
  EXPECT_TRUE(Dot(popup->m_RedDot_Main));
}

// Here the popup opens through the lobby's own button instead of the direct call in the fixture's
// Open, so the path from menu to request to reply is covered as well.
TEST_F(QuestPopupTest, TheLobbysQuestButtonEntersTheQuestsAndOpensThePopupOnTheReply) {
  Answer(Area::Quest, Action::Enter, kBoards);
  auto* lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  TopMenuBase* right =
      lobby->m_MainButtonWindow->m_TopMenuContorller->GetMenu(TopMenuPosition::RIGHT);
  ASSERT_NE(right, nullptr);
  right->m_MenuSpread->Refresh(true, false);
  world().tick();
  TopMenuChild* button = nullptr;
  // The menu may hold empty entries, hence the null check before the type is read.
  for (const auto& child : right->m_liChildMenu) {
    if (child && child->MenuType == TopMenuType::QUEST) button = child.get();
  }
  ASSERT_NE(button, nullptr);
  // Marked only now, so requests made while the lobby was being shown do not count.
  before = game_.requests().size();
  ASSERT_TRUE(drv::click_direct(&button->object()));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<QuestPopup>());  // not before the reply
  Done();
  world().tick();
  EXPECT_EQ(PathsSince(before), Texts{"/Quest/Enter"});
  auto* popup = GuiManager::Instance()->Find<QuestPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<QuestPopup>());
  EXPECT_TRUE(popup->m_DailyToggle->is_on());
  EXPECT_NE(RowOf<QuestDailyEntity>(*popup, 101), nullptr);
  // The log takes windows that have no template here, so an empty one shows that the popup itself
  // was opened.
  EXPECT_TRUE(MainUserWindow::OpenedLog.empty());
}

TEST_F(QuestPopupTest, ADailyClaimTurnsTheRowClaimedOnlyAfterTheReply) {
  QuestPopup* popup = Open(kBoards);
  ASSERT_NE(popup, nullptr);
  auto* row = RowOf<QuestDailyEntity>(*popup, 101);
  ASSERT_NE(row, nullptr);
  // A refused claim changes nothing.
  game_.answer_result(Area::Quest, Action::Take, 5);
  // The row starts out claimable, so a claim drawn before the reply would show up as a changed
  // button after this refusal.
  before = game_.requests().size();
  ASSERT_TRUE(drv::click_direct(&row->m_Button->object()));
  Done();
  EXPECT_EQ(PathsSince(before), Texts{"/Quest/Take"});
  row = RowOf<QuestDailyEntity>(*popup, 101);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->m_Button->interactable);
  EXPECT_EQ(row->m_ButtonText->key, QuestRowLook::kReceiveKey);

  // Lifts the refusal, so the same button now gets a successful reply.
  game_.reset(Area::Quest, Action::Take);
  // The reply carries both the gain and the new total: 60 points plus 10 make the 70 shown on the
  // board.
  Answer(Area::Quest, Action::Take, R"("index":101,"gainpoint":10,"questpoint":70)");
  ASSERT_TRUE(drv::click_direct(&row->m_Button->object()));
  Done();
  world().tick();
  row = RowOf<QuestDailyEntity>(*popup, 101);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->m_Button->interactable);
  EXPECT_EQ(row->m_ButtonText->key, QuestRowLook::kCompleteKey);
  EXPECT_FLOAT_EQ(row->m_CanvasGroup->alpha, QuestRowLook::kDimmedAlpha);
  EXPECT_EQ(popup->m_DailySubWindow->m_Progress->m_CurrentPoint->GetText(), "70");
}

// Covers the request and reply of a box exchange without a slot pool; the boxes' own reward views
// are tested in the fixture further down.
TEST_F(QuestPopupTest, AReadyBoxSendsTheExchangeAndOpensOnTheReply) {
  RewardPopup::Register();
  // The gain reaches the reward popup through this UI, so both it and the popup must be registered
  // before the exchange.
  RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
  QuestPopup* popup = Open(kBoards);
  ASSERT_NE(popup, nullptr);
  QuestProgress* panel = popup->m_DailySubWindow->m_Progress.get();
  // Stops the test here if the panel has fewer boxes, since the indexes below would run past the
  // end.
  ASSERT_EQ(panel->m_liProgressEntity.size(), 5u);
  // 60 points, box 1 opened: boxes 2 and 3 are ready, 4 and 5 are not.
  const bool ready[] = {false, true, true, false, false};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The needs are 20, 40, 60, 80 and 100 points. With 60 held, the third box is just ready and
    // the fourth is 20 short, while the first has its points but was opened before.
    EXPECT_EQ(drv::visible(panel->m_liProgressEntity[i]->m_reddot.get()), ready[i]);
  }
  EXPECT_TRUE(panel->m_liProgressEntity[0]->m_bIsOpen);
  QuestProgressEntity* third = panel->m_liProgressEntity[2].get();
  Answer(Area::Quest, Action::Exchange,
         R"("index":113,"gain":{"userexp":0,"currency":{"gold":50}},"currency":{"gold":5})");
  before = game_.requests().size();
  ASSERT_TRUE(drv::click_direct(&third->object()));
  // These two checks must come before Done, which lets the reply in.
  EXPECT_FALSE(third->m_bIsOpen);  // nothing opens before the reply
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<RewardPopup>());
  Done();
  world().tick();
  EXPECT_EQ(PathsSince(before), Texts{"/Quest/Exchange"});
  EXPECT_TRUE(third->m_bIsOpen);
  // The box's gain in the reward popup.
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<RewardPopup>());
  // A box without its points sends nothing.
  before = game_.requests().size();
  // The fifth box needs 100 points and the board holds 60, so the click ends without a request.
  ASSERT_TRUE(drv::click_direct(&panel->m_liProgressEntity[4]->object()));
  Done();
  EXPECT_TRUE(PathsSince(before).empty());
}

// The boxes' reward views take their slots from the common UI pool.
class QuestBoxViewTest : public QuestPopupTest {
 protected:
  void SetUp() override {
    // The temporary paths must exist before the pool's bundle is built in them, and they are
    // dropped last in TearDown, after the lobby and the pool root.
    temp_.emplace();
    QuestPopupTest::SetUp();
    // The slot as the item screens register it at start-up.
    const std::string name(DefineObjectPool::ITEM_TABLE_BOX);
    RewardPopup::RegisterPooledSlot();
    ASSERT_TRUE(testsupport::StartTemplatePool(*temp_, AssetBundleType::Prefab_UI_Common, {name}));
    // The hot-time event runs.
    EventManager* events = EventManager::Instance();
    // The triggers are set up first and the table's events added after them. Without these events
    // the first box would show no extra 7 gold.
    events->InitTrigger();
    for (const auto& row : TableManager::Event::FindAll()) events->AddEventData(row);
  }
  void TearDown() override {
    // The lobby goes down first, while the pool root and the temporary files its slots came from
    // are still there.
    QuestPopupTest::TearDown();
    ResourceManager::PoolRoot = nullptr;
    temp_.reset();
  }
  // The shown slots of a box's reward view: wealth and amount, and whether each is marked
  // received (glow and check).
  struct Slot {
    ZKShare::Define::Wealth wealth;
    int64_t amount;
    bool received;
    // Lets a whole view be compared as one vector, so the order of the slots is checked along with
    // their contents.
    bool operator==(const Slot&) const = default;
  };
  static std::vector<Slot> ViewOf(const QuestProgressEntity& box) {
    std::vector<Slot> slots;
    engine::SceneObject* holder = box.m_RewardParent.get();
    // A hidden view counts as empty even if slots are still attached to its holder.
    if (!drv::visible(holder)) return slots;
    for (ItemTableRewardSlot* slot : holder->components_in_children<ItemTableRewardSlot>(false)) {
      const Rewards& r = slot->m_RewardInfo;
      // VIP points and currency keep their amounts in different members, so the wealth decides
      // which one is read.
      const int64_t amount =
          r.wealth == ZKShare::Define::Wealth::VIPPOINT ? r.VipPoint.Amount : r.Currency.Amount;
      const ItemBoxCache* cache = slot->m_ItemRewardCache.get();
      const bool glow = cache && cache->m_Glow.get() && drv::visible(&cache->m_Glow->object());
      const bool check =
          cache && cache->m_checkIcon.get() && drv::visible(&cache->m_checkIcon->object());
      // Glow and check must agree on each slot, which is why one flag is enough for the received
      // mark. A slot without its cached box counts as unmarked.
      EXPECT_EQ(glow, check);
      EXPECT_FLOAT_EQ(slot->transform().local_scale().x, QuestProgressEntity::kRewardSlotScale);
      slots.push_back({r.wealth, amount, check});
    }
    return slots;
  }
  // Turns the chest's state into one comparable text: hidden, none without a running track, or the
  // animation's name with loop or once, as in "ready loop".
  static std::string ChestAnimation(const QuestProgressEntity& box) {
    engine::anim::UiSkeleton* chest = box.m_treasureBoxSkel.get();
    if (!chest || !drv::visible(&chest->object())) return "hidden";
    const engine::anim::TrackEntry* entry = chest->state()->current(0);
    return entry ? entry->animation().name + (entry->loop ? " loop" : " once") : "none";
  }

  // Optional so that it is created in SetUp and destroyed at a fixed point of TearDown instead of
  // with the fixture.
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(QuestBoxViewTest, ABoxShowsItsRewardsWithTheEventsExtrasAndItsChestFollowsItsState) {
  QuestPopup* popup = Open(kBoards);
  ASSERT_NE(popup, nullptr);
  QuestProgress* panel = popup->m_DailySubWindow->m_Progress.get();
  ASSERT_EQ(panel->m_liProgressEntity.size(), 5u);
  // 60 points, box 1 opened: its chest is gone; 2 and 3 are ready, 4 and 5 idle.
  const char* chests[] = {"hidden", "ready loop", "ready loop", "idle loop", "idle loop"};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ChestAnimation(*panel->m_liProgressEntity[i]), chests[i]);
    // The still icon replaces the animated chest only on the opened box, so a box shows one or the
    // other.
    EXPECT_EQ(drv::visible(&panel->m_liProgressEntity[i]->m_BoxIcon->object()), i == 0);
    EXPECT_FALSE(drv::visible(panel->m_liProgressEntity[i]->m_RewardParent.get()));
  }
  EXPECT_EQ(panel->m_liProgressEntity[0]->m_BoxIcon->GetImageName(), "Quest_Chest_Open");

  using W = ZKShare::Define::Wealth;
  QuestProgressEntity* first = panel->m_liProgressEntity[0].get();
  QuestProgressEntity* fourth = panel->m_liProgressEntity[3].get();
  struct Case {
    const char* name;
    QuestProgressEntity* box;
    std::vector<Slot> shown;
  };
  const Case cases[] = {
      // The opened box: VIP points first, its gold, then the event's extra; all received.
      {"opened box",
       first,
       {{W::VIPPOINT, 5, true}, {W::CURRENCY, 100, true}, {W::CURRENCY, 7, true}}},
      // A box short of points shows what it would give, unmarked; the other view's slots went
      // back to the pool.
      {"box without its points", fourth, {{W::CURRENCY, 400, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each click, so the sound check below also proves that one click plays one clip.
    engine::AudioLog::clear();
    before = game_.requests().size();
    ASSERT_TRUE(drv::click_direct(&c.box->object()));
    Done();
    // Looking at a box that is opened or short of points is purely local and must not reach the
    // server.
    EXPECT_TRUE(PathsSince(before).empty());
    EXPECT_EQ(ViewOf(*c.box), c.shown);
    // The clicked box becomes its parent's last child. The check runs for both boxes in turn, so
    // the second must take the place from the first.
    EXPECT_EQ(c.box->object().sibling_index(), c.box->object().parent()->child_count() - 1);
    EXPECT_EQ(testsupport::HeardClips(), Texts{"Btn_Normal"});
  }
  // The first view's slots went back to the pool.
  EXPECT_EQ(first->m_RewardParent->child_count(), 0);

  // A ready box plays its chest's opening and sends the exchange; no reward view.
  QuestProgressEntity* third = panel->m_liProgressEntity[2].get();
  game_.answer_result(Area::Quest, Action::Exchange, 5);  // refused: the box stays as it is
  ASSERT_TRUE(drv::click_direct(&third->object()));
  // Checked before Done: the opening plays once and the dot goes out at the click itself, without
  // waiting for the server.
  EXPECT_EQ(ChestAnimation(*third), "open once");
  EXPECT_FALSE(drv::visible(third->m_reddot.get()));
  Done();
  // The opened mark waits for a successful reply, so the refused exchange leaves it unset even
  // though the animation has started.
  EXPECT_FALSE(third->m_bIsOpen);
  EXPECT_TRUE(ViewOf(*third).empty());

  // Disabling a box hides its view.
  fourth->object().set_active(false);
  EXPECT_FALSE(drv::visible(fourth->m_RewardParent.get()));
}

TEST_F(QuestPopupTest, EachBoardShowsTheBoxesItHasPackagesForAndCountsDownToItsReset) {
  // Each text key gets its own plain words, so the countdown label reveals which format was
  // chosen.
  texts_["ui_localize_reset_time_not_day"] = "day reset";
  texts_["ui_localize_reset_time"] = "week reset";
  texts_["ui_localize_shop_reset_time_sec"] = "seconds";
  struct Case {
    const char* when;  // a Wednesday
    QuestGroupType board;
    size_t boxes;  // the daily board has five box packages, the weekly one none
    const char* countdown;
  };
  // At noon twelve hours are left to the daily reset and the day format is used; at 23:59:30 only
  // 30 seconds remain and the label changes to seconds. The weekly board at the same noon has its
  // own format.
  const Case cases[] = {
      {"2024-03-06T12:00:00", QuestGroupType::DAILY, 5, "day reset"},
      {"2024-03-06T23:59:30", QuestGroupType::DAILY, 5, "seconds"},
      {"2024-03-06T12:00:00", QuestGroupType::WEEKLY, 0, "week reset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.when) + " " + std::string(engine::enum_name(c.board)));
    // The clock is set before the popup opens, so the first countdown is already drawn from it.
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(c.when));
    QuestPopup* popup = Open(kBoards);
    ASSERT_NE(popup, nullptr);
    if (c.board == QuestGroupType::WEEKLY) popup->m_WeeklyToggle->set_is_on(true);
    world().tick();
    // The daily and weekly tabs share this one panel, and m_eQuestType tells which board it is
    // showing.
    QuestProgress* panel = popup->m_DailySubWindow->m_Progress.get();
    EXPECT_EQ(panel->m_eQuestType, c.board);
    size_t shown = 0;
    // The active flag adds as 0 or 1, so the sum is the number of boxes switched on.
    for (const auto& box : panel->m_liProgressEntity) shown += box->object().active_self();
    EXPECT_EQ(shown, c.boxes);
    EXPECT_EQ(panel->m_Time->GetText(), c.countdown);
    if (c.board == QuestGroupType::WEEKLY) {
      // Redrawn while another tab is selected, the daily tab's dot shows its claimable quest.
      popup->RefreshRedDot();
      EXPECT_TRUE(Dot(popup->m_RedDot_Daily));
      EXPECT_FALSE(Dot(popup->m_RedDot_Weekly));
      EXPECT_NE(RowOf<QuestDailyEntity>(*popup, 201), nullptr);
      EXPECT_EQ(RowOf<QuestDailyEntity>(*popup, 101), nullptr);
    }
    // The qualified call runs the base class's exit directly, even if the popup overrides it. The
    // popup's own OnExit is the one that leads to the new-quest request tested further down.
    popup->GuiBase::OnExit();
    world().tick();
  }
}

TEST_F(QuestPopupTest, TheDailyBoardEntersAgainAtTheDaysResetUntilItsTabIsLeft) {
  // Thirty seconds before midnight, so the reset can be reached in a few ticks of one second.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-06T23:59:30"));
  QuestPopup* popup = Open(kBoards);
  ASSERT_NE(popup, nullptr);
  before = game_.requests().size();
  QuestProgress* panel = popup->m_DailySubWindow->m_Progress.get();
  EXPECT_EQ(panel->m_CurrentPoint->GetText(), "60");
  // The new day's board: 20 points.
  Answer(Area::Quest, Action::Enter,
         R"("daily":{"point":20,"list":[{"index":101,"score":0}]},"weekly":{"point":0,"list":[]})");
  time_->set_step(1.0);
  // 28 steps of one second stay short of midnight, and the 5 that follow cross it. The gap between
  // the two checks leaves room for the ticks spent while opening.
  for (int i = 0; i < 28; ++i) world().tick();
  Done();
  EXPECT_TRUE(PathsSince(before).empty()) << "not before the reset";
  for (int i = 0; i < 5; ++i) world().tick();
  Done();
  world().tick();
  EXPECT_EQ(PathsSince(before), Texts{"/Quest/Enter"});
  EXPECT_EQ(panel->m_CurrentPoint->GetText(), "20");
  // On the main tab the daily board waits no more.
  popup->m_MainToggle->set_is_on(true);
  world().tick();
  before = game_.requests().size();
  // 30 ticks of an hour each pass more than a full day, so a countdown still running for the daily
  // board would have sent another Enter.
  time_->set_step(3600.0);
  for (int i = 0; i < 30; ++i) world().tick();
  Done();
  EXPECT_TRUE(PathsSince(before).empty());
}

TEST_F(QuestPopupTest, TheMainTabListsTheLineAndClaimsIt) {
  QuestPopup* popup = Open(kBoards);
  ASSERT_NE(popup, nullptr);
  engine::AudioLog::clear();
  popup->m_MainToggle->set_is_on(true);
  world().tick();
  // Switching tabs turns the daily toggle off and the main one on, yet only one tap may be heard.
  EXPECT_EQ(testsupport::HeardClips(), Texts{"Btn_Tap"});
  EXPECT_FALSE(popup->m_DailyToggle->is_on());
  EXPECT_FALSE(drv::visible(&popup->m_DailySubWindow->object()));
  EXPECT_FALSE(Dot(popup->m_RedDot_Main));
  auto* line = RowOf<QuestGeneralEntity>(*popup, 301);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->m_PackageInfo.QuestGroup.QuestStep, 1);
  EXPECT_TRUE(line->m_Button->interactable);
  // The reply carries the line's next state, step 2 with no score, and the list is redrawn from it
  // without another Enter.
  Answer(Area::Quest, Action::TakeMain,
         R"("info":{"index":301,"step":2,"score":0,"status":0},"gain":{},"vippoint":0)");
  before = game_.requests().size();
  ASSERT_TRUE(drv::click_direct(&line->m_Button->object()));
  Done();
  world().tick();
  EXPECT_EQ(PathsSince(before), Texts{"/Quest/TakeMain"});
  line = RowOf<QuestGeneralEntity>(*popup, 301);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->m_PackageInfo.QuestGroup.QuestStep, 2);
  // The new step stands at 0 of 5, so its claim button is shown but takes no click.
  EXPECT_FALSE(line->m_Button->interactable);
}

TEST_F(QuestPopupTest, TheMainTabLeavesOutALineWaitingForALockedGroup) {
  QuestPopup* popup = Open(R"("main":[{"index":301,"step":1,"score":5,"status":1},)"
                           R"({"index":303,"step":1,"score":0,"status":0}])");
  ASSERT_NE(popup, nullptr);
  popup->m_MainToggle->set_is_on(true);
  world().tick();
  EXPECT_NE(RowOf<QuestGeneralEntity>(*popup, 301), nullptr);
  EXPECT_EQ(RowOf<QuestGeneralEntity>(*popup, 303), nullptr);
  // The locked line is missing from the tab's own list and not just hidden on screen, so just 301
  // remains.
  EXPECT_EQ(popup->m_MainSubWindow->curStepQuestList.size(), 1u);
}

TEST_F(QuestPopupTest, AVisitGoButtonOpensTheSiteAndCountsTheVisitAtOnce) {
  QuestPopup* popup = Open(R"("main":[{"index":302,"step":1,"score":0,"status":0}])");
  ASSERT_NE(popup, nullptr);
  popup->m_MainToggle->set_is_on(true);
  world().tick();
  auto* line = RowOf<QuestGeneralEntity>(*popup, 302);
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(drv::visible(&line->m_MoveButton->object()));
  EXPECT_FALSE(drv::visible(&line->m_Button->object()));
  // Kept for comparison: the site step needs two visits, so the amount must move from 0 to 1 of 2.
  const std::string amountBefore = line->m_AmountText->GetText();
  const auto& urls = world().application().opened_urls();
  const size_t urlsBefore = urls.size();
  before = game_.requests().size();
  ASSERT_TRUE(drv::click_direct(&line->m_MoveButton->object()));
  // Counted before the server answers.
  ASSERT_NE(line->m_MainInfo, nullptr);
  EXPECT_EQ(line->m_MainInfo->score, 1);
  EXPECT_NE(line->m_AmountText->GetText(), amountBefore);
  Done();
  EXPECT_EQ(PathsSince(before), Texts{"/Quest/VisitSite"});
  // The list of opened addresses belongs to the application and may hold earlier ones, so only
  // those added since the click are compared.
  EXPECT_EQ(Texts(urls.begin() + static_cast<std::ptrdiff_t>(urlsBefore), urls.end()),
            Texts{"https://site.example/visit"});
}

TEST_F(QuestPopupTest, AGoButtonOnMainShowsTheCampaignMenu) {
  QuestPopup* popup = Open(kBoards);
  ASSERT_NE(popup, nullptr);
  auto* going = RowOf<QuestDailyEntity>(*popup, 102);
  ASSERT_NE(going, nullptr);
  // No Done and no wipe follow, because the move to Main sends nothing and switches the lobby's
  // menu at once. The popup must be gone as well.
  ASSERT_TRUE(drv::click_direct(&going->m_MoveButton->object()));
  auto* lobby = GuiManager::Instance()->Find<MainUserWindow>();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->GetCurrentMenuType(), MainMenuType::CampainMainWindow);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<QuestPopup>());
}

TEST_F(QuestPopupTest, ClosingAsksForTheNewQuestFlag) {
  QuestPopup* popup = Open(kBoards);
  ASSERT_NE(popup, nullptr);
  int eventDots = 0;
  // Counts only refreshes of the EVENT kind, since a comparison adds 0 or 1. The handler refers to
  // the local counter, so it has to be removed before the test returns.
  const engine::Connection dots = RedDotManager::OnRefresh.add(
      [&eventDots](RedDotType type) { eventDots += type == RedDotType::EVENT; });
  before = game_.requests().size();
  popup->OnExit();
  Done();
  RedDotManager::OnRefresh.remove(dots);
  EXPECT_EQ(PathsSince(before), Texts{"/Quest/New"});
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<QuestPopup>());
  // At least one refresh is asked for, because how many times the close redraws the event dot is
  // not fixed here.
  EXPECT_GE(eventDots, 1);
}

TEST_F(QuestPopupTest, AListedQuestWithoutStateRowScoresZero) {
  // Only 101 has a state row, while 102 is listed by the tables alone. It must still appear, at 0
  // of 10 and with its go button.
  QuestPopup* popup = Open(R"("daily":{"point":0,"list":[{"index":101,"score":10}]})");
  ASSERT_NE(popup, nullptr);
  auto* row = RowOf<QuestDailyEntity>(*popup, 102);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_AmountText->GetText(), "<color=#73F138>0</color>/10");
  EXPECT_TRUE(drv::visible(&row->m_MoveButton->object()));
}

TEST_F(QuestPopupTest, NoQuestStateListsNothing) {
  QuestPopup* popup = Open("");
  ASSERT_NE(popup, nullptr);
  popup->m_MainToggle->set_is_on(true);
  world().tick();
  EXPECT_EQ(RowOf<QuestGeneralEntity>(*popup, 301), nullptr);
}

}  // namespace
