// Every template the client's start-up registers, built and copied as the tutorial's highlight and
// the troop screen's buff icon copy a look: the copy holds every component of a class of the
// platform layer and of every class the game registers a copier for, and the references of its
// scroll views and controls point into the copy.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "ClientServicesWorld.h"
#include "engine/assets/templates.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

namespace {

using boottest::ClientServicesWorld;

// The source's objects and their copies, walked side by side (a copy repeats the children in
// order).
void Pair(const engine::SceneObject& from, const engine::SceneObject& to,
          std::unordered_map<const engine::SceneObject*, const engine::SceneObject*>& out) {
  out.emplace(&from, &to);
  const auto& a = from.children();
  const auto& b = to.children();
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) Pair(*a[i], *b[i], out);
}

// The components of every object below `obj`, counted by class.
struct Tally {
  const std::type_info* type = nullptr;
  int count = 0;
};
void Count(const engine::SceneObject& obj, std::map<std::type_index, Tally>& out) {
  for (const auto& owned : obj.components()) {
    const engine::Component& c = *owned;
    const std::type_info& type = typeid(c);
    Tally& t = out[type];
    t.type = &type;
    ++t.count;
  }
  for (const engine::SceneObject* child : obj.children())
    if (child) Count(*child, out);
}

// The components of class T on the object, in order.
template <class T>
std::vector<const T*> All(const engine::SceneObject& obj) {
  std::vector<const T*> out;
  for (const auto& c : obj.components())
    if (const auto* t = dynamic_cast<const T*>(c.get())) out.push_back(t);
  return out;
}

class TemplateCopiesTest : public ClientServicesWorld {};

TEST_F(TemplateCopiesTest, ACopyOfEveryRegisteredTemplateKeepsItsLookAndItsReferences) {
  std::map<std::string, std::set<std::string>> dropped;  // class -> templates
  std::map<std::string, std::set<std::string>> stray;    // reference -> templates
  std::map<std::string, int> checked;                    // reference -> count
  const std::vector<std::string> names = engine::TemplateRegistry::names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    engine::SceneObject* made = engine::instantiate(name, nullptr);
    if (!made) continue;
    engine::SceneObject* copy =
        engine::copy_object(*made, made->name(), nullptr, engine::Placement::Local);
    ASSERT_NE(copy, nullptr) << name;

    std::map<std::type_index, Tally> before, after;
    Count(*made, before);
    Count(*copy, after);
    for (const auto& [cls, tally] : before) {
      if (after[cls].count >= tally.count) continue;
      const std::string type = engine::demangled_type_name(*tally.type);
      // A game class without copier is a behaviour the look goes without.
      if (type.starts_with("engine.") || engine::ComponentCopiers::find(*tally.type))
        dropped[type].insert(name);
    }

    // A reference into the source names the counterpart in the copy.
    std::unordered_map<const engine::SceneObject*, const engine::SceneObject*> pairs;
    Pair(*made, *copy, pairs);
    auto check = [&]<class T, class X>(engine::Ref<X> T::*field, const char* what) {
      for (const auto& [from, to] : pairs) {
        const auto a = All<T>(*from);
        const auto b = All<T>(*to);
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
          const X* target = ((*a[i]).*field).get();
          if (!target || !pairs.contains(&target->object())) continue;  // none, or outside
          ++checked[what];
          const X* copied = ((*b[i]).*field).get();
          if (!copied || &copied->object() != pairs.at(&target->object())) stray[what].insert(name);
        }
      }
    };
    check(&engine::ui::ScrollRect::content, "ScrollRect.content");
    check(&engine::ui::ScrollRect::viewport, "ScrollRect.viewport");
    check(&engine::ui::Selectable::target_graphic, "Selectable.target_graphic");
    check(&engine::ui::InputField::text_component, "InputField.text_component");
    check(&LocalizeString::localizeTarget, "LocalizeString.localizeTarget");
    check(&AtlasImage::m_SelectableObject, "AtlasImage.m_SelectableObject");
    world().destroy(made);
    world().destroy(copy);
    world().tick();
  }
  std::string report;
  for (const auto& [cls, templates] : dropped) report += cls + " (" + *templates.begin() + ")\n";
  EXPECT_TRUE(dropped.empty()) << dropped.size() << " classes dropped:\n" << report;
  std::string strays;
  for (const auto& [what, templates] : stray) strays += what + " (" + *templates.begin() + ")\n";
  EXPECT_TRUE(stray.empty()) << "references left outside the copy:\n" << strays;
  // The templates hold scroll views and pictures of controls to check.
  EXPECT_GT(checked["ScrollRect.content"], 0);
  EXPECT_GT(checked["AtlasImage.m_SelectableObject"], 0);
}

}  // namespace
