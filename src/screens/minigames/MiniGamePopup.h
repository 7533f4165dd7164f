#pragma once
// The entry to both mini games: one row per game with its play button, its ranking button and
// its red dot, and the help button. The adventure hub's mini-game button opens it.

#include <cstdint>

#include "engine/core/component.h"
#include "model/content/RankingBoardType.h"
#include "ui/popups/PopupBase.h"

class MiniGameMenuEntity : public engine::Component {
 public:
  enum class ENTITY_TYPE : int32_t { RACE = 0, RUN = 1 };

  ENTITY_TYPE m_entityType = ENTITY_TYPE::RACE;

  // The race: Race/Enter, then the race selection. The run game: its popup.
  void OnClick();
  // The game's ranking request, then behind the page wipe its ranking board with the player's
  // place.
  void OnClickRanking();
  // The board of the row's game; NONE for another kind.
  RankingBoardType ConvertRankType() const;
};

class MiniGamePopup : public PopupBase {
 public:
  // The mini games' help.
  void OnClickHelp();
  void OnExit() override { GuiBase::OnExit(); }

  // Registers the window and its template and installs the lobby's opener of it.
  static void Register();
};
