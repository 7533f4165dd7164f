// The story dialogue popup through the UI driver: a speaker's entrance and its completion by a
// tap, one speaker's lines swapping only the text, the roll-out and close of the last tap with its
// single exit event (also by the back key and for an empty list), the automatic line that waits
// its voice's length, the title card's rise and exit, the tap rule, the voice bundle names, and
// the talk bubble's fades.
#include "screens/quest/dialog/DialogPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/anim_log.h"
#include "engine/anim/skeleton.h"
#include "screens/lobby/DialogManager.h"
#include "screens/quest/dialog/DialogSkeleton.h"
#include "screens/quest/dialog/DialogTalk.h"
#include "screens/quest/dialog/DialogTitle.h"
#include "support/ClipFixtures.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using STATE = DialogBase::STATE;

constexpr float kIn = 0.5f, kIdle = 1.0f, kOut = 0.3f;

// The speakers' figure: "in", "idle" and "out", with skins for heroes 103 and 104 and the keeper.
std::shared_ptr<const engine::anim::SkeletonData> SpeakerData() {
  auto d = std::make_shared<engine::anim::SkeletonData>();
  d->bones.push_back({"root"});
  for (auto [name, length] : {std::pair{"in", kIn}, {"idle", kIdle}, {"out", kOut}})
    d->animations.push_back({name, length, {}});
  for (const char* skin : {"103", "104", "npc_01"}) d->skins.push_back({skin, {}});
  EXPECT_TRUE(engine::anim::validate_skeleton(*d).ok());
  return d;
}

TableData::TableData_Voice Voice(const char* clip, const char* bundle) {
  TableData::TableData_Voice row;
  row.UnitID = 103;
  row.Key = "GREETING";
  row.Valuse = clip;
  row.AssetbundleType = bundle;
  return row;
}

DialogData Line(int32_t hero, const char* key, bool clear = true,
                DIALOG_TYPE type = DIALOG_TYPE::LEFT,
                DIALOG_PLAY_TYPE play = DIALOG_PLAY_TYPE::NONE,
                const TableData::TableData_Voice* voice = nullptr, float delay = 0.1f) {
  return DialogData(delay, clear, type, hero, key, play, voice);
}

class DialogPopupTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    DialogPopup::SkeletonSource = SpeakerData;
    DialogPopup::Register();
    exits = 0;
    exitConnection = DialogPopup::OnExitDialog.add([this] { ++exits; });
    testsupport::PrepareUiSounds(
        {{TrackPlayType::VOICE, testsupport::MakeClip("voice_103", 2.5f)}});
    engine::anim::AnimLog::set_enabled(true);
    engine::anim::AnimLog::clear();
  }
  void TearDown() override {
    engine::anim::AnimLog::set_enabled(false);
    engine::anim::AnimLog::clear();
    DialogPopup::OnExitDialog.remove(exitConnection);
    DialogPopup::SkeletonSource = nullptr;
    DialogManager::OpenDialogPopup = nullptr;
    UiWorld::TearDown();
  }

  DialogPopup* Open(std::vector<DialogData> lines) {
    popup = DialogPopup::Open(std::move(lines));
    return popup;
  }
  void Run(double seconds) { world().run_seconds(seconds); }
  // Frames until the part has been busy (entering or leaving) and is idle again; the seconds
  // that took (-1 when not within 5 s).
  double RunUntilIdle(DialogBase* part) {
    bool busy = false;
    for (int frame = 0; frame < 300; ++frame) {
      busy = busy || part->GetState() != STATE::IDLE;
      if (busy && part->GetState() == STATE::IDLE) return frame / 60.0;
      world().tick();
    }
    return -1;
  }
  bool Tap() { return drv::click(&popup->m_touchImage->object()); }
  bool Shown() const { return gui->IsShowExistGUI<DialogPopup>(); }
  DialogSkeleton& Left() { return *popup->m_leftSkel; }
  DialogSkeleton& Right() { return *popup->m_rightSkel; }
  static std::string Text(DialogBase& part) { return drv::text_of(&part.object()); }
  static std::string Playing(DialogSkeleton& part) {
    const engine::anim::AnimationData* a = part.m_skeleton->current();
    return a ? a->name : "";
  }
  // The animations started since the log was last cleared.
  static std::vector<std::string> Started() {
    std::vector<std::string> out;
    for (const auto& e : engine::anim::AnimLog::entries())
      if (e.call == "set_animation") out.push_back(e.animation);
    return out;
  }
  static bool Has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  }
  size_t VoicePlays() {
    size_t n = 0;
    for (const std::string& clip : testsupport::HeardClips()) n += clip == "voice_103";
    return n;
  }

  DialogPopup* popup = nullptr;
  int exits = 0;
  engine::Connection exitConnection;
};

TEST_F(DialogPopupTest, OneSpeakersNextLineSwapsTheTextWithoutANewEntrance) {
  // Opened the way the lobby and the dungeon open it.
  DialogManager::Instance()->PlayDialog({Line(103, "first"), Line(103, "second", false)});
  popup = gui->Find<DialogPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(DialogManager::OpenedLog.empty());
  // The line's delay passes before the speaker enters.
  Run(0.05);
  EXPECT_FALSE(drv::visible(&Left().object()));
  ASSERT_GT(RunUntilIdle(&Left()), 0.0);
  EXPECT_TRUE(drv::visible(&Left().object()));
  EXPECT_FALSE(drv::visible(&Right().object()));
  EXPECT_EQ(Text(Left()), "first");
  EXPECT_EQ(Left().m_skeleton->skin(), "103");
  EXPECT_EQ(Playing(Left()), "idle");
  EXPECT_FLOAT_EQ(popup->m_touchImage->color.a, DialogPopup::kTouchAlpha);

  engine::anim::AnimLog::clear();
  ASSERT_TRUE(Tap());
  Run(0.15);
  EXPECT_EQ(Text(Left()), "second");
  // The text fades in again (10 per second): shown within 0.2 s, with no "out" and no "in".
  Run(0.1);
  EXPECT_FLOAT_EQ(Left().m_textCanvas->alpha, 1.0f);
  EXPECT_EQ(Left().GetState(), STATE::IDLE);
  EXPECT_FALSE(Has(Started(), "in"));
  EXPECT_FALSE(Has(Started(), "out"));
  EXPECT_EQ(exits, 0);
}

TEST_F(DialogPopupTest, ANextLineThatClearsMakesTheSpeakerLeaveAndEnterAgain) {
  Open({Line(103, "first"), Line(103, "again", true)});
  ASSERT_GT(RunUntilIdle(&Left()), 0.0);
  engine::anim::AnimLog::clear();
  ASSERT_TRUE(Tap());
  EXPECT_EQ(Left().GetState(), STATE::OUT);
  EXPECT_EQ(Playing(Left()), "out");
  EXPECT_EQ(Text(Left()), "first");
  ASSERT_GT(RunUntilIdle(&Left()), kOut);
  EXPECT_EQ(Text(Left()), "again");
  const std::vector<std::string> started = Started();
  ASSERT_TRUE(Has(started, "out") && Has(started, "in"));
  EXPECT_LT(std::find(started.begin(), started.end(), "out"),
            std::find(started.begin(), started.end(), "in"));
}

TEST_F(DialogPopupTest, ATapDuringAnEntranceCompletesItAndTheNextTapMovesOn) {
  const TableData::TableData_Voice voice = Voice("voice_103", "Voice_UnitGeneral");
  Open({Line(103, "hello", true, DIALOG_TYPE::LEFT, DIALOG_PLAY_TYPE::NONE, &voice),
        Line(104, "reply", true, DIALOG_TYPE::RIGHT)});
  Run(0.3);  // delay 0.1, then 0.2 of the 0.5 s entrance
  ASSERT_EQ(Left().GetState(), STATE::IN);
  EXPECT_EQ(Playing(Left()), "in");
  EXPECT_EQ(VoicePlays(), 0u);
  ASSERT_TRUE(Tap());
  // Completed at once: idle pose, text and part shown, voice started.
  EXPECT_EQ(Left().GetState(), STATE::IDLE);
  EXPECT_EQ(Playing(Left()), "idle");
  EXPECT_FLOAT_EQ(Left().m_textCanvas->alpha, 1.0f);
  EXPECT_FLOAT_EQ(Left().m_parentCanvasGroup->alpha, 1.0f);
  EXPECT_EQ(VoicePlays(), 1u);
  // The entrance's own end later changes nothing and starts no second voice.
  Run(0.5);
  EXPECT_EQ(VoicePlays(), 1u);
  EXPECT_EQ(Text(Left()), "hello");

  // The next tap rolls the speaker out; the other side's speaker enters after it has left.
  ASSERT_TRUE(Tap());
  EXPECT_EQ(Left().GetState(), STATE::OUT);
  Run(kOut + 0.15);  // the roll-out, then the next line's delay
  EXPECT_EQ(Right().GetState(), STATE::IN);
  ASSERT_GT(RunUntilIdle(&Right()), 0.0);
  EXPECT_EQ(Text(Right()), "reply");
  EXPECT_EQ(Right().m_skeleton->skin(), "104");
  // The clearing line hid the left one.
  EXPECT_FALSE(drv::visible(&Left().object()));
}

TEST_F(DialogPopupTest, EveryCloseRaisesTheExitEventOnce) {
  // The last tap rolls the speaker out, then the popup closes.
  Open({Line(103, "only")});
  ASSERT_GT(RunUntilIdle(&Left()), 0.0);
  ASSERT_TRUE(Tap());
  ASSERT_TRUE(Tap());  // while leaving: nothing more
  EXPECT_TRUE(Shown());
  Run(kOut + 0.05);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(exits, 1);
  Run(1.0);
  EXPECT_EQ(exits, 1);

  // The back key in the middle of an entrance.
  Open({Line(103, "again"), Line(104, "never shown")});
  Run(0.3);
  ASSERT_TRUE(gui->OnEscape());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(exits, 2);
  Run(2.0);
  EXPECT_EQ(exits, 2);

  // An empty list closes at once.
  Open({});
  EXPECT_FALSE(Shown());
  EXPECT_EQ(exits, 3);
}

TEST_F(DialogPopupTest, AnAutomaticLineWaitsItsClipsLengthThenLeavesAndCloses) {
  const TableData::TableData_Voice voice = Voice("voice_103", "Voice_UnitGeneral");
  Open({Line(103, "greeting", true, DIALOG_TYPE::LEFT, DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE,
             &voice)});
  const double entered = RunUntilIdle(&Left());
  ASSERT_GT(entered, kIn);
  EXPECT_EQ(VoicePlays(), 1u);
  Run(2.4);
  EXPECT_EQ(Left().GetState(), STATE::IDLE);
  Run(0.15);
  EXPECT_EQ(Left().GetState(), STATE::OUT);
  EXPECT_TRUE(Shown());
  Run(kOut + 0.05);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(exits, 1);
}

TEST_F(DialogPopupTest, AnAutomaticLineWithoutVoiceLeavesRightAfterItsEntrance) {
  Open({Line(103, "silent", true, DIALOG_TYPE::LEFT, DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE),
        Line(104, "then", true, DIALOG_TYPE::RIGHT, DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE)});
  ASSERT_GT(RunUntilIdle(&Left()), 0.0);
  Run(0.05);
  EXPECT_EQ(Left().GetState(), STATE::OUT);
  Run(kOut + 0.2);
  EXPECT_EQ(Right().GetState(), STATE::IN);
  ASSERT_GT(RunUntilIdle(&Right()), 0.0);
  Run(kOut + 0.1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(VoicePlays(), 0u);
}

TEST_F(DialogPopupTest, TheTitleRisesInIgnoresTapsWhileEnteringAndFadesOutFaster) {
  Open({Line(0, "chapter", true, DIALOG_TYPE::TITLE), Line(103, "after")});
  DialogTitle& title = *popup->m_title;
  engine::ui::RectTransform& rect = engine::ui::rect_of(title.object());
  const engine::ui::Vec2 home = rect.local_position();
  EXPECT_FLOAT_EQ(popup->m_touchImage->color.a, 0.0f);
  Run(0.1 + 0.4);  // delay, then about half of the 0.83 s entrance
  EXPECT_EQ(title.GetState(), STATE::IN);
  EXPECT_NEAR(title.m_canvasGroup->alpha, 0.48f, 0.05f);
  EXPECT_NEAR(rect.local_position().y, home.y + title.m_moveY * 0.48f, 2.0f);
  EXPECT_EQ(Text(title), "chapter");
  ASSERT_TRUE(Tap());
  EXPECT_EQ(title.GetState(), STATE::IN);
  const std::vector<ButtonSound> sounds = SoundList();
  EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), ButtonSound::Effect_Dialog) != sounds.end());
  const double rest = RunUntilIdle(&title);
  EXPECT_NEAR(0.4 + rest, 1.0 / DialogTitle::kEnterSpeed, 0.05);
  EXPECT_FLOAT_EQ(title.m_canvasGroup->alpha, 1.0f);
  EXPECT_NEAR(rect.local_position().y, home.y + title.m_moveY, 0.01f);

  ASSERT_TRUE(Tap());
  EXPECT_EQ(title.GetState(), STATE::OUT);
  Run(0.2);
  EXPECT_NEAR(title.m_canvasGroup->alpha, 0.4f, 0.06f);
  EXPECT_EQ(Left().GetState(), STATE::IDLE);  // not entered yet: still as it was
  EXPECT_FALSE(drv::visible(&Left().object()));
  Run(0.3);  // the rest of the exit, then the next line's delay
  EXPECT_FLOAT_EQ(title.m_canvasGroup->alpha, 0.0f);
  EXPECT_EQ(rect.local_position(), home);
  EXPECT_EQ(Left().GetState(), STATE::IN);
  EXPECT_FLOAT_EQ(popup->m_touchImage->color.a, DialogPopup::kTouchAlpha);
}

TEST(DialogTapRule, TheSpeakerStaysOnlyForANonClearingLineOfTheSameSideAndHero) {
  const DialogData playing = Line(103, "now", true);
  struct Case {
    const char* what;
    std::optional<DialogData> next;
    bool keeps;
  } cases[] = {
      {"same side and hero, not clearing", Line(103, "next", false), true},
      {"clearing", Line(103, "next", true), false},
      {"a title", Line(103, "next", false, DIALOG_TYPE::TITLE), false},
      {"the other side", Line(103, "next", false, DIALOG_TYPE::RIGHT), false},
      {"another hero", Line(104, "next", false), false},
      {"no next line", std::nullopt, false},
      {"an automatic line of the same speaker",
       Line(103, "next", false, DIALOG_TYPE::LEFT, DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DialogPopup::KeepsSpeaker(playing, c.next), c.keeps) << c.what;
  // Two lines of one named skin share the hero id -1.
  EXPECT_TRUE(DialogPopup::KeepsSpeaker(
      DialogData(0.1f, true, DIALOG_TYPE::RIGHT, "npc_01", "a", DIALOG_PLAY_TYPE::NONE, nullptr),
      DialogData(0.1f, false, DIALOG_TYPE::RIGHT, "npc_01", "b", DIALOG_PLAY_TYPE::NONE, nullptr)));
}

TEST(DialogVoiceBundle, ABundleNameThatIsNoBundleTypeFallsBackToTheGeneralVoices) {
  struct Case {
    const char* name;
    AssetBundleType bundle;
  } cases[] = {
      {"Voice_UnitSkill", AssetBundleType::Voice_UnitSkill},
      {"Voice_Tutorial", AssetBundleType::Voice_Tutorial},
      {"Voice_UnitGeneral", AssetBundleType::Voice_UnitGeneral},
      {"voice_unitskill", AssetBundleType::Voice_UnitGeneral},
      {"29", AssetBundleType::Voice_UnitGeneral},
      {"", AssetBundleType::Voice_UnitGeneral},
      {"../Voice_UnitSkill", AssetBundleType::Voice_UnitGeneral},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DialogBase::VoiceBundle(Voice("v", c.name)), c.bundle) << c.name;
}

TEST(DialogLineRecord, AHerosLineIsSkinnedByItsIdAndASkinsLineHasNoHero) {
  const DialogData hero(0.2f, true, DIALOG_TYPE::RIGHT, 103, "key", DIALOG_PLAY_TYPE::NONE,
                        nullptr);
  EXPECT_EQ(hero.characterId, 103);
  EXPECT_EQ(hero.skinName, "103");
  DialogData skin = hero;
  skin.Init(0.1f, false, DIALOG_TYPE::LEFT, std::string("npc_01"), "text",
            DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE, nullptr);
  EXPECT_EQ(skin.characterId, -1);
  EXPECT_EQ(skin.skinName, "npc_01");
  EXPECT_EQ(skin.localizeKey, "text");
  EXPECT_FALSE(skin.clear);
}

// A talk bubble placed in another screen's view.
class DialogTalkTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    testsupport::PrepareUiSounds(
        {{TrackPlayType::VOICE, testsupport::MakeClip("voice_103", 1.0f)}});
    // Made as a template is: wired while inactive, then shown.
    engine::SceneObject* root = engine::create_object("Bubble");
    root->set_active(false);
    engine::ui::rect_of(*root);
    group = root->add_component<engine::ui::CanvasGroup>();
    talk = root->add_component<DialogTalk>();
    talk->m_canvasGroup = group;
    talk->m_dialogText = PopupTemplates::Label(*root, "Text", {0, 0}, {300, 80});
    root->set_active(true);
    world().tick();
  }
  engine::ui::CanvasGroup* group = nullptr;
  DialogTalk* talk = nullptr;
};

TEST_F(DialogTalkTest, ALineFadesInSpeaksAndFadesOutAndANewLineRestartsBoth) {
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_FLOAT_EQ(talk->GetTotalPlayTime(), 3.2f);
  const TableData::TableData_Voice voice = Voice("voice_103", "Voice_UnitGeneral");
  talk->PlayDialog(
      Line(103, "hi", true, DIALOG_TYPE::LEFT, DIALOG_PLAY_TYPE::AUTOPLAY_AUTOCLOSE, &voice),
      nullptr);
  EXPECT_EQ(talk->GetState(), STATE::IN);
  EXPECT_EQ(drv::text_of(&talk->object()), "hi");
  world().run_seconds(0.1);
  EXPECT_GT(group->alpha, 0.3f);
  EXPECT_LT(group->alpha, 0.8f);
  EXPECT_TRUE(testsupport::HeardClips().empty());
  world().run_seconds(0.15);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"voice_103"});

  // A second line 2 s in: the bubble fades in again and stays its full time from now.
  world().run_seconds(1.75);
  talk->PlayDialog(Line(103, "again"), nullptr);
  EXPECT_LT(group->alpha, 0.1f);
  EXPECT_EQ(drv::text_of(&talk->object()), "again");
  world().run_seconds(2.9);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(talk->GetState(), STATE::IN);
  world().run_seconds(0.15);
  EXPECT_LT(group->alpha, 1.0f);
  world().run_seconds(0.2);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(talk->GetState(), STATE::IDLE);
  // A roll-back does nothing; a stop hides it.
  talk->PlayDialog(Line(103, "last"), nullptr);
  world().run_seconds(0.5);
  talk->RollBackDialog(nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  talk->StopDialog();
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  world().run_seconds(4.0);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

}  // namespace
}  // namespace uitest
