/*
 * Runs the common popups on a real window manager: message box, toast, loading cover, screen wipe,
 * and the boxes that the network and table code ask for. Most tests open a popup, move the
 * simulated clock with run_seconds, and then look at visibility, texts and callback counts. Which
 * clock matters differs: toasts count game time and stop at time scale 0, while the loading
 * cover's delay counts real time. The tests that call GuiServices::Install change static
 * interfaces, and must clear them again before they end.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/GameRestart.h"
#include "engine/ui/event_system.h"
#include "net/NetworkManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/UiWorld.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiServices.h"
#include "ui/windows/UIScreenEffect.h"

namespace uitest {
namespace {

using Layer = GuiManager::ELayerType;
using Strings = std::vector<std::string>;
namespace driver = engine::ui::driver;

class CommonPopupsTest : public UiWorld {};

TEST_F(CommonPopupsTest, EachMessageBoxAnswersOnce) {
  enum class Input { Confirm, Cancel, Back, Background };
  struct Case {
    const char* what;
    Strings params;
    // Four flags side by side, so a row must keep this order: true, false, true, true means
    // yes/no, no background exit, EnableCancel on and a callback given.
    bool isYesNo, isBgExit, enableCancel, withCallback;
    Input input;
    Strings answers;  // one entry per call: "true" / "false"
    bool cancelShown;
    const char* confirmLabel;
    const char* cancelLabel;
    // True just for the background tap without isBgExit.
    bool stillOpen;
    std::vector<ButtonSound> sounds;
  };
  const ButtonSound open = ButtonSound::Effect_Popup_Open, back = ButtonSound::Effect_Back;
  // Each row changes one thing against a plain box. Where cancel is hidden its label is left empty
  // and is not compared.
  const Case cases[] = {
      {"two parameters, one button",
       {"t", "m"},
       false,
       false,
       false,
       true,
       Input::Confirm,
       {"true"},
       false,
       "ui_localize_Check",
       "",
       false,
       {open}},
      {"yes/no",
       {"t", "m"},
       true,
       false,
       false,
       true,
       Input::Cancel,
       {"false"},
       true,
       "ui_localize_Check",
       "ui_localize_Cancellation",
       false,
       {open}},
      {"four parameters give two buttons whatever isYesNo says",
       {"t", "m", "ok", "no"},
       false,
       false,
       false,
       true,
       Input::Cancel,
       {"false"},
       true,
       "ok",
       "no",
       false,
       {open}},
      {"back key answers false",
       {"t", "m"},
       true,
       false,
       false,
       true,
       Input::Back,
       {"false"},
       true,
       "ui_localize_Check",
       "ui_localize_Cancellation",
       false,
       {open}},
      {"back key with EnableCancel closes without an answer",
       {"t", "m"},
       true,
       false,
       true,
       true,
       Input::Back,
       {},
       true,
       "ui_localize_Check",
       "ui_localize_Cancellation",
       false,
       {open}},
      {"background tap without isBgExit does nothing",
       {"t", "m"},
       false,
       false,
       false,
       true,
       Input::Background,
       {},
       false,
       "ui_localize_Check",
       "",
       true,
       {open}},
      {"background tap with isBgExit is the back key",
       {"t", "m"},
       false,
       true,
       false,
       true,
       Input::Background,
       {"false"},
       false,
       "ui_localize_Check",
       "",
       false,
       {open}},
      {"confirm without callback plays the back sound",
       {"t", "m"},
       false,
       false,
       false,
       false,
       Input::Confirm,
       {},
       false,
       "ui_localize_Check",
       "",
       false,
       {open, back}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gui->HideGuiBaseAll(true);
    ClearSounds();
    Strings answers;
    // Stays empty when the row has no callback, and the box takes that as a case of its own:
    // confirm still closes it, but adds the back sound after the opening one.
    std::function<void(bool)> cb;
    if (c.withCallback) cb = [&](bool yes) { answers.push_back(yes ? "true" : "false"); };
    gui->ShowMessageBox(Layer::Front, cb, c.isYesNo, c.isBgExit, c.params);
    // EnableCancel is not a parameter of ShowMessageBox, so it is set on the open box. It is
    // written for false too, because the popup object is reused and would otherwise carry the
    // value of an earlier row.
    gui->Find<ConfirmPopup>()->m_EnableCancel = c.enableCancel;
    EXPECT_EQ(driver::visible("Front/ConfirmPopup/Frame/Cancel"), c.cancelShown);
    EXPECT_EQ(driver::text_of("Front/ConfirmPopup/Frame/Confirm"), c.confirmLabel);
    if (c.cancelShown) {
      EXPECT_EQ(driver::text_of("Front/ConfirmPopup/Frame/Cancel"), c.cancelLabel);
    }
    switch (c.input) {
      case Input::Confirm:
        EXPECT_TRUE(driver::click("Front/ConfirmPopup/Frame/Confirm"));
        break;
      case Input::Cancel:
        EXPECT_TRUE(driver::click("Front/ConfirmPopup/Frame/Cancel"));
        break;
      case Input::Back:
        EXPECT_TRUE(gui->OnEscape());
        break;
      // A corner of the screen, outside the frame.
      case Input::Background:
        engine::ui::pointer_press({5, 5});
        engine::ui::pointer_release({5, 5});
        break;
    }
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(gui->IsShowExistGUI<ConfirmPopup>(), c.stillOpen);
    // Read before the extra back key below, which would close a box that is still open and could
    // change both the answers and the sounds.
    EXPECT_EQ(SoundList(), c.sounds);
    // Nothing answers a second time.
    gui->OnEscape();
    // At most one, not the row's own list: where the tap left the box open, the back key above may
    // give the first answer only now.
    EXPECT_LE(answers.size(), 1u);
  }
}

// An empty title picks entry 0 of the size list and hides the dotted line; any title picks entry 1
// and shows it. The list therefore needs at least two entries.
TEST_F(CommonPopupsTest, TitleDecidesTheMessageSizeAndTheDottedLine) {
  for (bool titled : {false, true}) {
    SCOPED_TRACE(titled);
    gui->ShowMessageBox(Layer::Front, nullptr, false, false, {titled ? "t" : "", "m"});
    ConfirmPopup* box = gui->Find<ConfirmPopup>();
    EXPECT_EQ(driver::visible("Front/ConfirmPopup/Frame/Dot"), titled);
    EXPECT_EQ(engine::ui::rect_of(box->m_ConfirmMessage->object()).size_delta,
              box->m_MessageSizeList[titled ? 1 : 0]);
  }
}

TEST_F(CommonPopupsTest, ABoxOverAnOpenBoxReplacesTextsAndCallback) {
  Strings answers;
  gui->ShowMessageBox(Layer::Front, [&](bool) { answers.push_back("first"); }, true, false,
                      {"t1", "m1"});
  // The first callback is dropped without being called, so code that waits for its answer gets
  // none once another box opens over it on the same layer.
  gui->ShowMessageBox(Layer::Front, [&](bool) { answers.push_back("second"); }, true, false,
                      {"t2", "m2"});
  EXPECT_EQ(driver::text_of("Front/ConfirmPopup/Frame/Message"), "m2");
  EXPECT_TRUE(driver::click("Front/ConfirmPopup/Frame/Confirm"));
  EXPECT_EQ(answers, Strings{"second"});
  // An overlay counts: the loading indicator above the box takes the press.
  gui->ShowMessageBox(Layer::Front, [&](bool) { answers.push_back("third"); }, true, false,
                      {"t3", "m3"});
  gui->ShowLoading(true, false);
  // The click reports true even though the cover takes the press, so its result does not tell
  // whether the button was reached. The unchanged answers do.
  EXPECT_TRUE(driver::click("Front/ConfirmPopup/Frame/Confirm"));
  EXPECT_EQ(answers, Strings{"second"});
}

// The second toast starts at 0.5 seconds and must run its own full second. At 1.4 the first one's
// time is long over, yet the toast is still up.
TEST_F(CommonPopupsTest, ToastReplacesAShownOneAndCountsGameTime) {
  gui->ShowToastMessage("first", 1.0f);
  world().run_seconds(0.5);
  gui->ShowToastMessage("second", 1.0f);
  EXPECT_EQ(driver::text_of("Front/ToastMessagePopup/Frame/Text"), "second");
  world().run_seconds(0.9);
  EXPECT_TRUE(gui->IsShowExistGUI<ToastMessagePopup>());  // its own full duration
  // Game time stands still at time scale 0.
  world().time().set_time_scale(0.0f);
  world().run_seconds(2.0);
  EXPECT_TRUE(gui->IsShowExistGUI<ToastMessagePopup>());
  world().time().set_time_scale(1.0f);
  // Adds to the 0.9 seconds counted before the pause, which makes 1.1 and ends the toast. The two
  // seconds at time scale 0 count for nothing.
  world().run_seconds(0.2);
  EXPECT_FALSE(gui->IsShowExistGUI<ToastMessagePopup>());
}

// A duration that is not a finite positive number would keep the toast up for good (NaN and
// infinity) or close it before it shows: it shows for the default second instead.
TEST_F(CommonPopupsTest, AToastWithoutAFinitePositiveDurationShowsForTheDefault) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float duration, shows;  // asked, shown
  };
  // NaN needs its own row because every ordered comparison with it is false: a test such as
  // duration <= 0 would let it through. The last row shows that a valid duration is kept and not
  // replaced by the default.
  const Case cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), 1.0f},
      {kInf, 1.0f},
      {-kInf, 1.0f},
      {0.0f, 1.0f},
      {-2.0f, 1.0f},
      {2.5f, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    gui->ShowToastMessage("toast", c.duration);
    // Looks 0.1 seconds before and after the expected end: at 0.9 and 1.1 for the default, at 2.4
    // and 2.6 for the last row.
    world().run_seconds(c.shows - 0.1f);
    EXPECT_TRUE(gui->IsShowExistGUI<ToastMessagePopup>());
    world().run_seconds(0.2);
    EXPECT_FALSE(gui->IsShowExistGUI<ToastMessagePopup>());
  }
}

TEST_F(CommonPopupsTest, LoadingIndicatorTurnsOpaqueAfterHalfASecondOfRealTime) {
  world().time().set_time_scale(0.0f);  // real time runs on
  // Looks the cover up on each call and dereferences it unchecked, so it may be used only once
  // ShowLoading has created the popup.
  auto alpha = [&] { return engine::ui::effective_alpha(*driver::find("MostFront/LoadingPopup")); };
  gui->ShowLoading(true, true);
  EXPECT_EQ(alpha(), 0.0f);
  world().run_seconds(0.4);
  // Without the restart the delay would run out at 0.5 seconds, and the cover would be opaque at
  // the next check, 0.8 seconds after the first call. Counted from here, 0.4 is too early and 0.55
  // is enough.
  gui->ShowLoading(true, true);  // transparent again, the delay starts again
  world().run_seconds(0.4);
  EXPECT_EQ(alpha(), 0.0f);
  world().run_seconds(0.15);
  EXPECT_EQ(alpha(), 1.0f);
  // With false as second argument the cover goes back to transparent and stays so, however long it
  // is shown.
  gui->ShowLoading(true, false);
  world().run_seconds(1.0);
  EXPECT_EQ(alpha(), 0.0f);
}

// Requests overlap: a background one (a timer's, a refetch) that ends first must not uncover a
// screen whose own request still waits, or its button takes a second press.
TEST_F(CommonPopupsTest, TheLoadingCoverCountsItsShowingsAndLiftsAtTheLastEnd) {
  struct Case {
    const char* name;
    std::vector<bool> calls;  // ShowLoading(true) or (false), in order
    bool shown;
  };
  // An end at count zero must not go below it. The last row counts 1, 0, 0, 1, 2, 1 and ends
  // shown; with negative counts it would go 1, 0, -1, 0, 1, 0 and lift the cover too early. The
  // row before it fails in the same way.
  const Case cases[] = {
      {"one showing ended", {true, false}, false},
      {"two showings, the first to end leaves the cover", {true, true, false}, true},
      {"two showings, both ended", {true, true, false, false}, false},
      {"an end of nothing counts for nothing", {false, true}, true},
      {"ends past the count lift it once", {true, false, false, true, true, false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool show : c.calls) gui->ShowLoading(show, true);
    EXPECT_EQ(gui->IsShowExistGUI<LoadingPopup>(), c.shown);
    gui->HideGuiBaseAll(false);  // the next case starts from no cover
  }
  // Hiding every window takes the cover and its count: a later end is no one's.
  gui->ShowLoading(true, true);
  gui->HideGuiBaseAll(false);
  gui->ShowLoading(true, true);
  gui->ShowLoading(false, true);
  // The count went back to 0 with the hiding, then to 1 and 0. Had the old showing been kept, it
  // would be at 1 here and the cover still up.
  EXPECT_FALSE(gui->IsShowExistGUI<LoadingPopup>());
  // Ignored, a showing only hides, and still counts so that its end takes no other's.
  gui->ShowLoading(true, true);
  gui->IgnoreLoadingPopup = true;
  gui->ShowLoading(true, true);
  EXPECT_FALSE(gui->IsShowExistGUI<LoadingPopup>());
  gui->IgnoreLoadingPopup = false;
  // The ignored showing brought the count to 2, so from here it runs 1, 2, 1 and the cover stays.
  // If ignored calls were not counted, it would run 0, 1, 0, and the first request would lose its
  // cover.
  gui->ShowLoading(false, true);
  gui->ShowLoading(true, true);
  gui->ShowLoading(false, true);
  EXPECT_TRUE(gui->IsShowExistGUI<LoadingPopup>());  // the first showing waits still
}

TEST_F(CommonPopupsTest, TheNetworkClientsBoxesRunOnTheWindowManager) {
  // Connects the interfaces that the network and table code call to the window manager; without it
  // NetworkManager::Ui has nothing to show its boxes on.
  GuiServices::Install();
  Strings answers;
  // The interface has a layer type of its own, so the path checked below also proves that
  // MostFront is mapped to the window manager's MostFront.
  NetworkManager::Ui().ShowMessageBox(NetworkUi::ELayerType::MostFront,
                                      [&](bool yes) { answers.push_back(yes ? "y" : "n"); }, true,
                                      false, {"msgbox_title", "msgbox_text"});
  EXPECT_TRUE(driver::visible("MostFront/ConfirmPopup"));
  EXPECT_TRUE(driver::click("MostFront/ConfirmPopup/Frame/Cancel"));
  EXPECT_EQ(answers, Strings{"n"});
  NetworkManager::Ui().ShowToastMessage("toast_x", 1.0f);
  EXPECT_EQ(driver::text_of("Front/ToastMessagePopup/Frame/Text"), "toast_x");
  NetworkManager::Ui().OpenURL("market://details");
  // The application of the test world records the address instead of opening it.
  EXPECT_EQ(world().application().opened_urls(), Strings{"market://details"});
  NetworkManager::Ui().ShowQuitGame({"t", "m"});
  EXPECT_FALSE(driver::visible("Front/ConfirmPopup/Frame/Cancel"));
  // Opening the box must not quit yet; the request comes with the confirm press.
  EXPECT_FALSE(world().application().quit_requested());
  EXPECT_TRUE(driver::click("Front/ConfirmPopup/Frame/Confirm"));
  EXPECT_TRUE(world().application().quit_requested());
  // The table code reaches the same windows through its own interface. Here a third text labels
  // the confirm button.
  GameDataManager::Ui->ShowMessageBox(GameDataUi::ELayerType::Front,
                                      [&](bool) { answers.push_back("table"); }, false, false,
                                      {"title", "text", "button"});
  EXPECT_EQ(driver::text_of("Front/ConfirmPopup/Frame/Confirm"), "button");
  EXPECT_TRUE(driver::click("Front/ConfirmPopup/Frame/Confirm"));
  EXPECT_EQ(answers, (Strings{"n", "table"}));
  // These are static and outlive the test, so they are cleared before the window manager they lead
  // to goes away.
  NetworkManager::SetUi(nullptr);
  GameDataManager::Ui = nullptr;
  RewardEnvironment::SetUi(nullptr);
}

class ScreenWipeTest : public UiWorld {};

TEST_F(ScreenWipeTest, TheSwitchRunsWhileCoveredAndTheBackKeyWaitsForTheLastWipe) {
  UIScreenEffectManager* fx = UIScreenEffectManager::Instance();
  ASSERT_TRUE(fx->Initialize());
  using DefineUIScreenEffect::CALLBACK_TYPE;
  using DefineUIScreenEffect::UISCREEN_EFFECT_TYPE;
  int switched = 0;
  fx->PlayScreenEffect(
      UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE, [&] { ++switched; },
      CALLBACK_TYPE::EVENT);
  EXPECT_TRUE(fx->IsPlayingEffect());
  EXPECT_EQ(GuiManager::Instance()->GetCanvasChildCount(GuiManager::ELayerType::MostFront, true),
            1);
  // The second wipe starts while the first still runs, so from here two are playing. On the first
  // one's clock the event falls between 0.2 and 0.35 seconds.
  world().run_seconds(0.2);
  fx->PlayScreenEffect(UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE, nullptr,
                       CALLBACK_TYPE::NULL_);
  EXPECT_EQ(switched, 0);
  world().run_seconds(0.15);
  EXPECT_EQ(switched, 1);  // at the event, before completion
  world().run_seconds(0.3);
  // Now at 0.65 seconds. The manager must count its running effects: a plain flag cleared by the
  // first to finish would report false here.
  EXPECT_TRUE(fx->IsPlayingEffect());  // the first completed, the second still plays
  world().run_seconds(0.3);
  EXPECT_FALSE(fx->IsPlayingEffect());
  // One more frame before counting, so that effect objects whose removal is put off have left the
  // canvas.
  world().tick();
  EXPECT_EQ(GuiManager::Instance()->GetCanvasChildCount(GuiManager::ELayerType::MostFront, true),
            0);
}

TEST_F(ScreenWipeTest, ATypeWithoutTemplateCallsBackAtOnce) {
  UIScreenEffectManager* fx = UIScreenEffectManager::Instance();
  ASSERT_TRUE(fx->Initialize());
  using DefineUIScreenEffect::CALLBACK_TYPE;
  using DefineUIScreenEffect::UISCREEN_EFFECT_TYPE;
  // No time passes between the call and the check, so the callback has to run inside
  // PlayScreenEffect. If it were dropped for want of a template, a caller that changes screens in
  // it would never get there.
  for (CALLBACK_TYPE type : {CALLBACK_TYPE::EVENT, CALLBACK_TYPE::COMPLETE_EVENT}) {
    int called = 0;
    fx->PlayScreenEffect(
        UISCREEN_EFFECT_TYPE::NULL_, [&] { ++called; }, type);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(fx->IsPlayingEffect());
  }
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

class ErrorFilterOnWindowsTest : public UiWorld {};

// The network client's central error filter, shown by the real window manager: a toast, or a box
// whose button restarts the game.
TEST_F(ErrorFilterOnWindowsTest, ToastsAndRestartBoxesAreRealPopups) {
  GuiServices::Install();
  int restarts = 0;
  // Puts a counter in place of a real restart. The handler refers to a local variable, so it is
  // cleared before the test returns.
  GameRestart::SetHandler([&] { ++restarts; });
  struct Case {
    int32_t code;
    const char* toast;    // nullptr: a box
    const char* message;  // the box's message
  };
  // In each row either the toast or the message is null, and that selects the branch below: 14 and
  // 17 are told in a toast, -404 and 18 end in a restart.
  const Case cases[] = {
      {14, "ui_localize_notice_max friend", nullptr},
      {17, "ERROR_ALREADY_FRIEND", nullptr},
      {-404, nullptr, "ui_localize_common_http_error"},
      {18, nullptr, "ui_localize_common_wrong_gametoken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Hides what the previous code has shown, so that its toast or box cannot pass for this one's.
    gui->HideGuiBaseAll(true);
    int before = restarts;
    NetworkManager::ToFiliterOutErrorCode(c.code);
    if (c.toast) {
      EXPECT_EQ(driver::text_of("Front/ToastMessagePopup/Frame/Text"), c.toast);
      EXPECT_FALSE(gui->IsShowExistGUI<ConfirmPopup>());
      continue;
    }
    engine::SceneObject* box = nullptr;
    // The row does not say on which layer the box appears, so all three are searched, and the
    // later lookups start from the box found.
    for (const char* layer : {"Front", "MostFront", "Back"}) {
      if (driver::visible(std::string(layer) + "/ConfirmPopup")) {
        box = driver::find(std::string(layer) + "/ConfirmPopup");
      }
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(driver::text_of(box->find("Frame/Message")), c.message);
    EXPECT_TRUE(driver::click(box->find("Frame/Confirm")));
    // Compares with the count before this code, so each press must cause exactly one restart.
    EXPECT_EQ(restarts, before + 1);
    EXPECT_FALSE(gui->IsShowExistGUI<ConfirmPopup>());
  }
  GameRestart::SetHandler(nullptr);
  NetworkManager::SetUi(nullptr);
  GameDataManager::Ui = nullptr;
  RewardEnvironment::SetUi(nullptr);
}

}  // namespace
}  // namespace uitest
