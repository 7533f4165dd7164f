#include "engine/assets/templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"

namespace engine {
namespace {

// A component with a field, counting its creations.
class Counter : public Component {
 public:
  static inline int created = 0;
  int value = 0;
  void on_create() override { ++created; }
};

// A component no copier is registered for.
class Uncopied : public Component {};

class TemplatesTest : public testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    Counter::created = 0;
    ComponentCopiers::add<Counter>([](const Counter& from, Counter& to) { to.value = from.value; });
  }
  void TearDown() override {
    ComponentCopiers::remove(typeid(Counter));
    Harness::TearDown();
  }
};

TEST_F(TemplatesTest, NamedTemplateCopiesKeepTheirNameAndTheChosenPlacement) {
  const TemplateBuilder builder = [](SceneObject& root) {
    EXPECT_FALSE(root.active_self());  // built with the hooks suspended
    root.transform().set_local_position({1, 2, 3});
    root.add_component<Counter>();
  };
  SceneObject* parent = world().create_object("Parent");
  parent->transform().set_local_position({10, 0, 0});

  struct Case {
    Placement placement;
    Vec3 world_position;
  };
  const Case cases[] = {
      {Placement::World, {1, 2, 3}},   // the template's own placement stays in world space
      {Placement::Local, {11, 2, 3}},  // the template's placement relative to the parent
  };
  for (const Case& c : cases) {
    SceneObject* copy = instantiate_named(builder, "Effect", parent, c.placement);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Effect");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_TRUE(copy->active_in_hierarchy());
    const Vec3 p = copy->transform().position();
    EXPECT_FLOAT_EQ(p.x, c.world_position.x);
    EXPECT_FLOAT_EQ(p.y, c.world_position.y);
  }
  EXPECT_EQ(Counter::created, 2);  // hooks ran before instantiate_named returned
}

TEST_F(TemplatesTest, NamedCopiesUnderAnInactiveHolderWaitForActivation) {
  SceneObject* holder = world().create_object("UnusedObjects");
  holder->set_active(false);
  SceneObject* copy = instantiate_named([](SceneObject& root) { root.add_component<Counter>(); },
                                        "Row", holder, Placement::World);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->active_self());
  EXPECT_FALSE(copy->active_in_hierarchy());
  EXPECT_EQ(Counter::created, 0);
  copy->set_parent(world().create_object("UsedObjects"), true);
  EXPECT_EQ(Counter::created, 1);
}

TEST_F(TemplatesTest, ALiveCopyRepeatsHierarchyFlagsAndCopiedComponents) {
  SceneObject* original = world().create_object("Row");
  original->transform().set_local_position({5, 0, 0});
  original->add_component<Counter>()->value = 7;
  original->add_component<Uncopied>();
  SceneObject* child = world().create_object("Label", original);
  child->add_component<Counter>()->value = 9;
  child->transform().set_local_euler_angles({0, 0, 30});
  SceneObject* hidden = world().create_object("Badge", original);
  hidden->set_active(false);
  ASSERT_EQ(Counter::created, 2);

  SceneObject* parent = world().create_object("Holder");
  parent->transform().set_local_position({0, 4, 0});
  for (Placement placement : {Placement::World, Placement::Local}) {
    SceneObject* copy = copy_object(*original, "Row", parent, placement);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Row");  // no copy suffix
    EXPECT_EQ(copy->parent(), parent);
    ASSERT_NE(copy->get_component<Counter>(), nullptr);
    EXPECT_EQ(copy->get_component<Counter>()->value, 7);
    EXPECT_EQ(copy->get_component<Uncopied>(), nullptr);  // no copier: left out
    SceneObject* label = copy->find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get_component<Counter>()->value, 9);
    EXPECT_FLOAT_EQ(label->transform().local_euler_angles().z, 30);
    ASSERT_NE(copy->find("Badge"), nullptr);
    EXPECT_FALSE(copy->find("Badge")->active_self());
    const Vec3 p = copy->transform().position();
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, placement == Placement::World ? 0 : 4);
  }
  EXPECT_EQ(Counter::created, 6);  // two copied components per copy, created on activation

  // An inactive original gives an inactive copy whose hooks wait.
  original->set_active(false);
  SceneObject* quiet = copy_object(*original, "Row", parent, Placement::Local);
  ASSERT_NE(quiet, nullptr);
  EXPECT_FALSE(quiet->active_self());
  EXPECT_EQ(Counter::created, 6);
}

}  // namespace
}  // namespace engine
