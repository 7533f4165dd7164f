/*
 * Exercises two registries that work by string key. In the first test Menu is registered together
 * with its methods, added to an object by class name and then invoked with lists of Value, and its
 * calls field shows which invocations got through. The second test registers a template builder,
 * instantiates it under a parent and looks at the resulting copy.
 */
#include <gtest/gtest.h>

#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

class Menu : public Component {
 public:
  std::vector<std::string> calls;
  // Open(2, true) records "2f" and Open(2, false) records "2s", so one string shows both
  // arguments.
  void Open(int page, bool fast) { calls.push_back(std::to_string(page) + (fast ? "f" : "s")); }
  void Name(std::string n) { calls.push_back(n); }
};

class TypeRegistryTest : public engine::testing::Harness {};

TEST_F(TypeRegistryTest, MethodsAreCalledByNameOnlyWithMatchingArguments) {
  TypeRegistry::add<Menu>("Menu").method("Open", &Menu::Open).method("Name", &Menu::Name);
  SceneObject* o = world().create_object("m");
  auto* m = dynamic_cast<Menu*>(TypeRegistry::add_component_by_name(*o, "Menu"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(TypeRegistry::add_component_by_name(*o, "NoSuchClass"), nullptr);
  struct Case {
    const char* method;
    std::vector<Value> args;
    bool ok;
  };
  const Case cases[] = {
      {"Open", {int64_t{2}, true}, true},
      {"Open", {int64_t{2}}, false},
      {"Open", {std::string("2"), true}, false},
      {"Name", {std::string("x")}, true},
      {"Close", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_EQ(TypeRegistry::invoke(*m, c.method, c.args), c.ok);
  }
  // The three refused calls left no entry.
  EXPECT_EQ(m->calls, (std::vector<std::string>{"2f", "x"}));
}

TEST_F(TypeRegistryTest, ATemplateCopyIsNamedCloneAndItsHooksRunBeforeInstantiateReturns) {
  std::vector<std::string> seen;
  TemplateRegistry::add("UI/Popup/Thing", [&](SceneObject& root) {
    seen.push_back(root.active_self() ? "active" : "inactive");
    world().create_object("Child", &root);
  });
  SceneObject* parent = world().create_object("Parent");
  SceneObject* copy = instantiate("UI/Popup/Thing", parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Thing(Clone)");
  EXPECT_TRUE(copy->active_in_hierarchy());
  EXPECT_NE(copy->find("Child"), nullptr);
  EXPECT_EQ(seen, std::vector<std::string>{"inactive"});
  EXPECT_EQ(instantiate("UI/Popup/Missing", parent), nullptr);
  // The builder holds a reference to the local seen, so it must leave the registry before this
  // test's scope ends.
  TemplateRegistry::remove("UI/Popup/Thing");
}

}  // namespace
}  // namespace engine
