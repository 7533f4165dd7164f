// The support heroes against the loopback game server, worked through the UI driver from the
// bounty board: the support button fetches the list (Bounty/Supporter) and shows six rows, the
// registered heroes first; who is using a hero decides its help text and whether it can be
// released; an empty row opens the selection of an own hero of the four elemental factions, the
// choice is registered (Bounty/SetSupporter) and the list redraws; release sends
// Bounty/ReleaseSupporter.

#include "screens/bounty/BountySupportPopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "content/heroes/HeroManager.h"
#include "engine/ui/driver.h"
#include "net/NetTestSupport.h"
#include "screens/bounty/BountyPopup.h"
#include "screens/bounty/BountyScreensTest.h"
#include "support/TableGroups.h"
#include "tables/rows/UnitTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Ids = std::vector<int32_t>;

// Units 100 (faction 1), 200 (2), 300 (3), 500 (Light). Roster, in its order: 1 (unit 100),
// 2 (200), 3 (500, Light), 4 (100), 5 (300).
class BountySupportTest : public bountytest::BountyScreensTest {
 protected:
  void AddTables(TableData::TableGroup& group) override {
    for (int32_t faction : {1, 2, 3, 5}) {
      auto unit = registrytest::AddRow(group.UnitBaseTable);
      unit->Index = unit->ID = faction * 100;
      unit->UnitType = "HERO";
      unit->Enable = true;
      unit->FactionID = faction;
      unit->Name = "unit_name_" + std::to_string(faction);
    }
  }
  void SetUp() override {
    BountyScreensTest::SetUp();
    std::vector<Shared<D::SHero>> roster;
    for (auto [id, faction] : {std::tuple{1, 1}, {2, 2}, {3, 5}, {4, 1}, {5, 3}}) {
      auto h = std::make_shared<D::SHero>();
      h->heroid = id;
      h->tableid = faction * 100;
      h->factionid = faction;
      h->grade = 14;
      h->level = 30 - id;  // the roster sorts by level, highest first: ids in order
      roster.push_back(h);
    }
    HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<D::SHero>>>(roster));
  }

  // Opens the board, presses the support button and answers with these registered heroes.
  BountyDispatchSupportPopup* OpenSupport(const std::string& supporters) {
    BountyPopup* board = BountyScreensTest::OpenBoard(R"("level":1,"quests":[])");
    if (!board) return nullptr;
    Answer(Area::Bounty, Action::Supporter, R"("supporters":[)" + supporters + "]");
    EXPECT_TRUE(drv::click(board->m_bountyTopMenu->object().find_child("Support")));
    Done();
    world().tick();
    return GuiManager::Instance()->Find<BountyDispatchSupportPopup>();
  }
  template <class L>
  static auto Rows(L& list) {
    using Row = std::remove_pointer_t<decltype(list.GetInstnaceList()[0].get())>;
    std::vector<std::tuple<float, float, Row*>> rows;
    for (const auto& row : list.GetInstnaceList()) {
      if (!row || !row->object().active_self()) continue;
      const engine::ui::Rect r = drv::world_rect(&row->object());
      rows.emplace_back(-r.y, r.x, row.get());
    }
    std::ranges::sort(rows, [](const auto& a, const auto& b) {
      return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::vector<Row*> out;
    for (const auto& r : rows) out.push_back(std::get<2>(r));
    return out;
  }
  // The heroes of the support list's rows, 0 for an empty row.
  static Ids SupportIds(BountyDispatchSupportPopup& popup) {
    Ids ids;
    for (BountyDispatchSupportEntity* row : Rows(*popup.m_scrollContent))
      ids.push_back(row->IsEmpty() ? 0 : row->m_sBountyHero->heroid);
    return ids;
  }
  static Ids SelectIds(BountyDispatchSupportSelectPopup& popup) {
    Ids ids;
    for (HeroSlotBounty* row : Rows(*popup.m_scrollContent))
      ids.push_back(row->m_bountyHero ? row->m_bountyHero->heroid : -1);
    return ids;
  }
  static HeroSlotBounty* SelectRow(BountyDispatchSupportSelectPopup& popup, int32_t heroId) {
    for (HeroSlotBounty* row : Rows(*popup.m_scrollContent))
      if (row->m_bountyHero && row->m_bountyHero->heroid == heroId) return row;
    ADD_FAILURE() << "no row of hero " << heroId;
    return nullptr;
  }
  static bool Shaded(HeroSlotBounty* row) { return drv::visible(&row->Cache()->m_Shade->object()); }
  static bool Selected(HeroSlotBounty* row) { return drv::visible(row->Cache()->m_Selected.get()); }
};

TEST_F(BountySupportTest, WhoUsesAHeroDecidesItsHelpTextAndWhetherItCanBeReleased) {
  BountyDispatchSupportPopup* popup =
      OpenSupport(R"({"heroid":1,"tableid":100,"grade":14},)"
                  R"({"heroid":2,"tableid":200,"grade":14,"helpnick":""},)"
                  R"({"heroid":4,"tableid":100,"grade":14,"helpnick":"Ann"})");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(SupportIds(*popup), (Ids{1, 2, 4, 0, 0, 0}));
  EXPECT_EQ(popup->m_descText->paramList, (std::vector<std::string>{"3", "6"}));
  struct Case {
    int32_t hero;
    const char* key;
    std::optional<std::vector<std::string>> params;
    bool releasable;
  } cases[] = {
      {1, BountyDispatchSupportEntity::kRestKey, std::nullopt, true},  // resting
      {2, BountyDispatchSupportEntity::kInUseKey, std::vector<std::string>{""},
       true},  // empty name
      {4, BountyDispatchSupportEntity::kInUseKey, std::vector<std::string>{"Ann"}, false},
  };
  const auto rows = Rows(*popup->m_scrollContent);
  for (const Case& c : cases) {
    auto it = std::ranges::find_if(
        rows, [&](auto* r) { return !r->IsEmpty() && r->m_sBountyHero->heroid == c.hero; });
    ASSERT_NE(it, rows.end()) << c.hero;
    BountyDispatchSupportEntity& row = **it;
    EXPECT_EQ(row.m_helpInfoText->key, c.key) << c.hero;
    EXPECT_EQ(row.m_helpInfoText->paramList.value_or(std::vector<std::string>{}),
              c.params.value_or(std::vector<std::string>{}))
        << c.hero;
    EXPECT_EQ(drv::visible(row.m_releaseButtonObject.get()), c.releasable) << c.hero;
    EXPECT_TRUE(drv::visible(row.m_heroInfoParentObject.get())) << c.hero;
    EXPECT_FALSE(drv::visible(row.m_emptyInfoObject.get())) << c.hero;
  }
  EXPECT_EQ(rows[0]->m_heroNameText->key, "unit_name_1");
  // An empty row: its text, no details, no release.
  EXPECT_TRUE(drv::visible(rows[3]->m_emptyInfoObject.get()));
  EXPECT_FALSE(drv::visible(rows[3]->m_heroInfoParentObject.get()));
  EXPECT_FALSE(drv::visible(rows[3]->m_releaseButtonObject.get()));
}

TEST_F(BountySupportTest, AnEmptyRowRegistersTheChosenHeroAndReleaseWithdrawsOne) {
  BountyDispatchSupportPopup* popup =
      OpenSupport(R"({"heroid":1,"tableid":100,"grade":14},{"heroid":2,"tableid":200,"grade":14})");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Sent("/Bounty/Supporter").size(), 1u);
  EXPECT_EQ(SupportIds(*popup), (Ids{1, 2, 0, 0, 0, 0}));
  EXPECT_EQ(popup->m_descText->key, BountyDispatchSupportPopup::kDescKey);
  EXPECT_EQ(popup->m_descText->paramList, (std::vector<std::string>{"2", "6"}));

  // The last empty row opens the selection: every hero of factions 1 to 4 in roster order, never
  // the Light one; the registered ones shaded; nothing chosen, so the register button is off.
  ASSERT_TRUE(drv::click(&Rows(*popup->m_scrollContent)[5]->GetHeroSlotBounty()->object()));
  auto* select = GuiManager::Instance()->Find<BountyDispatchSupportSelectPopup>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(SelectIds(*select), (Ids{1, 2, 4, 5}));
  for (auto [hero, shaded] : {std::pair{1, true}, {2, true}, {4, false}, {5, false}})
    EXPECT_EQ(Shaded(SelectRow(*select, hero)), shaded) << hero;
  EXPECT_FALSE(select->m_dispatchButton->interactable);
  HeroPropertySlotWindow& filter = *select->m_heroPropertySlotWindow;
  for (PropertyType hidden : {PropertyType::Light, PropertyType::Dark})
    EXPECT_FALSE(drv::visible(&filter.m_liHeroPropertySlot[static_cast<size_t>(hidden)]->object()));
  // A faction filter lists that faction's heroes; None again all four factions.
  struct Filter {
    PropertyType type;
    Ids ids;
  } filters[] = {
      {PropertyType::Fire, {1, 4}}, {PropertyType::Water, {}}, {PropertyType::Natrue, {5}}};
  for (const Filter& f : filters) {
    ASSERT_TRUE(drv::click(&filter.m_liHeroPropertySlot[static_cast<size_t>(f.type)]->object()));
    EXPECT_EQ(SelectIds(*select), f.ids) << static_cast<int32_t>(f.type);
    EXPECT_EQ(drv::visible(&select->m_emptyText->object()), f.ids.empty());
  }
  ASSERT_TRUE(drv::click(&filter.m_liHeroPropertySlot[0]->object()));
  EXPECT_EQ(SelectIds(*select), (Ids{1, 2, 4, 5}));

  // A registered hero is not chosen; a second choice replaces the first.
  ASSERT_TRUE(drv::click(&SelectRow(*select, 1)->object()));
  EXPECT_EQ(select->m_selectHero, nullptr);
  ASSERT_TRUE(drv::click(&SelectRow(*select, 4)->object()));
  ASSERT_TRUE(drv::click(&SelectRow(*select, 5)->object()));
  ASSERT_NE(select->m_selectHero, nullptr);
  EXPECT_EQ(select->m_selectHero->heroid, 5);
  EXPECT_FALSE(Selected(SelectRow(*select, 4)));
  EXPECT_TRUE(Selected(SelectRow(*select, 5)));
  EXPECT_TRUE(select->m_dispatchButton->interactable);

  // Registered: the selection closes and the list shows the third hero.
  Answer(Area::Bounty, Action::SetSupporter, "");
  ASSERT_TRUE(drv::click(&select->m_dispatchButton->object()));
  Done();
  world().tick();
  const auto set = Sent("/Bounty/SetSupporter");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].fields,
            (gametest::Fields{{"heroid", "5"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_FALSE(drv::visible(&select->object()));
  EXPECT_EQ(select->m_selectHero, nullptr);
  EXPECT_EQ(SupportIds(*popup), (Ids{1, 2, 5, 0, 0, 0}));
  EXPECT_EQ(popup->m_descText->paramList, (std::vector<std::string>{"3", "6"}));

  // Release: the hero leaves and the list redraws.
  Answer(Area::Bounty, Action::ReleaseSupporter, "");
  ASSERT_TRUE(drv::click(Rows(*popup->m_scrollContent)[1]->m_releaseButtonObject.get()));
  Done();
  world().tick();
  const auto released = Sent("/Bounty/ReleaseSupporter");
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0].fields,
            (gametest::Fields{{"heroid", "2"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(SupportIds(*popup), (Ids{1, 5, 0, 0, 0, 0}));
}

TEST_F(BountySupportTest, AFailedRegistrationKeepsTheSelectionOpenAndTheListAsItWas) {
  BountyDispatchSupportPopup* popup = OpenSupport(R"({"heroid":1,"tableid":100,"grade":14})");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(&Rows(*popup->m_scrollContent)[1]->GetHeroSlotBounty()->object()));
  auto* select = GuiManager::Instance()->Find<BountyDispatchSupportSelectPopup>();
  ASSERT_NE(select, nullptr);
  ASSERT_TRUE(drv::click(&SelectRow(*select, 2)->object()));
  game_.answer_result(Area::Bounty, Action::SetSupporter, 5);
  ASSERT_TRUE(drv::click(&select->m_dispatchButton->object()));
  Done();
  world().tick();
  EXPECT_TRUE(drv::visible(&select->object()));
  EXPECT_EQ(SupportIds(*popup), (Ids{1, 0, 0, 0, 0, 0}));
}

}  // namespace
