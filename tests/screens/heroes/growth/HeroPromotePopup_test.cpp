// The promotion popup against the loopback game server: a row tap's cases (not a material, a
// locked feed, the main again, a hero at its highest grade), the feed places filling in order and
// closing up when a feed leaves, the promote button's gates, the confirmation's values and its
// single promotion request, the warning before feeding a hero of another type that starts high,
// and the list rebuilt after the reply.

#include "screens/heroes/growth/HeroPromotePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "screens/heroes/ui/HeroScreenFixture.h"
#include "tables/rows/ClientConfigTables.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;

constexpr const char* kFrame = "Front/HeroPromotePopup/Frame/";
constexpr int32_t kOtherType = 200;  // a second hero type of another faction, starting at grade 4

class HeroPromotePopupTest : public HeroScreenTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    // Grade 3 asks for two grade-3 copies of the same type, grade 4 for one grade-4 hero of the
    // same faction.
    auto three =
        std::make_shared<TableData::TableData_Unitgradelv>(*group.UnitGradeLVTable->List.back());
    group.UnitGradeLVTable->List.back() = three;
    three->Upgradable = true;
    three->CostType = "SameUnit";
    three->CostGrade = 3;
    three->CostQTY = 2;
    auto four = registrytest::AddRow(group.UnitGradeLVTable);
    four->Grade = 4;
    four->MaxLV = 30;
    four->Upgradable = true;
    four->CostType = "SameFaction";
    four->CostGrade = 4;
    four->CostQTY = 1;
    auto other = registrytest::AddRow(group.UnitBaseTable);
    other->ID = kOtherType;
    other->OriginUnitID = kOtherType;
    other->Enable = true;
    other->UnitType = "HERO";
    other->MaxGrade = 15;
    other->INITGrade = 4;
    // A second copy may not pass grade 8 (the highest-grade copy here is above it).
    auto overlap = registrytest::AddRow(group.ConfigTable);
    overlap->Name = "Hero.Grade.Overlap";
    overlap->Value = "SS";
  }

  void SetUp() override {
    HeroScreenTest::SetUp();
    HeroPromotePopup::Register();
    HeroPromoteInfoPopup::Register();
    // 7 the fixture's hero; 8, 9, 15 and the locked 10 its copies; 11 another type; 12 a copy at
    // the highest grade; 13 and 14 grade-4 heroes of the fixture's type and of the other type.
    std::vector<Shared<SHero>> roster{hero, MakeHero(8, 100, 3), MakeHero(9, 100, 3),
                                      MakeHero(10, 100, 3), MakeHero(11, kOtherType, 3),
                                      MakeHero(12, 100, 15), MakeHero(13, 100, 4),
                                      MakeHero(14, kOtherType, 4), MakeHero(15, 100, 3)};
    roster[3]->locking = true;
    HeroManager::Instance()->SetHeroList(
        std::make_shared<std::vector<Shared<SHero>>>(std::move(roster)));
    popup = GuiManager::Instance()->Show<HeroPromotePopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(RunSeconds(0.1));
  }

  HeroPromoteInvenlView& view() { return *popup->m_cHeroPromoteInvenView; }
  // Taps the row showing the hero.
  bool Tap(int32_t heroId) {
    const auto& rows = view().m_rows;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]->object().active_self() && rows[i]->m_shero &&
          rows[i]->m_shero->heroid == heroId) {
        const bool ok = drv::click(std::string(kFrame) + "List/Row" + std::to_string(i) +
                                   "/Cache/Button/LongPress");
        RunSeconds(0.05);
        return ok;
      }
    }
    ADD_FAILURE() << "no row shows hero " << heroId;
    return false;
  }
  bool Click(const std::string& path) {
    const bool ok = drv::click(std::string(kFrame) + path);
    RunSeconds(0.05);
    return ok;
  }
  std::vector<int32_t> Shown() {
    std::vector<int32_t> ids;
    for (const PromoteSHero& e : view().ShownList()) ids.push_back(e.sHero->heroid);
    return ids;
  }
  // Each active feed place as "hero id:kind".
  std::vector<std::string> Places() {
    std::vector<std::string> out;
    for (const auto& place : view().m_cFeedSlotSubTarget) {
      if (!place->object().active_self()) continue;
      out.push_back(std::to_string(place->m_shero ? place->m_shero->heroid : 0) + ":" +
                    std::to_string(static_cast<int>(place->m_slotType)));
    }
    return out;
  }
  std::vector<std::string> PromoteRequests() {
    std::vector<std::string> out;
    for (const auto& got : game_.requests()) {
      if (got.path != "/Hero/Promote") continue;
      std::string line;
      for (const auto& [k, v] : got.fields) {
        if (k != "token") line += k + "=" + v + " ";
      }
      out.push_back(line);
    }
    return out;
  }

  HeroPromotePopup* popup = nullptr;
};

TEST_F(HeroPromotePopupTest, TheListIsSortedAndAMainNarrowsItToItsFeeds) {
  // Promotable first, then grade descending and type ascending; the highest grade and the
  // copy-less other type cannot be promoted.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{13, 14, 7, 8, 9, 10, 15, 12, 11}));
  ASSERT_TRUE(Tap(7));
  EXPECT_EQ(view().GetTargetSHero()->heroid, 7);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{7, 8, 9, 10, 15}));
  // Two places wait for copies of the main, half transparent.
  EXPECT_EQ(Places(), (std::vector<std::string>{"7:1", "7:1"}));
}

TEST_F(HeroPromotePopupTest, ARowTapTakesTheFirstCaseThatApplies) {
  struct Case {
    const char* what;
    int32_t main;  // 0: no main chosen first
    int32_t tapped;
    const char* toast;  // "" for none
    int32_t mainAfter;  // 0: no main after the tap
  };
  const Case cases[] = {
      {"a locked copy as a feed", 7, 10, HeroPromoteInvenlView::kLocked, 7},
      {"the main again clears everything", 7, 7, "", 0},
      {"a copy feeds the main", 7, 8, "", 7},
      {"a locked hero may be the main", 0, 10, "", 10},
      {"a hero at its highest grade", 0, 12, HeroPromoteInvenlView::kMaxGrade, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view().ClearSlotInven(false);
    GuiManager::Instance()->Hide<ToastMessagePopup>();
    if (c.main) {
      ASSERT_TRUE(Tap(c.main));
    }
    ASSERT_TRUE(Tap(c.tapped));
    EXPECT_EQ(Toast(), c.toast);
    const auto& main = view().GetTargetSHero();
    EXPECT_EQ(main ? main->heroid : 0, c.mainAfter);
  }
}

TEST_F(HeroPromotePopupTest, AnUnusableRowNamesItselfNotAMaterial) {
  ASSERT_TRUE(Tap(7));
  // The list with a main holds only its possible feeds, so a row is made unusable by hand.
  HeroPromoteMaterialSlot* row = nullptr;
  for (const auto& r : view().m_rows) {
    if (r->m_shero && r->m_shero->heroid == 8) row = r.get();
  }
  ASSERT_NE(row, nullptr);
  row->SetUnAble(true);
  ASSERT_TRUE(Tap(8));
  EXPECT_EQ(Toast(), HeroPromoteInvenlView::kNotMaterial);
  EXPECT_TRUE(view().GetFeedsHero().empty());
}

TEST_F(HeroPromotePopupTest, FeedPlacesFillInOrderAndCloseUpWhenAFeedLeaves) {
  ASSERT_TRUE(Tap(7));
  ASSERT_TRUE(Tap(8));
  // Every place is refilled showing the hero just added, then the feeds are written in order.
  EXPECT_EQ(Places(), (std::vector<std::string>{"8:0", "8:1"}));
  ASSERT_TRUE(Tap(9));
  EXPECT_EQ(Places(), (std::vector<std::string>{"8:0", "9:0"}));
  EXPECT_EQ(view().GetPromoteFeeds(), (std::vector<int32_t>{8, 9}));
  ASSERT_TRUE(Tap(8));  // 8 leaves: 9 moves into the first place
  EXPECT_EQ(Places(), (std::vector<std::string>{"9:0", "8:1"}));
  ASSERT_TRUE(Tap(8));
  EXPECT_EQ(view().GetPromoteFeeds(), (std::vector<int32_t>{9, 8}));
  // Tapping a filled place removes its feed; an empty place tells what it needs.
  ASSERT_TRUE(Click("Places/Feed0/Cache/Button/LongPress"));
  EXPECT_EQ(view().GetPromoteFeeds(), (std::vector<int32_t>{8}));
  ASSERT_TRUE(Click("Places/Feed1/Cache/Button/LongPress"));
  EXPECT_EQ(Toast(), HeroPromoteInvenlView::kNeedSame);
}

TEST_F(HeroPromotePopupTest, TheThirdFeedOfATwoFeedMainIsRefused) {
  ASSERT_TRUE(Tap(7));
  ASSERT_TRUE(Tap(8));
  ASSERT_TRUE(Tap(9));
  ASSERT_TRUE(Tap(15));
  EXPECT_EQ(Toast(), HeroPromoteInvenlView::kAllSelected);
  EXPECT_EQ(view().GetPromoteFeeds(), (std::vector<int32_t>{8, 9}));
}

TEST_F(HeroPromotePopupTest, ThePromoteButtonNeedsEveryFeedThenConfirmsAndSends) {
  ASSERT_TRUE(Click("Promote"));
  EXPECT_EQ(Toast(), HeroPromotePopup::kNoFeeds) << "no main";
  ASSERT_TRUE(Tap(7));
  ASSERT_TRUE(Tap(8));
  ASSERT_TRUE(Click("Promote"));
  EXPECT_EQ(Toast(), HeroPromotePopup::kNoFeeds) << "one of two feeds";
  EXPECT_EQ(GuiManager::Instance()->Find<HeroPromoteInfoPopup>(), nullptr);
  ASSERT_TRUE(Tap(9));
  ASSERT_TRUE(Click("Promote"));
  auto* info = GuiManager::Instance()->Find<HeroPromoteInfoPopup>();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->object().active_self());
  EXPECT_FALSE(info->m_bUseHighUnit);
  // Each side shows its grade's highest level.
  EXPECT_EQ(info->m_cHeroPromoteInfoView->m_sGradeView_Bef.cMaxLevel->GetText(), "20");
  EXPECT_EQ(info->m_cHeroPromoteInfoView->m_sGradeView_Aft.cMaxLevel->GetText(), "30");
  Answer(gametest::Area::Hero, gametest::Action::Promote,
         R"("heroid":7,"grade":4,"feedidlist":[8,9])");
  ASSERT_TRUE(drv::click("Front/HeroPromoteInfoPopup/Frame/Promote"));
  Done();
  world().tick();
  EXPECT_EQ(PromoteRequests(), (std::vector<std::string>{"heroid=7 feedheroids=8;9 "}));
  EXPECT_FALSE(info->object().active_self());
  // The reply clears the choice and rebuilds the list from the new roster.
  EXPECT_EQ(view().GetTargetSHero(), nullptr);
  EXPECT_EQ(HeroManager::Instance()->FindHerobyHeroID(7)->grade, 4);
  const auto shown = Shown();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), 8), 0);
}

TEST_F(HeroPromotePopupTest, AHighStartingFeedOfAnotherTypeAsksFirst) {
  auto* info = GuiManager::Instance()->Show<HeroPromoteInfoPopup>(GuiManager::ELayerType::Front,
                                                                   true);
  ASSERT_NE(info, nullptr);
  const auto main = HeroManager::Instance()->FindHerobyHeroID(13);
  struct Case {
    int32_t feed;
    bool warns;
  };
  for (const Case& c : {Case{14, true}, Case{7, false}}) {
    SCOPED_TRACE(c.feed);
    info->Init(main, {HeroManager::Instance()->FindHerobyHeroID(c.feed)});
    EXPECT_EQ(info->m_bUseHighUnit, c.warns);
  }
  info->Init(main, {HeroManager::Instance()->FindHerobyHeroID(14)});
  ASSERT_TRUE(drv::click("Front/HeroPromoteInfoPopup/Frame/Promote"));
  RunSeconds(0.1);
  EXPECT_TRUE(PromoteRequests().empty()) << "the warning box asks before any request";
}

}  // namespace
