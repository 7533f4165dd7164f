// The formation character (stars by grade, empty slots, stage enemies without a unit, the
// defeat animation and the one-second dissolve), the ranking row (ranks 1 to 3 as badges, others
// as text, "----" below 1, the nickname's markup escaped, the point columns) and the building
// title.
#include "ui/widgets/FormationRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "model/DefineSpriteAtlas.h"
#include "support/TableGroups.h"
#include "tables/GameDataManager.h"
#include "tables/SkeletalAnimData.h"
#include "tables/TableManager.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

using engine::SceneObject;

// Parses a small inline skeleton whose animation names carry the tests: "idle" is expected as the
// starting animation after a fill, "dead_01" as the current one after SetDead. The function
// returns a value, so gtest's ASSERT macros, which return void, cannot be used here.
std::shared_ptr<engine::anim::SkeletonData> Fighter() {
  auto parsed = engine::anim::parse_skeleton(R"({"name": "fighter", "bones": [{"name": "root"}],
      "skins": [{"name": "default"}],
      "animations": [{"name": "idle", "duration": 1}, {"name": "dead_01", "duration": 0.5}]})");
  EXPECT_TRUE(parsed.ok());
  return std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value());
}

// Wires a FormationCharacterEntity by hand on the front canvas, so each widget the tests read is a
// real scene object whose active flag, text or colour can be checked.
class FormationRowsTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Units 100 and 300 get rows: the hero tests use 100, the stage row uses 300. Enemy 999 in the
    // stage test depends on having no row here.
    for (int32_t id : {100, 300}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->ID = id;
      row->Index = id;
      row->Enable = true;
      row->UnitType = "HERO";
      row->FactionID = 2;
      row->SkeletonDataName = "fighter";
    }
    // The rows must be in the group before Init takes it. A failed ASSERT in SetUp makes gtest
    // skip the test body, so no test runs on tables that were not built.
    ASSERT_TRUE(TableManager::Init(group).ok());
    asset = std::make_unique<engine::anim::SkeletonDataAsset>("fighter", Fighter());
    GameDataManager::Instance()->SkeletalAnim = std::make_shared<SkeletalAnimData>();
    // The key has to equal the rows' SkeletonDataName, which links a unit id to its skeleton. The
    // entry is built from asset.get(), so the fixture's unique_ptr stays the owner.
    GameDataManager::Instance()->SkeletalAnim->data.insert_or_assign(
        "fighter", SkeletonDataAsset(asset.get()));
    SceneObject& front = GuiManager::Instance()->FrontCanvas()->object();
    SceneObject* o = PopupTemplates::Child(front, "Slot", {0, 0}, {200, 300});
    entity = o->add_component<FormationCharacterEntity>();
    SceneObject* body = PopupTemplates::Child(*o, "Character", {0, 0}, {200, 200});
    entity->m_Character = body->add_component<engine::anim::UiSkeleton>();
    entity->m_Character->set_auto_advance(false);
    SceneObject* status = PopupTemplates::Child(*o, "Status", {0, -120}, {200, 60});
    // Level text, faction icon and stars hang under Status, so switching that one object off hides
    // them together. Character and foothold sit directly on the slot and have to be checked
    // separately.
    entity->m_StatusParent = status;
    entity->m_LevelText = PopupTemplates::Label(*status, "Level", {0, 0}, {100, 40});
    entity->m_FactionIcon = ImageOn(*status, "Faction");
    entity->m_Foothold = ImageOn(*o, "Foothold");
    // Fifteen stars are exactly enough for the highest case below, grade 25.
    for (int i = 0; i < 15; ++i) entity->m_arrStar.emplace_back(ImageOn(*status, "Star"));
  }
  void TearDown() override {
    UiWorld::TearDown();
    // Released after the base teardown, because the skeleton table was given a raw pointer to this
    // asset.
    asset.reset();
  }
  // Puts the Image and the AtlasImage on the same object. The dissolve test relies on that when it
  // fetches the foothold's Image through the AtlasImage's object to read its alpha.
  static AtlasImage* ImageOn(SceneObject& parent, const char* name) {
    SceneObject* o = PopupTemplates::Child(parent, name, {0, 0}, {20, 20});
    o->add_component<engine::ui::Image>();
    return o->add_component<AtlasImage>();
  }
  // Counts by each star's own flag, not by whether its parents are active, so a hidden status
  // parent would not turn the count to zero.
  int Stars() const {
    int n = 0;
    for (const auto& s : entity->m_arrStar) n += s->object().active_self() ? 1 : 0;
    return n;
  }
  std::unique_ptr<engine::anim::SkeletonDataAsset> asset;
  // Borrowed: the component belongs to its scene object, and SetUp makes a new one for each test.
  FormationCharacterEntity* entity = nullptr;
};

// The expected count is the grade minus 10, never below zero: 13 gives 3, 10 and 5 give 0, 25
// gives 15.
TEST_F(FormationRowsTest, AHeroShowsOneStarPerGradeAboveTen) {
  struct Case {
    int32_t grade;
    int stars;
  } cases[] = {{13, 3}, {10, 0}, {5, 0}, {11, 1}, {25, 15}};
  // One entity takes the cases in turn, so going from 13 to 10 also proves that stars lit by an
  // earlier fill are switched off again.
  for (const Case& c : cases) {
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->tableid = 100;
    hero->grade = c.grade;
    hero->level = 42;
    entity->InitializeEntity(int64_t{7}, hero);
    EXPECT_EQ(Stars(), c.stars) << c.grade;
    EXPECT_EQ(entity->m_LevelText->GetText(), "Lv 42");
    EXPECT_TRUE(entity->m_StatusParent->active_self());
    EXPECT_EQ(entity->m_Character->data_name(), "fighter");
    EXPECT_EQ(entity->m_Character->starting_animation, "idle");
    EXPECT_EQ(entity->m_lPlayerID, 7);
  }
}

TEST_F(FormationRowsTest, EmptySlotsAndUnknownEnemies) {
  // A null hero and a default one with table id 0 must end in the same state: character and status
  // hidden, foothold on the first sprite of its list.
  for (Shared<ZKShare::Define::SHero> hero :
       {Shared<ZKShare::Define::SHero>(), std::make_shared<ZKShare::Define::SHero>()}) {
    entity->InitializeEntity(int64_t{7}, hero);  // none, or table id 0
    EXPECT_FALSE(entity->m_Character->object().active_self());
    EXPECT_FALSE(entity->m_StatusParent->active_self());
    EXPECT_EQ(entity->m_Foothold->m_strName, DefineSpriteAtlas::HEROFOOTHOLD[0]);
  }
  TableData::TableData_Stagebattle battle;
  battle.Index = 5;
  // The three arrays are read by the same index. Index 0 is unit 300 with grade 12 and level 30,
  // hence 12 - 10 = 2 stars and "Lv 30".
  battle.EnemyN_ID = {300, 999, 0, 0, 0};
  battle.EnemyN_Grade = {12, 3, 0, 0, 0};
  battle.ViewEnemyN_LV = {30, 31, 0, 0, 0};
  entity->InitializeEntity(0, battle);
  EXPECT_TRUE(entity->object().active_self());
  EXPECT_EQ(Stars(), 2);
  EXPECT_EQ(entity->m_LevelText->GetText(), "Lv 30");
  // The fill before this one passed a non-null hero, so a null here shows that a stage enemy does
  // not keep the previous hero's data.
  EXPECT_EQ(entity->m_HeroInfo, nullptr);
  entity->InitializeEntity(1, battle);  // enemy 999 has no unit row
  // The whole slot goes inactive here, whereas an empty hero slot hides its character and status
  // and still sets a foothold.
  EXPECT_FALSE(entity->object().active_self());
}

TEST_F(FormationRowsTest, ADefeatedEnemyDissolvesInOneSecond) {
  auto hero = std::make_shared<ZKShare::Define::SHero>();
  hero->tableid = 100;
  hero->grade = 12;
  entity->InitializeEntity(int64_t{1}, hero);
  entity->SetDead();
  EXPECT_EQ(entity->m_Character->current()->name, "dead_01");
  // The dissolve component is attached and assigned before DoFade, which is the call that starts
  // the fade.
  auto* dissolve = entity->m_Character->object().add_component<ShaderChanger_Dissolve>();
  entity->m_shaderChanger = dissolve;
  // The test keeps its own pointer to this material to compare afterwards. Fading a shared
  // material in place would dissolve everything else drawn with it.
  auto shared = std::make_shared<engine::Material>();
  entity->m_Character->material = shared;
  entity->DoFade();
  EXPECT_NE(entity->m_Character->material, shared);  // its own copy
  world().run_seconds(0.5);
  EXPECT_TRUE(entity->m_Character->object().active_self());
  const float half = entity->m_Foothold->object().get_component<engine::ui::Image>()->color.a;
  // Halfway through the second the foothold's alpha should be near one half; the tolerance of 0.05
  // leaves room for the frame step.
  EXPECT_NEAR(half, 0.5f, 0.05f);
  // Brings the total to 1.05 s, just past the end, so the character is switched off and the alpha
  // is exactly zero.
  world().run_seconds(0.55);
  EXPECT_FALSE(entity->m_Character->object().active_self());
  EXPECT_EQ(entity->m_Foothold->object().get_component<engine::ui::Image>()->color.a, 0.0f);
}

class RankRowTest : public UiWorld {};

TEST_F(RankRowTest, RanksOneToThreeAreBadges) {
  SceneObject* o = PopupTemplates::Child(GuiManager::Instance()->FrontCanvas()->object(), "Rank",
                                         {0, 0}, {900, 120});
  auto* row = o->add_component<GenericRankEntity>();
  SceneObject* iconObj = PopupTemplates::Child(*o, "Badge", {0, 0}, {50, 50});
  iconObj->add_component<engine::ui::Image>();
  row->m_rankIcon = iconObj->add_component<AtlasImage>();
  row->m_rankText = PopupTemplates::Label(*o, "RankText", {0, 0}, {80, 50});
  row->m_nameText = PopupTemplates::Label(*o, "Name", {0, 0}, {300, 50});
  row->m_totalCP = PopupTemplates::Label(*o, "CP", {0, 0}, {200, 50});
  row->m_friendIcon = PopupTemplates::Child(*o, "Friend", {0, 0}, {20, 20});
  row->m_playerProfileSlot = PlayerProfileSlot::Build(*o, "Icon", {0, 0}, 80);
  row->m_rankPointParent = PopupTemplates::Child(*o, "Points", {0, 0}, {100, 50});
  row->m_rankPoint = PopupTemplates::Label(*row->m_rankPointParent, "Text", {0, 0}, {100, 50});
  row->m_subRankPointParent = PopupTemplates::Child(*o, "SubPoints", {0, 0}, {100, 50});
  row->m_subRankPoint =
      PopupTemplates::Label(*row->m_subRankPointParent, "Text", {0, 0}, {100, 50});
  // In each case exactly one of text and badge is set, so the number and the badge are expected to
  // exclude each other. Rank 3 shows "3Rank1" and no text, rank 4 shows "4" and no badge.
  struct Case {
    int32_t rank;
    const char* text;  // nullptr: the badge shows
    const char* badge;
  } cases[] = {{0, "----", nullptr},   {-1, "----", nullptr}, {1, nullptr, "1Rank1"},
               {3, nullptr, "3Rank1"}, {4, "4", nullptr},     {120, "120", nullptr}};
  auto player = std::make_shared<ZKShare::Define::SMiniPlayer>();
  player->playerid = 55;
  player->nickname = "<color=red>Eve</color>";
  player->profileids = "7;0;0";
  player->level = 42;
  for (const Case& c : cases) {
    // The call without point texts must leave the point columns hidden. The row is reused, so rank
    // 4 after rank 3 also checks that the badge goes away again.
    row->InitEntity(c.rank, player, 12345);
    EXPECT_EQ(row->m_rankText->object().active_self(), c.text != nullptr) << c.rank;
    EXPECT_EQ(row->m_rankIcon->object().active_self(), c.badge != nullptr) << c.rank;
    if (c.text) {
      EXPECT_EQ(row->m_rankText->GetText(), c.text) << c.rank;
    }
    if (c.badge) {
      EXPECT_EQ(row->m_rankIcon->m_strName, c.badge) << c.rank;
    }
  }
  // The markup must no longer be readable as a tag, yet the name inside it has to survive.
  EXPECT_EQ(row->m_nameText->GetText().find("<color"), std::string::npos);
  EXPECT_NE(row->m_nameText->GetText().find("Eve"), std::string::npos);
  EXPECT_FALSE(row->m_friendIcon->active_self());
  EXPECT_FALSE(row->m_rankPointParent->active_self());
  // The icon is the player's, of the generic kind (level shown), and takes no tap.
  const PlayerProfileSlot& icon = *row->m_playerProfileSlot;
  EXPECT_EQ(icon.m_Info.type, PlayerProfileType::GENERIC);
  EXPECT_EQ(icon.m_Info.playerid, 55);
  EXPECT_EQ(icon.m_Info.detail.GetProfileIds(), "7;0;0");
  EXPECT_EQ(icon.m_Level->GetText(), "42");
  EXPECT_FALSE(icon.m_OnClick);
  // This hook is static and would outlive the test, so it is set for one fill and cleared straight
  // after. It answers true for 55, the player's id, which turns the friend icon on.
  GenericRankEntity::IsMyFriendPlayer = [](int64_t id) { return id == 55; };
  row->InitEntity(2, player, 12345, "900", "12");
  GenericRankEntity::IsMyFriendPlayer = nullptr;
  EXPECT_TRUE(row->m_friendIcon->active_self());
  EXPECT_TRUE(row->m_rankPointParent->active_self());
  EXPECT_TRUE(row->m_subRankPointParent->active_self());
  EXPECT_EQ(row->m_rankPoint->GetText(), "900");
  EXPECT_EQ(row->m_subRankPoint->GetText(), "12");

  // The building title shows its key whenever it becomes active.
  SceneObject* t = PopupTemplates::Child(*o, "Title", {0, 0}, {200, 50});
  // The object is inactive while the title gets its label and key, so the later set_active(true)
  // is the activation under test. The custom text "x" makes sure the key read at the end was
  // written by that activation.
  t->set_active(false);
  auto* title = t->add_component<ContentsBuildingTitle>();
  title->m_Title = PopupTemplates::Label(*t, "Text", {0, 0}, {200, 50});
  title->m_LocalKey = "ui_building_arena";
  title->m_Title->SetCustomText("x");
  t->set_active(true);
  EXPECT_EQ(title->m_Title->Key(), "ui_building_arena");
}

}  // namespace
}  // namespace uitest
