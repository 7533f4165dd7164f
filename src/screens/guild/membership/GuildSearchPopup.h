#pragma once
// Finding a guild: the guilds found by name or recommended by the server, a guild's details (from
// which the join request is made) and, for a player without a guild, the founding of one. Each
// reply starts a cool-down of one second of game time during which a new search only toasts. A
// guild gained while it shows closes it and opens the guild home; a member closing it returns to
// the member screen.

#include <cstdint>

#include "content/guild/GuildManager.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class GuildSearchEntity : public engine::Component {
 public:
  engine::Ref<GuildEmblemSlot> m_guildEmblemSlot;
  engine::Ref<GuildLevelSlot> m_guildLevelSlot;
  engine::Ref<LocalizeString> m_guildName, m_memberText, m_crownText;
  Shared<ZKShare::Define::SGuildSummary> m_sGuild;

  void InitEntity(Shared<ZKShare::Define::SGuildSummary> sGuild);
  // Guild/Detail, then the guild's information popup with the join button.
  void OnClickEntity();

  static constexpr const char* kTemplate = "UI/Slot/GuildSearchEntity";
};

class ScrollContent_GuildSearchEntity : public ScrollContent<GuildSearchEntity> {};

class GuildSearchPopup : public PopupBase {
 public:
  // Seconds of game time after a reply before the next search may be sent.
  static constexpr float SEARCH_WAIT_TIME = 1.0f;

  engine::Ref<engine::ui::InputField> m_searchNameField;
  engine::Ref<engine::ui::Button> m_searchButton;
  engine::Ref<ScrollContent_GuildSearchEntity> m_scrollContent;
  engine::Ref<engine::SceneObject> m_searchEmptyObject;
  engine::Ref<CurrencyTopWindow> m_currencyTopWindow;
  engine::Ref<engine::SceneObject> m_guildCreateButton;
  bool m_isReadySearchTime = true;
  bool m_isNewGuild = false;

  void InitPopup();
  void OnClickSearch();
  void OnClickRandomSearch();
  void OnClickSearchCancel();
  void OnClickCreateGuild();
  void OnExit() override;

  static void Register();

 protected:
  void OnLeave() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  void UpdateGuildList();
  void StartSearchWait();
  engine::Sequence WaitSearchTime(float seconds);
  void HandleInputSearch(const std::string& value);
  void handleExitPopup(const Shared<ZKShare::Define::SGuild>& sGuild);
  void HandleScrollContent(int32_t index, GuildSearchEntity* row);

  engine::SequenceSlot m_searchWait;
};
