// The first scene's own pieces: the logo fade over m_AlphaCount frames, the title's skin sets,
// and the title graphic's completion event.
#include "boot/startup/LogoScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/startup/StartupPublisher.h"
#include "engine/base/log.h"
#include "support/PathsWorld.h"

namespace {

// A publisher whose SDK never starts: the road waits at "sdk".
class IdlePublisher : public StartupPublisher {
 public:
  void Initialize() override {}
  bool IsInitialized() const override { return false; }
  StartupLoginType GetCurrentLoginType() const override { return StartupLoginType::Guest; }
  void RequestLogin(StartupLoginType, bool, bool, bool) override {}
};

class LogoSceneTest : public testsupport::PathsWorld {
 protected:
  void SetUp() override {
    PathsWorld::SetUp();
    engine::log::set_echo(false);
    // Installed before a test loads the logo scene, so the step after the fade finds a publisher
    // that reports itself uninitialized and LastStep rests at "sdk".
    StartupPublisher::Install(std::make_shared<IdlePublisher>());
  }
  void TearDown() override {
    StartupPublisher::Install(nullptr);
    // Art is static and the fade test overwrites its alphaCount and clipLength; resetting it keeps
    // those values out of the next test.
    LogoScene::Art = {};
    PathsWorld::TearDown();
    engine::log::set_echo(true);
  }
};

TEST_F(LogoSceneTest, TheFadeTakesAlphaCountFramesAndEndsAtZero) {
  // A long fade and the shortest one: with a count of 1 the alpha must leave 1 and reach 0 in a
  // single counted frame.
  for (int count : {100, 1}) {
    SCOPED_TRACE(count);
    LogoScene::Art.alphaCount = count;
    LogoScene::Art.clipLength = 0.0f;
    world().scene_registry().add("LogoTest", [](engine::World& w) { LogoScene::Build(w); });
    world().load_scene("LogoTest");
    world().tick();
    auto* video = engine::find_object_of_type<LogoVideoPlayer>(true);
    ASSERT_NE(video, nullptr);
    int fadeFrames = 0;
    // The bound of 400 ends the loop if "sdk" is never reached. LastStep is static, so the second
    // pass needs the newly loaded scene to have moved it off "sdk"; otherwise the loop would not
    // run and fadeFrames would stay 0.
    for (int i = 0; i < 400 && LogoSceneInitializer::LastStep != "sdk"; ++i) {
      world().tick();
      // The alpha is still below 1 on the tick that arrives at "sdk", so the second condition
      // keeps that tick from being counted as one fade frame too many.
      if (video->cameraAlpha < 1.0f && LogoSceneInitializer::LastStep != "sdk") ++fadeFrames;
    }
    EXPECT_EQ(LogoSceneInitializer::LastStep, "sdk");
    EXPECT_FLOAT_EQ(video->cameraAlpha, 0.0f);
    EXPECT_EQ(fadeFrames, count);
    EXPECT_FALSE(video->object().active_self());  // hidden once the title sequence starts
  }
}

TEST_F(LogoSceneTest, SkinSetsChooseOnlyActiveOnesAndNoneLeavesEverythingEmpty) {
  engine::SceneObject* obj = world().create_object("Title");
  auto* option = obj->add_component<TitleSkinOption>();
  auto set = [&](bool active, const char* name) {
    TitleSkinOptionSet s;
    s.isActive = active;
    s.skinName = name;
    s.effect = world().create_object(std::string("Effect_") + name, obj);
    s.childs = {world().create_object(std::string("Child_") + name, obj), {}};  // one absent
    s.sound = std::string("Voice_") + name;
    option->m_liSkinSet.push_back(std::move(s));
  };
  set(false, "off");
  EXPECT_EQ(option->GetRandomActiveSkinName(), "");
  EXPECT_FALSE(option->selectSkin.has_value());
  EXPECT_EQ(option->GetTitleVoiceAudio(), "");
  option->ActiveSkinEffect();
  option->ActiveChild();  // nothing chosen: nothing shown, nothing fails

  set(true, "on");
  // Hides the objects of both sets first, so the checks below see what the two activating calls
  // turned on and not a state left from creation.
  option->DeActiveEffectAll();
  option->DeActiveChildAll();
  // The pick is random, so one draw could miss a wrongly eligible "off"; with even odds, twenty
  // draws would all miss it about once in a million. The last draw also leaves the selection that
  // the calls below use.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(option->GetRandomActiveSkinName(), "on");
  option->ActiveSkinEffect();
  option->ActiveChild();
  EXPECT_TRUE(option->m_liSkinSet[1].effect->active_self());
  EXPECT_TRUE(option->m_liSkinSet[1].childs[0]->active_self());
  EXPECT_FALSE(option->m_liSkinSet[0].effect->active_self());
  EXPECT_EQ(option->GetTitleVoiceAudio(), "Voice_on");
}

TEST_F(LogoSceneTest, TheTitleCompletesAfterItsLengthAndAgainOnlyWhenLooping) {
  auto* title = world().create_object("Title")->add_component<TitleGraphic>();
  title->animationLengths = {{"in", 0.1f}, {"out", 0.1f}};
  int completions = 0;
  title->OnComplete.add([&] { ++completions; });
  world().tick();
  title->Initialize(true);
  world().run_frames(30);
  EXPECT_EQ(completions, 1);
  title->startingAnimation = "out";
  title->startingLoop = true;
  title->Initialize(true);
  world().run_frames(30);
  // The counter still holds the 1 from the first run, so 3 means at least two completions while
  // looping.
  EXPECT_GE(completions, 3);
}

}  // namespace
