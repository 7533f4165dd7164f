/*
 * Builds the mini-game menu and leads the taps on its rows to the games and their ranking boards.
 * BuildMenuRow gives each row its game in m_entityType, and the row's handlers branch on that
 * value. The race waits for a server reply before its screen opens, while the run game's popup
 * opens at once. Both ranking buttons first request the ranking, then open the board through
 * OpenBoard with the rank from the reply.
 */
#include "screens/minigames/MiniGamePopup.h"

#include <string>

#include "content/minigames/RaceManager.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "model/ContentType.h"
#include "screens/lobby/LobbyBadges.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/ranking/RankingBoardCategoryRankPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace {

using Type = MiniGameMenuEntity::ENTITY_TYPE;
using PopupTemplates::Child;

// Behind the page wipe, the board of `type` with the player's place.
void OpenBoard(RankingBoardType type, int32_t myRank) {
  // The type and rank are captured by value, because the wipe may run the function after this call
  // has returned.
  LobbyWipe([type, myRank] {
    if (auto* board = GuiManager::Instance()->Show<RankingBoardCategoryRankPopup>(
            GuiManager::ELayerType::Front, true))
      board->InitializePopup(type, myRank, std::string());
  });
}

// A game's row: its play button, its ranking button and its red dot.
void BuildMenuRow(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos, Type type,
                  const char* title) {
  engine::SceneObject* root = Child(parent, name, pos, {900, 260});
  // The row's picture takes no taps itself; its two buttons do.
  root->add_component<engine::ui::Image>()->raycast_target = false;
  auto* row = root->add_component<MiniGameMenuEntity>();
  row->m_entityType = type;
  engine::ui::Button* play = PopupTemplates::ButtonWithLabel(*root, "Play", {-150, 0}, row,
                                                             &MiniGameMenuEntity::OnClick, title);
  PopupTemplates::ButtonWithLabel(*root, "Ranking", {300, 0}, row,
                                  &MiniGameMenuEntity::OnClickRanking, "ui_localize_ranking");
  // Shown once it knows its game, so that its first check is the game's.
  engine::SceneObject* dot = LobbyBadges::Image(play->object(), {60, 30});
  auto* kind = dot->add_component<RedDotMinigame>();
  kind->m_isRace = type == Type::RACE;
  kind->m_isRun = type == Type::RUN;
  dot->set_active(true);
}

// The rows are 260 high and their positions 320 apart, which leaves a gap of 60 between them.
void BuildMiniGamePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<MiniGamePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 900});
  frame->add_component<engine::ui::Image>();
  BuildMenuRow(*frame, "Race", {0, 160}, Type::RACE, "ui_localize_race_title");
  BuildMenuRow(*frame, "Run", {0, -160}, Type::RUN, "ui_localize_run_title");
  PopupTemplates::ButtonWithLabel(*frame, "Help", {-440, 400}, popup, &MiniGamePopup::OnClickHelp,
                                  "ui_localize_help");
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 400}, popup, &MiniGamePopup::OnExit);
}

}  // namespace

void MiniGameMenuEntity::OnClick() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Main);
  switch (m_entityType) {
    case Type::RACE:
      // The selection opens from the reply's callback, which captures nothing of the row, so it
      // does not matter whether the menu still exists by then.
      RaceManager::Instance()->Send_RaceEnter([] {
        if (auto* select =
                GuiManager::Instance()->Show<RaceSelectPopup>(GuiManager::ELayerType::Front, true))
          select->InitializePopup();
      });
      return;
    // Nothing is requested here. When the popup can't be shown, the initializer is skipped.
    case Type::RUN:
      // The run game's popup is opened by its name, and filled by its initializer's name.
      if (GuiBase* run = LobbyShowOrLog("RunGamePopup", "RunGamePopup::Initialize"))
        engine::TypeRegistry::invoke(*run, "Initialize", {});
      return;
  }
}

void MiniGameMenuEntity::OnClickRanking() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Main);
  // Worked out before the request and captured by value, so that the reply needs nothing from this
  // row.
  const RankingBoardType type = ConvertRankType();
  switch (m_entityType) {
    case Type::RACE:
      RaceManager::Instance()->Send_Ranking([type](Shared<ServerProtocol::ResRaceRanking> res) {
        // A missing reply still opens the board, with 0 as the player's rank.
        OpenBoard(type, res ? res->myrank : 0);
      });
      return;
    case Type::RUN:
      RunGameManager::Instance()->Send_Rank([type](Shared<ServerProtocol::ResRunGameRanking> res) {
        OpenBoard(type, res ? res->myrank : 0);
      });
      return;
  }
}

// The switch has no default, so a compiler that checks enum switches can point out a game added
// without a board. A new game also needs its case in OnClick and OnClickRanking.
RankingBoardType MiniGameMenuEntity::ConvertRankType() const {
  switch (m_entityType) {
    case Type::RACE:
      return RankingBoardType::MINIGAME_RACE;
    case Type::RUN:
      return RankingBoardType::MINIGAME_RUN;
  }
  // Reached only with a value outside the enum, such as a cast 2.
  return RankingBoardType::NONE;
}

void MiniGamePopup::OnClickHelp() { CommonStoryPopup::OpenContentHelp(ContentType::Minigame); }

// The opener calls no initializer after Show, because the template already builds complete rows.
void MiniGamePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/MiniGamePopup", BuildMiniGamePopup);
  GuiManager::RegisterWindow<MiniGamePopup>();
  LobbySources::OpenMiniGamePopup = [] {
    GuiManager::Instance()->Show<MiniGamePopup>(GuiManager::ELayerType::Front, true);
  };
}
