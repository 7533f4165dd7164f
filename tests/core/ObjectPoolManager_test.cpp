/*
 * Exercises two pooling systems on template bundles packed into a temporary shipped folder.
 * ObjectPoolManager has one pool per asset-bundle type and moves objects between three holders as
 * they are handed out, parked or disabled. ResourceManager has pools by name, each an SG::Pool
 * with a stack of ready objects, a count of those in use and a growth rule. Both build their
 * objects through builders in the static TemplateRegistry, which therefore have to be added before
 * a load and removed afterwards. The static counters in Marker show whether a request really made
 * an object or reused one.
 */
#include "core/ObjectPoolManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/AssetBundleManager.h"
#include "core/ResourceManager.h"
#include "core/SGPool.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/io/fs.h"
#include "support/PathsWorld.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// The component of every test template: counts the objects made (their creation hook) and
// destroyed, and carries a field every object built from the template has.
class Marker : public engine::Component {
 public:
  // Static, because the pools create and destroy objects out of the test's reach. The fixture sets
  // both counters to zero, so a test counts from its own start.
  static inline int created = 0;
  static inline int destroyed = 0;
  // The default of 0 differs from the 5 and 7 that the builders write, so a component that did not
  // come from a builder would be noticed.
  int value = 0;
  void on_create() override { ++created; }
  void on_destroy() override { ++destroyed; }
};

// A component no copier exists for, naming a child of its own object.
class Wired : public engine::Component {
 public:
  // The builder sets this to a child it makes below the same root. A reference taken over from
  // another object would name a child with a different parent.
  engine::Ref<SceneObject> part;
};

// The two types lie in separate bundles and get separate pools, so a test can show that work on
// one type leaves the other alone.
constexpr AssetBundleType kFx = AssetBundleType::Prefab_Particle;
constexpr AssetBundleType kUi = AssetBundleType::Prefab_UI_Common;

// Prepares builders and bundles but creates no manager; that happens at the first manager() call,
// when the files are already in place.
class PoolTest : public testsupport::PathsWorld {
 protected:
  void SetUp() override {
    PathsWorld::SetUp();
    Marker::created = Marker::destroyed = 0;
    // A bundle entry carries the name of a builder, and the registry turns that name into the code
    // that fills a new object. A name missing here makes the load fail, which is how "Ghost"
    // works.
    engine::TemplateRegistry::add(
        "MarkerBuilder", [](SceneObject& root) { root.add_component<Marker>()->value = 5; });
    // "Hit" and "Slash" are effects, "Row" a list row; "Ghost" names a builder nobody registered.
    bundle(kFx, {{"Hit", "template", "prefab", "MarkerBuilder"},
                 {"Slash", "template", "prefab", "MarkerBuilder"},
                 {"Ghost", "template", "prefab", "GhostBuilder"}});
    bundle(kUi, {{"Row", "template", "prefab", "MarkerBuilder"}});
  }
  void TearDown() override {
    engine::TemplateRegistry::remove("MarkerBuilder");
    // Only one test registers this builder. Removing it here in any case keeps it from turning the
    // failing "Ghost" load of a later test into a success.
    engine::TemplateRegistry::remove("GhostBuilder");
    // PoolRoot is static and can hold a lambda that captured a fixture, so it must be cleared
    // before that fixture is gone.
    ResourceManager::PoolRoot = nullptr;
    PathsWorld::TearDown();
  }

  void bundle(AssetBundleType type, const std::vector<engine::BundleFile>& files) {
    // The file name comes from GetBundleName, so the bundle lies where the manager looks for this
    // type. Tests that pack a type again also list the template it had before.
    const auto path =
        paths().shipped / "AssetBundle" / AssetBundleManager::GetBundleName(type, {"prefab"});
    ASSERT_TRUE(engine::pack_bundle(path, files).ok());
  }

  ObjectPoolManager& manager() {
    ObjectPoolManager* m = ObjectPoolManager::Instance();
    // The guard matters beyond the cost: Init on an initialised manager gives back the objects
    // handed out, so an unguarded helper would pull them away from the test at each call.
    if (!m->IsInitialized) {
      m->assetBundleTypeList = {kFx, kUi};
      m->Init();
    }
    return *m;
  }
  // The holder of a pool by name ("UsedObjects"), below the pool's object.
  SceneObject* holder(AssetBundleType type, std::string_view name) {
    // Looking up the type with at() throws if it has no pool, so these two helpers are for kFx and
    // kUi only.
    return manager().m_dicObjectPool.at(type)->object().find_child(name);
  }
  // Null as long as the pool has not loaded a template of that name; several tests use this to see
  // that a failed load left nothing behind.
  ObjectPool::ObjectPoolTemplate* record(AssetBundleType type, std::string_view name) {
    return manager().m_dicObjectPool.at(type)->FindTemplate(name);
  }
  // Where the object hangs, as the holder's name.
  static std::string where(const SceneObject* obj) {
    // A null object and an object without parent both give the empty string.
    return obj && obj->parent() ? obj->parent()->name() : "";
  }
};

TEST_F(PoolTest, InitBuildsOnePoolPerTypeWithItsThreeHolders) {
  ObjectPoolManager& m = manager();
  ASSERT_EQ(m.m_lisObjectPool.size(), 2u);
  EXPECT_EQ(m.m_lisObjectPool[0]->object().name(), "Pool_Prefab_Particle");
  EXPECT_EQ(m.m_lisObjectPool[1]->object().name(), "Pool_Prefab_UI_Common");
  EXPECT_EQ(m.m_lisObjectPool[0]->object().parent(), &m.object());
  EXPECT_EQ(m.m_lisObjectPool[0]->GetAssetBundleType(), kFx);
  struct Case {
    const char* name;
    bool active;
  };
  // The inactive state of two holders is what hides their contents. An object moved below them
  // stops being active in the hierarchy while its own flag stays on.
  for (const Case& c :
       {Case{"UnusedObjects", false}, Case{"UsedObjects", true}, Case{"DisableObjects", false}}) {
    SceneObject* h = holder(kFx, c.name);
    ASSERT_NE(h, nullptr) << c.name;
    EXPECT_EQ(h->active_self(), c.active) << c.name;
  }
}

TEST_F(PoolTest, TheFirstRequestLoadsMakesOneAndHandsItOutAndTheStackGrowsByOne) {
  // One call covers the whole way: load the template, make an object, put it on the stack and take
  // it off again. That is why the stack is empty below although an object was just made.
  SceneObject* first = manager().GetItem("Hit", kFx);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Hit");  // the template's own name, no copy suffix
  EXPECT_EQ(where(first), "UsedObjects");
  EXPECT_TRUE(first->active_in_hierarchy());
  EXPECT_TRUE(record(kFx, "Hit")->UnusedObjectStack.empty());
  EXPECT_EQ(Marker::created, 1);

  // The stack is empty, so the request makes exactly one more object and not a batch: created goes
  // from 1 to 2.
  SceneObject* second = manager().GetItem("Hit", kFx);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(Marker::created, 2);
  EXPECT_EQ(record(kFx, "Hit")->UsedObjectList.size(), 2u);

  // A return parks it, inactive in the hierarchy but itself still active; the next request
  // reuses it without making another.
  manager().ReturnItem(first, kFx, false);
  EXPECT_EQ(where(first), "UnusedObjects");
  EXPECT_FALSE(first->active_in_hierarchy());
  EXPECT_TRUE(first->active_self());
  // The same pointer comes back and created stays at 2, so the parked object was reused.
  EXPECT_EQ(manager().GetItem("Hit", kFx), first);
  EXPECT_EQ(Marker::created, 2);
}

TEST_F(PoolTest, ADisabledReturnStaysOutOfCirculationUntilMovedBack) {
  SceneObject* a = manager().GetItem("Hit", kFx);
  SceneObject* b = manager().GetItem("Hit", kFx);
  manager().ReturnItem(a, true);  // found by its name
  EXPECT_EQ(where(a), "DisableObjects");
  EXPECT_FALSE(a->active_in_hierarchy());

  // At this point a is disabled, b is in use and the unused stack is empty, so the pool has to
  // make a third object.
  SceneObject* c = manager().GetItem("Hit", kFx);
  EXPECT_NE(c, a);  // a new object: the disabled one is held back
  EXPECT_EQ(Marker::created, 3);

  manager().ReturnItemDisableToUnused(a);
  EXPECT_EQ(where(a), "UnusedObjects");
  EXPECT_EQ(manager().GetItem("Hit", kFx), a);

  manager().ReturnItem(b, kFx, true);
  manager().ReturnItem(c, kFx, true);
  manager().ReturnAllItemsDisableToUnused(kFx);
  EXPECT_EQ(where(b), "UnusedObjects");
  EXPECT_EQ(where(c), "UnusedObjects");
  // b and c came back from the disabled list, while a was handed out again above and is still in
  // use, so the stack holds 2 and not 3.
  EXPECT_EQ(record(kFx, "Hit")->UnusedObjectStack.size(), 2u);
  EXPECT_TRUE(record(kFx, "Hit")->DisableObjectList.empty());
}

TEST_F(PoolTest, ASearchByNameFindsOnlyTemplatesAPoolHasLoaded) {
  EXPECT_EQ(manager().GetItem("Row"), nullptr);  // the template exists, but no pool loaded it
  EXPECT_EQ(manager().GetItem<Marker>("Row"), nullptr);
  EXPECT_EQ(Marker::created, 0);

  // The request by type loads "Row" into its pool; from then on the search by name finds its
  // record.
  SceneObject* typed = manager().GetItem("Row", kUi);
  ASSERT_NE(typed, nullptr);
  SceneObject* searched = manager().GetItem("Row");
  ASSERT_NE(searched, nullptr);
  EXPECT_EQ(where(searched), "UsedObjects");
  EXPECT_EQ(searched->parent(), holder(kUi, "UsedObjects"));

  // A type without pool searches the same way; the form that does not search answers none.
  EXPECT_NE(manager().GetItem("Row", AssetBundleType::Effect), nullptr);
  EXPECT_EQ(manager().GetItemNoSearchPool("Row", AssetBundleType::Effect), nullptr);
  // The form without search still works for a type that has a pool; it differs only when there is
  // none.
  EXPECT_NE(manager().GetItemNoSearchPool("Row", kUi), nullptr);
}

TEST_F(PoolTest, AFailedLoadIsNotKeptSoTheNextRequestTriesAgain) {
  // The two requests fail at different points: the bundle has no "Missing" at all, while "Ghost"
  // is in the bundle but its builder is not registered.
  EXPECT_EQ(manager().GetItem("Missing", kFx), nullptr);
  EXPECT_EQ(manager().GetItem("Ghost", kFx), nullptr);  // its builder is unknown
  EXPECT_EQ(record(kFx, "Ghost"), nullptr);
  // No half-made record may stay behind, because it would make the name look loaded and keep the
  // later request from trying again.
  EXPECT_TRUE(manager().m_dicObjectPool.at(kFx)->objectList.empty());

  // With the builder now known, the same request succeeds on the same pool, without a new Init.
  engine::TemplateRegistry::add("GhostBuilder",
                                [](SceneObject& root) { root.add_component<Marker>(); });
  SceneObject* ghost = manager().GetItem("Ghost", kFx);
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->name(), "Ghost");
  EXPECT_NE(record(kFx, "Ghost"), nullptr);
}

TEST_F(PoolTest, DestroyedEntriesAreDroppedWhenMet) {
  SceneObject* a = manager().GetItem("Hit", kFx);
  SceneObject* b = manager().GetItem("Hit", kFx);
  // Puts a on the unused stack while b stays in the used list, so that after the tick each of the
  // two lists holds one dead entry.
  manager().ReturnItem(a, kFx, false);
  engine::destroy(a);
  engine::destroy(b);  // still listed as used
  world().tick();
  EXPECT_EQ(Marker::destroyed, 2);

  // The request is used up by the dead entry: it is popped and dropped, and the answer is null and
  // not a new object. Callers therefore have to expect null even for a template that is loaded.
  EXPECT_EQ(manager().GetItem("Hit", kFx), nullptr);  // the popped entry was dead
  EXPECT_TRUE(record(kFx, "Hit")->UnusedObjectStack.empty());
  manager().ReturnAllUsedItems();  // the dead used entry is dropped, not parked
  EXPECT_TRUE(record(kFx, "Hit")->UsedObjectList.empty());
  EXPECT_TRUE(record(kFx, "Hit")->UnusedObjectStack.empty());
  // With both lists empty the pool makes its third object.
  SceneObject* fresh = manager().GetItem("Hit", kFx);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(Marker::created, 3);
}

TEST_F(PoolTest, ReturnsAreIgnoredWhenNothingIsInUseOrTheNameIsUnknown) {
  SceneObject* a = manager().GetItem("Hit", kFx);
  manager().ReturnItem(a, kFx, false);
  manager().ReturnItem(a, kFx, false);  // nothing in use any more: ignored
  EXPECT_EQ(record(kFx, "Hit")->UnusedObjectStack.size(), 1u);

  // No pool has a record called "Stranger", so neither form of return takes the object, and it
  // keeps having no parent.
  SceneObject* stranger = world().create_object("Stranger");
  manager().ReturnItem(stranger, false);
  manager().ReturnItem(stranger, kFx, true);
  manager().ReturnItem(a, AssetBundleType::Effect, false);  // a type without pool
  EXPECT_EQ(stranger->parent(), nullptr);

  // Giving one object back twice while others are in use parks it only once.
  SceneObject* b = manager().GetItem("Hit", kFx);
  // The request for b took the parked a off the stack again, so b and a are the same object and
  // this call makes the only new one.
  SceneObject* c = manager().GetItem("Hit", kFx);
  manager().ReturnItem(b, kFx, false);
  // Since c is still out, the used list is not empty and this call gets past the early exit met
  // above. It is ignored because b is no longer in that list; otherwise b would sit on the stack
  // twice and be handed out to two users.
  manager().ReturnItem(b, kFx, false);
  EXPECT_EQ(record(kFx, "Hit")->UnusedObjectStack.size(), 1u);
  EXPECT_EQ(record(kFx, "Hit")->UsedObjectList.size(), 1u);
  EXPECT_EQ(where(c), "UsedObjects");
}

TEST_F(PoolTest, GroupReturnsReachOnlyTheirRecordsAndADeleteKeepsTheTemplate) {
  SceneObject* hit = manager().GetItem("Hit", kFx);
  SceneObject* slash = manager().GetItem("Slash", kFx);
  SceneObject* row = manager().GetItem("Row", kUi);

  manager().ReturnPoolItemsWithSameName(kFx, "Hit");
  EXPECT_EQ(where(hit), "UnusedObjects");
  EXPECT_EQ(where(slash), "UsedObjects");
  EXPECT_EQ(where(row), "UsedObjects");

  // Here the record is chosen through one of its objects, where the call above named the type and
  // the template.
  manager().ReturnSameItems(slash);
  EXPECT_EQ(where(slash), "UnusedObjects");
  manager().ReturnAllPoolItems(kUi);
  EXPECT_EQ(where(row), "UnusedObjects");

  // Hands "Row" out again, so that kUi has an object in use while kFx is being deleted; its used
  // list still holds 1 afterwards.
  manager().GetItem("Row", kUi);
  manager().DeleteAllPoolItems(kFx);
  world().tick();
  // These are hit and slash, the two effects made so far.
  EXPECT_EQ(Marker::destroyed, 2);
  EXPECT_TRUE(record(kFx, "Hit")->UnusedObjectStack.empty());
  EXPECT_EQ(record(kUi, "Row")->UsedObjectList.size(), 1u);
  ASSERT_NE(manager().GetItem("Hit", kFx), nullptr);  // made anew from the kept template
  // Hit, Slash and Row made three objects, and the request after the delete made the fourth.
  EXPECT_EQ(Marker::created, 4);

  manager().DeleteAllItems();
  world().tick();
  // The first delete destroyed 2; this one adds the row and the new "Hit".
  EXPECT_EQ(Marker::destroyed, 4);
}

TEST_F(PoolTest, ASecondInitGivesEverythingBackAndBuildsNoPools) {
  SceneObject* a = manager().GetItem("Hit", kFx);
  SceneObject* b = manager().GetItem("Row", kUi);
  // Puts b among the disabled objects while a stays in use, so the second Init meets an object in
  // either state and has to park both.
  manager().ReturnItem(b, kUi, true);
  SceneObject* poolObject = &manager().m_lisObjectPool[0]->object();

  manager().Init();
  EXPECT_EQ(manager().m_lisObjectPool.size(), 2u);
  // The same pool object as before, and the manager still has two children, so the pools were kept
  // and not rebuilt.
  EXPECT_EQ(&manager().m_lisObjectPool[0]->object(), poolObject);
  EXPECT_EQ(where(a), "UnusedObjects");
  EXPECT_EQ(where(b), "UnusedObjects");
  EXPECT_EQ(manager().object().child_count(), 2);
}

// The order shows in the numbers. The parent sits at x = 10 with scale 2. An object is placed and
// scaled first, and joining the parent then keeps its place and size in the world, so a local
// scale of 1 becomes 0.5 and 4 becomes 2. Setting the scale after the parent would leave 4.
TEST_F(PoolTest, TypedRequestsSetPositionThenScaleThenParent) {
  SceneObject* parent = world().create_object("Parent");
  parent->transform().set_local_position({10, 0, 0});
  parent->transform().set_local_scale({2, 2, 2});
  engine::Transform* p = &parent->transform();
  const Vec3 pos{1, 2, 3};
  const Vec3 scale{4, 4, 4};

  struct Case {
    const char* what;
    // The cases capture nothing, so a plain function pointer can hold them; parent, position and
    // scale come in as arguments.
    Marker* (*take)(ObjectPoolManager&, engine::Transform*, Vec3, Vec3);
    Vec3 world_position;
    float local_scale;
    bool parented;
  };
  const Case cases[] = {
      {"type",
       [](ObjectPoolManager& m, engine::Transform*, Vec3, Vec3) {
         return m.GetItem<Marker>("Hit", kFx);
       },
       {0, 0, 0},
       1,
       false},
      {"scale",
       [](ObjectPoolManager& m, engine::Transform*, Vec3, Vec3 s) {
         return m.GetItem<Marker>("Hit", kFx, s);
       },
       {0, 0, 0},
       4,
       false},
      {"parent",
       [](ObjectPoolManager& m, engine::Transform* t, Vec3, Vec3) {
         return m.GetItem<Marker>("Hit", kFx, t);
       },
       {0, 0, 0},
       0.5f,
       true},
      {"parent, scale",
       [](ObjectPoolManager& m, engine::Transform* t, Vec3, Vec3 s) {
         return m.GetItem<Marker>("Hit", kFx, t, s);
       },
       {0, 0, 0},
       2,
       true},
      {"world position",
       [](ObjectPoolManager& m, engine::Transform*, Vec3 v, Vec3) {
         return m.GetItem<Marker>("Hit", kFx, false, v);
       },
       {1, 2, 3},
       1,
       false},
      {"parent, local position",
       [](ObjectPoolManager& m, engine::Transform* t, Vec3 v, Vec3) {
         // The local position is applied while the object still hangs below its holder, so it ends
         // up at {1, 2, 3} in the world. Applied below the new parent it would be {12, 4, 6}.
         return m.GetItem<Marker>("Hit", kFx, t, true, v);
       },
       {1, 2, 3},
       0.5f,
       true},
      {"position, scale",
       [](ObjectPoolManager& m, engine::Transform*, Vec3 v, Vec3 s) {
         return m.GetItem<Marker>("Hit", kFx, true, v, s);
       },
       {1, 2, 3},
       4,
       false},
      {"all",
       [](ObjectPoolManager& m, engine::Transform* t, Vec3 v, Vec3 s) {
         return m.GetItem<Marker>("Hit", kFx, t, false, v, s);
       },
       {1, 2, 3},
       2,
       true},
      {"searched, all",
       [](ObjectPoolManager& m, engine::Transform* t, Vec3 v, Vec3 s) {
         return m.GetItem<Marker>("Hit", t, false, v, s);  // Unknown has no pool: by name
       },
       {1, 2, 3},
       2,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Marker* marker = c.take(manager(), p, pos, scale);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->value, 5);
    SceneObject& obj = marker->object();
    EXPECT_EQ(obj.parent() == parent, c.parented);
    const Vec3 w = obj.transform().position();  // the world placement survives the parenting
    EXPECT_FLOAT_EQ(w.x, c.world_position.x);
    EXPECT_FLOAT_EQ(w.z, c.world_position.z);
    EXPECT_FLOAT_EQ(obj.transform().local_scale().x, c.local_scale);
    // Returning the object lets the next case reuse it. The resets come after the return, because
    // the return changes the parent, and local scale is measured against the parent.
    manager().ReturnItem(&obj, kFx, false);
    obj.transform().set_position({0, 0, 0});
    obj.transform().set_local_scale({1, 1, 1});
  }
  EXPECT_EQ(Marker::created, 1);  // one object served every request
  EXPECT_EQ(manager().GetItem<Marker>("Missing", kFx, p, false, pos, scale), nullptr);
}

// ---- Named pools ---------------------------------------------------------------------------

class NamedPoolTest : public PoolTest {
 protected:
  void SetUp() override {
    PoolTest::SetUp();
    root_ = world().create_object("GameManager");
    // The pools ask this callback for the object to hang their holders under. It captures the
    // fixture, which is why the teardown clears it.
    ResourceManager::PoolRoot = [this] { return root_; };
  }
  ResourceManager& rm() { return *ResourceManager::Instance(); }
  // The pool has to exist, since the result of find is not checked; tests ask poolDict.contains
  // where it may be missing.
  SG::Pool& pool(std::string_view name) { return *rm().poolDict.find(name)->second; }

  SceneObject* root_ = nullptr;
};

TEST_F(NamedPoolTest, ANewPoolHoldsItsInitialCountPlusOneAndAtLeastTwo) {
  struct Case {
    const char* name;
    int initial;
    size_t held;
  };
  bundle(kUi, {{"Row", "template", "prefab", "MarkerBuilder"},
               {"Cell", "template", "prefab", "MarkerBuilder"},
               {"Slot", "template", "prefab", "MarkerBuilder"}});
  // The number held is the larger of initial and 1, plus one: 0 and -3 both give 2, and 4 gives 5.
  const Case cases[] = {{"Row", 0, 2}, {"Cell", -3, 2}, {"Slot", 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rm().InitPool(kUi, c.name, c.initial, SG::PoolInflationType::INCREMENT);
    SG::Pool& p = pool(c.name);
    EXPECT_EQ(p.availableObjStack.size(), c.held);
    ASSERT_TRUE(p.rootObj);
    EXPECT_EQ(p.rootObj->name(), std::string(c.name) + "Pool");
    EXPECT_EQ(p.rootObj->parent(), root_);
    for (const auto& po : p.availableObjStack) {
      ASSERT_TRUE(po);
      // The objects carry the template's name, while the holder carries that name with "Pool"
      // appended.
      EXPECT_EQ(po->object().name(), c.name);
      EXPECT_FALSE(po->object().active_self());
      EXPECT_TRUE(po->isPooled);
      EXPECT_EQ(po->poolName, c.name);
      EXPECT_EQ(po->object().parent(), p.rootObj.get());
      EXPECT_EQ(po->object().get_component<Marker>()->value, 5);  // each built from the template
    }
  }
  rm().InitPool(kUi, "Row", 9, SG::PoolInflationType::INCREMENT);  // exists: unchanged
  EXPECT_EQ(pool("Row").availableObjStack.size(), 2u);
  // A template that cannot be loaded leaves no entry behind, so the name stays free for a later
  // try.
  rm().InitPool(kUi, "Missing", 1, SG::PoolInflationType::INCREMENT);
  EXPECT_FALSE(rm().poolDict.contains("Missing"));
}

TEST_F(NamedPoolTest, ATemplateComesFromTheBundleElseTheBuiltInPopupElseNoPoolIsMade) {
  // The built-in popups make their marker 7, the bundle's 5, so the value tells the source.
  engine::TemplateRegistry::add("BuiltInBuilder",
                                [](SceneObject& root) { root.add_component<Marker>()->value = 7; });
  // The third name creates a real file in a folder below the popups. When "Popup/Banner" is
  // refused later, the cause is therefore the path in the name and not a missing file.
  for (const char* name : {"Row", "Banner", "Popup/Banner"}) {
    ASSERT_TRUE(
        engine::fs::write_all(paths().resources / "UI/Popup" / (std::string(name) + ".template"),
                              "BuiltInBuilder\n")
            .ok());
  }
  ASSERT_TRUE(
      engine::fs::write_all(paths().resources / "Config/Setting.template", "BuiltInBuilder").ok());
  struct Case {
    const char* name;
    int value;  // the made objects' marker; 0: no pool
  };
  const Case cases[] = {
      {"Row", 5},           // in the bundle and built in: the bundle's
      {"Banner", 7},        // built in only
      {"Missing", 0},       // neither
      {"Setting", 0},       // built in, but not among the popups
      {"Popup/Banner", 0},  // a path, not a name: the built-in load refuses it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rm().InitPool(kUi, c.name, 1, SG::PoolInflationType::INCREMENT);
    // For a name that InitPool could not serve, this request tries to make the pool once more by
    // itself and has to end without one too.
    Marker* m = rm().GetObjectFromPool<Marker>(kUi, c.name, true, 1);
    EXPECT_EQ(rm().poolDict.contains(c.name), c.value != 0);
    if (c.value == 0) {
      EXPECT_EQ(m, nullptr);
      continue;
    }
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->value, c.value);
    EXPECT_EQ(m->object().name(), c.name);
  }
  // The fixture's teardown does not know this builder, so the test removes it itself.
  engine::TemplateRegistry::remove("BuiltInBuilder");
}

TEST_F(NamedPoolTest, AnExistingNameKeepsItsPoolWhateverTheSizeOrGrowthRule) {
  rm().InitPool(kUi, "Row", 1, SG::PoolInflationType::INCREMENT);
  SG::Pool* made = &pool("Row");
  // Taken after the pool was filled, so any object built again by the calls below would show as a
  // difference.
  const int created = Marker::created;
  // Tries a larger size, then zero and a negative one with the other growth rule. In each case the
  // pool keeps its address, its two objects and its first rule.
  const struct {
    int size;
    SG::PoolInflationType rule;
  } cases[] = {{9, SG::PoolInflationType::INCREMENT},
               {0, SG::PoolInflationType::DOUBLE},
               {-4, SG::PoolInflationType::DOUBLE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    rm().InitPool(kUi, "Row", c.size, c.rule);
    EXPECT_EQ(&pool("Row"), made);
    EXPECT_EQ(made->availableObjStack.size(), 2u);
    EXPECT_EQ(made->inflationType, SG::PoolInflationType::INCREMENT);
  }
  EXPECT_EQ(Marker::created, created);  // nothing loaded or made again
}

TEST_F(NamedPoolTest, ReleaseDataForgetsThePoolsAndLeavesTheirObjectsWhereTheyHang) {
  Marker* out = rm().GetObjectFromPool<Marker>(kUi, "Row", true, 2);
  ASSERT_NE(out, nullptr);
  // Kept as a Ref and not as a pointer, so the test can ask later whether the holder is still
  // alive.
  engine::Ref<SceneObject> holder = pool("Row").rootObj;
  const int destroyedBefore = Marker::destroyed;
  rm().ReleaseData();
  EXPECT_TRUE(rm().poolDict.empty());
  world().tick();
  EXPECT_TRUE(holder);  // forgotten, not destroyed
  EXPECT_EQ(Marker::destroyed, destroyedBefore);
  // A return after the release finds no pool; a new request makes a new one.
  rm().ReturnObjectToPool(&out->object());
  // Without a pool to take it, the object is left as it was: still active, and no pool is created
  // by the return.
  EXPECT_TRUE(out->object().active_self());
  EXPECT_FALSE(rm().poolDict.contains("Row"));
  EXPECT_NE(rm().GetObjectFromPool<Marker>(kUi, "Row", true, 0), nullptr);
  // The old holder still exists, so this shows that the new pool made its own and did not adopt
  // the one it found.
  EXPECT_NE(pool("Row").rootObj.get(), holder.get());
}

TEST_F(NamedPoolTest, DeletingOneTypesPoolsDestroysTheirReadyObjectsAndKeepsTheOthers) {
  Marker* out = rm().GetObjectFromPool<Marker>(kUi, "Row", true, 2);
  Marker* hit = rm().GetObjectFromPool<Marker>(kFx, "Hit", true, 1);
  ASSERT_NE(out, nullptr);
  ASSERT_NE(hit, nullptr);
  // Deleting the pool destroys its holder and what hangs below it. Moving the object under the
  // root first is what lets it outlive the pool.
  out->object().set_parent(root_, false);  // handed out, hanging elsewhere
  engine::Ref<SceneObject> rows = pool("Row").rootObj;
  engine::Ref<SceneObject> hits = pool("Hit").rootObj;
  // Counted before the delete, because the pool and its stack are gone afterwards.
  const int ready = static_cast<int>(pool("Row").availableObjStack.size());
  const int destroyedBefore = Marker::destroyed;
  rm().DeleteAllPoolItems(kUi);
  world().tick();
  EXPECT_FALSE(rows);
  // The difference equals the ready objects alone, so the one handed out was not destroyed.
  EXPECT_EQ(Marker::destroyed - destroyedBefore, ready);
  EXPECT_TRUE(out->object().active_self()) << "an object handed out stays";
  EXPECT_FALSE(rm().poolDict.contains("Row"));
  EXPECT_TRUE(hits);
  EXPECT_TRUE(rm().poolDict.contains("Hit"));
  // The next request makes the pool anew.
  EXPECT_NE(rm().GetObjectFromPool<Marker>(kUi, "Row", true, 0), nullptr);
  EXPECT_NE(pool("Row").rootObj.get(), nullptr);
}

TEST_F(NamedPoolTest, RequestsPopWhileMoreThanOneIsReadyAndGrowByTheRule) {
  struct Step {
    size_t stack_after;
    int in_use_after;
  };
  struct Case {
    SG::PoolInflationType rule;
    int initial;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      // 2 ready: pop, then grow by one before each pop.
      {SG::PoolInflationType::INCREMENT, 0, {{1, 1}, {1, 2}, {1, 3}}},
      // 2 ready: pop; then grow by stack + in use (1 + 1), then (1 + 2)...
      {SG::PoolInflationType::DOUBLE, 0, {{1, 1}, {2, 2}, {1, 3}, {4, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.rule));
    // An existing name would keep its pool and its old rule, so the entry has to go before the
    // next rule can be tried.
    rm().poolDict.clear();
    rm().InitPool(kUi, "Row", c.initial, c.rule);
    // Traced for DOUBLE from 2 ready and 0 in use: the first request pops, leaving 1 and 1. Only
    // one is ready, so the second grows by 1 + 1 to 3 and pops, leaving 2 and 2. The third just
    // pops, leaving 1 and 3. The fourth grows by 1 + 3 to 5 and pops, leaving 4 and 4.
    for (const Step& s : c.steps) {
      Marker* m = rm().GetObjectFromPool<Marker>(kUi, "Row", true, 0);
      ASSERT_NE(m, nullptr);
      EXPECT_TRUE(m->object().active_self());
      EXPECT_EQ(pool("Row").availableObjStack.size(), s.stack_after);
      EXPECT_EQ(pool("Row").objectsInUse, s.in_use_after);
    }
  }
}

TEST_F(NamedPoolTest, AGrownPoolBuildsEveryObjectFromTheTemplateWithAllItsComponents) {
  // The part is created below the root passed in, so each call of the builder yields a pair of its
  // own.
  engine::TemplateRegistry::add("WiredBuilder", [](SceneObject& root) {
    root.add_component<Wired>()->part = root.world().create_object("Part", &root);
  });
  bundle(kUi, {{"Row", "template", "prefab", "MarkerBuilder"},
               {"Slot", "template", "prefab", "WiredBuilder"}});
  for (SG::PoolInflationType rule :
       {SG::PoolInflationType::INCREMENT, SG::PoolInflationType::DOUBLE}) {
    SCOPED_TRACE(engine::enum_name(rule));
    rm().poolDict.clear();
    rm().InitPool(kUi, "Slot", 0, rule);
    // Five taken out of a pool of two: it grew, and every object, taken or ready, holds the
    // component with its own child.
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 5; ++i) {
      Wired* w = rm().GetObjectFromPool<Wired>(kUi, "Slot", true, 0);
      ASSERT_NE(w, nullptr);
      objects.push_back(&w->object());
    }
    for (const auto& po : pool("Slot").availableObjStack) objects.push_back(&po->object());
    // Five are taken and the rest are ready. INCREMENT leaves 1 ready, which makes 6; DOUBLE has 4
    // ready after four requests and 3 after the fifth, which makes 8.
    EXPECT_GE(objects.size(), 6u);
    for (SceneObject* obj : objects) {
      const Wired* w = obj->get_component<Wired>();
      ASSERT_NE(w, nullptr);
      ASSERT_TRUE(w->part);
      // A pool that grew by copying references would fail here, since the part would hang below a
      // different object.
      EXPECT_EQ(w->part->parent(), obj);
    }
  }
  engine::TemplateRegistry::remove("WiredBuilder");
}

TEST_F(NamedPoolTest, GetObjectFromPoolMakesThePoolAndReturnsGoBackByTheMarker) {
  Marker* m = rm().GetObjectFromPool<Marker>(kUi, "Row", false, 3);
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->object().active_self());  // not activated without autoActive
  // An initial count of 3 makes four objects, and the request takes one of them.
  EXPECT_EQ(pool("Row").availableObjStack.size(), 3u);
  auto* marker = m->object().get_component<SG::PoolObject>();
  EXPECT_FALSE(marker->isPooled);
  // Switched on by hand, so that the return below has an active object to switch off.
  m->object().set_active(true);

  rm().ReturnObjectToPool(&m->object());
  EXPECT_FALSE(m->object().active_self());
  EXPECT_TRUE(marker->isPooled);
  EXPECT_EQ(pool("Row").objectsInUse, 0);
  EXPECT_EQ(pool("Row").availableObjStack.size(), 4u);

  // A second return lowers the count again but pools the object once.
  rm().ReturnTransformToPool(&m->object().transform());
  EXPECT_EQ(pool("Row").objectsInUse, -1);
  EXPECT_EQ(pool("Row").availableObjStack.size(), 4u);

  // Objects of other pools or without marker are ignored.
  SceneObject* stranger = world().create_object("Row");
  // The stranger has the pool's name but no PoolObject, so it is ignored: a return goes by the
  // component and not by the object's name.
  rm().ReturnObjectToPool(stranger);
  // Now it has the component, but with another pool's name. The manager finds no pool called
  // "Other", and the direct call below shows that the "Row" pool also compares the name before
  // taking an object.
  stranger->add_component<SG::PoolObject>()->poolName = "Other";
  rm().ReturnObjectToPool(stranger);
  pool("Row").ReturnObjectToPool(stranger->get_component<SG::PoolObject>());
  EXPECT_EQ(pool("Row").objectsInUse, -1);
  EXPECT_EQ(rm().GetObjectFromPool<Marker>(kUi, "Missing", true, 1), nullptr);

  // A release takes the pools.
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  // ResourceManager is released with the data singletons, not with the component ones as the
  // bundle manager is; the instance fetched afterwards has no pools.
  EXPECT_TRUE(ResourceManager::Instance()->poolDict.empty());
}

}  // namespace
