// The pause popup and the guild-war options, opened through the window manager and worked through
// the UI driver: the buttons each kind of battle offers, resume, exit and retry, and the options'
// defaults, pending toggles, accept and back.

#include "screens/battle/hud/PausePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "engine/io/settings.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "ui/UiWorld.h"

namespace {

namespace drv = engine::ui::driver;
using Battle::GameModeType;

// Opens PausePopup and OptionGuildWarPopup through the window manager, presses their buttons by
// driver path and checks what the presses leave behind. Three records carry the results: the
// buttons' visibility, the pause values the controller reports into `pauses`, and the scene
// requests written to `asked`. SetUp puts the settings, templates, clips and scene hooks in place
// before a test opens a window, and TearDown takes the hooks away again. The battle flags and game
// mode live in singletons, so a test sets them before the popup acts on them.
class PausePopupTest : public uitest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // Settings held in memory start with nothing stored, so the options test reads the defaults
    // first and its accepted values stay out of the real settings.
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    BattleHudTemplates::Register();
    // The UI sounds and the lobby music, heard at once.
    std::vector<std::pair<TrackPlayType, AudioManager::Clip>> clips;
    // Each clip carries the name of its enum member, which lets a played sound be matched to its
    // ButtonSound. None stands for no sound and gets no clip.
    for (const auto& m : engine::enum_table<ButtonSound>().members()) {
      if (m.value != ButtonSound::None)
        clips.emplace_back(TrackPlayType::SFX, testsupport::MakeClip(std::string(m.name), 0.1f));
    }
    // The retry of a guild hunt is recognised by this clip's name in the audio log.
    clips.emplace_back(TrackPlayType::BGM, testsupport::MakeClip("Lobby", 1.0f));
    AudioManager::Instance()->PrepareClipGroups(clips);
    controller = InGameController::Instance();
    controller->OnPauseGame_PasuePopup.add([this](bool pause) { pauses.push_back(pause); });
    // The scene hooks are static and capture this fixture. They only note the request, so no scene
    // is loaded and the popup can still be inspected after the click.
    BattleSceneExits::GotoMainScene = [this] { asked.push_back("main"); };
    BattleSceneExits::GotoMazeScene = [this] { asked.push_back("maze"); };
    BattleSceneExits::GotoDungeonScene = [this](int32_t id) {
      asked.push_back("dungeon " + std::to_string(id));
    };
    BattleSetupServices::GotoBattleScene = [this](bool) { asked.push_back("battle"); };
  }
  void TearDown() override {
    // A hook left set would keep a pointer to a destroyed fixture and write into its `asked`.
    BattleSceneExits::GotoMainScene = nullptr;
    BattleSceneExits::GotoMazeScene = nullptr;
    BattleSceneExits::GotoDungeonScene = nullptr;
    BattleSetupServices::GotoBattleScene = nullptr;
    UiWorld::TearDown();
  }

  // The Front layer is where the "Front/" at the start of the driver paths comes from.
  PausePopup* Open() { return gui->Show<PausePopup>(GuiManager::ELayerType::Front, true); }
  // Shown buttons of the pause popup: E(xit), R(etry), O(ptions), '.' for a hidden one.
  static std::string Buttons() {
    std::string s;
    s += drv::visible("Front/PausePopup/Frame/Exit") ? "E" : ".";
    s += drv::visible("Front/PausePopup/Frame/Retry") ? "R" : ".";
    s += drv::visible("Front/PausePopup/Frame/GuildBattleOption") ? "O" : ".";
    return s;
  }

  InGameController* controller = nullptr;
  // Values the controller's pause event passed, in order; false means the pause was lifted.
  std::vector<bool> pauses;
  std::vector<std::string> asked;
};

// The three characters stand for fixed places, so "..O" says that a live guild war offers neither
// exit nor retry, while its replay adds exit and gives "E.O".
TEST_F(PausePopupTest, EachKindOfBattleOffersItsButtons) {
  struct Case {
    const char* name;
    bool arena, guildWar, replay, guildWarTest;
    const char* buttons;
  };
  const Case cases[] = {
      {"ordinary live battle", false, false, false, false, "ER."},
      {"arena replay", true, false, true, false, "E.."},
      {"live guild war", false, true, false, false, "..O"},
      {"guild-war replay", false, true, true, false, "E.O"},
      {"guild-war test", false, true, false, true, "E.O"},
      {"any other replay", false, false, true, false, "E.."},
  };
  for (const Case& c : cases) {
    gui->HideGuiBaseAll(true);  // a fresh popup: what it hid stays hidden for its life
    // All four flags are written for each case, so none carries over from the case before.
    controller->IsArena = c.arena;
    controller->IsGuildWar = c.guildWar;
    controller->IsReplay = c.replay;
    controller->IsGuildWarTest = c.guildWarTest;
    ASSERT_NE(Open(), nullptr) << c.name;
    EXPECT_EQ(Buttons(), c.buttons) << c.name;
  }
  // Hidden stays hidden: the guild-war popup shown again in an ordinary battle keeps exit hidden.
  gui->HideGuiBaseAll(true);
  // A live guild war opens as "..O", with exit and retry hidden. The second opening, with the flag
  // off, hides the options button too and brings nothing back, which leaves "...".
  controller->IsGuildWar = true;
  controller->IsReplay = controller->IsGuildWarTest = controller->IsArena = false;
  Open();
  // Hide keeps the popup object for the next Open; HideGuiBaseAll(true) here would give a fresh
  // popup and lose what this step checks.
  gui->Hide<PausePopup>();
  controller->IsGuildWar = false;
  Open();
  EXPECT_EQ(Buttons(), "...");
}

TEST_F(PausePopupTest, ResumeLiftsThePauseAndBackDoesTheSame) {
  for (const char* how : {"play", "back"}) {
    // Cleared before Open, so the single false expected below also shows that opening the popup
    // reports no pause value itself.
    pauses.clear();
    ClearSounds();
    PausePopup* popup = Open();
    ASSERT_NE(popup, nullptr) << how;
    EXPECT_EQ(SoundList(), std::vector<ButtonSound>{ButtonSound::Effect_Popup_Open}) << how;
    if (std::string(how) == "play")
      ASSERT_TRUE(drv::click("Front/PausePopup/Frame/Play"));
    else
      ASSERT_TRUE(gui->OnEscape());
    EXPECT_FALSE(popup->object().active_self()) << how;
    EXPECT_EQ(pauses, std::vector<bool>{false}) << how;
    // The opening sound is already in the list, so back() has an element even when the way out
    // adds none. Only the play button ends on Effect_Back.
    const bool backSound = SoundList().back() == ButtonSound::Effect_Back;
    EXPECT_EQ(backSound, std::string(how) == "play") << how;
  }
}

TEST_F(PausePopupTest, ExitAndRetryKeepThePauseAndLeaveTheBattle) {
  struct Case {
    const char* name;
    GameModeType mode;
    const char* button;
    std::vector<std::string> asked;
    bool lobbyMusic;
  };
  const Case cases[] = {
      {"exit a dungeon battle", GameModeType::DUNGEON, "Exit", {"dungeon 7"}, false},
      {"exit a labyrinth battle", GameModeType::MAZE, "Exit", {"maze"}, false},
      {"exit a campaign battle", GameModeType::CAMPAIN, "Exit", {"main"}, false},
      {"retry a dungeon battle", GameModeType::DUNGEON, "Retry", {"battle"}, false},
      {"retry a guild hunt", GameModeType::GUILD_HUNT, "Retry", {"battle"}, true},
  };
  // The manager gets a pointer to this local row. Its DungeonID of 7 is what turns into "dungeon
  // 7" in the exit case, and the pointer is taken back before the row goes out of scope.
  TableData::TableData_Dungeongroup group;
  group.DungeonID = 7;
  DungeonManager::Instance()->m_CurrentGroup = &group;
  for (const Case& c : cases) {
    gui->HideGuiBaseAll(true);
    // The mode picks the destination: the same Exit button asks for the dungeon, the maze or the
    // main scene.
    BattleStageManager::Instance()->CurrentGameMode = c.mode;
    asked.clear();
    pauses.clear();
    PausePopup* popup = Open();
    ASSERT_NE(popup, nullptr) << c.name;
    // Clearing after Open drops the opening sound, so the log holds only what the click caused.
    ClearSounds();
    ASSERT_TRUE(drv::click(std::string("Front/PausePopup/Frame/") + c.button)) << c.name;
    EXPECT_EQ(asked, c.asked) << c.name;
    // Leaving must not report false, or the battle would run on behind the scene change.
    EXPECT_TRUE(pauses.empty()) << c.name;
    EXPECT_FALSE(popup->object().active_self()) << c.name;
    std::vector<std::string> music;
    for (const engine::AudioLogEntry& e : Sounds()) {
      if (e.clip_name() == "Lobby") music.push_back(e.clip_name());
    }
    EXPECT_EQ(music.size(), c.lobbyMusic ? 1u : 0u) << c.name;
    EXPECT_EQ(SoundList().back(), ButtonSound::Btn_Normal) << c.name;
  }
  DungeonManager::Instance()->m_CurrentGroup = nullptr;
}

TEST_F(PausePopupTest, GuildWarOptionsDefaultTogglePendingAcceptAndBack) {
  namespace O = DataStorage::Option_Game;
  controller->IsGuildWar = true;
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(drv::click("Front/PausePopup/Frame/GuildBattleOption"));
  auto* options = gui->Find<OptionGuildWarPopup>();
  ASSERT_NE(options, nullptr);
  // Both helpers list HP/MP, buff, damage in that order, so the shown and the stored values
  // compare directly.
  auto toggles = [&] {
    return std::vector<bool>{options->m_goToggleHPMP->is_on(), options->m_goToggleBuff->is_on(),
                             options->m_goToggleDamage->is_on()};
  };
  auto stored = [] {
    return std::vector<bool>{O::LoadGuildBattleHpView(), O::LoadGuildBattleBuffView(),
                             O::LoadGuildBattleDamageView()};
  };
  const std::vector<bool> defaults{true, false, true};
  EXPECT_EQ(toggles(), defaults);

  // Toggled, then back: nothing stored, the toggles show the stored values again.
  ClearSounds();
  ASSERT_TRUE(drv::click("Front/OptionGuildWarPopup/Frame/ToggleHPMP"));
  ASSERT_TRUE(drv::click("Front/OptionGuildWarPopup/Frame/ToggleBuff"));
  EXPECT_EQ(SoundList(), (std::vector<ButtonSound>{ButtonSound::Btn_Tap, ButtonSound::Btn_Tap}));
  // The clicks change only the popup's pending fields; storage still holds the defaults until
  // Accept.
  EXPECT_FALSE(options->m_bHPMPActive);
  EXPECT_TRUE(options->m_bBuffActive);
  ASSERT_TRUE(drv::click("Front/OptionGuildWarPopup/Frame/Close"));
  EXPECT_EQ(stored(), defaults);
  EXPECT_EQ(toggles(), defaults);
  EXPECT_EQ(pauses, std::vector<bool>{}) << "the pause lasts while the options are open";

  // Toggled and accepted: stored and applied.
  ASSERT_TRUE(drv::click("Front/PausePopup/Frame/GuildBattleOption"));
  ASSERT_TRUE(drv::click("Front/OptionGuildWarPopup/Frame/ToggleBuff"));
  ASSERT_TRUE(drv::click("Front/OptionGuildWarPopup/Frame/ToggleDamage"));
  ASSERT_TRUE(drv::click("Front/OptionGuildWarPopup/Frame/Accept"));
  // Starting again from true, false, true, the buff and damage clicks give true, true, false. The
  // first value staying true shows that the HP/MP toggle dropped by Close did not come back.
  EXPECT_EQ(stored(), (std::vector<bool>{true, true, false}));
  // Accept also applies the damage option to the running battle, not just to storage.
  EXPECT_FALSE(controller->EnableDamageFont);
  EXPECT_FALSE(options->object().active_self());
  controller->IsGuildWar = false;
}

}  // namespace
