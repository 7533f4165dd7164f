#pragma once
// The lobby's hub windows, each the window of a main menu on the Back layer: the camp hub
// (CampMainWindow), a scrolling town whose buildings lead to its contents, and the adventure hub
// (AreaMainWindow), whose buttons lead to the battle contents outside the campaign. Closing one
// with the back key raises its class's OnExitEvent, on which the lobby returns to the campaign.
//
// The contents' popups open through their openers (LobbySources), each installed by its popup's
// registration with the popup's own initialiser.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/datetime.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "engine/core/type_name.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupBase.h"

namespace engine::ui {
class ScrollRect;
}

// Shows a content's popup by class name on the Front layer; while it has no window, none, and the
// log takes `logged` (how it was asked for).
GuiBase* LobbyShowOrLog(const std::string& popup, const std::string& logged);
// Popup T on the Front layer, filled by `init`; while T has no window, the log takes `logged`.
template <class T, class Init>
void LobbyShow(const std::string& logged, Init init) {
  if (T* popup = dynamic_cast<T*>(LobbyShowOrLog(engine::type_name<T>(), logged))) init(*popup);
}
// Runs a content's opening hook; while the content has not installed it, the log takes `logged`.
void LobbyCallOrLog(const std::function<void()>& open, const std::string& logged);
// Runs a content popup's opener, behind the page wipe when asked. An opener that no popup
// installed opens nothing and writes an error line naming it.
void LobbyOpenLater(const engine::Hook<void()>& open, bool wipe);
// Plays the page wipe "wipe_black" and runs `then` while the screen is covered.
void LobbyWipe(std::function<void()> then);

template <class Self>
class LobbyMenuWindow : public PopupBase {
 public:
  static inline engine::Signal<> OnExitEvent;
  void OnExit() override {
    GuiBase::OnExit();
    OnExitEvent.raise();
  }

 protected:
  void OnDelete() override { OnExitEvent.clear(); }
};

class CampMainWindow : public LobbyMenuWindow<CampMainWindow> {
 public:
  engine::Ref<engine::ui::ScrollRect> m_ScrollRect;
  float m_fResetScrollPosition = 0.8f;

  // GuildManager::IsHaveGuild and Send_GuildRecommend, whose reply says whether the player
  // meanwhile belongs to a guild.
  static inline engine::Hook<bool()> IsHaveGuild{"CampMainWindow::IsHaveGuild"};
  static inline engine::Hook<void(std::function<void(bool)>)> SendGuildRecommend{
      "CampMainWindow::SendGuildRecommend"};

  void ChangeScrollVerticalPosition(float value);
  // A member: behind the wipe the guild's entry, then its home with the JoinGuild tutorial. A
  // player without a guild: the recommendation; when its reply names a guild, the guild's entry,
  // then behind the wipe the home with the tutorial, else behind the wipe the guild search with
  // the popup sound and the tutorial; the guild dots are refreshed at the reply.
  void OnClickGuild();
  // Behind the wipe, the relation list from its first row.
  void OnClickLibrary();
  // Behind the wipe, the JoinAscend tutorial and the promotion popup.
  void OnClickAscension();
  void OnClickCart();
  // The buildings whose contents load their state first: the popup follows the reply.
  void OnClickRankingBoard();
  void OnClickStore();
  void OnClickResonating();
  // Nothing while the housing is locked.
  void OnClick_House();
  void OnClickNobletavern();

  static void Register();

 protected:
  void OnEnter() override { ChangeScrollVerticalPosition(m_fResetScrollPosition); }
};

class AreaMainWindow : public LobbyMenuWindow<AreaMainWindow> {
 public:
  static constexpr const char* kBreakTitle = "ui_localize_notice";
  static constexpr const char* kBreakText = "ui_localize_arena_season_start_time";

  // PveRankingManager::IsBreakTime: the break's length and the time since the season started,
  // when the season is still within its opening break.
  struct BreakTime {
    engine::TimeSpan length, elapsed;
  };
  static inline engine::Hook<std::optional<BreakTime>()> PveBreakTime{
      "AreaMainWindow::PveBreakTime"};
  // BattleStageManager::CurrentBattleState_Origin is REPLAY_SELECT: the arena battle was started
  // from the replay list.
  static inline engine::Hook<bool()> FromReplayList{"AreaMainWindow::FromReplayList"};

  // The days, hours and minutes left of the break, two digits each.
  static std::array<std::string, 3> BreakTexts(BreakTime time);
  void OnClickAreaHeroes() { OnClickAreaHeroes(ZKShare::Define::ArenaSubType::NONE, true, false); }
  void OnClickAreaHeroes(ZKShare::Define::ArenaSubType type, bool showEffect, bool isBattleToArea);
  void OnClickPveRanking();
  void OnClickMinigame();
  void OnClickKingsTower(bool showEffect);
  void OnClickMaze();
  // The solo bounty board with the JoinBounty tutorial, after the reply and without a wipe.
  void OnClickBountyBoard();
  void OnClickDungeon();
  void InitalizeArea() {}
  void OnClickPeaksoftime() {}
  void OnClickWonders() {}

  static void Register();
};
