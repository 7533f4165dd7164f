// The dispatch popup against the loopback game server, worked through the UI driver from the
// bounty board: a row's dispatch opens it with one slot per faction entry, an empty slot opens the
// hero picker (free heroes first, busy ones shaded after them, never Light or Dark, filtered by
// faction), picks tick the faction icons and count the grade, refusals toast why, a full pick
// short of grade keeps the confirm off, the automatic selection fills the rest, and confirm sends
// Bounty/Dispatch, whose reply marks the quest under way and closes the popup. A team quest takes
// a support hero of another player in its last slot.

#include "screens/bounty/BountyDispatchPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/RequestFixture.h"
#include "content/heroes/HeroManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/bounty/BountyPopup.h"
#include "screens/bounty/BountyScreensTest.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/BountyTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using BountyType = DefineBounty::BOUNTY_TYPE;
using Ids = std::vector<int32_t>;

TEST(BountyDispatchText, OwnIdsThenATeamQuestsSupportHeroAsPlayerAndHero) {
  auto own = [](int32_t id) {
    auto h = std::make_shared<D::SBountyHero>();
    h->heroid = id;
    return h;
  };
  auto support = std::make_shared<D::SBountyHeroExtend>();
  support->playerid = 9001;
  support->heroid = 77;
  struct Case {
    std::vector<Shared<D::SBountyHero>> picks;
    Shared<D::SBountyHeroExtend> support;
    bool team;
    const char* text;
  } cases[] = {
      {{own(31), own(32)}, support, true, "31;32;9001.77"},
      {{own(31), own(32)}, support, false, "31;32"},  // a solo quest has no support hero
      {{own(5)}, nullptr, true, "5"},
      {{own(5), nullptr, own(6)}, nullptr, false, "5;6"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BountyDispatchPopup::DispatchHeroText(c.picks, c.support, c.team), c.text) << c.text;
}

// The fixture's quest rows: 1 solo (grade 4 heroes counted, two needed), 2 team (grade 6, one
// needed), both [faction1, faction1, faction2]. Units: 1xx of faction 1, 2xx of 2, 3xx of 3, 5xx
// Light.
// Roster, in its order (by level): 1 (unit 100, grade 5), 2 (101, 3), 3 (200, 4), 4 (100, 4: the
// unit of hero 1), 5 (300, 5), 6 (500 Light), 7 (102, 5; away on quest 12), 8 (201, 2).
class BountyDispatchPopupTest : public bountytest::BountyScreensTest {
 protected:
  void AddTables(TableData::TableGroup& group) override {
    for (int32_t faction : {1, 2, 3, 5}) {
      for (int32_t k = 0; k < 3; ++k) {
        auto unit = registrytest::AddRow(group.UnitBaseTable);
        unit->Index = unit->ID = faction * 100 + k;
        unit->UnitType = "HERO";
        unit->Enable = true;
        unit->FactionID = faction;
      }
    }
    if (!vip) return;
    AllowAutoFill(group);
  }
  void SetUp() override {
    BountyScreensTest::SetUp();
    std::vector<Shared<D::SHero>> roster;
    for (auto [id, table, grade] : {std::tuple{1, 100, 5},
                                    {2, 101, 3},
                                    {3, 200, 4},
                                    {4, 100, 4},
                                    {5, 300, 5},
                                    {6, 500, 5},
                                    {7, 102, 5},
                                    {8, 201, 2}}) {
      auto h = std::make_shared<D::SHero>();
      h->heroid = id;
      h->tableid = table;
      h->grade = grade;
      h->level = 30 - id;  // the roster sorts by level, highest first: ids in order
      roster.push_back(h);
    }
    HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<D::SHero>>>(roster));
  }

  static BountyManager& bounty() { return *BountyManager::Instance(); }

  // The board: solo quest 11 offered, solo quest 12 away with hero 7, team quest 21 offered; the
  // support heroes 77 (player 9001, faction 2, grade 6), 78 (away on a quest) and 79 (Light).
  BountyPopup* OpenBoard() {
    return BountyScreensTest::OpenBoard(
        R"("level":2,"solocount":0,"teamcount":0,"quests":[)"
        R"({"id":11,"index":1,"faction1":1,"faction2":2,"expire":"2024-03-02T12:00:00"},)"
        R"({"id":12,"index":1,"faction1":1,"faction2":2,"expire":"2024-03-02T12:00:00",)"
        R"("dispatchids":["7"],"finish":"2024-03-01T16:00:00"},)"
        R"({"id":21,"index":2,"faction1":1,"faction2":2,"expire":"2024-03-02T12:00:00"}],)"
        R"("supporters":[{"heroid":77,"playerid":9001,"tableid":201,"grade":16,"nickname":"Ann"},)"
        R"({"heroid":78,"playerid":9002,"tableid":202,"grade":16,"questid":5,"nickname":"Bo"},)"
        R"({"heroid":79,"playerid":9003,"tableid":501,"grade":16,"nickname":"Cy"}])");
  }
  // Opens the board and presses the dispatch button of quest `id` on the tab of `kind`.
  BountyDispatchPopup* OpenDispatch(int32_t id, BountyType kind) {
    BountyPopup* board = OpenBoard();
    if (!board) return nullptr;
    if (kind == BountyType::TEAM) {
      EXPECT_TRUE(drv::click(board->m_unSelectButtons[1].get()));
    }
    for (const auto& row : board->m_scrollContent->GetInstnaceList()) {
      if (row && row->object().active_self() && row->m_bountyData && row->m_bountyData->id == id) {
        EXPECT_TRUE(drv::click(row->m_dispatchButtonObject.get()));
      }
    }
    world().tick();
    return GuiManager::Instance()->Find<BountyDispatchPopup>();
  }
  // The picker's rows from the top left, line by line.
  static std::vector<HeroSlotBounty*> Rows(BountyDispatchPopup& popup) {
    std::vector<std::tuple<float, float, HeroSlotBounty*>> rows;
    for (const auto& row : popup.m_bountyDispatchWindow->m_scrollContent->GetInstnaceList()) {
      if (!row || !row->object().active_self()) continue;
      const engine::ui::Rect r = drv::world_rect(&row->object());
      rows.emplace_back(-r.y, r.x, row.get());
    }
    std::ranges::sort(rows, [](const auto& a, const auto& b) {
      return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::vector<HeroSlotBounty*> out;
    for (const auto& r : rows) out.push_back(std::get<2>(r));
    return out;
  }
  static Ids RowIds(BountyDispatchPopup& popup) {
    Ids ids;
    for (HeroSlotBounty* row : Rows(popup))
      ids.push_back(row->m_bountyHero ? row->m_bountyHero->heroid : -1);
    return ids;
  }
  static bool Shaded(HeroSlotBounty* row) { return drv::visible(&row->Cache()->m_Shade->object()); }
  // Taps the picker's row of the hero.
  static void Tap(BountyDispatchPopup& popup, int32_t heroId) {
    for (HeroSlotBounty* row : Rows(popup)) {
      if (row->m_bountyHero && row->m_bountyHero->heroid == heroId) {
        EXPECT_TRUE(drv::click(&row->object())) << heroId;
        return;
      }
    }
    ADD_FAILURE() << "no row of hero " << heroId;
  }
  // The key of the toast a tap shows (empty without one); the toast is closed after reading it.
  static std::string ToastAfter(const std::function<void()>& tap) {
    GuiManager::Instance()->Show<ToastMessagePopup>(GuiManager::ELayerType::Front, false);
    tap();
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    std::string key = toast && toast->object().active_in_hierarchy() ? toast->m_ViewText->key : "";
    GuiManager::Instance()->Show<ToastMessagePopup>(GuiManager::ELayerType::Front, false);
    return key;
  }
  static Ids SlotIds(BountyDispatchPopup& popup) {
    Ids ids;
    for (const auto& slot : popup.m_dispatchSlots)
      if (drv::visible(&slot->object()))
        ids.push_back(slot->m_bountyHero ? slot->m_bountyHero->heroid : 0);
    return ids;
  }
  static std::vector<bool> Ticks(BountyDispatchPopup& popup) {
    std::vector<bool> ticks;
    for (const auto& icon : popup.m_heroPropertySlots)
      if (drv::visible(&icon->object())) ticks.push_back(drv::visible(icon->m_checkIcon.get()));
    return ticks;
  }

  bool vip = false;
};

TEST_F(BountyDispatchPopupTest, ARowsDispatchOpensThePopupAndAnEmptySlotTheFreeHeroesFirst) {
  BountyDispatchPopup* popup = OpenDispatch(11, BountyType::SOLO);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_bountyData->id, 11);
  EXPECT_EQ(popup->m_titleText->GetText(), DefineBounty::GetBountyTitle(3, 12));
  // Three own slots for three faction entries, no support slot, no automatic selection without
  // the VIP row.
  EXPECT_EQ(SlotIds(*popup), (Ids{0, 0, 0}));
  EXPECT_FALSE(drv::visible(popup->m_mercenarySlotParent.get()));
  EXPECT_FALSE(drv::visible(&popup->m_autoSelectButton->object()));
  EXPECT_EQ(Ticks(*popup), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(popup->m_dispatchRequireCountText->GetText(), "0/2");
  EXPECT_FALSE(popup->m_confirmButton->interactable);
  EXPECT_FALSE(drv::visible(&popup->m_bountyDispatchWindow->object()));
  // An empty slot opens the picker: free heroes in roster order, then hero 7 (away) shaded; the
  // Light hero never; the Light and Dark filters hidden.
  ASSERT_TRUE(drv::click(&popup->m_dispatchSlots[1]->object()));
  BountyDispatchWindow& picker = *popup->m_bountyDispatchWindow;
  EXPECT_TRUE(drv::visible(&picker.object()));
  EXPECT_EQ(RowIds(*popup), (Ids{1, 2, 3, 4, 5, 8, 7}));
  std::vector<bool> shaded;
  for (HeroSlotBounty* row : Rows(*popup)) shaded.push_back(Shaded(row));
  EXPECT_EQ(shaded, (std::vector<bool>{false, false, false, false, false, false, true}));
  for (PropertyType hidden : {PropertyType::Light, PropertyType::Dark})
    EXPECT_FALSE(drv::visible(
        &picker.m_propertySlotWindow->m_liHeroPropertySlot[static_cast<size_t>(hidden)]->object()));
  // The Fire filter: free Fire heroes, then the busy one.
  ASSERT_TRUE(drv::click(&picker.m_propertySlotWindow->m_liHeroPropertySlot[1]->object()));
  EXPECT_EQ(picker.m_eCurPropertyType, PropertyType::Fire);
  EXPECT_EQ(RowIds(*popup), (Ids{1, 2, 4, 7}));
  // Water has no hero: the empty text.
  ASSERT_TRUE(drv::click(&picker.m_propertySlotWindow->m_liHeroPropertySlot[4]->object()));
  EXPECT_TRUE(RowIds(*popup).empty());
  EXPECT_TRUE(drv::visible(&picker.m_emptyText->object()));
  EXPECT_EQ(picker.m_emptyText->key, "ui_localize_skymaze_perfume_item_desc");
  // Hidden, the picker lets the filter go.
  ASSERT_TRUE(drv::click(picker.object().find_child("Close")));
  EXPECT_FALSE(picker.m_isOpen);
  EXPECT_EQ(picker.m_propertySlotWindow->m_nCurProperty, 0);
}

TEST_F(BountyDispatchPopupTest, PicksTickTheirFactionsRefusalsToastWhyAndConfirmSendsTheDispatch) {
  BountyDispatchPopup* popup = OpenDispatch(11, BountyType::SOLO);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(&popup->m_dispatchSlots[0]->object()));
  Tap(*popup, 1);
  EXPECT_EQ(SlotIds(*popup), (Ids{1, 0, 0}));
  EXPECT_EQ(Ticks(*popup), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(popup->m_dispatchRequireCountText->GetText(), "1/2");
  // The picked row is marked and shaded; the picker stays open.
  EXPECT_TRUE(Shaded(Rows(*popup)[0]));
  EXPECT_TRUE(drv::visible(&popup->m_bountyDispatchWindow->object()));
  // Refusals, each with its reason and no pick.
  struct Refusal {
    int32_t hero;
    const char* toast;
  } refusals[] = {{7, "ui_localize_bounty_notavailable"},  // away on quest 12
                  {4, "ui_localize_bounty_nosameunit"},    // the unit of hero 1
                  {5, "ui_localize_bounty_notmatched"}};   // no slot of faction 3
  for (const Refusal& r : refusals) {
    EXPECT_EQ(ToastAfter([&] { Tap(*popup, r.hero); }), r.toast) << r.hero;
    EXPECT_EQ(SlotIds(*popup), (Ids{1, 0, 0})) << r.hero;
  }
  // Full with one hero of the grade: 1/2, the toast on the redraw, the confirm off.
  Tap(*popup, 2);
  EXPECT_EQ(ToastAfter([&] { Tap(*popup, 8); }), BountyDispatchPopup::kNotMatchedKey);
  EXPECT_EQ(SlotIds(*popup), (Ids{1, 2, 8}));
  EXPECT_EQ(Ticks(*popup), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(popup->m_dispatchRequireCountText->GetText(), "1/2");
  EXPECT_FALSE(drv::visible(popup->m_dispatchNeedCountCheckIcon.get()));
  EXPECT_FALSE(popup->m_confirmButton->interactable);
  // A picked hero's row unpicks it; a filled slot of the popup unpicks its hero too.
  Tap(*popup, 8);
  EXPECT_EQ(SlotIds(*popup), (Ids{1, 2, 0}));
  ASSERT_TRUE(drv::click(&popup->m_dispatchSlots[1]->object()));
  EXPECT_EQ(SlotIds(*popup), (Ids{1, 0, 0}));
  EXPECT_EQ(Ticks(*popup), (std::vector<bool>{true, false, false}));
  Tap(*popup, 3);
  Tap(*popup, 2);
  EXPECT_EQ(SlotIds(*popup), (Ids{1, 3, 2}));
  EXPECT_EQ(popup->m_dispatchRequireCountText->GetText(), "2/2");
  EXPECT_TRUE(drv::visible(popup->m_dispatchNeedCountCheckIcon.get()));
  EXPECT_TRUE(popup->m_confirmButton->interactable);

  // A failed dispatch keeps the popup and its pick.
  game_.answer_result(Area::Bounty, Action::Dispatch, 5);
  ASSERT_TRUE(drv::click(&popup->m_confirmButton->object()));
  Done();
  world().tick();
  EXPECT_TRUE(drv::visible(&popup->object()));
  EXPECT_EQ(SlotIds(*popup), (Ids{1, 3, 2}));
  EXPECT_FALSE(bounty().IsBusyHero(7, 1));

  Answer(Area::Bounty, Action::Dispatch, "");
  const auto heard = testsupport::HeardClips().size();
  ASSERT_TRUE(drv::click(&popup->m_confirmButton->object()));
  Done();
  world().tick();
  const auto sent = Sent("/Bounty/Dispatch");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].fields,
            (gametest::Fields{
                {"ids", "11"}, {"heroids", "1;3;2"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(GuiManager::Instance()->Find<BountyDispatchPopup>(), nullptr);
  const auto clips = testsupport::HeardClips();
  EXPECT_NE(std::find(clips.begin() + static_cast<std::ptrdiff_t>(heard), clips.end(), "Btn_Main"),
            clips.end());
  // The quest is under way with its heroes, which are busy now.
  for (int32_t id : {1, 3, 2}) EXPECT_TRUE(bounty().IsBusyHero(7, id)) << id;
  const auto& solo = bounty().GetSoloBountyDataList();
  const auto quest = std::ranges::find_if(solo, [](const auto& q) { return q->id == 11; });
  ASSERT_NE(quest, solo.end());
  EXPECT_TRUE((*quest)->isPlayingBounty);
  EXPECT_EQ((*quest)->dispatchHeros, (std::vector<std::string>{"1", "3", "2"}));
  // Its row on the board counts down instead of offering the dispatch.
  BountyPopup* board = GuiManager::Instance()->Find<BountyPopup>();
  ASSERT_NE(board, nullptr);
  for (const auto& row : board->m_scrollContent->GetInstnaceList()) {
    if (row && row->object().active_self() && row->m_bountyData->id == 11) {
      EXPECT_FALSE(drv::visible(row->m_dispatchButtonObject.get()));
      EXPECT_TRUE(drv::visible(&row->m_progressSlider->object()));
    }
  }
}

class BountyDispatchVipTest : public BountyDispatchPopupTest {
 protected:
  void SetUp() override {
    vip = true;
    BountyDispatchPopupTest::SetUp();
  }
};

TEST_F(BountyDispatchVipTest, TheAutomaticSelectionFillsFromThePickAndThenChangesNothing) {
  BountyDispatchPopup* popup = OpenDispatch(11, BountyType::SOLO);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::visible(&popup->m_autoSelectButton->object()));
  // Hero 1 by hand; the rest from the roster's end: 4 is the unit of 1, so 3 (grade 4) counts the
  // second, and the last Fire slot takes 2.
  ASSERT_TRUE(drv::click(&popup->m_dispatchSlots[0]->object()));
  Tap(*popup, 1);
  ASSERT_TRUE(drv::click(&popup->m_autoSelectButton->object()));
  EXPECT_EQ(SlotIds(*popup), (Ids{1, 3, 2}));
  EXPECT_TRUE(popup->m_confirmButton->interactable);
  const auto selects = [] {
    return std::ranges::count(testsupport::HeardClips(), std::string("Effect_Select"));
  };
  const auto before = selects();
  ASSERT_TRUE(drv::click(&popup->m_autoSelectButton->object()));
  EXPECT_EQ(SlotIds(*popup), (Ids{1, 3, 2}));
  EXPECT_EQ(selects(), before);
}

TEST_F(BountyDispatchPopupTest, ATeamQuestTakesASupportHeroInItsLastSlot) {
  BountyDispatchPopup* popup = OpenDispatch(21, BountyType::TEAM);
  ASSERT_NE(popup, nullptr);
  // Two own slots and the support slot for three faction entries.
  EXPECT_EQ(SlotIds(*popup), (Ids{0, 0}));
  EXPECT_EQ(Ticks(*popup).size(), 3u);
  ASSERT_TRUE(drv::visible(popup->m_mercenarySlotParent.get()));
  // The support picker lists the free support heroes only (78 is away, 79 Light), with their
  // owners' names.
  ASSERT_TRUE(drv::click(&popup->m_mercenarySlot->object()));
  EXPECT_EQ(RowIds(*popup), (Ids{77}));
  EXPECT_EQ(Rows(*popup)[0]->m_playerName->GetText(), "Ann");
  Tap(*popup, 77);
  EXPECT_EQ(popup->m_mercenarySlot->m_bountyHero->heroid, 77);
  EXPECT_EQ(popup->m_dispatchRequireCountText->GetText(), "1/1");
  EXPECT_FALSE(popup->m_confirmButton->interactable);  // the own slots are empty
  // The own slots take two heroes of faction 1, beside the support hero of faction 2.
  ASSERT_TRUE(drv::click(&popup->m_dispatchSlots[0]->object()));
  Tap(*popup, 1);
  Tap(*popup, 2);
  EXPECT_EQ(ToastAfter([&] { Tap(*popup, 3); }),
            BountyDispatchPopup::kNotMatchedKey);  // no own slot left
  EXPECT_EQ(SlotIds(*popup), (Ids{1, 2}));
  EXPECT_EQ(Ticks(*popup), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(popup->m_confirmButton->interactable);
  Answer(Area::Bounty, Action::Dispatch, "");
  ASSERT_TRUE(drv::click(&popup->m_confirmButton->object()));
  Done();
  world().tick();
  const auto sent = Sent("/Bounty/Dispatch");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fields, (gametest::Fields{{"ids", "21"},
                                              {"heroids", "1;2;9001.77"},
                                              {"token", std::string(nettest::kToken)}}));
  EXPECT_TRUE(bounty().IsBusyHero(9001, 77));
  EXPECT_EQ(GuiManager::Instance()->Find<BountyDispatchPopup>(), nullptr);
}

}  // namespace
