#pragma once
// A tutorial screen stand-in for the tests of what start-up's hooks begin: the fade-outs and
// windows it was asked for and the tutorials begun in them, in order.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/quest/tutorial/TutorialManager.h"
#include "engine/core/world.h"

namespace boottest {

class RecordingTutorialUi final : public TutorialUi {
 public:
  engine::SceneObject* CreateWindow(engine::SceneObject& parent, const std::string& name) override {
    trace.push_back("window " + name);
    return engine::create_object(name, &parent);
  }
  void BeginWindow(engine::SceneObject&, const std::shared_ptr<TutorialData>& t) override {
    trace.push_back("begin " + std::to_string(t->tutorialIndex));
  }
  engine::SceneObject* CreateDialog(bool) override { return nullptr; }
  engine::SceneObject* CreateFadeOut(float time) override {
    trace.push_back("fade " + std::to_string(static_cast<int>(time * 1000)));
    return engine::create_object("TutorialFadeOut");
  }
  void ToggleAutoBattle() override {}
  void ShowUnlockMessage(std::deque<std::string>, const std::string&, float) override {}
  std::vector<std::string> trace;
};

}  // namespace boottest
