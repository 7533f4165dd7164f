#pragma once
// The general arena's home: the top rankers and the player's own row from the enter reply, the
// season countdown, and the buttons to the opponent list, the defence deck, the records, the
// reward overview, the help and the arena shop. A deck saved anywhere enters again, so the own row
// shows the new deck power.

#include <cstdint>
#include <string>

#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "screens/ranking/RankBoardRankEntity.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class GeneralArenaPopup : public PopupBase {
 public:
  static constexpr const char* kPointIcon = "ArenaPoint1_Small1";

  engine::Ref<RankBoardRankEntity> m_MyRankEntity;
  engine::Ref<ScrollContent_RankBoardRankEntity> m_ScrollContent;
  engine::Ref<LocalizeString> m_SeasonTimeout;

  // The sound, an empty list, the own row hidden, then Arena/Enter.
  void InitializePopup();
  // The enter reply: the rankers, the arena tutorial, the own row, the countdown and the forced
  // nickname popup while the free change is unused.
  void Initialize();
  // Row `index` shows ranker `index` at place `index` + 1.
  void HandlerScrollContent(int32_t index, RankBoardRankEntity* row);
  // A saved deck: enters again.
  void HandlerChangeState() { InitializePopup(); }

  // Outside the fight times only a toast; else the opponent list.
  void OnClick_Match();
  void OnClick_Troop();
  void OnClick_Record();
  void OnClick_Reward();
  void OnClick_Help();
  // The content shops' Enter, then behind the wipe the arena shop.
  void OnClick_Store();
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  engine::Sequence CoSeasonTime();
  engine::SequenceSlot ieTime;
  engine::Connection m_scrollSound;
};
