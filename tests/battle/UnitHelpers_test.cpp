// The unit helpers: id ranges, facing, the skill-effect copy, and skeleton data bound to a canvas
// skeleton graphic with the order of its steps, the hero monster skin and the event markers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Utils_Skeleton.h"
#include "battle/Utils_Unit.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"
#include "tables/registry/Unit.h"

namespace {

using Battle::Direction;

TEST(UnitRanges, IdsOfHeroesSlimesMonstersAndHeroMonsters) {
  struct Case {
    int32_t id;
    bool hero, heroMonsterId, monster, heroMonsterCharacter, slime;
  };
  // Neighbouring ids mark the edges: 906 is the last hero and slime, 1001 to 1012 are monsters,
  // and 2001 starts the hero monsters. The test by id runs on to 2999, but the one by character
  // stops at 2049, so 2050 gets different answers from the two overloads.
  const Case cases[] = {
      {-5, true, false, false, false, false},    {1, true, false, false, false, false},
      {900, true, false, false, false, false},   {901, true, false, false, false, true},
      {906, true, false, false, false, true},    {907, false, false, false, false, false},
      {1000, false, false, false, false, false}, {1001, false, false, true, false, false},
      {1012, false, false, true, false, false},  {1013, false, false, false, false, false},
      {2000, false, false, false, false, false}, {2001, false, true, false, true, false},
      {2049, false, true, false, true, false},   {2050, false, true, false, false, false},
      {2999, false, true, false, false, false},  {3000, false, false, false, false, false},
  };
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto* character = world.create_object("unit")->add_component<CharacterBase>();
    character->UnitID = c.id;
    // Held as a Ref because it is tested again after the object is destroyed, when the raw pointer
    // may no longer be used.
    engine::Ref<CharacterBase> ref = character;
    EXPECT_EQ(Utils::IsHero(c.id), c.hero);
    EXPECT_EQ(Utils::IsHeroMonster(c.id), c.heroMonsterId);
    EXPECT_EQ(Utils::IsMonster(ref), c.monster);
    EXPECT_EQ(Utils::IsHeroMonster(ref), c.heroMonsterCharacter);
    EXPECT_EQ(Utils::IsHeroSlime(ref), c.slime);
    engine::destroy(&character->object());
    world.tick();
    // A destroyed character is missing for every test.
    EXPECT_FALSE(Utils::IsMonster(ref));
    EXPECT_FALSE(Utils::IsHeroMonster(ref));
    EXPECT_FALSE(Utils::IsHeroSlime(ref));
  }
  // A reference that never pointed at a character gets the same answer as one whose character is
  // gone.
  EXPECT_FALSE(Utils::IsMonster(engine::Ref<CharacterBase>{}));
}

TEST(UnitFacing, LeftOnlyForAPositiveX) {
  struct Case {
    float x;
    Direction want;
  };
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  engine::Transform& t = world.create_object("t")->transform();
  // The comparison with zero is strict: 0.001 is enough for LEFT, while 0 and -0.0f both give
  // RIGHT because neither is greater than zero.
  for (const Case& c :
       {Case{1, Direction::LEFT}, Case{0.001f, Direction::LEFT}, Case{0, Direction::RIGHT},
        Case{-0.0f, Direction::RIGHT}, Case{-2, Direction::RIGHT}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(Utils::GetDirection(engine::Vec3{c.x, 5, 5}), c.want);
    EXPECT_EQ(Utils::GetDirection(engine::ui::Vec2{c.x, -5}), c.want);
    // The transform overload takes its x from the scale, so the same five values must give the
    // same answers as the vectors.
    t.set_local_scale({c.x, 1, 1});
    EXPECT_EQ(Utils::GetDirection(&t), c.want);
  }
  // The cast selects the pointer overload; without a transform the answer is RIGHT, as for x = 0.
  EXPECT_EQ(Utils::GetDirection(static_cast<const engine::Transform*>(nullptr)), Direction::RIGHT);
}

TEST(SkillFxCopy, ANewRowWithEveryFieldTheOriginalUntouched) {
  TableData::TableData_Skillfx row;
  row.ID = 7001;
  row.SkillFXName = "slash";
  row.RangeX = 1.5f;
  row.MaxCollision = 3;
  row.Buff_MPPay = true;
  Shared<TableData::TableData_Skillfx> copy = Utils::DeepCopy(row);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ID, 7001);
  EXPECT_EQ(copy->SkillFXName, "slash");
  EXPECT_EQ(copy->RangeX, 1.5f);
  EXPECT_EQ(copy->MaxCollision, 3);
  EXPECT_TRUE(copy->Buff_MPPay);
  // Writing to the copy shows that the two rows share no storage: the copy now holds 9 and 0 while
  // the original must keep 1.5 and 3.
  copy->RangeX = 9;
  copy->MaxCollision = 0;
  EXPECT_EQ(row.RangeX, 1.5f);
  EXPECT_EQ(row.MaxCollision, 3);
}

// ---- Skeleton graphics ----

std::shared_ptr<engine::anim::SkeletonData> Skeleton(const std::string& name) {
  // The name is spliced into the JSON unescaped, so it must not contain quotes or backslashes.
  // Other tests rely on these values: the 3 by 4 attachment sets the fitted rectangle, skin "8"
  // matches a hero's grade, and "step" appears twice so that a search by name has to choose.
  auto parsed = engine::anim::parse_skeleton(R"({"name": ")" + name + R"(",
      "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
      "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "width": 3, "height": 4}]},
                {"name": "8"}, {"name": "red"}, {"name": "hero_a"}],
      "animations": [{"name": "idle", "duration": 1,
                      "events": [{"name": "step", "time": 0.25}, {"name": "hit", "time": 0.5},
                                 {"name": "step", "time": 0.75}]},
                     {"name": "walk", "duration": 1}]})");
  EXPECT_TRUE(parsed.ok());
  return std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value());
}

TEST(UnitCheck, ARowWhoseUpperCasedSkeletonNameNamesAUnit) {
  auto group = registrytest::MakeMinimalGroup();
  struct Unit {
    int32_t id;
    const char* skeleton;
    bool expected;
  };
  const Unit units[] = {
      {1, "redeye", true},  // lower case in the table, upper-cased to parse
      {2, "SwordCat_H", true},  {3, "none", false},  // names NONE
      {4, "not_a_unit", false}, {5, "", false},
  };
  // The rows go into the group before Init, which builds the tables that CheckUnitID searches.
  // They differ only in id and skeleton name, so the name alone decides each answer.
  for (const Unit& u : units) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->ID = u.id;
    row->Enable = true;
    row->UnitType = "HERO";
    row->SkeletonDataName = u.skeleton;
  }
  engine::Result<void> built = TableManager::Init(group);
  ASSERT_TRUE(built.ok()) << built.error().message;
  for (const Unit& u : units) EXPECT_EQ(Utils::CheckUnitID(u.id), u.expected) << u.skeleton;
  EXPECT_FALSE(Utils::CheckUnitID(99));  // no row
}

// Supplies unit rows, two loaded skeleton assets and one graphic to bind them to. Rows 15 and 2005
// share hero_a, so a test can tell an ordinary row from a hero monster row by the skin alone.
class SkeletonGraphics : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    GameDataManager* gdm = GameDataManager::Instance();
    auto group = registrytest::MakeMinimalGroup();
    struct Unit {
      int32_t id;
      const char* skeleton;
    };
    // Row 17 names a skeleton that is never put into SkeletalAnim below, which gives the tests a
    // valid row without an asset.
    for (Unit u :
         {Unit{15, "hero_a"}, Unit{16, "hero_b"}, Unit{2005, "hero_a"}, Unit{17, "no_asset"}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->ID = u.id;
      row->Enable = true;
      row->UnitType = "HERO";
      row->SkeletonDataName = u.skeleton;
    }
    engine::Result<void> built = TableManager::Init(group);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on tables that
    // failed to build.
    ASSERT_TRUE(built.ok()) << built.error().message;
    heroA = std::make_unique<engine::anim::SkeletonDataAsset>("hero_a", Skeleton("hero_a"));
    heroB = std::make_unique<engine::anim::SkeletonDataAsset>("hero_b", Skeleton("hero_b"));
    gdm->SkeletalAnim = std::make_shared<SkeletalAnimData>();
    // The key must be spelled as in the rows' SkeletonDataName, since the overloads that take a
    // row or an id find the asset by that name.
    gdm->SkeletalAnim->data.insert_or_assign("hero_a", SkeletonDataAsset(heroA.get()));
    gdm->SkeletalAnim->data.insert_or_assign("hero_b", SkeletonDataAsset(heroB.get()));
    graphic = world().create_object("portrait")->add_component<engine::anim::UiSkeleton>();
    // The tests move the animation themselves with advance, so its time does not depend on frames.
    graphic->set_auto_advance(false);
  }
  void TearDown() override {
    heroA.reset();
    heroB.reset();
    SingletonWorld::TearDown();
  }
  bool Shown() const { return graphic->object().active_self(); }

  testsupport::TempPaths temp;
  // The fixture owns the assets. The handles in SkeletalAnim are made from raw pointers, so both
  // must stay alive until the test body is done.
  std::unique_ptr<engine::anim::SkeletonDataAsset> heroA, heroB;
  engine::anim::UiSkeleton* graphic = nullptr;
};

TEST_F(SkeletonGraphics, AMissingAssetLeavesTheGraphicHidden) {
  // Starts out shown, so that the hidden state afterwards can only come from the call.
  graphic->object().set_active(true);
  Utils::SetSkeletonGraphics(graphic, SkeletonDataAsset(), false, "idle", "", true, false, false);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(graphic->data, nullptr);
  // By a row whose skeleton is not loaded: the row is answered, the graphic hidden.
  const auto* row = Utils::SetSkeletonGraphics(graphic, 17, false, "idle", "", true, false, false);
  ASSERT_NE(row, nullptr);
  // A returned row means only that the id exists; a caller cannot conclude from it that something
  // is displayed.
  EXPECT_EQ(row->ID, 17);
  EXPECT_FALSE(Shown());
  // Passes if the call returns: with no graphic there is nothing to compare.
  Utils::SetSkeletonGraphics(nullptr, SkeletonDataAsset(heroA.get()), false, "idle", "", true,
                             false, false);
}

TEST_F(SkeletonGraphics, BindingStoresTheValuesInitializesAndFitsTheRectangle) {
  graphic->object().set_active(false);
  // The flag before the animation is duplicate; those after the skin are loop, freeze and
  // overwrite. Overwrite is false here, yet the graphic is still initialized because it had no
  // data before.
  Utils::SetSkeletonGraphics(graphic, SkeletonDataAsset(heroA.get()), false, "idle", "red", true,
                             true, false);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(graphic->data_name(), "hero_a");
  EXPECT_EQ(graphic->data, heroA->data());
  EXPECT_EQ(graphic->starting_animation, "idle");
  EXPECT_EQ(graphic->initial_skin, "red");
  EXPECT_TRUE(graphic->starting_loop);
  EXPECT_TRUE(graphic->freeze);
  ASSERT_TRUE(graphic->initialized());
  ASSERT_NE(graphic->current(), nullptr);
  EXPECT_EQ(graphic->current()->name, "idle");
  EXPECT_EQ(graphic->skin(), "red");
  // The size comes from the body attachment, 3 wide and 4 high.
  EXPECT_EQ(engine::ui::rect_of(graphic->object()).size_delta, (engine::ui::Vec2{3, 4}));
  // Frozen, the frames leave the animation where it is.
  world().tick();
  world().tick();
  EXPECT_EQ(graphic->animation_time(), 0.0f);
}

TEST_F(SkeletonGraphics, ADuplicateOfTheSameDataKeepsTheCurrentAnimation) {
  struct Case {
    const char* what;
    bool duplicate;
    bool other;  // the second call binds the other data
    bool overwrite;
    const char* animation;  // playing after the second call
    const char* data;
  };
  // On the same data "walk" survives if duplicate is set or overwrite is not. Overwrite without
  // duplicate restarts on "idle", and in the last case other data does so although duplicate is
  // set.
  const Case cases[] = {
      {"same data, duplicate", true, false, true, "walk", "hero_a"},
      {"same data, no duplicate, overwrite", false, false, true, "idle", "hero_a"},
      {"same data, no duplicate, no overwrite", false, false, false, "walk", "hero_a"},
      {"other data, duplicate, overwrite", true, true, true, "idle", "hero_b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the binding left by the previous case, so the next call binds hero_a afresh even when
    // duplicate is true.
    graphic->data = nullptr;
    Utils::SetSkeletonGraphics(graphic, SkeletonDataAsset(heroA.get()), c.duplicate, "idle", "",
                               false, false, true);
    // Moves away from the starting animation, so that "idle" after the second call proves a
    // restart and "walk" proves that the graphic was left alone.
    ASSERT_TRUE(graphic->set_animation("walk", true));
    graphic->advance(0.1f);  // the set applies
    engine::anim::SkeletonDataAsset* second = c.other ? heroB.get() : heroA.get();
    Utils::SetSkeletonGraphics(graphic, SkeletonDataAsset(second), c.duplicate, "idle", "", false,
                               false, c.overwrite);
    EXPECT_TRUE(Shown());
    ASSERT_NE(graphic->current(), nullptr);
    EXPECT_EQ(graphic->current()->name, c.animation);
    EXPECT_EQ(graphic->data_name(), c.data);
  }
}

TEST_F(SkeletonGraphics, RowsHeroesAndSkinIds) {
  ZKShare::Define::SHero hero;
  hero.tableid = 16;
  hero.grade = 8;
  struct Case {
    const char* what;
    // Wrapped in a function because the cases call different overloads, and each call has to wait
    // for its turn in the loop: they all change the same graphic.
    std::function<const TableData::TableData_Unitbase*()> bind;
    int32_t row;  // 0: none answered
    const char* data;
    const char* skin;
  };
  const auto* row15 = TableManager::Unit::Base::Find(15);
  const auto* row2005 = TableManager::Unit::Base::Find(2005);
  // The copies keep table id 16 and grade 8, so a result of row 2005 or 15 shows that the skin id
  // goes before the table id.
  ZKShare::Define::SHero monsterHero = hero;
  monsterHero.skinid = 2005;
  ZKShare::Define::SHero skinned = hero;
  skinned.skinid = 15;
  ZKShare::Define::SHero unknown = hero;
  unknown.tableid = 404;
  // The order matters. The last three cases find no row and expect the hero_a and "red" left by
  // the case before them, so a case inserted there changes what they must expect.
  const Case cases[] = {
      {"a row, no skin given",
       [&] {
         return Utils::SetSkeletonGraphics(graphic, row15, nullptr, false, "idle", "", false, false,
                                           true);
       },
       15, "hero_a", "hero_a"},
      {"a row with a skin",
       [&] {
         return Utils::SetSkeletonGraphics(graphic, row15, nullptr, false, "idle", "red", false,
                                           false, true);
       },
       15, "hero_a", "red"},
      {"a hero without skin uses its unit",
       [&] {
         // Row 15 is passed too, but the hero decides: its table id 16 leads to hero_b.
         return Utils::SetSkeletonGraphics(graphic, row15, &hero, false, "idle", "", false, false,
                                           true);
       },
       16, "hero_b", "hero_b"},
      {"a hero's skin row",
       [&] {
         return Utils::SetSkeletonGraphics(graphic, nullptr, &skinned, false, "idle", "red", false,
                                           false, true);
       },
       15, "hero_a", "red"},
      {"a hero monster row takes the hero's grade",
       [&] {
         // "red" is requested and yet "8" is stored: on a hero monster row the hero's grade
         // replaces the given skin.
         return Utils::SetSkeletonGraphics(graphic, nullptr, &monsterHero, false, "idle", "red",
                                           false, false, true);
       },
       2005, "hero_a", "8"},
      {"a hero monster row without a hero",
       [&] {
         // The same row 2005 without a hero has no grade to use, so the given "red" stays.
         return Utils::SetSkeletonGraphics(graphic, row2005, nullptr, false, "idle", "red", false,
                                           false, true);
       },
       2005, "hero_a", "red"},
      {"a skin id",
       [&] {
         return Utils::SetSkeletonGraphics(graphic, 16, false, "idle", "", false, false, true);
       },
       16, "hero_b", "hero_b"},
      {"a skin id with a skin",
       [&] {
         return Utils::SetSkeletonGraphics(graphic, 15, false, "idle", "red", false, false, true);
       },
       15, "hero_a", "red"},
      {"no row",
       [&] {
         return Utils::SetSkeletonGraphics(graphic, nullptr, nullptr, false, "idle", "", false,
                                           false, true);
       },
       0, "hero_a", "red"},
      {"a hero of no row",
       [&] {
         // There is no fallback to the row passed in: a hero whose table id 404 has no row gives
         // null even though row 15 is valid.
         return Utils::SetSkeletonGraphics(graphic, row15, &unknown, false, "idle", "", false,
                                           false, true);
       },
       0, "hero_a", "red"},
      {"an unknown skin id",
       [&] {
         return Utils::SetSkeletonGraphics(graphic, 404, false, "idle", "", false, false, true);
       },
       0, "hero_a", "red"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TableData::TableData_Unitbase* used = c.bind();
    // A null answer becomes 0, which no row in this fixture uses as its id.
    EXPECT_EQ(used ? used->ID : 0, c.row);
    EXPECT_EQ(graphic->data_name(), c.data);  // no row: the graphic keeps the earlier binding
    // Compares the requested name, not the skin in use: Skeleton gives the hero_b data no skin
    // called "hero_b".
    EXPECT_EQ(graphic->initial_skin, c.skin);
  }
}

TEST_F(SkeletonGraphics, EventTimesAndNames) {
  const engine::anim::AnimationData* idle = heroA->data()->find_animation("idle");
  const engine::anim::AnimationData* walk = heroA->data()->find_animation("walk");
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(Utils::GetEventTime(idle, "step"), 0.25f);  // the first of that name
  EXPECT_EQ(Utils::GetEventTime(idle, "hit"), 0.5f);
  EXPECT_EQ(Utils::GetEventTime(idle, "HIT"), 0.0f);  // names match exactly
  // 0 stands for a missing event, an animation without events and a null animation alike, so a
  // caller cannot tell these from an event at time 0.
  EXPECT_EQ(Utils::GetEventTime(walk, "hit"), 0.0f);
  EXPECT_EQ(Utils::GetEventTime(nullptr, "hit"), 0.0f);
  // Names keep their order in the animation and repeats stay, so the list lines up with the events
  // one to one.
  EXPECT_EQ(Utils::GetEventNames(idle), (std::vector<std::string>{"step", "hit", "step"}));
  // An animation without events gives nullopt, not an empty list, so a caller has to test the
  // result before reading it.
  EXPECT_EQ(Utils::GetEventNames(walk), std::nullopt);
  EXPECT_EQ(Utils::GetEventNames(nullptr), std::nullopt);
}

}  // namespace
