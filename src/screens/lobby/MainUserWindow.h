#pragma once
// The lobby: one window on the Front layer carrying the button panel (MainButtonWindow). Every
// return to the lobby shows it and opens it at a main menu through InitalizeMenu.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "screens/lobby/MainButtonWindow.h"
#include "ui/popups/PopupBase.h"

class MainUserWindow : public PopupBase {
 public:
  static constexpr float kMusicVolume = 0.75f;

  engine::Ref<MainButtonWindow> m_MainButtonWindow;
  // Raised each time the window is shown.
  static inline engine::Signal<> OnMainWindowEvent;
  // The popups of contents that have not landed, as the lobby asked for them.
  static inline std::vector<std::string> OpenedLog;

  // Starts or resets the lobby at a main menu (a MainMenuType value): the theme behind it, the
  // menu switch without a wipe, the campaign's entry events when asked, and a global red-dot
  // refresh.
  void InitalizeMenu(int32_t type, bool useSubEvent);
  MainMenuType GetCurrentMenuType() const;
  // The button panel's battle button (MainButtonWindow::RefreshBattleButton).
  void RefreshBattleButton();

  // The lobby's window template, the hub windows' and the red-dot kinds.
  static void Register();

 protected:
  // Starts the chat manager's connection.
  void OnCreate() override;
  void OnEnter() override;

 private:
  // The campaign's entry events: the image banners unless a main-menu tutorial of priority 1 or
  // more waits, then the main-menu tutorial or the hero greeting.
  void RunEntryEvents();
  void AfterBanners();
};
