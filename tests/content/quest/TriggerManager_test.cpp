// The trigger table's answers: the row that applies by kind, Main and Sub with its fallbacks, the
// titles and descriptions with their parameters and counts, the unlock rule with its guild
// exceptions and the unlock text, the go-to of the purchase kinds by the cash shop's tab table and
// of the other kinds by the row's destination, and the hooks the manager installs for the trigger
// judges.

#include "content/quest/TriggerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/campaign/StageManager.h"
#include "content/guild/GuildManager.h"
#include "content/quest/QuestHooks.h"
#include "content/quest/QuestPackage.h"
#include "core/Localize.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"

namespace {

using DefineEvent::TriggerData;
using registrytest::AddRow;
using Texts = std::vector<std::string>;
using Tab = DefineCashShop::CashShopTabType;
using Category = DefineCashShop::CashShopCategoryType;

// Tests add rows to group first and then call Manager(), whose first call hands the tables over.
// Rows stay shared with the loaded tables, so a test can still edit one through its reference
// afterwards and the manager answers by the new value.
class TriggerRows : public testsupport::ClockWorld {
 protected:
  void SetUp() override {
    ClockWorld::SetUp();
    group = registrytest::MakeMinimalGroup();
  }
  // The hooks are static and some capture locals of a test body by reference, so they must be
  // emptied before another test runs. DefineEvent::Hooks() needs clearing here as well: releasing
  // the singletons leaves a progress hook that a test has set in place.
  void TearDown() override {
    TriggerManager::MoveHooks() = {};
    QuestHooks::MoveContent = nullptr;
    ClockWorld::TearDown();
    DefineEvent::Hooks() = {};
  }
  // Adds one trigger row whose texts spell out its key, so an expected string shows which row
  // answered. Row("HERO_GRADE", "5", "3") gets the title title_HERO_GRADE_5_3 and a Desc of the
  // same shape. The reference stays usable while more rows are added.
  TableData::TableData_Triggerdata& Row(const std::string& kind, const std::string& main = "",
                                        const std::string& sub = "") {
    auto row = AddRow(group->TriggerDataTable);
    row->Trigger = kind;
    row->Main = main;
    row->Sub = sub;
    row->Title =
        "title_" + kind + (main.empty() ? "" : "_" + main) + (sub.empty() ? "" : "_" + sub);
    row->Desc = "desc_" + kind + (main.empty() ? "" : "_" + main) + (sub.empty() ? "" : "_" + sub);
    return *row;
  }
  // Loads the tables on the first call and then returns the same manager, so rows have to be in
  // group before that call. It uses EXPECT because a fatal ASSERT cannot be used in a function
  // that returns a value; after a failure the test runs on.
  TriggerManager& Manager() {
    if (!built) {
      const engine::Result<void> init = TableManager::Init(group);
      EXPECT_TRUE(init.ok()) << init.error().message;
      built = true;
      EXPECT_TRUE(TriggerManager::Instance()->Initialize());
    }
    return *TriggerManager::Instance();
  }
  // Turns the lookup into a comparable string: the Title of the row found, or "none" when
  // GetTableData returns null.
  std::string Applies(const std::string& trigger) {
    const TableData::TableData_Triggerdata* row = Manager().GetTableData(TriggerData(trigger, {}));
    return row ? row->Title : "none";
  }

  Shared<TableData::TableGroup> group;
  bool built = false;
};

// The search goes from Main with Sub, to Main alone, to the row without Main. HERO_GRADE;5;4 finds
// no Sub 4 and takes the row of Main 5; HERO_GRADE;6;3 finds no Main 6 and takes the general row.
// A leading GTE and the surplus part 9 do not affect the match.
TEST_F(TriggerRows, TheApplicableRowFallsBackFromMainAndSubToMainToTheGeneralRow) {
  Row("HERO_GRADE");
  Row("HERO_GRADE", "5");
  Row("HERO_GRADE", "5", "3");
  // The kind is matched without regard to case: HERO_FACTION;2;1 finds this row, and the title
  // keeps the row's own spelling.
  Row("hero_faction", "2");
  Row("CURRENCY", "GOLD");
  // ANYTHING reaches this row because both names are unknown. USER_LEVEL is a known kind without
  // rows, so it gets none instead of falling back to this one.
  Row("NO_SUCH_KIND");
  const struct {
    const char* trigger;
    const char* title;
  } cases[] = {
      {"HERO_GRADE", "title_HERO_GRADE"},
      {"HERO_GRADE;5", "title_HERO_GRADE_5"},
      {"HERO_GRADE;5;3", "title_HERO_GRADE_5_3"},
      {"HERO_GRADE;5;4", "title_HERO_GRADE_5"},
      {"HERO_GRADE;6;3", "title_HERO_GRADE"},
      {"HERO_GRADE;6", "title_HERO_GRADE"},
      {"GTE;HERO_GRADE;5;3;9", "title_HERO_GRADE_5_3"},
      // A kind whose rows all name a Main has no general row.
      {"HERO_FACTION;2;1", "title_hero_faction_2"},
      {"HERO_FACTION;3;1", "none"},
      {"CURRENCY", "none"},
      // Rows of unknown kinds group under NULL, as do triggers of unknown kinds.
      {"ANYTHING", "title_NO_SUCH_KIND"},
      {"USER_LEVEL;30", "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(Applies(c.trigger), c.title) << c.trigger;
  // The cache is keyed by the parsed kind, and the three HERO_GRADE rows share one entry whatever
  // their Main and Sub.
  EXPECT_EQ(Manager().m_triggerDatas.at(DefineEvent::TRIGGERS::HERO_GRADE).size(), 3u);
}

// The expected texts are the text key followed by its parameters in brackets, joined by commas.
// UsedParam picks those parameters by position, where 1 is the first part after the kind and a
// leading GTE is not counted.
TEST_F(TriggerRows, TitlesAndDescriptionsFillTheirPartsAndCounts) {
  Row("USER_LEVEL").UsedParam = "1";
  auto& gte = Row("HERO_GRADE");
  // GTE_Title replaces Title just for triggers that start with GTE; HERO_GRADE;5;3 keeps
  // title_HERO_GRADE.
  gte.GTE_Title = "gte_title";
  gte.GTE_Desc = " ";
  // For GTE;HERO_GRADE;5;3 entry 2 gives 3 and entry 1 gives 5. The entries x, 9 and -1 point at
  // no part and are shown unchanged, hence [3,5,x,9,-1].
  gte.UsedParam = "2,1,x,9,-1";
  // The floor is written 12F in the trigger, and the description drops the F.
  Row("TOWER_CLEAR").UsedParam = "1";
  Row("BATTLEPOWER").UsedParam = "1";
  auto& maze = Row("MAZE_CLEAR");
  maze.UsedParam = "1,2";
  // Names the part that serves as the mission count. In MAZE_CLEAR;7F;3 part 2 is 3, so a count of
  // 10 passed in becomes 3; a part that is no number, such as x, makes it 0.
  maze.OutMissionCountParam = 2;
  Row("ARENA_TRY");
  auto& ascend = Row("ASCEND");
  ascend.UsedParam = "1";
  ascend.OutMissionCountParam = 7;  // no such part: the count stays
  TriggerManager& m = Manager();

  EXPECT_EQ(m.GetLocalizeTitle("USER_LEVEL;30"), "title_USER_LEVEL[]");
  EXPECT_EQ(m.GetLocalizeTitle("GTE;HERO_GRADE;5;3"), "gte_title[]");
  EXPECT_EQ(m.GetLocalizeTitle("HERO_GRADE;5;3"), "title_HERO_GRADE[]");
  // GACHA has no row here, and a trigger without a row gives empty texts rather than a bare key.
  EXPECT_EQ(m.GetLocalizeTitle("GACHA;1"), "");
  EXPECT_EQ(m.GetLocalizeDesc("GACHA;1"), "");
  const struct {
    const char* trigger;
    const char* desc;
  } plain[] = {
      {"USER_LEVEL;30", "desc_USER_LEVEL[30]"},
      // A blank GTE_Desc keeps Desc; entries that are no valid index stay as written.
      {"GTE;HERO_GRADE;5;3", "desc_HERO_GRADE[3,5,x,9,-1]"},
      {"TOWER_CLEAR;12F", "desc_TOWER_CLEAR[12]"},
      {"BATTLEPOWER;1500000", "desc_BATTLEPOWER[1500K]"},
      {"BATTLEPOWER;lots", "desc_BATTLEPOWER[lots]"},
      {"MAZE_CLEAR;7F;3", "desc_MAZE_CLEAR[7,3]"},
      {"ARENA_TRY;3", "desc_ARENA_TRY[]"},
      {"USER_LEVEL", "desc_USER_LEVEL[1]"},
  };
  // The trigger's own GetTriggerInfoKey must give the same text as the manager. USER_LEVEL without
  // a part shows [1], the index itself, because there is nothing to put in its place.
  for (const auto& c : plain) {
    EXPECT_EQ(m.GetLocalizeDesc(c.trigger), c.desc) << c.trigger;
    EXPECT_EQ(TriggerData(c.trigger, {}).GetTriggerInfoKey(), c.desc) << c.trigger;
  }

  const struct {
    const char* trigger;
    int64_t count;
    const char* desc;
    int64_t countAfter;
  } counted[] = {
      {"ARENA_TRY;3", 5, "desc_ARENA_TRY[5]", 5},
      {"USER_LEVEL;30", 5, "desc_USER_LEVEL[30]", 5},
      // The count part replaces the count; MAZE_CLEAR shows its first entry and the count.
      {"MAZE_CLEAR;7F;3", 10, "desc_MAZE_CLEAR[7,3]", 3},
      {"MAZE_CLEAR;7F;x", 10, "desc_MAZE_CLEAR[7,0]", 0},
      {"ASCEND;4", 6, "desc_ASCEND[4,6]", 6},
      // BATTLEPOWER shortens the count, not its part.
      {"BATTLEPOWER;1500000", 2500000, "desc_BATTLEPOWER[2500K]", 2500000},
  };
  for (const auto& c : counted) {
    // GetLocalizeDesc may write the count back, so each case passes a copy and checks it
    // afterwards. How the count is shown depends on the kind: ARENA_TRY shows it alone, ASCEND
    // adds it after its part, USER_LEVEL leaves it out.
    int64_t count = c.count;
    EXPECT_EQ(m.GetLocalizeDesc(TriggerData(c.trigger, {}), count), c.desc) << c.trigger;
    EXPECT_EQ(count, c.countAfter) << c.trigger;
  }
}

TEST_F(TriggerRows, UnlockFollowsTheContentUnlockAndGuildContentsNeedAGuild) {
  Row("USER_LEVEL").UnlockContent = "";
  Row("GACHA").UnlockContent = "Dungeon";
  Row("SHOP_BUY").UnlockContent = "Maze";
  // The guild rows differ on purpose in their content: Dungeon is open and Maze is locked, yet
  // both follow guild membership alone. TRY;GUILDBOSS stays locked without a guild despite
  // Dungeon, and CURRENCY;GUILDCOIN opens with one despite Maze. TRY;ARENA shows that the
  // exception hangs on the Main and not on the kind.
  Row("TRY", "GUILDBOSS").UnlockContent = "Dungeon";
  Row("TRY", "ARENA").UnlockContent = "Maze";
  Row("CURRENCY", "GUILDCOIN").UnlockContent = "Maze";
  Row("CLEAN_GUILDROOM").UnlockContent = "Maze";
  auto& moving = Row("VISIT", "Shop");
  moving.UnlockContent = "Maze";
  moving.MoveContentsType = "ContentShop";
  auto& noDest = Row("VISIT", "Home");
  noDest.UnlockContent = "Maze";
  // Dungeon's quest group is always reached; Maze has no unlock row and stays locked.
  auto unlock = AddRow(group->ContentUnlockTable);
  unlock->Index = 1;
  unlock->ContentId = "Dungeon";
  unlock->QuestGroupId = "G1";
  auto step = AddRow(group->QuestGroupTable);
  step->Index = 1;
  step->TYPE = "PropertyPoint";
  step->QuestGroupID = "G1";
  step->QuestID = "P1";
  // Maze does get an unlock row, but its group G2 has no step in QuestGroupTable. With no quest to
  // reach, the content counts as locked and has no quest to name.
  auto unlockMaze = AddRow(group->ContentUnlockTable);
  unlockMaze->Index = 2;
  unlockMaze->ContentId = "Maze";
  unlockMaze->QuestGroupId = "G2";
  TriggerManager& m = Manager();
  // Stands in for the real quest title, so the unlock text shows which quest group the manager
  // picked.
  TriggerManager::MoveHooks().questTitle = [](const QuestPackage& p) {
    return "quest " + p.QuestGroup.QuestGroupID;
  };

  const struct {
    const char* trigger;
    bool withoutGuild, withGuild;
  } cases[] = {
      {"USER_LEVEL;3", true, true},          {"GACHA;1", true, true},
      {"SHOP_BUY;1", false, false},          {"GTE;ARENA_WIN;1", true, true},  // no row
      {"TRY;GUILDBOSS", false, true},        {"TRY;ARENA", false, false},
      {"CURRENCY;GUILDCOIN;5", false, true}, {"CLEAN_GUILDROOM", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trigger);
    // The guild manager keeps its guild between cases, so it has to be reset before the check
    // without a guild. IsUnlockTrigger below runs with the guild present and is therefore compared
    // with withGuild.
    GuildManager::Instance()->m_playerGuild = nullptr;
    EXPECT_EQ(m.IsUnlock(TriggerData(c.trigger, {})), c.withoutGuild);
    GuildManager::Instance()->m_playerGuild = std::make_shared<ZKShare::Define::SGuild>();
    EXPECT_EQ(m.IsUnlock(TriggerData(c.trigger, {})), c.withGuild);
    EXPECT_EQ(TriggerData(c.trigger, {}).IsUnlockTrigger(), c.withGuild);
  }
  // The unlock text names the unlocking quest only for a row with a destination.
  EXPECT_EQ(m.GetLocalizeUnlock(TriggerData("VISIT;Shop", {})), "");  // Maze's group has no quest
  // Dungeon is already open, yet the text still names its quest: the unlock text does not ask
  // whether the content is locked.
  moving.UnlockContent = "Dungeon";
  EXPECT_EQ(m.GetLocalizeUnlock(TriggerData("VISIT;Shop", {})), "quest G1");
  noDest.UnlockContent = "Dungeon";
  EXPECT_EQ(m.GetLocalizeUnlock(TriggerData("VISIT;Home", {})), "");
  // A name that matches no content gives an empty text.
  moving.UnlockContent = "NotAContent";
  EXPECT_EQ(m.GetLocalizeUnlock(TriggerData("VISIT;Shop", {})), "");
}

// CashShopPlaceOf is static and needs no tables, so the test runs without the fixture. Null shares
// the place of Daily, and Special yields nullopt, which callers have to handle as no place to
// open.
TEST(TriggerShopTabs, APurchaseTabOpensItsCategoryAndSpecialOpensNothing) {
  using Place = TriggerManager::ShopPlace;
  const struct {
    Tab tab;
    std::optional<Place> place;
  } cases[] = {
      {Tab::Daily, Place{Category::Advenced, Tab::Daily}},
      {Tab::Null, Place{Category::Advenced, Tab::Daily}},
      {Tab::Weekly, Place{Category::Advenced, Tab::Weekly}},
      {Tab::Monthly, Place{Category::Advenced, Tab::Monthly}},
      {Tab::Cash, Place{Category::Advenced, Tab::Cash}},
      {Tab::Hero, Place{Category::Advenced, Tab::Hero}},
      {Tab::Limited, Place{Category::Pumpkin, Tab::Limited}},
      {Tab::Beginner, Place{Category::Pumpkin, Tab::Beginner}},
      {Tab::Growth, Place{Category::Pumpkin, Tab::Growth}},
      {Tab::Subscription, Place{Category::Owl, Tab::Subscription}},
      {Tab::Skein, Place{Category::Skin, Tab::Skein}},
      {Tab::Skin, Place{Category::Skin, Tab::Skin}},
      {Tab::Special, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TriggerManager::CashShopPlaceOf(c.tab), c.place) << engine::enum_name(c.tab);
  }
}

TEST_F(TriggerRows, TheGoToTakesPurchasesToTheShopAndOthersToTheirDestination) {
  // Nowhere is no known destination: IsMoveDest still answers true for it because the field is
  // filled, but no move follows. A field of blanks counts as no destination.
  Row("VISIT", "Shop").MoveContentsType = "ContentShop";
  Row("VISIT", "Far").MoveContentsType = "Nowhere";
  Row("VISIT", "Blank").MoveContentsType = " ";
  // The destination of a purchase row plays no part in the go-to, which opens the shop instead; it
  // still makes IsMoveDest true.
  Row("PURCHASE_STORE").MoveContentsType = "Main";
  TriggerManager& m = Manager();
  Texts seen;
  TriggerMoveHooks& hooks = TriggerManager::MoveHooks();
  // Runs onWipe at once, so whatever the go-to does behind the wipe is recorded in seen before
  // MoveTrigger returns.
  hooks.showLobbyBehindWipe = [&seen](std::function<void()> onWipe) {
    seen.push_back("lobby");
    onWipe();
  };
  hooks.openCashShop = [&seen](Category category, Tab tab) {
    seen.push_back("shop " + std::string(engine::enum_name(category)) + " " +
                   std::string(engine::enum_name(tab)));
  };
  QuestHooks::MoveContent = [&seen](DefineQuest::MoveContentsType dest) {
    seen.push_back("move " + std::string(engine::enum_name(dest)));
  };
  const struct {
    const char* trigger;
    Texts seen;
    bool dest;
  } cases[] = {
      {"VISIT;Shop", {"move ContentShop"}, true},
      {"VISIT;Far", {}, true},
      {"VISIT;Blank", {}, false},
      {"VISIT;None", {}, false},
      {"PURCHASE_STORE;Growth", {"lobby", "shop Pumpkin Growth"}, true},
      {"FIRST_PURCHASE_GOODS;Monthly;3", {"lobby", "shop Advenced Monthly"}, false},
      {"PURCHASE_GOODS", {"lobby", "shop Advenced Daily"}, false},
      {"PURCHASE_STORE;Special", {"lobby"}, true},
  };
  // IsMoveDest looks at the row alone, so FIRST_PURCHASE_GOODS, which has none, answers false
  // although its go-to opens the shop. PURCHASE_GOODS names no tab and lands on Daily.
  // PURCHASE_STORE;Special shows the lobby, but no shop opens since that tab has no place.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trigger);
    seen.clear();
    TriggerData(c.trigger, {}).MoveTrigger();
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(m.IsMoveDest(TriggerData(c.trigger, {})), c.dest);
  }
}

TEST_F(TriggerRows, TheManagerInstallsTheJudgesFactsAndRemovesThemWhenReleased) {
  for (const auto& [index, chapter, stage] : {std::tuple{101, 3, 4}, std::tuple{102, 3, 5}}) {
    auto row = AddRow(group->StageTable);
    row->Index = index;
    row->ChapterID = chapter;
    row->StageID = stage;
    row->MappiontName = std::to_string(chapter) + "-" + std::to_string(stage);
  }
  // Called for its effect: initializing the manager installs the hooks that the checks below rely
  // on.
  Manager();
  // The amount is a stage index. Map point 3-5 is the row with index 102, so 102 clears the
  // trigger and 101, which is 3-4, does not.
  EXPECT_TRUE(DefineEvent::IsClearTrigger("CAMPAIGN_CLEAR;3-5", 102, 0));
  EXPECT_FALSE(DefineEvent::IsClearTrigger("CAMPAIGN_CLEAR;3-5", 101, 0));
  EXPECT_TRUE(DefineEvent::Hooks().accountLevel);
  EXPECT_TRUE(DefineEvent::Hooks().localizeTitle);
  // Set after the manager has installed its own hooks, so the release can show that it removes
  // those and leaves this one alone.
  DefineEvent::Hooks().progress = [](int32_t) { return 3.0f; };
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  EXPECT_FALSE(DefineEvent::Hooks().accountLevel);
  EXPECT_FALSE(DefineEvent::Hooks().stageIndex);
  EXPECT_FALSE(DefineEvent::Hooks().isUnlock);
  // The dungeon's percents are the dungeon manager's.
  ASSERT_TRUE(DefineEvent::Hooks().progress);
  EXPECT_EQ(DefineEvent::Hooks().progress(1), 3.0f);
}

}  // namespace
