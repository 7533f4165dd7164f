/*
 * Opens the answering popups through the window manager, presses their buttons or the back key,
 * and compares what their callbacks received with tables of expected answers. The driver finds
 * widgets by a path that starts with the layer, and the callbacks append to a list local to the
 * test, so a second answer would show up as an extra entry. Popups of one type are reused between
 * cases, so the two answer tables hide every window and clear the sounds before each row. Further
 * tests cover touch-closed bubbles, which need frames to pass between press and release, and the
 * loading spinner, which follows game time.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/io/fs.h"
#include "support/TempPaths.h"
#include "ui/UiWorld.h"
#include "ui/popups/ClickMessagePopup.h"
#include "ui/popups/ConfirmButtonPopup.h"
#include "ui/popups/ImageConfirmPopup.h"
#include "ui/popups/InputConfirmPopup.h"

namespace uitest {
namespace {

using Layer = GuiManager::ELayerType;
using Strings = std::vector<std::string>;
namespace driver = engine::ui::driver;

class AnswerPopupsTest : public UiWorld {};

// Supplies an atlas of its own, with sprites whose sizes are picked around the 600 × 400 limit.
class ImageBoxTest : public AnswerPopupsTest {
 protected:
  void SetUp() override {
    AnswerPopupsTest::SetUp();
    // Drops what is already loaded before the atlas is written, so that the box reads this file
    // and not an atlas of the same name kept from earlier.
    engine::Resources::unload_all();
    // The template's picture limit is 600 × 400.
    ASSERT_TRUE(engine::fs::write_all(temp.paths().resources / "Atlas" / "UIILLUST.spriteatlas",
                                      R"({"sprites": [{"name": "wide", "rect": [0, 0, 1200, 300]},
                                                      {"name": "small", "rect": [0, 0, 300, 200]},
                                                      {"name": "tall", "rect": [0, 0, 300, 1600]},
                                                      {"name": "huge", "rect": [0, 0, 1200, 1600]},
                                                      {"name": "ring", "rect": [0, 0, 620, 420]}]})")
                    .ok());
  }
  void TearDown() override {
    // Unloads again before the base class tears down, so that these sprites do not stay loaded for
    // the next test.
    engine::Resources::unload_all();
    AnswerPopupsTest::TearDown();
  }
  // A member, so the folder exists before SetUp writes to it and outlives TearDown.
  testsupport::TempPaths temp;
};

// The factor is the smallest of 1, 600 / width and 400 / height. For "tall" that is the smallest
// of 1, 2 and 0.25.
TEST_F(ImageBoxTest, ThePictureIsScaledDownUniformlyToFitTheLimit) {
  struct Case {
    const char* sprite;
    float scale;
  };
  const Case cases[] = {
      {"wide", 0.5f},   // twice the limit's width, within its height
      {"small", 1.0f},  // smaller than the limit: never enlarged
      {"tall", 0.25f},  // four times the limit's height
      {"huge", 0.25f},  // both too large: the smaller factor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    // The box is not hidden between cases, so each call must replace the scale left by the one
    // before: "small" has to return to 1 after "wide" set 0.5.
    gui->ShowImageMessageBox(Layer::Front, AtlasType::UIILLUST, c.sprite, nullptr, false, false,
                             {"t", "m"});
    ImageConfirmPopup* box = gui->Find<ImageConfirmPopup>();
    ASSERT_NE(box, nullptr);
    // A sprite taken from an atlas carries "(Clone)" after its name, so the expected name needs it
    // too.
    EXPECT_EQ(box->m_image->GetSprite()->name, std::string(c.sprite) + "(Clone)");
    EXPECT_EQ(box->m_image->transform().local_scale(), (engine::Vec3{c.scale, c.scale, 1}));
    // At its native size before the scale.
    auto native = box->m_image->GetSprite()->rect;
    // Size and scale work together: "wide" keeps 1200 × 300 and is drawn at 600 × 150. Shrinking
    // the size as well would apply the limit twice.
    EXPECT_EQ(engine::ui::rect_of(box->m_image->object()).size_delta,
              (engine::ui::Vec2{native.width, native.height}));
  }
}

// The longer overload names a second atlas and sprite for the frame. Calling the shorter one
// afterwards on the same box proves that the frame is hidden again.
TEST_F(ImageBoxTest, OnlyTheSecondFormShowsAFrameAndTheMessageStartsAtItsTop) {
  gui->ShowImageMessageBox(Layer::Front, AtlasType::UIILLUST, "small", AtlasType::UIILLUST, "ring",
                           nullptr, false, false, {"t", "m"});
  EXPECT_TRUE(driver::visible("Front/ImageConfirmPopup/Frame/PictureFrame"));
  EXPECT_EQ(gui->Find<ImageConfirmPopup>()->m_frame->GetSprite()->name, "ring(Clone)");

  // The pointer is used again after the second call below, which relies on the box being reused
  // and not rebuilt.
  ImageConfirmPopup* box = gui->Find<ImageConfirmPopup>();
  box->m_scrollRect->set_vertical_normalized_position(0);  // scrolled down by the player
  gui->ShowImageMessageBox(Layer::Front, AtlasType::UIILLUST, "small", nullptr, false, false,
                           {"t", "m2"});
  EXPECT_FALSE(driver::visible("Front/ImageConfirmPopup/Frame/PictureFrame"));
  EXPECT_EQ(driver::text_of("Front/ImageConfirmPopup/Frame/Scroll/Message"), "m2");
  // The reset to the top (1 is the top, 0 the bottom) is not done inside the call. The position is
  // still 0 here and changes with the next tick, so code that reads it right after opening sees
  // the old value.
  EXPECT_EQ(box->m_scrollRect->vertical_normalized_position(), 0.0f);  // one frame later
  world().tick();
  EXPECT_EQ(box->m_scrollRect->vertical_normalized_position(), 1.0f);
}

TEST_F(ImageBoxTest, TextsButtonsAndAnswersAreThoseOfTheMessageBox) {
  struct Case {
    const char* what;
    Strings params;
    bool isYesNo;
    const char* press;  // a button, or nullptr for the back key
    Strings answers;
    bool cancelShown;
    const char* confirmLabel;
  };
  // Cancel appears for isYesNo or for four parameters: the second row has isYesNo false and still
  // gets it. Parameters three and four are then the confirm and cancel labels; with two, confirm
  // falls back to "ui_localize_Check".
  const Case cases[] = {
      {"two parameters give one button",
       {"t", "m"},
       false,
       "Confirm",
       {"true"},
       false,
       "ui_localize_Check"},
      {"four parameters give two buttons",
       {"t", "m", "ok", "no"},
       false,
       "Cancel",
       {"false"},
       true,
       "ok"},
      {"the back key answers false",
       {"t", "m"},
       true,
       nullptr,
       {"false"},
       true,
       "ui_localize_Check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gui->HideGuiBaseAll(true);
    // Clears after hiding, so that no sound of the hiding is counted for this case.
    ClearSounds();
    // The callback holds this list by reference, so the box has to be closed before the iteration
    // ends.
    Strings answers;
    gui->ShowImageMessageBox(
        Layer::Front, AtlasType::UIILLUST, "small",
        [&](bool yes) { answers.push_back(yes ? "true" : "false"); }, c.isYesNo, false, c.params);
    EXPECT_EQ(driver::visible("Front/ImageConfirmPopup/Frame/Cancel"), c.cancelShown);
    EXPECT_EQ(driver::text_of("Front/ImageConfirmPopup/Frame/Confirm"), c.confirmLabel);
    if (c.press) {
      EXPECT_TRUE(driver::click("Front/ImageConfirmPopup/Frame/" + std::string(c.press)));
    } else {
      EXPECT_TRUE(gui->OnEscape());
    }
    // The box is already closed here, so this second back key must add nothing to the answers.
    gui->OnEscape();
    EXPECT_EQ(answers, c.answers);
    EXPECT_FALSE(gui->IsShowExistGUI<ImageConfirmPopup>());
    // Just the opening sound: neither a button with a callback nor the back key adds one of its
    // own.
    EXPECT_EQ(SoundList(), std::vector<ButtonSound>{ButtonSound::Effect_Popup_Open});
  }
}

// The two-button box and the input box: each answers once, by a button or by the back key.
TEST_F(AnswerPopupsTest, TwoButtonAndInputBoxesAnswerOnce) {
  // Both popups share one table and one switch, since their buttons have the same names under
  // different roots.
  enum class Input { Confirm, Cancel, Back };
  struct Case {
    const char* what;
    bool withField;
    const char* typed;  // nullptr: nothing typed
    Input input;
    Strings answers;
    std::vector<ButtonSound> sounds;
  };
  const ButtonSound open = ButtonSound::Effect_Popup_Open, back = ButtonSound::Effect_Back,
                    normal = ButtonSound::Btn_Normal;
  // The sounds differ by popup and by input. The input box plays the opening sound and the
  // two-button box does not; confirm adds Btn_Normal, cancel adds Effect_Back, and the back key
  // adds nothing. Refusing also discards the edit: after "Base B" is typed over "Base A", cancel
  // and the back key both hand back "Base A".
  const Case cases[] = {
      {"two buttons: confirm", false, nullptr, Input::Confirm, {"true"}, {normal}},
      {"two buttons: cancel", false, nullptr, Input::Cancel, {"false"}, {back}},
      {"two buttons: back key", false, nullptr, Input::Back, {"false"}, {}},
      {"input: confirm gives the typed text",
       true,
       "Base B",
       Input::Confirm,
       {"true:Base B"},
       {open, normal}},
      {"input: confirm untouched gives the starting text",
       true,
       nullptr,
       Input::Confirm,
       {"true:Base A"},
       {open, normal}},
      {"input: cancel gives the starting text",
       true,
       "Base B",
       Input::Cancel,
       {"false:Base A"},
       {open, back}},
      {"input: back key gives the starting text",
       true,
       "Base B",
       Input::Back,
       {"false:Base A"},
       {open}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gui->HideGuiBaseAll(true);
    ClearSounds();
    Strings answers;
    std::string root;
    if (c.withField) {
      root = "Front/InputConfirmPopup/Frame/";
      gui->Show<InputConfirmPopup>(Layer::Front, true)
          ->InitPopup("ui_title", "ui_localize_Cancellation", "ui_ok", "Base A", "ui_empty",
                      [&](bool yes, std::string text) {
                        answers.push_back((yes ? "true:" : "false:") + text);
                      });
      EXPECT_EQ(driver::text_of(root + "Input/Text"), "Base A");
      if (c.typed) {
        engine::SceneObject* field = driver::find(root + "Input");
        // Empties the field first, so that it ends up holding just the typed text and not a mix
        // with "Base A".
        gui->Find<InputConfirmPopup>()->m_inputField->set_text("");
        EXPECT_TRUE(driver::type(field, c.typed));
      }
    } else {
      root = "Front/ConfirmButtonPopup/Frame/";
      // The confirm label is the first argument and the cancel label the second, as the two checks
      // below read them back.
      gui->Show<ConfirmButtonPopup>(Layer::Front, true)
          ->InitPopup("ui_housing_myset_btn_placement", "ui_localize_Cancellation",
                      [&](bool yes) { answers.push_back(yes ? "true" : "false"); });
      EXPECT_EQ(driver::text_of(root + "Confirm"), "ui_housing_myset_btn_placement");
      EXPECT_EQ(driver::text_of(root + "Cancel"), "ui_localize_Cancellation");
    }
    switch (c.input) {
      case Input::Confirm:
        EXPECT_TRUE(driver::click(root + "Confirm"));
        break;
      case Input::Cancel:
        EXPECT_TRUE(driver::click(root + "Cancel"));
        break;
      case Input::Back:
        EXPECT_TRUE(gui->OnEscape());
        break;
    }
    // One of the two was not opened in this case; checking both keeps the ending common to all
    // rows.
    EXPECT_FALSE(gui->IsShowExistGUI<InputConfirmPopup>());
    EXPECT_FALSE(gui->IsShowExistGUI<ConfirmButtonPopup>());
    gui->OnEscape();  // nothing answers a second time
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(SoundList(), c.sounds);
  }
}

// The first callback shows the same popup type while its own click is still being handled. If the
// popup closed itself after running the callback, it would take the new question down with it, and
// the second answer would never come.
TEST_F(AnswerPopupsTest, AnAnswerThatOpensTheBoxAgainKeepsTheNewQuestion) {
  Strings answers;
  // The first callback refers to this by reference, so it has to stay alive in the test body until
  // the click.
  auto second = [&](bool yes) { answers.push_back(yes ? "second:true" : "second:false"); };
  gui->Show<ConfirmButtonPopup>(Layer::Front, true)->InitPopup("a", "b", [&](bool) {
    answers.push_back("first");
    gui->Show<ConfirmButtonPopup>(Layer::Front, true)->InitPopup("c", "d", second);
  });
  EXPECT_TRUE(driver::click("Front/ConfirmButtonPopup/Frame/Confirm"));
  EXPECT_TRUE(gui->IsShowExistGUI<ConfirmButtonPopup>());
  EXPECT_EQ(driver::text_of("Front/ConfirmButtonPopup/Frame/Confirm"), "c");
  EXPECT_TRUE(gui->OnEscape());
  EXPECT_EQ(answers, (Strings{"first", "second:false"}));
}

TEST_F(AnswerPopupsTest, TheInputPlaceholderShowsTheEmptyMessageOnlyForAnEmptyField) {
  struct Case {
    const char* start;
    const char* emptyMessage;
    bool placeholderShown;
    const char* placeholder;
  };
  // Visibility depends on the field alone: with an empty message the placeholder still counts as
  // shown, with no text in it. The message is also set while hidden, as the last row shows, so it
  // is ready once the field is emptied.
  const Case cases[] = {
      {"", "ui_input_name", true, "ui_input_name"},
      {"", "", true, ""},
      {"Base A", "ui_input_name", false, "ui_input_name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + "|" + c.emptyMessage);
    gui->Show<InputConfirmPopup>(Layer::Front, true)
        ->InitPopup("t", "n", "y", c.start, c.emptyMessage, nullptr);
    EXPECT_EQ(driver::visible("Front/InputConfirmPopup/Frame/Input/Placeholder"),
              c.placeholderShown);
    EXPECT_EQ(gui->Find<InputConfirmPopup>()->m_empty->GetText(), c.placeholder);
  }
}

// A touch is a press held in the next frame.
class BubbleTest : public AnswerPopupsTest {
 protected:
  // The tick between press and release lets a frame see the press; without it the popup could miss
  // the touch. The last tick lets the release be seen too, so that the next call is a new press.
  void Touch() {
    engine::ui::InputSim::press({5, 5});
    world().tick();
    engine::ui::InputSim::release({5, 5});
    world().tick();
  }
};

TEST_F(BubbleTest, ABubbleClosesOnTheNextTouchOnlyWhenGivenAText) {
  auto* bubble = gui->Show<ClickMessagePopup>(Layer::Front, true);
  bubble->Initialize("", {100, 50, 0});
  // An empty text leaves the flag false, and the popup then ignores touches and stays open. The
  // same popup is initialized again below with a text.
  EXPECT_FALSE(bubble->m_bInitialized);
  Touch();
  EXPECT_TRUE(gui->IsShowExistGUI<ClickMessagePopup>());

  bubble->Initialize("ui_owner_name", {100, 50, 0});
  EXPECT_EQ(driver::text_of("Front/ClickMessagePopup/Frame/Text"), "ui_owner_name");
  EXPECT_EQ(bubble->m_RectParent->transform().position(), (engine::Vec3{100, 50, 0}));
  world().tick();
  EXPECT_TRUE(gui->IsShowExistGUI<ClickMessagePopup>());  // no touch yet
  Touch();
  EXPECT_FALSE(gui->IsShowExistGUI<ClickMessagePopup>());
  // Closing clears the flag again. Reading it through the old pointer relies on a closed popup
  // being hidden, not destroyed.
  EXPECT_FALSE(bubble->m_bInitialized);
}

// The two bubbles are separate popup types and can be open together. The touch must reach both: if
// the first used it up, the other would stay.
TEST_F(BubbleTest, OneTouchClosesBothBubbles) {
  gui->Show<ClickMessagePopup>(Layer::Front, true)->Initialize("owner", {0, 0, 0});
  gui->Show<ClickMessagePopup_GuildWarScore>(Layer::Front, true)
      ->Initialize("<color=#ff0000>1200</color>\n300\n4", {0, 100, 0});
  EXPECT_TRUE(driver::visible("Front/ClickMessagePopup_GuildWarScore/Frame/Text"));
  Touch();
  EXPECT_FALSE(gui->IsShowExistGUI<ClickMessagePopup>());
  EXPECT_FALSE(gui->IsShowExistGUI<ClickMessagePopup_GuildWarScore>());
}

TEST_F(AnswerPopupsTest, TheLoadingSpinnerTurnsInStepsOfGameTime) {
  gui->ShowLoading(true, false);
  // Lets the popup start, so that the times below count from a spinner that is already running.
  world().tick();  // started
  engine::SceneObject* spinner = driver::find("MostFront/LoadingPopup/Spinner");
  ASSERT_NE(spinner, nullptr);
  auto angle = [&] { return spinner->transform().local_euler_angles().z; };
  world().run_seconds(0.05);
  EXPECT_EQ(angle(), 0.0f);  // not smoothly
  // About 0.15 seconds have passed by now and one step of -30 degrees has been made, where a
  // smooth turn would already have moved at 0.05.
  world().run_seconds(0.1);
  EXPECT_EQ(angle(), -30.0f);
  // At time scale 0 a further second must not add a step.
  world().time().set_time_scale(0.0f);
  world().run_seconds(1.0);
  EXPECT_EQ(angle(), -30.0f);
}

}  // namespace
}  // namespace uitest
