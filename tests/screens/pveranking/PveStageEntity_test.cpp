// The ranked PvE stage card and stage window: the level a card shows, its bonus text, its
// top-three position, a card bound to a stage (title, sides, score, stars, grade mark) with its
// tap refused without tries, the window's cards per stage and difficulty tabs through the UI, and
// the status window's band reward, clear progress and league emblem.

#include "screens/pveranking/PveStageEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../shop/ShopScreens.h"
#include "battle/setup/BattleStageManager.h"
#include "content/items/ItemManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "model/DataStorage/DataAreas.h"
#include "net/protocol/PveRankingRecords.h"
#include "screens/pveranking/PveStageWindow.h"
#include "screens/pveranking/PveStatusWindow.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;

// These rules are static functions of their arguments, so they run without the screen fixture,
// tables or managers that the later tests set up.
TEST(PveStageCardRules, LevelBonusAndTopThree) {
  // Each row is reached grade, highest level, expected level. The result is held between 1 and the
  // highest: 0 rises to 1, because a fresh stage still offers its first level, and 4 falls back to
  // 3, because a fully cleared stage has no fourth row to show.
  const std::tuple<int32_t, int32_t, int32_t> levels[] = {
      {0, 3, 1}, {1, 3, 1}, {2, 3, 2}, {3, 3, 3}, {4, 3, 3}};
  for (auto [reached, highest, level] : levels)
    EXPECT_EQ(PveStageEntity::CardLevel(reached, highest), level) << reached;
  // The rate arrives as text and becomes a whole percentage, with exact halves going to the even
  // neighbour: 12.5 gives 12, while 13.5 gives 14 and 15.5 gives 16. Text that is not a number
  // yields no bonus text instead of a zero.
  const std::pair<const char*, std::optional<std::string>> bonuses[] = {
      {"0.125", "12%"}, {"0.155", "16%"}, {"0.5", "50%"}, {"0.135", "14%"}, {"rate", std::nullopt}};
  for (const auto& [rate, text] : bonuses) EXPECT_EQ(PveStageEntity::BonusText(rate), text) << rate;
  // The position is the zero-based index of the first equal score, so the tied 900 reports 0 and
  // 500 reports 2. The 400 is in the list, but at index 3, past the top three, and 700 matches no
  // entry.
  const std::vector<int32_t> top = {900, 900, 500, 400};
  const std::pair<int32_t, std::optional<int32_t>> positions[] = {
      {900, 0}, {500, 2}, {400, std::nullopt}, {0, std::nullopt}, {700, std::nullopt}};
  for (auto [score, position] : positions)
    EXPECT_EQ(PveStageEntity::Top3Position(top, score), position) << score;
  // A score of 0 means nothing was earned, so it takes no position even when the list itself holds
  // zeros.
  EXPECT_EQ(PveStageEntity::Top3Position({0, 0}, 0), std::nullopt);
  EXPECT_EQ(PveStageEntity::FormationSize("1,2,3"), 3);
}

class PveStageCardTest : public shopscreens::ShopScreenTest {
 protected:
  // The rows added here are the base data for each test of the fixture; expected titles, side
  // counts, reward slots and the emblem's level range below all derive from them.
  void SetUp() override {
    ShopScreenTest::SetUp();
    PveRankingTemplates::Register();
    // The two level limits become the emblem's range: one above 40 up to 60, shown as "Lv.41 ~
    // 60". The ticket id must match the tableid of the items that the ticket tests import.
    Tables({.config = {{"PveRank.Viscount_Lv", "40"},
                       {"PveRank.Count_Lv", "60"},
                       {"PveRank.TicketID", "200"}},
            .more = [](TableData::TableGroup& g) {
              // League 0: the COUNT league, its three stages on challenge 1, two reward bands.
              auto league = registrytest::AddRow(g.PveNoblityTable);
              league->idx = 0;
              league->Noblity = "Count";
              // All three slots share one challenge, so a card at any of the three indexes finds
              // the same level rows and the titles differ by level alone.
              league->Challenge1_ID = league->Challenge2_ID = league->Challenge3_ID = 1;
              // One string is one band, and a band may hold several rewards: the first fills one
              // slot, the second fills two (20 stars and 5 gold). The status window cases rely on
              // these counts.
              league->AccountReward_TN = {"CURRENCY,GOLD,10", "CURRENCY,STAR,20,CURRENCY,GOLD,5"};
              for (auto [count, reward] :
                   {std::pair{10, "CURRENCY,GOLD,1"}, std::pair{30, "CURRENCY,STAR,3"}}) {
                auto row = registrytest::AddRow(g.PveClearRewardTable);
                row->ClearCount = count;
                row->Reward = reward;
              }
              // The level is the last part of the name, so the title key a card shows reveals
              // which row it picked.
              for (int32_t level = 1; level <= 3; ++level) {
                auto row = registrytest::AddRow(g.PveChallengeTable);
                row->Challenge_ID = 1;
                row->Challenge_Lv = level;
                row->Challenge_Name = "CHALLENGE_1_" + std::to_string(level);
                // The sides are counted from these lists, three allies against two enemies, which
                // gives the "3 VS 2" expected on the card.
                row->Ally_Formation = "1,2,3";
                row->Enemy_Formation = "7,8";
              }
            }});
  }
  PveStageEntity* Card() {
    engine::SceneObject* o = engine::instantiate("UI/Slot/PveStageEntity",
                                                 &GuiManager::Instance()->FrontCanvas()->object());
    return o ? o->get_component<PveStageEntity>() : nullptr;
  }
  // Builds a stage with one entry per difficulty from 0 up to the given one, and only the last
  // carries the grade and score. Stage(2, 3, 400) has untouched entries at 0 and 1, and grade 3
  // with score 400 at 2, so a card reading the wrong difficulty shows score 0.
  static Shared<D::SPveStage> Stage(int32_t difficulty, int32_t lastedgrade, int32_t score) {
    auto stage = std::make_shared<D::SPveStage>();
    stage->difficultys = MakeSharedList<Shared<D::SPveStage::SData>>();
    for (int32_t d = 0; d <= difficulty; ++d) {
      auto entry = std::make_shared<D::SPveStage::SData>();
      if (d == difficulty) {
        entry->lastedgrade = lastedgrade;
        entry->score = score;
      }
      stage->difficultys->push_back(entry);
    }
    return stage;
  }
  // Counts stars by their image instead of by visibility, as an unlit star is told apart by the
  // picture it carries.
  static int LitStars(const PveStageEntity& card) {
    int lit = 0;
    for (const auto& star : card.m_clearMarkers) lit += star->GetImageName() == "PVE_Star1";
    return lit;
  }
};

TEST_F(PveStageCardTest, ACardShowsTheReachedLevelItsStarsAndTheGradeMark) {
  struct Case {
    int32_t lastedgrade;
    const char* title;
    int stars;
    bool grade;
  };
  // The grade names the level now open, so the stars lit are one fewer: grade 3 means levels 1 and
  // 2 are beaten. Grade 4 lies past the last level, so the title stays at level 3 while all three
  // stars and the grade mark appear.
  const Case cases[] = {{0, "CHALLENGE_1_1", 0, false},
                        {1, "CHALLENGE_1_1", 0, false},
                        {3, "CHALLENGE_1_3", 2, false},
                        {4, "CHALLENGE_1_3", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastedgrade);
    PveStageEntity* card = Card();
    ASSERT_NE(card, nullptr);
    card->InitializeEntity(Stage(2, c.lastedgrade, 900), 0, 2);
    world().tick();
    EXPECT_EQ(card->m_number, 1);
    EXPECT_EQ(card->m_titleText->key, c.title);
    EXPECT_EQ(card->m_vsText->GetText(), "3 VS 2");
    EXPECT_EQ(card->m_scoreText->GetText(), "score <color=yellow>900</color>");
    EXPECT_EQ(LitStars(*card), c.stars);
    EXPECT_EQ(card->m_gradeIcon->object().active_self(), c.grade);
    // The frame number is the difficulty plus one, here 2 + 1, and stays the same while the level
    // changes between cases.
    EXPECT_EQ(card->m_frame->GetImageName(), "PVE_Frame3");
    // Without stages there is no bonus stage today.
    EXPECT_FALSE(card->m_bonusParent->active_self());
  }
}

TEST_F(PveStageCardTest, ACardWithoutItsChallengeRowOrTriesStartsNoFight) {
  PveStageEntity* card = Card();
  ASSERT_NE(card, nullptr);
  // A stage of another difficulty list still reads level 1 of its challenge.
  card->InitializeEntity(Stage(0, 0, 0), 0, 3);
  EXPECT_EQ(card->m_scoreText->GetText(), "score <color=yellow>0</color>");
  // The click itself succeeds, since the card does take the tap; the refusal shows only in the
  // toast. No ticket was imported and no enter reply is set, so there is no try to spend.
  ASSERT_TRUE(drv::click(&card->object()));
  EXPECT_EQ(ToastKey(), PveStageEntity::kNoTries);
  // Without a stage the card stays unfilled.
  PveStageEntity* empty = Card();
  empty->InitializeEntity(nullptr, 1, 0);
  // The number comes from the index, 1 + 1, and is set even when there is no stage to read; only
  // the challenge row stays null.
  EXPECT_EQ(empty->m_number, 2);
  EXPECT_EQ(empty->m_challengeTableData, nullptr);
}

TEST_F(PveStageCardTest, TheWindowFillsACardPerStageWhileCardsLastAndRedrawsThemPerDifficulty) {
  auto info = std::make_shared<ServerProtocol::ResPveRankingEnter>();
  // Three stages meet a window built with two cards, so the third finds no card and must not
  // overrun the list. Each stage holds its grade and score at difficulty 1 only.
  info->stagelist =
      MakeSharedList<Shared<D::SPveStage>>({Stage(1, 2, 100), Stage(1, 3, 200), Stage(1, 4, 300)});
  PveRankingManager::Instance()->currentInfo = info;
  // The window opens on the stored difficulty, so this has to be set before InitializeWindow.
  DataStorage::DATA_PVERANK::SetDifficult(0);
  engine::SceneObject* root =
      engine::create_object("Stages", &GuiManager::Instance()->FrontCanvas()->object());
  engine::ui::rect_of(*root).size_delta = {1000, 1200};
  PveStageWindow* window = PveStageWindow::Build(*root, 2);
  ASSERT_EQ(window->m_liStageEntity.size(), 2u);
  window->InitializeWindow();
  world().tick();
  for (const auto& card : window->m_liStageEntity) {
    EXPECT_TRUE(card->object().active_self());
    EXPECT_EQ(card->m_difficulty, 0);
  }
  EXPECT_EQ(window->m_liStageEntity[1]->m_number, 2);
  // At difficulty 0 the stages hold no entry of their own beyond the first: level 1, no score.
  EXPECT_EQ(window->m_liStageEntity[0]->m_scoreText->GetText(), "score <color=yellow>0</color>");

  ASSERT_TRUE(drv::click("Front/Stages/Difficulty/Normal"));
  world().tick();
  // One tap on a tab must reach three places: the stored choice, the manager's current difficulty
  // and each card.
  EXPECT_EQ(DataStorage::DATA_PVERANK::GetDifficult(), 1);
  EXPECT_EQ(PveRankingManager::Instance()->m_difficulty, DefinePveRanking::DIFFICULTY::NORMAL);
  EXPECT_EQ(window->m_liStageEntity[0]->m_difficulty, 1);
  // The second card now reads entry 1 of the second stage: score 200 and grade 3, hence the level
  // 3 title.
  EXPECT_EQ(window->m_liStageEntity[1]->m_scoreText->GetText(), "score <color=yellow>200</color>");
  EXPECT_EQ(window->m_liStageEntity[1]->m_titleText->key, "CHALLENGE_1_3");
  // The manager is shared between tests, so the reply is dropped to keep it from showing up in a
  // later one.
  PveRankingManager::Instance()->currentInfo = nullptr;
}

TEST_F(PveStageCardTest, TheWindowShowsTicketsAndFreeTriesAndRedrawsThemAtTheNextFreeTry) {
  // Two free tries a day, five at most; tries accrue from midnight, and at 18:00 none has yet.
  Tables(
      {.config = {
           {"PveRank.TicketID", "200"}, {"PveRank.TryCount", "2"}, {"PveRank.TryCount.Max", "5"}}});
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-01-01T18:00:00"));
  auto ticket = std::make_shared<D::SItem>();
  ticket->tableid = 200;
  ticket->count = 3;
  ItemManager::Instance()->ImportItem(ticket);
  auto info = std::make_shared<ServerProtocol::ResPveRankingEnter>();
  info->pvefreex = *engine::DateTime::parse("2024-01-01T00:00:00");
  info->stagelist = MakeSharedList<Shared<D::SPveStage>>({});
  PveRankingManager::Instance()->currentInfo = info;
  engine::SceneObject* root =
      engine::create_object("Stages", &GuiManager::Instance()->FrontCanvas()->object());
  // No cards and an empty stage list leave only the ticket and free try texts to check.
  PveStageWindow* window = PveStageWindow::Build(*root, 0);
  window->InitializeWindow();
  world().tick();
  EXPECT_EQ(window->m_tryItemCount->GetText(), "3");
  const std::string label = "ui_localize_pverank_daily_free";
  EXPECT_EQ(window->m_freeText->GetText(), label + " <color=#3DFE33>0 / 5</color>");
  EXPECT_EQ(window->m_tooltipDesc->kDesc, "toast_pverank_daily_free");
  EXPECT_EQ(window->m_tooltipDesc->paramList, std::vector<std::string>{"5"});
  // Six hours later (and a second) the day's two tries have come: the text follows once.
  time_->set_step(60.0);
  // At 60 seconds a frame, 359 frames advance the clock from 18:00 to about 23:59, so the count
  // must still be 0. The two frames after that carry it past midnight, and the text changes
  // without another InitializeWindow.
  for (int i = 0; i < 359; ++i) world().tick();
  EXPECT_EQ(window->m_freeText->GetText(), label + " <color=#3DFE33>0 / 5</color>");
  for (int i = 0; i < 2; ++i) world().tick();
  EXPECT_EQ(window->m_freeText->GetText(), label + " <color=#3DFE33>2 / 5</color>");
  // More tries used than earned (the server's count runs below zero) leave none to show.
  info->pvefreey = 4;
  window->InitializeWindow();
  world().tick();
  EXPECT_EQ(window->m_freeText->GetText(), label + " <color=#3DFE33>0 / 5</color>");
  PveRankingManager::Instance()->currentInfo = nullptr;
}

TEST(PveStatusRules, BandRewardsAndClearProgress) {
  const std::vector<std::string> bands = {"A", "B", "C"};
  // Bands count from 1, so index 1 picks "A" and 3 picks "C"; 0, negative values and anything past
  // the last band give no reward.
  const std::pair<int32_t, std::optional<std::string>> picks[] = {
      {0, std::nullopt}, {1, "A"}, {2, "B"}, {3, "C"}, {4, std::nullopt}, {-1, std::nullopt}};
  for (auto [index, band] : picks)
    EXPECT_EQ(PveStatusWindow::BandReward(bands, index), band) << index;
  // Clears above the goal are cut to it, so 45 of 30 reads as 30. Without a goal, 99 stands in as
  // the total.
  EXPECT_EQ(PveStatusWindow::ClearProgress(30, 45), "(30/30)");
  EXPECT_EQ(PveStatusWindow::ClearProgress(30, 12), "(12/30)");
  EXPECT_EQ(PveStatusWindow::ClearProgress(std::nullopt, 12), "(12/99)");
}

TEST_F(PveStageCardTest, TheStatusWindowShowsTheBandRewardTheClearProgressAndTheEmblem) {
  struct Case {
    int32_t band, clears;
    size_t bandSlots, clearSlots;
    const char* progress;
  };
  // At 45 clears the goal of 30 is passed and no clear reward is left to show. Band 9 lies beyond
  // the league's two bands, so it shows no slot, just like band 0.
  const Case cases[] = {{2, 45, 2, 0, "(30/30)"},
                        {1, 12, 1, 1, "(12/30)"},
                        {0, 0, 0, 1, "(0/30)"},
                        {9, 0, 0, 1, "(0/30)"}};
  engine::SceneObject* root =
      engine::create_object("Status", &GuiManager::Instance()->FrontCanvas()->object());
  // One window serves all the cases, and the band slots go from two to one to none, so a slot left
  // on from the case before would be counted.
  PveStatusWindow* window = PveStatusWindow::Build(*root);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.band) + " " + std::to_string(c.clears));
    auto info = std::make_shared<ServerProtocol::ResPveRankingEnter>();
    info->rewardindex = c.band;
    info->clearcount = c.clears;
    PveRankingManager::Instance()->currentInfo = info;
    window->InitializeWindow();
    world().tick();
    size_t bandShown = 0, clearShown = 0;
    for (const auto& slot : window->m_currentRewardSlots) bandShown += slot->object().active_self();
    for (const auto& slot : window->m_clearRewardSlots) clearShown += slot->object().active_self();
    EXPECT_EQ(bandShown, c.bandSlots);
    EXPECT_EQ(clearShown, c.clearSlots);
    EXPECT_EQ(window->m_clearRewardCount->GetText(), c.progress);
  }
  // The player's own icon without gender, and the season score (no stage cleared here).
  ASSERT_NE(window->m_profileSlot.get(), nullptr);
  EXPECT_EQ(window->m_profileSlot->m_Info.type, PlayerProfileType::HIDESEX);
  EXPECT_EQ(window->m_currentScore->GetText(), "0");
  PveRankEmblemSlot* emblem = window->m_emblemSlot.get();
  ASSERT_NE(emblem, nullptr);
  EXPECT_EQ(emblem->m_level->GetText(), "Lv.41 ~ 60");
  EXPECT_EQ(emblem->m_noblityText->key, "ui_localize_pveranking_count");
  EXPECT_EQ(emblem->m_emblem->GetImageName(), "Icon_PVE_Count_Big1");
  PveRankingManager::Instance()->currentInfo = nullptr;
}

// With no enter reply set, the single ticket is what lets this tap through, in contrast to the
// refused card above.
TEST_F(PveStageCardTest, ACardWithATicketLeftSetsUpTheFightAgainstItsLevel) {
  auto ticket = std::make_shared<D::SItem>();
  ticket->tableid = 200;
  ticket->count = 1;
  ItemManager::Instance()->ImportItem(ticket);
  PveStageEntity* card = Card();
  ASSERT_NE(card, nullptr);
  card->InitializeEntity(Stage(2, 3, 400), 1, 2);
  world().tick();
  ASSERT_TRUE(drv::click(&card->object()));
  EXPECT_EQ(ToastKey(), "-");
  // The challenge number is the card's index plus one, while the difficulty handed to the battle
  // stays zero-based. Grade 3 selects the level 3 row as the opponent.
  EXPECT_EQ(PveRankingManager::Instance()->m_battleChallengeNumber, 2);
  const BattleStageManager& battle = *BattleStageManager::Instance();
  EXPECT_EQ(battle.CurrentGameMode, Battle::GameModeType::PVE_RANKING);
  ASSERT_NE(battle.CurrentPveChallengeData, nullptr);
  EXPECT_EQ(battle.CurrentPveChallengeData->Challenge_Lv, 3);
  EXPECT_EQ(battle.CurrentPveRankingDifficulty, 2);
}

}  // namespace
