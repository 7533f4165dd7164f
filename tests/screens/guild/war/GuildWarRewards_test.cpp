// The guild war's reward tables: the season's tiers with their medals, bounds and guild points
// and the guild's own tier, the members' contribution places with the player's own place and the
// place rewards in the row's slots, and the detail popup's place and reward pages.

#include "screens/guild/war/GuildWarRewards.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GuildScreenFixture.h"
#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "support/AudioClips.h"
#include "support/ClockFixture.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/GuildWarTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace D = ZKShare::Define;

// The id also makes the nickname, so 7 becomes "m7". The tests use 7 for the logged-in player and
// 30 for another member.
Shared<D::SContribution> Contributor(int64_t id, int32_t score) {
  auto c = std::make_shared<D::SContribution>();
  c->playerid = id;
  c->nickname = "m" + std::to_string(id);
  c->warcb = score;
  return c;
}

// Five tiers, each with its own reward group, and a guild placed in tier 4. Tier indices count
// from 1 and list rows from 0, so tier 4 is row 3 in the checks below.
class GuildWarRewardScreens : public guildscreentest::GuildScreenTest {
 protected:
  void SetUp() override {
    GuildScreenTest::SetUp();
    GuildWarRewards::Register();
    auto group = registrytest::MakeMinimalGroup();
    group->GuildWarRankTable = std::make_shared<TableData::GuildWarRankTable>();
    // The type decides how the count is written as a bound: "Range" with 10 shows "10%", "Rank"
    // with 50 shows "50". The first three tiers show medals instead. The last tier has 0 points so
    // that the hidden points area is covered too.
    const struct {
      int index;
      const char* type;
      int count, points;
      const char* rewards;
    } tiers[] = {{1, "Rank", 1, 900, "T1"},
                 {2, "Rank", 2, 700, "T2"},
                 {3, "Rank", 3, 500, "T3"},
                 {4, "Range", 10, 300, "T4"},
                 {5, "Rank", 50, 0, "T5"}};
    for (const auto& t : tiers) {
      auto row = registrytest::AddRow(group->GuildWarRankTable);
      row->Index = t.index;
      row->RankType = t.type;
      row->RankCount = t.count;
      row->GuildPointReward = t.points;
      row->GuildArenaRankRewardGroup = t.rewards;
    }
    group->GuildWarRankRewardTable = std::make_shared<TableData::GuildWarRankRewardTable>();
    for (const char* name : {"T1", "T2", "T3", "T4", "T5"}) {
      auto row = registrytest::AddRow(group->GuildWarRankRewardTable);
      row->GuildArenaRankRewardGroup = name;
      // Only the first two of the 55 places get rewards; the others stay empty.
      row->RankNReward.resize(55);
      // Place 1: six rewards (more than a row's four slots); place 2: one.
      row->RankNReward[0] =
          "CURRENCY,GOLD,1,CURRENCY,STAR,2,CURRENCY,GOLD,3,CURRENCY,STAR,4,CURRENCY,GOLD,5,"
          "CURRENCY,STAR,6";
      // The second character of the name is the tier's digit, so T4 pays 44 gold for place 2 and
      // the other groups pay 11.
      row->RankNReward[1] = std::string("CURRENCY,GOLD,") + (name[1] == '4' ? "44" : "11");
    }
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    LogIn();
    TimeManager::Instance()->SetBaseTime(testsupport::At(2024, 2, 20, 12));
    GuildManager& g = *GuildManager::Instance();
    g.guildWarInfomation = GuildWarInfomation{};
    // The reward index picks the tier to highlight, here the one with Index 4. The guild's rank is
    // a separate value, and the own row shows it raised by one: 3 becomes 4.
    g.guildWarInfomation.rewardIndex = 4;
    g.guildWarInfomation.guildRank = 3;
  }
  static std::string Text(const LocalizeString* l) { return l ? l->GetText() : ""; }
  static bool Shown(const engine::Component* c) { return c && c->object().active_self(); }
  static bool Shown(const engine::SceneObject* o) { return o && o->active_self(); }
  // Counts the slots that are active, not the rewards in the table. A place with more rewards than
  // slots therefore gives the number of slots.
  static size_t SlotsShown(const GuildWarRewardDetailEntity& row) {
    size_t n = 0;
    for (const auto& slot : row.m_liRewardSlot) n += Shown(slot.get());
    return n;
  }
  // Opens the popup for reward index 4 and runs one frame before the rows are read. A null list is
  // allowed for tests that need only the tier page. The popup is checked with EXPECT because
  // ASSERT cannot be used in a function that returns a value, so callers test the pointer
  // themselves.
  GuildWarRewardPopup* Open(SharedList<Shared<D::SContribution>> list) {
    auto* popup =
        GuiManager::Instance()->Show<GuildWarRewardPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitializePopup(4, std::move(list));
    world().tick();
    return popup;
  }
};

TEST_F(GuildWarRewardScreens, TheTierPageShowsMedalsBoundsPointsAndTheGuildsTier) {
  GuildWarRewardPopup* popup = Open(nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(popup->m_rewardParent.get()));
  EXPECT_FALSE(Shown(popup->m_rankParent.get()));
  // An empty medal text means that the row shows its bound instead; the loop uses it to choose
  // which of the two to check.
  const struct {
    int row;
    const char* medal;
    const char* bound;
    bool points, selected;
  } cases[] = {{0, "1Rank1", "", true, false},
               {2, "3Rank1", "", true, false},
               {3, "", "10%", true, true},    // the guild's tier (reward index 4)
               {4, "", "50", false, false}};  // no guild points
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    GuildWarRewardEntity* row = popup->m_ScrollContent->GetInstance(c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->m_RankIcon.get()), c.medal[0] != '\0');
    if (c.medal[0] != '\0') {
      EXPECT_EQ(row->m_RankIcon->GetImageName(), c.medal);
    } else {
      EXPECT_EQ(Text(row->m_RankCount.get()), c.bound);
    }
    // The points area follows the tier's guild points: the 300 of tier 4 show it, the 0 of tier 5
    // hides it.
    EXPECT_EQ(Shown(row->m_PointParent.get()), c.points);
    EXPECT_EQ(Shown(row->m_Selected.get()), c.selected);
  }
  // The guild's own tier row: position guildRank + 1, the tier of the reward index.
  EXPECT_EQ(popup->currentRankTableData->Index, 4);
  EXPECT_EQ(popup->m_MyRank->nRankIndex, 4);
  // The highlight marks the guild's tier within the list. The separate own row stands for the same
  // tier but stays without it.
  EXPECT_FALSE(Shown(popup->m_MyRank->m_Selected.get()));
  // Toggle 0 rebuilds the tier page even when it was on already.
  popup->m_liToggles[1]->set_is_on(true);
  EXPECT_TRUE(Shown(popup->m_rankParent.get()));
  popup->InitializePopup(4, nullptr);
  EXPECT_TRUE(Shown(popup->m_rewardParent.get()));
  EXPECT_FALSE(Shown(popup->m_rankParent.get()));
}

TEST_F(GuildWarRewardScreens, TheContributionPageShowsThePlacesAndThePlayersOwn) {
  // The list's order gives the places: member 30 is first and the player second. The scores fall
  // in the same order, 90 and then 40.
  auto list = MakeSharedList<Shared<D::SContribution>>();
  list->push_back(Contributor(30, 90));
  list->push_back(Contributor(7, 40));
  GuildWarRewardPopup* popup = Open(list);
  ASSERT_NE(popup, nullptr);
  // The places are read only after this switch and one more frame, since the popup opens on the
  // tier page.
  popup->m_liToggles[1]->set_is_on(true);
  world().tick();
  GuildWarRewardDetailEntity* first = popup->m_ScrollContent_Rank->GetInstance(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_rankIcon->GetImageName(), "1Rank1");
  EXPECT_EQ(Text(first->m_nickname.get()), "m30");
  EXPECT_EQ(Text(first->m_score.get()), "90");
  EXPECT_EQ(SlotsShown(*first), 4u);  // six rewards, four slots
  GuildWarRewardDetailEntity* own = popup->m_MyContributionRank.get();
  // The own row looks the player up in the list, finds id 7 at position 1 and so shows the medal
  // of place 2. That place has a single reward in the table, hence one slot.
  EXPECT_EQ(own->m_rankIcon->GetImageName(), "2Rank1");
  EXPECT_EQ(Text(own->m_nickname.get()), "m7");
  ASSERT_EQ(SlotsShown(*own), 1u);

  // Without the player: place "----", no profile, no rewards.
  auto others = MakeSharedList<Shared<D::SContribution>>();
  others->push_back(Contributor(30, 90));
  popup->InitializePopup(4, others);
  // Switching off first makes the next line a real change of the toggle, so the page is built
  // again from the new list.
  popup->m_liToggles[1]->set_is_on(false);
  popup->m_liToggles[1]->set_is_on(true);
  // This is the row that showed "m7" with a medal and one slot just before, so the player's
  // absence must clear all of it and not merely skip the update.
  EXPECT_EQ(Text(own->m_rankCount.get()), "----");
  EXPECT_FALSE(Shown(own->m_profileParent.get()));
  EXPECT_EQ(SlotsShown(*own), 0u);
}

TEST_F(GuildWarRewardScreens, TheDetailShowsATiersPlacesOrItsRewards) {
  // The popup itself is opened without a list, so the places in the detail come from the guild
  // manager. The player is the only contributor there and therefore has place 1.
  GuildManager::Instance()->guildWarContributionlist = MakeSharedList<Shared<D::SContribution>>();
  GuildManager::Instance()->guildWarContributionlist->push_back(Contributor(7, 3));
  GuildManager::Instance()->guildWarContributionRewardIndex = 4;
  GuildWarRewardPopup* popup = Open(nullptr);
  ASSERT_NE(popup, nullptr);
  // The guild's own tier opens its places, another tier its rewards.
  GuildWarRewardEntity* own = popup->m_ScrollContent->GetInstance(3);
  ASSERT_NE(own, nullptr);
  // The same handler serves each tier row and chooses the page by the tier: row 3 is the guild's
  // own tier 4, so the member places open.
  own->OnClick_RewardDetailSelf();
  auto* detail = GuiManager::Instance()->Find<GuildWarRewardDetailPopup>();
  ASSERT_NE(detail, nullptr);
  world().tick();
  EXPECT_TRUE(Shown(detail->m_rankParent.get()));
  EXPECT_FALSE(Shown(detail->m_rewardParent.get()));
  EXPECT_EQ(detail->rewardInfo->GuildArenaRankRewardGroup, "T4");
  EXPECT_EQ(detail->m_myRankEntity->m_rankIcon->GetImageName(), "1Rank1");
  // The detail popup is still open and the same pointer is checked afterwards, so the second
  // choice must replace both the tier and the visible page.
  popup->m_ScrollContent->GetInstance(0)->OnClick_RewardDetailSelf();
  world().tick();
  EXPECT_TRUE(Shown(detail->m_rewardParent.get()));
  EXPECT_EQ(detail->rewardInfo->GuildArenaRankRewardGroup, "T1");
  // Row 1 is place 2, which reads the second entry of group T1: one reward and one filled slot.
  // The rewards page lists places without members, so the profile stays hidden.
  GuildWarRewardDetailEntity* second = detail->m_scrollContent_Reward->GetInstance(1);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(Shown(second->m_rankCount.get()));  // a medal place
  EXPECT_EQ(second->m_rankIcon->GetImageName(), "2Rank1");
  EXPECT_FALSE(Shown(second->m_profileParent.get()));
  EXPECT_EQ(SlotsShown(*second), 1u);
}

}  // namespace
