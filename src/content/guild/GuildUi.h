#pragma once
// What the guild manager asks of the parts above the content layer: the guild screens (toasts,
// whether a guild popup shows, closing the management and main popups, the search popup, the
// popup sound and the guild-joining tutorial), installed by the guild screens; and the chat hub
// (logging in again, dropping the guild channel, the guild war's defence entries and combat
// power), installed by the chat client. Until one is installed its calls do nothing and no popup
// counts as showing; tests install RecordingGuildUi and RecordingGuildChatHub.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"

class GuildUi {
 public:
  // The guild popups the manager looks at.
  enum class Popup { Main, Manage, House, Search, Boss };

  virtual ~GuildUi() = default;
  // A toast of a localization key with its parameters, for `duration` seconds.
  virtual void ShowToast(std::string key, float duration, std::vector<std::string> params) = 0;
  virtual bool IsShowing(Popup popup) = 0;
  // Closes the popup when it is open.
  virtual void Close(Popup popup) = 0;
  // Opens the guild search popup on the Front layer and initializes it.
  virtual void OpenSearchPopup() = 0;
  // The interface sound of a popup opening.
  virtual void PlayPopupOpenSound() = 0;
  // TutorialManager::BeginTutorial of the start type JoinGuild.
  virtual void BeginJoinGuildTutorial() = 0;
  // The guild war's hero removal popup of a side's position (Defender or Attacker) with the hero
  // to place and the side's placed heroes; picking one calls `replace` with its unique id.
  virtual void OpenWarUnsetHeroPopup(ZKShare::Define::GuildWarPosition /*position*/,
                                     Shared<ZKShare::Define::SLegionHero> /*hero*/,
                                     SharedList<Shared<ZKShare::Define::SLegionHero>> /*placed*/,
                                     std::function<void(std::string uniqueid)> /*replace*/) {}
  // A replacement was placed and the line-up fetched again: the removal and player selection
  // popups close and the war screen's edit contents are shown again.
  virtual void OnWarLineupReplaced() {}
};

class GuildChatHub {
 public:
  virtual ~GuildChatHub() = default;
  // ChatComponent::Login: logs in to the chat hub again with the token.
  virtual void Login(const engine::Secret& token) = 0;
  // ChatServerLogger::DeleteChannelKeyword: drops the chat channel of that keyword.
  virtual void DeleteChannelKeyword(const std::string& keyword) = 0;
  // ChatComponent::UpdateGuildWarDefenseDeck with one entry: the member's defence hero and its
  // power (hero 0 and power 0: the member's defence entry is gone).
  virtual void UpdateGuildWarDefenseDeck(int64_t playerId, int32_t heroId, int64_t cp) = 0;
  // ChatComponent::UpdateGuildWarCp: the player's guild war combat power.
  virtual void UpdateGuildWarCp(int64_t cp) = 0;
};
