/*
 * Checks scene objects made from a builder function or copied from a live object: name, parent,
 * placement, active flags, component fields and references. A component is carried over only if a
 * copier is registered for its class; the fixture registers copiers for two classes of its own and
 * removes them again, while the platform's components are expected to have theirs already.
 * References pass through a copy map, so that those into the copied hierarchy lead to the copy.
 * Creation hooks wait until an object becomes active in the hierarchy, and a static counter makes
 * that moment visible. The last tests go through the platform's components one by one and then try
 * a copied control in use.
 */
#include "engine/assets/templates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "engine/media/audio.h"
#include "engine/media/image_effect.h"
#include "engine/media/particles.h"
#include "engine/media/render.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"

// A class of the game, outside the platform layer, that registers no copier.
namespace gamecode {
// The namespace is what matters here: the tests expect the report about this class at level Info,
// and the one about a class inside engine at level Error.
class Behaviour : public engine::Component {};
}  // namespace gamecode

namespace engine {
namespace {

// A component with a field, counting its creations.
class Counter : public Component {
 public:
  // Shared by all Counter components and so by all tests, which is why SetUp sets it back to 0.
  static inline int created = 0;
  int value = 0;
  // Runs when the object first becomes active in the hierarchy, not when the component is added,
  // so the count tells how many components have really come to life.
  void on_create() override { ++created; }
};

// Components no copier is registered for (the second one only where its report is counted: a
// class is reported once in a run).
class Uncopied : public Component {};
class Unreported : public Component {};

// A component holding references, carried over through the copy map.
class Linker : public Component {
 public:
  Ref<SceneObject> target;
  // Typed as the base class, so that one field can refer to components of different classes.
  Ref<Component> part;
  std::vector<Ref<SceneObject>> list;
};

class TemplatesTest : public testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    Counter::created = 0;
    // The form with two arguments is enough for plain values. A copier whose fields refer to
    // objects or components takes the copy map as well, as the next one does.
    ComponentCopiers::add<Counter>([](const Counter& from, Counter& to) { to.value = from.value; });
    ComponentCopiers::add<Linker>([](const Linker& from, Linker& to, const CopyMap& map) {
      // The map returns the counterpart for a target inside the copied hierarchy and the same
      // target for one outside. The result is empty for a destroyed target or for a component that
      // was not copied.
      to.target = map(from.target);
      to.part = map(from.part);
      to.list = map(from.list);
    });
  }
  void TearDown() override {
    // The registry is not tied to a test or a world, so what SetUp added is taken out again by
    // type.
    ComponentCopiers::remove(typeid(Counter));
    ComponentCopiers::remove(typeid(Linker));
    Harness::TearDown();
  }

  // The lines logged about a class without copier, at the level.
  static int Reports(std::string_view cls, log::Level level) {
    // Counts the lines instead of just looking for one, so that a repeated report is noticed. The
    // match is by substring: a class whose name merely begins with cls would be counted too.
    int n = 0;
    for (const log::Line& line : log::recent()) {
      if (line.level == level &&
          line.text.find("no copier for " + std::string(cls)) != std::string::npos)
        ++n;
    }
    return n;
  }
};

TEST_F(TemplatesTest, NamedTemplateCopiesKeepTheirNameAndTheChosenPlacement) {
  const TemplateBuilder builder = [](SceneObject& root) {
    // While the builder runs, the root is inactive, so the hooks of the components it adds do not
    // run yet.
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
  // The parent stands at x = 10 and the template at x = 1. World keeps the world position at 1,
  // which makes the local x -9; Local keeps the local x at 1, which gives 10 + 1 = 11 in the
  // world.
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
  // One Counter for each of the two copies, so nothing besides the copies has been activated.
  EXPECT_EQ(Counter::created, 2);  // hooks ran before instantiate_named returned
}

TEST_F(TemplatesTest, NamedCopiesUnderAnInactiveHolderWaitForActivation) {
  SceneObject* holder = world().create_object("UnusedObjects");
  holder->set_active(false);
  SceneObject* copy = instantiate_named([](SceneObject& root) { root.add_component<Counter>(); },
                                        "Row", holder, Placement::World);
  ASSERT_NE(copy, nullptr);
  // The copy's own flag is on; it is only the holder above it that keeps it inactive, and with it
  // the hooks.
  EXPECT_TRUE(copy->active_self());
  EXPECT_FALSE(copy->active_in_hierarchy());
  EXPECT_EQ(Counter::created, 0);
  // Moving the copy under an active object activates it for the first time, and the waiting hook
  // runs then.
  copy->set_parent(world().create_object("UsedObjects"), true);
  EXPECT_EQ(Counter::created, 1);
}

TEST_F(TemplatesTest, ALiveCopyRepeatsHierarchyFlagsAndCopiedComponents) {
  SceneObject* original = world().create_object("Row");
  original->transform().set_local_position({5, 0, 0});
  original->add_component<Counter>()->value = 7;
  original->add_component<Uncopied>();
  SceneObject* child = world().create_object("Label", original);
  // The value differs from the 7 on the root, so a mix-up between the two objects would show.
  child->add_component<Counter>()->value = 9;
  // Disabled after its hook has run, so this Counter is included in the count of 2 below. The flag
  // itself has to reach the copy.
  child->get_component<Counter>()->set_enabled(false);
  child->transform().set_local_euler_angles({0, 0, 30});
  SceneObject* hidden = world().create_object("Badge", original);
  hidden->set_active(false);
  ASSERT_EQ(Counter::created, 2);

  SceneObject* parent = world().create_object("Holder");
  parent->transform().set_local_position({0, 4, 0});
  // The parent is at y = 4 and the original at y = 0, so the copy ends at y = 0 with World and at
  // 0 + 4 = 4 with Local. x is 5 both times, since the parent's x is 0.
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
    EXPECT_FALSE(label->get_component<Counter>()->enabled());
    EXPECT_FLOAT_EQ(label->transform().local_euler_angles().z, 30);
    ASSERT_NE(copy->find("Badge"), nullptr);
    EXPECT_FALSE(copy->find("Badge")->active_self());
    const Vec3 p = copy->transform().position();
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, placement == Placement::World ? 0 : 4);
  }
  // The total of 6 is made of the 2 originals and 2 for each of the 2 copies.
  EXPECT_EQ(Counter::created, 6);  // two copied components per copy, created on activation

  // An inactive original gives an inactive copy whose hooks wait.
  original->set_active(false);
  SceneObject* quiet = copy_object(*original, "Row", parent, Placement::Local);
  ASSERT_NE(quiet, nullptr);
  EXPECT_FALSE(quiet->active_self());
  // The count has not moved from 6, so no hook of the inactive copy has run.
  EXPECT_EQ(Counter::created, 6);
}

TEST_F(TemplatesTest, AClassWithoutCopierIsAnErrorOfThePlatformLayerAndANoteOfTheGame) {
  SceneObject* original = world().create_object("Slot");
  original->add_component<Unreported>();
  original->add_component<gamecode::Behaviour>();
  // Behaviour sits on the root and on a child, and the hierarchy is copied twice: it is left out
  // four times, but only one report may appear.
  world().create_object("Bar", original)->add_component<gamecode::Behaviour>();
  for (int i = 0; i < 2; ++i) {
    SceneObject* copy = copy_object(*original, "Slot", nullptr, Placement::Local);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->components_in_children<gamecode::Behaviour>(true).size(), 0u);
  }
  // Once per class, whatever the count of objects and copies.
  EXPECT_EQ(Reports("engine.(anonymous namespace).Unreported", log::Level::Error), 1);
  // Class names are logged with dots between the namespaces. The level is checked from both sides:
  // one line at Info and none at Error.
  EXPECT_EQ(Reports("gamecode.Behaviour", log::Level::Info), 1);
  EXPECT_EQ(Reports("gamecode.Behaviour", log::Level::Error), 0);
}

TEST_F(TemplatesTest, ReferencesIntoTheCopiedHierarchyNameTheCopy) {
  SceneObject* outside = world().create_object("Camera");
  auto* outsidePart = outside->add_component<Counter>();
  SceneObject* original = world().create_object("Panel");
  SceneObject* inner = world().create_object("Inner", original);
  auto* innerPart = inner->add_component<Counter>();
  // Uncopied has no copier, so the copy has nothing that a reference to this component could lead
  // to.
  auto* dropped = inner->add_component<Uncopied>();
  SceneObject* gone = world().create_object("Gone");
  // The Ref is made while the object still exists. After the destruction it stays usable as a
  // value but reports that its target is not present.
  Ref<SceneObject> goneRef(gone);
  destroy_immediate(gone);

  struct Case {
    const char* what;
    // Sets a reference on the original's Linker before the copy is made; check then looks at the
    // Linker of the copy.
    std::function<void(Linker&)> set;
    // The expected target in the copy: the copy's counterpart ("copy"), the same ("same"), none.
    std::function<void(const Linker& copy, const SceneObject& copyRoot)> check;
  };
  const Case cases[] = {
      {"an object inside", [&](Linker& l) { l.target = inner; },
       [](const Linker& c, const SceneObject& root) {
         EXPECT_EQ(c.target.get(), root.find("Inner"));
       }},
      {"the root itself", [&](Linker& l) { l.target = original; },
       [](const Linker& c, const SceneObject& root) { EXPECT_EQ(c.target.get(), &root); }},
      {"a component inside", [&](Linker& l) { l.part = innerPart; },
       [](const Linker& c, const SceneObject& root) {
         EXPECT_EQ(c.part.get(), root.find("Inner")->get_component<Counter>());
       }},
      {"an object outside", [&](Linker& l) { l.target = outside; },
       [&](const Linker& c, const SceneObject&) { EXPECT_EQ(c.target.get(), outside); }},
      {"a component outside", [&](Linker& l) { l.part = outsidePart; },
       [&](const Linker& c, const SceneObject&) { EXPECT_EQ(c.part.get(), outsidePart); }},
      {"a component the copy goes without", [&](Linker& l) { l.part = dropped; },
       [](const Linker& c, const SceneObject&) { EXPECT_FALSE(c.part.present()); }},
      {"a destroyed object", [&](Linker& l) { l.target = goneRef; },
       [](const Linker& c, const SceneObject&) { EXPECT_FALSE(c.target.present()); }},
      {"a list",
       [&](Linker& l) {
         // Mixes the three outcomes in one list: the entries must keep their order and number,
         // with only the first and the last led over to the copy.
         l.list = {inner, outside, original};
       },
       [&](const Linker& c, const SceneObject& root) {
         // A failed ASSERT returns from this lambda, which keeps the lines below from reading past
         // the end of a shorter list.
         ASSERT_EQ(c.list.size(), 3u);
         EXPECT_EQ(c.list[0].get(), root.find("Inner"));
         EXPECT_EQ(c.list[1].get(), outside);
         EXPECT_EQ(c.list[2].get(), &root);
       }},
  };
  // The holder sits on a child that comes after the one it names: its fields are copied once
  // every component of the copy exists.
  SceneObject* holder = world().create_object("Holder", original);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new Linker with empty fields. The old one is destroyed at once, so
    // that the copy below finds exactly one; in the first round there is none yet.
    if (Linker* old = holder->get_component<Linker>()) destroy_immediate(old);
    Linker* linker = holder->add_component<Linker>();
    c.set(*linker);
    SceneObject* copy = copy_object(*original, "Panel", nullptr, Placement::Local);
    ASSERT_NE(copy, nullptr);
    const Linker* copied = copy->find("Holder")->get_component<Linker>();
    ASSERT_NE(copied, nullptr);
    c.check(*copied, *copy);
    // The copy has no parent, so nothing else would clear it away before the next case.
    destroy_immediate(copy);
  }
}

// Every component class of the platform layer that makes up a look has its copier: a copy keeps
// the fields set here.
TEST_F(TemplatesTest, EveryLookComponentOfThePlatformLayerIsCopiedWithItsFields) {
  // Declared outside the table because the AudioSource row uses it twice: to set up the original
  // and to compare with the copy.
  auto clip = std::make_shared<AudioClip>(AudioClip{"Tap", 1, 44100, 4410, 0.1f});
  struct Case {
    // Names the row in failure messages and also serves as the name of the original and the copy.
    const char* what;
    // Adds the component to the original and sets its fields; check reads the same fields from the
    // copy.
    std::function<void(SceneObject&)> make;
    std::function<void(const SceneObject&)> check;
  };
  const Case cases[] = {
      {"RectTransform",
       [](SceneObject& o) {
         // rect_of gives access to the object's RectTransform, the same component that the check
         // finds with get_component.
         ui::rect_of(o).size_delta = {30, 40};
       },
       [](const SceneObject& o) {
         EXPECT_EQ(o.get_component<ui::RectTransform>()->size_delta, (ui::Vec2{30, 40}));
       }},
      {"Canvas", [](SceneObject& o) { o.add_component<ui::Canvas>()->sorting_order = 12; },
       [](const SceneObject& o) { EXPECT_EQ(o.get_component<ui::Canvas>()->sorting_order, 12); }},
      {"CanvasGroup", [](SceneObject& o) { o.add_component<ui::CanvasGroup>()->alpha = 0.25f; },
       [](const SceneObject& o) {
         EXPECT_FLOAT_EQ(o.get_component<ui::CanvasGroup>()->alpha, 0.25f);
       }},
      {"Image",
       [](SceneObject& o) {
         auto* i = o.add_component<ui::Image>();
         // This pointer is local to the lambda, so the check cannot compare it and looks at the
         // sprite's name instead.
         auto sprite = std::make_shared<ui::Sprite>();
         sprite->name = "icon";
         i->sprite = sprite;
         i->fill_amount = 0.5f;
         i->color = {1, 0, 0, 1};
       },
       [](const SceneObject& o) {
         const auto* i = o.get_component<ui::Image>();
         EXPECT_EQ(i->sprite->name, "icon");
         EXPECT_FLOAT_EQ(i->fill_amount, 0.5f);
         // The colour was set to pure red, so its green part has to be 0 in the copy.
         EXPECT_FLOAT_EQ(i->color.g, 0);
       }},
      {"SpriteRenderer",
       [](SceneObject& o) { o.add_component<ui::SpriteRenderer>()->sorting_order = 3; },
       [](const SceneObject& o) {
         EXPECT_EQ(o.get_component<ui::SpriteRenderer>()->sorting_order, 3);
       }},
      {"Text",
       [](SceneObject& o) {
         auto* t = o.add_component<ui::Text>();
         // Text and font size go through setters while wrap is a plain field; the copier has to
         // carry both sorts.
         t->set_text("Hello");
         t->set_font_size(30);
         t->wrap = true;
       },
       [](const SceneObject& o) {
         const auto* t = o.get_component<ui::Text>();
         EXPECT_EQ(t->text(), "Hello");
         EXPECT_EQ(t->font_size(), 30);
         EXPECT_TRUE(t->wrap);
       }},
      {"Outline",
       [](SceneObject& o) {
         o.add_component<ui::Outline>()->effect_distance = {2, -2};
       },
       [](const SceneObject& o) {
         EXPECT_EQ(o.get_component<ui::Outline>()->effect_distance, (ui::Vec2{2, -2}));
       }},
      {"LineRenderer",
       [](SceneObject& o) {
         o.add_component<ui::LineRenderer>()->points = {{0, 0}, {1, 1}};
       },
       [](const SceneObject& o) {
         // Only the number of points is compared, not their coordinates.
         EXPECT_EQ(o.get_component<ui::LineRenderer>()->points.size(), 2u);
       }},
      {"LayoutElement",
       [](SceneObject& o) { o.add_component<ui::LayoutElement>()->preferred_height = 80; },
       [](const SceneObject& o) {
         EXPECT_FLOAT_EQ(o.get_component<ui::LayoutElement>()->preferred_height, 80);
       }},
      {"HorizontalLayout",
       [](SceneObject& o) { o.add_component<ui::HorizontalLayout>()->spacing = 6; },
       [](const SceneObject& o) {
         EXPECT_FLOAT_EQ(o.get_component<ui::HorizontalLayout>()->spacing, 6);
       }},
      {"VerticalLayout",
       [](SceneObject& o) { o.add_component<ui::VerticalLayout>()->child_control_height = true; },
       [](const SceneObject& o) {
         EXPECT_TRUE(o.get_component<ui::VerticalLayout>()->child_control_height);
       }},
      {"ContentSizeFitter",
       [](SceneObject& o) {
         o.add_component<ui::ContentSizeFitter>()->vertical_fit =
             ui::ContentSizeFitter::FitMode::PreferredSize;
       },
       [](const SceneObject& o) {
         EXPECT_EQ(o.get_component<ui::ContentSizeFitter>()->vertical_fit,
                   ui::ContentSizeFitter::FitMode::PreferredSize);
       }},
      {"GridLayout",
       [](SceneObject& o) { o.add_component<ui::GridLayout>()->constraint_count = 4; },
       [](const SceneObject& o) {
         EXPECT_EQ(o.get_component<ui::GridLayout>()->constraint_count, 4);
       }},
      {"Button", [](SceneObject& o) { o.add_component<ui::Button>()->interactable = false; },
       [](const SceneObject& o) { EXPECT_FALSE(o.get_component<ui::Button>()->interactable); }},
      {"Toggle", [](SceneObject& o) { o.add_component<ui::Toggle>()->set_is_on(true); },
       [](const SceneObject& o) { EXPECT_TRUE(o.get_component<ui::Toggle>()->is_on()); }},
      {"InputField",
       [](SceneObject& o) {
         auto* f = o.add_component<ui::InputField>();
         // The limit comes before the text, and the three characters of abc fit within 5, so the
         // text is expected back whole.
         f->character_limit = 5;
         f->set_text("abc");
       },
       [](const SceneObject& o) {
         EXPECT_EQ(o.get_component<ui::InputField>()->text(), "abc");
         EXPECT_EQ(o.get_component<ui::InputField>()->character_limit, 5);
       }},
      {"Slider",
       [](SceneObject& o) {
         auto* s = o.add_component<ui::Slider>();
         // The maximum is raised first, so that 7 lies within the range when it is set.
         s->max_value = 10;
         s->set_value(7);
       },
       [](const SceneObject& o) { EXPECT_FLOAT_EQ(o.get_component<ui::Slider>()->value(), 7); }},
      {"ScrollRect", [](SceneObject& o) { o.add_component<ui::ScrollRect>()->horizontal = true; },
       [](const SceneObject& o) { EXPECT_TRUE(o.get_component<ui::ScrollRect>()->horizontal); }},
      {"ImageEffect", [](SceneObject& o) { o.add_component<ImageEffect>(); },
       [](const SceneObject& o) { EXPECT_NE(o.get_component<ImageEffect>(), nullptr); }},
      {"MeshRenderer",
       [](SceneObject& o) {
         o.add_component<MeshRenderer>()->local_bounds.extents = {2, 2, 2};
       },
       [](const SceneObject& o) {
         EXPECT_FLOAT_EQ(o.get_component<MeshRenderer>()->local_bounds.extents.x, 2);
       }},
      {"ParticleSystem", [](SceneObject& o) { o.add_component<ParticleSystem>()->duration = 3; },
       [](const SceneObject& o) {
         EXPECT_FLOAT_EQ(o.get_component<ParticleSystem>()->duration, 3);
         // Nothing started the original, and a copy must not begin to play by itself when it is
         // activated.
         EXPECT_FALSE(o.get_component<ParticleSystem>()->is_playing());
       }},
      {"AudioSource",
       [&](SceneObject& o) {
         auto* s = o.add_component<AudioSource>();
         // The clip is passed as a shared pointer, so the source and its copy can refer to one
         // clip.
         s->set_clip(clip);
         s->set_volume(0.5f);
         s->set_loop(true);
       },
       [&](const SceneObject& o) {
         const auto* s = o.get_component<AudioSource>();
         // Compares the pointers: the copy refers to the very same clip, not to a duplicate of it.
         EXPECT_EQ(s->clip(), clip);
         EXPECT_FLOAT_EQ(s->volume(), 0.5f);
         EXPECT_TRUE(s->loop());
       }},
      {"UiBoneFollower",
       [](SceneObject& o) { o.add_component<anim::UiBoneFollower>()->bone_name = "head"; },
       [](const SceneObject& o) {
         EXPECT_EQ(o.get_component<anim::UiBoneFollower>()->bone_name, "head");
       }},
      {"BoneFollower",
       [](SceneObject& o) { o.add_component<anim::BoneFollower>()->bone_name = "hand"; },
       [](const SceneObject& o) {
         EXPECT_EQ(o.get_component<anim::BoneFollower>()->bone_name, "hand");
       }},
      {"SkeletonView",
       [](SceneObject& o) {
         auto* s = o.add_component<anim::SkeletonView>();
         // No skeleton data is assigned here, so the row shows that the settings are copied even
         // for a view without data.
         s->starting_animation = "idle";
         s->sorting_order = 4;
       },
       [](const SceneObject& o) {
         const auto* s = o.get_component<anim::SkeletonView>();
         EXPECT_EQ(s->starting_animation, "idle");
         EXPECT_EQ(s->sorting_order, 4);
       }},
      {"UiSkeleton",
       [](SceneObject& o) {
         auto* s = o.add_component<anim::UiSkeleton>();
         // As with SkeletonView, the settings are copied without any data being assigned.
         s->initial_skin = "gold";
         s->freeze = true;
       },
       [](const SceneObject& o) {
         const auto* s = o.get_component<anim::UiSkeleton>();
         EXPECT_EQ(s->initial_skin, "gold");
         EXPECT_TRUE(s->freeze);
       }},
      {"Animator",
       [](SceneObject& o) {
         auto* a = o.add_component<anim::Animator>();
         // The state is added before play refers to it by name.
         a->add_state("Open", 2.0f);
         a->set_float(anim::Animator::kSpeed, 0.5f);
         a->play("Open", 0.25f);
       },
       [](const SceneObject& o) {
         const auto* a = o.get_component<anim::Animator>();
         EXPECT_TRUE(a->has_state("Open"));
         EXPECT_EQ(a->current_state(), "Open");
         // The copy takes over the playback position as well as the settings. No frame runs
         // between play and this check, so the value is still the 0.25 passed to play.
         EXPECT_FLOAT_EQ(a->normalized_time(), 0.25f);
         EXPECT_FLOAT_EQ(a->get_float(anim::Animator::kSpeed), 0.5f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* original = world().create_object(c.what);
    c.make(*original);
    // Emptied just before the copy, so that the search below sees only lines logged while this row
    // was copied.
    log::clear_recent();
    SceneObject* copy = copy_object(*original, c.what, nullptr, Placement::Local);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(log::recent_contains("no copier"));
    c.check(*copy);
  }
}

// A scroll view with its content and viewport, a toggle with its mark and an input field with its
// text, all on children of the copied panel.
TEST_F(TemplatesTest, ACopiedControlWorksOnTheCopiedPartsItRefersTo) {
  // The parts are spread over several levels below the panel, so each reference checked later
  // leads from one object of the hierarchy to another.
  SceneObject* panel = world().create_object("Panel");
  ui::rect_of(*panel).size_delta = {200, 200};
  SceneObject* view = world().create_object("Viewport", panel);
  ui::rect_of(*view).size_delta = {100, 100};
  SceneObject* content = world().create_object("Content", view);
  ui::RectTransform& contentRect = ui::rect_of(*content);
  // The content is 300 high in a viewport of 100, which leaves 200 to scroll. Without this
  // difference the positions 1 and 0 would look alike, and the check that the copy scrolls would
  // prove nothing.
  contentRect.size_delta = {100, 300};
  auto* scroll = panel->add_component<ui::ScrollRect>();
  scroll->content = &contentRect;
  scroll->viewport = &ui::rect_of(*view);
  // Set after content and viewport, since a normalized position has a meaning only in relation to
  // these two.
  scroll->set_vertical_normalized_position(1);

  SceneObject* mark = world().create_object("Mark", panel);
  auto* toggle = panel->add_component<ui::Toggle>();
  // The graphic belongs to a child object, so copying the toggle alone could not supply it.
  toggle->target_graphic = mark->add_component<ui::Image>();
  SceneObject* label = world().create_object("Label", panel);
  auto* field = label->add_component<ui::InputField>();
  SceneObject* shown = world().create_object("Shown", label);
  field->text_component = shown->add_component<ui::Text>();
  // Comes after text_component is assigned, so that the text also reaches the Text that displays
  // it.
  field->set_text("name");

  SceneObject* copy = copy_object(*panel, "Panel", nullptr, Placement::Local);
  ASSERT_NE(copy, nullptr);
  auto* copiedScroll = copy->get_component<ui::ScrollRect>();
  // The path goes down by child names, first to Viewport and then to the Content below it.
  ui::RectTransform* copiedContent =
      copy->find("Viewport/Content")->get_component<ui::RectTransform>();
  // Compares addresses: the copied scroll view must refer to the content inside its own hierarchy,
  // not to the equal-looking one of the source.
  EXPECT_EQ(copiedScroll->content.get(), copiedContent);
  EXPECT_EQ(copiedScroll->viewport.get(),
            copy->find("Viewport")->get_component<ui::RectTransform>());
  // The scroll position set on the source has to arrive as well. It is read before the copy is
  // scrolled below.
  EXPECT_FLOAT_EQ(copiedScroll->vertical_normalized_position(), 1);
  // Taken from the source while source and copy both stand at position 1. It therefore serves
  // twice: the copy's content must leave this position, and the source's must still be there.
  const ui::Vec2 before = contentRect.anchored_position;
  copiedScroll->set_vertical_normalized_position(0);
  EXPECT_NE(copiedContent->anchored_position, before);  // the copy scrolls its own content
  EXPECT_EQ(contentRect.anchored_position, before);     // and leaves the source's
  // A copy has seen its content where it stands: its first frame reports no change.
  SceneObject* again = copy_object(*panel, "Panel", nullptr, Placement::Local);
  int changes = 0;
  // Attached after copying and before the first tick, so it counts just what the new copy reports
  // in its first frame.
  again->get_component<ui::ScrollRect>()->on_value_changed.add([&](ui::Vec2) { ++changes; });
  // The frame also runs for the panel and the first copy, but their scroll views have no handler
  // here and cannot affect the count.
  tick();
  EXPECT_EQ(changes, 0);

  EXPECT_EQ(copy->get_component<ui::Toggle>()->target_graphic.get(),
            copy->find("Mark")->get_component<ui::Image>());
  // The field sits on the child Label and its text one level deeper, so this reference runs
  // between two objects below the root.
  const auto* copiedField = copy->find("Label")->get_component<ui::InputField>();
  EXPECT_EQ(copiedField->text_component.get(),
            copy->find("Label/Shown")->get_component<ui::Text>());
  // The displayed text is read through the copied reference, which shows that the copy's own Text
  // holds the string.
  EXPECT_EQ(copiedField->text_component->text(), "name");
}

}  // namespace
}  // namespace engine
