// The scene graph: sibling order, reparenting with and without keeping the world placement,
// lookups by name and path, and queries by component type.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

Names names(const std::vector<SceneObject*>& objs) {
  Names out;
  for (const SceneObject* o : objs) out.push_back(o->name());
  return out;
}

// The tolerance is absolute and applies to each axis on its own.
void expect_vec_near(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// q and -q are the same rotation.
void expect_same_rotation(Quat a, Quat b) {
  // For unit quaternions this dot product is the cosine of half the angle between the two
  // rotations, so its absolute value is 1 when they agree.
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
}

class Hierarchy : public testing::Harness {};

// A pool holder loses and regains children in any order: the rest keep their sibling order and
// indexes, and every way of reading the children agrees.
TEST_F(Hierarchy, ChildrenKeepTheirOrderWhileManyComeAndGo) {
  SceneObject* holder = world().create_object("holder");
  SceneObject* user = world().create_object("user");
  std::vector<SceneObject*> kids;
  for (int i = 0; i < 200; ++i) {
    kids.push_back(world().create_object(std::to_string(i), holder));
  }
  Names expected;
  // Every third child leaves, starting with 0: 67 go to user and 133 stay. The names that stay are
  // collected in creation order, which is the order the holder must still show.
  for (int i = 0; i < 200; ++i) {
    if (i % 3 == 0)
      kids[static_cast<size_t>(i)]->set_parent(user);
    else
      expected.push_back(std::to_string(i));
  }
  ASSERT_EQ(holder->child_count(), static_cast<int>(expected.size()));
  EXPECT_EQ(holder->find_child("3"), nullptr);
  EXPECT_EQ(holder->find_child("4"), kids[4]);
  // Of the children before 4 only 1 and 2 are left, so its index has dropped from 4 to 2.
  EXPECT_EQ(kids[4]->sibling_index(), 2);
  EXPECT_EQ(names(holder->children()), expected);
  for (int i = 0; i < holder->child_count(); ++i) {
    EXPECT_EQ(holder->child(i)->sibling_index(), i);
  }
  kids[0]->set_parent(holder);  // back at the end
  kids[5]->set_first_sibling();
  // The expected list mirrors the two moves above: 0 joins at the end, and 5 is taken out of its
  // old place before it goes in at the front, so the length grows by one only.
  expected.push_back("0");
  expected.erase(std::find(expected.begin(), expected.end(), "5"));
  expected.insert(expected.begin(), "5");
  EXPECT_EQ(names(holder->children()), expected);
  EXPECT_EQ(kids[0]->sibling_index(), holder->child_count() - 1);
  // 67 were moved here and kid 0 went back.
  EXPECT_EQ(user->child_count(), 66);
}

// ---- Sibling order --------------------------------------------------------------------------

struct SiblingCase {
  // Becomes the suffix of the generated test name, so it must be unique in the suite and made of
  // letters and digits.
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture; they reach the scene
  // through the three siblings alone.
  void (*op)(SceneObject* a, SceneObject* b, SceneObject* c);
  Names order;
};

class SiblingOrder : public testing::Harness, public ::testing::WithParamInterface<SiblingCase> {};

TEST_P(SiblingOrder, ChildrenFollowTheSiblingIndex) {
  SceneObject* p = world().create_object("p");
  SceneObject* a = world().create_object("a", p);
  SceneObject* b = world().create_object("b", p);
  SceneObject* c = world().create_object("c", p);
  GetParam().op(a, b, c);

  EXPECT_EQ(names(p->children()), GetParam().order);
  for (int i = 0; i < p->child_count(); ++i) {
    EXPECT_EQ(p->child(i)->sibling_index(), i);
    // Access by index and the whole list must give the same object, not just one of the same name.
    EXPECT_EQ(p->child(i), p->children()[static_cast<size_t>(i)]);
  }
  // With three children the valid indexes are 0 to 2; one past either end gives null rather than a
  // clamped child.
  EXPECT_EQ(p->child(3), nullptr);
  EXPECT_EQ(p->child(-1), nullptr);
}

// An index names the place a child has after the move, with the child itself already taken out: a
// moved to 1 in a, b, c gives b, a, c. Indexes out of range land on the nearest end, 99 on the
// last place and -5 on the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiblingOrder,
    ::testing::Values(
        SiblingCase{
            "CreationOrder", [](SceneObject*, SceneObject*, SceneObject*) {}, {"a", "b", "c"}},
        SiblingCase{"LastToFirst",
                    [](SceneObject*, SceneObject*, SceneObject* c) { c->set_first_sibling(); },
                    {"c", "a", "b"}},
        SiblingCase{"FirstToLast",
                    [](SceneObject* a, SceneObject*, SceneObject*) { a->set_last_sibling(); },
                    {"b", "c", "a"}},
        SiblingCase{"LastToMiddle",
                    [](SceneObject*, SceneObject*, SceneObject* c) { c->set_sibling_index(1); },
                    {"a", "c", "b"}},
        SiblingCase{"FirstToMiddle",
                    [](SceneObject* a, SceneObject*, SceneObject*) { a->set_sibling_index(1); },
                    {"b", "a", "c"}},
        SiblingCase{"IndexPastTheEndClamps",
                    [](SceneObject* a, SceneObject*, SceneObject*) { a->set_sibling_index(99); },
                    {"b", "c", "a"}},
        SiblingCase{"NegativeIndexClamps",
                    [](SceneObject*, SceneObject*, SceneObject* c) { c->set_sibling_index(-5); },
                    {"c", "a", "b"}},
        SiblingCase{"ReparentedBackAppends",
                    [](SceneObject* a, SceneObject*, SceneObject*) {
                      // The parent has to be read before the detach, since afterwards a no longer
                      // has one to go back to.
                      SceneObject* p = a->parent();
                      a->set_parent(nullptr);
                      a->set_parent(p);
                    },
                    {"b", "c", "a"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Reparenting ----------------------------------------------------------------------------

struct Placement {
  const char* name;
  Vec3 position;
  Vec3 euler;
  // One factor for all three axes. A uniformly scaled parent adds no shear to a rotated child, so
  // the child's world scale can be kept exactly.
  float scale;
};

class KeepWorld : public testing::Harness, public ::testing::WithParamInterface<Placement> {};

// The child keeps its world position, rotation and scale when it moves under the parent and
// when it moves back to the root.
TEST_P(KeepWorld, ReparentingKeepsTheWorldPlacement) {
  const Placement& pl = GetParam();
  SceneObject* parent = world().create_object("parent");
  parent->transform().set_local_position(pl.position);
  parent->transform().set_local_euler_angles(pl.euler);
  parent->transform().set_local_scale(Vec3::one() * pl.scale);

  SceneObject* child = world().create_object("child");
  Transform& t = child->transform();
  // Still a root here, so these local values are its world placement too. The scale differs by
  // axis, which would show axes being mixed up.
  t.set_local_position({1, 2, 3});
  t.set_local_euler_angles({10, 20, 30});
  t.set_local_scale({1, 2, 1});
  // Taken by value before the first move; t refers to the live transform, whose local values have
  // to change for the world ones to stay. Under the "Scaled" parent, for example, position (1, 2,
  // 3) needs the local position (0.5, 1, 1.5).
  const Vec3 pos = t.position();
  const Quat rot = t.rotation();
  const Vec3 sc = t.lossy_scale();

  // The cast gives both list elements the same type, which the deduction of the list needs. The
  // second pass starts from the result of the first, so errors from both conversions would add up.
  for (SceneObject* target : {parent, static_cast<SceneObject*>(nullptr)}) {
    SCOPED_TRACE(target ? "under the parent" : "back at the root");
    child->set_parent(target, true);
    ASSERT_EQ(child->parent(), target);
    expect_vec_near(t.position(), pos);
    expect_same_rotation(t.rotation(), rot);
    expect_vec_near(t.lossy_scale(), sc);
  }
}

INSTANTIATE_TEST_SUITE_P(Parents, KeepWorld,
                         ::testing::Values(Placement{"Translated", {10, -2, 4}, {0, 0, 0}, 1},
                                           Placement{"Rotated", {0, 0, 0}, {0, 90, 0}, 1},
                                           Placement{"Scaled", {0, 0, 0}, {0, 0, 0}, 2},
                                           Placement{"All", {1, 2, 3}, {30, 45, 60}, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hierarchy, ReparentingWithoutKeepWorldKeepsTheLocalPlacement) {
  SceneObject* parent = world().create_object("parent");
  parent->transform().set_local_position({10, 0, 0});
  parent->transform().set_local_euler_angles({0, 90, 0});
  parent->transform().set_local_scale({2, 2, 2});
  SceneObject* child = world().create_object("child");
  // Set while the child is a root. With keep-world off, the same numbers are then read relative to
  // the parent, so the child jumps in the world.
  child->transform().set_local_position({1, 0, 0});

  child->set_parent(parent, false);
  expect_vec_near(child->transform().local_position(), {1, 0, 0});
  // Scaled by 2, then a quarter turn about y takes +x to -z, then moved by the parent.
  expect_vec_near(child->transform().position(), {10, 0, -2});
  expect_vec_near(child->transform().lossy_scale(), {2, 2, 2});
}

TEST_F(Hierarchy, SetParentRefusesACycle) {
  SceneObject* a = world().create_object("a");
  SceneObject* b = world().create_object("b", a);
  SceneObject* c = world().create_object("c", b);

  // Covers a grandchild, a direct child and the object itself; a is its own descendant for this
  // purpose and gets the same message.
  for (SceneObject* target : {c, b, a}) {
    SCOPED_TRACE(target->name());
    // Without this, the message logged for an earlier target would satisfy the check for a later
    // one.
    log::clear_recent();
    a->set_parent(target);
    EXPECT_TRUE(log::recent_contains("cannot become a child of its own descendant"));
    EXPECT_EQ(a->parent(), nullptr);
  }
  // The refused calls must leave the existing links whole, downwards as well as upwards.
  EXPECT_EQ(c->parent(), b);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(names(a->children()), Names{"b"});
  EXPECT_EQ(c->path(), "a/b/c");
}

// ---- Lookups --------------------------------------------------------------------------------

TEST_F(Hierarchy, FindWalksAPathThroughInactiveChildren) {
  SceneObject* root = world().create_object("root");
  SceneObject* a = world().create_object("a", root);
  SceneObject* b = world().create_object("b", a);
  // Only a is switched off, but b below it becomes inactive with it, so the path search passes
  // through one inactive object and ends at another.
  a->set_active(false);

  EXPECT_EQ(root->find("a/b"), b);
  EXPECT_EQ(root->find("a"), a);
  EXPECT_EQ(root->find("a/x"), nullptr);
  EXPECT_EQ(root->find("b"), nullptr);  // not a direct child
  EXPECT_EQ(root->find_child("a"), a);
  EXPECT_EQ(a->find_child("b"), b);
}

TEST_F(Hierarchy, FindObjectSeesActiveObjectsOnly) {
  // Created before the active twin, so a search that ignored activity would meet this one first.
  SceneObject* inactive_twin = world().create_object("twin");
  inactive_twin->set_active(false);
  SceneObject* twin = world().create_object("twin");
  SceneObject* ui = world().create_object("ui");  // a root of that name without the path
  // The path search must not give up at the first root called ui, which has no panel, but go on to
  // this one.
  SceneObject* ui2 = world().create_object("ui");
  SceneObject* panel = world().create_object("panel", ui2);
  SceneObject* button = world().create_object("button", panel);
  (void)ui;

  EXPECT_EQ(world().find_object("twin"), twin);
  EXPECT_EQ(world().find_object("button"), button);  // names match below the roots too
  EXPECT_EQ(world().find_object("ui/panel/button"), button);
  EXPECT_EQ(world().find_object("ui/panel/missing"), nullptr);
  EXPECT_EQ(world().find_object("panel/button"), nullptr);  // paths start at a root

  // The button's own flag is untouched; it drops out of both searches because its parent is
  // inactive.
  panel->set_active(false);
  EXPECT_EQ(world().find_object("ui/panel/button"), nullptr);
  EXPECT_EQ(world().find_object("button"), nullptr);
  EXPECT_EQ(world().find_object("ui/panel"), nullptr);
  twin->set_active(false);
  EXPECT_EQ(world().find_object("twin"), nullptr);
}

// Derived is found by searches for Base as well, while Other is there to be passed over.
class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};

// Creation order, not hierarchy order: the component on the later-created child object comes
// after the one on the inactive object created before it.
TEST_F(Hierarchy, FindObjectsOfTypeInCreationOrder) {
  SceneObject* first = world().create_object("first");
  SceneObject* hidden = world().create_object("hidden");
  hidden->set_active(false);
  SceneObject* child = world().create_object("child", first);
  // Kept as Base pointers so that the results of a Base search, which mix both classes, can be
  // compared directly.
  Base* d = first->add_component<Derived>();
  Base* h = hidden->add_component<Base>();
  child->add_component<Other>();
  Base* c = child->add_component<Base>();
  // Destroyed at once, before any search, so it must be absent even when inactive objects are
  // included.
  Base* gone = child->add_component<Base>();
  world().destroy_immediate(gone);

  EXPECT_EQ(world().find_objects_of_type<Base>(), (std::vector<Base*>{d, c}));
  EXPECT_EQ(world().find_objects_of_type<Base>(true), (std::vector<Base*>{d, h, c}));
  // The downcast needs no check at run time, because d was created as a Derived above.
  EXPECT_EQ(world().find_objects_of_type<Derived>(true),
            (std::vector<Derived*>{static_cast<Derived*>(d)}));
  EXPECT_EQ(world().find_object_of_type<Base>(), d);
  // The child object is under first, so this hides c as well as d. With h already hidden, no
  // active Base is left, and the search that includes inactive ones still returns the earliest, d.
  first->set_active(false);
  EXPECT_EQ(world().find_object_of_type<Base>(), nullptr);
  EXPECT_EQ(world().find_object_of_type<Base>(true), d);
}

// A search remembers what it found: components added, destroyed, freed and the list closed up
// between searches show in the next one as in a first search.
TEST_F(Hierarchy, FindObjectsOfTypeFollowsTheWorldBetweenSearches) {
  std::vector<Base*> live;
  // Alternates the classes, beginning with Base at each call, and appends to live in creation
  // order, so live is the exact result expected of a Base search. The Other on each object is
  // something the search must skip.
  auto add = [&](int n) {
    for (int i = 0; i < n; ++i) {
      SceneObject* o = world().create_object("o");
      o->add_component<Other>();
      live.push_back(i % 2 ? o->add_component<Derived>() : o->add_component<Base>());
    }
  };
  add(10);
  EXPECT_EQ(world().find_objects_of_type<Base>(), live);
  add(5);
  EXPECT_EQ(world().find_objects_of_type<Base>(), live);
  world().destroy(&live[3]->object());  // destroyed and freed at the frame's end
  // The destruction is only pending, so the component still counts until the frame has run.
  EXPECT_EQ(world().find_objects_of_type<Base>(), live);
  world().run_frames(1);
  // The pointer at index 3 is dangling by now; it is removed by position and never followed.
  live.erase(live.begin() + 3);
  EXPECT_EQ(world().find_objects_of_type<Base>(), live);
  // Enough freed that the world closes up its list: every position moves.
  add(200);
  EXPECT_EQ(world().find_objects_of_type<Base>(), live);
  // The list holds 214 here, 10 + 5 - 1 + 200, and 24 remain. The loop can read each entry because
  // nothing is freed before the frame runs, and the entries are dropped from live ahead of that.
  for (size_t i = 0; i < 190; ++i) world().destroy(&live[i]->object());
  live.erase(live.begin(), live.begin() + 190);
  world().run_frames(1);
  add(3);
  // The 24 survivors come first and the 3 new ones after them, so additions must keep their order
  // after the mass removal too.
  EXPECT_EQ(world().find_objects_of_type<Base>(), live);
  std::vector<Derived*> derived;
  // Derives the expectation from live rather than from a second search: 12 of the survivors and 1
  // of the 3 new ones are Derived, 13 in all.
  for (Base* b : live)
    if (auto* d = dynamic_cast<Derived*>(b)) derived.push_back(d);
  EXPECT_EQ(world().find_objects_of_type<Derived>(true), derived);
}

}  // namespace
}  // namespace engine
