#pragma once
// The guild manager's screens: its toasts through the window manager, its guild popups by their
// window keys, the popup sound and the guild-joining tutorial. Install registers the guild home
// and membership windows and hands the manager this interface.

#include <string>
#include <vector>

#include "content/guild/GuildUi.h"

class GuildScreenUi final : public GuildUi {
 public:
  // The window key of a guild popup.
  static const char* KeyOf(Popup popup);

  void ShowToast(std::string key, float duration, std::vector<std::string> params) override;
  bool IsShowing(Popup popup) override;
  // The popup's own close (OnExit), so whatever it does on closing runs.
  void Close(Popup popup) override;
  void OpenSearchPopup() override;
  void PlayPopupOpenSound() override;
  void BeginJoinGuildTutorial() override;
  // Through the guild war screens' hooks (nothing until they are registered).
  void OpenWarUnsetHeroPopup(ZKShare::Define::GuildWarPosition position,
                             Shared<ZKShare::Define::SLegionHero> hero,
                             SharedList<Shared<ZKShare::Define::SLegionHero>> placed,
                             std::function<void(std::string uniqueid)> replace) override;
  void OnWarLineupReplaced() override;

  static void Install();
};
