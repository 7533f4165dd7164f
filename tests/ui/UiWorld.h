#pragma once
// The UI tests' world: singletons released after each test, the window manager created, the UI
// sounds ready to be heard, and test windows that write their hooks, with whether parameters were
// there, to one trace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/presentation/AudioManager.h"
#include "engine/assets/templates.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "support/AudioClips.h"
#include "support/SingletonWorld.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

// Window classes are global: the class name is the window key.

// Writes "<key or class>.<hook>" and, for OnEnter and OnStart, "+p" when parameters are set.
template <class Self>
class TraceWindowBase : public GuiBase {
 public:
  std::vector<std::string> calls;  // queued calls replayed by the window manager
  void InitalizeMenu(int menu, bool flag) {
    calls.push_back("InitalizeMenu(" + std::to_string(menu) + "," + (flag ? "true" : "false") +
                    ")");
  }

 protected:
  void Note(const char* hook) {
    std::string s = engine::type_name<Self>() + "." + hook;
    if (_params) s += "+p";
    if (!m_typeName.empty()) s += "+k";
    testsupport::trace().push_back(s);
  }
  void OnCreate() override { Note("OnCreate"); }
  void OnEnter() override { Note("OnEnter"); }
  void OnStart() override { Note("OnStart"); }
  void OnFinish() override { Note("OnFinish"); }
  void OnLeave() override { Note("OnLeave"); }
  void OnDelete() override { Note("OnDelete"); }
};

class WindowA : public TraceWindowBase<WindowA> {};
class WindowB : public TraceWindowBase<WindowB> {};
class NoTemplateWindow : public TraceWindowBase<NoTemplateWindow> {};

namespace uitest {

using testsupport::trace;

template <class W>
void BuildTraceWindow(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* w = root.add_component<W>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>();
  w->m_background = bg;
}

class UiWorld : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    engine::ui::InputSim::reset();
    engine::TemplateRegistry::add("UI/Popup/WindowA", BuildTraceWindow<WindowA>);
    engine::TemplateRegistry::add("UI/Popup/WindowB", BuildTraceWindow<WindowB>);
    GuiManager::RegisterWindow<WindowA>().method("InitalizeMenu", &WindowA::InitalizeMenu);
    GuiManager::RegisterWindow<WindowB>();
    gui = GuiManager::Instance();
    testsupport::PrepareUiSounds();
    GuiManager::ClearAll();
    trace().clear();
  }
  void TearDown() override {
    GuiManager::ClearAll();
    trace().clear();
    SingletonWorld::TearDown();
  }

  std::vector<std::string> Take() { return std::exchange(trace(), {}); }
  // The plays heard so far (the audio log's), oldest first.
  std::vector<engine::AudioLogEntry> Sounds() {
    std::vector<engine::AudioLogEntry> plays;
    for (const engine::AudioLogEntry& e : engine::AudioLog::entries()) {
      if (e.action == engine::AudioAction::Play) plays.push_back(e);
    }
    return plays;
  }
  // The UI sounds heard so far, oldest first.
  std::vector<ButtonSound> SoundList() {
    std::vector<ButtonSound> out;
    for (const std::string& clip : testsupport::HeardClips()) {
      if (const ButtonSound* s = engine::enum_table<ButtonSound>().find(clip)) out.push_back(*s);
    }
    return out;
  }
  void ClearSounds() { engine::AudioLog::clear(); }
  bool Background(const char* path) {
    engine::SceneObject* o = engine::ui::driver::find(path);
    return o && o->active_self();
  }

  GuiManager* gui = nullptr;
};

}  // namespace uitest
