// The training room against the loopback game server, worked through the UI driver: the drawing
// at a level (the lines, the count, the costs, the finished room), a step paid for and its scene
// on the manual clock (the arrow at the attack's hit time, the target's hit, the marker's and the
// line's effects) to the redraw at the new level, the last row of a pass, too little gold, a
// failed call and a room without rows.

#include "screens/arena/ArenaTrainningPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/data/AnimSyncData.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/RequestFixture.h"
#include "content/arena/ArenaManager.h"
#include "engine/anim/skeleton_data.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "tables/rows/WorldArenaTrainingTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

constexpr const char* kTrainFrame = "Front/ArenaTrainningPopup/Frame/";
constexpr int32_t kTrainRows = 8;
constexpr int32_t kTrainPasses = 5;
// The attack's shot leaves 0.31 s into the attacker's one-second loop.
constexpr float kTrainHitTime = 0.31f;

std::shared_ptr<engine::anim::SkeletonData> TrainSkeleton(const std::string& json) {
  auto parsed = engine::anim::parse_skeleton(json);
  EXPECT_TRUE(parsed.ok());
  return std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value());
}

// Eight rows of RaiseCount 10 costing 100 gold each (the last an idle gold gain of 2.5), five
// passes, the attacking hero's unit row and the line and marker effects of the template.
class ArenaTrainningPopupTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    time_->set_step(0.02);
    Tables(kTrainRows, 100);
    contenttest::LogIn(game_);
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds(
        {{TrackPlayType::SFX, testsupport::MakeClip(StartTrainningAnimation::kArrowSound, 0.1f)}});
    ArenaTrainningPopup::Register();
    // The attacker's projectile event.
    auto sync = std::make_shared<ActorAnimSyncData>();
    AnimEventSaveInfo shot;
    shot.sAnimState = "atk_01";
    shot.sEventType = "PROJECTILE";
    shot.timeHit = kTrainHitTime;
    AnimSyncIntegratedDataLoader::SetEventInfo(shot, sync->eventInfoDic, sync->totalEventCount);
    ActorAnimSyncData::_cacheAnimSyncDic()[std::to_string(
        StartTrainningAnimation::kAttackerUnitID)] = sync;
  }
  // The room's rows, each costing `rowCost` gold; set before the room first opens.
  static void Tables(int32_t rowCount, int64_t rowCost) {
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t i = 0; i < rowCount; ++i) {
      auto row = registrytest::AddRow(group->TrainingRoomTable);
      row->index = i + 1;
      row->StepType = i == 7 ? "Auto" : "Status";
      row->Contents = i == 7 ? "GOLD" : "ATK";
      row->RaiseCount = i == 7 ? 2.5f : 10.0f;
      row->BasicCost = "CURRENCY,GOLD," + std::to_string(rowCost);
    }
    auto config = registrytest::AddRow(group->ArenaConfigTable);
    config->Name = "TrainingRoationMax";
    config->Value = std::to_string(kTrainPasses);
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->ID = StartTrainningAnimation::kAttackerUnitID;
    unit->Enable = true;
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  void TearDown() override {
    ActorAnimSyncData::_cacheAnimSyncDic().clear();
    RewardEnvironment::Wallet = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }

  // Opens the room at the level, its scene's graphics given the attack loop and the target.
  ArenaTrainningPopup* Open(int32_t level) {
    ArenaManager::Instance()->nTrainingLevel = level;
    auto* popup =
        GuiManager::Instance()->Show<ArenaTrainningPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    StartTrainningAnimation& scene = *popup->m_Animation;
    scene.m_Character->data = TrainSkeleton(R"({"name": "archer", "bones": [{"name": "root"}],
        "animations": [{"name": "attack", "duration": 1}]})");
    scene.m_Character->starting_animation = "attack";
    scene.m_Character->starting_loop = true;
    scene.m_Enemy->data = TrainSkeleton(R"({"name": "target", "bones": [{"name": "root"}],
        "skins": [{"name": "1"}, {"name": "8"}],
        "animations": [{"name": "idle", "duration": 1},
                       {"name": "hit", "duration": 0.2, "events": [{"name": "hit", "time": 0.05}]}]})");
    popup->InitializePopup();
    world().tick();
    return popup;
  }
  // The text a label holds, its colour and size tags included.
  static std::string Text(const std::string& path) {
    engine::SceneObject* o = drv::find(kTrainFrame + path);
    LocalizeString* label = o ? o->get_component<LocalizeString>() : nullptr;
    return label ? label->GetText() : std::string();
  }
  static bool Shown(const std::string& path) { return drv::visible(kTrainFrame + path); }
  static std::string Toast() { return drv::text_of("Front/ToastMessagePopup/Frame/Text"); }
  // Ticks until the scene and its effects have played (about 3.5 s at 20 ms).
  void PlayOut(ArenaTrainningPopup& popup) {
    for (int i = 0; i < 400 && popup.playingAnimation; ++i) world().tick();
  }
  static int32_t Heard(const char* clip) {
    const Strings heard = testsupport::HeardClips();
    return static_cast<int32_t>(std::ranges::count(heard, std::string(clip)));
  }
};

TEST_F(ArenaTrainningPopupTest, TheRoomDrawsTheLevel) {
  struct Case {
    int32_t level;
    const char* count;
    Strings before;  // lines 0, 3 and 7
    int32_t next;    // the line with the after value, -1 for none
    bool trainable;
  };
  const Case cases[] = {
      {0, "0", {"+0", "+0", "+0%"}, 0, true},
      {19, "2", {"+30", "+20", "+5%"}, 3, true},
      {31, "3", {"+40", "+40", "+7.5%"}, 7, true},
      {40, "5", {"+50", "+50", "+12.5%"}, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ArenaTrainningPopup* popup = Open(c.level);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text("Process/Count"),
              std::string("<color=#EFB435><size=34>") + c.count + "</size></color>/5");
    EXPECT_EQ(Text("Lines/Line0/Before"), c.before[0]);
    EXPECT_EQ(Text("Lines/Line3/Before"), c.before[1]);
    EXPECT_EQ(Text("Lines/Line7/Before"), c.before[2]);
    for (int32_t k = 0; k < kTrainRows; ++k) {
      const std::string line = "Lines/Line" + std::to_string(k) + "/";
      EXPECT_EQ(Shown(line + "After"), k == c.next) << k;
      EXPECT_EQ(Shown(line + "Arrow"), k == c.next) << k;
    }
    EXPECT_EQ(popup->m_TrainningBtn->interactable, c.trainable);
    EXPECT_EQ(Shown("Process/Material0"), c.trainable);
    EXPECT_FALSE(Shown("Process/Material1"));
    EXPECT_EQ(Shown("Process/MaxNotice"), !c.trainable);
    if (c.trainable) {
      EXPECT_EQ(Text("Process/Material0/Amount"), ArenaTrainningProcess::MaterialText(100, 500));
    } else {
      EXPECT_EQ(popup->m_ArenaTrainningProcess->m_MaxMaterialNotice->key,
                "ui_localize_training_no_more_training");
    }
    popup->OnExit();
  }
}

// A step: the call, the scene on the manual clock with the arrow at each pass of the hit time and
// the target's hit, back refused while it plays, then the redraw at the next level with the
// trained line's effect.
TEST_F(ArenaTrainningPopupTest, AStepPlaysItsSceneAndRedrawsAtTheNextLevel) {
  struct Case {
    int32_t level;
    const char* skin;  // the trained row's number
    int32_t line;      // the line that plays its effect afterwards
    const char* count;
  };
  const Case cases[] = {
      {0, "1", 0, "0"},
      // The last row of a pass: the next pass begins, and the last line plays.
      {7, "8", 7, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ArenaTrainningPopup* popup = Open(c.level);
    ASSERT_NE(popup, nullptr);
    engine::AudioLog::clear();
    const size_t seen = game_.requests().size();
    Answer(Area::WorldArena, Action::Training,
           R"("lv":)" + std::to_string(c.level + 1) + R"(,"currency":{"gold":400})");
    ASSERT_TRUE(drv::click(std::string(kTrainFrame) + "Train"));
    Done();
    ASSERT_EQ(game_.requests().size(), seen + 1);
    EXPECT_EQ(game_.requests().back().path, "/WorldArena/Training");
    EXPECT_EQ(ArenaManager::Instance()->GetTrainingLevel(), c.level + 1);
    ASSERT_TRUE(popup->playingAnimation);
    StartTrainningAnimation& scene = *popup->m_Animation;
    EXPECT_TRUE(drv::visible(&scene.object()));
    EXPECT_EQ(scene.m_Enemy->initial_skin, c.skin);
    EXPECT_EQ(scene.m_TrainningText->key, "ui_locailze_training_hunting_ing");
    // Back and a second step are refused while the scene plays.
    popup->OnExit();
    EXPECT_TRUE(drv::visible(&popup->object()));
    popup->OnClick_Trainning();
    EXPECT_EQ(game_.requests().size(), seen + 1);

    for (int i = 0; i < 60; ++i) world().tick();
    EXPECT_NEAR(scene.m_Slider->value(), 0.6f, 0.03f);
    EXPECT_EQ(Heard(StartTrainningAnimation::kArrowSound), 1);
    EXPECT_TRUE(drv::visible(&scene.m_HitEffect->object()));
    PlayOut(*popup);
    ASSERT_FALSE(popup->playingAnimation);
    // Two passes of the attack's one-second loop in the bar's two seconds.
    EXPECT_EQ(Heard(StartTrainningAnimation::kArrowSound), 2);
    EXPECT_EQ(scene.m_TrainningText->key, "ui_locailze_training_hunting_complete");
    EXPECT_FALSE(drv::visible(&scene.object()));
    const Strings heard = testsupport::HeardClips();
    const auto dice = std::ranges::find(heard, std::string("Effect_Dice_Btn"));
    ASSERT_NE(dice, heard.end());
    EXPECT_NE(std::find(dice, heard.end(), std::string("Effect_Reward")), heard.end());
    // The trained line's effect plays on the redrawn screen.
    for (int32_t k = 0; k < kTrainRows; ++k) {
      EXPECT_EQ(drv::visible(&popup->m_liStatusView[static_cast<size_t>(k)]->m_Particle->object()),
                k == c.line)
          << k;
    }
    EXPECT_EQ(Text("Process/Count"),
              std::string("<color=#EFB435><size=34>") + c.count + "</size></color>/5");
    const int32_t next = (c.level + 1) % kTrainRows;
    EXPECT_TRUE(Shown("Lines/Line" + std::to_string(next) + "/After"));
    // Back now hides the room.
    popup->OnExit();
    EXPECT_FALSE(drv::visible(&popup->object()));
  }
}

TEST_F(ArenaTrainningPopupTest, TooLittleGoldOrAFailedCallStartsNothing) {
  // 500 gold held against a cost of 600: the toast and no call.
  Tables(kTrainRows, 600);
  ArenaTrainningPopup* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  const size_t seen = game_.requests().size();
  ASSERT_TRUE(drv::click(std::string(kTrainFrame) + "Train"));
  world().tick();
  EXPECT_EQ(Toast(), "ui_localize_not_enought_materials");
  EXPECT_EQ(game_.requests().size(), seen);
  EXPECT_FALSE(popup->playingAnimation);

  // Enough gold, a failed call: no scene and the same level.
  Tables(kTrainRows, 100);
  popup->InitializePopup();
  Answer(Area::WorldArena, Action::Training, R"("result":5)");
  ASSERT_TRUE(drv::click(std::string(kTrainFrame) + "Train"));
  Done();
  world().tick();
  EXPECT_EQ(game_.requests().size(), seen + 1);
  EXPECT_FALSE(popup->playingAnimation);
  EXPECT_FALSE(drv::visible(&popup->m_Animation->object()));
  EXPECT_EQ(ArenaManager::Instance()->GetTrainingLevel(), 0);
}

// Without training rows the room has no lines, and no line before the next one.
TEST_F(ArenaTrainningPopupTest, ARoomWithoutRowsHasNoLineBeforeTheNext) {
  Tables(0, 100);
  ArenaTrainningPopup* popup = Open(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->m_liStatusView.empty());
  EXPECT_EQ(popup->GetBeforeInfomation(), nullptr);
}

}  // namespace
