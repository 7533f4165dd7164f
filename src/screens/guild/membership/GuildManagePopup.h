#pragma once
// The member screen of the player's guild: the guild's id, name, level, emblem, points, notice,
// member count and experience above the list of its members, and the management menu of the
// player's own rank. It follows the guild's changes while shown: a lost guild closes it, a new
// notice or member list shows at once. Closing it returns to the guild house or the main popup it
// came from, while the player still has a guild.

#include <cstdint>
#include <string>

#include "content/guild/GuildManager.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/content/guild/GuildDefine.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/guild/membership/GuildManageWindow.h"
#include "screens/guild/membership/GuildMemberEntity.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/CurrencyTopWindow.h"
#include "ui/widgets/LocalizeString.h"

class GuildManagePopup : public PopupBase {
 public:
  using MapType = GuildDefine::GUILD_MAP_TYPE;

  // The guild notice just stored.
  static inline engine::Signal<std::string> OnChangeNotify;
  // The member list changed: a rank change, an expulsion or accepted applicants.
  static inline engine::Signal<> OnChangeMemberData;

  engine::Ref<CurrencyTopWindow> m_currencyTopWindow;
  engine::Ref<ScrollContent_GuildMemberEntity> m_scrollContent;
  engine::Ref<engine::ui::ScrollRect> m_scrollRect;
  engine::Ref<GuildLevelSlot> m_guildLevelSlot;
  engine::Ref<GuildEmblemSlot> m_guildEmblemSlot;
  engine::Ref<GuildManageWindow> m_guildManageWindow;
  engine::Ref<LocalizeString> m_guildNameText, m_guildCrownText, m_guildNotifyText,
      m_guildUserCountText, m_guildIdText, m_expSliderText;
  engine::Ref<engine::ui::Slider> m_expSlider;
  engine::Ref<engine::SceneObject> m_guildNewRequesterReddot;
  Shared<ZKShare::Define::SGuild> m_sGuild;
  MapType m_openType = MapType::MAIN;

  void InitPopup(MapType openType);
  // Again with the type it was last opened from.
  void InitPopup() { InitPopup(m_openType); }
  void OnClickGuildManage();
  void OnExit() override;

  // The experience label and the bar's value of a guild level and experience: "MAX" and 1 at the
  // highest level, else "{exp} / {next}" and their ratio (0 without a next step).
  struct ExpView {
    std::string text;
    float ratio = 0;
  };
  static ExpView ExpOf(int32_t level, int32_t exp, int32_t nextExp);

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  void SetGuildUserCount();
  void SetExp();
  void SetReddot();
  void UpdateScrollContent();
  void HandleGuildChange(const Shared<ZKShare::Define::SGuild>& guild);
  void HandleChangeNotify(std::string notice);
  void HandleChangeEmblem(int32_t icon, int32_t frame);
  void HandleChangeName(std::string name);
  void HandleChangeMemberData();
  void HandleScrollContent(int32_t index, GuildMemberEntity* row);
  engine::Sequence CoScrollTop();

  engine::SequenceSlot m_scrollTop;
};
