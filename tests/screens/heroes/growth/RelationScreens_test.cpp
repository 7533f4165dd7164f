// The relation screens through the UI driver over the loopback game server: the list shows each
// relation's progress (the activatable level x 0.125) and a red dot while an activation waits;
// the detail popup's nine bars show the unlock condition, the activation or the stat by the
// relation's two levels; activating sends Relation/Activate and the new level's bars unlock; a
// member opens the story book; back closes the story page first.

#include "screens/heroes/growth/RelationScreens.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../../content/RequestFixture.h"
#include "battle/skills/fx/ShaderChanger.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/RelationManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/Option_Game.h"
#include "model/battle/BattleEnums.h"
#include "net/NetTestSupport.h"
#include "screens/ShownRows.h"
#include "screens/heroes/ui/HeroBookPage.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/TableManager.h"
#include "tables/registry/UnitLookup.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/windows/GuiManager.h"

namespace growthtest {
namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using StatType = Battle::CharacterStatEnums::StatType;

// No trailing slash here, so the paths appended to it start with one.
constexpr const char* kDetail = "Front/RelationDetailPopup/Frame";

// Runs each test on two small relations and a logged-in client. The managers are singletons, so
// SetUp fills in the state that the tests depend on and TearDown clears the windows and the
// tutorial hook.
class RelationScreensTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  // The tables are loaded before the login and before a popup looks up a relation. The state left
  // at the end, none activated and two levels unlocked for relation 8, is the default that tests
  // override with State.
  void SetUp() override {
    NetTest::SetUp();
    temp_.emplace();
    auto group = registrytest::MakeMinimalGroup();
    // Two hero types, 101 and 102, with factions 1 and 2 by the subtraction below.
    for (int32_t id : {101, 102}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = unit->Index = id;
      unit->UnitType = "HERO";
      unit->Enable = true;
      unit->FactionID = id - 100;
      unit->MaxGrade = 15;
    }
    // Both relations share conditions and stats and differ in their members. A member id of 0 is
    // an empty place, so relation 8 has two members and relation 9 has one.
    for (int32_t idx : {8, 9}) {
      auto row = registrytest::AddRow(group->RelationTable);
      row->Relation_Idx = idx;
      row->Enable = true;
      row->Relation_Name = "rel_name_" + std::to_string(idx);
      row->HeroN_ID =
          idx == 8 ? std::vector<int32_t>{101, 102, 0} : std::vector<int32_t>{102, 0, 0};
      // Level 1 has a single condition, as a second grade of "0" means none, but two stats. It
      // therefore fills two bars.
      row->LV1_Grade1 = "S";
      row->LV1_Qty1 = 2;
      row->LV1_Grade2 = "0";
      row->LV1_StatType1 = "ATK_P";
      row->LV1_StatQty1 = 0.5f;
      row->LV1_StatType2 = "CRI";
      row->LV1_StatQty2 = 0.125f;
      // Level 2 has two conditions and one stat, so it fills one bar whose text must join both
      // conditions.
      row->LV2_Grade1 = "S+";
      row->LV2_Qty1 = 1;
      row->LV2_Grade2 = "SS";
      row->LV2_Qty2 = 3;
      row->LV2_StatType1 = "HP";
      row->LV2_StatQty1 = 120;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    // The markers, brackets included, give way to the grade and the count: "S" and 2 become "S
    // x2".
    texts_["rel_unlock_cond"] = "<%1%> x<%2%>";
    texts_["rel_activate"] = "Activate";
    // Records the tutorial types the screens ask for. The lambda holds this fixture, so TearDown
    // must clear it before the fixture is gone.
    LobbySources::BeginTutorial = [this](const std::string& type) { tutorials.push_back(type); };
    RelationListPopup::Register();
    RelationDetailPopup::Register();
    // The book knows type 101 but not 102. This is what makes the first member count as owned and
    // leaves the second greyed and locked.
    auto book = MakeSharedList<Shared<D::SBook>>();
    auto entry = std::make_shared<D::SBook>();
    entry->tableid = 101;
    entry->maxgrade = 13;
    book->push_back(entry);
    HeroManager::Instance()->SetBookList(book);
    State(0, 2);
    Done();
  }
  // The hook goes first, while the fixture it points to still exists; the temporary paths go last,
  // after the base teardown.
  void TearDown() override {
    LobbySources::BeginTutorial = nullptr;
    GuiManager::ClearAll();
    NetTest::TearDown();
    temp_.reset();
  }
  // Relation 8's two illustration groups in the shipped hero UI bundle (relation 9 has none).
  void PrepareIllustrations() {
    // The file name comes from the asset bundle manager itself, so the packed bundle sits where
    // the game looks for it.
    const auto path =
        temp_->paths().shipped / "AssetBundle" /
        AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_Hero, {"prefab"});
    ASSERT_TRUE(
        engine::pack_bundle(
            path, {{"RelationIllustGroupSmall_8", "template", "prefab", "RelationIllustGroupSmall"},
                   {"RelationIllustGroupBig_8", "template", "prefab", "RelationIllustGroupBig"}})
            .ok());
    // The pool is initialised after the bundle is written, so the groups are there to be found.
    // Tests must call this before opening a screen that shows them.
    ObjectPoolManager::Instance()->Init();
  }
  // Per member graphic of the group: whether it is greyed.
  static std::vector<bool> Greyed(const RelationIllustEntity& group) {
    std::vector<bool> out;
    for (const auto& illust : group.m_arrCharacterIllust)
      out.push_back(illust->object().get_component<ShaderChanger_Gray>()->m_IsEnableGray);
    return out;
  }

  // Relation 8's state (none for a negative level).
  static void State(int32_t relationlevel, int32_t activatelevel) {
    // Replaces the whole list, so relation 9 never has a state here. relationlevel counts the
    // levels already activated and activatelevel those unlocked; an activation waits while the
    // second is larger.
    auto states = MakeSharedList<Shared<D::SRelation>>();
    if (relationlevel >= 0) {
      auto s = std::make_shared<D::SRelation>();
      s->index = 8;
      s->relationlevel = relationlevel;
      s->activatelevel = activatelevel;
      states->push_back(s);
    }
    RelationManager::Instance()->SetRelationList(states);
  }

  // Opens relation 8 and keeps the popup in detail, which Bar and BarLooks dereference; call it
  // before them. It can be called again after a change of state to show the bars anew.
  RelationDetailPopup& OpenDetail() {
    detail = GuiManager::Instance()->Show<RelationDetailPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(detail, nullptr);
    detail->InitializePopup(TableManager::Relation::Find(8));
    tick();
    return *detail;
  }
  RelationStatusBar& Bar(size_t i) { return *detail->m_liRelationBar[i]; }
  // A missing reference counts as off. The object's own flag is read, so a hidden parent does not
  // matter.
  static bool On(const engine::Ref<engine::SceneObject>& o) { return o && o->active_self(); }
  // Per bar: O opened with its stat, A activatable, C locked with the condition, L locked with
  // the lock icon only.
  std::string BarLooks() {
    // Turns the nine bars into one string, a letter per bar, so a whole layout is compared at
    // once. A bar counts as activatable only if its panel, red dot, flag and text key all agree; a
    // mixed state gives '?' and fails the comparison.
    std::string out;
    for (const auto& ref : detail->m_liRelationBar) {
      RelationStatusBar& bar = *ref;
      const bool text = bar.m_DeActiveText->object().active_self();
      if (On(bar.m_OpenParent)) {
        out += 'O';
      } else if (On(bar.m_ActiveParent) && On(bar.m_RedDot) && bar.bIsPossibleActivate && text &&
                 bar.m_DeActiveText->Key() == "rel_activate") {
        out += 'A';
      } else if (On(bar.m_LockParent) && text && !On(bar.m_LockIcon)) {
        // Both locked looks share the lock panel; text without the icon means the condition is
        // shown, the icon without text means it is not.
        out += 'C';
      } else if (On(bar.m_LockParent) && On(bar.m_LockIcon) && !text) {
        out += 'L';
      } else {
        out += '?';
      }
    }
    return out;
  }

  // Null until OpenDetail or a test sets it.
  RelationDetailPopup* detail = nullptr;
  std::vector<std::string> tutorials;
  // Optional, so that the paths are created after the base setup and dropped at a chosen point in
  // TearDown.
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(RelationScreensTest, TheIllustrationsComeFromThePoolGreyedForNeverOwnedMembers) {
  // Must come before the list opens, as the rows take their groups while they are being filled.
  PrepareIllustrations();
  auto* list = GuiManager::Instance()->Show<RelationListPopup>(GuiManager::ELayerType::Front, true);
  list->InitializePopup();
  tick();
  const auto rows = screenstest::ShownRows(*list->m_ScrollContent);
  ASSERT_EQ(rows.size(), 2u);
  RelationIllustEntity* small = rows[0]->relationIllustEntity.get();
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->object().parent(), rows[0]->m_Parent.get());
  EXPECT_EQ(small->object().sibling_index(), 0);
  EXPECT_EQ(small->object().name(), "RelationIllustGroupSmall_8");
  // Member 101 is in the book and stays coloured; 102 is not, and the empty third place is grey as
  // well.
  EXPECT_EQ(Greyed(*small), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(rows[1]->relationIllustEntity.get(), nullptr);  // none in the bundle
  // Re-reading the same rows keeps the groups.
  list->InitializeScroll(false);
  // The same pointer shows that the row kept its group instead of returning it and taking another.
  EXPECT_EQ(rows[0]->relationIllustEntity.get(), small);

  OpenDetail();
  RelationIllustEntity* big = detail->illustEntity.get();
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->object().name(), "RelationIllustGroupBig_8");
  EXPECT_EQ(big->object().parent(), detail->m_IllustParent.get());
  EXPECT_EQ(Greyed(*big), (std::vector<bool>{false, true, true}));
  // Another relation returns the group to the pool and shows none.
  detail->InitializePopup(TableManager::Relation::Find(9));
  // Relation 9 has no group in the bundle, so the popup holds none.
  EXPECT_EQ(detail->illustEntity.get(), nullptr);
  // The old pointer can still be read because the pool keeps the object; it has merely left the
  // popup and is inactive.
  EXPECT_NE(big->object().parent(), detail->m_IllustParent.get());
  EXPECT_FALSE(big->object().active_in_hierarchy());
}

TEST_F(RelationScreensTest, TheListShowsEachRelationsProgressAndWaitingActivation) {
  auto* list = GuiManager::Instance()->Show<RelationListPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(list, nullptr);
  list->InitializePopup();
  tick();
  // Opening the list asks for its tutorial exactly once.
  EXPECT_EQ(tutorials, std::vector<std::string>{"JoinRelation"});
  const auto rows = screenstest::ShownRows(*list->m_ScrollContent);
  ASSERT_EQ(rows.size(), 2u);
  struct Expect {
    int32_t idx;
    float progress;
    bool dot;
  };
  // Relation 8 has two levels unlocked, so 2 x 0.125 = 0.25, and none activated, hence the dot.
  // Relation 9 has no state and shows 0 without a dot.
  const Expect expected[] = {{8, 0.25f, true}, {9, 0.0f, false}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(expected[i].idx);
    EXPECT_EQ(rows[i]->relationTableData->Relation_Idx, expected[i].idx);
    EXPECT_FLOAT_EQ(rows[i]->m_Slider->value(), expected[i].progress);
    EXPECT_EQ(rows[i]->m_RedDot->active_self(), expected[i].dot);
    EXPECT_EQ(rows[i]->m_Title->Key(), "rel_name_" + std::to_string(expected[i].idx));
  }
  // One flag per member place: 101 is in the book, 102 is not, and the third place is empty.
  EXPECT_EQ(rows[0]->arrRelationUnitUse, (std::vector<bool>{true, false, false}));
  // A row opens its detail popup.
  ASSERT_TRUE(drv::click(&rows[1]->object()));
  tick();
  detail = GuiManager::Instance()->Find<RelationDetailPopup>();
  ASSERT_NE(detail, nullptr);
  // The second row was clicked, so relation 9 proves that a row opens its own relation and not the
  // first.
  EXPECT_EQ(detail->relationTableData->Relation_Idx, 9);
}

TEST_F(RelationScreensTest, TheCampLibraryOpensTheListBehindTheWipe) {
  CampMainWindow camp;
  camp.OnClickLibrary();
  // The list is not shown at once; the wipe needs this time before the window appears.
  world().run_seconds(0.7, 2000);
  auto* list = GuiManager::Instance()->Find<RelationListPopup>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->object().active_self());
  EXPECT_EQ(tutorials, std::vector<std::string>{"JoinRelation"});
  EXPECT_EQ(list->m_ScrollContent->itemCount(), 2);
}

TEST_F(RelationScreensTest, TheBarsFollowTheUnlockedAndActivatedLevels) {
  struct Case {
    const char* name;
    int32_t relationlevel, activatelevel;  // -1: no state
    const char* looks;
  };
  // Bars 0 and 1 belong to level 1, bar 2 to level 2, bar 3 to level 3. Only the next level can be
  // activated: with 1 of 3 activated, bar 2 is ready while bar 3 keeps its lock icon although
  // level 3 is unlocked. With nothing waiting, the next level shows its condition instead.
  const Case cases[] = {
      {"no state: the condition on both level-1 bars", -1, 0, "CCLLLLLLL"},
      {"two levels unlocked: both level-1 bars activatable", 0, 2, "AALLLLLLL"},
      {"one activated of three: the next activatable", 1, 3, "OOALLLLLL"},
      {"one activated of one: the next level's condition", 1, 1, "OOCLLLLLL"},
      {"all activated", 8, 8, "OOOOOOOOO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State(c.relationlevel, c.activatelevel);
    OpenDetail();
    EXPECT_EQ(BarLooks(), c.looks);
    // Closes the popup so that the next case opens it afresh with its own state.
    detail->OnExit();
    tick();
  }
}

TEST_F(RelationScreensTest, ConditionAndStatTexts) {
  // Without a state the level-1 bars show their condition, which is the text wanted here.
  State(-1, 0);
  OpenDetail();
  EXPECT_EQ(Bar(0).m_DeActiveText->GetText(), "S x2");
  // The second condition joins with "," when it names a grade.
  State(1, 1);
  // With level 1 activated and nothing waiting, bar 2 shows the condition of level 2: "S+" once
  // and "SS" three times.
  OpenDetail();
  EXPECT_EQ(Bar(2).m_DeActiveText->GetText(), "S+ x1,SS x3");
  struct Case {
    const char* stat;
    float value;
    StatType shown;
    std::string number;
  };
  // ATK_P is a share shown as a percentage, 0.5 x 100 = 50, while the CRI values stay as they are.
  // CRI and MCRI share one displayed stat, and an unknown name falls back to HP.
  const Case cases[] = {{"ATK_P", 0.5f, StatType::ATK_P, "50"},
                        {"CRI", 0.125f, StatType::PCRI, "0.125"},
                        {"MCRI", 0.2f, StatType::PCRI, "0.2"},
                        {"HP", 120, StatType::HP, "120"},
                        {"NOSTAT", 7, StatType::HP, "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stat);
    // The function is static and needs no bar; the condition fields are left blank because these
    // texts do not depend on them.
    const auto [name, value] =
        RelationStatusBar::StatTexts(RelationStatus{"", 0, "", 0, c.stat, c.value});
    EXPECT_EQ(name, LocalizeManager::Instance()->GetStatusName(c.shown, false));
    EXPECT_EQ(value, c.number + LocalizeManager::GetMeasureString(c.shown));
  }
  // The opened level-1 bars show their two stats.
  EXPECT_EQ(Bar(0).m_StatusValue->GetText(),
            "50" + LocalizeManager::GetMeasureString(StatType::ATK_P));
  // The two level-1 bars split the level's stats: bar 0 has the first and bar 1 the second.
  EXPECT_EQ(Bar(1).m_StatusValue->GetText(),
            "0.125" + LocalizeManager::GetMeasureString(StatType::PCRI));
}

TEST_F(RelationScreensTest, ActivatingUnlocksTheNewLevelsBars) {
  auto* list = GuiManager::Instance()->Show<RelationListPopup>(GuiManager::ELayerType::Front, true);
  list->InitializePopup();
  OpenDetail();
  ASSERT_EQ(BarLooks(), "AALLLLLLL");
  // A locked bar sends nothing.
  const size_t before = game_.requests().size();
  // Bar 5 is locked with its icon. The click itself succeeds, so the unchanged request count shows
  // that the bar turned it down.
  ASSERT_TRUE(drv::click(std::string(kDetail) + "/Bars/Bar5"));
  Done();
  EXPECT_EQ(game_.requests().size(), before);

  // The answer is prepared before the click; its level, not the client's own count, is what the
  // bars follow.
  Answer(Area::Relation, Action::Activate, R"("relationlevel":1)");
  ASSERT_TRUE(drv::click(std::string(kDetail) + "/Bars/Bar0"));
  Done();
  tick();
  ASSERT_EQ(game_.requests().size(), before + 1);
  EXPECT_EQ(game_.requests().back().path, "/Relation/Activate");
  // Only the relation's index and the session token are sent; the request does not say which level
  // is meant.
  EXPECT_EQ(game_.requests().back().fields,
            (gametest::Fields{{"index", "8"}, {"token", std::string(nettest::kToken)}}));
  // One activation opens both level-1 bars, and level 2, already unlocked, becomes the next to
  // activate.
  EXPECT_EQ(BarLooks(), "OOALLLLLL");
  std::vector<bool> unlocking;
  for (const auto& bar : detail->m_liRelationBar)
    unlocking.push_back(bar->m_OpenParticle->active_self());
  // The opening effect runs on the bars that have just opened and on no other.
  EXPECT_EQ(unlocking,
            (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
  // The list follows: no activation waits any more only when both levels are activated.
  const auto rows = screenstest::ShownRows(*list->m_ScrollContent);
  // One of two unlocked levels is activated, so another still waits and the dot stays.
  EXPECT_TRUE(rows[0]->m_RedDot->active_self());
  for (int i = 0; i < 1200; ++i) tick();  // the effect ends
  EXPECT_FALSE(Bar(0).m_OpenParticle->active_self());

  Answer(Area::Relation, Action::Activate, R"("relationlevel":2)");
  ASSERT_TRUE(drv::click(std::string(kDetail) + "/Bars/Bar2"));
  Done();
  tick();
  EXPECT_EQ(BarLooks(), "OOOCLLLLL");  // level 3 is next: its condition
  unlocking.clear();
  for (const auto& bar : detail->m_liRelationBar)
    unlocking.push_back(bar->m_OpenParticle->active_self());
  // Bars 0 and 1 were open before, so their effect must not start again.
  EXPECT_EQ(unlocking,
            (std::vector<bool>{false, false, true, false, false, false, false, false, false}));
  // Now 2 of 2 are activated. The list was not initialised again, so it took the change from the
  // activation itself.
  EXPECT_FALSE(screenstest::ShownRows(*list->m_ScrollContent)[0]->m_RedDot->active_self());
}

TEST_F(RelationScreensTest, MembersStoryPageAndBack) {
  OpenDetail();
  // The owned member shows the book's best grade; the other is locked; the empty place is hidden.
  ASSERT_EQ(detail->m_liRelationSlot.size(), 3u);
  // The places follow the member ids 101, 102 and 0.
  EXPECT_TRUE(detail->m_liRelationSlot[0]->object().active_self());
  EXPECT_TRUE(detail->m_liRelationSlot[1]->object().active_self());
  EXPECT_FALSE(detail->m_liRelationSlot[2]->object().active_self());
  EXPECT_FALSE(detail->m_liRelationSlot[0]->Cache()->m_Lock->object().active_self());
  // Type 102 has no book entry, so its slot is locked, yet a tap on it below still opens the book.
  EXPECT_TRUE(detail->m_liRelationSlot[1]->Cache()->m_Lock->object().active_self());
  // A member opens the story book on its type.
  ASSERT_TRUE(drv::click(&detail->m_liRelationSlot[1]->object()));
  tick();
  auto* book = GuiManager::Instance()->Find<OpenBookPopup>();
  ASSERT_NE(book, nullptr);
  ASSERT_NE(book->m_UnitbaseInfo, nullptr);
  EXPECT_EQ(book->m_UnitbaseInfo->ID, 102);
  // No skin is chosen, so the skin id is the type's own id.
  EXPECT_EQ(book->m_nSkinID, 102);
  book->OnExit();
  tick();

  // The story page: its key, one page; back closes it first, then the popup.
  texts_["rel_8_story"] = "The two met at the gate.";
  // The text is set just above because the page reads and cuts its story when it opens.
  ASSERT_TRUE(drv::click(std::string(kDetail) + "/StoryButton"));
  EXPECT_TRUE(drv::visible(std::string(kDetail) + "/Story"));
  EXPECT_FALSE(drv::visible(std::string(kDetail) + "/StoryButton"));
  EXPECT_EQ(detail->m_RelationStory->m_Desc->Key(), "rel_8_story");
  // A story that fits one page has nowhere to turn, so both arrows are hidden.
  EXPECT_FALSE(detail->m_RelationStory->m_RightArrow->active_self());
  EXPECT_FALSE(detail->m_RelationStory->m_LeftArrow->active_self());
  // A queued window tells the two kinds of back apart: closing the story page must leave it
  // queued, closing the popup must take it.
  GuiManager::AddKey("HeroManagePopup", GuiManager::ELayerType::Front);
  // The first exit closes the page alone and brings the story button back; the second closes the
  // popup.
  detail->OnExit();
  EXPECT_TRUE(detail->object().active_self());
  EXPECT_FALSE(drv::visible(std::string(kDetail) + "/Story"));
  EXPECT_TRUE(drv::visible(std::string(kDetail) + "/StoryButton"));
  EXPECT_FALSE(GuiManager::GuiList.empty());
  detail->OnExit();
  EXPECT_FALSE(detail->object().active_self());
  EXPECT_TRUE(GuiManager::GuiList.empty());
}

TEST_F(RelationScreensTest, ALongStoryPagesWithItsArrows) {
  // The phrase has 26 characters, so the loop stops after 97 copies at 2522, long enough for more
  // than one page.
  std::string story;
  while (story.size() < 2500) story += "a long tale of two heroes ";
  texts_["rel_8_story"] = story;
  OpenDetail();
  detail->OnClick_Story();
  RelationStoryEntity& page = *detail->m_RelationStory;
  // An ASSERT, since page 1 is indexed below and must exist.
  ASSERT_GT(page.m_liStoryText.size(), 1u);
  EXPECT_EQ(page.m_Desc->GetText(), page.m_liStoryText[0]);
  EXPECT_FALSE(page.m_LeftArrow->active_self());
  EXPECT_TRUE(page.m_RightArrow->active_self());
  ASSERT_TRUE(drv::click(std::string(kDetail) + "/Story/Right"));
  // The page number counts from 0, so one step right from the first page gives 1.
  EXPECT_EQ(page.m_nPageCount, 1);
  EXPECT_EQ(page.m_Desc->GetText(), page.m_liStoryText[1]);
  EXPECT_TRUE(page.m_LeftArrow->active_self());
  ASSERT_TRUE(drv::click(std::string(kDetail) + "/Story/Left"));
  EXPECT_EQ(page.m_Desc->GetText(), page.m_liStoryText[0]);
  // The pages are cut at the default spacing; outside Japanese the label keeps it, in Japanese
  // it shows them at a spacing of 1.
  EXPECT_FLOAT_EQ(page.m_Desc->localizeTarget->line_spacing, page.m_defaultLineSpacing);
  // A copy, because InitializeEntity fills the page's own list again.
  const std::vector<std::string> pages = page.m_liStoryText;
  DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::Japanese, true);
  page.InitializeEntity(page.relationData);
  // Equal pages show that the cut does not depend on the narrower spacing shown in Japanese.
  EXPECT_EQ(page.m_liStoryText, pages);
  EXPECT_FLOAT_EQ(page.m_Desc->localizeTarget->line_spacing, 1.0f);
  // The language is a saved option shared by the whole process, so it is set back to English for
  // the tests that follow.
  DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::English, true);
}

}  // namespace
}  // namespace growthtest
