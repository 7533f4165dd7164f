// The object standing on a dungeon tile and the particles of the tile effects: which fog, use and
// party facts show, hide or animate in the object, its skins, its one-shot animations and their
// handlers, and which particle each tile kind plays before and after its effect.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonWalkFixture.h"
#include "battle/skills/fx/ParticleBase.h"
#include "screens/dungeon/DungeonObject.h"
#include "screens/dungeon/DungeonParticle.h"

namespace dungeontest {
namespace {

using Look = DungeonObject::Look;
using S = DefineDungeon::SHOWTYPE;
using V = DefineDungeon::TILEVIEWTYPE;

// GetLook takes nothing but the facts struct, so the rules run here without a world, a tile or a
// skeleton. For an object that may be visible, the seen flag picks between Shown and AnimateIn.
TEST(DungeonObjectLook, TheFogThePartyAndTheTilesUseDecideTheObject) {
  struct Case {
    const char* what;
    DungeonObject::ShowFacts facts;
    Look look;
  };
  // The baseline passes both entry conditions, a table row and the sort flag. The facts a case
  // leaves alone keep their defaults, so "lit, unseen" relies on seen starting out false.
  DungeonObject::ShowFacts sorted;
  sorted.hasRow = true;
  sorted.sort = true;
  // Edits a copy of the baseline, so a fact set for one case cannot leak into the next.
  auto with = [&](auto edit) {
    DungeonObject::ShowFacts f = sorted;
    edit(f);
    return f;
  };
  for (const Case& c : {
           // The first two cases use LIGHT, which would otherwise animate the object in, so Hidden
           // can only come from the one condition each of them clears.
           Case{"not sorted", with([](auto& f) { f.sort = false, f.showType = S::LIGHT; }),
                Look::Hidden},
           Case{"no row", with([](auto& f) { f.hasRow = false, f.showType = S::LIGHT; }),
                Look::Hidden},
           Case{"lit, unseen", with([](auto& f) { f.showType = S::LIGHT; }), Look::AnimateIn},
           Case{"lit, seen", with([](auto& f) { f.showType = S::LIGHT, f.seen = true; }),
                Look::Shown},
           Case{"super light, seen",
                with([](auto& f) { f.showType = S::SUPERLIGHT, f.seen = true; }), Look::Shown},
           Case{"hidden", with([](auto& f) { f.showType = S::HIDE, f.seen = true; }), Look::Hidden},
           Case{"hidden after-view, unseen",
                with([](auto& f) { f.showType = S::HIDE, f.viewType = V::AFTERVIEW; }),
                Look::AnimateIn},
           Case{"hidden after-view, seen", with([](auto& f) {
                  // Differs from the plain "hidden" case only in the view type: under HIDE an
                  // after-view object stays visible, while any other seen object goes.
                  f.showType = S::HIDE, f.viewType = V::AFTERVIEW, f.seen = true;
                }),
                Look::Shown},
           Case{"deep hidden", with([](auto& f) { f.showType = S::DEEPHIDE, f.seen = true; }),
                Look::Hidden},
           Case{"use view, party away", with([](auto& f) {
                  // A use-view object stays hidden in plain light even when seen. The next three
                  // cases each add one reason that lifts this: the party on the tile, super light,
                  // or a kept tile after use.
                  f.showType = S::LIGHT, f.viewType = V::USEVIEW, f.seen = true;
                }),
                Look::Hidden},
           Case{"use view, party here", with([](auto& f) {
                  f.showType = S::LIGHT, f.viewType = V::USEVIEW, f.seen = true, f.partyHere = true;
                }),
                Look::Shown},
           Case{"use view, super light", with([](auto& f) {
                  f.showType = S::SUPERLIGHT, f.viewType = V::USEVIEW, f.seen = true;
                }),
                Look::Shown},
           Case{"use view, kept after use", with([](auto& f) {
                  // Used, tileKeep and usedViewType are all set here. The case below drops only
                  // tileKeep and ends up Hidden, so usedViewType alone does not keep the object.
                  f.showType = S::LIGHT, f.viewType = V::USEVIEW, f.seen = true, f.used = true,
                  f.tileKeep = true, f.usedViewType = true;
                }),
                Look::Shown},
           Case{"use view, used but not kept", with([](auto& f) {
                  f.showType = S::LIGHT, f.viewType = V::USEVIEW, f.seen = true, f.used = true,
                  f.usedViewType = true;
                }),
                Look::Hidden},
       }) {
    EXPECT_EQ(DungeonObject::GetLook(c.facts), c.look) << c.what;
  }
}

// Fixture for one hand-made tile with its sorted object. The members point at the latest set, so a
// second ObjectOn call in a test redirects tile, object and objectSkel to the new one.
class DungeonTileObjectTest : public DungeonWalkTest {
 protected:
  // A tile of the kind at the point with an object whose skeleton plays the object's clips.
  DungeonObject* ObjectOn(GridPoint p, T kind) {
    // This tile is created apart from the map's own grid, so its point, kind and row ID have to be
    // filled in here before InitObject is called on its object.
    tile = world().create_object("ObjectTile")->add_component<DungeonTileBase>();
    tile->m_tilePoint = p;
    tile->m_tileType = kind;
    tile->m_tileID = TileId(kind);
    engine::SceneObject* o = world().create_object("Object", &tile->object());
    object = o->add_component<DungeonObject>();
    objectSkel = world().create_object("Skel", o)->add_component<engine::anim::SkeletonView>();
    // The one-shot clips last 0.2 s and idle 1 s, so a run of 0.25 s finishes exactly one one-shot
    // and leaves the next one playing.
    objectSkel->data = battletest::SkeletonClips(
        {{"idle", 1.0f}, {"in", 0.2f}, {"out", 0.2f}, {"open_box", 0.2f}, {"out_box", 0.2f}});
    object->m_objectSkel = objectSkel;
    // The tile reaches its object through this pointer; without it a show type set on the tile
    // would not arrive at the object.
    tile->m_sortObjectBase = object;
    return object;
  }
  // Gives an empty name while nothing plays, so a comparison fails cleanly instead of
  // dereferencing null.
  std::string Clip() const {
    return objectSkel->current() ? objectSkel->current()->name : std::string();
  }

  DungeonTileBase* tile = nullptr;
  DungeonObject* object = nullptr;
  engine::anim::SkeletonView* objectSkel = nullptr;
};

TEST_F(DungeonTileObjectTest, TheSkinAndPictureOfAnArtifactChestAndOfAHeldElementWall) {
  editTile = [](TableData::TableData_Dungeontile& row) {
    // Only the NORMAL row is ground, which is why the last case below has no visible object. Each
    // row gets an image named after its index, so a skin taken from the wrong row shows up.
    row.Attribute = row.Index == TileId(T::NORMAL) ? "Ground" : "Sort";
    row.ObjectImage = "Image" + std::to_string(row.Index);
  };
  // Two chests of the same kind differ only in their reward: the artifact one gets the fixed skin,
  // the gold one falls back to its row's image.
  rewards = {{{3, 0}, "ARTIFACT,1,1"}, {{4, 0}, "CURRENCY,GOLD,1"}};
  Build();
  struct Case {
    GridPoint point;
    T kind;
    bool held;
    std::string skin;  // empty: hidden
  };
  for (const Case& c :
       {Case{{3, 0}, T::CONDITIONREWARD, false, "DG_Fixed2"},
        Case{{4, 0},
             T::CONDITIONREWARD,
             false,
             "Image" + std::to_string(TileId(T::CONDITIONREWARD))},
        Case{{2, 1}, T::WALL_FIRE, true, "Image" + std::to_string(TileId(T::WALL_FIRE)) + "_Open"},
        Case{{2, 2}, T::WALL_FIRE, false, "Image" + std::to_string(TileId(T::WALL_FIRE))},
        Case{{1, 1}, T::NORMAL, false, ""}}) {
    // The hero has to hold the wall before InitObject, because the skin is checked straight after
    // it. The unheld wall at (2,2) shows the same kind without the _Open ending.
    if (c.held)
      dungeon().PushWallHero(c.point, dungeon().GetDungeonHeroList().front().hero->heroid);
    ObjectOn(c.point, c.kind)->InitObject(map, tile, S::LIGHT, V::NONE);
    const std::string at = DefineDungeon::PointToText(c.point);
    EXPECT_EQ(objectSkel->object().active_self(), !c.skin.empty()) << at;
    if (!c.skin.empty()) {
      EXPECT_EQ(objectSkel->initial_skin, c.skin) << at;
      EXPECT_EQ(Clip(), "idle") << at;
    }
    // The boxes' picture: the artifact chest's skin, every other tile its object image.
    const std::string picture =
        c.skin == "DG_Fixed2" ? c.skin : "Image" + std::to_string(TileId(c.kind));
    // The picture is checked for hidden and held tiles too: the ground tile still reports its
    // image, and the held wall reports it without _Open.
    EXPECT_EQ(tile->GetTileRepresentImage(), picture) << at;
  }
}

TEST_F(DungeonTileObjectTest, OneShotAnimationsCallBackOnceAndAReinitialisedObjectHearsNoOldOne) {
  editTile = [](TableData::TableData_Dungeontile& row) { row.Attribute = "Sort"; };
  Build();
  ObjectOn({3, 0}, T::CONDITIONREWARD)->InitObject(map, tile, S::LIGHT, V::NONE);
  // A counter rather than a flag, so a second call of the callback would show as 2.
  int opened = 0;
  // The box plays open_box until 0.2 s and out_box until about 0.4 s, then idles. The checks after
  // 0.25 s and 0.5 s therefore fall inside separate clips.
  object->OpenBox([&] { ++opened; });
  EXPECT_EQ(Clip(), "open_box");
  world().run_seconds(0.25);
  EXPECT_EQ(Clip(), "out_box");
  world().run_seconds(0.25);
  EXPECT_EQ(Clip(), "idle");
  EXPECT_EQ(opened, 1);
  world().run_seconds(2.0);  // idling rounds call nothing
  EXPECT_EQ(opened, 1);
  // An "out" cut short by a new set-up never calls back.
  int out = 0;
  object->OutAnim([&] { ++out; });
  object->InitObject(map, tile, S::LIGHT, V::NONE);
  // Well past the 0.2 s of the "out" clip, so a callback that had survived the new set-up would
  // have run by now.
  world().run_seconds(0.5);
  EXPECT_EQ(out, 0);
  // Only a condition reward opens.
  ObjectOn({2, 0}, T::WALL)->InitObject(map, tile, S::LIGHT, V::NONE);
  // The object is now the wall's. OpenBox leaves it idling and drops the callback, so the count
  // stays at the 1 from the chest.
  object->OpenBox([&] { ++opened; });
  world().run_seconds(1.0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Clip(), "idle");
}

TEST_F(DungeonTileObjectTest, TheTileForwardsItsShowTypeToItsObject) {
  editTile = [](TableData::TableData_Dungeontile& row) { row.Attribute = "Sort"; };
  Build();
  // Set up as the tile sets it up: before its show type, which then hides it.
  ObjectOn({5, 2}, T::HEAL)->InitObject(map, tile, S::NULL_, V::NONE);
  // Hiding deeply first also gives the object a known previous show type, which the change to
  // LIGHT must then hand over.
  tile->SetShowType(S::DEEPHIDE, true);
  EXPECT_FALSE(objectSkel->object().active_self());
  tile->SetShowType(S::LIGHT, true);
  EXPECT_EQ(object->m_showType, S::LIGHT);
  EXPECT_EQ(object->m_prevShowType, S::DEEPHIDE);
  EXPECT_EQ(Clip(), "in");  // never seen: it animates in
}

TEST_F(DungeonWalkTest, TileEffectsPlayTheirParticlesBeforeOrAfterTheEffect) {
  Build();
  engine::SceneObject* holder = world().create_object("Particles");
  auto* particles = holder->add_component<DungeonParticle>();
  map->m_dungeonParticle = particles;
  // Each particle starts inactive, so being active afterwards is the sign that it was played.
  auto scene = [&](const char* name) {
    auto* p = world().create_object(name, holder)->add_component<ParticleBase>();
    p->object().set_active(false);
    return p;
  };
  particles->m_trapParticle = scene("Trap");
  particles->m_freezeParticle = scene("Freeze");
  particles->m_hammerParticle = scene("Hammer");
  ParticleBase* bomb = scene("Bomb");
  ParticleBase* heal = scene("Heal");
  // Bomb and heal sit in the pool dictionary under their tile kind, while trap, freeze and hammer
  // have fields of their own.
  particles->m_poolDictionary[T::BOMB] = bomb;  // held: not taken from the pool again
  particles->m_poolDictionary[T::HEAL] = heal;
  struct Case {
    T kind;
    bool isAfter;
    ParticleBase* shown;  // none: nothing
  };
  // A trap plays only before its effect, a heal only after it. A jail plays the freeze particle
  // and a client freeze the hammer. A bomb shows nothing here although its particle is held,
  // because ShowBomb plays it.
  for (const Case& c :
       {Case{T::TRAP, false, particles->m_trapParticle.get()}, Case{T::TRAP, true, nullptr},
        Case{T::JAIL, false, nullptr}, Case{T::JAIL, true, particles->m_freezeParticle.get()},
        Case{T::CLIENT_FREEZE, true, particles->m_hammerParticle.get()},
        Case{T::HEAL, false, nullptr}, Case{T::HEAL, true, heal}, Case{T::BOMB, true, nullptr}}) {
    // Switches all five off again, or the particle of the previous case would count as shown in
    // this one.
    for (auto* p : {particles->m_trapParticle.get(), particles->m_freezeParticle.get(),
                    particles->m_hammerParticle.get(), bomb, heal})
      p->object().set_active(false);
    map->ShowParticle(c.kind, {2, 1}, c.isAfter);
    for (auto* p : {particles->m_trapParticle.get(), particles->m_freezeParticle.get(),
                    particles->m_hammerParticle.get(), bomb, heal}) {
      // With no expected particle the comparison is false for all five, so each of them must stay
      // inactive.
      EXPECT_EQ(p->object().active_self(), p == c.shown)
          << engine::enum_name(c.kind) << (c.isAfter ? " after " : " before ")
          << p->object().name();
    }
    if (c.shown) EXPECT_EQ(c.shown->object().transform().local_position(), TileAt({2, 1}));
  }
  // A tile's end plays its after-effect particle on the tile.
  heal->object().set_active(false);
  DungeonTileBase* ended = map->GetTile({2, 1});
  ASSERT_NE(ended, nullptr);
  // Only the kind is changed on a tile the map built; that is enough for EndTile to choose the
  // heal particle.
  ended->m_tileType = T::HEAL;
  ended->EndTile();
  EXPECT_TRUE(heal->object().active_self());
  EXPECT_EQ(heal->object().transform().local_position(), TileAt({2, 1}));
  // The bomb has its own entry point, which also enlarges the particle to three times its size.
  map->ShowBomb(T::BOMB, {3, 0});
  EXPECT_TRUE(bomb->object().active_self());
  EXPECT_EQ(bomb->object().transform().local_scale(), (engine::Vec3{3, 3, 3}));
  EXPECT_EQ(DungeonParticle::TemplateName(T::DEBUFFDEFENCE),
            DungeonParticle::TemplateName(T::DEBUFFATK));
  EXPECT_EQ(DungeonParticle::TemplateName(T::BOMB),
            std::optional<std::string_view>("skill_firebomb"));
  // A trap has no template name, as its particle comes from the scene field instead of the pool.
  EXPECT_EQ(DungeonParticle::TemplateName(T::TRAP), std::nullopt);
}

}  // namespace
}  // namespace dungeontest
