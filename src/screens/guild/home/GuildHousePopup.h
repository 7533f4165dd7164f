#pragma once
// The guild house: with the configured chance ("GuildHouse.NPCEncounter", a percentage) the house
// keeper greets with one of five lines and its voice when the house opens; the buttons lead to
// the help, the member list and the guild shop. Leaving the house returns to the guild's main
// popup unless the member screen or the main popup is already in the stack.
//
// Behind the buttons lies the house's field map (GuildMap, HOUSE) with its trash, under the top
// window, and the house keeper's figure who writes and talks; all are set up on opening.

#include <cstdint>
#include <optional>
#include <string>

#include "ui/popups/PopupBase.h"

class GuildMap;
class GuildNpcCharacter;
class GuildTopWindow;

class GuildHousePopup : public PopupBase {
 public:
  engine::Ref<GuildMap> m_guildMap;
  engine::Ref<GuildTopWindow> m_guildTopWindow;
  engine::Ref<GuildNpcCharacter> m_npcCharacter;

  // One greeting line: its text key, whether the guild name (1), the nickname (2) or nothing (0)
  // fills it, and its voice clip.
  struct Greeting {
    const char* key;
    int32_t param;
    const char* voice;
  };
  static const Greeting kGreetings[5];

  void InitPopup();
  // The greeting: none when the percentage is below a 0..99 draw; a missing or unreadable
  // percentage greets always.
  void InitDialog();
  // The percentage of "GuildHouse.NPCEncounter" with every "%" removed; none when absent or no
  // integer.
  static std::optional<int32_t> EncounterPercent();
  void OnClickHelp();
  void OnClickGuildMemberList();
  void OnClickGuildShop();
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;
};
