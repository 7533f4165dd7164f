/*
 * Makes the kill, support and skill cut-ins and drives them by calling their battle-step updates
 * directly, while requests to the battle are recorded as text lines in services.asked. Two clocks
 * are kept apart: clips, delays and the hold advance with battle steps, and the support cut-in's
 * text box fades with engine frames, so the tests move each one separately. The recorder has to be
 * installed and the templates registered before a cut-in is made. Clips and delays are set between
 * making it and Init, and the log is cleared just before Init where requests are counted.
 */
#include "screens/battle/world/GuildWarCutIns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "battle/RecordingInGameServices.h"
#include "engine/anim/skeleton_data.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/media/particles.h"
#include "screens/battle/world/CutScenePrefab.h"
#include "screens/battle/world/WorldObjectsFixture.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

namespace {

// The cut-ins made from their registered templates, the battle's requests recorded; the
// graphics carry the clips of both cut-ins (0.1 s each). One battle step is DeltaTimeReal.
class GuildWarCutInsTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    InGameServices::Installed = &services;
    BattleWorldObjects::RegisterCutIns();
    controller = InGameController::Instance();
  }
  void TearDown() override {
    // Installed points at a member of this fixture, so it is reset before the fixture goes away;
    // left set, it would dangle into the next test.
    InGameServices::Installed = nullptr;
    SingletonWorld::TearDown();
  }

  template <class T>
  static T* Make(std::string_view name) {
    // The result of find is dereferenced unchecked, so the name must already be registered, which
    // SetUp does. The answer is null when no object was made or when it carries no T.
    engine::SceneObject* o =
        engine::instantiate_named(*engine::TemplateRegistry::find(name), std::string(name), nullptr,
                                  engine::Placement::World);
    return o != nullptr ? o->get_component<T>() : nullptr;
  }
  // One set serves each graphic, so a graphic could play any of these clips, and the name read
  // back shows which one the cut-in chose. The names must be spelled as the cut-ins ask for them.
  static std::shared_ptr<const engine::anim::SkeletonData> CutInClips() {
    return worldobjectstest::Clips({{"friendly_win", 0.1f},
                                    {"enemy_lose", 0.1f},
                                    {"enemy_win", 0.1f},
                                    {"friendly_lose", 0.1f},
                                    {"doublekill", 0.1f},
                                    {"triplekill", 0.1f},
                                    {"quadrakill", 0.1f},
                                    {"pentakill", 0.1f},
                                    {"legendarykil", 0.1f},
                                    {"in", 0.1f},
                                    {"out", 0.1f}});
  }
  // Init is left to the caller, so that a test can still set m_DeathDelay, which Init reads.
  KillCutscene* Kill() {
    auto* cut = Make<KillCutscene>(CutInTemplates::KILL_CUTSCENE_BUILDER);
    for (engine::anim::UiSkeleton* g : {cut->m_Cutscene_Kill.get(), cut->m_Cutscene_Death.get(),
                                        cut->m_Cutscene_KillMessage.get()})
      g->data = CutInClips();
    return cut;
  }
  static std::string Clip(const engine::anim::UiSkeleton* g) {
    return g->current() != nullptr ? g->current()->name : "(none)";
  }
  // Compares whole lines, so a request with another voice or other arguments is not counted.
  int Voices(const std::string& line) const {
    return static_cast<int>(std::count(services.asked.begin(), services.asked.end(), line));
  }

  RecordingInGameServices services;
  InGameController* controller = nullptr;
};

TEST_F(GuildWarCutInsTest, TheKillBannerAndVoiceFollowTheKillCount) {
  struct Case {
    int32_t killCount;
    const char* clip;
    const char* voice;
  };
  // Counts 0 to 2 share the double-kill banner, and 3, 4 and 5 have their own. Whatever lies
  // outside takes the legendary one, so -1 lands there and not with 0.
  const Case cases[] = {{-1, "legendarykil", "LegendaryKill"}, {0, "doublekill", "DoubleKill"},
                        {1, "doublekill", "DoubleKill"},       {2, "doublekill", "DoubleKill"},
                        {3, "triplekill", "TripleKill"},       {4, "quadrakill", "QuadraKill"},
                        {5, "pentakill", "PentaKill"},         {6, "legendarykil", "LegendaryKill"},
                        {40, "legendarykil", "LegendaryKill"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.killCount);
    EXPECT_STREQ(KillCutscene::KillBanner(c.killCount).clip, c.clip);
    KillCutscene* cut = Kill();
    // Cleared after the cut-in is made and before Init, so the count of 1 below belongs to this
    // Init alone.
    services.asked.clear();
    cut->Init({11, 21, true, c.killCount});
    EXPECT_EQ(Clip(cut->m_Cutscene_KillMessage.get()), c.clip);
    EXPECT_EQ(Voices(std::string("PlayForIngameVoice Voice_UnitGeneral ") + c.voice), 1);
  }
}

TEST_F(GuildWarCutInsTest, KillerAndVictimTakeTheirSkinsAndClipsBySide) {
  struct Case {
    bool ally;
    const char* killer;
    const char* victim;
  };
  for (const Case c :
       {Case{true, "friendly_win", "enemy_lose"}, Case{false, "enemy_win", "friendly_lose"}}) {
    SCOPED_TRACE(c.ally);
    KillCutscene* cut = Kill();
    // Has to come before Init: with a delay of 0, Init itself starts the victim, and the checks
    // below run without a single update.
    cut->m_DeathDelay = 0.0f;
    cut->Init({11, 21, c.ally, 2});
    EXPECT_EQ(cut->m_Cutscene_Kill->initial_skin, "11");
    EXPECT_EQ(cut->m_Cutscene_Death->initial_skin, "21");
    EXPECT_EQ(Clip(cut->m_Cutscene_Kill.get()), c.killer);
    // Without a delay the victim starts together with the killer.
    EXPECT_TRUE(cut->m_Cutscene_Death->object().active_self());
    EXPECT_EQ(Clip(cut->m_Cutscene_Death.get()), c.victim);
    for (const engine::anim::UiSkeleton* g :
         {cut->m_Cutscene_Kill.get(), cut->m_Cutscene_Death.get(),
          cut->m_Cutscene_KillMessage.get()}) {
      EXPECT_FALSE(g->starting_loop);
      // With auto-advance off, UpdateCutscene is what moves the clips; left on, engine frames
      // would add their own time to the battle steps.
      EXPECT_FALSE(g->auto_advance());
    }
  }
}

TEST_F(GuildWarCutInsTest, TheVictimWaitsItsDelayInBattleStepsAndTheGraphicsFollowTheSteps) {
  KillCutscene* cut = Kill();
  cut->m_DeathDelay = 0.1f;
  cut->Init({11, 21, true, 3});
  EXPECT_FALSE(cut->m_Cutscene_Death->object().active_self());
  const float step = InGameController::DeltaTimeReal();
  // The countdown with the same float subtractions: the step that takes it to 0 or below shows it.
  float delay = 0.1f;
  int expected = 0;
  // Counted by subtraction and not by dividing 0.1 by the step, because float remainders can shift
  // the result by one. With a step of 0.04, say, the delay goes 0.06, 0.02, -0.02, which makes 3.
  while (delay > 0.0f) {
    delay -= step;
    ++expected;
  }
  // Stops one step short of the expected count, so the victim must still be hidden; the single
  // update further down is the one that shows it.
  for (int k = 1; k < expected; ++k) cut->UpdateCutscene();
  EXPECT_FALSE(cut->m_Cutscene_Death->object().active_self());
  // The killer does not wait for the delay: its clip has advanced by each step taken since Init.
  EXPECT_NEAR(cut->m_Cutscene_Kill->animation_time(), step * static_cast<float>(expected - 1),
              1e-5f);
  cut->UpdateCutscene();
  EXPECT_TRUE(cut->m_Cutscene_Death->object().active_self());
  EXPECT_EQ(Clip(cut->m_Cutscene_Death.get()), "enemy_lose");
  // Engine frames do not move the graphics: only the battle's steps do.
  const float at = cut->m_Cutscene_Kill->animation_time();
  world().run_frames(5);
  EXPECT_EQ(cut->m_Cutscene_Kill->animation_time(), at);
}

TEST_F(GuildWarCutInsTest, TheSupportCutInRunsInHoldsOneBattleSecondThenOutAndAsksToGo) {
  // The cast is unchecked and relies on the test world running on a manual time source. The frame
  // counts below rest on this 0.05 s.
  static_cast<engine::ManualTimeSource&>(world().time_source()).set_step(0.05);
  services.supportCutSceneLeft = 1000;  // the cut-in is shown
  auto* cut = Make<SupportCutScene>(CutInTemplates::SUPPORT_CUTSCENE_ALLY_BUILDER);
  ASSERT_NE(cut, nullptr);
  cut->m_Animation->data = CutInClips();
  services.asked.clear();
  // A skin without an ENTRY voice row: no text and no voice, and the cut-in still runs.
  cut->Init(777);
  EXPECT_EQ(Clip(cut->m_Animation.get()), "in");
  EXPECT_EQ(cut->m_nSkinID, 777);
  EXPECT_EQ(cut->m_SpawnText->GetText(), "");
  EXPECT_EQ(cut->m_TextBoxFrame->color.a, 0.0f);
  for (const std::string& a : services.asked)
    EXPECT_EQ(a.find("PlayForIngameVoice"), std::string::npos) << a;
  // The cut-in goes first and the timer second, so the step in which "in" ends already counts as
  // the first of the hold. That is why the hold loop below runs holdSteps - 1 times.
  auto step = [&] {
    cut->UpdateSupportCutScene();
    controller->HandleUpdateInGameTimer();
  };
  // "in" (0.1 s of battle steps) ends: the text box fades in over 0.5 s of frames.
  int steps = 0;
  // A filled m_Sequence is the sign that "in" has ended and the fade has begun; the bound of 100
  // keeps a cut-in that never gets there from hanging the test.
  while (!cut->m_Sequence.size() && steps < 100) {
    step();
    ++steps;
  }
  ASSERT_FALSE(cut->m_Sequence.empty());
  EXPECT_LE(steps, 6);
  // 11 frames are 0.55 s, just past the 0.5 s fade. No battle step is taken here, so none of the
  // hold is used up.
  world().run_frames(11);
  EXPECT_EQ(cut->m_TextBoxFrame->color.a, 1.0f);
  // The hold is one second of battle steps, counted from the step "in" ended in.
  const float dt = InGameController::DeltaTimeReal();
  float hold = SupportCutScene::HOLD_TIME;
  int holdSteps = 0;
  while (hold > 0.0f) {
    hold -= dt;
    ++holdSteps;
  }
  for (int k = 1; k < holdSteps; ++k) {
    EXPECT_FALSE(cut->m_bExiting) << k;
    step();
  }
  EXPECT_TRUE(cut->m_bExiting);
  EXPECT_EQ(Clip(cut->m_Animation.get()), "out");
  world().run_frames(7);
  EXPECT_EQ(cut->m_TextBoxFrame->color.a, 0.0f);
  // The frames above finished the text box's fade, but "out" moves with battle steps and has not
  // advanced, so the request to go must not have been made yet.
  EXPECT_EQ(std::count(services.asked.begin(), services.asked.end(), "ReturnSupportCutScene"), 0);
  // Runs on past the end of the 0.1 s "out" clip, so a cut-in that repeated its request on later
  // steps would be counted more than once.
  for (int k = 0; k < 10; ++k) step();
  EXPECT_EQ(std::count(services.asked.begin(), services.asked.end(), "ReturnSupportCutScene"), 1);
  EXPECT_TRUE(cut->m_Sequence.empty());
}

// The skin's ENTRY voice row gives the line's key and the voice; other keys of the skin do not.
TEST_F(GuildWarCutInsTest, TheSupportCutInSaysTheSkinsEntryLine) {
  auto group = registrytest::MakeMinimalGroup();
  // The GET row goes in first, so a lookup that took the skin's first row without comparing the
  // key would give the wrong line.
  for (auto [key, value] :
       {std::pair{"GET", "VOICE_501_GET"}, std::pair{"ENTRY", "VOICE_501_ENTRY"}}) {
    auto row = registrytest::AddRow(group->VoiceTable);
    row->UnitID = 501;
    row->Key = key;
    row->Valuse = value;
  }
  ASSERT_TRUE(TableManager::Init(group).ok());
  auto* cut = Make<SupportCutScene>(CutInTemplates::SUPPORT_CUTSCENE_ENEMY_BUILDER);
  ASSERT_NE(cut, nullptr);
  services.asked.clear();
  cut->Init(501);
  EXPECT_EQ(cut->m_SpawnText->Key(), "VOICE_501_ENTRY");
  // The whole log is compared, so Init may ask for this voice and for nothing else.
  EXPECT_EQ(services.asked,
            std::vector<std::string>{"PlayForIngameVoice Voice_UnitGeneral VOICE_501_ENTRY"});
  // No clips were put in for this cut-in, so the start settings are read instead of the clip being
  // played.
  EXPECT_EQ(cut->m_Animation->initial_skin, "501");
  EXPECT_EQ(cut->m_Animation->starting_animation, "in");
}

TEST_F(GuildWarCutInsTest, TheSkillCutInCharacterTakesItsPartsAndCountsItsParticleDown) {
  struct Case {
    const char* what;
    bool particle;
    float deleteTime;
  };
  // The delete time comes from the particle's Duration of 1.5; without a particle it is 0.
  for (const Case c : {Case{"with a particle", true, 1.5f}, Case{"without one", false, 0.0f}}) {
    SCOPED_TRACE(c.what);
    engine::SceneObject* root = world().create_object("cutscene_");
    auto* prefab = root->add_component<CutScenePrefab>();
    auto* entity = world().create_object("CutSceneEntity", root)->add_component<CutSceneEntity>();
    if (c.particle) {
      engine::SceneObject* fx = world().create_object("Particle", root);
      fx->add_component<engine::ParticleSystem>();
      fx->add_component<ParticleBase>()->Duration = 1.5f;
    }
    // The parts must hang under the root before this call, which looks them up and takes the
    // delete time from the particle.
    prefab->InitCutScene(25);
    EXPECT_EQ(prefab->InitLog, std::vector<int32_t>{25});
    EXPECT_EQ(prefab->m_CutSceneEntity.get(), entity);
    EXPECT_EQ(prefab->m_Particle.get() != nullptr, c.particle);
    EXPECT_TRUE(prefab->m_bStartInit);
    EXPECT_FLOAT_EQ(prefab->m_fDeleteCooltime, c.deleteTime);
    prefab->UpdateObject();
    // One update takes off one battle step. Without a particle the time stays at 0 and does not go
    // negative.
    EXPECT_FLOAT_EQ(prefab->m_fDeleteCooltime,
                    c.particle ? c.deleteTime - InGameController::DeltaTimeReal() : 0.0f);
    EXPECT_FALSE(prefab->IsPlayer());  // no owner
  }
}

}  // namespace
