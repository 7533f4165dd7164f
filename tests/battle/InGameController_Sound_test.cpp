// The battle's sound effects, music and voices; the guild-war kill and support cut scenes one
// after another; the idle battle's dialogue cycle, the unit's dialogue bubble and the lobby's
// touch voices.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/ResonanceVipTables.h"

namespace {

using Battle::GameModeType;

// Installs its own battle and idle constants in the global Battle::Constants pointers and keeps a
// shared_ptr to both groups. A test can therefore change a setting after SetUp and the controller
// reads the new value, as the kill cut-scene test does with its gap.
class BattleSound : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    battleSettings = std::make_shared<Battle::BattleConstantsGroup>();
    // Differs from 1 so that a recorded volume shows whether the setting was applied: the guild
    // war case expects 0.5, the campaign cases 1.0.
    battleSettings->Volume_SFX = 0.5f;
    battleSettings->KillCutsceneCooltime = 0.12f;
    Battle::Constants::BattleConstants = battleSettings;
    idleSettings = std::make_shared<Battle::IdleConstantsGroup>();
    // The delay has a real range, so tests can check it only as 3 to 4. The duration below has
    // equal ends, which makes the drawn value exactly 2 seconds.
    idleSettings->DialogueDelayMin = 3.0f;
    idleSettings->DialogueDelayMax = 4.0f;
    idleSettings->DialogueDurationMin = 2.0f;
    idleSettings->DialogueDurationMax = 2.0f;
    idleSettings->DialoguePrivatePercentage = 0.0f;  // always the common row
    idleSettings->DialogueExpandTime = 0.1f;
    idleSettings->DialogueShrinkTime = 0.1f;
    idleSettings->DialogueFadeTime = 0.1f;
    idleSettings->DialogueImageColor = Battle::SettingsColors::White;
    idleSettings->DialogueTextColor = Battle::SettingsColors::Red;
    Battle::Constants::IdleConstants = idleSettings;
    // Comes last, so that nothing recorded during set-up counts as a call of the test.
    services.asked.clear();
  }
  void TearDown() override {
    // The pointers are global and would outlive the test, so they are cleared here. The simulated
    // input is reset for the same reason.
    Battle::Constants::BattleConstants = nullptr;
    Battle::Constants::IdleConstants = nullptr;
    engine::ui::InputSim::reset();
    BattleFixture::TearDown();
  }
  // A main ally of the lobby at a centre.
  CharacterBase* MainAlly(engine::ui::Vec2 at, int32_t skin) {
    CharacterBase* unit = PlaceUnit(true, at, Battle::Constants::COLLIDER_NULL);
    unit->SkinID = skin;
    // The list is filled by hand, so the order of MainAlly calls is the list order that the touch
    // test relies on.
    Controller().Units_Allies_Main.push_back(unit);
    return unit;
  }
  // Builds the line the recording service is expected to hold for a sound that doesn't loop.
  // std::to_string writes a float with six decimals, so a volume of 0.5f ends the line as "once
  // 0.500000".
  static std::string Play(AssetBundleType type, int track, const char* name, float volume) {
    return "PlaySound " + std::to_string(engine::to_underlying(type)) + " " +
           std::to_string(track) + " " + name + " once " + std::to_string(volume);
  }
  std::shared_ptr<Battle::BattleConstantsGroup> battleSettings;
  std::shared_ptr<Battle::IdleConstantsGroup> idleSettings;
};

TEST_F(BattleSound, SoundEffectsPlayNowQueueOrAreSkipped) {
  struct Case {
    const char* what;
    GameModeType mode;
    bool camerasOff, idle;
    const char* name;
    float delay;
    AssetBundleType type;
    std::vector<std::string> played;
    // Expected length of both delay lists, which have to stay equally long because a queued sound
    // has an entry in each.
    size_t queued;
  };
  const AssetBundleType sfx = AssetBundleType::Sfx_Unit, voice = AssetBundleType::Voice_UnitSkill;
  const std::vector<Case> cases = {
      {"now",
       GameModeType::CAMPAIN,
       false,
       false,
       "hit",
       0.0f,
       sfx,
       {Play(sfx, 2, "hit", 1.0f)},
       0},
      {"guild war volume",
       GameModeType::GUILD_WAR,
       false,
       false,
       "hit",
       0.0f,
       sfx,
       {Play(sfx, 2, "hit", 0.5f)},
       0},
      {"voice track",
       GameModeType::CAMPAIN,
       false,
       false,
       "cry",
       0.0f,
       voice,
       {Play(voice, 3, "cry", 1.0f)},
       0},
      {"queued", GameModeType::CAMPAIN, false, false, "hit", 0.05f, sfx, {}, 1},
      {"negative delay", GameModeType::CAMPAIN, false, false, "hit", -0.1f, sfx, {}, 0},
      {"cameras off", GameModeType::CAMPAIN, true, false, "hit", 0.0f, sfx, {}, 0},
      {"idle battle", GameModeType::IDLE, false, true, "hit", 0.0f, sfx, {}, 0},
      {"empty name", GameModeType::CAMPAIN, false, false, "", 0.0f, sfx, {}, 0},
  };
  InGameController& c = Controller();
  for (const Case& k : cases) {
    // The cases share one controller and one service, so each case sets all three switches again;
    // otherwise the cameras turned off in one case would silence the next.
    Stage().CurrentGameMode = k.mode;
    services.allCameraDisabled = k.camerasOff;
    c.IsIdle = k.idle;
    // The "queued" case leaves an entry behind. Without emptying both lists, the "negative delay"
    // case after it would count 1 instead of 0.
    c.m_lisSoundPlayDelay.clear();
    c.m_lisSoundPlayDelayInfo.clear();
    services.asked.clear();
    c.PlaySoundSFX(k.type, k.name, k.delay, false);
    EXPECT_EQ(services.asked, k.played) << k.what;
    EXPECT_EQ(c.m_lisSoundPlayDelay.size(), k.queued) << k.what;
    EXPECT_EQ(c.m_lisSoundPlayDelayInfo.size(), k.queued) << k.what;
  }
}

TEST_F(BattleSound, ADelayedSoundPlaysAtTheThirdStepAndWaitsOutAPause) {
  InGameController& c = Controller();
  // One step takes 0.02075 off the delay: 0.05 falls to 0.02925, then 0.0085, then -0.01225. The
  // sound is due in the step that brings it to 0 or below, here the third.
  c.PlaySoundSFX(AssetBundleType::Sfx_Unit, "hit", 0.05f, false);
  c.UpdateSoundDelay();  // 0.02925 left
  c.UpdateSoundDelay();  // 0.0085 left
  EXPECT_TRUE(services.asked.empty());
  // A pause stops the steps that update the objects, so the sound waits for it.
  c.UpdateSoundDelay();
  EXPECT_EQ(services.asked,
            (std::vector<std::string>{Play(AssetBundleType::Sfx_Unit, 2, "hit", 1.0f)}));
  EXPECT_TRUE(c.m_lisSoundPlayDelay.empty());
}

TEST_F(BattleSound, MusicStopsTheTrackAndPlaysUnlessTheCamerasAreOff) {
  const AssetBundleType bgm = AssetBundleType::Bgm;
  // The stop comes before the camera check. The first call records a stop and a play, the second,
  // with the cameras off, only the stop, which makes three lines in all.
  InGameController::PlaySoundBGM(bgm, "theme", true);
  services.allCameraDisabled = true;
  InGameController::PlaySoundBGM(bgm, "theme", true);
  EXPECT_EQ(services.asked,
            (std::vector<std::string>{"StopSound 1",
                                      "PlaySound " + std::to_string(engine::to_underlying(bgm)) +
                                          " 1 theme loop 1.000000",
                                      "StopSound 1"}));
}

TEST_F(BattleSound, KillCutScenesFollowOneAnotherAfterTheGap) {
  Stage().CurrentGameMode = GameModeType::GUILD_WAR;
  SetFrameTime(0.05);
  // One tick makes the new frame time current. The delta is then read back from the world, so the
  // gap below is measured in the same float value the controller subtracts.
  world().tick();
  InGameController& c = Controller();
  const float frame = world().time().delta();
  // The half frame keeps the countdown well away from 0 at a step's end, so float rounding can't
  // move the second spawn by a step.
  battleSettings->KillCutsceneCooltime = 2.5f * frame;
  services.cutsceneSteps = 2;
  c.SetKillCutscene(11, 21, true, 2);
  c.SetKillCutscene(12, 22, false, 3);
  std::vector<std::string> perStep;
  for (int step = 0; step < 8; ++step) {
    services.asked.clear();
    // Despite its name, this handler works through cut scenes of both sides: the enemy's entry
    // queued above is spawned by it too.
    c.HandleCheckKillCutscene_Ally();
    // Reduces a step to its first recorded call, or "-" for none, so that an index in perStep is
    // the step's number.
    perStep.push_back(services.asked.empty() ? "-" : services.asked.front());
  }
  // Spawned, one step on screen, removed at its second step; the gap of 2.5 frame times falls by
  // the frame time once per step from the removal's step on (1.5, 0.5, -0.5 frames); then the
  // second.
  EXPECT_EQ(perStep, (std::vector<std::string>{
                         "SpawnKillCutscene 11 21 ally 2", "-", "ReturnKillCutscene", "-", "-",
                         "SpawnKillCutscene 12 22 enemy 3", "-", "ReturnKillCutscene"}));
  EXPECT_TRUE(c.m_lisKillCutscene.empty());
}

TEST_F(BattleSound, QueuedKillCutScenesAreDroppedWithTheCamerasOff) {
  InGameController& c = Controller();
  // Queued while the cameras are still on. Turning them off afterwards tests the other path, where
  // the handler has to empty the queue without spawning anything.
  c.SetKillCutscene(11, 21, true, 2);
  services.allCameraDisabled = true;
  c.SetKillCutscene(12, 22, true, 3);  // not queued at all
  ASSERT_EQ(c.m_lisKillCutscene.size(), 1u);
  c.HandleCheckKillCutscene_Ally();
  EXPECT_TRUE(c.m_lisKillCutscene.empty());
  EXPECT_TRUE(services.asked.empty());
}

TEST_F(BattleSound, SupportCutScenesWaitATenthOfASecondOfBattleTime) {
  InGameController& c = Controller();
  services.cutsceneSteps = 1;
  c.AddSupportCutSceneForList(501, true);
  c.AddSupportCutSceneForList(502, false);
  std::vector<std::string> perStep;
  for (int step = 0; step < 9; ++step) {
    services.asked.clear();
    // Both handlers run once per step. From the removal in step 1 the gap of 0.1 goes to 0.07925,
    // 0.0585, 0.03775, 0.017 and, in step 5, -0.00375, so step 6 spawns the second cut scene.
    c.HandleUpdateSupportCutscene();
    c.HandleCheckSupportCutSceneCooltime();
    perStep.push_back(services.asked.empty() ? "-" : services.asked.front());
  }
  // The 0.1 s gap starts in the removal's step and falls by 0.02075 per step: five steps of gap
  // (the removal's included), the next one spawns.
  EXPECT_EQ(perStep, (std::vector<std::string>{
                         "SpawnSupportCutScene 501 ally", "ReturnSupportCutScene", "-", "-", "-",
                         "-", "SpawnSupportCutScene 502 enemy", "ReturnSupportCutScene", "-"}));
}

TEST_F(BattleSound, TheIdleDialogueCycleDisarmsWhileOneRuns) {
  InGameController::GameSpeedPerFrame_Origin = 0.8f;
  InGameController& c = Controller();
  // One and a half steps: the first check leaves half a step, the second goes half a step below 0,
  // and only the third finds the time run out and acts.
  c.m_fCurrentIdleDialogueCooltime = InGameController::DeltaTimeReal_Sync() * 1.5f;
  c.HandleCheckIdleDialogueTime();
  EXPECT_GT(c.m_fCurrentIdleDialogueCooltime, 0.0f);
  c.HandleCheckIdleDialogueTime();
  EXPECT_LE(c.m_fCurrentIdleDialogueCooltime, 0.0f);
  c.HandleCheckIdleDialogueTime();  // no ally: nobody speaks and the cycle stays disarmed
  EXPECT_EQ(c.m_fCurrentIdleDialogueCooltime, InGameController::kIdleDialogueDisarmed);
  // The disarmed value is a resting state: a further check must not count it down, hence the exact
  // comparison.
  c.HandleCheckIdleDialogueTime();
  EXPECT_EQ(c.m_fCurrentIdleDialogueCooltime, InGameController::kIdleDialogueDisarmed);

  struct Case {
    float asked;
    float min, max;
  };
  // A negative request draws from the configured range of 3 to 4 seconds, while 0 and positive
  // values are taken as they are. Equal min and max turn the two range checks into an exact one.
  for (const Case& k : {Case{-1.0f, 3.0f, 4.0f}, Case{0.0f, 0.0f, 0.0f}, Case{2.5f, 2.5f, 2.5f}}) {
    c.SetDialogueCoolTime(k.asked);
    EXPECT_GE(c.m_fCurrentIdleDialogueCooltime, k.min) << k.asked;
    EXPECT_LE(c.m_fCurrentIdleDialogueCooltime, k.max) << k.asked;
  }
}

// Adds table data and units with a bubble. Tests put their rows into group first, then call
// Tables(), and only then create speakers and let them talk.
class DialogueBubble : public BattleSound {
 protected:
  void SetUp() override {
    BattleSound::SetUp();
    group = registrytest::MakeMinimalGroup();
  }
  // Returns void because ASSERT_TRUE requires it; a failed Init marks the test as failed and
  // leaves this helper.
  void Tables() { ASSERT_TRUE(TableManager::Init(group).ok()); }
  // A unit with a bubble: background and text.
  CharacterBase* Speaker(engine::ui::Vec2 at, int32_t skin) {
    CharacterBase* unit = MainAlly(at, skin);
    engine::SceneObject* bubble = world().create_object("bubble", &unit->object());
    // Starts hidden, so an active bubble later proves that the dialogue code showed it.
    bubble->set_active(false);
    unit->m_DialogueParent = bubble;
    unit->m_DialogueBackground =
        world().create_object("bg", bubble)->add_component<engine::ui::Image>();
    unit->m_DialogueText = world().create_object("text", bubble)->add_component<engine::ui::Text>();
    return unit;
  }
  // Adds a row for unit 0, the common row that a private percentage of 0 always selects. All 17
  // keys get the same text, so the result doesn't depend on which one is drawn.
  void CommonRow(const std::string& type, const std::string& everyKey) {
    auto row = registrytest::AddRow(group->IdleUnitTipDialogTable);
    row->UnitID = 0;
    row->IdleDialogType = type;
    for (TableData::TableText* key :
         {&row->DialogKey1, &row->DialogKey2, &row->DialogKey3, &row->DialogKey4, &row->DialogKey5,
          &row->DialogKey6, &row->DialogKey7, &row->DialogKey8, &row->DialogKey9, &row->DialogKey10,
          &row->DialogKey11, &row->DialogKey12, &row->DialogKey13, &row->DialogKey14,
          &row->DialogKey15, &row->DialogKey16, &row->DialogKey17})
      *key = everyKey;
  }
  // Advances the world by n times 0.05 s. Three frames make 0.15 s, enough to finish one tween of
  // 0.1 s with a frame to spare.
  void RunFrames(int n) {
    SetFrameTime(0.05);
    for (int i = 0; i < n; ++i) world().tick();
  }
  Shared<TableData::TableGroup> group;
};

TEST_F(DialogueBubble, ARowWithoutALineShowsNothingAndTriesAgainAtOnce) {
  struct Case {
    const char* what;
    const char* type;
    const char* keys;
  };
  for (const Case& k :
       {Case{"no dialogue type", "", "line_key"}, Case{"empty key", "NORMAL", ""}}) {
    // A fresh group per case, so the row of the previous case can't be drawn instead.
    group = registrytest::MakeMinimalGroup();
    CommonRow(k.type, k.keys);
    Tables();
    CharacterBase* unit = Speaker({0, 0}, 7);
    // Starting from the disarmed state shows that the failed draw itself sets the delay to 0,
    // which lets the next check try again immediately.
    Controller().m_fCurrentIdleDialogueCooltime = InGameController::kIdleDialogueDisarmed;
    unit->SetDialogueRandomText();
    EXPECT_EQ(Controller().m_fCurrentIdleDialogueCooltime, 0.0f) << k.what;
    EXPECT_FALSE(unit->m_bCheckDialogueDuration) << k.what;
    EXPECT_FALSE(unit->m_DialogueParent->active_self()) << k.what;
  }
}

TEST_F(DialogueBubble, ALineGrowsFadesAndArmsTheNextDelay) {
  InGameController::GameSpeedPerFrame_Origin = 0.8f;
  CommonRow("NORMAL", "line_key");
  Tables();
  CharacterBase* unit = Speaker({0, 0}, 7);
  InGameController& c = Controller();
  // At 0 the first check fires without any countdown.
  c.m_fCurrentIdleDialogueCooltime = 0.0f;
  c.HandleCheckIdleDialogueTime();  // the only ally speaks
  EXPECT_EQ(c.m_fCurrentIdleDialogueCooltime, InGameController::kIdleDialogueDisarmed);
  ASSERT_TRUE(unit->m_bCheckDialogueDuration);
  EXPECT_FLOAT_EQ(unit->m_fCurrentDialogueDuration, 2.0f);
  engine::SceneObject* bubble = unit->m_DialogueParent.get();
  EXPECT_TRUE(bubble->active_self());
  EXPECT_EQ(unit->m_DialogueText->text(),
            "line_key");  // the key itself until a localizer is installed
  EXPECT_EQ(unit->m_DialogueText->color().r, 1.0f);
  EXPECT_EQ(unit->m_DialogueText->color().g, 0.0f);
  // No frame has run since the line was shown, so the growth still stands at its starting scale.
  EXPECT_EQ(bubble->transform().local_scale().x, 0.0f);
  RunFrames(3);  // 0.1 s to the grown scale
  RunFrames(3);  // and 0.1 s back to rest
  EXPECT_FLOAT_EQ(bubble->transform().local_scale().x, CharacterBase::kDialogueRestScale);

  // The timer runs by DeltaTimeReal_Sync; at its end the bubble fades and the next delay is armed.
  while (unit->m_bCheckDialogueDuration) unit->CheckDialogueDuration();
  EXPECT_GE(c.m_fCurrentIdleDialogueCooltime, 3.0f);
  EXPECT_LE(c.m_fCurrentIdleDialogueCooltime, 4.0f);
  EXPECT_TRUE(bubble->active_self());
  RunFrames(3);
  EXPECT_FALSE(bubble->active_self());
  EXPECT_EQ(unit->m_DialogueBackground->color.a, 0.0f);
  EXPECT_EQ(unit->m_DialogueText->color().a, 0.0f);
}

TEST_F(DialogueBubble, TheFirstTouchedHeroInListOrderSpeaksItsVoice) {
  // Every key a voice row, so each draw finds one.
  for (const char* key : {"ENTRY", "GET", "GREETING", "ULT", "TITLE"}) {
    auto row = registrytest::AddRow(group->VoiceTable);
    row->UnitID = 7;
    row->Key = key;
    // The key is part of the value, so the recorded call reveals which key was drawn.
    row->Valuse = std::string("voice_") + key;
    row->AssetbundleType = "Voice_UnitGeneral";
  }
  Tables();
  CharacterBase* first = Speaker({1.0f, 1.0f}, 7);
  // The centres are only 0.1 apart, so one touch can hit both units and the list order has to
  // decide.
  CharacterBase* second = Speaker({1.1f, 1.0f}, 7);
  struct Case {
    const char* what;
    bool blocked;
    engine::ui::Vec2 screen;
    bool speaks;
  };
  for (const Case& k :
       {Case{"popup open", true, {100, 100}, false}, Case{"far away", false, {300, 300}, false},
        Case{"on both", false, {105, 100}, true}}) {
    services.idleTouchBlocked = k.blocked;
    services.asked.clear();
    engine::ui::InputSim::press(k.screen);
    world().tick();
    // Cleared again after the tick, so that only calls made by the touch check itself are judged.
    services.asked.clear();
    Controller().CheckIdleVoiceMousePosition();
    const bool played = !services.asked.empty();
    EXPECT_EQ(played, k.speaks) << k.what;
    // Released before the continue below, so that a case without a voice doesn't carry its press
    // into the next one.
    engine::ui::InputSim::release(k.screen);
    world().tick();
    if (!played) continue;
    ASSERT_GE(services.asked.size(), 2u);
    EXPECT_EQ(services.asked[0], "StopSound 3");
    // rfind with position 0 tests for a prefix; the key behind it is drawn at random and can't be
    // compared here.
    EXPECT_EQ(services.asked[1].rfind("PlayForIngameVoice Voice_UnitGeneral voice_", 0), 0u)
        << services.asked[1];
    // A TITLE voice plays without a bubble. With the other keys the first unit also shows its
    // line, for as long as the voice lasts instead of the 2 seconds from the idle settings. The
    // second unit stays silent either way.
    const bool title = services.asked[1] == "PlayForIngameVoice Voice_UnitGeneral voice_TITLE";
    EXPECT_EQ(first->m_bCheckDialogueDuration, !title);
    EXPECT_FALSE(second->m_bCheckDialogueDuration);
    if (!title) {
      EXPECT_FLOAT_EQ(first->m_fCurrentDialogueDuration, services.voiceLength);
    }
  }
}

}  // namespace
