#include "ui/windows/GuiManager.h"

#include <gtest/gtest.h>

#include "ui/UiWorld.h"

namespace uitest {
namespace {

using Layer = GuiManager::ELayerType;
using Strings = std::vector<std::string>;

class GuiManagerTest : public UiWorld {};

TEST_F(GuiManagerTest, HooksAndParametersFollowTheFourCasesOfShow) {
  struct Step {
    const char* what;
    std::function<void(GuiManager&)> act;
    Strings hooks;        // during the call
    Strings after_frame;  // during the next frame
  };
  const Step steps[] = {
      {"created: create and enter before the parameters, start after",
       [](GuiManager& m) { m.Show<WindowA>(Layer::Back, true, Strings{"x"}); },
       {"WindowA.OnCreate", "WindowA.OnEnter"},
       {"WindowA.OnStart+p+k"}},
      {"shown again: new parameters, no hook",
       [](GuiManager& m) { m.Show<WindowA>(Layer::Back, true, Strings{"y"}); },
       {},
       {}},
      {"hidden: finish, leave",
       [](GuiManager& m) { m.Hide<WindowA>(); },
       {"WindowA.OnFinish+p+k", "WindowA.OnLeave+p+k"},
       {}},
      {"revived: enter sees the new parameters, no second create or start",
       [](GuiManager& m) { m.Show<WindowA>(Layer::Back, true, Strings{"z"}); },
       {"WindowA.OnEnter+p+k"},
       {}},
      {"hidden by pShow false",
       [](GuiManager& m) { m.Show<WindowA>(Layer::Back, false); },
       {"WindowA.OnFinish+p+k", "WindowA.OnLeave+p+k"},
       {}},
      {"hiding a hidden window does nothing", [](GuiManager& m) { m.Hide<WindowA>(); }, {}, {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(*gui);
    EXPECT_EQ(Take(), s.hooks);
    world().tick();
    EXPECT_EQ(Take(), s.after_frame);
  }
  // The parameters are gone after the hide; a window revived without any has none.
  WindowA* a = gui->Show<WindowA>(Layer::Back, true);
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->GetParams().has_value());
  EXPECT_FALSE(a->IsFinished());
  gui->Hide<WindowA>();
  EXPECT_TRUE(a->IsFinished());
  EXPECT_TRUE(gui->IsCached("WindowA"));
}

TEST_F(GuiManagerTest, ShowingAShownWindowKeepsItsPlaceAndDrawsItAboveItsLayer) {
  WindowA* a = gui->Show<WindowA>(Layer::Front, true, Strings{"1"});
  WindowB* b = gui->Show<WindowB>(Layer::Front, true);
  EXPECT_EQ(b->object().sibling_index(), 1);
  EXPECT_EQ(gui->Show<WindowA>(Layer::Front, true, Strings{"2"}), a);
  EXPECT_EQ(a->object().sibling_index(), 1);
  EXPECT_EQ(gui->ShownStack(), (Strings{"WindowA", "WindowB"}));
  EXPECT_EQ(*a->GetParams(), Strings{"2"});
  EXPECT_FALSE(Background("Front/WindowA/Background"));  // still below B
}

TEST_F(GuiManagerTest, AKeyWithoutTemplateFailsAndRegistersNothing) {
  EXPECT_EQ(gui->Show<NoTemplateWindow>(Layer::Front, true), nullptr);
  EXPECT_TRUE(gui->ShownStack().empty());
  EXPECT_FALSE(gui->IsShowExistGUI<NoTemplateWindow>());
  EXPECT_EQ(gui->GetCanvasChildCount(Layer::Front, true), 0);
}

TEST_F(GuiManagerTest, OnlyTheTopWindowShowsItsBackgroundAndTheStackSpansTheLayers) {
  gui->Show<WindowA>(Layer::Back, true);
  gui->Show<WindowB>(Layer::Front, true);
  EXPECT_FALSE(Background("Back/WindowA/Background"));
  EXPECT_TRUE(Background("Front/WindowB/Background"));
  gui->ShowLoading(true, true);
  EXPECT_EQ(gui->GetCurrentGUIName(), "LoadingPopup");
  // The loading indicator is the top window: the back key reaches it, and it ignores it.
  EXPECT_TRUE(gui->OnEscape());
  EXPECT_EQ(gui->ShownStack(), (Strings{"WindowA", "WindowB", "LoadingPopup"}));
  // Hiding a window in the middle leaves the top one's background on.
  gui->Hide<WindowB>();
  EXPECT_EQ(gui->ShownStack(), (Strings{"WindowA", "LoadingPopup"}));
  EXPECT_FALSE(Background("Back/WindowA/Background"));
  gui->ShowLoading(false, true);
  EXPECT_TRUE(Background("Back/WindowA/Background"));
  EXPECT_TRUE(gui->OnEscape());  // the default OnExit hides
  EXPECT_TRUE(gui->ShownStack().empty());
  EXPECT_FALSE(gui->OnEscape());
}

TEST_F(GuiManagerTest, HideAllWithDestroyLeavesNothingAndTheNextShowCreatesAnew) {
  gui->Show<WindowA>(Layer::Back, true);
  gui->Show<WindowB>(Layer::Front, true);
  gui->Hide<WindowB>();
  Take();
  gui->HideGuiBaseAll(true);
  EXPECT_EQ(Take(), (Strings{"WindowA.OnFinish+k", "WindowA.OnLeave+k", "WindowA.OnDelete+k",
                             "WindowB.OnDelete+k"}));
  EXPECT_TRUE(gui->ShownStack().empty());
  EXPECT_FALSE(gui->IsCached("WindowA"));
  EXPECT_FALSE(gui->IsCached("WindowB"));
  gui->Show<WindowA>(Layer::Back, true);
  EXPECT_EQ(Take(), (Strings{"WindowA.OnCreate", "WindowA.OnEnter"}));
}

// Hiding every shown window keeps each under its own name (the name taken from the shown list
// must outlive its erasure there), so each is reused, and a destroying pass deletes each once.
TEST_F(GuiManagerTest, HideAllKeepsEveryShownWindowUnderItsOwnName) {
  gui->Show<WindowA>(Layer::Back, true);
  gui->Show<WindowB>(Layer::Front, true);
  gui->HideGuiBaseAll(false);
  EXPECT_TRUE(gui->ShownStack().empty());
  EXPECT_TRUE(gui->IsCached("WindowA"));
  EXPECT_TRUE(gui->IsCached("WindowB"));
  Take();
  gui->HideGuiBaseAll(true);
  EXPECT_EQ(Take(), (Strings{"WindowA.OnDelete+k", "WindowB.OnDelete+k"}));
}

TEST_F(GuiManagerTest, TheQueueOpensWindowsByNameAndReplaysTheirCalls) {
  struct Case {
    const char* what;
    std::function<void()> queue;
    Strings stack;
    Strings calls_of_a;
    bool fallback;
  };
  const Case cases[] = {
      {"empty queue: only the fallback", [] {}, {}, {}, true},
      {"Add twice: once, at the second place, with the later calls only",
       [] {
         GuiManager::Add<WindowA>(Layer::Back);
         GuiManager::AddAction<WindowA>("InitalizeMenu", {int64_t{1}, true});
         GuiManager::Add<WindowB>(Layer::Front);
         GuiManager::Add<WindowA>(Layer::Back);
         GuiManager::AddAction<WindowA>("InitalizeMenu", {int64_t{2}, false});
       },
       {"WindowB", "WindowA"},
       {"InitalizeMenu(2,false)"},
       false},
      {"a method the class lacks and wrong arguments are skipped",
       [] {
         GuiManager::Add<WindowA>(Layer::Back);
         GuiManager::AddAction<WindowA>("InitalizeBook", {int64_t{3}, true});
         GuiManager::AddAction<WindowA>("InitalizeMenu", {std::string("x"), true});
         GuiManager::AddAction<WindowA>("InitalizeMenu", {int64_t{4}, true});
       },
       {"WindowA"},
       {"InitalizeMenu(4,true)"},
       false},
      {"Remove drops the entry and its calls",
       [] {
         GuiManager::Add<WindowA>(Layer::Back);
         GuiManager::AddAction<WindowA>("InitalizeMenu", {int64_t{5}, true});
         GuiManager::Remove("WindowA");
       },
       {},
       {},
       true},
      {"a key that names no window class is skipped",
       [] {
         GuiManager::AddKey("NoSuchWindow", Layer::Front);
         GuiManager::Add<WindowB>(Layer::Front);
       },
       {"WindowB"},
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gui->HideGuiBaseAll(true);
    c.queue();
    bool fallback = false;
    gui->StartGUI([&] { fallback = true; });
    EXPECT_EQ(gui->ShownStack(), c.stack);
    EXPECT_EQ(fallback, c.fallback);
    WindowA* a = gui->Find<WindowA>();
    EXPECT_EQ(a ? a->calls : Strings{}, c.calls_of_a);
    EXPECT_TRUE(GuiManager::GuiList.empty());
    EXPECT_TRUE(GuiManager::GuiActionList.empty());
  }
}

TEST_F(GuiManagerTest, CanvasChildCountsCountInactiveChildrenOnlyWhenAsked) {
  gui->Show<WindowA>(Layer::Front, true);
  gui->Show<WindowB>(Layer::Front, true);
  gui->Hide<WindowB>();
  EXPECT_EQ(gui->GetCanvasChildCount(Layer::Front, false), 1);
  EXPECT_EQ(gui->GetCanvasChildCount(Layer::Front, true), 2);
  EXPECT_EQ(gui->GetCanvasChildCount(static_cast<Layer>(7), true), 0);
}

}  // namespace
}  // namespace uitest
